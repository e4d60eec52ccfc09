#include "platform/Clock.h"

#include <atomic>
#include <ctime>

namespace {
std::atomic<bool> manualClock{false};
std::atomic<uint32_t> manualTime{0};
} // namespace

uint32_t timeGetTime() {
    if (manualClock.load(std::memory_order_relaxed)) return manualTime.load(std::memory_order_relaxed);
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    uint64_t ms = static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
    return static_cast<uint32_t>(ms);
}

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
