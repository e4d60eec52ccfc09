// The swamp behind the toad bonus of "Rozudev" on the manual clock and the seeded generator: the
// flying fireflies' glow, the croaks and their chorus, and the pause after a tongue.
#include <memory>
#include <string>
#include <vector>

#include "media/RandomGenerator.h"
#include "media/ZandorSample.h"
#include "platform/Clock.h"
#include "tests/machines/Rozudev/RozudevFixture.h"
#include "tests/support/ScriptedDraws.h"

namespace {

using Machine = RozudevSlotGameClass;
namespace Tables = Rozudev;

class RozudevSwamp : public RozudevTest {
  protected:
    // Every bonus sound file is written at length 0.3 before any machine exists. Each test gets a
    // fresh machine at 9 lines by 1 credit, already marked as triggered.
    void SetUp() override {
        RozudevTest::SetUp();
        for (const char* name : {"FrogA1.mp3", "FrogA2.mp3", "FrogB1.mp3", "FrogB2.mp3", "FrogC1.mp3",
                                 "FrogC2.mp3", "Zandor.mp3", "E.mp3", "F.mp3", "X.mp3"})
            WriteSoundFile(std::string("BonusGame/") + name, 0.3);
        machine = std::make_unique<TestRozudev>(nullptr, 0);
        machine->SetBet(9, 1);
        machine->bonusTriggered = 1;
    }
    void TearDown() override {
        // Sounds are unloaded while the machine still lives, then it is destroyed before the base
        // fixture tears down.
        machine->UnloadSounds();
        machine.reset();
        RozudevTest::TearDown();
    }

    std::unique_ptr<TestRozudev> machine;
};

// The mirror generator is seeded like the game's, so it replays the exact draws of StartBonusGame.
// Moving, adding or dropping any single draw would shift every later expectation.
TEST_F(RozudevSwamp, SetUpPlacesEveryFireflyWithItsDrawsInOrder) {
    SeedRandom(99);
    RandomGenerator mirror;
    mirror.Seed(99);
    machine->StartBonusGame();
    // The toads' blink intervals, then the distant fireflies and the reeds come first.
    for (int32_t toad = 0; toad < Tables::ToadCount; ++toad)
        EXPECT_EQ(machine->toads[toad].blinkInterval,
                  static_cast<int32_t>(mirror.NextUInt32() % 2000 + 3000));
    for (const Tables::BackgroundFirefly& firefly : machine->backgroundFireflies) {
        // x lies in 0..799, y in 0..229, and the due time falls 1500..2499 ms after the clock's
        // value.
        EXPECT_EQ(firefly.x, static_cast<int32_t>(mirror.NextUInt32() % 800));
        EXPECT_EQ(firefly.y, static_cast<int32_t>(mirror.NextUInt32() % 230));
        // The clock is manual and does not move during StartBonusGame, so timeGetTime() here is
        // the start time.
        EXPECT_EQ(firefly.dueTime, timeGetTime() + mirror.NextUInt32() % 1000 + 1500);
        EXPECT_EQ(firefly.visible, 0);
    }
    for (int32_t clump = 0; clump < 2; ++clump)
        EXPECT_EQ(machine->reedFalling[clump], static_cast<int32_t>(mirror.NextUInt32() & 1));
    for (const Tables::FlyingFirefly& firefly : machine->flyingFireflies) {
        EXPECT_EQ(firefly.size, static_cast<int32_t>(mirror.NextUInt32() & 3));
        mirror.NextUInt32(); // the draw that is thrown away
        EXPECT_EQ(firefly.direction, static_cast<int32_t>(mirror.NextUInt32() & 1));
        // The speed lies in 3..10, x in 0..799, baseY in 50..240 and the period in 50..500. The
        // amplitude is the period times 0.06, so a period of 100 gives 6.
        EXPECT_EQ(firefly.speed, static_cast<int32_t>(mirror.NextUInt32() & 7) + 3);
        EXPECT_EQ(firefly.x, static_cast<float>(mirror.NextUInt32() % 800));
        EXPECT_EQ(firefly.baseY, static_cast<float>(mirror.NextUInt32() % 191 + 50));
        const int32_t period = static_cast<int32_t>(mirror.NextUInt32() % 451) + 50;
        EXPECT_EQ(firefly.period, period);
        EXPECT_FLOAT_EQ(firefly.amplitude, static_cast<float>(period) * 0.06f);
        EXPECT_EQ(firefly.glowOn, 0);
    }
}

// With the firefly held still, the glow climbs 10 per step to 150 in 15 steps, then drops 18 per
// step. After 3500 ms dark it comes back on at level 0.
TEST_F(RozudevSwamp, AGlowRisesFifteenStepsFallsNineAndComesBackAfter3500Ms) {
    Tables::FlyingFirefly firefly;
    uint32_t now = 100000;
    firefly.Place(now);
    firefly.size = 0;
    firefly.x = 400.0f;
    firefly.speed = 0;
    std::vector<int32_t> levels;
    uint32_t offAt = 0;
    // Frames are 10 ms apart, and 500 of them give the glow 5 s to end.
    for (int32_t frame = 0; frame < 500 && !offAt; ++frame) {
        now += 10;
        const int32_t was = firefly.glowLevel;
        const int32_t wasOn = firefly.glowOn;
        firefly.Move(now);
        // Only level changes seen while the glow is on are kept, so the step that turns it off is
        // not listed.
        if (firefly.glowOn && firefly.glowLevel != was) levels.push_back(firefly.glowLevel);
        if (wasOn && !firefly.glowOn) offAt = now;
    }
    ASSERT_NE(offAt, 0u);
    const std::vector<int32_t> expected = {10,  20,  30,  40,  50,  60, 70, 80, 90, 100, 110, 120,
                                           130, 140, 150, 132, 114, 96, 78, 60, 42, 24,  6};
    EXPECT_EQ(levels, expected); // the ninth fall ends the glow
    EXPECT_EQ(firefly.glowInterval, 3500);
    // Up to offAt + 3500 the glow stays off; the next 10 ms step turns it back on.
    while (now < offAt + 3500) {
        now += 10;
        firefly.Move(now);
        EXPECT_EQ(firefly.glowOn, 0);
    }
    now += 10;
    firefly.Move(now);
    EXPECT_EQ(firefly.glowOn, 1);
    EXPECT_EQ(firefly.glowLevel, 0);
}

// A firefly of FrontFireflySize is watched for 2000 frames of 10 ms, 20 s, and never glows.
TEST_F(RozudevSwamp, FrontFirefliesNeverGlow) {
    Tables::FlyingFirefly firefly;
    uint32_t now = 5000;
    firefly.Place(now);
    firefly.size = Tables::FrontFireflySize;
    firefly.x = 400.0f;
    firefly.speed = 0;
    for (int32_t frame = 0; frame < 2000; ++frame) {
        now += 10;
        firefly.Move(now);
        ASSERT_EQ(firefly.glowOn, 0) << "at " << now;
    }
}

TEST_F(RozudevSwamp, AWrappingFireflyMayChangeItsSize) {
    // The next draw is forced to have its low two bits set, so the new size after wrapping is 3.
    SeedSoNextDrawsAre({[](uint32_t v) { return (v & 3) == 3; }});
    Tables::FlyingFirefly firefly;
    firefly.size = 0;
    // With speed 0 only the position decides the wrap: 861 moving in direction 1 is past the edge,
    // and the firefly comes back at -60.
    firefly.x = 861.0f;
    firefly.direction = 1;
    firefly.speed = 0;
    firefly.Move(1000);
    EXPECT_EQ(firefly.x, -60.0f);
    EXPECT_EQ(firefly.size, 3);
    EXPECT_EQ(firefly.waveStart, 1000u);
}

// The chorus gets croakInterval 2000 from croakClock. The loop runs until four croaks are heard
// and toad 3's mouth has closed. It then expects the voice back at the first toad and a long rest
// of 7500 to 10999 ms.
TEST_F(RozudevSwamp, AChorusCroaksOnceFromEachToadThenRests) {
    machine->LoadSounds();
    machine->StartBonusGame();
    // Fireflies that neither appear nor wrap draw nothing, so the croak takes the first draw of its frame.
    for (Tables::BackgroundFirefly& firefly : machine->backgroundFireflies)
        firefly.dueTime = timeGetTime() + 1000000;
    for (Tables::FlyingFirefly& firefly : machine->flyingFireflies) {
        firefly.x = 400.0f;
        firefly.speed = 0;
    }
    machine->croakClock = timeGetTime();
    machine->croakInterval = 2000;
    std::vector<std::pair<std::string, int32_t>> croaks; // file, toad
    // A new croak shows up as croakSample changing away from the last one seen.
    ZandorSample* last = machine->croakSample;
    for (int32_t frame = 0; frame < 1500 && (croaks.size() < 4 || machine->toads[2].mouthActive); ++frame) {
        // The first croak draws kind 3: the current toad's own croak opens the chorus.
        if (timeGetTime() - machine->croakClock == 2000 && croaks.empty())
            SeedSoNextDrawsAre({[](uint32_t v) { return (v & 3) == 3; }});
        Frame(10);
        machine->UpdateBonusGame();
        if (machine->croakSample != last) {
            last = machine->croakSample;
            const std::string& path = last->Path();
            int32_t toad = -1;
            // A croak is credited to the highest-numbered toad whose mouth is open.
            for (int32_t t = 0; t < Tables::ToadCount; ++t)
                if (machine->toads[t].mouthActive) toad = t;
            croaks.push_back({path.substr(path.rfind('\\') + 1), toad});
            // rfind from position 0 can only match at the start, so this checks that the path
            // begins with the bonus folder.
            EXPECT_EQ(path.rfind("..\\Sounds\\SlotGames\\Rozudev\\BonusGame\\", 0), 0u) << path;
        }
    }
    const std::vector<std::pair<std::string, int32_t>> expected = {
        {"Zandor.mp3", 0}, {"E.mp3", 0}, {"F.mp3", 1}, {"X.mp3", 2}};
    EXPECT_EQ(croaks, expected);
    // After the third toad the chorus rests long, back at the first toad.
    EXPECT_EQ(machine->croakVoice, 0);
    EXPECT_GE(machine->croakInterval, 7500);
    EXPECT_LT(machine->croakInterval, 11000);
}

TEST_F(RozudevSwamp, NoCroakWhileTheLastOneStillSounds) {
    // Every croak file lasts 30, which outlasts 1500 frames of 10 ms, so the first croak is still
    // sounding throughout.
    WriteSoundFile("BonusGame/FrogA1.mp3", 30.0);
    WriteSoundFile("BonusGame/FrogB1.mp3", 30.0);
    WriteSoundFile("BonusGame/FrogC1.mp3", 30.0);
    WriteSoundFile("BonusGame/FrogA2.mp3", 30.0);
    WriteSoundFile("BonusGame/FrogB2.mp3", 30.0);
    WriteSoundFile("BonusGame/FrogC2.mp3", 30.0);
    WriteSoundFile("BonusGame/Zandor.mp3", 30.0);
    machine->LoadSounds();
    machine->StartBonusGame();
    ZandorSample* first = nullptr;
    for (int32_t frame = 0; frame < 400 && !first; ++frame) {
        Frame(10);
        machine->UpdateBonusGame();
        if (machine->croakSample && machine->croakSample->IsPlaying()) first = machine->croakSample;
    }
    ASSERT_NE(first, nullptr);
    // Far past any pause: the croak still sounds, so no other starts.
    machine->croakKind = 0;
    for (int32_t frame = 0; frame < 1500; ++frame) {
        Frame(10);
        machine->UpdateBonusGame();
        ASSERT_EQ(machine->croakSample.get(), first);
    }
    ASSERT_TRUE(first->IsPlaying());
    // Only once the first croak is stopped does the next update start a different sample.
    first->Stop();
    Frame(10);
    machine->UpdateBonusGame();
    EXPECT_NE(machine->croakSample.get(), first);
}

TEST_F(RozudevSwamp, TheFirstCroakAfterATongueWaitsASecond) {
    machine->LoadSounds();
    machine->StartBonusGame();
    const HitRect& area = Tables::ToadAreas[0];
    machine->HandleBonusGameClick(area.x + 5, area.y + 5);
    // The first click on toad 1 starts the bonus, and the loop waits until ChooseToad is reached.
    for (int32_t frame = 0; frame < 400 && machine->spinState != Machine::ChooseToad; ++frame) {
        Frame(10);
        machine->UpdateBonusGame();
    }
    ASSERT_EQ(machine->spinState, Machine::ChooseToad);
    // picksLeft is set to 5 so the second click is accepted and puts the tongue out.
    machine->picksLeft = 5;
    machine->HandleBonusGameClick(area.x + 5, area.y + 5);
    ASSERT_EQ(machine->spinState, Machine::TongueOut);
    // Croaks rest while the tongue is out, whatever their pause.
    machine->croakInterval = 0;
    ZandorSample* resting = machine->croakSample;
    uint32_t back = 0;
    for (int32_t frame = 0; frame < 400 && !back; ++frame) {
        Frame(10);
        machine->UpdateBonusGame();
        ASSERT_EQ(machine->croakSample.get(), resting);
        if (machine->spinState == Machine::ChooseToad) back = timeGetTime();
    }
    ASSERT_NE(back, 0u);
    ZandorSample* before = machine->croakSample;
    uint32_t croakedAt = 0;
    for (int32_t frame = 0; frame < 300 && !croakedAt; ++frame) {
        Frame(10);
        machine->UpdateBonusGame();
        if (machine->croakSample != before) croakedAt = timeGetTime();
    }
    ASSERT_NE(croakedAt, 0u);
    // Frames step 10 ms, so the first croak lands in the frame just past one second after
    // ChooseToad comes back.
    EXPECT_GT(croakedAt - back, 1000u);
    EXPECT_LE(croakedAt - back, 1010u);
}

} // namespace
