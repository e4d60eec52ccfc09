#pragma once
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "engine/FiveReelStatistics.h"
#include "machines/DuviRezeve/DuviRezeve.h"
#include "tests/support/ChallengeTrackers.h"
#include "tests/support/MachineDriver.h"

// The statistics groups of the maze, Tree Chop and the Cabin pick.
constexpr int32_t MazeGroup = StatisticsWord::FeatureGroupA;
constexpr int32_t TreeGroup = StatisticsWord::FeatureGroupB;
constexpr int32_t CabinGroup = StatisticsWord::FeatureGroupC;

// The machine as the tests steer it, with its session block in reach.
class TestDuviRezeve : public DrivenMachine<DuviRezeveSlotGameClass> {
  public:
    using DrivenMachine::DrivenMachine;
    using DuviRezeveSlotGameClass::CurrentSessionBlock;

    // Everything a spin's evaluation leaves behind, cleared as the engine does before a spin.
    void ClearWins() {
        spinWin = 0;
        lastWin = 0;
        scatterPaid = 0;
        bonusTriggered = 0;
        inGameBonusTriggered = 0;
        wildInWin = 0;
        std::fill(std::begin(lineWins), std::end(lineWins), 0);
        std::fill(std::begin(lineSymbol), std::end(lineSymbol), 0);
        for (auto& reel : winCells)
            std::fill(std::begin(reel), std::end(reel), 0);
    }
    // Shows the stops of a strip set and evaluates the window as the engine does at the end of a spin.
    void EvaluateStops(uint8_t dreamWorld, const int32_t (&stops)[ReelCount]) {
        balanceMode = dreamWorld;
        InitReelStrips();
        ShowStops(stops);
        ClearWins();
        EvaluateWins();
    }
};

// Steps a bonus game frame by frame on the manual clock.
class DuviRezeveTest : public MachineTest {
  protected:
    DuviRezeveTest() {
        delete manager->challengeTracker;
        tracker = new ChallengeReportTracker;
        manager->challengeTracker = tracker;
    }
    // How many bonus rounds the machine reported to the running challenge.
    int32_t BonusRoundReports() const {
        int32_t count = 0;
        for (const auto& [kind, amount] : tracker->reports)
            if (kind == static_cast<int32_t>(ChallengeEventKind::BonusRoundEnded)) ++count;
        return count;
    }
    ChallengeReportTracker* tracker = nullptr;

    // Frames of 16 ms until `done` (at most limitMs): the time it took, or limitMs + 1 when it never came.
    template <typename Done>
    uint32_t StepUntil(TestDuviRezeve& machine, Done done, uint32_t limitMs = 120000) {
        uint32_t elapsed = 0;
        while (!done()) {
            if (elapsed > limitMs) return limitMs + 1;
            Frame(16);
            machine.UpdateBonusGame();
            elapsed += 16;
        }
        return elapsed;
    }

    // Frames of at most `frameMs` over the time given, each followed by the bonus game's update.
    void Step(TestDuviRezeve& machine, uint32_t ms, uint32_t frameMs = 16) {
        while (ms > 0) {
            const uint32_t frame = std::min(ms, frameMs);
            Frame(frame);
            machine.UpdateBonusGame();
            ms -= frame;
        }
    }
};
