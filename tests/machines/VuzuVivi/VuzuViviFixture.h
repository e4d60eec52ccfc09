#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <memory>

#include "machines/VuzuVivi/VuzuVivi.h"
#include "tests/support/MachineDriver.h"

// The machine as the tests steer it, with its session block in reach.
class TestVuzuVivi : public DrivenMachine<VuzuViviSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;
    using VuzuViviSlotGameClass::CurrentSessionBlock;

    void ClearWins() {
        spinWin = 0;
        wildInWin = 0;
        scatterPaid = 0;
        std::fill(std::begin(lineWins), std::end(lineWins), 0);
        std::fill(std::begin(lineSymbol), std::end(lineSymbol), 0);
        for (auto& reel : winCells)
            std::fill(std::begin(reel), std::end(reel), 0);
    }
};

class VuzuViviTest : public MachineTest {
  protected:
    using Machine = VuzuViviSlotGameClass;

    // A fresh machine at lines x bet, with credits to play and its sounds silent.
    std::unique_ptr<TestVuzuVivi> MakeMachine(int32_t lines = 20, int32_t bet = 5) {
        auto machine = std::make_unique<TestVuzuVivi>(nullptr, 0);
        machine->SetBet(lines, bet);
        machine->creditMeter = 10000;
        return machine;
    }

    // One frame of `ms` on the manual clock, as the game's frame runs and draws the spin.
    void Step(TestVuzuVivi& machine, uint32_t ms = 10) {
        Frame(ms);
        machine.Draw(0);
    }

    // One spin played frame by frame until it shows its wins or waits to start its feature; on the
    // scripted stops when given, else on the machine's own.
    void PlaySpin(TestVuzuVivi& machine, const std::array<int32_t, ReelCount>* stops = nullptr) {
        if (stops) machine.scriptedStops.push_back(*stops);
        machine.ClearSpinResults();
        machine.Spin();
        for (int frame = 0; frame < 5000 && machine.spinState != SpinState::ShowWins &&
                            machine.spinState != SpinState::FeaturePending;
             ++frame)
            Step(machine);
    }

    // Frames of 10 ms until the state is `state` or `ms` have passed; true when it was reached.
    bool RunUntil(TestVuzuVivi& machine, int32_t state, uint32_t ms = 60000) {
        for (uint32_t passed = 0; passed <= ms; passed += 10) {
            if (machine.spinState == state) return true;
            Step(machine);
        }
        return machine.spinState == state;
    }
};
