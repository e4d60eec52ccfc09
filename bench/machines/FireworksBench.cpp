// "Rovurozoz": a frame of the Recipe rocket's thirty bursts at their busiest, each a 400-pixel frame
// refilled with its tint before it is drawn, as the bursting state draws them every frame. The figure
// is for the record; nothing here is a target.
#include <benchmark/benchmark.h>

#include <vector>

#include "casino/LocalPreferences.h"
#include "machines/Fireworks/Fireworks.h"
#include "media/RandomGenerator.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"
#include "platform/Display.h"

namespace {

Owned<ZandorSurface> BurstFrame(int size) {
    std::vector<uint8_t> bgra(static_cast<size_t>(size) * size * 4);
    for (int i = 0; i < size * size; ++i) {
        bgra[4 * i] = bgra[4 * i + 1] = bgra[4 * i + 2] = 255;
        bgra[4 * i + 3] = static_cast<uint8_t>((i * 7) % 256);
    }
    Owned<ZandorSurface> frame(new ZandorSurface);
    frame->CreateFromPixels(size, size, true, 4, bgra.data());
    return frame;
}

void RecipeBurstFrame(benchmark::State& state) {
    Display::Create(false, true);
    Display::SetMode(32);
    UseManualClock(100000);
    Preferences.SetDefaults();
    SeedRandom(5489);
    FireworksSlotGameClass machine(nullptr, 0);
    for (int size = 0; size < Fireworks::BurstSizes; ++size) {
        const int pixels = 2 * Fireworks::BurstHalfSizes[size];
        for (auto& frame : machine.overheadExplosionFrames[size])
            frame = BurstFrame(pixels);
        for (auto& frame : machine.sideExplosionFrames[size])
            frame = BurstFrame(pixels);
    }
    // Every burst large and under way, none of them heard again.
    for (auto& burst : machine.recipeBursts)
        burst.size = 2;
    machine.recipeRocketX = 386;
    machine.recipeRocketY = 250;
    machine.ExplodeRecipeRocket(Fireworks::RecipeBurstSlots);
    for (auto& burst : machine.recipeBursts) {
        burst.delay = 0;
        burst.soundPlayed = 1;
    }
    AdvanceManualTime(500);
    for (auto _ : state)
        machine.DrawBursts(machine.recipeBursts);
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(RecipeBurstFrame)->Unit(benchmark::kMillisecond);

} // namespace
