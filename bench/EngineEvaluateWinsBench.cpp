#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "tests/engine/TestMachine.h"

namespace {
struct Window {
    int32_t cells[ReelCount][RowCount];
};

// Windows as the reels would show them: three neighbouring strip positions of each reel.
std::vector<Window> RandomWindows(const TestMachine& machine, size_t count) {
    std::mt19937 generator(5489);
    std::vector<Window> windows(count);
    for (Window& window : windows)
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            const uint32_t stop = generator() & 63;
            for (int32_t row = 0; row < RowCount; ++row)
                window.cells[reel][row] = machine.reelStrips[reel][(stop + 62 + row) & 63];
        }
    return windows;
}

void EvaluateWinsOnRandomWindows(benchmark::State& state) {
    TestMachine machine;
    machine.SetBet(25, 5);
    machine.bonusRule = [&machine] { machine.CheckBonusTriggerAnywhere(); };
    const std::vector<Window> windows = RandomWindows(machine, 4096);
    size_t next = 0;
    for (auto _ : state) {
        machine.SetWindow(windows[next].cells);
        next = (next + 1) % windows.size();
        machine.spinWin = 0;
        machine.bonusTriggered = 0;
        std::fill(std::begin(machine.lineWins), std::end(machine.lineWins), 0);
        std::fill(std::begin(machine.lineSymbol), std::end(machine.lineSymbol), 0);
        std::fill(std::begin(machine.lineRunLength), std::end(machine.lineRunLength), 0);
        std::fill(&machine.winCells[0][0], &machine.winCells[0][0] + ReelCount * RowCount, 0);
        machine.EvaluateWins();
        benchmark::DoNotOptimize(machine.spinWin);
    }
    state.counters["evaluations"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    machine.creditMeter = 0;
}
BENCHMARK(EvaluateWinsOnRandomWindows);
} // namespace
