// The coin's physics on the manual clock: when it steps, how far, its speed cap, the peg snap and the
// bounces off its bounds.
#include <cmath>

#include "machines/PiggyBankin/PiggyBankinSprite.h"
#include "tests/machines/PiggyBankin/PiggyBankinFixture.h"
#include "tests/support/ScriptedDraws.h"

namespace {

using PiggyBankin::PegRect;
using PiggyBankin::PiggyBankinSprite;
using PiggyBankinCoin = PiggyBankinTest;

// A started sprite of the given size at (x, y), moving at speed along heading, with no acceleration.
void Place(PiggyBankinSprite& sprite, float x, float y, float speed, float heading, int32_t size = 30) {
    sprite.width = size;
    sprite.height = size;
    sprite.x = x;
    sprite.y = y;
    sprite.speed = speed;
    sprite.heading = heading;
    sprite.acceleration = 0.0f;
    sprite.Start();
}

TEST_F(PiggyBankinCoin, StepsOnlyBetween34And999Ms) {
    PiggyBankinSprite sprite;
    Place(sprite, 100.0f, 100.0f, 300.0f, 180.0f);
    sprite.acceleration = 500.0f;
    sprite.accelerationHeading = 180.0f;
    const uint32_t start = sprite.lastStepTime;

    Frame(20);
    sprite.Move();
    EXPECT_FLOAT_EQ(sprite.y, 100.0f);
    EXPECT_EQ(sprite.lastStepTime, start);

    // The next call, 50 ms after the last step, moves by 50 ms worth.
    Frame(30);
    sprite.Move();
    EXPECT_FLOAT_EQ(sprite.speed, 325.0f);
    EXPECT_NEAR(sprite.y, 116.25f, 1e-4);
    EXPECT_FLOAT_EQ(sprite.x, 100.0f);
    EXPECT_NEAR(sprite.heading, 180.0f, 1e-4);

    // A stalled frame only restarts the clock.
    Frame(1000);
    const float y = sprite.y;
    sprite.Move();
    EXPECT_FLOAT_EQ(sprite.y, y);
    EXPECT_EQ(sprite.lastStepTime, start + 1050);

    // A stopped sprite does nothing at all.
    sprite.Stop();
    Frame(50);
    sprite.Move();
    EXPECT_FLOAT_EQ(sprite.y, y);
    EXPECT_EQ(sprite.lastStepTime, start + 1050);
}

TEST_F(PiggyBankinCoin, SpeedIsCappedAndTheHeadingFollowsTheUncappedVelocity) {
    PiggyBankinSprite sprite;
    Place(sprite, 100.0f, 100.0f, 990.0f, 90.0f);
    sprite.maxSpeed = 1000.0f;
    sprite.acceleration = 2000.0f;
    sprite.accelerationHeading = 180.0f;
    Frame(50);
    sprite.Move();
    // vx 990, vy 100: 995 under the cap of 1000... and 1000 over it once the push is larger.
    EXPECT_NEAR(sprite.speed, std::sqrt(990.0f * 990.0f + 100.0f * 100.0f), 1e-2);
    EXPECT_NEAR(sprite.heading, 90.0f + std::atan2(100.0, 990.0) * 180.0 / 3.14159265358979, 1e-3);
    // The position moved along the old heading at the new speed.
    EXPECT_NEAR(sprite.x, 100.0f + sprite.speed * 0.05f, 1e-3);

    Place(sprite, 100.0f, 100.0f, 990.0f, 90.0f);
    sprite.acceleration = 8000.0f;
    sprite.accelerationHeading = 180.0f;
    Frame(50);
    sprite.Move();
    EXPECT_FLOAT_EQ(sprite.speed, 1000.0f);
    EXPECT_NEAR(sprite.heading, 90.0f + std::atan2(400.0, 990.0) * 180.0 / 3.14159265358979, 1e-3);

    // Below 1 px/s the speed is 0, the heading still follows: a coin thrown up and to the left.
    Place(sprite, 100.0f, 100.0f, 0.5f, 315.0f);
    Frame(50);
    sprite.Move();
    EXPECT_FLOAT_EQ(sprite.speed, 0.0f);
    EXPECT_NEAR(sprite.heading, -45.0f, 1e-3);
}

TEST_F(PiggyBankinCoin, PegSnapsTheCoinOnTopOfItOnceUntilAnotherIsTouched) {
    PiggyBankinSprite sprite;
    const PegRect pegs[] = {{19, 136, 3, 3}, {40, 136, 3, 3}};
    sprite.AddPegRects(pegs);
    // Touching both pegs: the first in the list takes it.
    Place(sprite, 14.0f, 107.0f, 0.0f, 180.0f);
    SeedSoNextDrawsAre({[](uint32_t v) { return (v & 1) == 1; }});
    Frame(40);
    sprite.Move();
    EXPECT_FLOAT_EQ(sprite.x, 5.0f);
    EXPECT_FLOAT_EQ(sprite.y, 105.0f);
    EXPECT_FLOAT_EQ(sprite.speed, 85.0f);
    EXPECT_FLOAT_EQ(sprite.heading, 80.0f);
    EXPECT_EQ(sprite.pegLastHit, pegs[0]);

    // Resting on it again hits nothing more; the other peg is still there to hit.
    sprite.x = 14.0f;
    sprite.y = 107.0f;
    sprite.speed = 0.0f;
    SeedSoNextDrawsAre({[](uint32_t v) { return (v & 1) == 0; }});
    Frame(40);
    sprite.Move();
    EXPECT_EQ(sprite.pegLastHit, pegs[1]);
    EXPECT_FLOAT_EQ(sprite.x, 41.0f - 15.0f);
    EXPECT_FLOAT_EQ(sprite.heading, 280.0f);
}

TEST_F(PiggyBankinCoin, BouncesMirrorTheHeadingAndThePosition) {
    struct Case {
        const char* name;
        float x, y, heading, newHeading;
    };
    const Case cases[] = {
        {"top, 10", 300.0f, -2.0f, 10.0f, 170.0f},      {"top, -80", 300.0f, -2.0f, -80.0f, 260.0f},
        {"bottom, 170", 300.0f, 590.0f, 170.0f, 10.0f}, {"right, 100", 775.0f, 300.0f, 100.0f, 260.0f},
        {"left, 200", -3.0f, 300.0f, 200.0f, 160.0f},   {"down the left edge", -3.0f, 300.0f, 180.0f, 180.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PiggyBankinSprite sprite;
        sprite.bounds = Rect{0, 0, 770, 585};
        Place(sprite, c.x, c.y, 10.0f, c.heading);
        Frame(250);
        sprite.Move();
        EXPECT_NEAR(sprite.heading, c.newHeading, 1e-3);
        EXPECT_GE(sprite.x, 0.0f);
        EXPECT_LE(sprite.x, 770.0f);
        EXPECT_GE(sprite.y, 0.0f);
        EXPECT_LE(sprite.y, 585.0f);
    }
    // The position comes back inside by its mirror.
    PiggyBankinSprite sprite;
    sprite.bounds = Rect{0, 0, 770, 585};
    Place(sprite, -3.0f, 300.0f, 10.0f, 200.0f);
    Frame(250);
    sprite.Move();
    const float moved = -3.0f + static_cast<float>(std::sin(200.0 * 3.14159265358979 / 180.0) * 2.5);
    EXPECT_NEAR(sprite.x, -moved, 1e-4);
}

TEST_F(PiggyBankinCoin, ASecondSideBounceWithin200MsStopsTheSpeed) {
    PiggyBankinSprite sprite;
    sprite.bounds = Rect{0, 0, 770, 585};
    Place(sprite, 775.0f, 300.0f, 400.0f, 100.0f);
    Frame(40);
    sprite.Move();
    // Start counts as a bounce: 40 ms later a side bounce stops the coin.
    EXPECT_FLOAT_EQ(sprite.speed, 0.0f);

    Place(sprite, 775.0f, 300.0f, 400.0f, 100.0f);
    Frame(250);
    sprite.Move();
    EXPECT_NEAR(sprite.speed, 400.0f, 1e-3);
    EXPECT_NEAR(sprite.heading, 260.0f, 1e-3);
    // Back at the right edge 40 ms later: stopped.
    sprite.x = 775.0f;
    sprite.heading = 100.0f;
    Frame(40);
    sprite.Move();
    EXPECT_FLOAT_EQ(sprite.speed, 0.0f);
}

} // namespace
