// What machines that spin reels of their own, slow the reels or reveal cells during a spin use of the
// spin road: the reel stop rule on any positions, the delay hook and the stop hook, the restore of the
// base reels after a round, and the line cycle's step flag.
#include <string>
#include <vector>

#include "platform/DebugLog.h"
#include "tests/engine/SpinFixture.h"

namespace {
using SpinHooks = SpinTest;

// A machine that draws its own delay between the reels and may hold a reel that reached its stop.
class HookedMachine : public SpinMachine {
  public:
    int delaysDrawn = 0;
    bool holdStops = false;

  protected:
    void DrawNextReelDelay() override {
        ++delaysDrawn;
        reelMotion.reelArmDelay = 400;
    }
    bool MayStopReel(int32_t) override { return !holdStops; }
};

TEST_F(SpinHooks, ReelStopRuleOnAnyPositions) {
    struct Case {
        const char* name;
        int32_t positions[4];
        int32_t target, notArmed;
        bool mayFeed;
        int32_t offset;
        bool fed;
    };
    const Case cases[] = {
        {"fed above the window", {10, 11, 12, 13}, 40, 1, true, 0, true},
        {"a target on view waits", {10, 11, 12, 13}, 11, 1, true, 0, false},
        {"not before the delay", {10, 11, 12, 13}, 40, 1, false, 0, false},
        {"not between two symbols", {10, 11, 12, 13}, 40, 1, true, 52, false},
        {"only once", {10, 11, 12, 40}, 40, 0, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int32_t positions[4] = {c.positions[0], c.positions[1], c.positions[2], c.positions[3]};
        int32_t notArmed = c.notArmed;
        EXPECT_EQ(FiveReelSlotGameClass::FeedReelStop(positions, c.target, notArmed, c.mayFeed, c.offset),
                  c.fed);
        EXPECT_EQ(positions[3], c.fed ? c.target : c.positions[3]);
        EXPECT_EQ(notArmed, c.fed ? 0 : c.notArmed);
    }

    int32_t strip[StripLength] = {};
    for (int32_t position = 0; position < StripLength; ++position)
        strip[position] = position + 100;
    int32_t column[RowCount] = {};
    FiveReelSlotGameClass::ReadReelColumn({5, 4, 3, 2}, strip, column);
    EXPECT_EQ(column[0], 103); // top
    EXPECT_EQ(column[2], 105); // bottom
    FiveReelSlotGameClass::ReadReelColumn({64, -1, 63, 62}, strip, column);
    EXPECT_EQ(column[0], 163);
    EXPECT_EQ(column[1], 0);
    EXPECT_EQ(column[2], 0);
}

TEST_F(SpinHooks, TheMachineDrawsTheDelayBetweenTheReels) {
    HookedMachine machine;
    Ready(machine);
    machine.Spin();
    std::vector<uint32_t> stops;
    ASSERT_TRUE(machine.RunUntil([&] {
        if (static_cast<int32_t>(stops.size()) < machine.reelMotion.nextReelToStop)
            stops.push_back(timeGetTime());
        return machine.spinState == SpinState::ShowWins;
    }));
    EXPECT_EQ(machine.delaysDrawn, 4);
    ASSERT_EQ(stops.size(), 5u);
    for (size_t reel = 1; reel < stops.size(); ++reel)
        EXPECT_GE(stops[reel] - stops[reel - 1], 400u) << reel;
}

TEST_F(SpinHooks, AHeldReelGoesOnSpinningUntilLetGo) {
    HookedMachine machine;
    Ready(machine);
    machine.forcedStops = {{1, 2, 3, 4, 5}};
    machine.holdStops = true;
    machine.Spin();
    ASSERT_FALSE(machine.RunUntil(
        [&] { return machine.reelMotion.reelBouncing != 0 || machine.reelMotion.nextReelToStop > 0; }, 1,
        5000));
    EXPECT_EQ(machine.spinState, SpinState::ReelsSpinning);
    machine.holdStops = false;
    ASSERT_TRUE(RunSpin(machine));
    EXPECT_EQ(machine.reelPositions[0][0], 1);
    EXPECT_EQ(machine.reelPositions[4][0], 5);
}

TEST_F(SpinHooks, RestoredReelsFeedTheBaseStripAboveTheWindow) {
    SpinMachine machine;
    const int32_t saved[ReelCount][RowCount] = {{3, 2, 1}, {4, 3, 2}, {1, 0, 63}, {2, 1, 0}, {40, 39, 38}};
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        for (int32_t row = 0; row < RowCount; ++row) {
            machine.savedReelPositions[reel][row] = saved[reel][row];
            machine.savedReelWindow[reel][row] = reel * 3 + row;
        }
        machine.reelPositions[reel][3] = 20; // a position of the round's strips
    }
    machine.RestoreSavedReels();
    const int32_t above[ReelCount] = {0, 1, 62, 63, 37};
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        EXPECT_EQ(machine.reelPositions[reel][2], saved[reel][2]);
        EXPECT_EQ(machine.reelPositions[reel][3], above[reel]) << reel;
        EXPECT_EQ(machine.reelWindow[reel][1], reel * 3 + 1);
    }
}

// The flag is raised by the step itself, so a machine reading the clock a moment later still sees it.
TEST_F(SpinHooks, LineCycleStepIsFlaggedForTheFrameItHappens) {
    SpinMachine machine;
    Ready(machine);
    machine.lineSymbol[0] = 1;
    machine.lineWins[0] = 5;
    machine.EndSpin();
    ASSERT_EQ(machine.spinState, SpinState::ShowWins);
    platform.Advance(1);
    machine.UpdateSpin();
    EXPECT_EQ(machine.lineCycleStepped, 1); // the first win is shown at once
    platform.Advance(1000);
    machine.UpdateSpin();
    EXPECT_EQ(machine.lineCycleStepped, 0);
    platform.Advance(551);
    machine.UpdateSpin();
    EXPECT_EQ(machine.lineCycleStepped, 1);
}

// The time of each spin is developer output: by default it reaches standard error only when the debug
// log was asked for.
TEST_F(SpinHooks, SpinTimeGoesToTheDebugLog) {
    FiveReelSlotGameClass::SetSpinTimeOutput(previousOutput); // the default the fixture replaced
    SpinMachine machine;
    Ready(machine);
    ::testing::internal::CaptureStderr();
    machine.Spin();
    const bool ended = RunSpin(machine);
    const std::string output = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(ended);
    EXPECT_EQ(output.find("Total Spin Time: ") != std::string::npos, DebugLogEnabled());
}
} // namespace
