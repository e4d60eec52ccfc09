#include "platform/Clock.h"

#include <atomic>
#include <ctime>

namespace gameclock {
std::atomic<bool> manualClock{false};
std::atomic<uint32_t> manualTime{0};

uint32_t MonotonicMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    uint64_t ms = static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
    return static_cast<uint32_t>(ms);
}
} // namespace gameclock

using gameclock::manualClock;
using gameclock::manualTime;

void UseManualClock(uint32_t startMs) {
    manualTime = startMs;
    manualClock = true;
}

void UseRealClock() {
    manualClock = false;
}

bool IsManualClock() {
    return manualClock;
}

void SetManualTime(uint32_t ms) {
    manualTime = ms;
}

// Only the thread that drives the game moves the clock, so a plain load and store do: a locked add costs
// a frame of the soak several percent.
void AdvanceManualTime(uint32_t ms) {
    manualTime.store(manualTime.load(std::memory_order_relaxed) + ms, std::memory_order_relaxed);
}
