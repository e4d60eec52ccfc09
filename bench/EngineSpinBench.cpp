#include <benchmark/benchmark.h>

#include "platform/Clock.h"
#include "tests/engine/TestMachine.h"

// Recorded (Release, CPU time, medians of 5 runs in turns on a loaded 8-core machine): 4.5-5.9 us a
// spin with the test machine's call log, 4.2-4.5 us without it (180 frames a spin).
namespace {
// The engine's fastest frame step: every timed step of the spin acts after more than 20 ms.
constexpr uint32_t FrameMs = 21;

// One whole paid spin per iteration through the state machine on the manual clock: the lever, the reels
// to their last stop, the evaluation and the end of the spin, then the win collected and cleared.
void SpinsThroughTheStateMachine(benchmark::State& state) {
    UseManualClock(1000000);
    const auto previousOutput = FiveReelSlotGameClass::SetSpinTimeOutput(nullptr);
    int64_t frames = 0;
    {
        TestMachine machine({.logCalls = false});
        machine.SetBet(25, 1);
        machine.moneyEntryOpen = 0;
        for (auto _ : state) {
            machine.creditMeter = 1000;
            machine.Spin();
            while (machine.spinState != SpinState::ShowWins &&
                   machine.spinState != SpinState::FeaturePending) {
                AdvanceManualTime(FrameMs);
                machine.UpdateSpin();
                ++frames;
            }
            machine.CollectWin(true);
            machine.UpdateSpin();
            machine.CollectWin(true);
            benchmark::DoNotOptimize(machine.spinWin);
        }
        machine.creditMeter = 0;
    }
    state.counters["spins"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["frames per spin"] =
        static_cast<double>(frames) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
    FiveReelSlotGameClass::SetSpinTimeOutput(previousOutput);
    UseRealClock();
}
BENCHMARK(SpinsThroughTheStateMachine);
} // namespace
