#pragma once
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include "machines/Vell/Vell.h"
#include "tests/support/MachineDriver.h"

// The machine as the tests steer it, with its session block in reach.
class TestVell : public DrivenMachine<VellSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;
    using VellSlotGameClass::CurrentSessionBlock;

    // Everything a spin's evaluation leaves behind, cleared as the engine does before a spin.
    void ClearWins() {
        spinWin = 0;
        scatterPaid = 0;
        bonusTriggered = 0;
        inGameBonusTriggered = 0;
        featureTriggerCount = 0;
        wildInWin = 0;
        std::fill(std::begin(lineWins), std::end(lineWins), 0);
        std::fill(std::begin(lineSymbol), std::end(lineSymbol), 0);
        std::fill(std::begin(lineRunLength), std::end(lineRunLength), 0);
        std::fill(&winCells[0][0], &winCells[0][0] + ReelCount * RowCount, 0);
    }
    // The wins of the window on view, from a clean slate.
    void Evaluate() {
        ClearWins();
        EvaluateWins();
    }
};

class VellTest : public MachineTest {
  public:
    using MachineTest::Frame;
    // Frames of `step` ms until `done` holds or `limitMs` have passed; true when it held.
    template <typename Done>
    bool RunUntil(TestVell& machine, Done done, uint32_t limitMs, uint32_t step = 16) {
        for (uint32_t elapsed = 0; elapsed <= limitMs; elapsed += step) {
            if (done()) return true;
            Frame(step);
            machine.UpdateBonusGame();
        }
        return done();
    }
};
