#pragma once
#include <memory>
#include <ostream>
#include <vector>

#include "media/ZandorSurface.h"
#include "tests/engine/TestMachine.h"

// The test machine with the reel, asset and statistics fields in reach, and a machine that fills its
// slots with the engine's shared bodies (the reel without its winning symbols, the bonus panel and the
// group-A commit), as the machines that name them do.
class ReelTestMachine : public TestMachine {
  public:
    using TestMachine::TestMachine;
};

class SharedBodiesMachine : public ReelTestMachine {
  public:
    using ReelTestMachine::ReelTestMachine;

    void DrawReel(int32_t reel) override { DrawReelWithoutWinningSymbols(reel); }
    void FillStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record) override {
        FillBonusStatisticsPanel(list, record);
    }
    void SaveMachineStatistics() override { CommitGameStatistics(); }
};

// Symbol pictures that tell on the screen which symbol and which of its rows landed on a pixel: red is
// 5 x the symbol id, green the picture row, blue a marker the cleared screen never has.
namespace SymbolPictureProbe {
constexpr int Width = 116;
constexpr int Height = 104;
constexpr uint8_t Marker = 77;

// Makes pictures for symbols 1 to `symbols` and puts them into the machine's picture slots.
inline void Install(Owned<ZandorSurface> (&pictures)[MaxSymbols], int symbols) {
    for (int symbol = 1; symbol <= symbols; ++symbol) {
        std::vector<uint8_t> bgra(static_cast<size_t>(Width) * Height * 4);
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) {
                uint8_t* p = &bgra[(static_cast<size_t>(y) * Width + x) * 4];
                p[0] = Marker;
                p[1] = static_cast<uint8_t>(y);
                p[2] = static_cast<uint8_t>(symbol * 5);
                p[3] = 255;
            }
        pictures[symbol - 1].reset(new ZandorSurface());
        pictures[symbol - 1]->CreateFromPixels(Width, Height, false, 4, bgra.data());
    }
}

// What a 32-bit screen pixel shows: the symbol and its picture row, or symbol 0 for the background.
struct Seen {
    int symbol = 0;
    int row = -1;
    bool operator==(const Seen&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Seen& seen) {
        return out << "symbol " << seen.symbol << " row " << seen.row;
    }
};
inline Seen Decode(uint32_t pixel) {
    if ((pixel & 0xFF) != Marker) return Seen{};
    return Seen{static_cast<int>((pixel >> 16) & 0xFF) / 5, static_cast<int>((pixel >> 8) & 0xFF)};
}
} // namespace SymbolPictureProbe
