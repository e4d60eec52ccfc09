/*
 * Steps the reel animation by a millisecond clock. Scroll or ScrollTimed adds to scrollOffset on
 * each tick that is due, and FinishScrollTick turns every full symbol height into one step of the
 * positions of each reel still moving. StartBounce and Bounce walk the stopping reel through four
 * offsets.
 */
#include "engine/ReelMotion.h"

#include <algorithm>

namespace {
// The bounce of a stopping reel, one change a phase.
constexpr int32_t BounceSteps[4] = {-13, 13, -4, 4};
constexpr uint32_t BounceTickMs = 68;
constexpr uint32_t ScrollTickMs = 20;

bool MoreThan(uint32_t now, uint32_t since, uint32_t ms) {
    return now - since > ms;
}
} // namespace

bool ReelMotion::ArmDelayPassed(uint32_t now) const {
    // The unsigned difference survives the clock wrapping, and it is widened before the signed
    // comparison, so a delay of zero or less passes at once.
    return int64_t{now - reelArmDelayStart} >= reelArmDelay;
}

void ReelMotion::FinishScrollTick(uint32_t now, int32_t (&positions)[ReelCount][4]) {
    reelScrollTime = now;
    // Two plain ticks of 52 make one 104-pixel symbol; the offset is then set to 0 rather than
    // reduced, so any overshoot is dropped.
    if (scrollOffset < SymbolHeight) return;
    scrollOffset = 0;
    ++reelStepsScrolled;
    // The bouncing reel has stopped scrolling; those after it go on.
    const int32_t first = std::max(0, nextReelToStop + (Bouncing() ? 1 : 0));
    for (int32_t reel = first; reel < ReelCount; ++reel)
        StepPositions(positions[reel], Down);
}

void ReelMotion::StepPositions(int32_t (&positions)[4], int32_t direction) {
    positions[0] = positions[1];
    positions[1] = positions[2];
    positions[2] = positions[3];
    // The strip length is a power of two, so the mask wraps within 0 to 63: a position of 0
    // stepped down becomes 63.
    positions[3] = (positions[3] + (direction == Up ? 1 : -1)) & (StripLength - 1);
}

void ReelMotion::Scroll(uint32_t now, int32_t (&positions)[ReelCount][4]) {
    if (!MoreThan(now, reelScrollTime, ScrollTickMs)) return;
    scrollOffset += ScrollStep;
    FinishScrollTick(now, positions);
}

void ReelMotion::ScrollTimed(uint32_t now, int32_t (&positions)[ReelCount][4]) {
    // At x = 0.5 a tick needs more than 15 ms and adds 52 - 20 = 32 pixels; at x = 1 it needs more
    // than 10 ms and adds 12.
    const double x = std::clamp(static_cast<int32_t>(now - scrollEaseStartTime) / 1000.0, 0.0, 1.0);
    const double easing = scrollEasing ? 1.0 : 0.0;
    // The ticks come faster and the steps get smaller over the first second.
    if (static_cast<double>(now - reelScrollTime) <= ScrollTickMs - 10.0 * easing * x) return;
    if (scrollEasing)
        scrollOffset -= static_cast<int32_t>(40.0 * x - ScrollStep);
    else
        scrollOffset += ScrollStep;
    FinishScrollTick(now, positions);
}

void ReelMotion::Bounce(uint32_t now) {
    if (!MoreThan(now, bounceTickTime, BounceTickMs)) return;
    bounceTickTime = now;
    // The steps -13, 13, -4 and 4 sum to zero; any phase outside 0 to 3 marks the bounce finished
    // instead of moving it.
    if (bouncePhase >= 0 && bouncePhase < 4) {
        bounceOffset += BounceSteps[bouncePhase];
        ++bouncePhase;
    } else {
        bounceFinished = 1;
    }
}

void ReelMotion::StartBounce(uint32_t now) {
    reelBouncing = 1;
    bouncePhase = 0;
    bounceTickTime = now;
}
