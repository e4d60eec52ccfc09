// "Divev Ozi" played headless end to end through the spin state machine on the manual clock: spins
// per second, and the return to player of each balance mode over a long seeded run with its 95 per
// cent confidence interval. The figures are for the record; nothing here is a target.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>

#include "casino/LocalPreferences.h"
#include "machines/VivudIzi/VivudIzi.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"

// Recorded (Release, CPU time, medians of 5 in turns with EngineSpinBench on an overloaded 8-core
// machine, load 50-60): 43-53 us a whole spin against the engine's 4.0-5.5 us, 9-13x; it was 26x while
// every frame formatted its texts and 10.4-10.8x while the message marquee was still printed into its
// buffer with no font to draw it. Counted in instructions (callgrind, the first seeded spin) the frames
// cost 397 thousand against about 45 thousand for an engine spin, 8.8x; two thirds of them walk the
// spinning reels (the picture and overlay asked of the machine for every cell in every frame).
// scripts/spin-instructions counts both spins the same way (the engine's own calls only, 34.6 thousand):
//   before: 397 thousand, 11.5x;
//   after (reels that cannot show are not walked, meters skipped without their font): 157 thousand,
//     4.5x.
namespace {

// The machine with the few fields a player's keys would have set.
class BenchMachine : public VivudIziSlotGameClass {
  public:
    BenchMachine() : VivudIziSlotGameClass(nullptr, 0) {}
    void Prepare(uint8_t dreamWorld) {
        balanceMode = dreamWorld;
        InitReelStrips();
        moneyEntryOpen = 0;
        linesPlayed = lineCount;
        betPerLine = 1;
        totalBet = linesPlayed * betPerLine;
        creditMeter = 20000;
    }
    // Plays one paid spin to its end (free spins and their award screen included) and answers what
    // it paid, in credits; the meter is topped up so the run never stops.
    int64_t PlaySpin() {
        uint8_t unused = 0;
        if (creditMeter < 10000) creditMeter += 10000;
        int64_t won = 0;
        bool started = false;
        int32_t previous = spinState;
        for (int frame = 0; frame < 200000; ++frame) {
            if (spinState != previous) {
                // A spin's (or a free-spin round's) whole win is known as its presentation starts.
                if (spinState == SpinState::ShowWins && !freeSpinsRunning &&
                    previous != SpinState::WinCollected)
                    won += lastWin;
                previous = spinState;
            }
            // Done once the win is on the meter; the next key clears and spins again.
            const bool settled =
                spinState == SpinState::Idle || (spinState == SpinState::ShowWins && spinWin <= 0);
            if (started && !freeSpinsRunning && settled) break;
            if (spinState == SpinState::HandPay) {
                // The cheque is cashed and the player plays on with a fresh meter.
                CashOutHandPay();
                moneyEntryOpen = 0;
                creditMeter = 20000;
                continue;
            }
            // Space collects, clears and spins; in free spins it moves the round on.
            if (!started || spinState == SpinState::ShowWins || spinState == SpinState::WinCollected ||
                freeSpinsRunning)
                HandleChar(' ', 0, 0, &unused, &unused);
            if (spinState == SpinState::LeverPull) started = true;
            AdvanceManualTime(21);
            Draw(0);
        }
        return won;
    }
    int32_t Bet() const { return totalBet; }
};

void SpinsEndToEnd(benchmark::State& state) {
    UseManualClock(100000);
    Preferences.SetDefaults();
    FiveReelSlotGameClass::SetSpinTimeOutput(nullptr);
    SeedRandom(5489);
    BenchMachine machine;
    machine.Prepare(0);
    for (auto _ : state)
        benchmark::DoNotOptimize(machine.PlaySpin());
    state.counters["spins"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(SpinsEndToEnd)->Unit(benchmark::kMicrosecond);

// Return to player over a long seeded run: the mean return per credit bet and its 95 per cent
// confidence interval from the spread of single spins.
void ReturnToPlayer(benchmark::State& state) {
    const uint8_t dreamWorld = static_cast<uint8_t>(state.range(0));
    const int spins = static_cast<int>(state.range(1));
    for (auto _ : state) {
        UseManualClock(100000);
        Preferences.SetDefaults();
        FiveReelSlotGameClass::SetSpinTimeOutput(nullptr);
        SeedRandom(20240601u + dreamWorld);
        BenchMachine machine;
        machine.Prepare(dreamWorld);
        double sum = 0.0;
        double sumOfSquares = 0.0;
        for (int spin = 0; spin < spins; ++spin) {
            const double ratio = static_cast<double>(machine.PlaySpin()) / machine.Bet();
            sum += ratio;
            sumOfSquares += ratio * ratio;
        }
        const double mean = sum / spins;
        const double variance = (sumOfSquares - spins * mean * mean) / (spins - 1);
        const double halfWidth = 1.96 * std::sqrt(variance / spins);
        state.counters["rtp_percent"] = 100.0 * mean;
        state.counters["ci95_percent"] = 100.0 * halfWidth;
        std::printf("%s: return to player %.2f%% +/- %.2f%% (95%% confidence, %d spins)\n",
                    dreamWorld ? "DreamWorld" : "RealWorld", 100.0 * mean, 100.0 * halfWidth, spins);
    }
}
BENCHMARK(ReturnToPlayer)->Args({0, 200000})->Args({1, 200000})->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
