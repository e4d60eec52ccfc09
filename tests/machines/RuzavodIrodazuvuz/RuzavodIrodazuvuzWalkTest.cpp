// The walking wild on the manual clock: its path, the lines it pays at each step, the count-up into the
// walk's total, clicks and keys, and the end that pays the total as the spin's win.
#include <algorithm>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "platform/Clock.h"
#include "tests/machines/RuzavodIrodazuvuz/RuzavodIrodazuvuzFixture.h"

namespace {

using ZoolandWalk = ZoolandTest;
using M = RuzavodIrodazuvuzSlotGameClass;
constexpr int GroupA = StatisticsWord::FeatureGroupA;

// A trigger window on one played line (the middle row) that pays nothing at any step: the Wild stands
// on reel 1's top row, the middle row reads Scatter, Ace, King, Queen, Jack.
constexpr int32_t QuietTrigger[ReelCount][RowCount] = {{M::Wild, M::Scatter, M::Ace},
                                                       {M::King, M::Ace, M::Queen},
                                                       {M::Queen, M::King, M::Jack},
                                                       {M::Jack, M::Queen, M::King},
                                                       {M::Ace, M::Jack, M::Queen}};

class ZoolandWalkTest : public ZoolandTest {
  protected:
    // The window, a mark in reel 5's top row, the evaluation and the engine's end of the spin: the walk
    // is pending.
    void Trigger(TestZooland& machine, const int32_t (&window)[ReelCount][RowCount]) {
        machine.GiveWildItsFrames();
        machine.SetWindow(window);
        std::fill(std::begin(machine.reelFiveMarks), std::end(machine.reelFiveMarks), 0);
        machine.reelFiveMarks[machine.reelPositions[4][2]] = 1;
        machine.ClearWins();
        machine.EvaluateWins();
        ASSERT_EQ(machine.inGameBonusTriggered, 1);
        machine.EndSpin();
        ASSERT_EQ(machine.spinState, SpinState::FeaturePending);
    }
};

TEST_F(ZoolandWalkTest, AWalkWithoutAWinVisitsEveryCellAndPaysNothing) {
    // The challenge is there to hear the spin's report.
    SetChallengeActive(true);
    TestZooland machine(nullptr, 0);
    machine.Ready(0, 1000, 1, 1);
    Trigger(machine, QuietTrigger);
    const uint32_t groupRounds = machine.CurrentSessionBlock().words[GroupA + FeatureGroupWord::Rounds];
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinState == M::FadeIn; }, 4000));
    EXPECT_EQ(machine.wildWalkRunning, 1);
    EXPECT_EQ(machine.inGameBonusRunning, 1);

    std::vector<int32_t> cells;
    int32_t previous = machine.spinState;
    uint32_t fadeInStart = timeGetTime();
    ASSERT_TRUE(RunFrames(
        machine,
        [&] {
            if (machine.spinState != previous) {
                if (previous == M::FadeIn) {
                    // The fade-in takes 1020 ms.
                    EXPECT_GE(timeGetTime() - fadeInStart, 1020u);
                    EXPECT_LE(timeGetTime() - fadeInStart, 1040u);
                }
                if (machine.spinState == M::WildAtCell) cells.push_back(machine.walkOrder[machine.walkStep]);
                previous = machine.spinState;
            }
            return machine.spinState == SpinState::ShowWins;
        },
        200000, 10));
    EXPECT_EQ(cells, (std::vector<int32_t>{0, 5, 10, 11, 6, 1, 2, 7, 12, 13, 8, 3, 4, 9, 14}));
    EXPECT_EQ(machine.wildWalkRunning, 0);
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    EXPECT_EQ(machine.inGameBonusRunning, 0);
    EXPECT_EQ(machine.spinWin, 0);
    EXPECT_EQ(machine.lastWin, 0);
    EXPECT_EQ(machine.lineWins[22], 0);
    EXPECT_EQ(Reports(ChallengeEventKind::LosingSpin), (std::vector<int64_t>{1}));
    EXPECT_TRUE(Reports(ChallengeEventKind::BonusRoundEnded).empty());
    EXPECT_EQ(machine.CurrentSessionBlock().words[GroupA + FeatureGroupWord::Rounds], groupRounds + 1);
    EXPECT_EQ(machine.CurrentSessionBlock().Get64(GroupA + FeatureGroupWord::Total), 0);
    // The walk ends with a stampede; the backgrounds fade back.
    EXPECT_EQ(machine.stampedeRunning, 1);
    EXPECT_EQ(machine.walkEndFade, 1);
}

TEST_F(ZoolandWalkTest, EachStepPaysOnlyTheLinesThroughTheWild) {
    TestZooland machine(nullptr, 0);
    machine.Ready(0, 1000, 20, 1);
    // Middle row: Ace Ace Ace King Queen (line 1 paid 20 on the trigger spin); three Scatters.
    const int32_t window[ReelCount][RowCount] = {{M::Wild, M::Ace, M::Scatter},
                                                 {M::King, M::Ace, M::Queen},
                                                 {M::Scatter, M::Ace, M::Jack},
                                                 {M::Jack, M::King, M::Puma},
                                                 {M::Scatter, M::Queen, M::Jack}};
    machine.SetWindow(window);
    machine.wildWalkRunning = 1;
    struct Case {
        int32_t step;
        std::vector<int32_t> paying; // lines that pay at this step
        int32_t lineOne;             // what line 1 (the middle row) pays
        int32_t pending;             // the step's lines and Scatters
    };
    // Step 0: the Wild on reel 1's top row (cell 0): the middle row is not read; line 14 (top, middle,
    // middle, middle, top) reads Wild Ace Ace King: Ace x3.
    // Step 1: on reel 1's middle row: the middle row reads Wild Ace Ace King: Ace x3 again.
    // Step 12: on reel 5's top row: line 14 passes through it, but its run ends before reel 5.
    const Case cases[] = {{0, {13}, 0, 60}, {1, {0}, 20, 60}, {12, {}, 0, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        machine.walkStep = c.step;
        machine.ClearStepWins();
        machine.EvaluateWins();
        EXPECT_EQ(machine.lineWins[0], c.lineOne);
        for (int32_t line = 0; line < 20; ++line) {
            const bool pays = machine.lineWins[line] > 0;
            EXPECT_EQ(pays, std::find(c.paying.begin(), c.paying.end(), line) != c.paying.end()) << line;
            if (pays) {
                EXPECT_TRUE(machine.IsWalkingWildOnLine(line)) << line;
            }
        }
        // The three Scatters pay at every step, into the pending amount and never the spin's win.
        EXPECT_EQ(machine.lineWins[20], 2 * 20);
        EXPECT_EQ(machine.pendingWalkWin, c.pending);
        EXPECT_EQ(machine.spinWin, 0);
    }
}

TEST_F(ZoolandWalkTest, ClicksAndKeysMoveThePendingAmountOnlyInTheStepWins) {
    TestZooland machine(nullptr, 0);
    machine.Ready(0, 1000, 1, 1);
    Trigger(machine, QuietTrigger);
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinState == M::WildAtCell; }, 6000));
    // At the cell: a click does nothing, a key goes to the engine.
    machine.pendingWalkWin = 30;
    EXPECT_FALSE(machine.HandleBonusGameClick(400, 200));
    EXPECT_EQ(machine.pendingWalkWin, 30);
    uint8_t a = 0;
    uint8_t b = 0;
    machine.HandleChar('x', 0, 0, &a, &b);
    EXPECT_EQ(machine.pendingWalkWin, 30);

    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinState == M::StepWins; }, 6000));
    const int32_t total = machine.lineWins[22];
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "key" : "click");
        machine.pendingWalkWin = 37;
        machine.winCycleDone = 0;
        if (byKey)
            EXPECT_TRUE(machine.HandleChar('x', 0, 0, &a, &b));
        else
            EXPECT_FALSE(machine.HandleBonusGameClick(400, 200));
        EXPECT_EQ(machine.pendingWalkWin, 0);
        EXPECT_EQ(machine.winCycleDone, 1);
    }
    EXPECT_EQ(machine.lineWins[22], total + 74);
}

TEST_F(ZoolandWalkTest, CountUpStepsIntoTheWalksTotal) {
    TestZooland machine(nullptr, 0);
    machine.Ready(0, 1000, 1, 1);
    Trigger(machine, QuietTrigger);
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinState == M::StepWins; }, 8000));
    const int32_t meter = machine.creditMeter;
    // 1 below 20 pending, 5 from 20, 10 from 50, 50 from 500.
    struct Case {
        int32_t pending;
        int32_t step;
    };
    for (const Case& c :
         {Case{19, 1}, Case{20, 5}, Case{49, 5}, Case{50, 10}, Case{499, 10}, Case{500, 50}}) {
        machine.pendingWalkWin = c.pending;
        const int32_t total = machine.lineWins[22];
        machine.lastCountUpStepTime = timeGetTime();
        Frame(101);
        machine.UpdateBonusGame();
        EXPECT_EQ(machine.lineWins[22] - total, c.step) << c.pending;
        EXPECT_EQ(machine.pendingWalkWin, c.pending - c.step) << c.pending;
    }
    // The meter only moves once the walk has ended.
    EXPECT_EQ(machine.creditMeter, meter);
}

TEST_F(ZoolandWalkTest, WildSoundsNeverRepeatAfterAMove) {
    TestZooland machine(nullptr, 0);
    machine.Ready(0, 1000, 1, 1);
    Trigger(machine, QuietTrigger);
    std::vector<int32_t> sounds;
    int32_t previous = machine.spinState;
    ASSERT_TRUE(RunFrames(
        machine,
        [&] {
            if (machine.spinState != previous) {
                if (machine.spinState == M::WildAtCell) sounds.push_back(machine.lastWildSound);
                previous = machine.spinState;
            }
            return machine.spinState == SpinState::ShowWins;
        },
        200000, 10));
    ASSERT_EQ(sounds.size(), 15u);
    for (size_t i = 1; i < sounds.size(); ++i)
        EXPECT_NE(sounds[i], sounds[i - 1]) << i;
}

TEST_F(ZoolandWalkTest, TheWalksTotalIsTheSpinsWinAndCountsIntoTheMeter) {
    SetChallengeActive(true);
    TestZooland machine(nullptr, 0);
    machine.Ready(0, 1000, 1, 1);
    // The middle row reads Scatter Ace Ace Ace Ace: only the step on reel 1's middle row pays Ace x5
    // (250); the lone Scatter pays nothing.
    const int32_t window[ReelCount][RowCount] = {{M::Wild, M::Scatter, M::King},
                                                 {M::King, M::Ace, M::Queen},
                                                 {M::Queen, M::Ace, M::Jack},
                                                 {M::Jack, M::Ace, M::King},
                                                 {M::Queen, M::Ace, M::Jack}};
    Trigger(machine, window);
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinState == SpinState::ShowWins; }, 200000, 10));
    EXPECT_EQ(machine.lineWins[22], 250);
    EXPECT_EQ(machine.lastWin, 250);
    EXPECT_EQ(Reports(ChallengeEventKind::WinningSpin), (std::vector<int64_t>{1}));
    EXPECT_EQ(Reports(ChallengeEventKind::CreditsWon), (std::vector<int64_t>{250}));
    EXPECT_EQ(machine.CurrentSessionBlock().Get64(GroupA + FeatureGroupWord::Total),
              250 * machine.denomination);
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinWin == 0; }, 60000));
    EXPECT_EQ(machine.creditMeter, 1000 + 250);
}

} // namespace
