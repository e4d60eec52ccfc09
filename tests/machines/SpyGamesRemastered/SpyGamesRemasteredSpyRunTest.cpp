// The spy run of "Daz Oreze Remastered": the trigger, the spies as wilds, the steps on the manual clock
// with their collects, clicks and keys, the held hand pay, the run recorded once at its end, and the
// trigger sample and the spy mask kept sound while it runs.
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

#include "casino/PlayerProfile.h"
#include "engine/FiveReelStatistics.h"
#include "platform/Clock.h"
#include "tests/machines/SpyGamesRemastered/SpyGamesRemasteredFixture.h"

namespace {

using SpyRun = SpyGamesTest;
namespace Tables = SpyGamesRemastered;

// DreamWorld at rest on 13, 30, 20, 40, 50 shows
//   2 4 4  7 10
//  11 3 3  2  6
//   7 5 4 10  2
// (reel 1's wild in the middle row); reel 5 shows stops 48, 49 and 50, top to bottom.
constexpr int32_t GoldenStops[ReelCount] = {13, 30, 20, 40, 50};

void RestOnGolden(TestSpyGames& machine, std::initializer_list<int32_t> markedStops = {}) {
    machine.balanceMode = 1;
    machine.InitReelStrips();
    std::fill(std::begin(machine.spyMask), std::end(machine.spyMask), 0);
    for (int32_t stop : markedStops)
        machine.spyMask[stop] = 1;
    machine.SetBet(20, 1);
    machine.RestOn(GoldenStops);
}

// The spins the engine plays onto the golden stops, from 1000 credits, up to the pending run.
void SpinIntoRun(SpyRun& test, TestSpyGames& machine, std::initializer_list<int32_t> markedStops) {
    RestOnGolden(machine, markedStops);
    machine.creditMeter = 1000;
    machine.scriptedStops = {
        {GoldenStops[0], GoldenStops[1], GoldenStops[2], GoldenStops[3], GoldenStops[4]}};
    machine.Spin();
    ASSERT_TRUE(machine.RunUntil(test, [&] { return machine.spinState == SpinState::FeaturePending; }));
}

bool RunEnded(const TestSpyGames& machine) {
    return machine.stepsStarted > 0 && !machine.spiesRunning;
}

TEST_F(SpyRun, TheTriggerWantsAWildAndAMarkedRow) {
    struct Case {
        const char* name;
        bool wild;
        std::vector<int32_t> marked;
        int32_t triggered, rows;
    };
    const Case cases[] = {
        {"a wild and one marked row", true, {48}, 1, 1},
        {"a wild and two marked rows", true, {48, 50}, 1, 2},
        {"a wild and three marked rows", true, {48, 49, 50}, 1, 3},
        {"a marked stop off the window", true, {51}, 0, 0},
        {"no wild", false, {48, 49}, 0, 0},
    };
    for (const Case& c : cases) {
        TestSpyGames machine(nullptr, 0);
        RestOnGolden(machine);
        for (int32_t stop : c.marked)
            machine.spyMask[stop] = 1;
        if (!c.wild) machine.reelWindow[0][1] = SpyGamesRemasteredSlotGameClass::Ten;
        machine.Evaluate();
        EXPECT_EQ(machine.inGameBonusTriggered, c.triggered) << c.name;
        EXPECT_EQ(machine.markedRows, c.rows) << c.name;
        // The spin that brings the spies pays no line.
        if (c.triggered) {
            EXPECT_TRUE(machine.PaidLines().empty()) << c.name;
        }
    }
}

// The starting spin pays its scatters, nothing on the lines.
TEST_F(SpyRun, TheStartingSpinPaysItsScattersOnly) {
    TestSpyGames machine(nullptr, 0);
    RestOnGolden(machine, {48});
    machine.reelWindow[0][0] = 10;
    machine.reelWindow[2][2] = 10; // with reel 4's and reel 5's: four scatters
    machine.Evaluate();
    EXPECT_EQ(machine.inGameBonusTriggered, 1);
    EXPECT_TRUE(machine.PaidLines().empty());
    EXPECT_EQ(machine.lineWins[20], 10 * 20);
    EXPECT_EQ(machine.spinWin, 10 * 20);
}

// A spy turns its cell into a wild on every line through it; a scatter under a spy on the first
// fourteen cells is out of the count, on the last it counts.
TEST_F(SpyRun, SpiesAreWildsAndHideScatters) {
    TestSpyGames machine(nullptr, 0);
    RestOnGolden(machine);
    machine.Evaluate();
    EXPECT_EQ(machine.spinWin, 44);

    // Position 11 is reel 4's middle row: line 1 reads Wild, Gun, Gun, Wild, Queen.
    machine.wildInWin = 0;
    machine.PlaceSpy(11);
    machine.Evaluate();
    EXPECT_EQ(machine.lineWins[0], 200);
    EXPECT_EQ(machine.lineRunLength[0], 4);
    EXPECT_EQ(machine.spinWin, 214);
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    EXPECT_EQ(machine.wildInWin, 0) << "the spies' wilds set no wild sound";

    // Three scatters, on reel 1's top (position 1), reel 4's bottom (10) and reel 5's bottom (15).
    struct Case {
        int32_t position;
        int32_t scatterPay;
    };
    const Case cases[] = {{1, 0}, {10, 0}, {15, 40}, {2, 40}, {14, 40}};
    for (const Case& c : cases) {
        RestOnGolden(machine);
        machine.reelWindow[0][0] = 10;
        machine.reelWindow[4][0] = 6;
        machine.reelWindow[4][2] = 10;
        machine.PlaceSpy(c.position);
        machine.Evaluate();
        EXPECT_EQ(machine.lineWins[20], c.scatterPay) << c.position;
        EXPECT_EQ(machine.reelWindow[0][0], 10) << "the window keeps its scatters";
        EXPECT_EQ(machine.reelWindow[3][2], 10) << "the window keeps its scatters";
    }
}

// One marked row brings one spy: 16 steps, the first 15 evaluated; two rows bring both, the second one
// step behind: 17 steps, 16 evaluated. The run is recorded once, at its end, with its total.
TEST_F(SpyRun, StepsAlongThePathAndRecordsTheRunOnce) {
    struct Case {
        std::vector<int32_t> marked;
        int32_t spies, steps, evaluated;
    };
    const Case cases[] = {{{48}, 1, 16, 15}, {{48, 50}, 2, 17, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spies);
        TestSpyGames machine(nullptr, 0);
        RestOnGolden(machine);
        machine.creditMeter = 1000;
        for (int32_t stop : c.marked)
            machine.spyMask[stop] = 1;
        machine.scriptedStops = {{13, 30, 20, 40, 50}};
        const int64_t vipBefore = CurrentProfile->vipPoints;
        machine.Spin();
        ASSERT_TRUE(machine.RunUntil(*this, [&] { return machine.spinState == SpinState::FeaturePending; }));
        EXPECT_EQ(machine.featureStartDelay, 3000);
        // The reels stay put through the announcement.
        ASSERT_TRUE(machine.RunUntil(
            *this, [&] { return machine.stepsStarted == 1; }, 10, 400));
        EXPECT_EQ(machine.spinState, SpinState::InGameBonus);
        EXPECT_EQ(machine.CountActiveSpies(), c.spies);
        if (c.spies == 2) {
            EXPECT_EQ(machine.spies[1].position, Tables::SpyWaiting);
            EXPECT_NE(machine.spies[0].figure, machine.spies[1].figure);
        }

        const SlotStatisticsBlock& block = machine.CurrentSessionBlock();
        int32_t stepWins = 0;
        int32_t previousState = machine.spinState;
        bool heldWell = true;
        const bool ended = machine.RunUntil(
            *this,
            [&] {
                if (machine.spinState != previousState && machine.spinState == SpinState::ShowWins &&
                    machine.spiesRunning)
                    stepWins += machine.lastWin;
                previousState = machine.spinState;
                // Nothing of the spin is recorded while the spies run.
                heldWell =
                    heldWell && (!machine.spiesRunning || (block.words[StatisticsWord::PaidSpins] == 0 &&
                                                           CurrentProfile->vipPoints == vipBefore));
                return RunEnded(machine);
            },
            10, 40000);
        ASSERT_TRUE(ended);
        EXPECT_TRUE(heldWell);
        EXPECT_EQ(machine.stepsStarted, c.steps);
        EXPECT_EQ(machine.stepsEvaluated, c.evaluated);
        EXPECT_EQ(machine.spinState, SpinState::ShowWins);
        EXPECT_EQ(machine.CountActiveSpies(), 0);
        EXPECT_EQ(machine.plateFadingBack, 1);
        EXPECT_EQ(machine.spyTotal, 0) << "cleared once recorded";
        EXPECT_GT(stepWins, 0);
        // Every step's win reached the meter, and nothing else did.
        EXPECT_EQ(machine.creditMeter, 1000 - 20 + stepWins);

        const int64_t won = int64_t{stepWins} * machine.denomination;
        EXPECT_EQ(block.words[StatisticsWord::PaidSpins], 1u);
        EXPECT_EQ(block.words[StatisticsWord::WinningSpins], 1u);
        EXPECT_EQ(block.Get64(StatisticsWord::NetWinnings), won - 20 * machine.denomination);
        EXPECT_EQ(block.Get64(StatisticsWord::LargestWin), won);
        EXPECT_EQ(block.words[StatisticsWord::FeatureGroupA + StandardFeatureGroup.rounds], 1u);
        EXPECT_EQ(block.Get64(StatisticsWord::FeatureGroupA + StandardFeatureGroup.largest), won);
        EXPECT_EQ(block.Get64(StatisticsWord::FeatureGroupA + StandardFeatureGroup.total), won);
        const int64_t vipOfTheRun = CurrentProfile->vipPoints - vipBefore;
        EXPECT_GT(vipOfTheRun, 0);
        machine.RecordSpinBetStatistics();
        EXPECT_EQ(CurrentProfile->vipPoints - vipBefore, 2 * vipOfTheRun) << "one spin's points";
    }
}

// A click while a step's win counts up pays the rest at once; the next collects it into the Spy total
// and starts the next step; a third, with nothing to collect, does nothing. Keys do the same.
TEST_F(SpyRun, ClicksAndKeysHurryTheStepsAlong) {
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "key" : "click");
        TestSpyGames machine(nullptr, 0);
        SpinIntoRun(*this, machine, {48});
        ASSERT_TRUE(machine.RunUntil(
            *this, [&] { return machine.spinState == SpinState::ShowWins && machine.spinWin > 20; }, 10,
            2000));
        const int32_t meter = machine.creditMeter;
        const int32_t paid = machine.paidMeter;
        const int32_t rest = machine.spinWin;
        const int32_t totalBefore = machine.spyTotal;
        uint8_t a = 0, b = 0;
        auto hurry = [&] {
            return byKey ? machine.HandleChar(' ', 0, 0, &a, &b) : machine.HandleMouseDown(400, 200, &a, &b);
        };
        EXPECT_TRUE(hurry());
        EXPECT_EQ(machine.spinState, SpinState::ShowWins);
        EXPECT_EQ(machine.spinWin, 0);
        EXPECT_EQ(machine.creditMeter, meter + rest);
        EXPECT_EQ(machine.paidMeter, paid + rest);
        EXPECT_EQ(machine.winCycleDone, 1);
        EXPECT_EQ(machine.collectPending, 1);

        const int32_t position = machine.spies[0].position;
        EXPECT_TRUE(hurry());
        EXPECT_EQ(machine.spyTotal, totalBefore + paid + rest);
        EXPECT_EQ(machine.collectPending, 0);
        EXPECT_EQ(machine.paidMeter, 0);
        EXPECT_EQ(machine.spinState, SpinState::FeaturePending);
        EXPECT_EQ(machine.featureStartDelay, 0);
        EXPECT_EQ(machine.spies[0].position, position);
        ASSERT_TRUE(machine.RunUntil(
            *this, [&] { return machine.spinState == SpinState::ShowWins; }, 10, 200));
        EXPECT_EQ(machine.spies[0].position, position + 1);
    }
}

// Left alone, a step's win is counted and every win shown once; the collect follows once 1500 ms have
// passed since the last step of the count, and the next step more than 1000 ms after the collect.
TEST_F(SpyRun, TheStepsGoOnByThemselves) {
    TestSpyGames machine(nullptr, 0);
    SpinIntoRun(*this, machine, {48});
    ASSERT_TRUE(machine.RunUntil(
        *this, [&] { return machine.spinState == SpinState::ShowWins; }, 10, 600));
    ASSERT_GT(machine.spinWin, 0);
    int32_t lastPaid = -1;
    for (int32_t index = 0; index <= machine.scatterLineIndex; ++index)
        if (machine.lineWins[index] > 0) lastPaid = index;
    int32_t lastShown = -1;
    uint32_t collectedAt = 0;
    ASSERT_TRUE(machine.RunUntil(
        *this,
        [&] {
            if (machine.collectPending == 0) collectedAt = timeGetTime();
            if (!collectedAt) lastShown = std::max(lastShown, machine.shownLine);
            return collectedAt != 0;
        },
        10, 3000));
    EXPECT_GT(collectedAt - machine.countUpStepTime, Tables::SpyCollectAfterCountMs);
    EXPECT_EQ(lastShown, lastPaid) << "every win shown before the collect";
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    EXPECT_EQ(machine.paidMeter, 0);
    EXPECT_GT(machine.spyTotal, 0);
    ASSERT_TRUE(machine.RunUntil(
        *this, [&] { return machine.spinState != SpinState::ShowWins; }, 10, 1000));
    EXPECT_GT(timeGetTime() - collectedAt, Tables::SpyNextStepMs);
    EXPECT_EQ(machine.spinState, SpinState::FeaturePending);
}

// The step wins run past 50,000 credits with no cheque; once the run has ended the engine's check
// applies again.
TEST_F(SpyRun, NoHandPayUntilTheRunHasEnded) {
    TestSpyGames machine(nullptr, 0);
    SpinIntoRun(*this, machine, {48});
    machine.creditMeter = 60000;
    bool cheque = false;
    ASSERT_TRUE(machine.RunUntil(
        *this,
        [&] {
            cheque = cheque || (machine.spiesRunning && machine.spinState == SpinState::HandPay);
            return RunEnded(machine);
        },
        10, 40000));
    EXPECT_FALSE(cheque);
    EXPECT_GT(machine.creditMeter, 60000);
    ASSERT_TRUE(machine.RunUntil(
        *this, [&] { return machine.spinState == SpinState::HandPay; }, 10, 50));
}

// The count-up of a step crossing 50,000 is not cut at the limit while the spies run.
TEST_F(SpyRun, TheCountUpIsNotCutAtTheLimitDuringTheRun) {
    TestSpyGames machine(nullptr, 0);
    machine.spiesRunning = 1;
    machine.creditMeter = 49995;
    machine.spinWin = 1000;
    machine.EndSpin();
    Frame(101);
    machine.UpdateSpin();
    EXPECT_EQ(machine.creditMeter, 50045);
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
}

// A machine made while another runs its spies (the statistics page makes one) leaves the running
// machine's marks alone.
TEST_F(SpyRun, AMachineMadeDuringARunLeavesItsMarksAlone) {
    TestSpyGames machine(nullptr, 0);
    SpinIntoRun(*this, machine, {48});
    ASSERT_TRUE(machine.RunUntil(
        *this, [&] { return machine.stepsEvaluated == 3; }, 10, 10000));
    uint8_t mask[StripLength];
    std::memcpy(mask, machine.spyMask, sizeof mask);
    for (int i = 0; i < 5; ++i) {
        TestSpyGames page(nullptr, 0);
        page.RestartAnimations();
    }
    EXPECT_EQ(std::memcmp(mask, machine.spyMask, sizeof mask), 0);
    // Nor does the run's own collect draw the mask anew.
    const int32_t evaluated = machine.stepsEvaluated;
    ASSERT_TRUE(machine.RunUntil(
        *this, [&] { return machine.stepsEvaluated > evaluated; }, 10, 10000));
    EXPECT_EQ(std::memcmp(mask, machine.spyMask, sizeof mask), 0);
    EXPECT_EQ(machine.reel5Marks[0], 1);
}

// Each trigger and step makes the trigger sample anew: the one before goes with it (the sanitizers'
// leak check sees any left behind), silent while the spies run, the trigger sound otherwise.
TEST_F(SpyRun, TheTriggerSampleIsRenewedWithoutLeaking) {
    TestSpyGames machine(nullptr, 0);
    machine.spiesRunning = 1;
    for (int step = 0; step < 100; ++step) {
        machine.inGameBonusTriggered = 1;
        machine.EndSpin();
        ASSERT_NE(machine.featureTriggerSample.get(), nullptr);
        EXPECT_FALSE(machine.featureTriggerSample->IsPlaying());
        EXPECT_EQ(machine.featureStartDelay, 0);
    }
    machine.spiesRunning = 0;
    machine.SetFeatureStartDelay();
    EXPECT_EQ(machine.featureStartDelay, 3000);
}

} // namespace
