// One reel spun again on its own while the other four hold: the same stop rule, scroll step and bounce
// as the engine's spin, on one reel's positions.
#include <algorithm>

#include "engine/FiveReelSlotGameClass.h"
#include "media/RandomGenerator.h"
#include "media/ZandorSample.h"
#include "platform/Clock.h"

namespace {
constexpr int32_t SymbolHeight = 104;
constexpr int32_t ScrollStep = 52;
constexpr uint32_t ScrollTickMs = 20;
} // namespace

void FiveReelSlotGameClass::StartSingleReelSpin(int32_t reel, int32_t minimumMs, uint32_t delayFactor) {
    if (reel < 0 || reel >= ReelCount) return;
    stopTargets[reel] = static_cast<int32_t>(RandomUInt32() & 63);
    reelStepsScrolled = 0;
    std::fill(std::begin(stopNotArmed), std::end(stopNotArmed), 1);
    bounceFinished = 0;
    reelBouncing = 0;
    bounceOffset = 0;
    // Half a step in, so the first tick completes a whole step.
    scrollOffset = ScrollStep;
    PlayJingle(7, 0);
    const uint32_t now = timeGetTime();
    // The product keeps only its low 32 bits, as the delay was always drawn.
    const uint32_t spread = (RandomUInt32() * delayFactor) % 3;
    reelArmDelay = minimumMs + static_cast<int32_t>(spread);
    reelArmDelayStart = now;
    reelScrollTime = now;
    wildInWin = 0;
}

bool FiveReelSlotGameClass::UpdateSingleReelSpin(int32_t reel, int32_t direction, int32_t minimumSteps) {
    if (reel < 0 || reel >= ReelCount) return false;
    if (reelBouncing && !bounceFinished) {
        BounceStoppingReel();
        return false;
    }
    int32_t(&positions)[4] = reelPositions[reel];
    const int32_t target = stopTargets[reel];
    FeedReelStop(positions, target, stopNotArmed[reel], ArmDelayPassed() && !bounceFinished, scrollOffset);

    if (positions[0] == target && bounceFinished) {
        bounceFinished = 0;
        reelBouncing = 0;
        bounceOffset = 0;
        ReadReelColumn(positions, reelStrips[reel], reelWindow[reel]);
        return true;
    }

    const uint32_t now = timeGetTime();
    if (now - reelScrollTime >= ScrollTickMs) {
        scrollOffset += ScrollStep;
        reelScrollTime = now;
        if (scrollOffset >= SymbolHeight) {
            StepReelPositions(positions, direction);
            ++reelStepsScrolled;
            scrollOffset = 0;
        }
    }
    // Like the engine's reels, the reel stops the first time its bottom row shows the stop once it has
    // turned far enough, whether or not the stop was fed in.
    if (positions[0] == target && !bounceFinished && reelStepsScrolled >= minimumSteps) {
        PlayReelStopSound();
        if (jingleSample) jingleSample->Stop();
        reelBouncing = 1;
        bouncePhase = 0;
        bounceTickTime = now;
    }
    return false;
}
