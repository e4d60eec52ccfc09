/*
 * Tests MoveableItem's timed moves, InterpolateClamped and ZandorTimer against the
 * HeadlessPlatform clock, which moves only when Advance is called. A move is linear in the time
 * since it began and stops at the target. Update reads the clock and sets x and y, while
 * GetProgress already follows the clock without an Update. The timer counts only time between
 * Start and Pause, as Update reads it.
 */
#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "media/MoveableItem.h"
#include "media/ZandorTimer.h"
#include "tests/support/TestPlatform.h"

namespace {

TEST(MoveableItem, MovesInItsTimeAndStopsAtTheTarget) {
    HeadlessPlatform platform;
    MoveableItem item;
    EXPECT_FALSE(item.IsMoving());
    EXPECT_FLOAT_EQ(item.GetSpeed(), 0.5f);

    item.MoveTo(100, -40, 1000);
    EXPECT_TRUE(item.IsMoving());
    // 250 of 1000 ms is a quarter of the move: x is 0 + 100 / 4 = 25 and y is 0 - 40 / 4 = -10.
    platform.Advance(250);
    item.Update();
    EXPECT_FLOAT_EQ(item.x, 25.0f);
    EXPECT_FLOAT_EQ(item.y, -10.0f);
    EXPECT_FLOAT_EQ(item.GetProgress(), 0.25f);
    EXPECT_TRUE(item.IsMoving());

    platform.Advance(1000); // well past the end: held at the target
    // Progress is already 1 before Update and stays 1 past the end.
    EXPECT_FLOAT_EQ(item.GetProgress(), 1.0f);
    item.Update();
    EXPECT_FLOAT_EQ(item.x, 100.0f);
    EXPECT_FLOAT_EQ(item.y, -40.0f);
    EXPECT_FALSE(item.IsMoving());
}

TEST(MoveableItem, AtSpeedWorksOutTheDuration) {
    HeadlessPlatform platform;
    MoveableItem item;
    // From (0, 0), the distance is sqrt(300² + 400²) = 500, so at speed 500 the move takes 1000
    // ms.
    item.MoveToAtSpeed(300, 400, 500);
    EXPECT_EQ(item.GetDuration(), 1000u);
    platform.Advance(500);
    item.Update();
    EXPECT_FLOAT_EQ(item.x, 150.0f);
    EXPECT_FLOAT_EQ(item.y, 200.0f);
}

TEST(MoveableItem, ZeroDurationLandsAtOnce) {
    HeadlessPlatform platform;
    MoveableItem item;
    item.SetPosition(10, 20);

    // With duration 0, the item is at the target as soon as MoveTo returns.
    item.MoveTo(50, 60, 0);
    EXPECT_FLOAT_EQ(item.x, 50.0f);
    EXPECT_FLOAT_EQ(item.y, 60.0f);
    EXPECT_FALSE(item.IsMoving());
    EXPECT_FLOAT_EQ(item.GetProgress(), 1.0f);
    item.Update();
    EXPECT_FLOAT_EQ(item.x, 50.0f);

    // A move at speed to where it already is takes no time either.
    item.MoveToAtSpeed(50, 60, 200);
    EXPECT_EQ(item.GetDuration(), 0u);
    EXPECT_FALSE(item.IsMoving());
    item.Update();
    EXPECT_FLOAT_EQ(item.x, 50.0f);
    EXPECT_FLOAT_EQ(item.y, 60.0f);
}

TEST(MoveableItem, NoSpeedNoMove) {
    HeadlessPlatform platform;
    // Zero and negative speeds leave the item where it was, not moving, with progress 1.
    for (float speed : {0.0f, -5.0f}) {
        MoveableItem item;
        item.MoveToAtSpeed(100, 100, speed);
        platform.Advance(1000);
        item.Update();
        EXPECT_FLOAT_EQ(item.x, 0.0f) << speed;
        EXPECT_FLOAT_EQ(item.y, 0.0f) << speed;
        EXPECT_FALSE(item.IsMoving()) << speed;
        EXPECT_FLOAT_EQ(item.GetProgress(), 1.0f) << speed;
    }
}

TEST(MoveableItem, SetPositionStopsAMove) {
    HeadlessPlatform platform;
    MoveableItem item;
    item.MoveTo(100, 0, 1000);
    platform.Advance(100);
    // Setting the position mid-move ends the move, so the later Update leaves the item at (7, 8).
    item.SetPositionXY(7, 8);
    platform.Advance(100);
    item.Update();
    EXPECT_FLOAT_EQ(item.x, 7.0f);
    EXPECT_FLOAT_EQ(item.y, 8.0f);
    EXPECT_FALSE(item.IsMoving());
}

TEST(InterpolateClamped, ClampsBetweenTheEndsInEitherDirection) {
    struct Case {
        float from, to;
        uint32_t elapsed, duration;
        float expected;
    };
    // Each case is from, to, elapsed, duration and result. For example, {0.8, 0.2, 250, 1000}
    // gives 0.8 - 0.6 x 0.25 = 0.65, and a duration of 0 gives to.
    const Case cases[] = {
        {10, 20, 500, 1000, 15},     {10, 20, 2000, 1000, 20},       {20, 10, 500, 1000, 15},
        {20, 10, 2000, 1000, 10},    {10, 20, 0, 1000, 10},          {0.2f, 0.8f, 500, 1000, 0.5f},
        {0.2f, 0.8f, 0, 1000, 0.2f}, {0.2f, 0.8f, 5000, 1000, 0.8f}, {0.8f, 0.2f, 250, 1000, 0.65f},
        {-3, 3, 750, 1000, 1.5f},    {5, 5, 300, 1000, 5},           {10, 20, 0, 0, 20},
        {10, 20, 100, 0, 20},
    };
    for (const Case& c : cases) {
        float value = InterpolateClamped(c.from, c.to, c.elapsed, c.duration);
        EXPECT_NEAR(value, c.expected, 1e-6)
            << c.from << " -> " << c.to << " at " << c.elapsed << "/" << c.duration;
    }
}

TEST(ZandorTimer, PausesResumesAndExpires) {
    HeadlessPlatform platform;
    ZandorTimer timer;
    // A timer that was never set reads as expired with nothing left.
    EXPECT_TRUE(timer.IsExpired()); // never set
    EXPECT_EQ(timer.RemainingMs(), 0u);

    timer.Set(0, 1, 30);
    // 0 h, 1 min and 30 s is 90000 ms; Set does not start the timer.
    EXPECT_EQ(timer.GetDuration(), 90000);
    EXPECT_FALSE(timer.IsExpired());
    EXPECT_FALSE(timer.IsRunning());
    timer.Start();
    platform.Advance(20000);
    timer.Update();
    timer.Pause();
    platform.Advance(5000); // paused time does not count
    timer.Update();
    // Only the 20000 ms before Pause count: 90000 - 20000 = 70000.
    EXPECT_EQ(timer.RemainingMs(), 70000u);

    timer.Start();
    EXPECT_TRUE(timer.IsRunning());
    platform.Advance(12345);
    timer.Update();
    int h = -1, m = -1, s = -1, ms = -1;
    timer.GetRemaining(h, m, s, ms);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(m, 0);
    EXPECT_EQ(s, 57);
    // 70000 - 12345 = 57655 ms, split as 57 s and 655 ms.
    EXPECT_EQ(ms, 655);

    platform.Advance(70000 - 12345); // 90 s of running time: nothing left
    timer.Update();
    EXPECT_EQ(timer.RemainingMs(), 0u);
    // Remaining reaches 0 at exactly 90 s of running time; IsExpired is checked one ms later.
    platform.Advance(1);
    timer.Update();
    EXPECT_TRUE(timer.IsExpired());
    timer.GetRemaining(h, m, s, ms);
    EXPECT_EQ(h + m + s + ms, 0);

    // Set clears the expiry and the time used.
    timer.Set(2, 3, 4);
    EXPECT_FALSE(timer.IsExpired());
    timer.GetRemaining(h, m, s, ms);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(m, 3);
    EXPECT_EQ(s, 4);
    EXPECT_EQ(ms, 0);

    timer.Set(1000000, 0, 0); // beyond what the duration holds: the longest one instead
    // 1000000 hours in ms exceeds INT32_MAX, and the duration is held at INT32_MAX.
    EXPECT_EQ(timer.GetDuration(), INT32_MAX);
}

} // namespace
