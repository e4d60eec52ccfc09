// The reel pick of "V'Ozu Zira"'s free spins on the manual clock: skipping with SPIN pays the window
// once and counts the retrigger; a picked reel spins alone to a new stop drawn before its delay,
// turns at least three steps, and its window decides the retrigger; clicks while it spins do nothing.
#include <numeric>
#include <tuple>

#include "engine/PendingWin.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"
#include "tests/machines/VOzuZira/VOzuZiraFixture.h"

namespace {

using M = VOzuZiraSlotGameClass;

// On the free-spin strips: stops 3 show the Bonus on the bottom row of reels 1, 3 and 5 and pay 365
// per credit on four lines; the other stops pay only line 1, four Great Barrier Reefs through a wild
// (25 per credit), with one Bonus on view.
constexpr int32_t BonusStops[ReelCount] = {3, 3, 3, 3, 3};
constexpr int32_t BonusWindowPay = 365;
constexpr int32_t OneLineStops[ReelCount] = {43, 16, 32, 61, 7};
constexpr int32_t OneLinePay = 25;
constexpr int32_t SpinX = 700;
constexpr int32_t SpinY = 430;

class VOzuZiraReelPick : public VOzuZiraTest {
  protected:
    // Plays a free spin with scripted stops up to the reel pick.
    void PlayFreeSpinToPick(const int32_t (&stops)[ReelCount], int32_t spinsLeft = 5) {
        machine.freeSpinsRunning = 1;
        machine.InitReelStrips();
        machine.SetBet(20, 1);
        machine.freeSpinsLeft = spinsLeft;
        machine.spinState = SpinState::Idle;
        machine.scriptedStops.push_back({stops[0], stops[1], stops[2], stops[3], stops[4]});
        machine.ClearSpinResults();
        machine.Spin();
        for (int frame = 0; frame < 2000 && machine.spinState != M::PickingReel; ++frame)
            Step();
        ASSERT_EQ(machine.spinState, M::PickingReel);
        ASSERT_EQ(machine.inGameBonusTriggered, 1);
        ASSERT_EQ(machine.pickedReel, -1);
    }
    void Step(uint32_t ms = 10) {
        Frame(ms);
        machine.UpdateSpin();
    }
    // Runs the picked reel until the spin has ended.
    void RunPickedReel() {
        for (int frame = 0; frame < 5000 && machine.spinState == M::PickedReelSpinning; ++frame)
            Step();
    }
    // Lets the count-up move the spin's win into the round's total.
    void CountUp() {
        for (int frame = 0; frame < 2000 && machine.freeSpinWin > 0; ++frame)
            Step(20);
    }
    int32_t LinesTotal() const { return std::accumulate(machine.lineWins, machine.lineWins + 21, 0); }

    TestVOzuZira machine{nullptr, 0};
};

TEST_F(VOzuZiraReelPick, SkippingPaysTheWindowOnceAndCountsTheRetrigger) {
    PlayFreeSpinToPick(BonusStops);
    // The first evaluation paid the lines but held the retrigger back.
    EXPECT_EQ(machine.freeSpinWin, BonusWindowPay);
    EXPECT_EQ(machine.freeSpinsLeft, 4);
    machine.lineWins[machine.freeSpinLineIndex] = 1000; // the round's total so far

    machine.HandleBonusGameClick(SpinX, SpinY);
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    EXPECT_EQ(machine.reelPickUsed, 1);
    EXPECT_EQ(machine.freeSpinWin, BonusWindowPay);
    EXPECT_EQ(machine.freeSpinsLeft, 14);
    EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], 10);
    EXPECT_EQ(machine.lineWins[machine.freeSpinLineIndex], 1000);
    CountUp();
    EXPECT_EQ(machine.lineWins[machine.freeSpinLineIndex], 1000 + BonusWindowPay);
}

TEST_F(VOzuZiraReelPick, ASkippedSpinAddsItsLineOnceToTheRound) {
    PlayFreeSpinToPick(OneLineStops);
    EXPECT_EQ(machine.freeSpinWin, OneLinePay);
    machine.lineWins[machine.freeSpinLineIndex] = 400;
    machine.HandleBonusGameClick(SpinX, SpinY);
    EXPECT_EQ(machine.lineWins[0], OneLinePay);
    EXPECT_EQ(machine.lastWin, 0);
    EXPECT_EQ(machine.freeSpinsLeft, 4);
    CountUp();
    EXPECT_EQ(machine.lineWins[machine.freeSpinLineIndex], 400 + OneLinePay);
}

// Leaving while the pick is offered pays the window as it stands, which SPIN would keep; leaving once
// a reel turns again pays only the round so far, as the new window replaces that win.
TEST_F(VOzuZiraReelPick, LeavingDuringThePickPaysTheWindowOnlyWhileItCanBeKept) {
    PlayFreeSpinToPick(OneLineStops);
    machine.lineWins[machine.freeSpinLineIndex] = 400;
    EXPECT_EQ(PendingWinOwed(machine), 400 + 25);
    EXPECT_EQ(machine.ShownWinRuleNow(), ShownWinRule::Kept);
    machine.HandleBonusGameClick(300, 200);
    ASSERT_EQ(machine.spinState, M::PickedReelSpinning);
    EXPECT_EQ(PendingWinOwed(machine), 400);
    // The 25 shown a frame before is at stake on the turning reel.
    EXPECT_EQ(machine.ShownWinRuleNow(), ShownWinRule::AtStake);
}

TEST_F(VOzuZiraReelPick, TheStopIsDrawnBeforeTheDelay) {
    PlayFreeSpinToPick(BonusStops);
    for (uint32_t seed : {4u, 5u, 6u, 21u}) {
        SeedRandom(seed);
        RandomGenerator shadow;
        shadow.Seed(seed);
        const uint32_t clicked = timeGetTime();
        machine.spinState = M::PickingReel;
        machine.HandleBonusGameClick(300, 200);
        EXPECT_EQ(machine.spinState, M::PickedReelSpinning);
        EXPECT_EQ(machine.pickedReel, 1);
        EXPECT_EQ(machine.stopTargets[1], static_cast<int32_t>(shadow.NextUInt32() & 63));
        const uint32_t spread = (shadow.NextUInt32() * 250u) % 3;
        EXPECT_EQ(machine.reelMotion.reelArmDelay, 500 + static_cast<int32_t>(spread));
        EXPECT_EQ(machine.reelMotion.reelArmDelayStart, clicked);
        EXPECT_EQ(machine.reelMotion.scrollOffset, 52);
        EXPECT_EQ(machine.reelMotion.reelStepsScrolled, 0);
    }
}

TEST_F(VOzuZiraReelPick, TheReelTurnsAtLeastThreeStepsAndKeepsTheRetrigger) {
    struct Case {
        const char* name;
        int32_t stop;     // the new stop of reel 2 (it rested on 3)
        int32_t minSteps; // whole steps before it stops
        int32_t maxSteps;
    };
    for (const Case& c : {
             // The old stop is on view: it is fed in only once it has scrolled out, a whole turn on.
             Case{"its old stop", 3, 15, 20},
             // Three steps down the strip it lies in the way: it stops there without waiting.
             Case{"three below", 0, 3, 3},
             Case{"five below", 62, 5, 5},
             Case{"far away", 40, 15, 20},
         }) {
        SCOPED_TRACE(c.name);
        PlayFreeSpinToPick(BonusStops);
        machine.lineWins[machine.freeSpinLineIndex] = 700;
        machine.HandleBonusGameClick(300, 200);
        // Cleared at once: nothing of the first evaluation is on show or pending; the round's total stays.
        EXPECT_EQ(machine.freeSpinWin, 0);
        EXPECT_EQ(LinesTotal(), 0);
        EXPECT_EQ(machine.lineWins[machine.freeSpinLineIndex], 700);
        machine.stopTargets[1] = c.stop;
        int32_t stepsAtStop = -1;
        for (int frame = 0; frame < 5000 && machine.spinState == M::PickedReelSpinning; ++frame) {
            Step();
            if (stepsAtStop < 0 && machine.reelMotion.reelBouncing)
                stepsAtStop = machine.reelMotion.reelStepsScrolled;
        }
        EXPECT_EQ(machine.spinState, SpinState::ShowWins);
        EXPECT_GE(stepsAtStop, c.minSteps);
        EXPECT_LE(stepsAtStop, c.maxSteps);
        EXPECT_EQ(machine.reelPositions[1][0], c.stop);
        for (int32_t row = 0; row < RowCount; ++row)
            EXPECT_EQ(machine.reelWindow[1][row], machine.reelStrips[1][(c.stop - 2 + row + 64) % 64]) << row;
        EXPECT_EQ(machine.reelPickUsed, 1);
        EXPECT_EQ(machine.inGameBonusTriggered, 0);
        // Reels 1, 3 and 5 held their Bonus: exactly ten spins more, and the new window paid once.
        EXPECT_EQ(machine.freeSpinsLeft, 14);
        EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], 10);
        EXPECT_EQ(machine.freeSpinWin, LinesTotal());
        machine.freeSpinsRunning = 0;
    }
}

TEST_F(VOzuZiraReelPick, PickingABonusReelCanLoseTheRetrigger) {
    PlayFreeSpinToPick(BonusStops);
    machine.HandleBonusGameClick(650, 100);
    ASSERT_EQ(machine.pickedReel, 4);
    machine.stopTargets[4] = 30; // Scatter, Opera House, Hat: no Bonus
    RunPickedReel();
    ASSERT_EQ(machine.spinState, SpinState::ShowWins);
    EXPECT_EQ(machine.CountOnView(M::Bonus), 2);
    EXPECT_EQ(machine.freeSpinsLeft, 4);
    EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], 0);
    // Four Koalas on the middle row and four Reefs on the top row now pay, once.
    EXPECT_EQ(machine.lineWins[0], 60);
    EXPECT_EQ(machine.lineWins[1], 25);
    EXPECT_EQ(machine.freeSpinWin, LinesTotal());
}

TEST_F(VOzuZiraReelPick, ClicksWhileTheReelSpinsDoNothing) {
    PlayFreeSpinToPick(BonusStops);
    machine.HandleBonusGameClick(100, 200);
    const int32_t stop = machine.stopTargets[0];
    for (const auto& [x, y] : {std::pair{SpinX, SpinY}, std::pair{650, 100}, std::pair{-5, 700}}) {
        machine.HandleBonusGameClick(x, y);
        EXPECT_EQ(machine.spinState, M::PickedReelSpinning);
        EXPECT_EQ(machine.pickedReel, 0);
        EXPECT_EQ(machine.stopTargets[0], stop);
    }
}

TEST_F(VOzuZiraReelPick, AClickAnywhereButSpinPicksTheReelByItsX) {
    for (const auto& [x, y, reel] :
         {std::tuple{-40, 300, 0}, std::tuple{0, 500, 0}, std::tuple{213, 100, 0}, std::tuple{214, 590, 1},
          std::tuple{342, 5, 1}, std::tuple{343, 200, 2}, std::tuple{471, 200, 2}, std::tuple{472, 200, 3},
          std::tuple{600, 10, 3}, std::tuple{601, 200, 4}, std::tuple{799, 599, 4},
          std::tuple{1200, 900, 4}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        EXPECT_EQ(machine.ReelUnder(x), reel);
        PlayFreeSpinToPick(OneLineStops);
        machine.HandleBonusGameClick(x, y);
        EXPECT_EQ(machine.spinState, M::PickedReelSpinning);
        EXPECT_EQ(machine.pickedReel, reel);
        RunPickedReel();
        EXPECT_EQ(machine.spinState, SpinState::ShowWins);
        machine.freeSpinsRunning = 0;
    }
}

TEST_F(VOzuZiraReelPick, EveryFreeSpinOffersThePickAgain) {
    for (int spin = 0; spin < 3; ++spin) {
        SCOPED_TRACE(spin);
        // Cleared before every spin, so the window can offer the pick.
        PlayFreeSpinToPick(OneLineStops, 5 - spin);
        machine.HandleBonusGameClick(spin == 1 ? SpinX : 400, spin == 1 ? SpinY : 200);
        RunPickedReel();
        EXPECT_EQ(machine.reelPickUsed, 1);
        EXPECT_EQ(machine.spinState, SpinState::ShowWins);
        CountUp();
    }
    machine.RestartAnimations();
    EXPECT_EQ(machine.reelPickUsed, 0);
    EXPECT_EQ(machine.pickedReel, -1);
}

} // namespace
