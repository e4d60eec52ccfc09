/*
 * Exercises ZandorSample, which plays a sound either as a stream or as a memory sample on one of
 * 16 shared voices. The SoundTest fixture supplies a steady 2 s WAV and a 0.5 s WAV under its game
 * root. Frame moves time on by the given milliseconds, so positions and fade volumes can be
 * checked exactly. The tests cover restarting versus resuming, fades and their end flags, voice
 * allocation and release, load failures, type detection, volume round-trips, the sample registry,
 * playback rate and shutdown.
 */
#include <memory>

#include "tests/media/SoundTestFixture.h"

namespace {

using SoundFixtures::SteadyWav;

class ZandorSampleTest : public SoundTest {
  protected:
    ZandorSampleTest() {
        // SteadyWav takes a length in seconds.
        root.WriteFile("Sounds/Two.wav", SteadyWav(2.0));
        root.WriteFile("Sounds/Short.wav", SteadyWav(0.5));
    }
};

TEST_F(ZandorSampleTest, PlayOnceRestartsAStreamEvenWhilePlaying) {
    ZandorSample s;
    ASSERT_TRUE(s.OpenStream("..\\Sounds\\Two.wav"));
    // The volume is a percent, and GetVolume reads it back.
    s.PlayOnce(100);
    Frame(800);
    EXPECT_EQ(s.GetPositionMs(), 800);
    // A second PlayOnce while the sound is playing rewinds it to 0 and applies the new volume.
    s.PlayOnce(40);
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_EQ(s.GetPositionMs(), 0);
    EXPECT_EQ(s.GetVolume(), 40);
    // 1999 ms after the restart the 2 s file is still playing; one more millisecond ends it.
    Frame(1999);
    EXPECT_TRUE(s.IsPlaying());
    Frame(1);
    EXPECT_FALSE(s.IsPlaying()); // once: ends after two seconds
}

TEST_F(ZandorSampleTest, PauseResumesButStopRestarts) {
    // Each pass runs the same checks, first on a stream and then on a memory sample.
    for (bool memory : {false, true}) {
        SCOPED_TRACE(memory ? "memory" : "stream");
        ZandorSample s;
        ASSERT_TRUE(memory ? s.LoadSample("..\\Sounds\\Two.wav") : s.OpenStream("..\\Sounds\\Two.wav"));
        s.PlayLooped(100);
        Frame(700);
        s.Pause();
        EXPECT_FALSE(s.IsPlaying());
        // 500 ms while paused leaves the position at 700.
        Frame(500);
        EXPECT_EQ(s.GetPositionMs(), 700);
        // PlayLooped on a paused sample resumes from where it stopped.
        s.PlayLooped(100);
        EXPECT_TRUE(s.IsPlaying());
        Frame(100);
        EXPECT_EQ(s.GetPositionMs(), 800);

        s.Stop();
        EXPECT_FALSE(s.IsPlaying());
        s.PlayLooped(100);
        EXPECT_EQ(s.GetPositionMs(), 0);
        // 2500 ms into the 2000 ms file wraps round to 500.
        Frame(2500); // looped: goes round
        EXPECT_TRUE(s.IsPlaying());
        EXPECT_EQ(s.GetPositionMs(), 500);
    }
}

TEST_F(ZandorSampleTest, AFadeOutTowardsPauseIsCarriedOnByPlayLoopedButRestartedByPlayOnce) {
    ZandorSample s;
    ASSERT_TRUE(s.OpenStream("..\\Sounds\\Two.wav"));
    s.PlayLooped(100);
    Frame(600);
    s.FadeOut(1000, 100, kFadeOutPause);
    Frame(400);
    // The fade starts at 100 and loses 100 per 1000 ms, so 400 ms in it reads 60.
    EXPECT_EQ(s.GetVolume(), 60);
    s.PlayLooped(30);
    EXPECT_FALSE(s.IsFadingOut());
    EXPECT_TRUE(s.IsPlaying());
    // PlayLooped ends the fade and keeps playing from 600 + 400 = 1000 ms at the new volume.
    EXPECT_EQ(s.GetPositionMs(), 1000);
    EXPECT_EQ(s.GetVolume(), 30);
    Frame(2000);
    EXPECT_EQ(s.GetVolume(), 30); // the fade no longer runs
    EXPECT_TRUE(s.IsPlaying());

    s.FadeOut(1000, 30, kFadeOutPause);
    Frame(100);
    // PlayOnce, by contrast, cancels the fade and restarts from 0.
    s.PlayOnce(30);
    EXPECT_EQ(s.GetPositionMs(), 0);
    EXPECT_FALSE(s.IsFadingOut());
}

TEST_F(ZandorSampleTest, FadeInStartsTheLoopSilentAndRisesToItsTarget) {
    ZandorSample s;
    ASSERT_TRUE(s.OpenStream("..\\Sounds\\Two.wav"));
    // kFadeInPlayLooped starts the loop itself, at volume 0.
    s.FadeIn(1000, 80, kFadeInPlayLooped);
    EXPECT_TRUE(s.IsPlaying());
    EXPECT_EQ(s.GetVolume(), 0);
    Frame(500);
    // Halfway through a 1000 ms fade towards 80, the volume reads 40.
    EXPECT_EQ(s.GetVolume(), 40);
    EXPECT_TRUE(s.IsFadingIn());
    Frame(500);
    EXPECT_EQ(s.GetVolume(), 80);
    EXPECT_FALSE(s.IsFadingIn());
    Frame(2000);
    EXPECT_TRUE(s.IsPlaying()); // looped
}

TEST_F(ZandorSampleTest, FadeOutEndsStoppedOrKeepsPlayingSilently) {
    struct Case {
        uint32_t flags;
        bool playingAfter;
        bool pausedAfter;
    } cases[] = {{kFadeOutStop, false, false}, {0, true, false}, {kFadeOutPause, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        ZandorSample s;
        ASSERT_TRUE(s.OpenStream("..\\Sounds\\Two.wav"));
        s.PlayLooped(100);
        s.FadeOut(2000, 100, c.flags);
        Frame(1000);
        // 1000 ms into a 2000 ms fade from 100, the volume reads 50.
        EXPECT_EQ(s.GetVolume(), 50);
        Frame(1000);
        EXPECT_EQ(s.GetVolume(), 0);
        EXPECT_FALSE(s.IsFadingOut());
        EXPECT_EQ(s.IsPlaying(), c.playingAfter);
        EXPECT_EQ(s.IsPaused(), c.pausedAfter);
    }
}

TEST_F(ZandorSampleTest, FadesOfNoLengthEndAtOnceAtTheirEndVolume) {
    ZandorSample s;
    ASSERT_TRUE(s.OpenStream("..\\Sounds\\Two.wav"));
    s.FadeIn(0, 70, kFadeInPlayOnce);
    // UpdateSampleFades advances the fades without moving time, and a 0 ms fade completes in that
    // one call.
    UpdateSampleFades();
    EXPECT_EQ(s.GetVolume(), 70);
    EXPECT_FALSE(s.IsFadingIn());
    s.FadeOut(0, 70, kFadeOutStop);
    UpdateSampleFades();
    EXPECT_EQ(s.GetVolume(), 0);
    EXPECT_FALSE(s.IsPlaying());
}

TEST_F(ZandorSampleTest, AMemorySamplePlaysAtItsVolumeOnAnyVoice) {
    ZandorSample s, other;
    ASSERT_TRUE(s.LoadSample("..\\Sounds\\Short.wav"));
    ASSERT_TRUE(other.LoadSample("..\\Sounds\\Short.wav"));
    s.PlayOnce(50);
    // Voice 0 means no voice, so the first play must have taken a real one.
    AudioVoiceId first = s.Voice();
    ASSERT_NE(first, 0u);
    EXPECT_EQ(s.GetVolume(), 50);
    Frame(600); // played to its end: the voice goes back to the pool
    EXPECT_EQ(s.Voice(), 0u);
    other.PlayOnce(100); // takes the first free voice, the one s had
    EXPECT_EQ(other.Voice(), first);
    // Its old voice is taken, so s gets another one and still plays at 50.
    s.PlayOnce(50);
    ASSERT_NE(s.Voice(), 0u);
    EXPECT_NE(s.Voice(), first);
    EXPECT_EQ(s.GetVolume(), 50);
    // Volume 50 reaches the output as level 0.5 on both channels.
    EXPECT_EQ(Output().VoiceLevels(s.Voice()), std::make_pair(0.5f, 0.5f));
    EXPECT_TRUE(s.IsPlaying());
}

TEST_F(ZandorSampleTest, TheSeventeenthMemorySampleStaysSilent) {
    std::vector<std::unique_ptr<ZandorSample>> samples;
    // All 17 samples load, but only 16 voices exist to play them.
    for (int i = 0; i < 17; ++i) {
        samples.push_back(std::make_unique<ZandorSample>());
        ASSERT_TRUE(samples.back()->LoadSample("..\\Sounds\\Two.wav"));
    }
    samples[16]->LoadSample("..\\Sounds\\Short.wav");
    for (auto& s : samples)
        s->PlayOnce(100);
    for (int i = 0; i < 16; ++i)
        EXPECT_TRUE(samples[i]->IsPlaying()) << i;
    EXPECT_EQ(samples[16]->Voice(), 0u);
    EXPECT_FALSE(samples[16]->IsPlaying());
    // FindFreeSampleHandle returns 0 when every voice is held.
    EXPECT_EQ(ZandorSample::FindFreeSampleHandle(), 0u);

    // A stopped or paused voice stays with its sample; one deleted goes back.
    samples[3]->Stop();
    samples[4]->Pause();
    EXPECT_EQ(ZandorSample::FindFreeSampleHandle(), 0u);
    AudioVoiceId freed = samples[5]->Voice();
    samples[5].reset();
    // Destroying sample 5 returns its voice, which the silent 17th sample then takes on its next
    // play.
    EXPECT_EQ(ZandorSample::FindFreeSampleHandle(), freed);
    samples[16]->PlayOnce(100);
    EXPECT_EQ(samples[16]->Voice(), freed);

    // Loading another file gives the voice back too.
    AudioVoiceId reloaded = samples[0]->Voice();
    samples[0]->LoadSample("..\\Sounds\\Short.wav");
    EXPECT_EQ(samples[0]->Voice(), 0u);
    EXPECT_EQ(ZandorSample::FindFreeSampleHandle(), reloaded);
}

TEST_F(ZandorSampleTest, AStreamThatCannotOpenShowsTheBoxAndDoesNothing) {
    ZandorSample s;
    EXPECT_FALSE(s.OpenStream("..\\Sounds\\Missing.mp3"));
    ASSERT_EQ(platform.messageBoxes.size(), 1u);
    EXPECT_EQ(platform.messageBoxes[0].first, "Sound Error");
    EXPECT_EQ(platform.messageBoxes[0].second, "Error: '..\\Sounds\\Missing.mp3' : File not found.");
    // Every later call on the failed stream does nothing, and volume and position read 0.
    s.PlayLooped(100);
    s.SetVolume(30);
    s.FadeOut(100, 30, kFadeOutStop);
    Frame(200);
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_EQ(s.GetVolume(), 0);
    EXPECT_EQ(s.GetPositionMs(), 0);
}

TEST_F(ZandorSampleTest, AMemorySampleThatCannotLoadIsSilentWithoutABox) {
    ZandorSample missing, broken;
    root.WriteFile("Sounds/Broken.wav", std::string("RIFF but nothing after"));
    EXPECT_FALSE(missing.LoadSample("..\\Sounds\\Missing.wav"));
    EXPECT_FALSE(broken.LoadSample("..\\Sounds\\Broken.wav"));
    missing.PlayOnce(100);
    broken.PlayLooped(100);
    EXPECT_FALSE(missing.IsPlaying());
    EXPECT_FALSE(broken.IsPlaying());
    Frame(10); // nothing to play: the voices come back at once
    EXPECT_EQ(missing.Voice(), 0u);
    EXPECT_EQ(broken.Voice(), 0u);
    EXPECT_TRUE(platform.messageBoxes.empty());
}

TEST_F(ZandorSampleTest, TheTypeComesFromThePath) {
    struct Case {
        const char* path;
        const char* type;
    } cases[] = {{"..\\Sounds\\a.MP3", "mp3"},
                 {"..\\Sounds\\b.wav", "wav"},
                 {"..\\Sounds\\c.WAV", "wav"},
                 {"..\\Sounds\\d.ogg", ""},
                 {"..\\Sounds\\e.Mp3", ""}};
    // The cases show "MP3", "wav" and "WAV" recognised, while "Mp3" and "ogg" give an empty type.
    // None of these files exist, yet each still counts as a memory sample after LoadSample.
    for (const Case& c : cases) {
        ZandorSample s;
        s.LoadSample(c.path);
        EXPECT_EQ(s.Type(), c.type) << c.path;
        EXPECT_TRUE(s.IsMemorySample());
    }
}

TEST_F(ZandorSampleTest, VolumesReadBackAsSet) {
    ZandorSample s;
    ASSERT_TRUE(s.OpenStream("..\\Sounds\\Two.wav"));
    // Every percent from 0 to 100 must read back unchanged.
    for (int percent = 0; percent <= 100; ++percent) {
        s.SetVolume(percent);
        ASSERT_EQ(s.GetVolume(), percent);
    }
    ZandorSample none;
    none.SetVolume(40); // neither stream nor voice: nothing, and 0 read back
    EXPECT_EQ(none.GetVolume(), 0);
}

TEST_F(ZandorSampleTest, AudibleOnlyAboveZeroAndRegisteredWhileAlive) {
    // SampleRegistry lists the live samples; after OpenStream, this sample is the last entry.
    size_t before = SampleRegistry().size();
    {
        ZandorSample s;
        ASSERT_TRUE(s.OpenStream("..\\Sounds\\Two.wav"));
        EXPECT_EQ(SampleRegistry().size(), before + 1);
        EXPECT_EQ(SampleRegistry().back(), &s);
        // At volume 0 both helpers do nothing; at 20 the sound plays looped at that volume.
        PlayOnceIfAudible(&s, 0);
        PlayLoopedIfAudible(&s, 0);
        EXPECT_FALSE(s.IsPlaying());
        PlayLoopedIfAudible(&s, 20);
        EXPECT_TRUE(s.IsPlaying());
        EXPECT_EQ(s.GetVolume(), 20);
    }
    EXPECT_EQ(SampleRegistry().size(), before);
    // With s gone, the pool holds all 16 handles again.
    EXPECT_EQ(SampleHandlePool().size(), 16u);
}

TEST_F(ZandorSampleTest, PositionsAndPlaybackRate) {
    ZandorSample s;
    ASSERT_TRUE(s.OpenStream("..\\Sounds\\Two.wav")); // 22050 Hz
    s.PlayOnce(100);
    s.SetPositionMs(1200);
    EXPECT_EQ(s.GetPositionMs(), 1200);
    // Playing the 22050 Hz file at 44100 doubles its speed, so 300 ms moves it 600 ms, from 1200
    // to 1800.
    s.SetPlaybackRate(44100);
    Frame(300);
    EXPECT_EQ(s.GetPositionMs(), 1800);

    ZandorSample memory;
    ASSERT_TRUE(memory.LoadSample("..\\Sounds\\Two.wav"));
    memory.SetPositionMs(500); // no voice yet: nothing
    EXPECT_EQ(memory.GetPositionMs(), 0);
    memory.PlayOnce(100);
    // Once the sample has a voice the seek takes effect: 500 + 250 = 750.
    memory.SetPositionMs(500);
    Frame(250);
    EXPECT_EQ(memory.GetPositionMs(), 750);
}

TEST_F(ZandorSampleTest, ShutdownLeavesLiveSamplesHarmless) {
    ZandorSample s, m;
    ASSERT_TRUE(s.OpenStream("..\\Sounds\\Two.wav"));
    ASSERT_TRUE(m.LoadSample("..\\Sounds\\Two.wav"));
    s.PlayOnce(100);
    m.PlayOnce(100);
    // Shutdown clears the stream and voice handles of live samples. Later calls, including
    // UpdateSampleFades, must do nothing and must not fail.
    ShutdownSoundSystem();
    EXPECT_EQ(s.Stream(), 0u);
    EXPECT_EQ(m.Voice(), 0u);
    s.PlayOnce(100);
    m.PlayOnce(100);
    EXPECT_FALSE(s.IsPlaying());
    EXPECT_FALSE(m.IsPlaying());
    UpdateSampleFades();
}

} // namespace
