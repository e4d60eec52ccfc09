/*
 * Drives the spin machine from the end of a spin through win display and collection, against a
 * clock the platform fixture advances by hand. Tests set fields straight on a SpinMachine and call
 * EndSpin, Spin, CollectWin or ClearSpinResults. They then step Frame and read back the meters,
 * the spin state, SpinMachine's event log of its hooks and the pairs the challenge tracker
 * received. Timing tests advance to an edge and then one millisecond past it, because the waits
 * tested here fire only once strictly more than their interval has passed. The challenge switch
 * decides whether a win that reaches the hand-pay limit stops for a cheque.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/engine/SpinFixture.h"

namespace {
using SpinWins = SpinTest;
using Reports = std::vector<std::pair<int32_t, int64_t>>;

// featureStartDelay is zeroed before the spin, so the asserts show the spin itself sets the 3000
// ms delay and stamps the start with the current clock. Meanwhile the win line is marked changed
// and the win animation waits at step 4.
TEST_F(SpinWins, TriggeringSpinWaitsForItsFeature) {
    SetChallengeActive(true);
    SpinMachine machine;
    Ready(machine);
    machine.bonusRule = [&machine] { machine.bonusTriggered = 1; };
    machine.featureStartDelay = 0;
    machine.Spin();
    ASSERT_TRUE(RunSpin(machine));
    EXPECT_EQ(machine.spinState, SpinState::FeaturePending);
    EXPECT_EQ(machine.featureStartDelay, 3000);
    EXPECT_EQ(machine.featureStartTime, timeGetTime());
    EXPECT_EQ(machine.shownLineChanged, 1);
    EXPECT_EQ(machine.winAnimStep, 4);
    EXPECT_EQ(machine.Count("PlayFeatureTriggerSound"), 1);
    // No statistics, no win sound and no report until the feature has ended.
    EXPECT_EQ(machine.Count("RecordSpinStatistics"), 0);
    EXPECT_EQ(machine.Count("PlayWinSound"), 0);
    EXPECT_TRUE(tracker->reports.empty());
}

// One row of the big-win table: the win-sound flag, the bet and the spin's win, whether the
// machine asks for the count-up loop sound, and the single event EndSpin is expected to fire.
struct JingleCase {
    const char* name;
    int32_t winSoundChosen, totalBet, spinWin;
    bool countUpLoop;
    const char* expected; // the event, or "" for none
};

class BigWinJingle : public SpinTest, public ::testing::WithParamInterface<JingleCase> {};

// Jingle kinds 5 and 6 and the loop start are counted together, so a row passes only when exactly
// its one expected event fired, or none at all. Statistics and the win sound fire once whatever
// the row.
TEST_P(BigWinJingle, ChosenByTheWinOverTheBet) {
    const JingleCase& c = GetParam();
    SpinMachine machine;
    machine.winSoundChosen = c.winSoundChosen;
    machine.totalBet = c.totalBet;
    machine.spinWin = c.spinWin;
    machine.countUpLoop = c.countUpLoop;
    machine.EndSpin();
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    const int jingles = machine.Count("PlayJingle 5") + machine.Count("PlayJingle 6");
    const int loops = machine.Count("StartCountUpLoopSound");
    if (std::string(c.expected).empty()) {
        EXPECT_EQ(jingles + loops, 0);
    } else {
        EXPECT_EQ(machine.Count(c.expected), 1);
        EXPECT_EQ(jingles + loops, 1);
    }
    EXPECT_EQ(machine.Count("RecordSpinStatistics"), 1);
    EXPECT_EQ(machine.Count("PlayWinSound"), 1);
}

// Worked edges: a win of 1000 on a bet of 10 is 100 times and gets jingle 6, and 999 drops to
// jingle 5. 250 (25 times) still gets jingle 5 without the loop. 249 gets only the loop sound, and
// only when the machine asks for it. A zero win-sound flag, bet or win gives nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, BigWinJingle,
    ::testing::Values(JingleCase{"HundredTimes", 1, 10, 1000, true, "PlayJingle 6"},
                      JingleCase{"JustBelowHundred", 1, 10, 999, true, "PlayJingle 5"},
                      JingleCase{"TwentyFiveTimes", 1, 10, 250, false, "PlayJingle 5"},
                      JingleCase{"SmallWithLoop", 1, 10, 249, true, "StartCountUpLoopSound"},
                      JingleCase{"SmallWithoutLoop", 1, 10, 249, false, ""},
                      JingleCase{"NoWinSoundChosen", 0, 10, 5000, true, ""},
                      JingleCase{"NoBet", 1, 0, 5000, true, ""}, JingleCase{"NoWin", 1, 10, 0, true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A win of 30 reports {0,1}, {3,1}, the win as {1,30} and a closing {-1,0}. A losing spin has
// {4,1} in place of {3,1} and no win pair. The tracker is cleared between spins, so each
// expectation sees one spin's reports only.
TEST_F(SpinWins, EndOfSpinReportsToTheChallenge) {
    SetChallengeActive(true);
    SpinMachine machine;
    machine.spinWin = 30;
    machine.EndSpin();
    EXPECT_EQ(tracker->reports, (Reports{{0, 1}, {3, 1}, {1, 30}, {-1, 0}}));

    tracker->reports.clear();
    machine.spinWin = 0;
    machine.EndSpin();
    EXPECT_EQ(tracker->reports, (Reports{{0, 1}, {4, 1}, {-1, 0}}));

    // A free spin reports nothing and records no statistics: its round does, at its end.
    tracker->reports.clear();
    // The event log is emptied so the win-sound count below belongs to the free spin alone.
    machine.events.clear();
    machine.freeSpinsRunning = 1;
    machine.freeSpinWin = 40;
    machine.EndSpin();
    EXPECT_TRUE(tracker->reports.empty());
    EXPECT_EQ(machine.Count("RecordSpinStatistics"), 0);
    EXPECT_EQ(machine.Count("PlayWinSound"), 1);
}

// Away from the limit the step grows with what is pending: 1 below 20, 5 from 20, 10 from 50 and
// 50 from 500. In the rows just below a meter of 50000 the step equals the distance left, so 5000
// pending on 49995 steps 5 and on 49999 steps 1. A meter at or past 50000 steps by what is pending
// again.
TEST_F(SpinWins, CountUpStepSizes) {
    const struct {
        int32_t pending, meter, step;
    } cases[] = {{1, 0, 1},        {19, 0, 1},        {20, 0, 5},        {49, 0, 5},        {50, 0, 10},
                 {499, 0, 10},     {500, 0, 50},      {90000, 0, 50},    {5000, 49990, 10}, {5000, 49995, 5},
                 {5000, 49999, 1}, {5000, 50000, 50}, {5000, 60000, 50}, {30, 49999, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(SpinMachine::CountUpStep(c.pending, c.meter), c.step) << c.pending << " on " << c.meter;
}

// Every more than 100 ms a step of the win moves onto the meter and the paid meter.
TEST_F(SpinWins, WinCountsUpOntoTheMeter) {
    SpinMachine machine;
    machine.creditMeter = 100;
    machine.spinWin = 25;
    machine.EndSpin();
    // Neither this frame nor the one exactly 100 ms later moves anything; the first step lands
    // only at 101 ms.
    machine.Frame();
    EXPECT_EQ(machine.creditMeter, 100);
    platform.Advance(100);
    machine.Frame();
    EXPECT_EQ(machine.creditMeter, 100);
    platform.Advance(1);
    machine.Frame();
    EXPECT_EQ(machine.creditMeter, 105);
    EXPECT_EQ(machine.spinWin, 20);
    EXPECT_EQ(machine.paidMeter, 5);
    // The count starts at 1 for the step already taken. 25 pending steps by 5 twice (25 to 20,
    // then 20 to 15). 15 is below 20, so the rest goes one credit a step: 2 + 15 steps, each added
    // to both creditMeter and paidMeter.
    int steps = 1;
    while (machine.spinWin > 0) {
        platform.Advance(101);
        machine.Frame();
        ++steps;
    }
    EXPECT_EQ(steps, 2 + 15); // 5, 5, then single credits
    EXPECT_EQ(machine.creditMeter, 125);
    EXPECT_EQ(machine.paidMeter, 25);
    EXPECT_EQ(machine.Count("OnNothingToCountUp"), 0);
    // With the win used up, the next tick finds nothing pending and calls OnNothingToCountUp once,
    // leaving the state in show wins.
    platform.Advance(101);
    machine.Frame();
    EXPECT_EQ(machine.Count("OnNothingToCountUp"), 1);
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
}

// The count-up stops at exactly 50000; outside a challenge the rest goes on at once, with the cheque, and
// in a challenge the meter counts on past it.
TEST_F(SpinWins, HandPayLimit) {
    // Meter 49995 with 100 pending: the first step is cut to 5, so the meter shows exactly 50000,
    // which sawLimit records. Outside a challenge the machine then goes to hand pay and the other
    // 95 lands at once. Inside one, counting carries on to 50095 in show wins.
    for (bool challenge : {false, true}) {
        SetChallengeActive(challenge);
        SpinMachine machine;
        machine.creditMeter = 49995;
        machine.spinWin = 100;
        machine.EndSpin();
        bool sawLimit = false;
        // Frames 101 ms apart, so every frame passes the count-up interval.
        machine.RunUntil(
            [&] {
                sawLimit = sawLimit || machine.creditMeter == HandPayLimit;
                return machine.spinState == SpinState::HandPay || machine.spinWin == 0;
            },
            101);
        EXPECT_EQ(machine.creditMeter, 50095) << challenge;
        EXPECT_EQ(machine.paidMeter, 100) << challenge;
        EXPECT_EQ(machine.spinWin, 0) << challenge;
        EXPECT_TRUE(sawLimit) << challenge; // the step that crosses the limit is cut short in both
        EXPECT_EQ(machine.spinState, challenge ? SpinState::ShowWins : SpinState::HandPay) << challenge;
        machine.creditMeter = 0;
    }
}

// The moments the spin road waits for: nothing at the edge itself, the step one millisecond after it.
TEST_F(SpinWins, WaitsEndOneMillisecondAfterTheirEdge) {
    struct Case {
        const char* name;
        uint32_t edgeMs;
        std::function<void(SpinMachine&)> prepare;
        std::function<bool(const SpinMachine&)> stepped;
    };
    // The next free spin leaves Idle 2000 ms after the win cycle ended. With 1000 pending in show
    // wins, this setup's count-up tick moves on after 175 ms, seen as countUpTickTime being
    // restamped to now.
    const Case cases[] = {
        {"NextFreeSpinStartsByItself", 2000,
         [](SpinMachine& m) {
             m.freeSpinsRunning = 1;
             m.freeSpinsLeft = 3;
             m.winCycleDone = 1;
             m.winCycleDoneTime = timeGetTime();
         },
         [](const SpinMachine& m) { return m.spinState != SpinState::Idle; }},
        {"CountUpTick", 175,
         [](SpinMachine& m) {
             m.spinState = SpinState::ShowWins;
             m.spinWin = 1000;
             m.countUpTickTime = timeGetTime();
         },
         [](const SpinMachine& m) { return m.countUpTickTime == timeGetTime(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpinMachine machine;
        Ready(machine);
        // The state is forced to Idle after Ready, so each case's prepare decides where the spin
        // road starts.
        machine.spinState = SpinState::Idle;
        c.prepare(machine);
        platform.Advance(c.edgeMs);
        machine.Frame();
        EXPECT_FALSE(c.stepped(machine));
        platform.Advance(1);
        machine.Frame();
        EXPECT_TRUE(c.stepped(machine));
    }
}

// The cheque comes as soon as the meter shows the limit, not only past it.
TEST_F(SpinWins, HandPayComesWhenTheMeterReachesTheLimit) {
    // 49990 plus 10 lands exactly on 50000 and takes the cheque; 49989 plus 10 ends at 49999 and
    // stays in show wins. The second run gives at most five more frames for a hand pay to come
    // after the count has finished.
    SetChallengeActive(false);
    const struct {
        int32_t meter, win, state;
    } cases[] = {{49990, 10, SpinState::HandPay}, {49989, 10, SpinState::ShowWins}};
    for (const auto& c : cases) {
        SpinMachine machine;
        machine.creditMeter = c.meter;
        machine.spinWin = c.win;
        machine.EndSpin();
        machine.RunUntil([&] { return machine.spinState == SpinState::HandPay || machine.spinWin == 0; },
                         101);
        machine.RunUntil([&] { return machine.spinState == SpinState::HandPay; }, 101, 5);
        EXPECT_EQ(machine.creditMeter, c.meter + c.win) << c.meter;
        EXPECT_EQ(machine.spinState, c.state) << c.meter;
    }
}

// A machine that holds the hand pay back counts its win past the limit and stays in the show-wins state.
TEST_F(SpinWins, HeldHandPayCountsOnPastTheLimit) {
    // Held, the count pays all 100 credits past the limit without leaving show wins. The next run
    // at 20 ms frames uses up its whole frame limit and still finds show wins. Once released, the
    // next step sees the meter over the limit and goes to hand pay.
    SpinMachine machine;
    machine.handPayHeld = 1;
    machine.creditMeter = 49995;
    machine.spinWin = 100;
    machine.EndSpin();
    machine.RunUntil([&] { return machine.spinState != SpinState::ShowWins || machine.spinWin == 0; }, 200);
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    EXPECT_EQ(machine.creditMeter, 50095);
    EXPECT_EQ(machine.spinWin, 0);
    machine.RunUntil([&] { return machine.spinState != SpinState::ShowWins; }, 20);
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    // Let go, the next step takes the cheque.
    machine.handPayHeld = 0;
    machine.RunUntil([&] { return machine.spinState != SpinState::ShowWins; }, 20);
    EXPECT_EQ(machine.spinState, SpinState::HandPay);
}

// A held hand pay takes no step short at the limit: the count runs on past it in whole steps.
TEST_F(SpinWins, HeldHandPayStepsAcrossTheLimitWhole) {
    // Meter 49990 with 1000 pending: the step by pending is 50, but an unheld machine cuts it to
    // the 10 left to 50000, while a held one takes the whole 50 and lands on 50040. int{held}
    // prints the flag as a number rather than a character.
    for (uint8_t held : {0, 1}) {
        SpinMachine machine;
        machine.handPayHeld = held;
        machine.creditMeter = 49990;
        machine.spinWin = 1000;
        machine.EndSpin();
        machine.RunUntil([&] { return machine.creditMeter != 49990; }, 101);
        EXPECT_EQ(machine.creditMeter, held ? 50040 : HandPayLimit) << int{held};
    }
}

// One CollectWin row: the challenge switch, starting state, meter, win and bonus flag, and whether
// the collect came by key and during free spins. Then come CollectWin's result and the state,
// meter, win and paid meter expected after it.
struct CollectCase {
    const char* name;
    bool challenge;
    int32_t state, meter, win, bonusTriggered;
    bool byKey, freeSpins;
    bool collected;
    int32_t stateAfter, meterAfter, winAfter, paidAfter;
};

class Collect : public SpinTest, public ::testing::WithParamInterface<CollectCase> {};

TEST_P(Collect, TakesTheRestOfTheWinAtOnce) {
    const CollectCase& c = GetParam();
    SetChallengeActive(c.challenge);
    SpinMachine machine;
    machine.spinState = c.state;
    machine.creditMeter = c.meter;
    machine.spinWin = c.win;
    // paidMeter starts at 10, so paidAfter shows what the collect added, or 0 where it cleared the
    // results.
    machine.paidMeter = 10;
    machine.bonusTriggered = c.bonusTriggered;
    machine.freeSpinsRunning = c.freeSpins ? 1 : 0;
    // Earlier calls are dropped so the comparison below sees only those CollectWin makes.
    machine.calls.clear();
    EXPECT_EQ(machine.CollectWin(c.byKey), c.collected);
    EXPECT_EQ(machine.spinState, c.stateAfter);
    EXPECT_EQ(machine.creditMeter, c.meterAfter);
    EXPECT_EQ(machine.spinWin, c.winAfter);
    EXPECT_EQ(machine.paidMeter, c.paidAfter);
    // Only a collect that ends in Idle is expected to call ClearSpinResults, once; every other row
    // expects no recorded call.
    const bool cleared = c.collected && c.stateAfter == SpinState::Idle;
    EXPECT_EQ(machine.calls,
              cleared ? std::vector<std::string>{"ClearSpinResults"} : std::vector<std::string>{});
    // A collect that leaves WinCollected turns back to show wins on the next frame.
    if (c.stateAfter == SpinState::WinCollected) {
        machine.Frame();
        EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    }
    machine.creditMeter = 0;
}

// 100 plus 30 collects to 130, with paid 10 + 30 = 40. 49000 plus 1001 passes 50000 and takes the
// hand-pay path: by key the win is cleared, by click 1001 stays on show. Exactly 50000 collects
// normally, and in a challenge 51000 is collected with no hand pay. Nothing left, or a collect
// already taken, clears with paid 0 unless a bonus is triggered. Free spins and spinning refuse
// and change nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, Collect,
    ::testing::Values(
        CollectCase{"Collects", false, 6, 100, 30, 0, true, false, true, 8, 130, 0, 40},
        CollectCase{"HandPayByKey", false, 6, 49000, 1001, 0, true, false, true, 7, 50001, 0, 1011},
        CollectCase{"HandPayByClickKeepsTheWinShown", false, 6, 49000, 1001, 0, false, false, true, 7, 50001,
                    1001, 1011},
        CollectCase{"ExactlyTheLimitCollects", false, 6, 49000, 1000, 0, true, false, true, 8, 50000, 0,
                    1010},
        CollectCase{"NoHandPayInAChallenge", true, 6, 49000, 2000, 0, true, false, true, 8, 51000, 0, 2010},
        CollectCase{"NothingLeftClears", false, 6, 100, 0, 0, false, false, true, 1, 100, 0, 0},
        CollectCase{"CollectedClears", false, 8, 100, 0, 0, true, false, true, 1, 100, 0, 0},
        CollectCase{"CollectedWithBonusWaits", false, 8, 100, 0, 1, true, false, false, 8, 100, 0, 10},
        CollectCase{"NotDuringFreeSpins", false, 6, 100, 30, 0, true, true, false, 6, 100, 30, 10},
        CollectCase{"NotWhileSpinning", false, 4, 100, 30, 0, true, false, false, 4, 100, 30, 10}),
    [](const auto& info) { return std::string(info.param.name); });

// The line cycle shows each win in turn, more than 1550 ms apart, the first at once; the first wrap ends
// the cycle.
TEST_F(SpinWins, LineCycleShowsEachWinInTurn) {
    SpinMachine machine({.lines = 20});
    machine.lineSymbol[1] = 3;
    machine.lineSymbol[4] = 5;
    machine.lineSymbol[7] = -1; // struck out: not shown
    machine.lineWins[20] = 12;  // scatter
    machine.lineWins[23] = 50;  // the free-spin total, shown once the round is over
    machine.lineWins[22] = 0;   // no in-game bonus
    machine.EndSpin();
    std::vector<int32_t> shown;
    std::vector<int32_t> doneAt;
    // Each round shows the next win at once and marks it changed. A frame 1550 ms later changes
    // nothing, and one more millisecond lets the next round move on. The order runs 1, 4, scatter
    // 20, total 23, then wraps to 1, where winCycleDone turns 1 and stays.
    for (int cycle = 0; cycle < 6; ++cycle) {
        machine.Frame();
        shown.push_back(machine.shownLine);
        doneAt.push_back(machine.winCycleDone);
        EXPECT_EQ(machine.shownLineChanged, 1);
        // Reset so the next check sees only a change made by the later frame.
        machine.shownLineChanged = 0;
        platform.Advance(1550);
        machine.Frame();
        EXPECT_EQ(machine.shownLineChanged, 0);
        platform.Advance(1);
    }
    EXPECT_EQ(shown, (std::vector<int32_t>{1, 4, 20, 23, 1, 4}));
    EXPECT_EQ(doneAt, (std::vector<int32_t>{0, 0, 0, 0, 1, 1}));

    // During free spins the round's total has its own box and is not cycled.
    SpinMachine freeSpins({.lines = 20});
    freeSpins.freeSpinsRunning = 1;
    freeSpins.lineWins[23] = 50;
    freeSpins.EndSpin();
    freeSpins.Frame();
    EXPECT_EQ(freeSpins.shownLine, -1);
    EXPECT_EQ(freeSpins.winCycleDone, 1);
    EXPECT_EQ(freeSpins.winCycleDoneTime, timeGetTime());
}

TEST_F(SpinWins, SingleWinIsShownOnceAndEndsTheCycleOnTheWrap) {
    SpinMachine machine;
    machine.lineWins[machine.scatterLineIndex] = 8;
    machine.EndSpin();
    machine.Frame();
    EXPECT_EQ(machine.shownLine, 25);
    EXPECT_EQ(machine.winCycleDone, 0);
    machine.shownLineChanged = 0;
    platform.Advance(1551);
    machine.Frame();
    EXPECT_EQ(machine.shownLine, 25);
    EXPECT_EQ(machine.shownLineChanged, 0);
    EXPECT_EQ(machine.winCycleDone, 1);
}

TEST_F(SpinWins, ClearSpinResultsForgetsTheLastSpin) {
    // Every field is first set away from its cleared value, winCycleDoneTime to 0, so each assert
    // proves ClearSpinResults wrote it.
    for (bool freeSpins : {false, true}) {
        SpinMachine machine({.lines = 20});
        machine.countUpLoop = true;
        machine.freeSpinsRunning = freeSpins ? 1 : 0;
        machine.paidMeter = machine.spinWin = machine.scatterPaid = 5;
        machine.bonusTriggered = machine.inGameBonusTriggered = 1;
        machine.freeSpinsTriggered = 1;
        machine.winAnimStep = 3;
        machine.shownLine = 4;
        machine.shownLineChanged = 1;
        machine.winCycleDone = 1;
        machine.winCycleDoneTime = 0;
        machine.lastWin = 9;
        machine.wildInWin = 1;
        machine.leverFrame = 9;
        machine.featureTriggerCount = 3;
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            machine.reelMotion.stopNotArmed[reel] = 0;
            for (int32_t row = 0; row < RowCount; ++row)
                machine.winCells[reel][row] = 1;
        }
        for (int32_t line = 0; line < MaxPaylines; ++line)
            machine.lineSymbol[line] = machine.lineRunLength[line] = 3;
        for (int32_t entry = 0; entry < LineWinSlots; ++entry)
            machine.lineWins[entry] = 7;
        machine.ClearSpinResults();
        EXPECT_EQ(machine.paidMeter + machine.spinWin + machine.scatterPaid, 0);
        EXPECT_EQ(machine.bonusTriggered + machine.inGameBonusTriggered + machine.freeSpinsTriggered, 0);
        EXPECT_EQ(machine.winAnimStep, 0);
        EXPECT_EQ(machine.shownLine, -1);
        EXPECT_EQ(machine.shownLineChanged, 0);
        EXPECT_EQ(machine.winCycleDone, 0);
        EXPECT_EQ(machine.winCycleDoneTime, timeGetTime());
        EXPECT_EQ(machine.lastWin, 0);
        EXPECT_EQ(machine.wildInWin, 0);
        EXPECT_EQ(machine.leverFrame, 0);
        EXPECT_EQ(machine.featureTriggerCount, 0);
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            EXPECT_EQ(machine.reelMotion.stopNotArmed[reel], 1);
            for (int32_t row = 0; row < RowCount; ++row)
                EXPECT_EQ(machine.winCells[reel][row], 0);
        }
        // Lines past the 20 in play keep their 3, so only lines in play are cleared.
        for (int32_t line = 0; line < MaxPaylines; ++line) {
            EXPECT_EQ(machine.lineSymbol[line], line < 20 ? 0 : 3) << line;
            EXPECT_EQ(machine.lineRunLength[line], line < 20 ? 0 : 3) << line;
        }
        // Entries 0 to 23 are cleared, except that entry 23, the round total, keeps its 7 while
        // free spins run.
        for (int32_t entry = 0; entry < 24; ++entry)
            EXPECT_EQ(machine.lineWins[entry], freeSpins && entry == 23 ? 7 : 0) << entry;
        // The loop sound is stopped once because countUpLoop is set.
        EXPECT_EQ(machine.Count("StopCountUpLoopSound"), 1);
    }
}
} // namespace
