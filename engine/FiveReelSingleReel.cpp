// One reel spun again on its own while the other four hold: the same stop rule, scroll step and bounce
// as the engine's spin, on one reel's positions.
#include <algorithm>

#include "engine/FiveReelSlotGameClass.h"
#include "media/RandomGenerator.h"
#include "media/ZandorSample.h"
#include "platform/Clock.h"

namespace {
constexpr uint32_t ScrollTickMs = 20;
} // namespace

void FiveReelSlotGameClass::StartSingleReelSpin(int32_t reel, int32_t minimumMs, uint32_t delayFactor) {
    if (reel < 0 || reel >= ReelCount) return;
    ReelMotion& motion = reelMotion;
    stopTargets[reel] = static_cast<int32_t>(RandomUInt32() & 63);
    motion.reelStepsScrolled = 0;
    std::fill(std::begin(motion.stopNotArmed), std::end(motion.stopNotArmed), 1);
    motion.bounceFinished = 0;
    motion.reelBouncing = 0;
    motion.bounceOffset = 0;
    // Half a step in, so the first tick completes a whole step.
    motion.scrollOffset = ReelMotion::ScrollStep;
    PlayJingle(7, 0);
    const uint32_t now = timeGetTime();
    // The product keeps only its low 32 bits, as the delay was always drawn.
    const uint32_t spread = (RandomUInt32() * delayFactor) % 3;
    motion.reelArmDelay = minimumMs + static_cast<int32_t>(spread);
    motion.reelArmDelayStart = now;
    motion.reelScrollTime = now;
    wildInWin = 0;
}

bool FiveReelSlotGameClass::UpdateSingleReelSpin(int32_t reel, int32_t direction, int32_t minimumSteps) {
    if (reel < 0 || reel >= ReelCount) return false;
    ReelMotion& motion = reelMotion;
    if (motion.Bouncing()) {
        BounceStoppingReel();
        return false;
    }
    const uint32_t now = timeGetTime();
    int32_t(&positions)[4] = reelPositions[reel];
    const int32_t target = stopTargets[reel];
    FeedReelStop(positions, target, motion.stopNotArmed[reel],
                 motion.ArmDelayPassed(now) && !motion.bounceFinished, motion.scrollOffset);

    if (positions[0] == target && motion.bounceFinished) {
        motion.bounceFinished = 0;
        motion.reelBouncing = 0;
        motion.bounceOffset = 0;
        ReadReelColumn(positions, reelStrips[reel], reelWindow[reel]);
        return true;
    }

    if (now - motion.reelScrollTime >= ScrollTickMs) {
        motion.scrollOffset += ReelMotion::ScrollStep;
        motion.reelScrollTime = now;
        if (motion.scrollOffset >= ReelMotion::SymbolHeight) {
            ReelMotion::StepPositions(positions, direction);
            ++motion.reelStepsScrolled;
            motion.scrollOffset = 0;
        }
    }
    // Like the engine's reels, the reel stops the first time its bottom row shows the stop once it has
    // turned far enough, whether or not the stop was fed in.
    if (positions[0] == target && !motion.bounceFinished && motion.reelStepsScrolled >= minimumSteps) {
        PlayReelStopSound();
        if (jingleSample) jingleSample->Stop();
        motion.StartBounce(now);
    }
    return false;
}
