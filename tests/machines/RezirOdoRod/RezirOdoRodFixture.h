#pragma once
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "machines/RezirOdoRod/RezirOdoRod.h"
#include "media/ZandorSample.h"
#include "tests/support/MachineDriver.h"
#include "tests/support/SoundFixtures.h"

// The machine with the steps the tests read and drive.
class TestRezirOdoRod : public DrivenMachine<RezirOdoRodSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;

    using RezirOdoRodSlotGameClass::CurrentSessionBlock;

    // Evaluates the window on show as the end of a spin does, from cleared results.
    void Evaluate() {
        std::fill(std::begin(lineWins), std::end(lineWins), 0);
        std::fill(std::begin(lineSymbol), std::end(lineSymbol), 0);
        std::fill(std::begin(lineRunLength), std::end(lineRunLength), 0);
        std::fill(&winCells[0][0], &winCells[0][0] + ReelCount * RowCount, 0);
        spinWin = 0;
        bonusTriggered = 0;
        inGameBonusTriggered = 0;
        featureTriggerCount = 0;
        wildInWin = 0;
        EvaluateWins();
    }
};

// The machine kit's fixture with what this machine's tests share.
class RezirOdoRodTest : public MachineTest {
  public:
    // Advances in frames of `step` ms, updating and drawing the machine each frame, until `done` or
    // `limitMs` has passed. Returns the time it took.
    template <typename Done>
    uint32_t RunFrames(TestRezirOdoRod& machine, Done done, uint32_t limitMs, uint32_t step = 16) {
        uint32_t elapsed = 0;
        while (!done() && elapsed < limitMs) {
            Frame(step);
            elapsed += step;
            machine.Draw(0);
        }
        return elapsed;
    }
};
