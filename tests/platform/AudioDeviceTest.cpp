/*
 * Checks the audio device against the null device and the system output. The NullAudio fixture
 * opens the null device before each test and closes it after, with a temporary game root for sound
 * files and a headless platform whose Advance moves the clock by hand. The null tests check that a
 * stream's position follows that clock and ends exactly at its length, that a voice's end callback
 * fires only through Update, and that a failed open leaves a reason. The system tests check
 * playback on SDL's own thread and that failing drivers leave standard error empty.
 */
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/AudioDevice.h"
#include "platform/Clock.h"
#include "tests/support/SoundFixtures.h"
#include "tests/support/TestPlatform.h"

namespace {

// Shared by every test that sets CountEnd as an end callback, so each such test must reset it
// itself.
int ends = 0;
void CountEnd(AudioVoiceId) {
    ++ends;
}

class NullAudio : public testing::Test {
  protected:
    NullAudio() { EXPECT_EQ(AudioDevice::Open(AudioDeviceKind::Null), AudioDeviceKind::Null); }
    ~NullAudio() override { AudioDevice::Close(); }

    TempGameRoot root;
    HeadlessPlatform platform;
};

TEST_F(NullAudio, AStreamMovesWithTheClockAndEndsOnTime) {
    // Longer than a stream's buffer at 44100 Hz, so the null device must keep filling it.
    root.WriteFile("Sounds/Two.wav", SoundFixtures::SteadyWav(2.0, 44100, 2));
    Mixer* mixer = AudioDevice::GetMixer();
    // The file was written as Sounds/Two.wav, so this open only succeeds if the leading "..", the
    // backslashes and the different letter case all resolve to it.
    AudioStreamId s = AudioDevice::OpenStream("..\\Sounds\\two.WAV");
    ASSERT_NE(s, 0u) << AudioDevice::LastError();
    mixer->StartStream(s);
    // 500 ms on the manual clock gives a position of exactly 500 ms.
    platform.Advance(500);
    EXPECT_EQ(mixer->StreamPositionMs(s), 500);
    // 500 + 1499 = 1999 ms is still 1 ms short of the 2.0 s file, so the stream keeps playing.
    platform.Advance(1499);
    EXPECT_EQ(mixer->StreamStatus(s), AudioStatus::Playing);
    // At 2000 ms the stream reaches its full length and is Done, with no grace period.
    platform.Advance(1);
    EXPECT_EQ(mixer->StreamStatus(s), AudioStatus::Done);
}

TEST_F(NullAudio, AVoiceEndIsToldAfterItsLength) {
    Mixer* mixer = AudioDevice::GetMixer();
    AudioVoiceId v = mixer->AddVoice();
    auto sound = std::make_shared<PcmSound>();
    sound->sampleRate = 22050;
    sound->channels = 1;
    // 44100 samples at 22050 Hz on one channel last 2000 ms.
    sound->samples.assign(44100, 1); // two seconds
    mixer->SetVoiceSound(v, sound);
    mixer->SetVoiceEndCallback(v, CountEnd);
    mixer->StartVoice(v);
    // Cleared after the voice starts so that counts from earlier tests don't carry over.
    ends = 0;
    platform.Advance(1999);
    // The end is reported through Update: at 1999 ms nothing has fired, and at 2000 ms exactly one
    // call has.
    AudioDevice::Update();
    EXPECT_EQ(ends, 0);
    platform.Advance(1);
    AudioDevice::Update();
    EXPECT_EQ(ends, 1);
}

TEST_F(NullAudio, AFileThatCannotBeOpenedLeavesTheReason) {
    root.WriteFile("Sounds/Bad.wav", std::string("not a sound at all, just text"));
    EXPECT_EQ(AudioDevice::OpenStream("..\\Sounds\\Missing.wav"), 0u);
    EXPECT_EQ(AudioDevice::LastError(), "File not found.");
    EXPECT_EQ(AudioDevice::OpenStream("..\\Sounds\\Bad.wav"), 0u);
    EXPECT_FALSE(AudioDevice::LastError().empty());
    // Opening still fails once the device is closed, and the reason is still set.
    AudioDevice::Close();
    EXPECT_EQ(AudioDevice::OpenStream("..\\Sounds\\Bad.wav"), 0u);
    EXPECT_FALSE(AudioDevice::LastError().empty());
}

// The SDL output (the dummy driver under test, or the null device where SDL has none) plays on its
// own thread while the main thread keeps the stream filled.
TEST(AudioDevice, TheSystemOutputPlaysAndCloses) {
    TempGameRoot root;
    root.WriteFile("Sounds/Tone.wav", SoundFixtures::SteadyWav(3.0, 22050, 1));
    AudioDevice::Open(AudioDeviceKind::System);
    ASSERT_TRUE(AudioDevice::IsOpen());
    Mixer* mixer = AudioDevice::GetMixer();
    AudioStreamId s = AudioDevice::OpenStream("..\\Sounds\\Tone.wav");
    ASSERT_NE(s, 0u);
    mixer->StartStream(s);
    // Waits up to 100 × 20 ms = 2 s for the position to move; Update is what keeps the stream's
    // buffer filled.
    for (int i = 0; i < 100 && mixer->StreamPositionMs(s) == 0; ++i) {
        AudioDevice::Update();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_GT(mixer->StreamPositionMs(s), 0);
    EXPECT_EQ(mixer->StreamStatus(s), AudioStatus::Playing);
    AudioDevice::Close();
    EXPECT_FALSE(AudioDevice::IsOpen());
}

// Without a sound card the system's sound library reports its own failures; they never reach standard
// error, which stays quiet unless the debug log is on. The game goes on without sound.
TEST(AudioDevice, StartingWithoutASoundCardWritesNothingToStandardError) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    const std::string driver = before ? before : "";
    FILE* caught = std::tmpfile();
    ASSERT_NE(caught, nullptr);
    // Flushes before fd 2 is redirected so that output already buffered isn't counted; dup keeps
    // the real descriptor for restoring.
    std::fflush(stderr);
    const int standardError = dup(2);
    dup2(fileno(caught), 2);
    for (const char* tried : {"alsa", "dsp", "pulseaudio"}) {
        setenv("SDL_AUDIODRIVER", tried, 1);
        // Whatever each driver does, the device must still report itself open.
        AudioDevice::Open(AudioDeviceKind::System);
        EXPECT_TRUE(AudioDevice::IsOpen()) << tried;
        AudioDevice::Close();
    }
    // Flushes what was written while redirected before putting the real descriptor back.
    std::fflush(stderr);
    dup2(standardError, 2);
    close(standardError);
    // Puts the driver variable back as it was, unset if it was unset.
    if (before)
        setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    std::string written;
    std::rewind(caught);
    for (int c; (c = std::fgetc(caught)) != EOF;)
        written += static_cast<char>(c);
    std::fclose(caught);
    EXPECT_EQ(written, "");
}

} // namespace
