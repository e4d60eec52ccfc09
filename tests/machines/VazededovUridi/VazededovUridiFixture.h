#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "machines/VazededovUridi/VazededovUridi.h"
#include "tests/support/MachineDriver.h"
#include "tests/support/SoundFixtures.h"

// The machine as the tests steer it, with its session block in reach.
class TestVazededovUridi : public DrivenMachine<VazededovUridiSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;
    using VazededovUridiSlotGameClass::CurrentSessionBlock;

    // Everything a spin's evaluation leaves behind, cleared as the engine does before a spin.
    void ClearWins() {
        spinWin = 0;
        scatterPaid = 0;
        bonusTriggered = 0;
        featureTriggerCount = 0;
        wildInWin = 0;
        std::fill(std::begin(lineWins), std::end(lineWins), 0);
        std::fill(std::begin(lineSymbol), std::end(lineSymbol), 0);
        std::fill(std::begin(lineRunLength), std::end(lineRunLength), 0);
        for (auto& reel : winCells)
            std::fill(std::begin(reel), std::end(reel), 0);
    }
};

class VazededovUridiTest : public MachineTest {
  protected:
    // A sound file of the machine's folder, long enough to play through a test.
    void WriteMachineSoundFile(const std::string& name, double seconds = 4.0) {
        root.WriteFile("Sounds/SlotGames/VazededovUridi/" + name, SoundFixtures::SteadyWav(seconds));
    }

    // The pick's colour map as the game stores it, `rows` rows of 800 pixels: every position painted
    // with its number as red over its mouse-over area at its hover point (stockings 60 x 100, gifts
    // 90 x 80), the rest red 200.
    static std::vector<uint8_t> ColorMap(int rows = 600) {
        constexpr int Width = 800;
        constexpr int Height = 600;
        std::vector<uint8_t> bytes(54 + Width * Height * 3, 0);
        bytes[0] = 'B';
        bytes[1] = 'M';
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x)
                bytes[54 + (static_cast<size_t>(Height - 1 - y) * Width + x) * 3 + 2] = 200;
        for (int32_t position = 0; position < VazededovUridi::PositionCount; ++position) {
            const Point at = VazededovUridi::BoardPositions[position].hover;
            const Point size = AreaSize(position);
            for (int y = at.y; y < at.y + size.y; ++y)
                for (int x = at.x; x < at.x + size.x; ++x)
                    bytes[54 + (static_cast<size_t>(Height - 1 - y) * Width + x) * 3 + 2] =
                        static_cast<uint8_t>(position);
        }
        bytes.resize(54 + static_cast<size_t>(rows) * Width * 3);
        return bytes;
    }
    static Point AreaSize(int32_t position) {
        return position < VazededovUridi::StockingCount ? Point{60, 100} : Point{90, 80};
    }
    // A point well inside a position's area.
    static Point Spot(int32_t position) {
        const Point at = VazededovUridi::BoardPositions[position].hover;
        return Point{at.x + 20, at.y + 30};
    }
    void WriteColorMap(int rows = 600) {
        root.WriteFile("Gfx/SlotGames/VazededovUridi/Bonus/ChristmasColorMap.bmp", ColorMap(rows));
    }
};
