// Reels a bonus spins on strips of its own through the engine's reel motion: the reels' start, the stop
// rule reading the stopped columns from the bonus's strips into its own window, and the random body of
// four choices.
#include <algorithm>
#include <string>

#include "media/RandomGenerator.h"
#include "tests/engine/SpinFixture.h"

namespace {
using BonusReels = SpinTest;

TEST_F(BonusReels, RandomOfFourIsTheNextOutputsLowTwoBits) {
    SpinMachine machine;
    RandomGenerator mirror;
    mirror.Seed(77);
    SeedRandom(77);
    int seen[4] = {};
    for (int i = 0; i < 64; ++i) {
        const int32_t four = machine.RandomOfFour();
        ASSERT_EQ(four, static_cast<int32_t>(mirror.NextUInt32() & 3));
        ++seen[four];
    }
    for (int count : seen)
        EXPECT_GT(count, 0);
}

TEST_F(BonusReels, StopsReadTheBonusStripsIntoTheBonusWindowAndLeaveTheBaseAlone) {
    SpinMachine machine;
    Ready(machine);
    int32_t baseWindow[ReelCount][RowCount];
    std::copy(&machine.reelWindow[0][0], &machine.reelWindow[0][0] + 15, &baseWindow[0][0]);
    // Strips whose entries tell reel and position apart.
    int32_t strips[ReelCount][StripLength];
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t position = 0; position < StripLength; ++position)
            strips[reel][position] = 1000 * (reel + 1) + position;
    int32_t window[ReelCount][RowCount] = {};
    const int32_t targets[ReelCount] = {2, 17, 40, 63, 5};

    machine.events.clear();
    RandomGenerator mirror;
    mirror.Seed(31);
    SeedRandom(31);
    machine.RestartReelMotion();
    // Every reel spinning and not armed, half a step in, the first stop's delay drawn from now.
    EXPECT_EQ(machine.reelMotion.nextReelToStop, 0);
    EXPECT_EQ(machine.reelMotion.reelStepsScrolled, 0);
    EXPECT_EQ(machine.reelMotion.scrollOffset, ReelMotion::ScrollStep);
    EXPECT_EQ(machine.reelMotion.reelBouncing, 0);
    for (int32_t notArmed : machine.reelMotion.stopNotArmed)
        EXPECT_EQ(notArmed, 1);
    EXPECT_EQ(machine.reelMotion.reelArmDelay, static_cast<int32_t>(mirror.NextUInt32() % 700 + 200));

    int32_t stoppedInOrder = 0;
    int32_t last = -1;
    for (int frame = 0; frame < 20000 && last != ReelCount - 1; ++frame) {
        AdvanceManualTime(3);
        last = machine.UpdateReelStops(targets, false, strips, window);
        if (last >= 0) {
            EXPECT_EQ(last, stoppedInOrder++);
        }
    }
    ASSERT_EQ(last, ReelCount - 1);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            EXPECT_EQ(window[reel][row], strips[reel][(targets[reel] - 2 + row + StripLength) % StripLength])
                << reel << "/" << row;
    EXPECT_TRUE(std::equal(&baseWindow[0][0], &baseWindow[0][0] + 15, &machine.reelWindow[0][0]));
    // No anticipation was asked for.
    for (const std::string& event : machine.events)
        EXPECT_NE(event.rfind("Stopped ", 0), 0u) << event;
}

} // namespace
