// The snow and leaves over the lemonade stand: signed speeds and gusts (drawn unsigned, they would wrap
// to about 4.29e9 and throw the flakes off the screen), the wraps at the screen's edges, the gust bands
// and the picture a phase shows.
#include "tests/machines/VezovizoRudov/VezovizoRudovFixture.h"

namespace {

using Machine = VezovizoRudovSlotGameClass;
namespace Tables = VezovizoRudov;
using VezovizoRudovWeather = VezovizoRudovTest;

TEST_F(VezovizoRudovWeather, SignedDrawsAtTheirExtremes) {
    struct Case {
        const char* name;
        int32_t (*draw)(uint32_t);
        uint32_t random;
        int32_t value;
    };
    const Case cases[] = {
        {"snow speed low", &Machine::SnowflakeSpeedX, 0, -200},
        {"snow speed high", &Machine::SnowflakeSpeedX, 399, 199},
        {"snow speed, top draw", &Machine::SnowflakeSpeedX, 0xFFFFFFFFu, 95 - 200},
        {"snow gust low", &Machine::SnowGust, 800, -400},
        {"snow gust high", &Machine::SnowGust, 799, 399},
        {"fall speed", &Machine::SnowflakeSpeedY, 199, 299},
        {"leaf speed", &Machine::LeafSpeedX, 599, 799},
        {"leaf gust", &Machine::LeafGust, 0, 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.draw(c.random), c.value) << c.name;

    // Negative phases keep the picture in 0 to 2.
    const int32_t phases[][2] = {{0, 0},  {250, 2},  {299, 2},  {300, 0},
                                 {-1, 0}, {-100, 2}, {-250, 1}, {-350, 0}};
    for (const auto& [phase, picture] : phases)
        EXPECT_EQ(Machine::SpinPicture(phase), picture) << phase;
}

TEST_F(VezovizoRudovWeather, AFlakeDrawnAtTheLeftExtremeDriftsLeft) {
    TestVezovizoRudov machine(nullptr, 0);
    // Flake 0: x, y, speed x (the lowest), speed y, phase.
    SeedSoNextDrawsAre({[](uint32_t) { return true; }, [](uint32_t r) { return r % 600 < 500; },
                        [](uint32_t r) { return r % 400 == 0; }});
    machine.CreateSnowflakes();
    const Machine::Drifter& flake = machine.snowflakes[0];
    EXPECT_EQ(flake.x % 100, 0);
    EXPECT_EQ(flake.speedX, -200);
    EXPECT_EQ(flake.spinStep, -66);
    for (const auto& gust : machine.gusts) {
        EXPECT_GE(gust[0], -400);
        EXPECT_LT(gust[0], 400);
        EXPECT_EQ(gust[1], 0);
    }
    for (auto& gust : machine.gusts)
        gust[0] = 0;
    const int32_t x = flake.x;
    const int32_t phase = flake.spinPhase;
    Frame(34);
    machine.StepSnowflakes();
    // Unsigned, the speed would have been about 4.29e9 hundredths and the flake gone.
    EXPECT_EQ(flake.x, x - 200 < -1600 ? 80000 : x - 200);
    EXPECT_EQ(flake.spinPhase, phase - 66);
}

TEST_F(VezovizoRudovWeather, ItemsWrapAtTheEdgesAndComeBackAboveTheTop) {
    struct Case {
        const char* name;
        Machine::Drifter before;
        int32_t gust; // of every band
        int32_t x, y;
        bool newSpeeds;
    };
    const Case cases[] = {
        {"past the right edge", {79900, 1000, 200, 100, 0, 0}, 0, -1600, 1100, false},
        {"past the left edge", {-1500, 1000, -200, 100, 0, 0}, 0, 80000, 1100, false},
        {"a gust pushes it over", {79900, 1000, 0, 100, 0, 0}, 150, -1600, 1100, false},
        {"above the top: band 0's gust", {1000, -1500, 0, 100, 0, 0}, 300, 1300, -1400, false},
        {"the bottom band", {1000, 59899, 0, 100, 0, 0}, 300, 1300, 59999, false},
        {"below the bottom", {1000, 59950, 0, 100, 0, 0}, 0, 1000, -1600, true},
    };
    for (const Case& c : cases) {
        TestVezovizoRudov machine(nullptr, 0);
        for (auto& gust : machine.gusts)
            gust[0] = c.gust;
        for (Machine::Drifter& flake : machine.snowflakes)
            flake = {40000, 30000, 0, 0, 0, 0};
        machine.snowflakes[0] = c.before;
        // No gusts drawn anew and, below the bottom, the lowest new speeds.
        const auto noGusts = [](uint32_t r) { return r % 60 != 0; };
        if (c.newSpeeds)
            SeedSoNextDrawsAre(
                {[](uint32_t r) { return r % 400 == 0; }, [](uint32_t r) { return r % 200 == 0; }, noGusts});
        else
            SeedSoNextDrawsAre({noGusts});
        Frame(34);
        machine.StepSnowflakes();
        EXPECT_EQ(machine.snowflakes[0].x, c.x) << c.name;
        EXPECT_EQ(machine.snowflakes[0].y, c.y) << c.name;
        if (c.newSpeeds) {
            EXPECT_EQ(machine.snowflakes[0].speedX, -200) << c.name;
            EXPECT_EQ(machine.snowflakes[0].speedY, 100) << c.name;
        }
        // Steps come at most every 33 ms.
        Frame(33);
        machine.StepSnowflakes();
        EXPECT_EQ(machine.snowflakes[0].y, c.y) << c.name;
    }
}

TEST_F(VezovizoRudovWeather, LeavesDriftRightWithGustsOfTheirOwn) {
    TestVezovizoRudov machine(nullptr, 0);
    machine.CreateLeaves();
    for (const Machine::Drifter& leaf : machine.leaves) {
        EXPECT_GE(leaf.speedX, 200);
        EXPECT_LT(leaf.speedX, 800);
        EXPECT_EQ(leaf.spinStep, leaf.speedX / 70);
    }
    for (const auto& gust : machine.gusts) {
        EXPECT_GE(gust[0], 100);
        EXPECT_LT(gust[0], 900);
    }
    // A redraw of the gusts (a 0 of % 60) by the leaves keeps them positive.
    SeedSoNextDrawsAre({[](uint32_t r) { return r % 60 == 0; }});
    Frame(34);
    machine.StepLeaves();
    for (const auto& gust : machine.gusts)
        EXPECT_GE(gust[0], 100);
}

} // namespace
