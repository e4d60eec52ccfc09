/*
 * Drives whole spins and single scroll calls on the test machine and checks how the reels move and
 * stop: where each reel rests for every stop target, when a target on view is armed, the bounce of
 * a stopping reel, what the last stop logs and fades, and how far the timed scroll moves for a
 * given clock. Reels are placed through PlaceReel and time comes from the fixture's platform, so
 * every expected position and time follows from those inputs.
 */
#include <string>
#include <utility>
#include <vector>

#include "media/ZandorSample.h"
#include "tests/engine/SpinFixture.h"
#include "tests/support/LentAsset.h"

namespace {
using SpinReels = SpinTest;

// Puts a reel at rest with strip position `bottom` on its bottom row.
void PlaceReel(SpinMachine& machine, int32_t reel, int32_t bottom) {
    // Index 0 is the bottom row, 1 the middle, 2 the top and 3 the position just above the window;
    // the mask wraps into 0..63, so a bottom of 1 gives 1, 0, 63, 62.
    for (int32_t place = 0; place < 4; ++place)
        machine.reelPositions[reel][place] = (bottom - place) & 63;
}

// Every stop target of every reel, with the target placed on the bottom, middle or top row or off the
// window before the spin: the reels come to rest showing strip[t-2], strip[t-1], strip[t].
TEST_F(SpinReels, WindowAtRestIsTheTwoPositionsAboveTheTarget) {
    SpinMachine machine;
    machine.scatterRule = [] {};
    for (int32_t target = 0; target < StripLength; ++target) {
        Ready(machine);
        machine.forcedStops = {target, target, target, target, target};
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            // Adding the reel index spreads the targets over all four places in each spin; for
            // place 3 the bottom is target+10, so the four positions run from target+10 down to
            // target+7 and hold no copy of the target.
            const int32_t place = (target + reel) % 4; // rows 0 bottom, 1 middle, 2 top; 3 off the window
            PlaceReel(machine, reel, place == 3 ? target + 10 : target + place);
        }
        machine.events.clear();
        machine.Spin();
        ASSERT_TRUE(RunSpin(machine)) << target;
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            EXPECT_EQ(machine.reelPositions[reel][0], target) << target << " reel " << reel;
            // The window is stored top row first while positions are bottom first, so window row 2
            // matches position 0.
            EXPECT_EQ(machine.reelWindow[reel][0], machine.reelStrips[reel][(target - 2) & 63]) << target;
            EXPECT_EQ(machine.reelWindow[reel][1], machine.reelStrips[reel][(target - 1) & 63]) << target;
            EXPECT_EQ(machine.reelWindow[reel][2], machine.reelStrips[reel][target]) << target;
        }
        std::vector<std::string> stops;
        for (const std::string& event : machine.events)
            if (event.rfind("Stopped ", 0) == 0) stops.push_back(event.substr(8, 1));
        EXPECT_EQ(stops, (std::vector<std::string>{"0", "1", "2", "3", "4"})) << target;
        // The machine is reused, so it must be back at Idle before the next target's Ready.
        machine.CollectWin(true);
        machine.Frame();
        machine.CollectWin(true);
        ASSERT_EQ(machine.spinState, SpinState::Idle);
    }
}

// A target on view is armed only once it has scrolled out of the window, and the first reel never stops
// before three whole symbols have passed: with its target on view at the start it turns once more.
TEST_F(SpinReels, FirstReelWithItsTargetOnViewTurnsOnceMore) {
    for (int32_t row = 0; row < 3; ++row) { // the target on the bottom, middle or top row
        SpinMachine machine;
        Ready(machine);
        machine.forcedStops = {40, 10, 10, 10, 10};
        PlaceReel(machine, 0, 40 + row);
        machine.Spin();
        ASSERT_TRUE(machine.RunUntilState(SpinState::ReelsSpinning));
        // With no arm delay, only the scroll-off rule and the three-symbol rule decide when the
        // reel arms.
        machine.reelMotion.reelArmDelay = 0; // the reel may take its stop whenever the rules let it
        int arming = 0;
        ASSERT_TRUE(machine.RunUntil([&] {
            const int32_t* positions = machine.reelPositions[0];
            // arming counts every frame once the stop is armed; only the first of them checks the
            // feed.
            if (machine.reelMotion.stopNotArmed[0] == 0 && arming++ == 0) {
                // Armed just now: fed in above a window that no longer shows it.
                EXPECT_EQ(positions[3], 40) << row;
                EXPECT_TRUE(positions[0] != 40 && positions[1] != 40 && positions[2] != 40) << row;
            }
            return machine.reelMotion.reelBouncing != 0;
        }));
        EXPECT_GT(arming, 0) << row;
        EXPECT_EQ(machine.reelMotion.stopNotArmed[0], 0) << row;
        // A target on row r takes r+1 steps to leave the window by the bottom, is then fed in at
        // index 3 and takes three more steps to reach the bottom: 4 steps from the bottom row, 6
        // from the top.
        EXPECT_EQ(machine.reelMotion.reelStepsScrolled, 4 + row) << row;
        EXPECT_EQ(machine.reelPositions[0][0], 40) << row;
    }
}

TEST_F(SpinReels, StoppingReelBouncesEveryMoreThan68Ms) {
    SpinMachine machine;
    Ready(machine);
    machine.Spin();
    ASSERT_TRUE(machine.RunUntil([&] { return machine.reelMotion.reelBouncing != 0; }));
    EXPECT_EQ(machine.reelMotion.nextReelToStop, 0);
    const uint32_t start = timeGetTime();
    std::vector<std::pair<uint32_t, int32_t>> changes;
    int32_t offset = machine.reelMotion.bounceOffset;
    ASSERT_TRUE(machine.RunUntil([&] {
        if (machine.reelMotion.bounceOffset != offset) {
            offset = machine.reelMotion.bounceOffset;
            changes.emplace_back(timeGetTime() - start, offset);
        }
        return machine.reelMotion.nextReelToStop == 1;
    }));
    // The first reel's bounce changes the offset exactly four times, to -13, 0, -4 and 0, at 69,
    // 138, 207 and 276 ms after bouncing began; both bounce fields are zero again once reel 1 is
    // next.
    ASSERT_EQ(changes.size(), 4u);
    const int32_t offsets[4] = {-13, 0, -4, 0};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(changes[i].second, offsets[i]);
        EXPECT_EQ(changes[i].first, 69 * (i + 1));
    }
    EXPECT_EQ(machine.reelMotion.bounceOffset, 0);
    EXPECT_EQ(machine.reelMotion.bounceFinished, 0);
}

TEST_F(SpinReels, LastStopLogsTheSpinTimeAndEvaluates) {
    static std::string logged;
    logged.clear();
    // The lambda captures nothing, so its text goes to a static string.
    FiveReelSlotGameClass::SetSpinTimeOutput([](const char* text) { logged += text; });
    SpinMachine machine;
    Ready(machine);
    machine.Spin();
    ASSERT_TRUE(RunSpin(machine, 1));
    // The time is the span in ms from Spin to the last stop; the log gives it in seconds with six
    // decimals, so 1234 ms reads "Total Spin Time: 1.234000".
    EXPECT_EQ(machine.spinTimeMs, static_cast<float>(timeGetTime() - machine.spinStartTime));
    char expected[64];
    std::snprintf(expected, sizeof expected, "Total Spin Time: %f\n", machine.spinTimeMs / 1000.0);
    EXPECT_EQ(logged, expected);
    EXPECT_EQ(machine.reelMotion.nextReelToStop, 5);
    EXPECT_EQ(machine.lastWin, machine.spinWin);
    EXPECT_EQ(machine.Count("PlayWinSound"), 1);
}

TEST_F(SpinReels, LastReelFadesTheSpinMusic) {
    SpinMachine machine;
    Ready(machine);
    ZandorSample music;
    // The local sample is lent to the machine's music slot and taken back before it goes out of
    // scope at the end of the test.
    Lend(machine.spinMusicSample, &music);
    machine.Spin();
    ASSERT_TRUE(machine.RunUntil(
        [&] { return machine.reelMotion.nextReelToStop == 4 && machine.reelMotion.reelBouncing; }));
    EXPECT_TRUE(music.IsFadingOut());
    Unlend(machine.spinMusicSample);
}

struct TimedScrollCase {
    const char* name;
    bool easing;
    uint32_t secondsSinceStartMs; // since the scroll start time
    uint32_t sinceTickMs;
    int32_t offsetBefore;
    int32_t offsetAfter;
    int32_t steps;
};

class TimedScroll : public SpinTest, public ::testing::WithParamInterface<TimedScrollCase> {};

TEST_P(TimedScroll, EasesTheScroll) {
    const TimedScrollCase& c = GetParam();
    SpinMachine machine;
    const uint32_t now = timeGetTime();
    PlaceReel(machine, 2, 20);
    machine.reelMotion.nextReelToStop = 2;
    machine.reelMotion.scrollEasing = c.easing ? 1 : 0;
    machine.reelMotion.scrollEaseStartTime = now - c.secondsSinceStartMs;
    machine.reelMotion.reelScrollTime = now - c.sinceTickMs;
    machine.reelMotion.scrollOffset = c.offsetBefore;
    machine.reelMotion.reelStepsScrolled = 0;
    machine.ScrollReelsTimed();
    EXPECT_EQ(machine.reelMotion.scrollOffset, c.offsetAfter);
    EXPECT_EQ(machine.reelMotion.reelStepsScrolled, c.steps);
    // Only reel 2 is checked: one step moves its bottom position from 20 to 19.
    EXPECT_EQ(machine.reelPositions[2][0], c.steps ? 19 : 20);
    // The tick time moves to now only when the offset changed or a step happened; a call that
    // waits leaves it as it was.
    EXPECT_EQ(machine.reelMotion.reelScrollTime,
              c.offsetAfter == c.offsetBefore && !c.steps ? now - c.sinceTickMs : now);
}

// Plain scrolling waits until more than 20 ms have passed and then adds 52, so 52 reaches 104,
// which becomes one step and an offset of 0. Eased scrolling matches that at its start, adds 32
// after 16 ms at half a second, and from one second on adds 12 once more than 10 ms have passed,
// so 92 plus 12 reaches 104 and steps.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimedScroll,
    ::testing::Values(TimedScrollCase{"PlainWaits20Ms", false, 0, 20, 0, 0, 0},
                      TimedScrollCase{"PlainMoves52", false, 0, 21, 0, 52, 0},
                      TimedScrollCase{"PlainStepsAt104", false, 5000, 21, 52, 0, 1},
                      TimedScrollCase{"EasedStartWaits20Ms", true, 0, 20, 0, 0, 0},
                      TimedScrollCase{"EasedStartMoves52", true, 0, 21, 0, 52, 0},
                      TimedScrollCase{"EasedHalfSecond", true, 500, 16, 10, 42, 0},
                      TimedScrollCase{"EasedAfterOneSecondWaits10Ms", true, 1500, 10, 0, 0, 0},
                      TimedScrollCase{"EasedAfterOneSecondMoves12", true, 1500, 11, 40, 52, 0},
                      TimedScrollCase{"EasedStepsAt104", true, 1000, 11, 92, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });
} // namespace
