// What start-up and the start of a spin pay for: a full-screen picture read from its .psd file, a
// message box with no display to show it (the stand-in data shows dozens), and a short sound stream
// started again at a spin after it played whole.
//
// Recorded (Release, medians of 5 runs in turns on a loaded 8-core machine):
//   picture: 43.0-48.2 ms CPU before (a zeroed surface and zeroed planes, then copies), 32.5-39.8 ms
//     after (decoded straight into fresh memory);
//   box on the dummy driver: 8.6-9.4 ms CPU and 154-166 ms of waiting before (external dialog
//     programs tried first), 0.09-0.13 us after;
//   stream started at a spin: 188-195 us CPU before (a seek and a decoded prefill), 15-16 us after
//     (rewound in its buffer; most of what is left is the benchmark's own pause of its timer).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/BenchFiles.h"
#include "media/ZandorSurface.h"
#include "platform/AudioDecoder.h"
#include "platform/Display.h"
#include "platform/MessageBox.h"
#include "platform/Mixer.h"
#include "tests/media/PsdFixture.h"
#include "tests/support/SoundFixtures.h"

namespace {

// A screen-sized picture with alpha, PackBits, with some detail so the runs are short and long.
void LoadFullScreenPicture(benchmark::State& state) {
    Display::Create(false, true);
    Display::SetMode(32);
    PsdFixture psd = PsdFixture::Solid(kScreenWidth, kScreenHeight, 0, 0, 0, 255);
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) {
            const size_t i = static_cast<size_t>(y) * kScreenWidth + x;
            psd.planes[0][i] = static_cast<uint8_t>(x / 16 * 7);
            psd.planes[1][i] = static_cast<uint8_t>(y / 8 * 3);
            psd.planes[3][i] = static_cast<uint8_t>(x < 400 ? 255 : (x * y) & 0xFF);
        }
    psd.packBits = true;
    const std::string path = WriteBenchFile("picture.psd", psd.Build());
    if (ZandorSurface probe; !probe.Load(path, true)) {
        state.SkipWithError("the picture cannot be read");
        return;
    }
    for (auto _ : state) {
        ZandorSurface picture;
        benchmark::DoNotOptimize(picture.Load(path, true));
    }
    state.counters["pictures"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(LoadFullScreenPicture)->Unit(benchmark::kMicrosecond);

// A window on the dummy video driver, as in a headless run of the whole program.
void MessageBoxWithoutDisplay(benchmark::State& state) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (!Display::Create(true, false)) {
        state.SkipWithError("no dummy video driver");
        return;
    }
    // The lines go where nobody reads them rather than between the figures.
    if (!std::freopen("/dev/null", "w", stderr)) state.SkipWithError("standard error cannot be moved");
    for (auto _ : state)
        ShowMessageBox("Uh-oh!", "Load of file: '..\\Gfx\\Missing.psd' failed!");
    Display::Destroy();
    state.counters["boxes"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(MessageBoxWithoutDisplay)->Unit(benchmark::kMicrosecond);

// A lever sound of 0.8 s (MP3, as the machines ship them) started at each spin after it played whole.
void ShortStreamStartedAtSpin(benchmark::State& state) {
    const std::vector<uint8_t> mp3 =
        SoundFixtures::Encode(SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 44100, 2,
                              SoundFixtures::Sine(35280, 2, 44100, 440.0, 8000.0));
    if (mp3.empty()) {
        state.SkipWithError("no MP3 encoder");
        return;
    }
    const std::string path = WriteBenchFile("lever.mp3", mp3);
    Mixer mixer;
    const AudioStreamId stream = mixer.AddStream(OpenSoundFile(path, nullptr));
    if (!stream) {
        state.SkipWithError("the sound cannot be read");
        return;
    }
    std::vector<int16_t> out(1024 * 2);
    const auto playToTheEnd = [&] {
        while (mixer.StreamStatus(stream) == AudioStatus::Playing) {
            mixer.RefillStreams();
            mixer.Mix(out.data(), 1024);
        }
    };
    mixer.StartStream(stream);
    playToTheEnd();
    for (auto _ : state) {
        mixer.StartStream(stream);
        state.PauseTiming();
        playToTheEnd();
        state.ResumeTiming();
    }
    state.counters["starts"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(ShortStreamStartedAtSpin)->Unit(benchmark::kMicrosecond);

} // namespace
