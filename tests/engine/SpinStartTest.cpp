/*
 * Starts spins through Spin and SpinMaxBet and checks what the start charges and changes: refusals
 * that leave every field as it was, the bet taken from the meters, free challenge and free-game
 * spins, the lever frames up to the reel start, and every random draw of a spin in order. Seeding
 * the game's generator and a separate RandomGenerator with the same value lets a test replay the
 * exact draws, and a manual clock plus a seed makes two whole spins end alike.
 */
#include <string>
#include <vector>

#include "media/RandomGenerator.h"
#include "tests/engine/SpinFixture.h"

namespace {
using SpinStart = SpinTest;

struct RefusedCase {
    const char* name;
    int32_t lines, bet, meter, state;
    bool maxBet;
};

class RefusedSpin : public SpinTest, public ::testing::WithParamInterface<RefusedCase> {};

// Each field first gets a value a started spin would change, and the clock moves on by 500 ms; all
// must still hold after the call.
TEST_P(RefusedSpin, ChangesNothing) {
    const RefusedCase& c = GetParam();
    SpinMachine machine;
    Ready(machine, c.meter, c.lines, c.bet);
    machine.spinState = c.state;
    machine.linesOverlayShown = 1;
    machine.leverFrame = 4;
    machine.spinStartTime = 17;
    machine.paidMeter = 3;
    platform.Advance(500);
    if (c.maxBet)
        machine.SpinMaxBet();
    else
        machine.Spin();
    EXPECT_EQ(machine.creditMeter, c.meter);
    EXPECT_EQ(machine.totalBet, c.lines * c.bet);
    EXPECT_EQ(machine.linesPlayed, c.lines);
    EXPECT_EQ(machine.betPerLine, c.bet);
    EXPECT_EQ(machine.spinState, c.state);
    EXPECT_EQ(machine.linesOverlayShown, 1);
    EXPECT_EQ(machine.leverFrame, 4);
    EXPECT_EQ(machine.spinStartTime, 17u);
    EXPECT_EQ(machine.paidMeter, 3);
}

// TooFewCredits needs 25 for 25 lines at 1 against a meter of 24; MaxBetTooFewCredits fails
// because max bet on the machine's 25 lines costs 25 × 5 = 125, one more than the meter.
INSTANTIATE_TEST_SUITE_P(Cases, RefusedSpin,
                         ::testing::Values(RefusedCase{"NoBet", 0, 0, 100, 1, false},
                                           RefusedCase{"NoLines", 0, 3, 100, 1, false},
                                           RefusedCase{"TooFewCredits", 25, 1, 24, 1, false},
                                           RefusedCase{"NotIdle", 25, 1, 100, 6, false},
                                           RefusedCase{"MaxBetTooFewCredits", 10, 1, 124, 1, true},
                                           RefusedCase{"MaxBetNotIdle", 10, 1, 500, 4, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpinStart, SpinChargesTheBetAndPullsTheLever) {
    SpinMachine machine;
    Ready(machine, 100, 10, 2);
    machine.linesOverlayShown = 1;
    machine.Spin();
    // 10 lines at 2 cost 20, taken from 100.
    EXPECT_EQ(machine.creditMeter, 80);
    EXPECT_EQ(machine.totalBet, 20);
    EXPECT_EQ(machine.spinState, SpinState::LeverPull);
    EXPECT_EQ(machine.linesOverlayShown, 0);
    EXPECT_EQ(machine.spinStartTime, timeGetTime());
    EXPECT_EQ(machine.spinTimeMs, 0.0f);
}

TEST_F(SpinStart, MaxBetPlaysEveryLineAtFiveCredits) {
    SpinMachine machine({.lines = 20});
    Ready(machine, 100, 3, 1);
    machine.paidMeter = 9;
    machine.SpinMaxBet();
    EXPECT_EQ(machine.linesPlayed, 20);
    EXPECT_EQ(machine.betPerLine, 5);
    EXPECT_EQ(machine.totalBet, 100);
    // Max bet on the 20-line machine costs 20 × 5 = 100, the whole meter, and the paid meter is
    // cleared as well.
    EXPECT_EQ(machine.creditMeter, 0);
    EXPECT_EQ(machine.paidMeter, 0);
    EXPECT_EQ(machine.spinState, SpinState::LeverPull);
}

// During a challenge SPIN and MAX BET both play all lines at 5 a line for nothing, and start its clock.
TEST_F(SpinStart, ChallengeSpinsAreFreeAtMaximumBet) {
    for (bool maxBet : {false, true}) {
        // The challenge is activated before the machine is built, and the clock flag is reset on
        // each pass.
        SetChallengeActive(true);
        tracker->clockStarted = 0;
        SpinMachine machine;
        Ready(machine, 0, 1, 1);
        if (maxBet)
            machine.SpinMaxBet();
        else
            machine.Spin();
        EXPECT_EQ(machine.spinState, SpinState::LeverPull) << maxBet;
        EXPECT_EQ(machine.linesPlayed, 25) << maxBet;
        EXPECT_EQ(machine.betPerLine, 5) << maxBet;
        EXPECT_EQ(machine.totalBet, 125) << maxBet;
        // With an empty meter, 25 lines × 5 = 125 is played and nothing is taken.
        EXPECT_EQ(machine.creditMeter, 0) << maxBet;
        EXPECT_EQ(tracker->clockStarted, 1) << maxBet;
        EXPECT_EQ(tracker->stepStartTime, timeGetTime()) << maxBet;
    }
}

TEST_F(SpinStart, FreeSpinCostsNothingAndCountsDown) {
    SetChallengeActive(true); // a free spin is never turned into a challenge spin
    SpinMachine machine;
    Ready(machine, 0, 10, 1);
    // totalBet starts at 0 and must come back as 10 lines × 1, so the spin sets it even though
    // nothing is charged.
    machine.totalBet = 0;
    machine.freeSpinsRunning = 1;
    machine.freeSpinsLeft = 3;
    machine.Spin();
    EXPECT_EQ(machine.spinState, SpinState::LeverPull);
    EXPECT_EQ(machine.totalBet, 10);
    EXPECT_EQ(machine.linesPlayed, 10);
    EXPECT_EQ(machine.creditMeter, 0);
    EXPECT_EQ(machine.freeSpinsLeft, 2);
    EXPECT_EQ(machine.freeSpinsPlayed, 1);
}

TEST_F(SpinStart, IntroJinglePlaysOnceWhenTheMoneyBoxIsClosed) {
    SpinMachine machine;
    machine.moneyEntryOpen = 1;
    machine.Frame();
    EXPECT_EQ(machine.Count("PlayJingle 1"), 0);
    machine.moneyEntryOpen = 0;
    machine.Frame();
    machine.Frame();
    EXPECT_EQ(machine.Count("PlayJingle 1"), 1);
}

// The lever steps once per more than 20 ms; frame 9 starts the reels, which take one frame.
TEST_F(SpinStart, LeverThenReelStart) {
    SpinMachine machine;
    Ready(machine);
    for (int32_t entry = 0; entry < LineWinSlots; ++entry)
        machine.lineWins[entry] = 7;
    machine.lastWin = 5;
    machine.Spin();
    // 20 ms is not more than 20 ms, so the lever stays at frame 0; each later 21 ms frame moves it
    // on by one, and after frame 9 the state is StartReels.
    platform.Advance(20);
    machine.Frame();
    EXPECT_EQ(machine.leverFrame, 0);
    for (int32_t frame = 1; frame <= 9; ++frame) {
        EXPECT_EQ(machine.spinState, SpinState::LeverPull);
        platform.Advance(21);
        machine.Frame();
        EXPECT_EQ(machine.leverFrame, frame);
    }
    EXPECT_EQ(machine.spinState, SpinState::StartReels);
    EXPECT_EQ(machine.Count("OnSpinStart"), 0);
    // The reel start needs no extra time: this frame enters ReelsSpinning, sets offset 52 and an
    // arm delay within 200..899, and clears the last win and every line win.
    machine.Frame();
    EXPECT_EQ(machine.spinState, SpinState::ReelsSpinning);
    EXPECT_EQ(machine.Count("OnSpinStart"), 1);
    EXPECT_EQ(machine.reelMotion.scrollOffset, 52);
    EXPECT_EQ(machine.reelMotion.nextReelToStop, 0);
    EXPECT_EQ(machine.reelMotion.reelStepsScrolled, 0);
    EXPECT_GE(machine.reelMotion.reelArmDelay, 200);
    EXPECT_LE(machine.reelMotion.reelArmDelay, 899);
    EXPECT_EQ(machine.lastWin, 0);
    for (int32_t entry = 0; entry < LineWinSlots; ++entry)
        EXPECT_EQ(machine.lineWins[entry], 0) << entry;
}

TEST_F(SpinStart, ReelStartKeepsTheFreeSpinTotal) {
    SpinMachine machine({.lines = 20});
    Ready(machine, 0, 20, 1);
    machine.freeSpinsRunning = 1;
    machine.freeSpinsLeft = 1;
    for (int32_t entry = 0; entry < LineWinSlots; ++entry)
        machine.lineWins[entry] = 7;
    machine.Spin();
    ASSERT_TRUE(machine.RunUntilState(SpinState::ReelsSpinning));
    // During free spins, slots 0 to 22 are cleared at the reel start while slot 23 keeps its 7.
    for (int32_t entry = 0; entry < 24; ++entry)
        EXPECT_EQ(machine.lineWins[entry], entry == 23 ? 7 : 0) << entry;
}

// Every draw of a spin, in order: the five stops, the first arm delay, then one arm delay after each of
// the first four reels stops. Nothing else draws, so a seeded spin is reproducible.
TEST_F(SpinStart, RandomDrawsOfOneSpinInOrder) {
    SpinMachine machine;
    Ready(machine);
    SeedRandom(20240601);
    RandomGenerator expected;
    expected.Seed(20240601);
    machine.Spin();
    ASSERT_TRUE(machine.RunUntilState(SpinState::ReelsSpinning));
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        EXPECT_EQ(machine.stopTargets[reel], static_cast<int32_t>(expected.NextUInt32() & 63)) << reel;
    EXPECT_EQ(machine.reelMotion.reelArmDelay, static_cast<int32_t>(expected.NextUInt32() % 700 + 200));
    int32_t stopped = 0;
    ASSERT_TRUE(machine.RunUntil(
        [&] {
            // Each time a new reel becomes next, up to reel 4, the delay must equal a fresh draw %
            // 150; the last stop draws nothing.
            if (machine.reelMotion.nextReelToStop != stopped &&
                machine.reelMotion.nextReelToStop < ReelCount) {
                stopped = machine.reelMotion.nextReelToStop;
                EXPECT_EQ(machine.reelMotion.reelArmDelay, static_cast<int32_t>(expected.NextUInt32() % 150))
                    << stopped;
            }
            return machine.spinState == SpinState::ShowWins;
        },
        2));
    EXPECT_EQ(stopped, 4);
    // The next game draw matches the next expected one, so the spin made no draws besides these.
    EXPECT_EQ(RandomUInt32(), expected.NextUInt32());
}

TEST_F(SpinStart, SeededSpinIsReproducible) {
    struct Outcome {
        int32_t window[ReelCount][RowCount];
        float spinTimeMs;
        int32_t spinWin;
    };
    auto play = [this] {
        // Resetting the manual clock makes the spin time repeat too, not only the window and the
        // win.
        SetManualTime(400000);
        SeedRandom(99);
        SpinMachine machine;
        Ready(machine);
        machine.Spin();
        EXPECT_TRUE(RunSpin(machine, 1));
        Outcome outcome{};
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                outcome.window[reel][row] = machine.reelWindow[reel][row];
        outcome.spinTimeMs = machine.spinTimeMs;
        outcome.spinWin = machine.spinWin;
        machine.creditMeter = 0;
        return outcome;
    };
    const Outcome first = play();
    const Outcome second = play();
    EXPECT_EQ(first.spinTimeMs, second.spinTimeMs);
    EXPECT_EQ(first.spinWin, second.spinWin);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            EXPECT_EQ(first.window[reel][row], second.window[reel][row]);
}

TEST_F(SpinStart, RandomizeReelsShowsThreeNeighbouringPositions) {
    SpinMachine machine;
    SeedRandom(31);
    RandomGenerator expected;
    expected.Seed(31);
    machine.RandomizeReels();
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        // k = draw % 61 keeps k+3 at most 63, so nothing wraps: positions run from k+3 at the
        // bottom to k above, and window rows, top first, show strip positions k+1 to k+3.
        const int32_t k = static_cast<int32_t>(expected.NextUInt32() % 61);
        EXPECT_EQ(machine.reelPositions[reel][0], k + 3);
        EXPECT_EQ(machine.reelPositions[reel][1], k + 2);
        EXPECT_EQ(machine.reelPositions[reel][2], k + 1);
        EXPECT_EQ(machine.reelPositions[reel][3], k);
        for (int32_t row = 0; row < RowCount; ++row)
            EXPECT_EQ(machine.reelWindow[reel][row], machine.reelStrips[reel][k + 1 + row]);
    }
}
} // namespace
