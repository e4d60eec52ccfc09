#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "machines/VirEvari/VirEvari.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "tests/support/MachineDriver.h"
#include "tests/support/SoundFixtures.h"

// The machine with the steps the tests read and drive.
class TestVirEvari : public DrivenMachine<VirEvariSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;

    using VirEvariSlotGameClass::CurrentSessionBlock;

    // Evaluates the window on show as the end of a spin does, from cleared results.
    void Evaluate() {
        std::fill(std::begin(lineWins), std::end(lineWins), 0);
        std::fill(std::begin(lineSymbol), std::end(lineSymbol), 0);
        std::fill(std::begin(lineRunLength), std::end(lineRunLength), 0);
        std::fill(&winCells[0][0], &winCells[0][0] + ReelCount * RowCount, 0);
        spinWin = 0;
        bonusTriggered = 0;
        inGameBonusTriggered = 0;
        wildInWin = 0;
        EvaluateWins();
    }
};

// The machine kit's fixture with what this machine's tests share.
class VirEvariTest : public MachineTest {
  public:
    // An 800 x 600 24-bit colour map: lure i painted with red i over x 100 i + 50 to 100 i + 99, y 300 to
    // 349; everything else red 200.
    static std::vector<uint8_t> LureColorMap() {
        constexpr int Width = 800;
        constexpr int Height = 600;
        std::vector<uint8_t> bytes(54 + Width * Height * 3, 0);
        bytes[0] = 'B';
        bytes[1] = 'M';
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) {
                const int lure = (x - 50) / 100;
                const bool painted = x >= 50 && (x - 50) % 100 < 50 && lure < 6 && y >= 300 && y < 350;
                const size_t offset = 54 + (static_cast<size_t>(Height - 1 - y) * Width + x) * 3;
                bytes[offset + 2] = static_cast<uint8_t>(painted ? lure : 200);
            }
        return bytes;
    }

    static Point LureSpot(int lure) { return Point{100 * lure + 60, 320}; }

    // An opaque picture of one colour, drawn like a loaded one.
    static std::unique_ptr<ZandorSurface> SolidPicture(int width, int height, uint8_t r, uint8_t g,
                                                       uint8_t b) {
        std::vector<uint8_t> pixels;
        for (int i = 0; i < width * height; ++i)
            pixels.insert(pixels.end(), {b, g, r});
        auto surface = std::make_unique<ZandorSurface>();
        surface->CreateFromPixels(width, height, false, 3, pixels.data());
        return surface;
    }

    // Advances in frames of `step` ms, drawing and updating the machine each frame, until `done` or
    // `limitMs` has passed. Returns the time it took.
    template <typename Done>
    uint32_t RunFrames(TestVirEvari& machine, Done done, uint32_t limitMs, uint32_t step = 16) {
        uint32_t elapsed = 0;
        while (!done() && elapsed < limitMs) {
            Frame(step);
            elapsed += step;
            machine.Draw(0);
        }
        return elapsed;
    }

    void WriteColorMap() {
        root.WriteFile("Gfx/SlotGames/VirEvari/BonusGame/PickLures/LureColorMap.bmp", LureColorMap());
    }
};
