// The bats of "Rodidazi Vedi" and its count-up loop: set-up draws, resting and flying, the button that
// switches them, and the loop that ends on its 500-ms beat with a stinger.
#include <cmath>

#include "media/RandomGenerator.h"
#include "media/ZandorSample.h"
#include "platform/Clock.h"
#include "tests/machines/RodidaziVediRemastered/RodidaziVediRemasteredFixture.h"

namespace {

using RodidaziVediBats = RodidaziVediTest;
using M = RodidaziVediRemasteredSlotGameClass;
namespace Tables = RodidaziVediRemastered;

TEST_F(RodidaziVediBats, SetUpDrawsInOrderWithinTheirRanges) {
    TestRodidaziVedi machine(nullptr, 0);
    for (uint32_t seed : {3u, 11u, 2026u}) {
        SeedRandom(seed);
        RandomGenerator replay;
        replay.Seed(seed);
        const uint32_t now = timeGetTime();
        machine.SetUpAllBats();
        for (const M::BatRecord& bat : machine.bats) {
            EXPECT_EQ(bat.flying, 0);
            EXPECT_EQ(bat.wingFrame, static_cast<int32_t>(replay.NextUInt32() & 1));
            EXPECT_EQ(bat.goingRight, static_cast<int32_t>(replay.NextUInt32() & 1));
            EXPECT_EQ(bat.speedX, static_cast<int32_t>(replay.NextUInt32() % 10 * 2 + 30));
            EXPECT_EQ(bat.speedY, static_cast<int32_t>(replay.NextUInt32() % 10 * 3 + 10));
            // The whole flock starts 100 out of sight.
            EXPECT_EQ(bat.startX, bat.goingRight ? -100.0f : 900.0f);
            EXPECT_EQ(bat.endX, bat.goingRight ? 900.0f : -100.0f);
            EXPECT_EQ(bat.x, bat.startX);
            EXPECT_EQ(bat.startY, static_cast<float>(replay.NextUInt32() % 601));
            EXPECT_EQ(bat.y, bat.startY);
            EXPECT_EQ(bat.targetY, static_cast<float>(replay.NextUInt32() % 601));
            EXPECT_EQ(bat.wobblePeriod, static_cast<int32_t>(replay.NextUInt32() % 100 + 50));
            EXPECT_FLOAT_EQ(bat.wobbleAmplitude, 0.25f * static_cast<float>(bat.wobblePeriod));
            EXPECT_EQ(bat.restDelay, static_cast<int32_t>(replay.NextUInt32() % 6 * 1500 + 5000));
            EXPECT_EQ(bat.restTime, now);
        }
    }
}

TEST_F(RodidaziVediBats, SwitchedOnTheyRestFiveToTwelveAndAHalfSeconds) {
    TestRodidaziVedi machine(nullptr, 0);
    uint8_t a = 0, b = 0;
    // Off, then on again: every bat is set up afresh and rests.
    ASSERT_TRUE(machine.HandleMouseDown(757, 75, &a, &b));
    EXPECT_EQ(machine.batsOn, 0);
    Frame(20000);
    machine.UpdateBats();
    ASSERT_TRUE(machine.HandleMouseDown(800, 110, &a, &b));
    EXPECT_EQ(machine.batsOn, 1);
    for (const M::BatRecord& bat : machine.bats)
        EXPECT_EQ(bat.flying, 0);
    // Each bat first flies once more than its rest delay has passed: 5 to 12.5 s.
    int32_t restDelays[Tables::BatCount];
    for (int32_t i = 0; i < Tables::BatCount; ++i) {
        restDelays[i] = machine.bats[i].restDelay;
        EXPECT_GE(restDelays[i], 5000);
        EXPECT_LE(restDelays[i], 12500);
    }
    uint32_t firstFlight[Tables::BatCount] = {};
    for (uint32_t ms = 100; ms <= 12600; ms += 100) {
        Frame(100);
        machine.UpdateBats();
        for (int32_t i = 0; i < Tables::BatCount; ++i)
            if (machine.bats[i].flying && firstFlight[i] == 0) firstFlight[i] = ms;
    }
    for (int32_t i = 0; i < Tables::BatCount; ++i) {
        EXPECT_GT(firstFlight[i], static_cast<uint32_t>(restDelays[i])) << i;
        EXPECT_LE(firstFlight[i], static_cast<uint32_t>(restDelays[i]) + 100) << i;
    }
}

TEST_F(RodidaziVediBats, AFlyingBatFlapsMovesAndWobbles) {
    TestRodidaziVedi machine(nullptr, 0);
    M::BatRecord& bat = machine.bats[0];
    bat.restDelay = 0;
    Frame(1);
    machine.UpdateBats();
    ASSERT_EQ(bat.flying, 1);
    const float x = bat.x;
    const float y = bat.y;
    const int32_t wing = bat.wingFrame;
    // 33 ms: 0.33 of its speed each way and the wobble, but the wings wait for more than 33 ms.
    Frame(33);
    machine.UpdateBats();
    EXPECT_EQ(bat.wingFrame, wing);
    const float direction = bat.goingRight ? 1.0f : -1.0f;
    const float down = bat.targetY > bat.startY ? 1.0f : -1.0f;
    const float movedX = x + direction * 0.33f * static_cast<float>(bat.speedX);
    EXPECT_NEAR(bat.x, movedX, 0.01f);
    EXPECT_NEAR(bat.y, y + down * 0.33f * static_cast<float>(bat.speedY), 0.01f);
    EXPECT_EQ(bat.Wobble(), static_cast<int32_t>(bat.wobbleAmplitude * std::sin(33.0 / bat.wobblePeriod)));
    // One more millisecond flaps the wings; a move waits for more than 9 ms.
    Frame(1);
    machine.UpdateBats();
    EXPECT_EQ(bat.wingFrame, wing ^ 1);
    EXPECT_NEAR(bat.x, movedX, 0.01f);

    // Past its end it rests again, set up anew.
    bat.x = bat.goingRight ? 801.0f : -1.0f;
    Frame(10);
    machine.UpdateBats();
    EXPECT_EQ(bat.flying, 0);
}

TEST_F(RodidaziVediBats, TheButtonTakesTheClickFromTheBonusGame) {
    TestRodidaziVedi machine(nullptr, 0);
    machine.bonusKind = M::FindTheExit;
    machine.spinState = M::DoorGameOver;
    machine.bonusTriggered = 1;
    uint8_t a = 0, b = 0;
    // In the game-over state any other click ends the bonus; this one only switches the bats.
    EXPECT_TRUE(machine.HandleMouseDown(780, 90, &a, &b));
    EXPECT_EQ(machine.batsOn, 0);
    EXPECT_EQ(machine.spinState, M::DoorGameOver);
    EXPECT_EQ(machine.bonusTriggered, 1);
    // Just outside the button the game has it.
    EXPECT_TRUE(machine.HandleMouseDown(756, 90, &a, &b));
    EXPECT_EQ(machine.batsOn, 0);
    EXPECT_NE(machine.spinState, M::DoorGameOver);
}

TEST_F(RodidaziVediBats, CountUpLoopEndsOnItsBeatWithTheStinger) {
    WriteMachineSoundFile("CCCounterLoop.wav", 10.0);
    WriteMachineSoundFile("CCStinger.wav", 1.0);
    TestRodidaziVedi machine(nullptr, 0);
    machine.LoadSounds();
    ASSERT_TRUE(machine.UsesCountUpLoopSound());
    machine.StartCountUpLoopSound();
    ASSERT_TRUE(machine.countUpLoopSample->IsPlaying());
    const int full = machine.countUpLoopSample->GetVolume();
    ASSERT_GT(full, 0);
    Frame(1200);
    machine.StopCountUpLoopSound();
    EXPECT_EQ(machine.countUpLoopPeriods, 2);
    Frame(299);
    machine.UpdateSounds();
    EXPECT_FALSE(machine.countUpStingerSample->IsPlaying());
    EXPECT_TRUE(machine.countUpLoopSample->IsPlaying());
    // At 1.5 s the stinger, then a 100-ms fade.
    Frame(1);
    machine.UpdateSounds();
    EXPECT_TRUE(machine.countUpStingerSample->IsPlaying());
    EXPECT_EQ(machine.countUpLoopFading, 1);
    Frame(50);
    machine.UpdateSounds();
    EXPECT_TRUE(machine.countUpLoopSample->IsPlaying());
    EXPECT_EQ(machine.countUpLoopSample->GetVolume(), static_cast<int>(full * 0.5));
    Frame(51);
    machine.UpdateSounds();
    EXPECT_FALSE(machine.countUpLoopSample->IsPlaying());
    EXPECT_EQ(machine.countUpLoopFading, 0);
    EXPECT_EQ(machine.countUpLoopSample->GetVolume(), full);
    machine.UnloadSounds();
}

} // namespace
