#pragma once
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "machines/Picnic/Picnic.h"
#include "tests/support/MachineDriver.h"

// The machine with the steps the tests read and drive.
class TestPicnic : public DrivenMachine<PicnicSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;

    using PicnicSlotGameClass::CurrentSessionBlock;

    // Evaluates the window on show as the end of a spin does, from cleared results.
    void Evaluate() {
        std::fill(std::begin(lineWins), std::end(lineWins), 0);
        std::fill(std::begin(lineSymbol), std::end(lineSymbol), 0);
        std::fill(std::begin(lineRunLength), std::end(lineRunLength), 0);
        std::fill(&winCells[0][0], &winCells[0][0] + ReelCount * RowCount, 0);
        spinWin = 0;
        bonusTriggered = 0;
        inGameBonusTriggered = 0;
        scatterCount = 0;
        wildInWin = 0;
        EvaluateWins();
    }
};

// The machine kit's fixture with what this machine's tests share.
class PicnicTest : public MachineTest {
  public:
    static constexpr const char* ColorMapFile = "Gfx/SlotGames/ZadariZirad/Bonus/ColorMap.bmp";

    // A 24-bit colour map of `height` rows of 800: food i painted with its key (254 - i) over a 20 x 20
    // square from its picture position, food 0 on top; red 0 elsewhere.
    static std::vector<uint8_t> FoodColorMap(int height = 600) {
        constexpr int Width = 800;
        std::vector<uint8_t> bytes(54 + static_cast<size_t>(Width) * height * 3, 0);
        bytes[0] = 'B';
        bytes[1] = 'M';
        for (int food = Picnic::FoodCount - 1; food >= 0; --food) {
            const Point spot = FoodSpot(food);
            for (int y = spot.y; y < spot.y + 20; ++y)
                for (int x = spot.x; x < spot.x + 20; ++x) {
                    // Rows are stored bottom up as for a whole 600-row map; a short file just ends early.
                    const size_t offset = 54 + (static_cast<size_t>(599 - y) * Width + x) * 3;
                    if (offset + 2 < bytes.size()) bytes[offset + 2] = Picnic::Foods[food].key;
                }
        }
        return bytes;
    }

    // A point inside food i's square: its picture position, moved right where it lies left of the screen.
    static Point FoodSpot(int food) {
        const Point a = Picnic::Foods[food].a;
        return Point{std::max(a.x, 0) + 2, a.y + 2};
    }

    void WriteColorMap(int height = 600) { root.WriteFile(ColorMapFile, FoodColorMap(height)); }

    // Loads the colour map (and nothing else of the bonus pictures) as the load step does.
    static void LoadColorMap(TestPicnic& machine) {
        machine.colorMap.Load("..\\Gfx\\SlotGames\\ZadariZirad\\Bonus\\ColorMap.bmp");
    }

    // Advances in frames of `step` ms, updating the machine each frame, until `done` or `limitMs` has
    // passed. Returns the time it took.
    template <typename Done>
    uint32_t RunFrames(TestPicnic& machine, Done done, uint32_t limitMs, uint32_t step = 16) {
        uint32_t elapsed = 0;
        while (!done() && elapsed < limitMs) {
            Frame(step);
            elapsed += step;
            machine.UpdateBonusGame();
        }
        return elapsed;
    }
};
