// "Riv Iduvu" free-spin chase with a scripted generator: the trigger run, the prisoner's and the cops'
// runs after every free spin, the reinforcements and the multiplier by free-spin number, the capture,
// the busted scene and the close of the round on the restored window.
#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "tests/machines/RivIduvu/RivIduvuFixture.h"

namespace {

using M = RivIduvuSlotGameClass;

// Reel 1 at 20 and reel 5 at 16 show FSprisoner and FScop in the middle row (the developer's stops);
// reels 2 to 4 make the triggering window pay two Jack lines of its own (2 and 5 credits).
constexpr int32_t TriggerStops[ReelCount] = {20, 11, 5, 40, 16};

class RivIduvuChase : public RivIduvuTest {
  protected:
    RivIduvuChase() {
        machine = std::make_unique<TestRivIduvu>(nullptr, 0);
        machine->SetBet(15, 1);
        machine->creditMeter = 1000;
        machine->introJinglePlayed = 1;
    }
    // Frames of 20 ms through the machine's own update until `done`; the time it took.
    template <typename Done> uint32_t Run(Done done, uint32_t limitMs = 60000) {
        uint32_t elapsed = 0;
        while (!done() && elapsed < limitMs) {
            Frame(20);
            elapsed += 20;
            machine->UpdateSpin();
        }
        return elapsed;
    }
    // A base spin on the trigger stops, through the chase's start to the first free spin's lever.
    void TriggerFreeSpins() {
        machine->scriptedStops.push_back(
            {TriggerStops[0], TriggerStops[1], TriggerStops[2], TriggerStops[3], TriggerStops[4]});
        machine->Spin();
        Run([&] { return machine->spinState == SpinState::FeaturePending; });
        ASSERT_EQ(machine->featureKind, RivIduvu::FreeSpinTrigger);
        Run([&] { return machine->freeSpinsRunning != 0; });
        ASSERT_EQ(machine->freeSpinsRunning, 1);
    }

    std::unique_ptr<TestRivIduvu> machine;
};

TEST_F(RivIduvuChase, TriggerRunThenTheFirstFreeSpinAtOnce) {
    const int32_t meter = machine->creditMeter;
    TriggerFreeSpins();
    EXPECT_EQ(machine->freeSpinTriggerEnabled, 0);
    EXPECT_EQ(machine->cops.size(), 1u);
    EXPECT_EQ(machine->prisonerMultiplier, 2);
    EXPECT_EQ(machine->creditMeter, meter - 15);
    // The free-spin strips, and the next update pulls the lever without the engine's pause.
    EXPECT_EQ(machine->reelStrips[0][19], RivIduvu::FreeSpinStrips[0][19]);
    Frame(20);
    machine->UpdateSpin();
    EXPECT_EQ(machine->spinState, SpinState::LeverPull);
    EXPECT_EQ(machine->freeSpinsPlayed, 1);
    EXPECT_EQ(machine->creditMeter, meter - 15);
}

TEST_F(RivIduvuChase, ThePrisonerCountsOnlyOnceHeStandsOnHisCell) {
    TriggerFreeSpins();
    // A free spin whose window pays nothing wherever the prisoner stands: its end sends him in.
    machine->scriptedStops.push_back({18, 14, 56, 27, 20});
    Run([&] { return machine->spinState == M::PrisonerRunning; });
    ASSERT_EQ(machine->spinState, M::PrisonerRunning);
    EXPECT_EQ(machine->prisonerInPlace, 0);
    EXPECT_EQ(machine->freeSpinWin, 0);
    EXPECT_EQ(std::count(&machine->winCells[0][0], &machine->winCells[0][0] + 15, 1), 0);
    const int32_t reel = machine->prisonerReel;
    EXPECT_EQ(machine->prisonerRunner.duration, 500 * (reel + 1));
    Run([&] { return machine->spinState != M::PrisonerRunning; });
    EXPECT_EQ(machine->prisonerInPlace, 1);
    EXPECT_EQ(machine->LineCellSymbol(machine->prisonerReel, machine->prisonerRow), M::Prisoner);
    // The wins are shown, then the cops run.
    Run([&] { return machine->spinState == M::CopsRunning; });
    EXPECT_EQ(machine->spinState, M::CopsRunning);
}

TEST_F(RivIduvuChase, CopsAndMultiplierByFreeSpinNumber) {
    const int32_t window[ReelCount][RowCount] = {{1, 14, 2}, {3, 4, 5}, {6, 7, 8}, {9, 1, 2}, {3, 13, 4}};
    machine->SetWindow(window);
    machine->StartChaseTrigger();
    machine->freeSpinsRunning = 1;
    size_t expectedCops = 1;
    int32_t expectedMultiplier = 2;
    for (int32_t spin = 1; spin <= 80; ++spin) {
        SCOPED_TRACE(spin);
        const bool joins = spin > 5 && (spin - 1) % 5 == 0;
        if (joins) {
            expectedCops = std::min<size_t>(expectedCops + 1, 15);
            ++expectedMultiplier;
        }
        machine->freeSpinsPlayed = spin;
        machine->StartPrisonerRun();
        EXPECT_EQ(machine->prisonerMultiplier, expectedMultiplier);
        machine->StartCopRun();
        // Never a sixteenth cop: the draw of a free cell always ends.
        ASSERT_EQ(machine->cops.size(), expectedCops);
        std::set<int32_t> cells;
        for (const RivIduvu::ChaseRunner& cop : machine->cops) {
            cells.insert(cop.targetReel * 3 + cop.targetRow);
            EXPECT_EQ(cop.duration, 2500 - 500 * cop.targetReel);
            EXPECT_EQ(cop.fromX, 800.0f);
        }
        EXPECT_EQ(cells.size(), machine->cops.size());
        // At spin 71 fifteen cops cover every cell: the prisoner is caught wherever he stands.
        if (spin == 71) {
            EXPECT_EQ(cells.size(), 15u);
            EXPECT_EQ(expectedMultiplier, 16);
        }
    }
}

TEST_F(RivIduvuChase, CaughtOrTheNextFreeSpinHalfASecondAfterTheLastCop) {
    for (bool caught : {false, true}) {
        SCOPED_TRACE(caught);
        TriggerFreeSpins();
        machine->scriptedStops.push_back({18, 14, 56, 27, 20});
        Run([&] { return machine->spinState == M::CopsRunning; });
        ASSERT_EQ(machine->spinState, M::CopsRunning);
        // Steer the one cop onto the prisoner's cell, or away from it, and let him run.
        RivIduvu::ChaseRunner& cop = machine->cops.front();
        const int32_t cell = machine->prisonerReel * 3 + machine->prisonerRow;
        const int32_t target = caught ? cell : (cell + 1) % 15;
        cop.targetReel = target / 3;
        cop.targetRow = target % 3;
        cop.toX = static_cast<float>(machine->CellAt(cop.targetReel, cop.targetRow).x);
        cop.toY = static_cast<float>(machine->CellAt(cop.targetReel, cop.targetRow).y);
        Run([&] { return cop.Arrived(); });
        const uint32_t waited = Run([&] { return machine->spinState != M::CopsRunning; });
        EXPECT_GT(waited, 500u);
        EXPECT_LE(waited, 540u);
        if (!caught) {
            EXPECT_EQ(machine->spinState, SpinState::LeverPull);
            EXPECT_EQ(machine->prisonerInPlace, 0);
            EXPECT_EQ(machine->freeSpinsRunning, 1);
            // Back to a base game for the next case.
            machine = std::make_unique<TestRivIduvu>(nullptr, 0);
            machine->SetBet(15, 1);
            machine->creditMeter = 1000;
            machine->introJinglePlayed = 1;
            continue;
        }
        EXPECT_EQ(machine->spinState, M::CarIn);
        Run([&] { return machine->spinState == M::Busted; });
        // The busted scene waits for a click.
        Frame(5000);
        machine->UpdateSpin();
        EXPECT_EQ(machine->spinState, M::Busted);
        machine->HandleBonusGameClick(10, 10);
        EXPECT_EQ(machine->spinState, M::CarAway);
        EXPECT_EQ(machine->prisonerInPlace, 0);
        const uint32_t closing = Run([&] { return machine->spinState != M::CarAway; });
        EXPECT_GE(closing, 3000u);
        EXPECT_LE(closing, 3040u);
        EXPECT_EQ(machine->freeSpinsRunning, 0);
    }
}

TEST_F(RivIduvuChase, RoundClosePaysTheTriggeringWindowOnceWithTheTotal) {
    // The window of the trigger pays its own lines; work out what they pay before the round.
    TestRivIduvu reference(nullptr, 0);
    reference.SetBet(15, 1);
    reference.ShowStops(TriggerStops);
    reference.ClearWins();
    reference.freeSpinTriggerEnabled = 0;
    reference.EvaluateWins();
    const int32_t ownWin = reference.spinWin;
    ASSERT_EQ(ownWin, 7);

    TriggerFreeSpins();
    // Play the round out: every free spin, its count-up and the cops; the capture is clicked through.
    Run(
        [&] {
            if (machine->spinState == M::Busted) machine->HandleBonusGameClick(10, 10);
            return !machine->freeSpinsRunning && machine->spinState == SpinState::ShowWins;
        },
        600000);
    ASSERT_EQ(machine->freeSpinsRunning, 0);
    const int32_t total = machine->lineWins[machine->freeSpinLineIndex];
    EXPECT_EQ(machine->spinWin, ownWin + total);
    EXPECT_EQ(machine->lastWin, ownWin + total);
    // The closing evaluation did not start the free spins again, and lit the pair.
    EXPECT_EQ(machine->freeSpinsTriggered, 0);
    EXPECT_EQ(machine->inGameBonusTriggered, 0);
    EXPECT_EQ(machine->freeSpinTriggerEnabled, 1);
    EXPECT_EQ(machine->winCells[0][1], 1); // FSprisoner
    EXPECT_EQ(machine->winCells[4][1], 1); // FScop
    // The base strips and window came back, with the symbol above the window the base strip's one
    // above the top row.
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        SCOPED_TRACE(reel);
        EXPECT_EQ(machine->reelPositions[reel][0], TriggerStops[reel]);
        EXPECT_EQ(machine->reelPositions[reel][3], (TriggerStops[reel] - 3 + 64) % 64);
        EXPECT_EQ(machine->reelStrips[reel][5], RivIduvu::RealWorldStrips[reel][5]);
    }
    EXPECT_EQ(machine->CurrentSessionBlock().words[StatisticsWord::FeatureGroupC], 1u);
    EXPECT_EQ(machine->CurrentSessionBlock().Get64(int32_t{StatisticsWord::FeatureGroupC} +
                                                   FeatureGroupWord::Total),
              int64_t{total} * machine->denomination);
}

TEST_F(RivIduvuChase, AScatterPickInFreeSpinsRunsBetweenThePrisonerAndTheCopsDoubled) {
    TriggerFreeSpins();
    // Reels 1 and 2 at 24 and reel 3 at 39 show a Scatter each on the free strips too.
    machine->scriptedStops.push_back({24, 24, 39, 1, 1});
    Run([&] { return machine->spinState == M::PrisonerRunning; });
    // Keep the prisoner off the Scatters: he lands on reel 5's top cell.
    machine->prisonerRunner.targetReel = machine->prisonerReel = 4;
    machine->prisonerRunner.targetRow = machine->prisonerRow = 0;
    machine->prisonerRunner.toX = static_cast<float>(machine->CellAt(4, 0).x);
    machine->prisonerRunner.toY = static_cast<float>(machine->CellAt(4, 0).y);
    Run([&] { return machine->spinState == M::PickWaiting; });
    ASSERT_EQ(machine->spinState, M::PickWaiting);
    EXPECT_TRUE(machine->cops.size() == 1);
    const int32_t before = machine->freeSpinWin;
    const int32_t value = machine->scatterValues[0];
    const Point cell = machine->CellAt(0, 1);
    machine->HandleBonusGameClick(cell.x + 5, cell.y + 5);
    Run([&] { return machine->spinState == SpinState::ShowWins; });
    EXPECT_EQ(machine->lineWins[machine->scatterLineIndex], value * 15 * 2);
    EXPECT_EQ(machine->freeSpinWin, before + value * 15 * 2);
    // The cops follow the count-up.
    Run([&] { return machine->spinState == M::CopsRunning; });
    EXPECT_EQ(machine->spinState, M::CopsRunning);
}

} // namespace
