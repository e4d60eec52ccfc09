#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "machines/TheOrientRemastered/TheOrientRemastered.h"
#include "tests/support/MachineDriver.h"
#include "tests/support/SoundFixtures.h"

// The machine as the tests steer it.
class TestTheOrient : public DrivenMachine<TheOrientRemasteredSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;
    using TheOrientRemasteredSlotGameClass::CurrentSessionBlock;

    void SetMultipliers(int32_t reel2, int32_t reel3, int32_t reel4) {
        wildMultipliers[1] = reel2;
        wildMultipliers[2] = reel3;
        wildMultipliers[3] = reel4;
    }

    // The wins of the window on view, from a clean slate.
    void Evaluate() {
        spinWin = 0;
        inGameBonusTriggered = 0;
        wildInWin = 0;
        std::fill(std::begin(lineWins), std::end(lineWins), 0);
        std::fill(std::begin(lineSymbol), std::end(lineSymbol), 0);
        std::fill(std::begin(lineRunLength), std::end(lineRunLength), 0);
        std::fill(&winCells[0][0], &winCells[0][0] + ReelCount * RowCount, 0);
        EvaluateWins();
    }

    // The played lines that paid, as (line number from 1, credits).
    std::vector<std::pair<int32_t, int32_t>> PaidLines() const {
        std::vector<std::pair<int32_t, int32_t>> paid;
        for (int32_t line = 0; line < lineCount; ++line)
            if (lineWins[line] > 0) paid.emplace_back(line + 1, lineWins[line]);
        return paid;
    }
};

class TheOrientTest : public MachineTest {
  public:
    using MachineTest::Frame;
    // A sound file of the machine's folder, long enough to play through a test.
    void WriteSoundFile(const std::string& name, double seconds = 4.0) {
        root.WriteFile("Sounds/SlotGames/TheOrientRemastered/" + name, SoundFixtures::SteadyWav(seconds));
    }
    // A sound file anywhere under the root.
    void WriteSoundFileAt(const std::string& path, double seconds = 4.0) {
        root.WriteFile(path, SoundFixtures::SteadyWav(seconds));
    }

  protected:
    // One spin on these stops, run until its reels have stopped and it has ended (state 6) or left
    // its reveal pending (state 9).
    void SpinOn(TestTheOrient& machine, const std::array<int32_t, ReelCount>& stops) {
        machine.ClearSpinResults();
        machine.scriptedStops.push_back(stops);
        machine.Spin();
        for (int frame = 0; frame < 2000 && machine.spinState != SpinState::ShowWins &&
                            machine.spinState != SpinState::FeaturePending;
             ++frame) {
            Frame(10);
            machine.UpdateSpin();
        }
    }
};
