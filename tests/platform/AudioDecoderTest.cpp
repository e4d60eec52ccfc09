/*
 * Tests decoding sound files held whole through DecodeSoundImage, and streamed through
 * OpenSoundFile with its Read, Seek and Ended calls. PCM WAV files are built by the fixtures and
 * compared sample for sample. ADPCM and MP3 files are encoded through libsndfile and checked by
 * length, loudness, zero crossings and, where samples stay in place, their difference. Further
 * tests cover which containers may open at all, the cap on samples held in memory, lookup of game
 * paths, and that every streamed read and seek matches the same file decoded whole.
 */
#include <sndfile.h>

#include <cmath>
#include <cstring>

#include <gtest/gtest.h>

#include "platform/AudioDecoder.h"
#include "tests/support/SoundFixtures.h"
#include "tests/support/TestPlatform.h"

namespace {

using namespace SoundFixtures;

double Rms(const int16_t* samples, size_t count) {
    double sum = 0;
    for (size_t i = 0; i < count; ++i)
        sum += static_cast<double>(samples[i]) * samples[i];
    // An empty buffer gives 0 rather than dividing by zero.
    return count ? std::sqrt(sum / static_cast<double>(count)) : 0.0;
}

// A ramp that survives 8-bit storage exactly: every value a multiple of 256.
std::vector<int16_t> Ramp(size_t frames, int channels) {
    std::vector<int16_t> out;
    for (size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            out.push_back(static_cast<int16_t>(((static_cast<int>(i) * 7 + c * 50) % 256 - 128) * 256));
    return out;
}

TEST(AudioDecoder, DecodesPcmWavAtEveryDepthRateAndChannelCount) {
    struct Case {
        int rate, channels, bits;
    } cases[] = {{22050, 1, 8}, {22050, 2, 16}, {44100, 1, 16}, {44100, 2, 8}, {11025, 3, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " Hz, " << c.channels << " ch, " << c.bits << " bits");
        std::vector<int16_t> samples = Ramp(1000, c.channels);
        std::string error;
        auto sound = DecodeSoundImage(Wav(c.rate, c.channels, c.bits, samples), "wav", &error);
        ASSERT_NE(sound, nullptr) << error;
        EXPECT_EQ(sound->sampleRate, c.rate);
        // Decoded sounds keep at most two channels, so only the first two of each source frame are
        // compared.
        const int kept = std::min(c.channels, 2);
        EXPECT_EQ(sound->channels, kept);
        ASSERT_EQ(sound->Frames(), 1000u);
        for (size_t i = 0; i < 1000; ++i)
            for (int ch = 0; ch < kept; ++ch)
                ASSERT_EQ(sound->samples[i * kept + ch], samples[i * c.channels + ch]) << "frame " << i;
    }
}

TEST(AudioDecoder, DecodesAdpcmWavAndMp3) {
    struct Case {
        const char* name;
        int format, rate, channels;
        double lengthSlack; // frames: MP3 may pad to its own frames of 1152
        bool sampleAligned; // ADPCM keeps every sample in place; MP3 may shift them
    } cases[] = {
        {"IMA ADPCM", SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM, 22050, 1, 1024, true},
        {"MS ADPCM", SF_FORMAT_WAV | SF_FORMAT_MS_ADPCM, 22050, 2, 1024, true},
        {"MP3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 44100, 2, 1152, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One second of a 440 Hz tone at the case's own rate.
        std::vector<int16_t> tone = Sine(static_cast<size_t>(c.rate), c.channels, c.rate, 440, 10000);
        std::vector<uint8_t> file = Encode(c.format, c.rate, c.channels, tone);
        // Encode returns nothing when this libsndfile build cannot write the format, and the case
        // then stops with that message.
        ASSERT_FALSE(file.empty()) << "libsndfile cannot write " << c.name << " here";
        auto sound = DecodeSoundImage(file, c.sampleAligned ? "wav" : "mp3", nullptr);
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(sound->sampleRate, c.rate);
        EXPECT_EQ(sound->channels, c.channels);
        EXPECT_NEAR(static_cast<double>(sound->Frames()), static_cast<double>(c.rate), c.lengthSlack);
        // ADPCM must return every input frame; MP3 gets no lower bound since it may shift samples.
        ASSERT_GE(sound->Frames(), c.sampleAligned ? tone.size() / static_cast<size_t>(c.channels) : 0);
        // Lossy codings: the tone comes back at its loudness and pitch (880 zero crossings a second).
        double in = Rms(tone.data(), tone.size());
        EXPECT_NEAR(Rms(sound->samples.data(), sound->samples.size()), in, 0.1 * in);
        int crossings = 0;
        for (size_t i = 1; i < static_cast<size_t>(c.rate); ++i)
            crossings += (sound->samples[i * c.channels] < 0) != (sound->samples[(i - 1) * c.channels] < 0);
        EXPECT_NEAR(crossings, 880, 4);
        // MP3 may shift samples, so the sample-by-sample difference is checked only for the ADPCM
        // cases.
        if (!c.sampleAligned) continue;
        std::vector<int16_t> diff(tone.size());
        for (size_t i = 0; i < tone.size(); ++i)
            diff[i] = static_cast<int16_t>(sound->samples[i] - tone[i]);
        EXPECT_LT(Rms(diff.data(), diff.size()), 0.05 * in);
    }
}

TEST(AudioDecoder, RefusesWhatIsNoSound) {
    std::string error;
    // Empty input fails with an error message; 4000 bytes of one repeated value fail under both
    // type hints.
    EXPECT_EQ(DecodeSoundImage({}, "wav", &error), nullptr);
    EXPECT_FALSE(error.empty());
    std::vector<uint8_t> junk(4000, 0x5A);
    EXPECT_EQ(DecodeSoundImage(junk, "wav", &error), nullptr);
    EXPECT_EQ(DecodeSoundImage(junk, "mp3", &error), nullptr);
}

// Only RIFF/WAVE and MP3 reach libsndfile, held whole or streamed: its other readers are never
// wanted, and its Ogg reader leaks on a damaged file (the leak checker at exit catches it).
TEST(AudioDecoder, OnlyWavAndMp3AreOpened) {
    const std::vector<int16_t> tone = Sine(4000, 1, 22050, 440, 8000);
    std::vector<uint8_t> ogg = Encode(SF_FORMAT_OGG | SF_FORMAT_VORBIS, 22050, 1, tone);
    ASSERT_GT(ogg.size(), 400u);
    std::vector<uint8_t> damagedOgg = ogg;
    for (size_t i = 100; i < 300; ++i)
        damagedOgg[i] ^= 0x55;
    const std::vector<uint8_t> mp3 = Encode(SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 22050, 1, tone);
    ASSERT_FALSE(mp3.empty());
    // An ID3v2 header: "ID3", version 3.0, no flags and a size of 20, followed by 20 zero bytes,
    // for 30 bytes before the MP3 data.
    std::vector<uint8_t> tagged = {'I', 'D', '3', 3, 0, 0, 0, 0, 0, 20}; // a tag of 20 bytes of padding
    tagged.resize(30, 0);
    tagged.insert(tagged.end(), mp3.begin(), mp3.end());
    std::vector<uint8_t> riffAvi = Wav(22050, 1, 16, tone);
    // Bytes 8..11 of a RIFF file name its form; writing "AVI " there leaves a RIFF file that is
    // not WAVE.
    std::memcpy(&riffAvi[8], "AVI ", 4);

    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool opens;
    };
    const Case cases[] = {
        {"WAV", Wav(22050, 1, 16, tone), true},
        {"MP3", mp3, true},
        {"MP3 behind an ID3 tag", tagged, true},
        {"Ogg", ogg, false},
        {"damaged Ogg", damagedOgg, false},
        {"FLAC", Encode(SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 22050, 1, tone), false},
        {"AIFF", Encode(SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 22050, 1, tone), false},
        {"RIFF that is not WAVE", riffAvi, false},
    };
    TempGameRoot root;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_GT(c.bytes.size(), 12u);
        std::string error;
        // Every case is passed with the "mp3" hint, so the bytes alone decide whether it opens;
        // each refusal must give the same message.
        auto sound = DecodeSoundImage(c.bytes, "mp3", &error);
        EXPECT_EQ(sound != nullptr, c.opens) << error;
        if (!c.opens) {
            EXPECT_EQ(error, "Unsupported sound format.");
        }
        // The same bytes are then written as a file and opened for streaming, which must accept
        // and refuse exactly as the whole decode does.
        root.WriteFile("Sounds/x.mp3", c.bytes);
        error.clear();
        auto stream = OpenSoundFile("..\\Sounds\\x.mp3", &error);
        EXPECT_EQ(stream != nullptr, c.opens) << error;
        if (!c.opens) {
            EXPECT_EQ(error, "Unsupported sound format.");
        }
    }
}

TEST(AudioDecoder, ASoundHeldWholeIsCappedInSamples) {
    // The cap is ten minutes of 44.1 kHz stereo: 44100 * 2 * 600 = 52,920,000 samples.
    EXPECT_EQ(kMaxSoundImageSamples, 44100u * 2 * 600);
    const std::vector<uint8_t> stereo = Wav(22050, 2, 16, Ramp(1000, 2));
    const std::vector<uint8_t> mono = Wav(22050, 1, 16, Ramp(2000, 1));
    std::string error;
    for (const auto* file : {&stereo, &mono}) {
        // The cap counts samples, not frames: 1000 stereo frames and 2000 mono frames are both
        // 2000 samples, so a cap of 2000 passes and 1999 is refused.
        auto sound = DecodeSoundImage(*file, "wav", &error, 2000);
        ASSERT_NE(sound, nullptr) << error;
        EXPECT_EQ(sound->samples.size(), 2000u);
        EXPECT_EQ(DecodeSoundImage(*file, "wav", &error, 1999), nullptr);
        EXPECT_EQ(error, "Sound too long to hold in memory.");
    }
}

TEST(AudioDecoder, StreamsAGamePathAndSeeks) {
    TempGameRoot root;
    std::vector<int16_t> samples = Ramp(3000, 2);
    root.WriteFile("Sounds/Ramp.WAV", Wav(44100, 2, 16, samples));

    std::string error;
    EXPECT_EQ(OpenSoundFile("..\\Sounds\\missing.wav", &error), nullptr);
    EXPECT_EQ(error, "File not found.");

    // The name differs from "Ramp.WAV" in case, and the lookup is still expected to find it.
    auto source = OpenSoundFile("..\\sounds\\ramp.wav", &error);
    ASSERT_NE(source, nullptr) << error;
    EXPECT_EQ(source->SampleRate(), 44100);
    EXPECT_EQ(source->Channels(), 2);
    std::vector<int16_t> got(4000 * 2);
    // Asking for 4000 frames from a 3000-frame file returns 3000 and marks the source ended.
    EXPECT_EQ(source->Read(got.data(), 4000), 3000u);
    EXPECT_TRUE(source->Ended());
    EXPECT_TRUE(std::equal(samples.begin(), samples.end(), got.begin()));
    ASSERT_TRUE(source->Seek(2500));
    EXPECT_FALSE(source->Ended());
    EXPECT_EQ(source->Read(got.data(), 10), 10u);
    // Seek takes frames, so frame 2500 of stereo data starts at interleaved sample 5000, and
    // seeking clears Ended.
    EXPECT_EQ(got[0], samples[5000]);
}

// A streamed file is read through a buffer much smaller than these files: what it plays, from the
// start and after seeks back and forth across the file, matches the same file decoded whole.
TEST(AudioDecoder, StreamedFileMatchesTheWholeDecodeAcrossSeeks) {
    const std::vector<int16_t> stereo = Sine(200000, 2, 44100, 440, 8000);
    const std::vector<int16_t> wide = Sine(30000, 3, 22050, 300, 6000);
    // Noise, so the MP3 encoder cannot make the file small.
    std::vector<int16_t> noise(200000 * 2);
    uint32_t seed = 1;
    for (int16_t& v : noise) {
        // A linear congruential step; (seed >> 16) % 16000 - 8000 gives values from -8000 to 7999.
        seed = seed * 1664525 + 1013904223;
        v = static_cast<int16_t>((seed >> 16) % 16000) - 8000;
    }
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* type;
    } cases[] = {
        {"16-bit stereo WAV", Wav(44100, 2, 16, stereo), "wav"},
        {"IMA ADPCM WAV", Encode(SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM, 44100, 2, stereo), "wav"},
        {"three-channel WAV", Wav(22050, 3, 16, wide), "wav"},
        {"MP3", Encode(SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 44100, 2, noise), "mp3"},
    };
    TempGameRoot root;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every file must exceed 70000 bytes, so streaming has to refill its buffer many times.
        ASSERT_GT(c.bytes.size(), 70000u);
        std::string error;
        auto whole = DecodeSoundImage(c.bytes, c.type, &error);
        ASSERT_NE(whole, nullptr) << error;
        const size_t channels = static_cast<size_t>(whole->channels);
        const size_t frames = whole->Frames();
        root.WriteFile(std::string("Sounds/s.") + c.type, c.bytes);
        auto source = OpenSoundFile(std::string("..\\Sounds\\s.") + c.type, &error);
        ASSERT_NE(source, nullptr) << error;
        EXPECT_EQ(source->SampleRate(), whole->sampleRate);
        EXPECT_EQ(source->Channels(), whole->channels);
        std::vector<int16_t> got((frames + 100) * channels);
        size_t read = 0;
        // Reads in chunks of at most 777 frames until Read returns 0; the 100 spare frames would
        // catch a stream that returns more than the whole decode.
        while (size_t n =
                   source->Read(got.data() + read * channels, std::min<size_t>(777, frames + 100 - read)))
            read += n;
        ASSERT_EQ(read, frames);
        EXPECT_TRUE(std::equal(whole->samples.begin(), whole->samples.end(), got.begin()));
        // Seeks jump back and forth, to near the end, the start, the middle and the last frame,
        // where only one frame is left to read.
        for (size_t at : {frames - 500, size_t{100}, frames / 2, size_t{0}, frames - 1}) {
            SCOPED_TRACE(at);
            ASSERT_TRUE(source->Seek(at));
            const size_t want = std::min<size_t>(400, frames - at);
            ASSERT_EQ(source->Read(got.data(), want), want);
            EXPECT_TRUE(std::equal(got.begin(), got.begin() + static_cast<std::ptrdiff_t>(want * channels),
                                   whole->samples.begin() + static_cast<std::ptrdiff_t>(at * channels)));
        }
    }
}

} // namespace
