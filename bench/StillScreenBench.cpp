// What a still screen costs the whole process in a real window: the cashier, the lobby and a machine at
// rest, each left alone for some seconds once it has loaded and settled; full screen, or windowed when
// the root holds the windowed-mode marker file. Needs a display (DISPLAY) and a
// game root whose Program folder is the working folder (VANTARO_BENCH_ROOT); scripts/idle-figures starts
// a virtual display, makes the root and prints the figures beside their target.
#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/GameProgram.h"
#include "bench/BenchPlayer.h"
#include "casino/CasinoGameClass.h"
#include "casino/GameManager.h"
#include "casino/ScreenIds.h"
#include "media/ScreenFrame.h"
#include "platform/Display.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto SettleTime = std::chrono::seconds(2);
constexpr auto MeasuredTime = std::chrono::seconds(5);

double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void StillScreen(benchmark::State& state) {
    const char* root = std::getenv("VANTARO_BENCH_ROOT");
    if (!root || !WriteBenchPlayer(root, "Still7", "Still", 7, 250000) ||
        chdir((std::string(root) + "/Program").c_str()) != 0) {
        state.SkipWithError("VANTARO_BENCH_ROOT is not a game root");
        return;
    }
    const int screenId = static_cast<int>(state.range(0));
    double cpu = 0, wall = 0;
    unsigned shown = 0, passes = 0, composed = 0, composedInPart = 0;
    // Wall time of each pass that showed a new picture: a pass that shows one does not wait, so this
    // is what drawing and showing it took, the delay it adds to input taken in that pass.
    std::vector<double> showingPassMs;
    bool measured = false;
    for (auto _ : state) {
        bool asked = false;
        Clock::time_point loadedAt{}, start{}, lastPass{};
        double cpuStart = 0;
        unsigned shownStart = 0, shownBefore = 0, composedStart = 0, inPartStart = 0;
        GameRunOptions options;
        options.afterPass = [&](GameManager& manager) {
            CasinoGameClass* screen = manager.CurrentScreen();
            if (!screen) return;
            if (screen->gameId != screenId) {
                if (!asked && screen->IsLoaded()) {
                    manager.RequestScreenSwitch(screenId, false);
                    asked = true;
                }
                return;
            }
            if (!screen->IsLoaded()) return;
            const Clock::time_point now = Clock::now();
            if (loadedAt == Clock::time_point{}) loadedAt = now;
            if (start == Clock::time_point{}) {
                if (now - loadedAt < SettleTime) return;
                start = now;
                cpuStart = ProcessCpuSeconds();
                shownStart = shownBefore = Display::PresentCount();
                composedStart = ScreenFramesComposed();
                inPartStart = ScreenFramesComposedInPart();
            } else if (now - start >= MeasuredTime) {
                cpu = ProcessCpuSeconds() - cpuStart;
                wall = std::chrono::duration<double>(now - start).count();
                shown = Display::PresentCount() - shownStart;
                composed = ScreenFramesComposed() - composedStart;
                composedInPart = ScreenFramesComposedInPart() - inPartStart;
                measured = true;
                QuitRequested = 1;
            } else {
                ++passes;
                if (Display::PresentCount() != shownBefore)
                    showingPassMs.push_back(
                        std::chrono::duration<double, std::milli>(now - lastPass).count());
                shownBefore = Display::PresentCount();
            }
            lastPass = now;
        };
        if (RunGame(options) != 0 || !measured) {
            state.SkipWithError("the game did not run in a window");
            return;
        }
    }
    state.counters["core_percent"] = 100.0 * cpu / wall;
    state.counters["shown_per_s"] = shown / wall;
    state.counters["passes_per_s"] = passes / wall;
    state.counters["composed_per_s"] = composed / wall;
    state.counters["composed_in_part_per_s"] = composedInPart / wall;
    if (!showingPassMs.empty()) {
        std::sort(showingPassMs.begin(), showingPassMs.end());
        state.counters["showing_pass_median_ms"] = showingPassMs[showingPassMs.size() / 2];
        state.counters["showing_pass_max_ms"] = showingPassMs.back();
    }
}
BENCHMARK(StillScreen)
    ->ArgName("screen")
    ->Arg(kCashierScreenId)
    ->Arg(kLobbyScreenId)
    ->Arg(0)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
