// Full-screen blits on 32 bits, each beside SDL's own software blitter doing the same job and a plain
// memcpy of the same bytes, reported as megapixels per second (the Mpixels rate).
#include <SDL.h>

#include <cstring>
#include <vector>

#include <benchmark/benchmark.h>

#include "media/ZandorSurface.h"
#include "platform/Display.h"

namespace {

constexpr int kW = kScreenWidth;
constexpr int kH = kScreenHeight;
constexpr float kScale = 1.5f;
constexpr int kScaledW = 534; // x 1.5 fills the screen's width
constexpr int kScaledH = 400;

void EnsureScreen() {
    static bool made = [] {
        Display::Create(false, true);
        return Display::SetMode(32);
    }();
    (void)made;
}

// A sprite-like mask: per row half transparent, a quarter opaque, a quarter partial.
uint8_t MaskValue(int x, int y, int w) {
    int band = (x + y / 4) % w;
    if (band < w / 2) return 0;
    if (band < w * 3 / 4) return 255;
    return static_cast<uint8_t>(1 + (x * 7 + y * 3) % 254);
}

std::vector<uint8_t> Picture(int w, int h) {
    std::vector<uint8_t> bgra(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &bgra[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = static_cast<uint8_t>(x * 3);
            p[1] = static_cast<uint8_t>(y * 5);
            p[2] = static_cast<uint8_t>(x ^ y);
            p[3] = MaskValue(x, y, w);
        }
    return bgra;
}

ZandorSurface& Surface(bool withAlpha, int w, int h) {
    EnsureScreen();
    static ZandorSurface surfaces[2][2];
    ZandorSurface& s = surfaces[withAlpha][w == kW];
    if (s.Width() == 0) s.CreateFromPixels(w, h, withAlpha, 4, Picture(w, h).data());
    return s;
}

// SDL surfaces: the screen in the display's layout, and the picture with or without its alpha.
SDL_Surface* SdlScreen() {
    static SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGB888);
    return screen;
}

SDL_Surface* SdlPicture(bool withAlpha, int w, int h) {
    static std::vector<uint8_t> keep[2][2];
    static SDL_Surface* made[2][2] = {};
    SDL_Surface*& s = made[withAlpha][w == kW];
    if (!s) {
        keep[withAlpha][w == kW] = Picture(w, h);
        s = SDL_CreateRGBSurfaceWithFormatFrom(keep[withAlpha][w == kW].data(), w, h, 32, w * 4,
                                               withAlpha ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888);
        SDL_SetSurfaceBlendMode(s, withAlpha ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    }
    return s;
}

void Rate(benchmark::State& state, int64_t pixels) {
    state.counters["Mpixels"] =
        benchmark::Counter(static_cast<double>(pixels) * static_cast<double>(state.iterations()) / 1e6,
                           benchmark::Counter::kIsRate);
}

void Memcpy(benchmark::State& state) {
    std::vector<uint8_t> from(static_cast<size_t>(kW) * kH * 4, 1), to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    Rate(state, int64_t{kW} * kH);
}

void Opaque(benchmark::State& state) {
    ZandorSurface& s = Surface(false, kW, kH);
    for (auto _ : state) {
        s.Draw(0, 0);
        benchmark::ClobberMemory();
    }
    Rate(state, int64_t{kW} * kH);
}

void OpaqueSdl(benchmark::State& state) {
    SDL_Surface* src = SdlPicture(false, kW, kH);
    for (auto _ : state) {
        SDL_BlitSurface(src, nullptr, SdlScreen(), nullptr);
        benchmark::ClobberMemory();
    }
    Rate(state, int64_t{kW} * kH);
}

void AlphaMask(benchmark::State& state) {
    ZandorSurface& s = Surface(true, kW, kH);
    for (auto _ : state) {
        s.Draw(0, 0);
        benchmark::ClobberMemory();
    }
    Rate(state, int64_t{kW} * kH);
}

void AlphaMaskSdl(benchmark::State& state) {
    SDL_Surface* src = SdlPicture(true, kW, kH);
    for (auto _ : state) {
        SDL_BlitSurface(src, nullptr, SdlScreen(), nullptr);
        benchmark::ClobberMemory();
    }
    Rate(state, int64_t{kW} * kH);
}

void ConstantAlpha(benchmark::State& state) {
    ZandorSurface& s = Surface(false, kW, kH);
    for (auto _ : state) {
        s.DrawBlended(0, 0, 128);
        benchmark::ClobberMemory();
    }
    Rate(state, int64_t{kW} * kH);
}

void ConstantAlphaSdl(benchmark::State& state) {
    SDL_Surface* src = SdlPicture(false, kW, kH);
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceAlphaMod(src, 128);
    for (auto _ : state) {
        SDL_BlitSurface(src, nullptr, SdlScreen(), nullptr);
        benchmark::ClobberMemory();
    }
    SDL_SetSurfaceAlphaMod(src, 255);
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
    Rate(state, int64_t{kW} * kH);
}

void ScaledAlpha(benchmark::State& state) {
    ZandorSurface& s = Surface(true, kScaledW, kScaledH);
    for (auto _ : state) {
        s.DrawScaled(0, 0, kScale);
        benchmark::ClobberMemory();
    }
    Rate(state, int64_t{kW} * kH);
}

void ScaledAlphaSdl(benchmark::State& state) {
    SDL_Surface* src = SdlPicture(true, kScaledW, kScaledH);
    SDL_Rect dest{0, 0, static_cast<int>(kScaledW * kScale), static_cast<int>(kScaledH * kScale)};
    for (auto _ : state) {
        SDL_Rect d = dest;
        SDL_BlitScaled(src, nullptr, SdlScreen(), &d);
        benchmark::ClobberMemory();
    }
    Rate(state, int64_t{kW} * kH);
}

} // namespace

BENCHMARK(Memcpy);
BENCHMARK(Opaque);
BENCHMARK(OpaqueSdl);
BENCHMARK(AlphaMask);
BENCHMARK(AlphaMaskSdl);
BENCHMARK(ConstantAlpha);
BENCHMARK(ConstantAlphaSdl);
BENCHMARK(ScaledAlpha);
BENCHMARK(ScaledAlphaSdl);
