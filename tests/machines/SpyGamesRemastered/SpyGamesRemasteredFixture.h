#pragma once
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "machines/SpyGamesRemastered/SpyGamesRemastered.h"
#include "tests/support/MachineDriver.h"

// The machine as the tests steer it.
class TestSpyGames : public DrivenMachine<SpyGamesRemasteredSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;
    using SpyGamesRemasteredSlotGameClass::CurrentSessionBlock;

    // The reels at rest on these stops (each bottom row on its stop), as a finished spin leaves them.
    void RestOn(const int32_t (&stops)[ReelCount]) {
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            for (int32_t slot = 0; slot < 4; ++slot)
                reelPositions[reel][slot] = (stops[reel] - slot + StripLength) % StripLength;
        }
        ShowStops(stops);
    }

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

    // Places spy 1 on a path position (1 to 15) as a step sees it: the run on, the step evaluated.
    void PlaceSpy(int32_t position) {
        spiesRunning = 1;
        spyStepDone = 1;
        spies[0] = Spy{1, SpyGamesRemastered::SpyGuyFigure, position, 0};
        spies[1] = Spy{};
    }

    // The steps the spies start and the windows evaluated while they run.
    int32_t stepsStarted = 0;
    int32_t stepsEvaluated = 0;
    void StartInGameBonus() override {
        ++stepsStarted;
        DrivenMachine::StartInGameBonus();
    }
    void EvaluateWins() override {
        if (spiesRunning) ++stepsEvaluated;
        DrivenMachine::EvaluateWins();
    }

    // Whole frames as the screen plays them (the spies step in the drawing), `ms` each, until `done`
    // holds or `limit` frames have passed; true when it held.
    template <typename Test, typename Done>
    bool RunUntil(Test& test, Done done, uint32_t ms = 10, int limit = 20000) {
        for (int frame = 0; frame < limit; ++frame) {
            if (done()) return true;
            test.Frame(ms);
            Draw(0);
        }
        return done();
    }

    // The played lines that paid, as (line number from 1, credits).
    std::vector<std::pair<int32_t, int32_t>> PaidLines() const {
        std::vector<std::pair<int32_t, int32_t>> paid;
        for (int32_t line = 0; line < lineCount; ++line)
            if (lineWins[line] > 0) paid.emplace_back(line + 1, lineWins[line]);
        return paid;
    }
};

class SpyGamesTest : public MachineTest {
  public:
    using MachineTest::Frame;
};
