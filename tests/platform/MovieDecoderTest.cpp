#include <cstring>
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/MovieDecoder.h"
#include "platform/MovieFramePacer.h"
#include "platform/MovieLibrary.h"
#include "tests/support/TestMovieFile.h"
#include "tests/support/TestPlatform.h"

namespace {

constexpr const char* kClip = "..\\Gfx\\Movies\\Clip.avi";

class MovieDecoderTest : public ::testing::Test {
  protected:
    MovieDecoderTest() { UseManualClock(50000); }
    ~MovieDecoderTest() override { UseRealClock(); }

    void WriteClip(const TestAviClip& clip, const std::string& relative = "Gfx/Movies/Clip.avi") {
        root.MakeFolder("Gfx/Movies");
        ASSERT_TRUE(WriteTestAvi(root.Root() + "/" + relative, clip));
    }

    // Every pixel of the decoded frame against the frame the clip was written with.
    static void ExpectFrame(const MovieDecoder& decoder, int frame, bool alpha) {
        const int width = decoder.Width(), height = decoder.Height();
        const int pitch = width * 4 + 8; // a pitch wider than the row must be kept
        std::vector<uint8_t> pixels(static_cast<size_t>(pitch) * height, 0xEE);
        decoder.CopyFrame(pixels.data(), pitch);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                uint8_t expected[4];
                TestAviPixel(frame, x, y, expected);
                if (!alpha) expected[3] = 255;
                const uint8_t* got = &pixels[static_cast<size_t>(y) * pitch + x * 4];
                ASSERT_EQ(0, std::memcmp(got, expected, 4)) << "frame " << frame << " at " << x << "," << y;
            }
        EXPECT_EQ(pixels[width * 4], 0xEE) << "bytes past the row are left alone";
    }

    TempGameRoot root;
};

TEST_F(MovieDecoderTest, EncodedClipDecodesFrameByFrameWithExactPixels) {
    WriteClip({});
    for (bool alpha : {false, true}) {
        MovieOpenOptions options;
        options.withAlpha = alpha;
        auto decoder = OpenMovieDecoder("..\\gfx\\MOVIES\\clip.AVI", options);
        ASSERT_NE(decoder, nullptr);
        EXPECT_EQ(decoder->Width(), 6);
        EXPECT_EQ(decoder->Height(), 4);
        EXPECT_EQ(decoder->FrameCount(), 5u);
        EXPECT_EQ(decoder->CurrentFrame(), 1u);
        EXPECT_DOUBLE_EQ(decoder->FrameRate(), 10);
        for (int frame = 1; frame <= 5; ++frame) {
            EXPECT_EQ(decoder->CurrentFrame(), static_cast<uint32_t>(frame));
            ASSERT_TRUE(decoder->DecodeFrame());
            ExpectFrame(*decoder, frame, alpha);
            decoder->NextFrame();
        }
        EXPECT_EQ(decoder->CurrentFrame(), 1u) << "after the last frame comes the first";
    }
}

TEST_F(MovieDecoderTest, GoingToAFrameBackwardsOrForwardsGivesThatPicture) {
    WriteClip({});
    auto decoder = OpenMovieDecoder(kClip, {});
    ASSERT_NE(decoder, nullptr);
    for (uint32_t target : {4u, 2u, 2u, 5u, 1u, 3u}) {
        decoder->GoToFrame(target);
        EXPECT_EQ(decoder->CurrentFrame(), target);
        ASSERT_TRUE(decoder->DecodeFrame());
        ExpectFrame(*decoder, static_cast<int>(target), false);
    }
    decoder->GoToFrame(0);
    EXPECT_EQ(decoder->CurrentFrame(), 1u);
    decoder->GoToFrame(99);
    EXPECT_EQ(decoder->CurrentFrame(), 5u);
}

// Starting again from the first frame, or going back to any earlier one, from the middle or after the
// end, gives exactly the pictures of the first play, for coders whose pictures stand alone and for one
// whose pictures refer to earlier and later ones. It reads the file already open: a clip that restarts
// often must not pay for opening it again.
TEST_F(MovieDecoderTest, RestartsAndGoingBackGiveThePicturesOfTheFirstPlay) {
    for (AVCodecID codec : {AV_CODEC_ID_FFV1, AV_CODEC_ID_MJPEG, AV_CODEC_ID_MPEG4}) {
        SCOPED_TRACE(codec);
        TestAviClip clip;
        clip.width = 32;
        clip.height = 16;
        clip.frames = 9;
        clip.videoCodec = codec;
        clip.sound.assign(4000, 100); // sound packets between the pictures
        WriteClip(clip);
        auto decoder = OpenMovieDecoder(kClip, {});
        ASSERT_NE(decoder, nullptr);
        ASSERT_EQ(decoder->FrameCount(), 9u);
        auto picture = [&] {
            std::vector<uint8_t> pixels(32 * 16 * 4);
            decoder->CopyFrame(pixels.data(), 32 * 4);
            return pixels;
        };
        std::vector<std::vector<uint8_t>> firstPlay;
        for (uint32_t frame = 1; frame <= 9; ++frame, decoder->NextFrame()) {
            ASSERT_TRUE(decoder->DecodeFrame());
            firstPlay.push_back(picture());
        }
        EXPECT_NE(firstPlay[0], firstPlay[1]);
        std::filesystem::remove(root.Root() + "/Gfx/Movies/Clip.avi");
        for (uint32_t frame : {1u, 2u, 3u, 4u, 1u, 2u, 9u, 1u, 6u, 5u, 9u, 8u, 1u, 1u}) {
            decoder->GoToFrame(frame);
            ASSERT_TRUE(decoder->DecodeFrame()) << "frame " << frame;
            EXPECT_EQ(picture(), firstPlay[frame - 1]) << "frame " << frame;
        }
    }
}

TEST_F(MovieDecoderTest, FramesAreDueByTheClipsRateOrTheOneAskedFor) {
    WriteClip({});
    for (double rate : {0.0, 25.0}) {
        MovieOpenOptions options;
        options.frameRate = rate;
        auto decoder = OpenMovieDecoder(kClip, options);
        ASSERT_NE(decoder, nullptr);
        const uint32_t interval = rate > 0 ? 40 : 100;
        EXPECT_TRUE(decoder->IsNextFrameDue()) << "the first frame is due at once";
        ASSERT_TRUE(decoder->DecodeFrame());
        EXPECT_FALSE(decoder->IsNextFrameDue());
        AdvanceManualTime(interval - 1);
        EXPECT_FALSE(decoder->IsNextFrameDue());
        AdvanceManualTime(1);
        EXPECT_TRUE(decoder->IsNextFrameDue());
        EXPECT_TRUE(decoder->ShouldSkipFrame()) << "frame 2 is due while frame 1 is current";
        decoder->NextFrame();
        ASSERT_TRUE(decoder->DecodeFrame());
        EXPECT_FALSE(decoder->ShouldSkipFrame());
        // On the last frame nothing is skipped, however late, so the end is always seen.
        decoder->GoToFrame(5);
        AdvanceManualTime(interval * 2);
        EXPECT_FALSE(decoder->ShouldSkipFrame());
    }
}

TEST(MovieFramePacer, FallsBehindByWholeFramesAndStartsAgainAfterALongPause) {
    UseManualClock(1000);
    MovieFramePacer pacer(20); // 50 ms a frame
    EXPECT_TRUE(pacer.IsNextFrameDue());
    EXPECT_FALSE(pacer.IsBehind());
    pacer.FrameShown(false); // frame 1 at 1000
    AdvanceManualTime(120);  // frames 2 (1050) and 3 (1100) are due
    EXPECT_TRUE(pacer.IsBehind());
    pacer.FrameShown(false);
    EXPECT_TRUE(pacer.IsBehind());
    pacer.FrameShown(false);
    EXPECT_FALSE(pacer.IsBehind()) << "frame 4 is due at 1150";
    AdvanceManualTime(29);
    EXPECT_FALSE(pacer.IsNextFrameDue());
    AdvanceManualTime(1);
    EXPECT_TRUE(pacer.IsNextFrameDue());

    // A pause longer than a quarter second: the pace starts again at the next frame.
    AdvanceManualTime(1000);
    pacer.FrameShown(false);
    EXPECT_FALSE(pacer.IsBehind());
    AdvanceManualTime(50);
    EXPECT_TRUE(pacer.IsNextFrameDue());

    // Showing the same frame again (a still) never leaves the pace behind.
    AdvanceManualTime(200);
    pacer.FrameShown(true);
    EXPECT_FALSE(pacer.IsBehind());

    pacer.Reset();
    EXPECT_TRUE(pacer.IsNextFrameDue());
    for (double bad : {0.0, -5.0, 1e9}) {
        pacer.SetFrameRate(bad);
        EXPECT_DOUBLE_EQ(pacer.FrameRate(), 15);
    }
    UseRealClock();
}

TEST_F(MovieDecoderTest, SoundTrackComesOutAsStereoAt44100) {
    TestAviClip clip;
    for (int i = 0; i < 3000; ++i) {
        clip.sound.push_back(static_cast<int16_t>(i * 7 - 9000));
        clip.sound.push_back(static_cast<int16_t>(-i * 3));
    }
    WriteClip(clip);
    auto decoder = OpenMovieDecoder(kClip, {});
    ASSERT_NE(decoder, nullptr);
    std::vector<int16_t> samples;
    ASSERT_TRUE(decoder->ReadSoundTrack(samples));
    EXPECT_EQ(samples, clip.sound);
    // Reading the sound leaves the pictures where they were.
    ASSERT_TRUE(decoder->DecodeFrame());
    ExpectFrame(*decoder, 1, false);

    // Mono at half the rate is resampled: twice the frames, two channels each.
    TestAviClip mono;
    mono.soundRate = 22050;
    mono.soundChannels = 1;
    mono.sound.assign(2205, 1000);
    WriteClip(mono, "Gfx/Movies/Mono.avi");
    decoder = OpenMovieDecoder("..\\Gfx\\Movies\\Mono.avi", {});
    ASSERT_NE(decoder, nullptr);
    ASSERT_TRUE(decoder->ReadSoundTrack(samples));
    EXPECT_NEAR(static_cast<double>(samples.size()), 4410 * 2, 64);
    EXPECT_EQ(samples[2000], samples[2001]) << "both channels carry the mono sound";
    EXPECT_NEAR(samples[2000], 1000, 2);

    WriteClip({}, "Gfx/Movies/Silent.avi");
    decoder = OpenMovieDecoder("..\\Gfx\\Movies\\Silent.avi", {});
    ASSERT_NE(decoder, nullptr);
    EXPECT_FALSE(decoder->ReadSoundTrack(samples));
    EXPECT_TRUE(samples.empty());
}

TEST_F(MovieDecoderTest, FilesThatAreNotMoviesAreRefused) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"text", "just some words, not a movie at all\n"},
        {"empty", ""},
        {"playlist", "#EXTM3U\n#EXT-X-TARGETDURATION:10\n#EXTINF:10,\nfile:///etc/passwd\n#EXT-X-ENDLIST\n"},
        {"concat list", "ffconcat version 1.0\nfile '/etc/passwd'\n"},
        {"bink signature only", std::string("BIKi") + std::string(8, '\xff')},
        {"riff without movie", std::string("RIFF\x10\0\0\0AVI LIST", 16)},
    };
    for (const Case& c : cases) {
        root.WriteFile("Gfx/Movies/Bad.bik", c.bytes);
        EXPECT_EQ(OpenMovieDecoder("..\\Gfx\\Movies\\Bad.bik", {}), nullptr) << c.name;
    }
    EXPECT_EQ(OpenMovieDecoder("..\\Gfx\\Movies\\Missing.bik", {}), nullptr);
    EXPECT_EQ(OpenMovieDecoder("..\\Gfx\\Movies", {}), nullptr) << "a folder";
}

// Cut short or overwritten in the middle, a clip either fails to open or plays what it can and then
// reports the failure; it never crashes and never loops forever.
TEST_F(MovieDecoderTest, DamagedClipsEndInsteadOfCrashing) {
    TestAviClip clip;
    clip.width = 64; // frames of a few kilobytes, so cuts and scribbles land inside pictures
    clip.height = 48;
    clip.frames = 8;
    clip.sound.assign(4000, 300);
    WriteClip(clip, "Gfx/Movies/Good.avi");
    const std::vector<uint8_t> good = root.ReadFile("Gfx/Movies/Good.avi");
    ASSERT_GT(good.size(), 400u);

    std::vector<std::vector<uint8_t>> damaged;
    for (size_t keep :
         {good.size() / 8, good.size() / 3, good.size() / 2, good.size() * 3 / 4, good.size() - 30})
        damaged.emplace_back(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(keep));
    for (size_t from : {good.size() / 3, good.size() / 2, good.size() * 2 / 3}) {
        std::vector<uint8_t> scribbled = good;
        for (size_t i = from; i < from + 200 && i < scribbled.size(); ++i)
            scribbled[i] = static_cast<uint8_t>(i * 37);
        damaged.push_back(scribbled);
    }
    for (size_t i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE(i);
        root.WriteFile("Gfx/Movies/Damaged.avi", damaged[i]);
        auto decoder = OpenMovieDecoder("..\\Gfx\\Movies\\Damaged.avi", {});
        if (!decoder) continue;
        EXPECT_LE(decoder->FrameCount(), 8u);
        std::vector<uint8_t> pixels(static_cast<size_t>(decoder->Width()) * decoder->Height() * 4);
        for (uint32_t step = 0; step < 2 * decoder->FrameCount() + 2; ++step) {
            if (decoder->DecodeFrame()) decoder->CopyFrame(pixels.data(), decoder->Width() * 4);
            decoder->NextFrame();
        }
        std::vector<int16_t> sound;
        decoder->ReadSoundTrack(sound);
        EXPECT_LE(sound.size(), 4000u);
    }
}

// The offset of picture n's chunk (from 1) in a written clip: the n-th "00dc" after the "movi" list.
size_t PictureChunk(const std::vector<uint8_t>& clip, int n) {
    std::string bytes(clip.begin(), clip.end());
    size_t at = bytes.find("movi");
    for (int i = 0; i < n && at != std::string::npos; ++i)
        at = bytes.find("00dc", at + 4);
    return at;
}

// The first picture too: the clip still opens, as one whose first picture the player never sees.
TEST_F(MovieDecoderTest, APictureThatCannotBeDecodedFailsEveryTimeAndTheOnesBeforeItStillPlay) {
    TestAviClip good;
    good.width = 64;
    good.height = 48;
    WriteClip(good, "Gfx/Movies/Good.avi");
    const std::vector<uint8_t> goodClip = root.ReadFile("Gfx/Movies/Good.avi");
    const struct {
        int damaged;
        std::vector<bool> decoded; // frames 1 to 5, twice
    } cases[] = {
        {3, {true, true, false, false, false, true, true, false, false, false}},
        {1, std::vector<bool>(10, false)},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.damaged);
        std::vector<uint8_t> clip = goodClip;
        size_t chunk = PictureChunk(clip, test.damaged);
        ASSERT_NE(chunk, std::string::npos);
        uint32_t length = 0;
        std::memcpy(&length, &clip[chunk + 4], 4);
        ASSERT_LE(chunk + 8 + length, clip.size());
        std::memset(&clip[chunk + 8], 0xFF, length);
        root.WriteFile("Gfx/Movies/Damaged.avi", clip);

        auto decoder = OpenMovieDecoder("..\\Gfx\\Movies\\Damaged.avi", {});
        ASSERT_NE(decoder, nullptr);
        std::vector<bool> decoded;
        for (int pass = 0; pass < 2; ++pass)
            for (uint32_t frame = 1; frame <= decoder->FrameCount(); ++frame) {
                decoder->GoToFrame(frame);
                decoded.push_back(decoder->DecodeFrame());
            }
        EXPECT_EQ(decoded, test.decoded);
        if (test.damaged > 2) {
            decoder->GoToFrame(2);
            ASSERT_TRUE(decoder->DecodeFrame());
            ExpectFrame(*decoder, 2, false);
        }
    }
}

// Each Motion JPEG picture declares its own size. A frame wider or taller than the side limit is a
// damaged frame, and one far larger than the clip (16000 x 16000 would take most of a gigabyte) is refused
// before the decoder makes room for it; the frames around it still play at the clip's size.
TEST_F(MovieDecoderTest, AFrameLargerThanTheSideLimitIsADamagedFrame) {
    const struct {
        int width, height;
        std::vector<bool> decoded; // frames 1 to 3
    } cases[] = {
        {4096, 8, {true, true, true}},
        {4097, 8, {true, false, true}},
        {8, 4097, {true, false, true}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::to_string(test.width) + " x " + std::to_string(test.height));
        TestAviClip clip;
        clip.width = 32;
        clip.height = 24;
        clip.frames = 3;
        clip.videoCodec = AV_CODEC_ID_MJPEG;
        clip.oddFrame = 2;
        clip.oddWidth = test.width;
        clip.oddHeight = test.height;
        WriteClip(clip);
        auto decoder = OpenMovieDecoder(kClip, {});
        ASSERT_NE(decoder, nullptr);
        std::vector<bool> decoded;
        for (uint32_t n = 1; n <= decoder->FrameCount(); ++n) {
            decoder->GoToFrame(n);
            decoded.push_back(decoder->DecodeFrame());
        }
        EXPECT_EQ(decoded, test.decoded);
        EXPECT_EQ(decoder->Width(), 32);
        EXPECT_EQ(decoder->Height(), 24);
    }

    // A frame whose header alone claims 16000 x 16000.
    TestAviClip small;
    small.width = 32;
    small.height = 24;
    small.frames = 3;
    small.videoCodec = AV_CODEC_ID_MJPEG;
    WriteClip(small);
    std::vector<uint8_t> bytes = root.ReadFile("Gfx/Movies/Clip.avi");
    const std::string text(bytes.begin(), bytes.end());
    // The start-of-frame segment of picture 2: marker, length, precision, then height and width.
    const size_t header = text.find(std::string("\xFF\xC0", 2), PictureChunk(bytes, 2));
    ASSERT_LT(header, PictureChunk(bytes, 3));
    for (size_t at : {header + 5, header + 7}) {
        bytes[at] = 16000 >> 8;
        bytes[at + 1] = 16000 & 0xFF;
    }
    root.WriteFile("Gfx/Movies/Clip.avi", bytes);
    auto decoder = OpenMovieDecoder(kClip, {});
    ASSERT_NE(decoder, nullptr);
    decoder->GoToFrame(2);
    EXPECT_FALSE(decoder->DecodeFrame());
}

// Offsets of the sound chunks ("01wb") between the "movi" list and the index of a written clip.
std::vector<size_t> SoundChunks(const std::vector<uint8_t>& clip) {
    std::string bytes(clip.begin(), clip.end());
    const size_t index = bytes.find("idx1");
    std::vector<size_t> chunks;
    for (size_t at = bytes.find("01wb", bytes.find("movi")); at < index; at = bytes.find("01wb", at + 4))
        chunks.push_back(at);
    return chunks;
}

// Each MP2 frame carries its own channel mode. Frames that say mono in a stereo track (one damaged
// frame, or a track that switches for good) still come out as stereo at 44100 Hz, with every frame
// before and after them.
TEST_F(MovieDecoderTest, SoundFramesThatChangeTheirChannelsAreConvertedEach) {
    TestAviClip clip;
    clip.soundCodec = AV_CODEC_ID_MP2;
    clip.sound.resize(1152 * 8 * 2);
    for (size_t i = 0; i < clip.sound.size(); ++i)
        clip.sound[i] = static_cast<int16_t>((i / 2 % 50) * 400 - 10000);
    WriteClip(clip, "Gfx/Movies/Stereo.avi");
    const std::vector<uint8_t> stereo = root.ReadFile("Gfx/Movies/Stereo.avi");
    const std::vector<size_t> chunks = SoundChunks(stereo);
    ASSERT_GE(chunks.size(), 8u);

    struct Case {
        const char* name;
        size_t first, last; // the frames marked mono
    };
    for (const Case& c : {Case{"one frame", 3, 3}, Case{"from the fourth frame on", 3, chunks.size() - 1},
                          Case{"the first frame", 0, 0}}) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> changed = stereo;
        for (size_t i = c.first; i <= c.last; ++i) {
            size_t header = chunks[i] + 8;
            ASSERT_EQ(changed[header], 0xFF);
            changed[header + 3] |= 0xC0; // channel mode: single channel
        }
        root.WriteFile("Gfx/Movies/Changed.avi", changed);
        auto decoder = OpenMovieDecoder("..\\Gfx\\Movies\\Changed.avi", {});
        ASSERT_NE(decoder, nullptr);
        std::vector<int16_t> samples;
        ASSERT_TRUE(decoder->ReadSoundTrack(samples));
        EXPECT_NEAR(static_cast<double>(samples.size()), 1152.0 * 8 * 2, 1152.0 * 2);
        ASSERT_TRUE(decoder->DecodeFrame());
    }
}

// A sound rate no recording has (a damaged header) leaves the clip silent; its pictures still play.
TEST_F(MovieDecoderTest, ASoundTrackAtAnImpossibleRateIsNotPlayed) {
    TestAviClip clip;
    clip.sound.assign(2000, 500);
    WriteClip(clip, "Gfx/Movies/Rate.avi");
    std::vector<uint8_t> bytes = root.ReadFile("Gfx/Movies/Rate.avi");
    const std::string text(bytes.begin(), bytes.end());
    const size_t format = text.find("strf", text.find("strf") + 4); // the sound stream's format
    ASSERT_NE(format, std::string::npos);
    for (uint32_t rate : {384000u, 2113973316u}) {
        SCOPED_TRACE(rate);
        std::memcpy(&bytes[format + 8 + 4], &rate, 4);
        root.WriteFile("Gfx/Movies/Rate.avi", bytes);
        auto decoder = OpenMovieDecoder("..\\Gfx\\Movies\\Rate.avi", {});
        ASSERT_NE(decoder, nullptr);
        std::vector<int16_t> samples;
        EXPECT_EQ(decoder->ReadSoundTrack(samples), rate <= 384000);
        ASSERT_TRUE(decoder->DecodeFrame());
        ExpectFrame(*decoder, 1, false);
    }
}

TEST_F(MovieDecoderTest, AFactoryCanStandInForFfmpeg) {
    std::string asked;
    SetMovieDecoderFactory([&](const std::string& path, const MovieOpenOptions& options) {
        asked = path + (options.withAlpha ? " alpha" : "");
        return std::unique_ptr<MovieDecoder>();
    });
    EXPECT_EQ(OpenMovieDecoder("x.bik", {true, 0}), nullptr);
    EXPECT_EQ(asked, "x.bik alpha");
    SetMovieDecoderFactory(nullptr);
    WriteClip({});
    EXPECT_NE(OpenMovieDecoder(kClip, {}), nullptr);
}

// FFmpeg is opened by name when the first movie is; a library that is missing or lacks a function
// leaves nothing half loaded, so movies fail to open instead of calling through a null pointer.
TEST(MovieLibraryTest, LoadsOnlyWhenEveryLibraryAndFunctionIsThere) {
    const MovieLibraryNames built = BuiltMovieLibraryNames();
    struct Case {
        const char* name;
        MovieLibraryNames names;
        bool loads;
    };
    MovieLibraryNames missing = built, lacking = built, newer = built;
    missing.avformat = "libvantaro-no-such-library.so";
    lacking.avcodec = built.avutil; // opens, but has none of the codec functions
    newer.swscale = "libswscale.so.9999";
    const Case cases[] = {
        {"as built", built, true},
        {"a library missing", missing, false},
        {"a library lacking functions", lacking, false},
        {"another major version", newer, false},
    };
    for (const Case& c : cases) {
        MovieLibrary library;
        EXPECT_EQ(library.Load(c.names), c.loads) << c.name;
        EXPECT_EQ(library.avformat_open_input != nullptr, c.loads) << c.name;
        EXPECT_EQ(library.av_malloc != nullptr, c.loads) << c.name;
    }
    EXPECT_NE(GetMovieLibrary(), nullptr);
}

} // namespace
