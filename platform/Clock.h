#pragma once
#include <cstdint>

// The game's one time base: milliseconds on a 32-bit counter that wraps.
// Every module reads time here and nowhere else, so tests can drive it.
uint32_t timeGetTime();

// Manual clock for tests and tools: once switched on, time only moves when told to.
void UseManualClock(uint32_t startMs);
void UseRealClock();
bool IsManualClock();
void SetManualTime(uint32_t ms);
void AdvanceManualTime(uint32_t ms);
