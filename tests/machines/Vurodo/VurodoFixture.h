#pragma once
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "machines/Vurodo/Vurodo.h"
#include "tests/support/MachineDriver.h"

// The machine with the steps the tests read and drive.
class TestVurodo : public DrivenMachine<VurodoSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;

    using VurodoSlotGameClass::CurrentSessionBlock;

    // Evaluates the window on show as the end of a spin does, from cleared results.
    void Evaluate() {
        std::fill(std::begin(lineWins), std::end(lineWins), 0);
        std::fill(std::begin(lineSymbol), std::end(lineSymbol), 0);
        std::fill(std::begin(lineRunLength), std::end(lineRunLength), 0);
        std::fill(&winCells[0][0], &winCells[0][0] + ReelCount * RowCount, 0);
        spinWin = 0;
        freeSpinWin = 0;
        bonusTriggered = 0;
        wildInWin = 0;
        EvaluateWins();
    }
    void SetTarots(int32_t judgement, int32_t hangedMan, int32_t death, int32_t empress) {
        tarotMultiplierIndex[0] = judgement;
        tarotMultiplierIndex[1] = hangedMan;
        tarotMultiplierIndex[2] = death;
        tarotMultiplierIndex[3] = empress;
    }
};

// The machine kit's fixture with what this machine's tests share.
class VurodoTest : public MachineTest {
  public:
    // Advances in frames of `step` ms, updating the bonus screen each frame, until `done` or `limitMs`
    // has passed. Returns the time it took.
    template <typename Done>
    uint32_t RunFrames(TestVurodo& machine, Done done, uint32_t limitMs, uint32_t step = 16) {
        uint32_t elapsed = 0;
        while (!done() && elapsed < limitMs) {
            Frame(step);
            elapsed += step;
            machine.UpdateBonusGame();
        }
        return elapsed;
    }
    // A point inside skull `skull` of the board the pick set up.
    static Point SkullPoint(const TestVurodo& machine, int32_t skull) {
        const HitRect& rect = machine.skullRects[skull];
        return Point{rect.x + rect.width / 2, rect.y + rect.height / 2};
    }
};
