#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/Mixer.h"

namespace {

std::shared_ptr<const PcmSound> SoundOf(int rate, int channels, std::vector<int16_t> samples) {
    auto sound = std::make_shared<PcmSound>();
    sound->sampleRate = rate;
    sound->channels = channels;
    sound->samples = std::move(samples);
    return sound;
}

std::vector<int16_t> Mix(Mixer& mixer, size_t frames) {
    std::vector<int16_t> out(frames * 2);
    mixer.Mix(out.data(), frames);
    return out;
}

// A mono source whose frame i holds Value(i); `available` limits how much has been fed so far, as a
// source fed while it plays (a movie's sound) would.
class CountingSource : public PcmSource {
  public:
    CountingSource(uint64_t length, int rate) : length(length), rate(rate), available(length) {}
    static int16_t Value(uint64_t frame) { return static_cast<int16_t>(frame % 30000 + 1); }

    int SampleRate() const override { return rate; }
    int Channels() const override { return 1; }
    size_t Read(int16_t* out, size_t frames) override {
        size_t n = static_cast<size_t>(std::min<uint64_t>(frames, std::min(length, available) - position));
        for (size_t i = 0; i < n; ++i)
            out[i] = Value(position + i);
        position += n;
        framesRead += n;
        return n;
    }
    bool Ended() const override { return position >= length; }
    bool Seek(uint64_t frame) override {
        position = std::min(frame, length);
        ++seeks;
        return true;
    }

    uint64_t length;
    int rate;
    uint64_t available;
    uint64_t position = 0;
    uint64_t framesRead = 0; // over every pass and seek
    int seeks = 0;
};

// A sound held in memory given out as a source, so a stream of it can be heard against a voice of it.
class MemorySource : public PcmSource {
  public:
    explicit MemorySource(std::shared_ptr<const PcmSound> sound) : sound(std::move(sound)) {}
    int SampleRate() const override { return sound->sampleRate; }
    int Channels() const override { return sound->channels; }
    size_t Read(int16_t* out, size_t frames) override {
        const size_t c = static_cast<size_t>(sound->channels);
        const size_t n = std::min<size_t>(frames, sound->Frames() - position);
        std::copy_n(sound->samples.data() + position * c, n * c, out);
        position += n;
        framesRead += n;
        return n;
    }
    bool Ended() const override { return position >= sound->Frames(); }
    bool Seek(uint64_t frame) override {
        position = static_cast<size_t>(std::min<uint64_t>(frame, sound->Frames()));
        return true;
    }

    std::shared_ptr<const PcmSound> sound;
    size_t position = 0;
    uint64_t framesRead = 0;
};

int endCalls = 0;
AudioVoiceId lastEnded = 0;
void CountEnd(AudioVoiceId voice) {
    ++endCalls;
    lastEnded = voice;
}

TEST(Mixer, SumsVoicesAtTheirLevelsAndClips) {
    struct Case {
        int16_t a, b;
        float levelA, levelB;
        int16_t expected;
    } cases[] = {
        {1000, 3000, 0.5f, 1.0f, 3500},       {30000, 30000, 1.0f, 1.0f, 32767},
        {-30000, -30000, 1.0f, 1.0f, -32768}, {20000, -8000, 0.25f, 0.5f, 1000},
        {12000, 12000, 0.0f, 0.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " x " << c.levelA << " + " << c.b << " x " << c.levelB);
        Mixer mixer;
        AudioVoiceId va = mixer.AddVoice(), vb = mixer.AddVoice();
        mixer.SetVoiceSound(va, SoundOf(44100, 1, std::vector<int16_t>(64, c.a)));
        mixer.SetVoiceSound(vb, SoundOf(44100, 2, std::vector<int16_t>(128, c.b)));
        mixer.SetVoiceLevels(va, c.levelA, c.levelA);
        mixer.SetVoiceLevels(vb, c.levelB, 1.0f); // only the left level of b changes
        mixer.StartVoice(va);
        mixer.StartVoice(vb);
        std::vector<int16_t> out = Mix(mixer, 64);
        EXPECT_EQ(out[0], c.expected);
        EXPECT_EQ(out[126], c.expected);
        int right = static_cast<int>(c.a * c.levelA) + c.b;
        EXPECT_EQ(out[1], std::clamp(right, -32768, 32767));
    }
}

TEST(Mixer, ConvertsRateAndChannelsToTheOutput) {
    Mixer mixer;
    AudioVoiceId v = mixer.AddVoice();
    mixer.SetVoiceSound(v, SoundOf(22050, 1, {0, 1000, 2000, 3000}));
    mixer.StartVoice(v);
    std::vector<int16_t> out = Mix(mixer, 10);
    // Each 22050 Hz frame fills two output frames, the second halfway to the next; mono goes to both.
    std::vector<int16_t> left, right;
    for (size_t i = 0; i < out.size(); i += 2) {
        left.push_back(out[i]);
        right.push_back(out[i + 1]);
    }
    EXPECT_EQ(left, (std::vector<int16_t>{0, 500, 1000, 1500, 2000, 2500, 3000, 3000, 0, 0}));
    EXPECT_EQ(right, left);
    EXPECT_EQ(mixer.VoiceStatus(v), AudioStatus::Done);
    EXPECT_EQ(mixer.VoicePositionMs(v), 0); // 4 frames at 22050 Hz
}

TEST(Mixer, LoopsAVoiceAndReportsItsEndOnceOnTheMainThread) {
    Mixer mixer;
    AudioVoiceId v = mixer.AddVoice();
    mixer.SetVoiceSound(v, SoundOf(44100, 1, std::vector<int16_t>(10, 100)));
    mixer.SetVoiceEndCallback(v, CountEnd);
    mixer.SetVoiceLoopCount(v, 3);
    mixer.StartVoice(v);
    endCalls = 0;
    std::vector<int16_t> out = Mix(mixer, 40);
    EXPECT_EQ(std::count(out.begin(), out.end(), 100), 60); // three passes of ten frames, two channels
    EXPECT_EQ(mixer.VoiceStatus(v), AudioStatus::Done);
    EXPECT_EQ(endCalls, 0); // noted by the mix, told on the main thread
    mixer.DeliverVoiceEnds();
    mixer.DeliverVoiceEnds();
    EXPECT_EQ(endCalls, 1);
    EXPECT_EQ(lastEnded, v);

    // An end that is followed by a new start before it is told is dropped.
    mixer.SetVoiceLoopCount(v, 1);
    mixer.StartVoice(v);
    Mix(mixer, 20);
    mixer.StartVoice(v);
    mixer.DeliverVoiceEnds();
    EXPECT_EQ(endCalls, 1);

    // Endless: still playing long after.
    mixer.SetVoiceLoopCount(v, 0);
    mixer.StartVoice(v);
    out = Mix(mixer, 1000);
    EXPECT_EQ(std::count(out.begin(), out.end(), 100), 2000);
    EXPECT_EQ(mixer.VoiceStatus(v), AudioStatus::Playing);

    // A voice with nothing to play ends at once.
    mixer.InitVoice(v);
    mixer.SetVoiceEndCallback(v, CountEnd);
    mixer.StartVoice(v);
    EXPECT_EQ(mixer.VoiceStatus(v), AudioStatus::Done);
    mixer.DeliverVoiceEnds();
    EXPECT_EQ(endCalls, 2);
}

TEST(Mixer, StopResumeAndPositions) {
    Mixer mixer;
    AudioVoiceId v = mixer.AddVoice();
    mixer.SetVoiceSound(v, SoundOf(44100, 1, std::vector<int16_t>(44100, 7)));
    mixer.StartVoice(v);
    Mix(mixer, 4410);
    EXPECT_EQ(mixer.VoicePositionMs(v), 100);
    mixer.StopVoice(v);
    Mix(mixer, 4410);
    EXPECT_EQ(mixer.VoiceStatus(v), AudioStatus::Stopped);
    EXPECT_EQ(mixer.VoicePositionMs(v), 100);
    mixer.ResumeVoice(v);
    Mix(mixer, 4410);
    EXPECT_EQ(mixer.VoicePositionMs(v), 200);
    mixer.SetVoicePositionMs(v, 990);
    Mix(mixer, 441);
    EXPECT_EQ(mixer.VoicePositionMs(v), 1000);
    EXPECT_EQ(mixer.VoiceStatus(v), AudioStatus::Done);
    mixer.ResumeVoice(v); // done: starts over
    EXPECT_EQ(mixer.VoiceStatus(v), AudioStatus::Playing);
    EXPECT_EQ(mixer.VoicePositionMs(v), 0);
}

TEST(Mixer, StreamsLongerThanTheirBufferPlayWholeWhenRefilled) {
    Mixer mixer;
    const uint64_t length = Mixer::kStreamBufferFrames * 2 + 777;
    auto owned = std::make_unique<CountingSource>(length, 44100);
    AudioStreamId s = mixer.AddStream(std::move(owned));
    mixer.StartStream(s);
    uint64_t frame = 0;
    bool exact = true;
    while (mixer.StreamStatus(s) == AudioStatus::Playing && frame < length + 5000) {
        mixer.RefillStreams();
        std::vector<int16_t> out = Mix(mixer, 1000);
        for (size_t i = 0; i < 1000 && frame < length; ++i, ++frame)
            exact = exact && out[i * 2] == CountingSource::Value(frame) && out[i * 2 + 1] == out[i * 2];
    }
    EXPECT_TRUE(exact);
    EXPECT_EQ(frame, length);
    EXPECT_EQ(mixer.StreamStatus(s), AudioStatus::Done);
}

TEST(Mixer, StreamLoopsPausesAndSeeks) {
    Mixer mixer;
    AudioStreamId s = mixer.AddStream(std::make_unique<CountingSource>(44100, 44100)); // one second
    mixer.SetStreamLoopCount(s, 0);
    mixer.StartStream(s);
    for (int i = 0; i < 30; ++i) { // 1.5 s
        mixer.RefillStreams();
        Mix(mixer, 2205);
    }
    EXPECT_EQ(mixer.StreamStatus(s), AudioStatus::Playing);
    EXPECT_EQ(mixer.StreamPositionMs(s), 500); // in the second pass

    mixer.PauseStream(s, true);
    Mix(mixer, 4410);
    EXPECT_EQ(mixer.StreamPositionMs(s), 500);
    mixer.PauseStream(s, false);
    std::vector<int16_t> out = Mix(mixer, 1);
    EXPECT_EQ(out[0], CountingSource::Value(22050));

    mixer.SetStreamPositionMs(s, 250);
    out = Mix(mixer, 1);
    EXPECT_EQ(out[0], CountingSource::Value(11025));
    EXPECT_EQ(mixer.StreamStatus(s), AudioStatus::Playing);

    mixer.SetStreamPlaybackRate(s, 88200); // twice as fast
    mixer.RefillStreams();
    Mix(mixer, 4410);
    EXPECT_EQ(mixer.StreamPositionMs(s), 450);

    mixer.StartStream(s); // from the beginning
    EXPECT_EQ(mixer.StreamPositionMs(s), 0);
    EXPECT_EQ(Mix(mixer, 1)[0], CountingSource::Value(0));
}

TEST(Mixer, AShortStreamStartedAgainPlaysFromItsBufferAndLoopsOnFromThere) {
    Mixer mixer;
    const uint64_t length = 3000;
    auto owned = std::make_unique<CountingSource>(length, 44100);
    CountingSource* source = owned.get();
    AudioStreamId s = mixer.AddStream(std::move(owned));
    struct Start {
        int loops;
        uint64_t framesDecodedAfter;
    };
    // A start again from the beginning decodes only the passes after the first; after a looped play
    // the buffer holds more than the first pass, and the next start decodes it afresh.
    const Start starts[] = {{1, length}, {1, length}, {2, 2 * length}, {1, 3 * length}, {3, 5 * length}};
    for (const Start& start : starts) {
        mixer.SetStreamLoopCount(s, start.loops);
        mixer.StartStream(s);
        EXPECT_EQ(mixer.StreamPositionMs(s), 0);
        const uint64_t played = length * static_cast<uint64_t>(start.loops);
        std::vector<int16_t> out;
        for (uint64_t done = 0; done < played + 100; done += 1000) {
            mixer.RefillStreams();
            std::vector<int16_t> part = Mix(mixer, 1000);
            out.insert(out.end(), part.begin(), part.end());
        }
        bool exact = true;
        for (uint64_t i = 0; i < played; ++i)
            exact = exact && out[i * 2] == CountingSource::Value(i % length);
        EXPECT_TRUE(exact) << start.loops << " loops";
        EXPECT_EQ(out[played * 2], 0) << start.loops << " loops";
        EXPECT_EQ(mixer.StreamStatus(s), AudioStatus::Done);
        EXPECT_EQ(source->framesRead, start.framesDecodedAfter) << start.loops << " loops";
    }
    // After a seek the buffer no longer starts at the sound's beginning.
    mixer.SetStreamLoopCount(s, 1);
    mixer.StartStream(s);
    mixer.SetStreamPositionMs(s, 10);
    mixer.StartStream(s);
    EXPECT_EQ(Mix(mixer, 1)[0], CountingSource::Value(0));
}

// A loop of a very short sound repeats it many times per refill: every pass must still be exact and
// counted, without going back to the source (a file seek) for each one.
TEST(Mixer, AVeryShortStreamLoopsExactlyWithoutSeekingItsSourceEachPass) {
    struct Case {
        uint64_t length;
        int loops; // 0: endless
    };
    for (const Case& c : {Case{1, 5}, Case{1, 0}, Case{7, 3000}, Case{1024, 3}, Case{7, 0}}) {
        SCOPED_TRACE(testing::Message() << c.length << " frames, " << c.loops << " loops");
        Mixer mixer;
        auto owned = std::make_unique<CountingSource>(c.length, 44100);
        CountingSource* source = owned.get();
        AudioStreamId s = mixer.AddStream(std::move(owned));
        mixer.SetStreamLoopCount(s, c.loops);
        mixer.StartStream(s);
        const uint64_t played = c.loops ? c.length * static_cast<uint64_t>(c.loops) : 200000;
        std::vector<int16_t> out;
        while (out.size() / 2 < played + 100) {
            mixer.RefillStreams();
            std::vector<int16_t> part = Mix(mixer, 1000);
            out.insert(out.end(), part.begin(), part.end());
        }
        bool exact = true;
        for (uint64_t i = 0; i < played; ++i)
            exact = exact && out[i * 2] == CountingSource::Value(i % c.length);
        EXPECT_TRUE(exact);
        EXPECT_EQ(mixer.StreamStatus(s), c.loops ? AudioStatus::Done : AudioStatus::Playing);
        if (c.loops) {
            EXPECT_EQ(out[played * 2], 0) << "nothing after the last pass";
        }
        EXPECT_LE(source->seeks, 2);
    }

    // Positions across passes, and a seek inside the loop, at 1000 frames a second (a frame a ms).
    Mixer mixer;
    AudioStreamId s = mixer.AddStream(std::make_unique<CountingSource>(7, 1000));
    mixer.SetStreamLoopCount(s, 0);
    mixer.StartStream(s);
    for (int step = 1; step <= 40; ++step) {
        mixer.RefillStreams();
        Mix(mixer, 450); // a little over 10 ms
        ASSERT_EQ(mixer.StreamPositionMs(s), step * 450 * 1000 / 44100 % 7) << step;
    }
    mixer.SetStreamPositionMs(s, 3);
    std::vector<int16_t> out = Mix(mixer, 441); // 10 ms, read just after each frame starts
    for (int ms = 0; ms < 10; ++ms)
        ASSERT_EQ(out[(static_cast<size_t>(ms * 44.1) + 2) * 2], CountingSource::Value((3 + ms) % 7)) << ms;
}

TEST(Mixer, AStreamFedAsItPlaysWaitsForMoreInsteadOfEnding) {
    Mixer mixer;
    auto owned = std::make_unique<CountingSource>(3000, 44100);
    CountingSource* source = owned.get();
    source->available = 1000;
    AudioStreamId s = mixer.AddStream(std::move(owned));
    mixer.StartStream(s);
    std::vector<int16_t> out = Mix(mixer, 1500);
    EXPECT_EQ(out[2 * 999], CountingSource::Value(999));
    EXPECT_EQ(out[2 * 1000], 0); // nothing yet: silence, and the stream waits
    EXPECT_EQ(mixer.StreamStatus(s), AudioStatus::Playing);
    source->available = 3000;
    mixer.RefillStreams();
    out = Mix(mixer, 2500);
    EXPECT_EQ(out[0], CountingSource::Value(1000));
    EXPECT_EQ(out[2 * 1999], CountingSource::Value(2999));
    EXPECT_EQ(mixer.StreamStatus(s), AudioStatus::Done);
}

// A start and the refills after it decode a stream a slice a frame, so no frame of the game decodes
// the whole buffer; the sound is still the same as a voice playing it from memory.
TEST(Mixer, AStartedStreamFillsItsBufferASliceAtATimeAndSoundsAsFromMemory) {
    struct Case {
        int rate;
        int channels;
    };
    const size_t kSlice = Mixer::kStreamBufferFrames / 6;
    for (const Case& c : {Case{44100, 2}, Case{22050, 1}, Case{48000, 2}, Case{32000, 1}}) {
        SCOPED_TRACE(testing::Message() << c.rate << " Hz, " << c.channels << " channels");
        const size_t frames = Mixer::kStreamBufferFrames * 3 + 1234;
        std::vector<int16_t> samples(frames * static_cast<size_t>(c.channels));
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<int16_t>(i * 7919 % 20011 - 10005);
        auto sound = SoundOf(c.rate, c.channels, std::move(samples));

        Mixer filling;
        auto owned = std::make_unique<MemorySource>(sound);
        MemorySource* source = owned.get();
        AudioStreamId s = filling.AddStream(std::move(owned));
        filling.StartStream(s);
        filling.RefillStreams(); // the end of the frame that started it
        EXPECT_LE(source->framesRead, kSlice);
        int refills = 1;
        for (; source->framesRead < Mixer::kStreamBufferFrames && refills < 20; ++refills) {
            const uint64_t before = source->framesRead;
            filling.RefillStreams();
            EXPECT_LE(source->framesRead - before, kSlice) << "refill " << refills;
        }
        filling.RefillStreams();
        EXPECT_EQ(source->framesRead, Mixer::kStreamBufferFrames);
        EXPECT_LE(refills, 9);

        // A frame of the game (16 ms of output) between refills, from the start to past the end.
        Mixer fromMemory, streamed;
        AudioVoiceId v = fromMemory.AddVoice();
        fromMemory.SetVoiceSound(v, sound);
        fromMemory.StartVoice(v);
        s = streamed.AddStream(std::make_unique<MemorySource>(sound));
        streamed.StartStream(s);
        const size_t outputFrames = frames * Mixer::kOutputRate / static_cast<size_t>(c.rate) + 2000;
        size_t firstDifference = SIZE_MAX;
        for (size_t done = 0; done < outputFrames && firstDifference == SIZE_MAX; done += 706) {
            std::vector<int16_t> expected = Mix(fromMemory, 706), heard = Mix(streamed, 706);
            auto [a, b] = std::mismatch(expected.begin(), expected.end(), heard.begin());
            if (a != expected.end()) firstDifference = done + static_cast<size_t>(a - expected.begin()) / 2;
            streamed.RefillStreams();
        }
        EXPECT_EQ(firstDifference, SIZE_MAX) << "first different output frame";
        EXPECT_EQ(streamed.StreamStatus(s), AudioStatus::Done);
    }
}

// Without a device the clock plays the streams: frames of the game decode a slice each, and a long
// stall of the clock is caught up without a gap in the sound.
TEST(Mixer, WithoutADeviceAStreamKeepsTimeThroughSlicedRefillsAndStalls) {
    UseManualClock(5000);
    Mixer mixer;
    mixer.FollowClock();
    const uint64_t length = Mixer::kStreamBufferFrames * 3;
    auto owned = std::make_unique<CountingSource>(length, 44100);
    CountingSource* source = owned.get();
    AudioStreamId s = mixer.AddStream(std::move(owned));
    mixer.StartStream(s);
    uint64_t elapsedMs = 0;
    auto expectPosition = [&]() {
        const uint64_t played = elapsedMs * Mixer::kOutputRate / 1000;
        ASSERT_EQ(mixer.StreamPositionMs(s), static_cast<int32_t>(played * 1000 / Mixer::kOutputRate))
            << elapsedMs << " ms";
        ASSERT_EQ(mixer.StreamStatus(s), AudioStatus::Playing) << elapsedMs << " ms";
    };
    for (int frame = 0; frame < 20; ++frame) {
        const uint64_t before = source->framesRead;
        AdvanceManualTime(16);
        elapsedMs += 16;
        mixer.RefillStreams();
        EXPECT_LE(source->framesRead - before, Mixer::kStreamBufferFrames / 6) << "frame " << frame;
        expectPosition();
    }
    for (uint32_t stall : {1500u, 2500u}) { // past what the buffer holds
        AdvanceManualTime(stall);
        elapsedMs += stall;
        expectPosition();
        mixer.RefillStreams();
    }
    AdvanceManualTime(static_cast<uint32_t>(length * 1000 / 44100 - elapsedMs)); // just before the end
    elapsedMs = length * 1000 / 44100;
    expectPosition();
    AdvanceManualTime(1);
    EXPECT_EQ(mixer.StreamStatus(s), AudioStatus::Done);
    EXPECT_EQ(source->framesRead, length);
    UseRealClock();
}

// Without a device a mixer skips its catch-up, refills and look at the clock while nothing plays and its
// look for ended voices while none ended, on any mixer: a long quiet spell of frames must still neither
// move nor lose a sound, and each mixer must tell exactly its own ends.
TEST(Mixer, WithoutADeviceQuietSpellsNeitherMoveNorLoseSounds) {
    UseManualClock(1000);
    Mixer first, second;
    first.FollowClock();
    second.FollowClock();
    const auto tenthOfASecond = SoundOf(44100, 1, std::vector<int16_t>(4410, 100));
    const AudioVoiceId a = first.AddVoice(), b = second.AddVoice();
    first.SetVoiceSound(a, tenthOfASecond);
    second.SetVoiceSound(b, tenthOfASecond);
    first.SetVoiceEndCallback(a, CountEnd);
    second.SetVoiceEndCallback(b, CountEnd);
    endCalls = 0;
    for (int frame = 0; frame < 10; ++frame) {
        AdvanceManualTime(500);
        first.RefillStreams();
        first.DeliverVoiceEnds();
        second.RefillStreams();
        second.DeliverVoiceEnds();
    }
    EXPECT_EQ(endCalls, 0);

    // Started after the spell, a voice plays its whole length from its start.
    second.StartVoice(b);
    AdvanceManualTime(60);
    EXPECT_EQ(second.VoicePositionMs(b), 60);
    first.DeliverVoiceEnds();
    AdvanceManualTime(39);
    EXPECT_EQ(second.VoiceStatus(b), AudioStatus::Playing);
    AdvanceManualTime(2);
    first.DeliverVoiceEnds(); // not the first mixer's end to tell
    EXPECT_EQ(endCalls, 0);
    second.DeliverVoiceEnds();
    EXPECT_EQ(endCalls, 1);
    EXPECT_EQ(lastEnded, b);

    // The first mixer, which has looked since, still tells its own end.
    first.StartVoice(a);
    AdvanceManualTime(101);
    second.DeliverVoiceEnds();
    first.DeliverVoiceEnds();
    EXPECT_EQ(endCalls, 2);
    EXPECT_EQ(lastEnded, a);

    // A stopped voice stays where it halted through a spell and goes on from there.
    first.StartVoice(a);
    AdvanceManualTime(30);
    first.StopVoice(a);
    AdvanceManualTime(5000);
    EXPECT_EQ(first.VoicePositionMs(a), 30);
    first.ResumeVoice(a);
    AdvanceManualTime(20);
    EXPECT_EQ(first.VoicePositionMs(a), 50);
    EXPECT_EQ(first.VoiceStatus(a), AudioStatus::Playing);
    UseRealClock();
}

TEST(Mixer, StaleHandlesAreIgnored) {
    Mixer mixer;
    AudioStreamId s = mixer.AddStream(std::make_unique<CountingSource>(100, 44100));
    mixer.RemoveStream(s);
    mixer.StartStream(s);
    EXPECT_EQ(mixer.StreamStatus(s), AudioStatus::Done);
    EXPECT_EQ(mixer.StreamPositionMs(s), 0);
    mixer.StartVoice(99);
    EXPECT_EQ(mixer.VoiceStatus(99), AudioStatus::Done);
    EXPECT_EQ(mixer.AddStream(nullptr), 0u);
}

} // namespace
