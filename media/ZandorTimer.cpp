/*
 * Counts a duration down in milliseconds: Start folds the last run into accumulated, Update
 * measures the current run from timeGetTime, and RemainingMs latches expired once the time left
 * goes below zero.
 */
#include "media/ZandorTimer.h"

#include <algorithm>
#include <cstdint>

#include "platform/Clock.h"

void ZandorTimer::Set(int hours, int minutes, int seconds) {
    int64_t ms = static_cast<int64_t>(hours) * 3600000 + static_cast<int64_t>(minutes) * 60000 +
                 static_cast<int64_t>(seconds) * 1000;
    // Clamping keeps very large inputs within int32; for example 1, 2, 3 gives 3723000.
    duration = static_cast<int32_t>(std::clamp<int64_t>(ms, INT32_MIN, INT32_MAX));
    accumulated = 0;
    currentRun = 0;
    runStart = 0;
    running = false;
    expired = false;
}

void ZandorTimer::Start() {
    accumulated += currentRun;
    currentRun = 0;
    runStart = timeGetTime();
    running = true;
}

void ZandorTimer::Pause() {
    running = false;
}

void ZandorTimer::Update() {
    if (expired || !running) return;
    currentRun = timeGetTime() - runStart;
    // Called only for its side effect of latching expired.
    RemainingMs();
}

uint32_t ZandorTimer::RemainingMs() {
    if (expired) return 0;
    int64_t left = static_cast<int64_t>(duration) - currentRun - accumulated;
    // Exactly zero left does not yet count as expired.
    if (left < 0) {
        expired = true;
        return 0;
    }
    return static_cast<uint32_t>(left);
}

void ZandorTimer::GetRemaining(int& hours, int& minutes, int& seconds, int& milliseconds) {
    uint32_t left = RemainingMs();
    // For example, 3723456 ms splits into 1 h, 2 min, 3 s and 456 ms.
    hours = static_cast<int>(left / 3600000);
    minutes = static_cast<int>(left % 3600000 / 60000);
    seconds = static_cast<int>(left % 60000 / 1000);
    milliseconds = static_cast<int>(left % 1000);
}
