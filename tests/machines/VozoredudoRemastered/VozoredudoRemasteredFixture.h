#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "machines/VozoredudoRemastered/VozoredudoRemastered.h"
#include "tests/support/MachineDriver.h"
#include "tests/support/SoundFixtures.h"

// The machine as the tests steer it.
class TestVozoredudo : public DrivenMachine<VozoredudoRemasteredSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;
    using VozoredudoRemasteredSlotGameClass::CurrentSessionBlock;

    // The wins of the window on view, from a clean slate, as the spin's first reading sees them.
    void Evaluate() {
        spinWin = 0;
        inGameBonusTriggered = 0;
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

class VozoredudoTest : public MachineTest {
  public:
    using MachineTest::Frame;
    // A sound file of the machine's folder, long enough to play through a test.
    void WriteSoundFile(const std::string& name, double seconds = 4.0) {
        root.WriteFile("Sounds/SlotGames/VozoredudoRemastered/" + name, SoundFixtures::SteadyWav(seconds));
    }
};

// Spins played on the engine's road, frame by frame.
class VozoredudoSpinTest : public VozoredudoTest {
  protected:
    // One spin on these stops, run until its reels have stopped and it has ended (state 6) or left
    // its wild reels pending (state 9).
    void SpinOn(TestVozoredudo& machine, const std::array<int32_t, ReelCount>& stops) {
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
    // Frames of 10 ms until the state is `state` or `ms` have passed; true when it was reached.
    bool RunUntil(TestVozoredudo& machine, int32_t state, uint32_t ms = 10000) {
        for (uint32_t passed = 0; passed <= ms; passed += 10) {
            if (machine.spinState == state) return true;
            Frame(10);
            machine.UpdateSpin();
        }
        return machine.spinState == state;
    }
    // The first reading of the window on view, ended as the engine ends it, and the wild reels
    // started: the first update in state 11 comes with the next frame.
    void StartWildReels(TestVozoredudo& machine) {
        machine.Evaluate();
        machine.lastWin = machine.spinWin;
        ASSERT_EQ(machine.inGameBonusTriggered, 1);
        machine.EndSpin();
        ASSERT_EQ(machine.spinState, SpinState::FeaturePending);
        ASSERT_EQ(machine.featureStartDelay, 0);
        Frame(1);
        machine.UpdateSpin();
        ASSERT_EQ(machine.spinState, SpinState::InGameBonus);
    }
};
