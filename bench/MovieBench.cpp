// What a clip costs the frame that restarts it: symbol clips start again from their first picture many
// times a minute, each time in the middle of a frame of the game. Motion-JPEG AVI clips of 160 x 120
// pixels, as the stand-in data's, and MPEG-4 ones whose pictures refer to earlier and later ones. Also
// each next picture of a clip on show, opening a clip, which a bonus does in one frame, and stretching a
// clip's picture over most of the screen, which a machine with a background clip does every frame. Each
// should be a small part of the 4 ms a frame may take.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/BenchFiles.h"
#include "platform/Blitters.h"
#include "platform/MovieDecoder.h"
#include "tests/support/TestMovieFile.h"

namespace {

std::string WriteClip(AVCodecID codec) {
    const std::string name = codec == AV_CODEC_ID_MJPEG ? "clip-mjpeg.avi" : "clip-mpeg4.avi";
    TestAviClip clip;
    clip.width = 160;
    clip.height = 120;
    clip.frames = 30;
    clip.framesPerSecond = 15;
    clip.videoCodec = codec;
    const std::string path = WriteBenchFile(name.c_str(), {});
    if (path.empty() || !WriteTestAvi(path, clip)) return "";
    return path;
}

// The benchmark's clip opened, with room for one of its pictures; null, the benchmark skipped, when
// it does not open.
std::unique_ptr<MovieDecoder> OpenClip(benchmark::State& state, std::vector<uint8_t>& pixels) {
    auto decoder = OpenMovieDecoder(WriteClip(static_cast<AVCodecID>(state.range(0))), {});
    if (!decoder) {
        state.SkipWithError("the clip did not open");
        return nullptr;
    }
    pixels.resize(static_cast<size_t>(decoder->Width()) * decoder->Height() * 4);
    return decoder;
}

// One restart from a later picture and the picture after the first, as a clip shown in a loop has.
void BM_MovieRestart(benchmark::State& state) {
    std::vector<uint8_t> pixels;
    auto decoder = OpenClip(state, pixels);
    if (!decoder) return;
    for (auto _ : state) {
        decoder->GoToFrame(1);
        decoder->ResetPacing();
        bool ok = decoder->DecodeFrame();
        decoder->CopyFrame(pixels.data(), decoder->Width() * 4);
        decoder->NextFrame();
        ok = decoder->DecodeFrame() && ok;
        if (!ok) state.SkipWithError("a picture did not decode");
        benchmark::DoNotOptimize(pixels.data());
    }
}
BENCHMARK(BM_MovieRestart)->Arg(AV_CODEC_ID_MJPEG)->Arg(AV_CODEC_ID_MPEG4)->Unit(benchmark::kMicrosecond);

// The pictures of a clip in turn, as a clip on show costs every frame; one in thirty starts it again.
void BM_MovieNextFrame(benchmark::State& state) {
    std::vector<uint8_t> pixels;
    auto decoder = OpenClip(state, pixels);
    if (!decoder) return;
    for (auto _ : state) {
        decoder->NextFrame();
        if (!decoder->DecodeFrame()) state.SkipWithError("a picture did not decode");
        decoder->CopyFrame(pixels.data(), decoder->Width() * 4);
        benchmark::DoNotOptimize(pixels.data());
    }
}
BENCHMARK(BM_MovieNextFrame)->Arg(AV_CODEC_ID_MJPEG)->Arg(AV_CODEC_ID_MPEG4)->Unit(benchmark::kMicrosecond);

// Opening a clip and showing its first picture.
void BM_MovieOpen(benchmark::State& state) {
    const std::string path = WriteClip(static_cast<AVCodecID>(state.range(0)));
    for (auto _ : state) {
        auto decoder = OpenMovieDecoder(path, {});
        if (!decoder || !decoder->DecodeFrame()) state.SkipWithError("the clip did not open");
        benchmark::DoNotOptimize(decoder.get());
    }
}
BENCHMARK(BM_MovieOpen)->Arg(AV_CODEC_ID_MJPEG)->Arg(AV_CODEC_ID_MPEG4)->Unit(benchmark::kMicrosecond);

// A 160 x 120 picture stretched to 710 x 418 on an 800 x 600 screen of 32 bits.
void BM_MovieStretchedDraw(benchmark::State& state) {
    std::vector<uint8_t> picture(160 * 120 * 4), screen(800 * 600 * 4);
    for (size_t i = 0; i < picture.size(); ++i)
        picture[i] = static_cast<uint8_t>(i * 7);
    const BlitImage src{picture.data(), 160, 120, 160 * 4, 4, nullptr};
    const BlitImage dst{screen.data(), 800, 600, 800 * 4, 4, nullptr};
    for (auto _ : state) {
        BlitStretched(dst, BlitBox{46, 0, 756, 418}, src, BlitBox{0, 0, 800, 600});
        benchmark::DoNotOptimize(screen.data());
    }
}
BENCHMARK(BM_MovieStretchedDraw)->Unit(benchmark::kMicrosecond);

} // namespace
