// The snow over "Ve Ri Razov" on the manual clock with a scripted generator: the flakes drawn, the
// steps at most every 33 ms, the wraps at the screen's edges, the signed draws, the count's drift,
// and the button that switches it, hidden or not.
#include <algorithm>
#include <array>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "media/RandomGenerator.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/DrawingSkip.h"
#include "platform/PixelFormat.h"
#include "tests/machines/VeRiRazov/VeRiRazovFixture.h"
#include "tests/support/PlainPicture.h"

namespace {

using M = VeRiRazovSlotGameClass;

class VeRiRazovSnow : public VeRiRazovTest {
  protected:
    static void ClearScreen() {
        std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0);
    }
    static uint32_t Colour(uint8_t r, uint8_t g, uint8_t b) { return MakePixelFormat32().Pack(r, g, b); }
    int CountPixels(uint32_t colour) const {
        int count = 0;
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x)
                count += platform.PixelAt(x, y) == colour;
        return count;
    }
    // Every flake a white pixel of its own, still, with neither wind nor gusts.
    static void SpreadFlakes(M& machine) {
        for (int32_t kind = 0; kind < 3; ++kind)
            machine.snowflakePictures[kind] = SolidPicture(1, 1, 255, 255, 255);
        for (int32_t i = 0; i < M::MaxSnowflakes; ++i) {
            machine.snowflakePositions[i][0] = (i % 800) * 100;
            machine.snowflakePositions[i][1] = (2 * (i / 800)) * 100;
            machine.snowflakeVelocities[i][0] = 0;
            machine.snowflakeVelocities[i][1] = 0;
        }
        machine.snowWind = 0;
        for (auto& gust : machine.snowGusts)
            gust[0] = 0;
    }
    using Positions = std::vector<int32_t>;
    static Positions PositionsOf(const M& machine) {
        return Positions(&machine.snowflakePositions[0][0],
                         &machine.snowflakePositions[0][0] + 2 * M::MaxSnowflakes);
    }
};

TEST_F(VeRiRazovSnow, DrawsTheWholePartOfTheCountFromTheFirstFlake) {
    TestVeRiRazov machine(nullptr, 0);
    // A machine just opened: 50 flakes.
    EXPECT_EQ(machine.snowCount, 50.0f);
    SpreadFlakes(machine);
    machine.snowUpdateTime = timeGetTime();
    ClearScreen();
    machine.DrawOverlay();
    EXPECT_EQ(machine.snowCount, 50.0f);
    EXPECT_EQ(CountPixels(Colour(255, 255, 255)), 50);

    for (float count : {123.9f, 1250.0f}) {
        SpreadFlakes(machine);
        machine.snowCount = count;
        ClearScreen();
        machine.DrawSnow();
        EXPECT_EQ(CountPixels(Colour(255, 255, 255)), static_cast<int>(count)) << count;
        // The last flake drawn and the first one left out.
        const int32_t last = static_cast<int32_t>(count) - 1;
        EXPECT_EQ(platform.PixelAt(last % 800, 2 * (last / 800)), Colour(255, 255, 255));
    }
}

TEST_F(VeRiRazovSnow, StepsAtMostEvery33Ms) {
    TestVeRiRazov machine(nullptr, 0);
    machine.DrawOverlay();
    const Positions first = PositionsOf(machine);
    Frame(33);
    machine.DrawOverlay();
    EXPECT_EQ(PositionsOf(machine), first);
    Frame(1);
    machine.DrawOverlay();
    EXPECT_NE(PositionsOf(machine), first);
    // Switched off, it stands still.
    machine.snowOn = 0;
    const Positions off = PositionsOf(machine);
    Frame(500);
    machine.DrawOverlay();
    EXPECT_EQ(PositionsOf(machine), off);
}

TEST_F(VeRiRazovSnow, FlakesWrapAtTheEdges) {
    struct Case {
        const char* name;
        int32_t x, y, vx, vy;
        int32_t gust; // of the flake's band
        int32_t wind;
        int32_t endX, endY;
    };
    const Case cases[] = {
        {"past the right edge", 79950, 30000, 100, 100, 0, 0, -1600, 30100},
        {"onto the right edge", 79900, 30000, 100, 100, 0, 0, 80000, 30100},
        {"past the left edge", -1550, 30000, -100, 100, 0, 0, 80000, 30100},
        {"onto the left edge", -1500, 30000, -100, 100, 0, 0, -1600, 30100},
        {"a gust in its band", 40000, 25000, 50, 100, 300, 0, 40350, 25100},
        {"the wind", 40000, 25000, 50, 100, 0, -10, 40040, 25100},
        {"no gust below the screen", 40000, 60000, 50, -100, 300, 0, 40050, 59900},
        {"onto the bottom", 40000, 59900, 0, 100, 0, 0, 40000, 60000},
    };
    for (const Case& c : cases) {
        TestVeRiRazov machine(nullptr, 0);
        SpreadFlakes(machine);
        machine.snowflakePositions[0][0] = c.x;
        machine.snowflakePositions[0][1] = c.y;
        machine.snowflakeVelocities[0][0] = c.vx;
        machine.snowflakeVelocities[0][1] = c.vy;
        const int32_t band = std::clamp(c.y / 10000, 0, 5);
        machine.snowGusts[band][0] = c.gust;
        machine.snowWind = c.wind;
        machine.UpdateSnow();
        EXPECT_EQ(machine.snowflakePositions[0][0], c.endX) << c.name;
        EXPECT_EQ(machine.snowflakePositions[0][1], c.endY) << c.name;
    }

    // Past the bottom: back 16 pixels above the screen with a new speed, drawn from the generator.
    TestVeRiRazov machine(nullptr, 0);
    SpreadFlakes(machine);
    machine.snowflakePositions[0][0] = 40000;
    machine.snowflakePositions[0][1] = 59950;
    machine.snowflakeVelocities[0][1] = 100;
    SeedRandom(7);
    RandomGenerator twin;
    twin.Seed(7);
    twin.NextUInt32(); // the count's new target
    const int32_t vx = static_cast<int32_t>(twin.NextUInt32() % 400) - 200;
    const int32_t vy = static_cast<int32_t>(twin.NextUInt32() % 200) + 100;
    machine.snowCount = machine.snowTargetCount = 300.0f;
    machine.snowStartCount = 300.0f;
    machine.UpdateSnow();
    EXPECT_EQ(machine.snowflakePositions[0][1], -1600);
    EXPECT_EQ(machine.snowflakeVelocities[0][0], vx);
    EXPECT_EQ(machine.snowflakeVelocities[0][1], vy);
}

TEST_F(VeRiRazovSnow, SignedDrawsStayInTheirRanges) {
    struct Case {
        uint32_t random;
        int32_t speedX, gust, wind;
    };
    // 0 and n - 1 of each range, n itself, and the largest output.
    const Case cases[] = {
        {0, -200, -400, 10}, {20, -180, -380, -10}, {21, -179, -379, 10},         {399, 199, -1, 10},
        {400, -200, 0, 9},   {799, 199, 399, 9},    {4294967295u, -105, -305, 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(M::SnowflakeSpeedX(c.random), c.speedX) << c.random;
        EXPECT_EQ(M::SnowGust(c.random), c.gust) << c.random;
        EXPECT_EQ(M::SnowWind(c.random), c.wind) << c.random;
    }

    // A whole set of flakes and a few hundred steps: no speed ever wraps into the billions.
    TestVeRiRazov machine(nullptr, 0);
    for (int32_t step = 0; step < 300; ++step) {
        Frame(34);
        machine.DrawOverlay();
        ASSERT_GE(machine.snowWind, -10);
        ASSERT_LE(machine.snowWind, 10);
        for (const auto& gust : machine.snowGusts)
            ASSERT_TRUE(gust[0] >= -400 && gust[0] < 400) << gust[0];
        for (int32_t i = 0; i < M::MaxSnowflakes; ++i) {
            ASSERT_TRUE(machine.snowflakePositions[i][0] >= -1600 &&
                        machine.snowflakePositions[i][0] <= 80000);
            ASSERT_TRUE(machine.snowflakePositions[i][1] >= -1600 &&
                        machine.snowflakePositions[i][1] <= 60000);
        }
    }
}

// Hundreds of steps of a whole set, with gusts, wind changes and flakes falling past the bottom, against
// the flakes moved one after another as written: the same places and speeds, and the generator left at
// the same number.
TEST_F(VeRiRazovSnow, StepsMoveEveryFlakeAsOneAfterAnotherWould) {
    TestVeRiRazov machine(nullptr, 0);
    SeedRandom(99);
    RandomGenerator twin;
    twin.Seed(99);
    std::mt19937 setUp(5);
    std::vector<std::array<int32_t, 4>> flakes(M::MaxSnowflakes); // x, y, vx, vy
    for (int32_t i = 0; i < M::MaxSnowflakes; ++i) {
        // Across the edges and the bands, some speeds already past the wind's limit.
        flakes[i] = {static_cast<int32_t>(setUp() % 84000) - 2000,
                     static_cast<int32_t>(setUp() % 63000) - 2000, static_cast<int32_t>(setUp() % 1800) - 900,
                     static_cast<int32_t>(setUp() % 200) + 100};
        machine.snowflakePositions[i][0] = flakes[i][0];
        machine.snowflakePositions[i][1] = flakes[i][1];
        machine.snowflakeVelocities[i][0] = flakes[i][2];
        machine.snowflakeVelocities[i][1] = flakes[i][3];
    }
    int32_t gusts[6] = {-400, -150, 0, 90, 250, 399};
    for (int32_t band = 0; band < 6; ++band)
        machine.snowGusts[band][0] = gusts[band];
    int32_t wind = 7;
    machine.snowWind = wind;
    // The count on its way to a far target with the clock standing still, so that only the flakes draw
    // from the generator.
    machine.snowStartCount = 100.0f;
    machine.snowTargetCount = 1200.0f;
    machine.snowCountTime = timeGetTime();
    for (int32_t step = 0; step < 400; ++step) {
        machine.UpdateSnow();
        bool windChange = false;
        for (auto& [x, y, vx, vy] : flakes) {
            vx += wind;
            x += vx;
            const int32_t row = y / 100;
            if (row >= 0 && row < 600) x += gusts[row / 100];
            if (x > 80000)
                x = -1600;
            else if (x < -1600)
                x = 80000;
            y += vy;
            if (y > 60000) {
                y = -1600;
                vx = static_cast<int32_t>(twin.NextUInt32() % 400) - 200;
                vy = static_cast<int32_t>(twin.NextUInt32() % 200) + 100;
            }
            if (vx < -800 || vx > 800) windChange = true;
        }
        if (windChange) wind = 10 - static_cast<int32_t>(twin.NextUInt32() % 21);
        if (twin.NextUInt32() % 60 == 0)
            for (int32_t& gust : gusts)
                gust = static_cast<int32_t>(twin.NextUInt32() % 800) - 400;
        for (int32_t i = 0; i < M::MaxSnowflakes; ++i) {
            const std::array<int32_t, 4> got = {
                machine.snowflakePositions[i][0], machine.snowflakePositions[i][1],
                machine.snowflakeVelocities[i][0], machine.snowflakeVelocities[i][1]};
            ASSERT_EQ(got, flakes[i]) << "flake " << i << " after step " << step;
        }
        ASSERT_EQ(machine.snowWind, wind) << step;
    }
    EXPECT_EQ(RandomUInt32(), twin.NextUInt32());
}

// While no draw can show the snow its steps leave out the columns, but everything else comes out as
// the steps of every flake give it: the generator, the wind, the gusts, and once the snow can show
// again, the rows and speeds (here after 250 unseen steps and 150 seen ones).
TEST_F(VeRiRazovSnow, UnseenStepsDrawAndMoveAsSeenOnesDo) {
    struct Outcome {
        std::vector<std::array<int32_t, 3>> flakes; // y, vx, vy
        std::vector<int32_t> winds;
        std::vector<int32_t> gusts;
        uint32_t next = 0;
        bool leftOutColumns = false;
    };
    // Some speeds already past the wind's limit, some flakes about to fall; in the second, a fifth of
    // the flakes so far above the screen that they fall more than a thousand steps on.
    struct SetUp {
        const char* name;
        int32_t steps, unseenSteps, farAboveEvery;
    };
    const SetUp setUps[] = {{"on the screen", 400, 250, 0}, {"far above it", 1700, 1650, 5}};
    for (const SetUp& c : setUps) {
        const auto play = [&](int32_t unseenSteps) {
            TestVeRiRazov machine(nullptr, 0);
            SeedRandom(31);
            std::mt19937 setUp(8);
            for (int32_t i = 0; i < M::MaxSnowflakes; ++i) {
                machine.snowflakePositions[i][0] = static_cast<int32_t>(setUp() % 84000) - 2000;
                machine.snowflakePositions[i][1] = static_cast<int32_t>(setUp() % 63000) - 2000;
                machine.snowflakeVelocities[i][0] = static_cast<int32_t>(setUp() % 1800) - 900;
                machine.snowflakeVelocities[i][1] = static_cast<int32_t>(setUp() % 200) + 100;
                if (c.farAboveEvery && i % c.farAboveEvery == 0)
                    machine.snowflakePositions[i][1] = -static_cast<int32_t>(setUp() % 100000) - 50000;
            }
            const int32_t gusts[6] = {-400, -150, 0, 90, 250, 399};
            for (int32_t band = 0; band < 6; ++band)
                machine.snowGusts[band][0] = gusts[band];
            machine.snowWind = 9;
            machine.snowStartCount = 100.0f;
            machine.snowTargetCount = 1200.0f;
            machine.snowCountTime = timeGetTime();
            Outcome outcome;
            for (int32_t step = 0; step < c.steps; ++step) {
                SetDrawingSkipped(step < unseenSteps);
                machine.UpdateSnow();
                outcome.leftOutColumns = outcome.leftOutColumns || machine.snowLedger.active;
                outcome.winds.push_back(machine.snowWind);
                for (const auto& gust : machine.snowGusts)
                    outcome.gusts.push_back(gust[0]);
            }
            SetDrawingSkipped(false);
            for (int32_t i = 0; i < M::MaxSnowflakes; ++i)
                outcome.flakes.push_back({machine.snowflakePositions[i][1], machine.snowflakeVelocities[i][0],
                                          machine.snowflakeVelocities[i][1]});
            outcome.next = RandomUInt32();
            return outcome;
        };
        const Outcome seen = play(0);
        const Outcome unseen = play(c.unseenSteps);
        EXPECT_FALSE(seen.leftOutColumns) << c.name;
        EXPECT_TRUE(unseen.leftOutColumns) << c.name;
        EXPECT_EQ(unseen.winds, seen.winds) << c.name;
        EXPECT_EQ(unseen.gusts, seen.gusts) << c.name;
        EXPECT_EQ(unseen.next, seen.next) << c.name;
        for (int32_t i = 0; i < M::MaxSnowflakes; ++i)
            ASSERT_EQ(unseen.flakes[static_cast<size_t>(i)], seen.flakes[static_cast<size_t>(i)])
                << c.name << ", flake " << i;
    }
}

TEST_F(VeRiRazovSnow, TheCountDriftsInStepsOf50LeaningTo600) {
    for (float from : {150.0f, 550.0f, 600.0f, 900.0f}) {
        for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
            TestVeRiRazov machine(nullptr, 0);
            machine.snowStartCount = from - 50.0f;
            machine.snowTargetCount = from;
            machine.snowCountTime = timeGetTime();
            Frame(10000);
            SeedRandom(seed);
            RandomGenerator twin;
            twin.Seed(seed);
            const bool likely = twin.NextUInt32() % 100 < 75;
            const bool up = from < 600.0f ? likely : !likely;
            machine.UpdateSnow();
            EXPECT_EQ(machine.snowCount, from);
            EXPECT_EQ(machine.snowStartCount, from);
            EXPECT_EQ(machine.snowTargetCount, from + (up ? 50.0f : -50.0f)) << from << " seed " << seed;
            EXPECT_EQ(machine.snowCountTime, timeGetTime());
            // Halfway to the new target five seconds later.
            Frame(5000);
            machine.UpdateSnow();
            EXPECT_EQ(machine.snowCount, from + (up ? 25.0f : -25.0f));
        }
    }
}

// A target beyond 50 or 1250 was never reached: the count stayed at the end for good.
TEST_F(VeRiRazovSnow, TheCountLeavesAnEndItCannotPass) {
    for (float end : {50.0f, 1250.0f}) {
        TestVeRiRazov machine(nullptr, 0);
        machine.snowStartCount = end;
        machine.snowTargetCount = end == 50.0f ? 0.0f : 1300.0f;
        machine.snowCountTime = timeGetTime();
        bool left = false;
        for (int32_t step = 0; step < 400 && !left; ++step) {
            Frame(34);
            machine.UpdateSnow();
            ASSERT_GE(machine.snowCount, 50.0f);
            ASSERT_LE(machine.snowCount, 1250.0f);
            left = machine.snowCount != end;
        }
        EXPECT_TRUE(left) << end;
    }
}

TEST_F(VeRiRazovSnow, OffAndOnMakesAFreshSet) {
    root.WriteFile("sounds/buttonPress2.wav", SoundFixtures::SteadyWav(1.0));
    TestVeRiRazov machine(nullptr, 0);
    machine.LoadSounds();
    for (int32_t step = 0; step < 20; ++step) {
        Frame(1000);
        machine.DrawOverlay();
    }
    const Positions before = PositionsOf(machine);
    EXPECT_GT(machine.snowCount, 50.0f);

    EXPECT_TRUE(machine.HandleGameMouseDown(712, 2));
    EXPECT_EQ(machine.snowOn, 0);
    EXPECT_TRUE(machine.buttonSample->IsPlaying());
    for (const Owned<ZandorSurface>& picture : machine.snowflakePictures)
        EXPECT_EQ(picture.get(), nullptr);

    EXPECT_TRUE(machine.HandleGameMouseDown(764, 54));
    EXPECT_EQ(machine.snowOn, 1);
    for (const Owned<ZandorSurface>& picture : machine.snowflakePictures)
        EXPECT_NE(picture.get(), nullptr);
    EXPECT_NE(PositionsOf(machine), before);
    EXPECT_EQ(machine.snowCount, 50.0f);
    EXPECT_EQ(machine.snowStartCount, 50.0f);
    EXPECT_EQ(machine.snowTargetCount, 150.0f);

    // Just outside the button: the click goes on to the engine.
    for (auto [x, y] : {std::pair{711, 10}, std::pair{765, 10}, std::pair{720, 1}, std::pair{720, 55}})
        EXPECT_FALSE(machine.HandleGameMouseDown(x, y)) << x << "," << y;
    EXPECT_EQ(machine.snowOn, 1);
    machine.UnloadSounds();
}

TEST_F(VeRiRazovSnow, TheButtonHidesUnderThePayTableButStillSwitches) {
    TestVeRiRazov machine(nullptr, 0);
    const uint32_t colours[2][2] = {{Colour(0, 0, 200), Colour(0, 0, 250)},
                                    {Colour(200, 0, 0), Colour(250, 0, 0)}};
    for (int32_t on = 0; on < 2; ++on)
        for (int32_t over = 0; over < 2; ++over)
            machine.snowButtonPictures[on][over] =
                SolidPicture(52, 52, on ? (over ? 250 : 200) : 0, 0, on ? 0 : (over ? 250 : 200));
    for (Owned<ZandorSurface>& flake : machine.snowflakePictures)
        flake.reset();

    struct Case {
        const char* name;
        uint8_t snowOn;
        bool payTable;
        int32_t mouseX, mouseY;
        uint32_t shown;
    };
    const Case cases[] = {
        {"snow on", 1, false, 0, 0, colours[1][0]},
        {"snow on, the mouse on the corner", 1, false, 764, 54, colours[1][1]},
        {"snow off", 0, false, 765, 54, colours[0][0]},
        {"snow off, the mouse over", 0, false, 712, 2, colours[0][1]},
        {"under the pay table", 1, true, 720, 10, 0},
    };
    for (const Case& c : cases) {
        machine.snowOn = c.snowOn;
        machine.payTablePage = c.payTable ? 0 : -1;
        MoveMouse(c.mouseX, c.mouseY);
        ClearScreen();
        machine.DrawOverlay();
        EXPECT_EQ(platform.PixelAt(740, 30), c.shown) << c.name;
    }

    // A click on the hidden button still switches the snow, through the machine's own click handling.
    machine.snowOn = 1;
    machine.payTablePage = 0;
    uint8_t unusedA = 0;
    uint8_t unusedB = 0;
    EXPECT_TRUE(machine.HandleMouseDown(740, 30, &unusedA, &unusedB));
    EXPECT_EQ(machine.snowOn, 0);
    EXPECT_EQ(machine.payTablePage, 0);
}

// The statistics screen builds a machine for a moment and deletes it without unloading it: the
// snowflakes its construction made go with it (the sanitizer's leak check watches this).
TEST_F(VeRiRazovSnow, AMachineDeletedUnloadedFreesItsSnowflakes) {
    for (int32_t view = 0; view < 3; ++view) {
        std::unique_ptr<CasinoGameClass> machine = std::make_unique<VeRiRazovSlotGameClass>(nullptr, 0);
        auto* snowy = static_cast<VeRiRazovSlotGameClass*>(machine.get());
        for (const Owned<ZandorSurface>& picture : snowy->snowflakePictures)
            EXPECT_NE(picture.get(), nullptr);
        machine.reset();
    }
}

} // namespace
