/*
 * Tests LoopingMusicClass, which plays one sound through two ZandorSample copies, A and B. Once
 * the current copy passes the relay point, Update starts the other copy from 0 at the same volume,
 * and the first plays out its tail. Time moves only through SoundTest's Frame, so each test
 * advances in 10 ms frames with an Update after each.
 */
#include "media/LoopingMusicClass.h"
#include "tests/media/SoundTestFixture.h"

namespace {

class LoopingMusicTest : public SoundTest {
  protected:
    LoopingMusicTest() {
        // 12 s of sound with the relay at 10 s leaves a 2 s overlap in which both copies play.
        root.WriteFile("Sounds/Music.wav", SoundFixtures::SteadyWav(12.0, 11025));
        music.Load("..\\Sounds\\Music.wav");
        music.SetRelayPoint(10000);
    }

    // Frames of 10 ms up to `ms` later, each with the owner's update.
    void Run(uint32_t ms) {
        // Run(10000) is 1000 frames; a value of ms that is not a multiple of 10 is rounded up, so
        // Run(15) runs 20 ms.
        for (uint32_t t = 0; t < ms; t += 10) {
            Frame(10);
            music.Update();
        }
    }

    LoopingMusicClass music;
};

TEST_F(LoopingMusicTest, TheOtherCopyTakesOverPastTheRelayPointAtTheSameVolume) {
    music.Play(53);
    ZandorSample* a = music.CopyA();
    ZandorSample* b = music.CopyB();
    Run(10000);
    // At exactly 10000 ms, A has reached but not passed the relay point, so B waits one more
    // frame.
    EXPECT_EQ(a->GetPositionMs(), 10000);
    EXPECT_TRUE(music.IsACurrent());
    EXPECT_FALSE(b->IsPlaying());
    Run(10);
    EXPECT_FALSE(music.IsACurrent());
    EXPECT_EQ(music.CurrentCopy(), b);
    EXPECT_TRUE(b->IsPlaying());
    EXPECT_EQ(b->GetPositionMs(), 0);
    EXPECT_EQ(b->GetVolume(), 53);
    EXPECT_TRUE(a->IsPlaying()); // plays out underneath
    // A began at 0 and is 12 s long, so by 12010 ms it has ended.
    Run(2000);
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_TRUE(music.IsPlaying());
    // B started at 10010 ms. After 10010 ms of its own time it is past 10000, and A takes over.
    Run(8010); // and back to A once B passes the relay point
    EXPECT_TRUE(music.IsACurrent());
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_EQ(a->GetVolume(), 53);
}

TEST_F(LoopingMusicTest, AFadingCopyIsNeverRelayed) {
    music.Play(80);
    Run(9000);
    ZandorSample* a = music.CurrentCopy();
    // A fade of 2500 ms from 9000 ms lasts until 11500, across the relay point at 10000, and A
    // stays current throughout.
    a->FadeOut(2500, 80, kFadeOutStop);
    Run(2000); // past the relay point, still fading
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_TRUE(music.IsACurrent());
    EXPECT_FALSE(music.CopyB()->IsPlaying());
    Run(1000); // the fade stopped it: nothing plays, nothing is relayed
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_TRUE(music.IsACurrent());
}

TEST_F(LoopingMusicTest, VolumeDuringTheOverlapGoesToAWheneverAPlays) {
    music.Play(60);
    Run(10500);
    ASSERT_FALSE(music.IsACurrent());
    // At 10500 ms, A still plays its tail, so the new volume goes to A and B keeps 60.
    music.SetVolume(25);
    EXPECT_EQ(music.CopyA()->GetVolume(), 25);
    EXPECT_EQ(music.CopyB()->GetVolume(), 60);
    Run(2000); // A has ended: B takes it
    music.SetVolume(35);
    EXPECT_EQ(music.CopyB()->GetVolume(), 35);
}

TEST_F(LoopingMusicTest, PlayRestartsTheCurrentCopyAndPauseThenPlayResumes) {
    music.Play(50);
    Run(10500);
    ZandorSample* b = music.CopyB();
    ASSERT_EQ(music.CurrentCopy(), b);
    EXPECT_GT(b->GetPositionMs(), 0);
    // Play on the current copy B sets it back to 0 and keeps it current.
    music.Play(50);
    EXPECT_EQ(b->GetPositionMs(), 0);
    EXPECT_EQ(music.CurrentCopy(), b);
    Run(2000);
    EXPECT_FALSE(music.CopyA()->IsPlaying()); // A's tail has run out
    EXPECT_TRUE(b->IsPlaying());

    music.Pause();
    EXPECT_FALSE(music.IsPlaying());
    Run(500);
    music.Play(50); // neither plays: A becomes current
    EXPECT_TRUE(music.IsACurrent());

    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_TRUE(music.IsACurrent());
    music.Play(50);
    EXPECT_EQ(music.CopyA()->GetPositionMs(), 0);
}

TEST(LoopingMusic, WithoutCopiesNothingHappensAndAMissingFileShowsTwoBoxes) {
    TempGameRoot root;
    HeadlessPlatform platform;
    // Without the SoundTest fixture, the null device and the sound system are set up by hand. The
    // inner braces end both objects before ShutdownSoundSystem runs.
    AudioDevice::Open(AudioDeviceKind::Null);
    ZandorSample::InitSoundSystem();
    {
        LoopingMusicClass empty;
        empty.Play(50);
        empty.Update();
        empty.SetVolume(20);
        empty.Pause();
        empty.Stop();
        EXPECT_FALSE(empty.IsPlaying());
        EXPECT_EQ(empty.CurrentCopy(), nullptr);

        LoopingMusicClass missing;
        missing.Load("..\\Sounds\\Nope.mp3");
        EXPECT_EQ(platform.messageBoxes.size(), 2u);
        missing.Play(50);
        missing.Update();
        EXPECT_FALSE(missing.IsPlaying());
    }
    ShutdownSoundSystem();
}

} // namespace
