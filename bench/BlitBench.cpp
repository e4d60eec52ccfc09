// Full-screen blits on 32 bits, each beside SDL's own software blitter doing the same job and a plain
// memcpy of the same bytes, reported as megapixels per second (the Mpixels rate).
#include <SDL.h>
#include <time.h>

#include <cstring>
#include <vector>

#include <benchmark/benchmark.h>

#include "media/ZandorSurface.h"
#include "platform/Display.h"

#if defined(VANTARO_HAVE_PIXMAN)
#include <pixman.h>
#endif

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

// A sprite-like mask: per row half transparent, a quarter opaque, a quarter partial. The bands move
// along by a pixel every four rows, so their edges fall anywhere in a row.
uint8_t BandValue(int band, int x, int y, int w) {
    if (band < w / 2) return 0;
    if (band < w * 3 / 4) return 255;
    return static_cast<uint8_t>(1 + (x * 7 + y * 3) % 254);
}

uint8_t MaskValue(int x, int y, int w) {
    return BandValue((x + y / 4) % w, x, y, w);
}

// The same bands with their edges at the same 8-pixel boundaries in every row.
uint8_t RowAlignedMaskValue(int x, int y, int w) {
    return BandValue(x % w, x, y, w);
}

std::vector<uint8_t> Picture(int w, int h, bool rowAligned = false) {
    std::vector<uint8_t> bgra(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &bgra[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = static_cast<uint8_t>(x * 3);
            p[1] = static_cast<uint8_t>(y * 5);
            p[2] = static_cast<uint8_t>(x ^ y);
            p[3] = rowAligned ? RowAlignedMaskValue(x, y, w) : MaskValue(x, y, w);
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

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// Our full-screen draw against another job on the same bytes, timed in turns on this thread's CPU clock
// so that the load of a shared machine weighs on both alike; reports how many times faster ours is
// beside the target.
template <typename Ours, typename Theirs>
void Against(benchmark::State& state, Ours ours, Theirs theirs, const char* name, double target) {
    double oursSeconds = 0, theirsSeconds = 0;
    for (auto _ : state) {
        const double t0 = ThreadSeconds();
        ours();
        benchmark::ClobberMemory();
        const double t1 = ThreadSeconds();
        theirs();
        benchmark::ClobberMemory();
        oursSeconds += t1 - t0;
        theirsSeconds += ThreadSeconds() - t1;
    }
    state.counters[name] = oursSeconds > 0 ? theirsSeconds / oursSeconds : 0.0;
    state.counters["target"] = target;
}

// The opaque draw should keep up with a plain copy of the same bytes (1x or more).
void OpaqueAgainstMemcpy(benchmark::State& state) {
    ZandorSurface& s = Surface(false, kW, kH);
    std::vector<uint8_t> from(static_cast<size_t>(kW) * kH * 4, 1), to(from.size());
    Against(
        state, [&] { s.Draw(0, 0); },
        [&] {
            std::memcpy(to.data(), from.data(), from.size());
            benchmark::DoNotOptimize(to.data());
        },
        "x_memcpy", 1.0);
}

#if defined(VANTARO_HAVE_PIXMAN)
// The masked draw against pixman's OVER of the same picture onto a screen-sized x8r8g8b8 image: on this
// benchmark's own picture (argument 0: band edges move along the rows) and on the row-aligned one (1).
void AlphaMaskAgainstPixman(benchmark::State& state) {
    const bool rowAligned = state.range(0) != 0;
    EnsureScreen();
    static std::vector<uint8_t> bytes[2] = {Picture(kW, kH, false), Picture(kW, kH, true)};
    static ZandorSurface surfaces[2];
    ZandorSurface& s = surfaces[rowAligned];
    if (s.Width() == 0) s.CreateFromPixels(kW, kH, true, 4, bytes[rowAligned].data());
    pixman_image_t* src = pixman_image_create_bits(
        PIXMAN_a8r8g8b8, kW, kH, reinterpret_cast<uint32_t*>(bytes[rowAligned].data()), kW * 4);
    std::vector<uint32_t> screen(static_cast<size_t>(kW) * kH, 0x00204060u);
    pixman_image_t* dst = pixman_image_create_bits(PIXMAN_x8r8g8b8, kW, kH, screen.data(), kW * 4);
    Against(
        state, [&] { s.Draw(0, 0); },
        [&] { pixman_image_composite32(PIXMAN_OP_OVER, src, nullptr, dst, 0, 0, 0, 0, 0, 0, kW, kH); },
        "x_pixman", 1.8);
    pixman_image_unref(dst);
    pixman_image_unref(src);
}
#endif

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
BENCHMARK(OpaqueAgainstMemcpy);
#if defined(VANTARO_HAVE_PIXMAN)
BENCHMARK(AlphaMaskAgainstPixman)->ArgName("row_aligned")->Arg(0)->Arg(1);
#endif
