#pragma once
#include <atomic>
#include <cstdint>

namespace gameclock {
// The manual clock's state, read inline by timeGetTime.
extern std::atomic<bool> manualClock;
extern std::atomic<uint32_t> manualTime;
// The monotonic clock in milliseconds, wrapped to 32 bits.
uint32_t MonotonicMs();
} // namespace gameclock

// The game's one time base: milliseconds on a 32-bit counter that wraps.
// Every module reads time here and nowhere else, so tests can drive it. Read many times a frame: the
// manual clock answers without a call.
inline uint32_t timeGetTime() {
    if (gameclock::manualClock.load(std::memory_order_relaxed))
        return gameclock::manualTime.load(std::memory_order_relaxed);
    return gameclock::MonotonicMs();
}

// Manual clock for tests and tools: once switched on, time only moves when told to.
void UseManualClock(uint32_t startMs);
void UseRealClock();
bool IsManualClock();
void SetManualTime(uint32_t ms);
void AdvanceManualTime(uint32_t ms);
