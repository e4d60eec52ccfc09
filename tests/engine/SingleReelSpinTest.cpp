// The reel spun again on its own: its draws, and its stop rule on the manual clock in both directions
// with each minimum of steps.
#include <vector>

#include "media/RandomGenerator.h"
#include "platform/Clock.h"
#include "tests/engine/SpinFixture.h"

namespace {
using SingleReelSpin = SpinTest;

constexpr int32_t Reel = 2;
constexpr int32_t Rest = 20; // the reel's bottom row before the spin

void PlaceReels(SpinMachine& machine) {
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t place = 0; place < 4; ++place)
            machine.reelPositions[reel][place] = (Rest - place) & 63;
}

TEST_F(SingleReelSpin, TheStopIsDrawnBeforeTheDelay) {
    SpinMachine machine;
    for (const auto& [minimumMs, factor] :
         {std::pair{500, 250u}, std::pair{1000, 500u}, std::pair{1500, 500u}}) {
        SeedRandom(static_cast<uint32_t>(minimumMs) + factor);
        RandomGenerator shadow;
        shadow.Seed(static_cast<uint32_t>(minimumMs) + factor);
        machine.reelMotion.reelBouncing = 1;
        machine.reelMotion.bounceFinished = 1;
        machine.StartSingleReelSpin(Reel, minimumMs, factor);
        EXPECT_EQ(machine.stopTargets[Reel], static_cast<int32_t>(shadow.NextUInt32() & 63));
        const uint32_t spread = (shadow.NextUInt32() * factor) % 3;
        EXPECT_EQ(machine.reelMotion.reelArmDelay, minimumMs + static_cast<int32_t>(spread));
        EXPECT_EQ(machine.reelMotion.reelArmDelayStart, timeGetTime());
        EXPECT_EQ(machine.reelMotion.scrollOffset, 52);
        EXPECT_EQ(machine.reelMotion.reelStepsScrolled, 0);
        EXPECT_EQ(machine.reelMotion.reelBouncing, 0);
        EXPECT_EQ(machine.reelMotion.bounceFinished, 0);
        for (int32_t notArmed : machine.reelMotion.stopNotArmed)
            EXPECT_EQ(notArmed, 1);
    }
}

TEST_F(SingleReelSpin, StopsOnItsTargetAfterTheMinimumStepsInBothDirections) {
    struct Case {
        const char* name;
        int32_t direction;
        int32_t minimumMs;
        int32_t minimumSteps;
        int32_t target;
        int32_t steps;       // whole steps when the bounce begins; 0: only a lower bound
        bool beforeTheDelay; // stops before the stop could be fed in
    };
    for (const Case& c : {
             // Three steps down the strip lies in the reel's way: it stops there at once.
             Case{"down, in the way", ReelMotion::Down, 500, 3, Rest - 3, 3, true},
             // Passed before the minimum: it waits for the feed.
             Case{"down, passed too soon", ReelMotion::Down, 1000, 5, Rest - 3, 0, false},
             Case{"down, the same stop", ReelMotion::Down, 500, 3, Rest, 0, false},
             // Up, the positions step as down but the one coming in counts up: the rest stop comes back after
             // six steps, and one behind it only through the feed.
             Case{"up, the same stop", ReelMotion::Up, 1500, 6, Rest, 6, true},
             Case{"up, behind it", ReelMotion::Up, 1500, 6, 5, 0, false},
         }) {
        SCOPED_TRACE(c.name);
        SpinMachine machine;
        PlaceReels(machine);
        const uint32_t start = timeGetTime();
        machine.StartSingleReelSpin(Reel, c.minimumMs, 500);
        machine.stopTargets[Reel] = c.target;
        int32_t stepsAtBounce = -1;
        uint32_t bounceTime = 0;
        std::vector<int32_t> offsets;
        bool stopped = false;
        for (int frame = 0; frame < 2000 && !stopped; ++frame) {
            platform.Advance(5);
            stopped = machine.UpdateSingleReelSpin(Reel, c.direction, c.minimumSteps);
            if (machine.reelMotion.reelBouncing && stepsAtBounce < 0) {
                stepsAtBounce = machine.reelMotion.reelStepsScrolled;
                bounceTime = timeGetTime() - start;
            }
            if (machine.reelMotion.reelBouncing &&
                (offsets.empty() || offsets.back() != machine.reelMotion.bounceOffset))
                offsets.push_back(machine.reelMotion.bounceOffset);
        }
        ASSERT_TRUE(stopped);
        EXPECT_GE(stepsAtBounce, c.minimumSteps);
        if (c.steps) {
            EXPECT_EQ(stepsAtBounce, c.steps);
        }
        EXPECT_EQ(bounceTime < static_cast<uint32_t>(c.minimumMs), c.beforeTheDelay) << bounceTime;
        EXPECT_EQ(offsets, (std::vector<int32_t>{0, -13, 0, -4, 0}));
        EXPECT_EQ(machine.reelMotion.reelBouncing, 0);
        EXPECT_EQ(machine.reelMotion.bounceOffset, 0);
        EXPECT_EQ(machine.reelPositions[Reel][0], c.target);
        for (int32_t row = 0; row < RowCount; ++row) {
            const int32_t position = machine.reelPositions[Reel][RowCount - 1 - row];
            EXPECT_EQ(machine.reelWindow[Reel][row], machine.reelStrips[Reel][position]) << row;
        }
        if (c.direction == ReelMotion::Down) {
            EXPECT_EQ(machine.reelWindow[Reel][0], machine.reelStrips[Reel][(c.target - 2) & 63]);
        }
        // The other reels held.
        for (int32_t reel : {0, 1, 3, 4})
            EXPECT_EQ(machine.reelPositions[reel][0], Rest) << reel;
    }
}

} // namespace
