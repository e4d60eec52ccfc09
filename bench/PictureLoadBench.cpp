// What a change of the shown win pays for its pictures: a payline picture (652 x 330 with alpha,
// PackBits) and its five box frames (116 x 104), read and decoded from their files, against the same
// loads copied from the pictures kept in memory.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchFiles.h"
#include "media/PictureCache.h"
#include "media/ZandorSurface.h"
#include "platform/Display.h"
#include "tests/media/PsdFixture.h"

namespace {

// Lines and boxes on a see-through ground, as the win art is drawn.
std::string WriteWinPicture(const char* name, int w, int h) {
    PsdFixture psd = PsdFixture::Solid(w, h, 0, 0, 0, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = static_cast<size_t>(y) * w + x;
            const bool line = (y + x / 3) % 40 < 6 || x % 110 < 4 || y % 100 < 4;
            psd.planes[0][i] = line ? 255 : 0;
            psd.planes[1][i] = static_cast<uint8_t>(line ? x * 7 : 0);
            psd.planes[3][i] = line ? 255 : 0;
        }
    psd.packBits = true;
    const std::string path = WriteBenchFile(name, psd.Build());
    // Written long enough ago to be kept, as game data always is.
    std::error_code error;
    std::filesystem::last_write_time(
        path, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1), error);
    return path;
}

void LoadWinPictures(benchmark::State& state) {
    const bool kept = state.range(0) != 0;
    Display::Create(false, true);
    Display::SetMode(32);
    std::vector<std::string> paths = {WriteWinPicture("payline.psd", 652, 330)};
    for (int frame = 0; frame < 5; ++frame)
        paths.push_back(WriteWinPicture(("paybox" + std::to_string(frame) + ".psd").c_str(), 116, 104));
    ClearPictureCache();
    for (const std::string& path : paths)
        if (ZandorSurface probe; !probe.Load(path, true)) {
            state.SkipWithError("the pictures cannot be read");
            return;
        }
    for (auto _ : state) {
        if (!kept) ClearPictureCache();
        for (const std::string& path : paths) {
            ZandorSurface picture;
            benchmark::DoNotOptimize(picture.Load(path, true));
        }
    }
    ClearPictureCache();
    state.counters["changes"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(LoadWinPictures)->ArgName("kept")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
