// What showing a picture in a window without a renderer costs the game: the whole 800 x 600 picture
// scaled onto a 1280 x 1024 desktop (what a pass with spinning reels pays, against the 3.3-3.5 ms a
// whole pass took through a software GL), a 400 x 80 strip of it (a machine at rest), and the compare
// that finds the changed areas of a still picture.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/Display.h"
#include "platform/WindowScaler.h"

namespace {

std::vector<uint8_t> Picture(int bytesPerPixel) {
    std::vector<uint8_t> picture(static_cast<size_t>(kScreenWidth) * kScreenHeight * bytesPerPixel);
    uint32_t seed = 12345;
    for (uint8_t& byte : picture) {
        seed = seed * 1664525u + 1013904223u;
        byte = static_cast<uint8_t>(seed >> 24);
    }
    return picture;
}

void ScalePicture(benchmark::State& state) {
    const int bits = static_cast<int>(state.range(0));
    const PixelRect changed =
        state.range(1) ? PixelRect{200, 300, 600, 380} : PixelRect{0, 0, kScreenWidth, kScreenHeight};
    const std::vector<uint8_t> picture = Picture(bits / 8);
    const Letterbox box = ComputeLetterbox(kScreenWidth, kScreenHeight, 1280, 1024);
    WindowScaler scaler;
    scaler.Prepare(kScreenWidth, kScreenHeight, bits, box.w, box.h);
    std::vector<uint32_t> window(static_cast<size_t>(1280) * 1024);
    auto* target = reinterpret_cast<uint8_t*>(window.data() + static_cast<size_t>(box.y) * 1280 + box.x);
    const PixelRect area = scaler.Affected(changed);
    for (auto _ : state) {
        scaler.Scale(picture.data(), kScreenWidth * bits / 8, target, 1280 * 4, area);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(ScalePicture)
    ->ArgNames({"bits", "strip"})
    ->Args({32, 0})
    ->Args({16, 0})
    ->Args({32, 1})
    ->Args({16, 1})
    ->Unit(benchmark::kMicrosecond);

void FindChangesOfStillPicture(benchmark::State& state) {
    const std::vector<uint8_t> picture = Picture(4), copy = picture;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            FindChangedAreas(copy.data(), picture.data(), kScreenWidth, kScreenHeight, kScreenWidth * 4, 4));
    }
}
BENCHMARK(FindChangesOfStillPicture)->Unit(benchmark::kMicrosecond);

} // namespace
