#pragma once
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "machines/Space/Space.h"
#include "tests/support/MachineDriver.h"

// The machine as the tests steer it.
class TestSpace : public DrivenMachine<SpaceSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;

    using SpaceSlotGameClass::CurrentSessionBlock;

    // The wins of the window on view, from a clean slate.
    void Evaluate() {
        spinWin = 0;
        bonusTriggered = 0;
        std::fill(std::begin(lineWins), std::end(lineWins), 0);
        std::fill(std::begin(lineSymbol), std::end(lineSymbol), 0);
        std::fill(std::begin(lineRunLength), std::end(lineRunLength), 0);
        std::fill(&winCells[0][0], &winCells[0][0] + ReelCount * RowCount, 0);
        EvaluateWins();
    }
};

class SpaceTest : public MachineTest {
  public:
    using MachineTest::Frame;
};
