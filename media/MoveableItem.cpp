/*
 * Moves a point in a straight line from where it is to a target, over a duration read from the
 * millisecond clock. MoveTo stores the start, target and start time, and MoveToAtSpeed derives
 * that duration from distance and speed. Update, called each frame, recomputes x and y from the
 * time gone and clears moving on arrival.
 */
#include "media/MoveableItem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Clock.h"

namespace {

// One axis of a move: from start towards target by the share of time gone, never past the target.
float StepAxis(float start, float target, uint32_t duration, uint32_t elapsed) {
    // Start 0, target 100, duration 2000 ms: at 500 ms the step is 25, giving 25; at 3000 ms the
    // step is 150 and the result holds at 100.
    float step = std::fabs(target - start) / static_cast<float>(duration) * static_cast<float>(elapsed);
    if (target > start) return std::min(start + step, target);
    return std::max(start - step, target);
}

} // namespace

MoveableItem::MoveableItem() {
    SetPosition(0.0f, 0.0f);
}

void MoveableItem::SetPosition(float newX, float newY) {
    x = startX = targetX = newX;
    y = startY = targetY = newY;
    moving = false;
    startTime = timeGetTime();
}

void MoveableItem::MoveTo(float newX, float newY, uint32_t durationMs) {
    startX = x;
    startY = y;
    targetX = newX;
    targetY = newY;
    duration = durationMs;
    startTime = timeGetTime();
    moving = true;
    if (duration == 0) {
        // Nothing to spread over time: arrive now.
        x = targetX;
        y = targetY;
        moving = false;
    }
}

void MoveableItem::MoveToAtSpeed(float newX, float newY, float pixelsPerSecond) {
    speed = pixelsPerSecond;
    // The negated test also refuses a NaN speed; the speed is stored either way.
    if (!(pixelsPerSecond > 0.0f)) return;
    float dx = newX - x;
    float dy = newY - y;
    double ms =
        std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy) * 1000.0 / pixelsPerSecond;
    // A 30 by 40 move is 50 pixels, which is 500 ms at 100 per second; the cap keeps the cast to
    // uint32_t defined for huge distances.
    ms = std::min(ms, static_cast<double>(std::numeric_limits<uint32_t>::max()));
    MoveTo(newX, newY, static_cast<uint32_t>(ms));
}

void MoveableItem::Update() {
    // Nothing moves while the stored speed is not positive.
    if (!moving || !(speed > 0.0f)) return;
    if (duration == 0) {
        x = targetX;
        y = targetY;
    } else {
        uint32_t elapsed = timeGetTime() - startTime;
        x = StepAxis(startX, targetX, duration, elapsed);
        y = StepAxis(startY, targetY, duration, elapsed);
    }
    if (x == targetX && y == targetY) moving = false;
}

float MoveableItem::GetProgress() const {
    if (!moving || duration == 0) return 1.0f;
    float progress = static_cast<float>(timeGetTime() - startTime) / static_cast<float>(duration);
    return std::min(progress, 1.0f);
}

float InterpolateClamped(float from, float to, uint32_t elapsedMs, uint32_t durationMs) {
    if (durationMs == 0) return to;
    float travelled = static_cast<float>(elapsedMs) * (to - from);
    float value = from + travelled / static_cast<float>(durationMs);
    // From 10 to 0 over 100 ms, 30 ms gives 7; past the end, the clamp holds it at 0.
    return std::clamp(value, std::min(from, to), std::max(from, to));
}
