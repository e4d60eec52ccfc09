/*
 * Exercises ZandorMovie, whose Update takes a restart delay, using either a FakeMovieLibrary clip
 * or a real encoded AVI on a HeadlessPlatform with a stepped clock. The fixture swaps in
 * RecordedSound, so every request to the clip's sound output lands as a string in the sound log.
 * Tests can then check the order of sample loading, start and stop alongside the frames read back
 * through Shown. The tests cover open failures, frame timing, restarts after a delay, stopping,
 * decode failures, stretched drawing, 16-bit packing and a real mixer stream.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "media/MovieSoundOutput.h"
#include "media/ZandorMovie.h"
#include "media/ZandorSurface.h"
#include "platform/AudioDevice.h"
#include "tests/media/FakeMovieDecoder.h"
#include "tests/support/TestMovieFile.h"
#include "tests/support/TestPlatform.h"

namespace {

constexpr const char* kClip = "..\\Gfx\\Movies\\Win.avi";

// Notes what the clip asks of its sound.
class RecordedSound final : public MovieSoundOutput {
  public:
    // Only a reference is held, so the log vector must outlive the output; the fixture's sound
    // member does.
    explicit RecordedSound(std::vector<std::string>& log) : log(log) {}
    void SetSamples(std::vector<int16_t> samples) override {
        log.push_back("samples " + std::to_string(samples.size()));
    }
    void Start() override { log.push_back("start"); }
    void Stop() override { log.push_back("stop"); }

  private:
    std::vector<std::string>& log;
};

class MovieTest : public ::testing::Test {
  protected:
    explicit MovieTest(int bitsPerPixel = 32) : platform(bitsPerPixel) {
        // Every output the movie creates writes into this fixture's sound vector. The destructor
        // clears the factory again.
        SetMovieSoundOutputFactory([this] { return std::make_unique<RecordedSound>(sound); });
        // This gives kClip a file on disk, so only other paths reach the missing-file box. The
        // encoded-clip test overwrites the file.
        root.WriteFile("Gfx/Movies/Win.avi", std::string("stand-in; the library hands out the clip"));
    }
    ~MovieTest() override {
        SetMovieSoundOutputFactory(nullptr);
        SetDrawOffset(0, 0);
    }

    // The frame the clip's picture shows: drawn 1:1 at the top-left, blue is the frame number.
    uint32_t Shown(ZandorMovie& movie) {
        FillScreenRect(0, 0, 800, 600, 0, 0, 0);
        movie.Draw(0, 0, 4, 3);
        return platform.PixelAt(0, 0) & 0xFF;
    }

    // Run never calls Play. In the tests below, Update starts an opened clip that has not played
    // yet, and restarts an ended one once restartDelay has passed.
    std::vector<uint32_t> Run(ZandorMovie& movie, uint32_t restartDelay, int updates, uint32_t stepMs = 100) {
        std::vector<uint32_t> shown;
        for (int i = 0; i < updates; ++i) {
            movie.Update(restartDelay);
            shown.push_back(Shown(movie));
            platform.Advance(stepMs);
        }
        return shown;
    }

    HeadlessPlatform platform;
    TempGameRoot root;
    FakeMovieLibrary library;
    std::vector<std::string> sound;
};

// Five frames at 100 ms each, with 100 sound samples, so opening logs "samples 100".
FakeMovie FiveFrames() {
    FakeMovie clip;
    clip.frames = 5;
    clip.sound.assign(100, 7);
    return clip;
}

TEST_F(MovieTest, AMissingFileShowsTheBoxAndTheMovieStaysClosed) {
    ZandorMovie movie;
    movie.Open("..\\Gfx\\Movies\\Gone.avi");
    ASSERT_EQ(platform.messageBoxes.size(), 1u);
    // The box title is fixed, and the text quotes the path as given.
    EXPECT_EQ(platform.messageBoxes[0].first, "AVI Load failure!");
    EXPECT_EQ(platform.messageBoxes[0].second, "Failed to Load: '..\\Gfx\\Movies\\Gone.avi' failed!");
    movie.Play();
    movie.Update(0);
    movie.RenderFrame();
    EXPECT_FALSE(movie.IsPlaying());
    FillScreenRect(0, 0, 800, 600, 9, 9, 9);
    movie.Draw(0, 0, 800, 600);
    // Pixel (10,10) keeps the fill colour, so a closed movie draws nothing and never asks for
    // sound.
    EXPECT_EQ(platform.PixelAt(10, 10), 0x090909u);
    EXPECT_TRUE(sound.empty());
}

TEST_F(MovieTest, AFileThatCannotBePlayedLeavesTheMovieClosedWithoutAWord) {
    // With nullptr, the real decoder reads the fixture's file, which is not a playable clip.
    SetMovieDecoderFactory(nullptr);
    ZandorMovie movie;
    movie.Open(kClip);
    movie.Play();
    movie.Update(0);
    EXPECT_FALSE(movie.IsPlaying());
    EXPECT_TRUE(platform.messageBoxes.empty());
    EXPECT_TRUE(sound.empty());
}

TEST_F(MovieTest, AnEncodedClipPlaysFrameByFrameWithItsSoundAndLoops) {
    SetMovieDecoderFactory(nullptr);
    TestAviClip clip;
    clip.sound.assign(2000, 100);
    // WriteTestAvi encodes the clip into a real file, replacing the fixture's, and TestAviPixel
    // gives each expected pixel.
    ASSERT_TRUE(WriteTestAvi(root.Root() + "/Gfx/Movies/Win.avi", clip));
    ZandorMovie movie;
    // This path differs in case from the file written, yet still opens it. Opening hands the 2000
    // samples to the output before any Play.
    movie.Open("..\\GFX\\movies\\WIN.avi");
    EXPECT_EQ(sound, (std::vector<std::string>{"samples 2000"}));

    auto expectFrame = [&](int frame) {
        FillScreenRect(0, 0, 800, 600, 0, 0, 0);
        movie.Draw(0, 0, clip.width, clip.height);
        for (int y = 0; y < clip.height; ++y)
            for (int x = 0; x < clip.width; ++x) {
                uint8_t want[4];
                TestAviPixel(frame, x, y, want);
                uint32_t pixel = platform.PixelAt(x, y) & 0xFFFFFF;
                // Red, green and blue are compared packed as 0xRRGGBB, ignoring the top byte.
                ASSERT_EQ(pixel, uint32_t{want[2]} << 16 | uint32_t{want[1]} << 8 | want[0])
                    << "frame " << frame << " at " << x << "," << y;
            }
    };
    movie.Play();
    EXPECT_TRUE(movie.IsPlaying());
    EXPECT_EQ(sound.back(), "start");
    expectFrame(1);
    for (int frame = 2; frame <= 5; ++frame) {
        platform.Advance(100);
        movie.Update(0);
        expectFrame(frame);
    }
    platform.Advance(100);
    movie.Update(0); // frame 5 has had its time
    EXPECT_FALSE(movie.IsPlaying());
    expectFrame(5);
    // With a delay of 0, the very next Update restarts at frame 1 and starts the sound again,
    // which gives the second "start".
    movie.Update(0);
    EXPECT_TRUE(movie.IsPlaying());
    expectFrame(1);
    EXPECT_EQ(sound, (std::vector<std::string>{"samples 2000", "start", "start"}));
}

TEST_F(MovieTest, WithARestartDelayTheLastFrameStaysForALittleOverTheDelay) {
    library.Add(kClip, FiveFrames());
    ZandorMovie movie;
    movie.Open(kClip);
    // 40 updates of 100 ms each cover 0 to 3900 ms.
    std::vector<uint32_t> shown = Run(movie, 3000, 40);
    std::vector<uint32_t> expected = {1, 2, 3, 4, 5};
    expected.resize(36, 5); // ended at 500 ms, restarted once more than 3000 ms had passed
    // Index 36 is at 3600 ms. The update at 3500 ms, exactly 3000 ms after the end, does not yet
    // restart, so the last four readings are frames 1 to 4.
    expected.insert(expected.end(), {1, 2, 3, 4});
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(sound, (std::vector<std::string>{"samples 100", "start", "start"}));
}

TEST_F(MovieTest, StopThenUpdateWithoutDelayRestartsFromTheBeginning) {
    library.Add(kClip, FiveFrames());
    ZandorMovie movie;
    movie.Open(kClip);
    EXPECT_EQ(Run(movie, 0, 3), (std::vector<uint32_t>{1, 2, 3}));
    // Stop logs "stop" and leaves frame 3 on screen.
    movie.Stop();
    EXPECT_FALSE(movie.IsPlaying());
    EXPECT_EQ(Shown(movie), 3u);
    // Readings at 300 to 700 ms show frames 1 to 5. The one at 800 ms finds the end and keeps 5,
    // and the one at 900 ms restarts with delay 0.
    EXPECT_EQ(Run(movie, 0, 8), (std::vector<uint32_t>{1, 2, 3, 4, 5, 5, 1, 2}));
    EXPECT_EQ(sound, (std::vector<std::string>{"samples 100", "start", "stop", "start", "start"}));
}

TEST_F(MovieTest, TheSoundTrackPlaysOnAStreamOfTheMixerFromTheStartOfEachPlay) {
    // With the factory cleared, the real output plays on the AudioDevice mixer. No device is open
    // yet, so the first movie must play and stop without its track.
    SetMovieSoundOutputFactory(nullptr);
    FakeMovie clip = FiveFrames();
    clip.sound.assign(44100, 0); // half a second of stereo
    library.Add(kClip, clip);
    {
        ZandorMovie silent; // no sound output open: the clip plays without its track
        silent.Open(kClip);
        silent.Play();
        silent.Stop();
    }
    AudioDevice::Open(AudioDeviceKind::Null);
    {
        ZandorMovie movie;
        movie.Open(kClip);
        Mixer& mixer = *AudioDevice::GetMixer();
        const AudioStreamId stream = 1; // the first stream of a fresh output
        EXPECT_EQ(mixer.StreamStatus(stream), AudioStatus::Done);
        movie.Play();
        EXPECT_EQ(mixer.StreamStatus(stream), AudioStatus::Playing);
        platform.Advance(200);
        AudioDevice::Update();
        // Advance alone does not move the stream; AudioDevice::Update mixes the elapsed 200 ms,
        // and a 30 ms margin is allowed.
        EXPECT_NEAR(mixer.StreamPositionMs(stream), 200, 30);
        movie.Stop();
        EXPECT_EQ(mixer.StreamStatus(stream), AudioStatus::Stopped);
        // Play after Stop starts the track again from 0 rather than resuming it.
        movie.Play();
        EXPECT_EQ(mixer.StreamStatus(stream), AudioStatus::Playing);
        EXPECT_NEAR(mixer.StreamPositionMs(stream), 0, 30);
        // 600 ms more runs past the half-second track, so the stream finishes instead of looping.
        platform.Advance(600);
        AudioDevice::Update();
        EXPECT_EQ(mixer.StreamStatus(stream), AudioStatus::Done) << "the track plays once";
    }
    AudioDevice::GetMixer()->StartStream(1);
    EXPECT_EQ(AudioDevice::GetMixer()->StreamStatus(1), AudioStatus::Done)
        << "the movie took its stream with it";
    AudioDevice::Close();
}

TEST_F(MovieTest, AFrameTheFileCannotGiveEndsTheClip) {
    FakeMovie broken = FiveFrames();
    broken.failingFrame = 3;
    library.Add(kClip, broken);
    ZandorMovie movie;
    movie.Open(kClip);
    movie.Play();
    // Frame 3 fails to decode. The readings go 1, 2, then hold 2, and playing ends.
    EXPECT_EQ(Run(movie, 1000, 4), (std::vector<uint32_t>{1, 2, 2, 2}));
    EXPECT_FALSE(movie.IsPlaying());
    // 12 more updates cover 1200 ms after the failure, which is more than the 1000 ms restart
    // delay.
    Run(movie, 1000, 12);
    EXPECT_GE(std::count(sound.begin(), sound.end(), "start"), 2)
        << "it restarts after the delay like any ended clip";
}

TEST_F(MovieTest, TheClipIsStretchedIntoTheRectangleAndMovedByTheDrawOffset) {
    library.Add(kClip, FiveFrames());
    ZandorMovie movie;
    movie.Open(kClip);
    movie.Play();
    SetDrawOffset(-2, 3);
    FillScreenRect(0, 0, 800, 600, 0, 0, 0);
    movie.Draw(50, 40, 58, 46); // twice the size of the 4 x 3 clip, at (48, 43)
    ExpectFakeFrameDoubledAt(platform, 48, 43);
}

class Movie16Test : public MovieTest {
  protected:
    Movie16Test() : MovieTest(16) {}
};

TEST_F(Movie16Test, SixteenBitClipsTakeTheDisplaysPacking) {
    FakeMovie clip = FiveFrames();
    clip.pixel = [](uint32_t, int, int, uint8_t out[4]) {
        out[0] = 8;
        out[1] = 4;
        out[2] = 8;
        out[3] = 255;
    };
    library.Add(kClip, clip);
    ZandorMovie movie;
    movie.Open(kClip);
    movie.Play();
    movie.Draw(0, 0, 4, 3);
    // Shifting 8, 4, 8 down to 5, 6 and 5 bits gives 1, 1, 1. This is the display's own
    // truncation, whereas the Bink player scales the same colour to 0.
    EXPECT_EQ(platform.PixelAt(1, 1), (1u << 11) | (1u << 5) | 1u);
}

} // namespace
