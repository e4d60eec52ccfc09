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

void AdvanceManualTime(uint32_t ms) {
    manualTime.fetch_add(ms);
}
