#include "platform/MovieFramePacer.h"

#include "platform/Clock.h"

namespace {
// Further behind than this and the pace starts again rather than skipping frames to catch up.
constexpr uint32_t kRestartAfterMs = 250;
// The pace moves its start along now and then so the frame count and the elapsed time stay small.
constexpr uint32_t kRebaseAfterFrames = 100000;
// Far beyond any movie's frame, yet inside the clock's range.
constexpr uint32_t kLongestOffsetMs = 0x40000000;
} // namespace

MovieFramePacer::MovieFramePacer(double framesPerSecond) {
    SetFrameRate(framesPerSecond);
}

void MovieFramePacer::SetFrameRate(double framesPerSecond) {
    // A rate the file cannot mean (none, negative, absurd) plays at a plain default.
    rate = (framesPerSecond > 0 && framesPerSecond <= 1000) ? framesPerSecond : 15;
}

uint32_t MovieFramePacer::Offset(uint32_t frames) const {
    double ms = frames * 1000.0 / rate;
    return ms < kLongestOffsetMs ? static_cast<uint32_t>(ms) : kLongestOffsetMs;
}

bool MovieFramePacer::IsNextFrameDue() const {
    return !started || timeGetTime() - start >= Offset(shown);
}

bool MovieFramePacer::IsBehind() const {
    return started && timeGetTime() - start >= Offset(shown);
}

void MovieFramePacer::FrameShown(bool sameFrame) {
    uint32_t now = timeGetTime();
    if (!started || sameFrame || now - start > Offset(shown) + kRestartAfterMs) {
        started = true;
        start = now;
        shown = 1;
        return;
    }
    ++shown;
    if (shown >= kRebaseAfterFrames) {
        start += Offset(shown);
        shown = 0;
    }
}
