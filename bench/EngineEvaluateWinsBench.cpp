// The engine's win evaluation over windows the reels could show. The tests' machine runs without its
// call log, and a bare machine (its rules as plain overrides, no harness at all) gives the reference:
// the two rates should stay within a few per cent of each other, so the figure is the engine's.
//
// Recorded (Release, CPU time, medians of 5 and 10 runs, both builds run in turns on the same loaded
// 8-core machine):
//   before (the test machine logging every call): 1.63-1.94 us an evaluation against 0.75-1.0 us for
//     the bare machine, 1.9x-2.0x, and 4.9x in a longer run as the log grows;
//   after: 0.90-1.01 us against 0.95-0.96 us, 0.93x-1.06x.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "tests/engine/TestMachine.h"

namespace {
struct Window {
    int32_t cells[ReelCount][RowCount];
};

// The test machine's default rules written as plain overrides: what a real machine costs.
class BareMachine : public TestMachine {
  public:
    BareMachine() : TestMachine(Options{.logCalls = false}) {}
    int32_t EvaluatePayline(PaylineSymbols symbols, int32_t line) override {
        return EvaluatePaylineWild11Bonus10(symbols, line);
    }
    void PayScatters() override { PayScattersSymbol9(); }
    void CheckInGameBonusTrigger() override {}
    void CheckBonusTrigger() override { CheckBonusTriggerAnywhere(); }
    void ClearSpinResults() override { FiveReelSlotGameClass::ClearSpinResults(); }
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

void Evaluate(benchmark::State& state, TestMachine& machine) {
    machine.SetBet(25, 5);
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

void EvaluateWinsOnRandomWindows(benchmark::State& state) {
    TestMachine machine({.logCalls = false});
    machine.bonusRule = [&machine] { machine.CheckBonusTriggerAnywhere(); };
    Evaluate(state, machine);
}
BENCHMARK(EvaluateWinsOnRandomWindows);

void EvaluateWinsWithoutHarness(benchmark::State& state) {
    BareMachine machine;
    Evaluate(state, machine);
}
BENCHMARK(EvaluateWinsWithoutHarness);
} // namespace
