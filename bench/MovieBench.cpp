// What a clip costs the frame that restarts it: symbol clips start again from their first picture many
// times a minute, each time in the middle of a frame of the game. Motion-JPEG AVI clips of 160 x 120
// pixels, as the stand-in data's, and MPEG-4 ones whose pictures refer to earlier and later ones. Also
// opening a clip, which a bonus does in one frame. The target is far below the 4 ms a frame may take.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchFiles.h"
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

// One restart from a later picture and the picture after the first, as a clip shown in a loop has.
void BM_MovieRestart(benchmark::State& state) {
    const std::string path = WriteClip(static_cast<AVCodecID>(state.range(0)));
    auto decoder = OpenMovieDecoder(path, {});
    if (!decoder) {
        state.SkipWithError("the clip did not open");
        return;
    }
    std::vector<uint8_t> pixels(static_cast<size_t>(decoder->Width()) * decoder->Height() * 4);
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

} // namespace
