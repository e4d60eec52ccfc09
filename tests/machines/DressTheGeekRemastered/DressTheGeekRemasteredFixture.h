#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>

#include "machines/DressTheGeekRemastered/DressTheGeekRemastered.h"
#include "media/RandomGenerator.h"
#include "tests/support/MachineDriver.h"
#include "tests/support/SoundFixtures.h"

// The machine as the tests steer it, with its session block in reach.
class TestDressTheGeek : public DrivenMachine<DressTheGeekRemasteredSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;

    using DressTheGeekRemasteredSlotGameClass::CurrentSessionBlock;

    // The wins of the window on view, from a clean slate.
    void Evaluate() {
        spinWin = 0;
        bonusTriggered = 0;
        wildInWin = 0;
        std::fill(std::begin(lineWins), std::end(lineWins), 0);
        std::fill(std::begin(lineSymbol), std::end(lineSymbol), 0);
        std::fill(std::begin(lineRunLength), std::end(lineRunLength), 0);
        std::fill(&winCells[0][0], &winCells[0][0] + ReelCount * RowCount, 0);
        EvaluateWins();
    }
};

class DressTheGeekTest : public MachineTest {
  public:
    using MachineTest::Frame;
    // A sound file of the machine's folder (or a folder under it), long enough to play through a test.
    void WriteSoundFile(const std::string& name, double seconds = 4.0) {
        root.WriteFile("Sounds/SlotGames/DressTheGeekRemastered/" + name, SoundFixtures::SteadyWav(seconds));
    }

    // Seeds the game's generator so that its next outputs pass the tests, in order (a scripted
    // generator: each test constrains only the draws it looks at).
    static void SeedSoNextDrawsAre(std::initializer_list<std::function<bool(uint32_t)>> wanted) {
        for (uint32_t seed = 1;; ++seed) {
            RandomGenerator mirror;
            mirror.Seed(seed);
            bool all = true;
            for (const auto& test : wanted)
                if (!test(mirror.NextUInt32())) {
                    all = false;
                    break;
                }
            if (all) {
                SeedRandom(seed);
                return;
            }
        }
    }
};
