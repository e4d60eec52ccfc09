#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <memory>

#include "machines/Fireworks/Fireworks.h"
#include "tests/support/MachineDriver.h"

// The machine as the tests steer it, with its session block in reach.
class TestFireworks : public DrivenMachine<FireworksSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;

    using FireworksSlotGameClass::CurrentSessionBlock;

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

class FireworksTest : public MachineTest {
  protected:
    using Machine = FireworksSlotGameClass;

    // A fresh machine at all nine lines of `bet`, with credits to play.
    std::unique_ptr<TestFireworks> MakeMachine(int32_t bet = 1) {
        auto machine = std::make_unique<TestFireworks>(nullptr, 0);
        machine->SetBet(9, bet);
        machine->creditMeter = 5000;
        return machine;
    }

    // One spin on these stops, played frame by frame until its reels have stopped and it has ended
    // (in state 6, or in state 9 when it started a bonus game).
    void SpinOn(TestFireworks& machine, const std::array<int32_t, ReelCount>& stops) {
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
    bool RunUntil(TestFireworks& machine, int32_t state, uint32_t ms = 60000) {
        for (uint32_t passed = 0; passed <= ms; passed += 10) {
            if (machine.spinState == state) return true;
            Frame(10);
            machine.UpdateSpin();
        }
        return machine.spinState == state;
    }
    // A forced spin of the bonus game of `kind`, run until that game has started.
    void StartBonusBySpin(TestFireworks& machine, int32_t kind) {
        const int32_t p = Fireworks::ForcedPlungerStop;
        const int32_t r = Fireworks::ForcedRecipeStop;
        SpinOn(machine, kind == Machine::Plunger ? std::array<int32_t, ReelCount>{p, p, p, 10, 10}
                                                 : std::array<int32_t, ReelCount>{10, 10, r, r, r});
        RunUntil(machine,
                 kind == Machine::Plunger ? Machine::PlungerInstructions : Machine::RecipeInstructions,
                 10000);
    }
};
