// The spin of "Zuvuzadod" beside the engine's: the free-spin music kept looping, the count-up loop
// ending on its stinger, the feature's own states, and the reels slowing down while the feature hangs
// on the next reel to stop.
#include <algorithm>

#include "machines/Dinosaurs/Dinosaurs.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"

using namespace Dinosaurs;

void DinosaursSlotGameClass::UpdateSpin() {
    if (freeSpinsRunning && spinMusic) spinMusic->Update();
    UpdateCountUpLoopWithFades();
    const bool ownState = (spinState == SpinState::FeaturePending && freeSpinsTriggered) ||
                          spinState == IntroductionFadeIn || spinState == IntroductionSkeletons;
    if (!ownState) {
        FiveReelSlotGameClass::UpdateSpin();
        return;
    }
    lineCycleStepped = 0;
    if (!introJinglePlayed && !moneyEntryOpen) {
        PlayJingle(1, 0);
        introJinglePlayed = 1;
    }
    if (IsPayTableShown()) UpdatePayTable();
    UpdateFeatureIntroduction();
}

void DinosaursSlotGameClass::DrawNextReelDelay() {
    FiveReelSlotGameClass::DrawNextReelDelay();
    UpdateReelSlowDown(reelMotion.nextReelToStop);
}

bool DinosaursSlotGameClass::MayStopReel(int32_t) {
    // A reel that reaches its stop by itself waits for the delay too, so a slowed reel cannot stop early.
    return ArmDelayPassed();
}

void DinosaursSlotGameClass::ScrollReels() {
    ScrollReelsTimed();
}

void DinosaursSlotGameClass::UpdateReelSlowDown(int32_t next) {
    if (freeSpinsRunning) return;
    int32_t wildReels = 0;
    for (int32_t reel = 0; reel < std::min(next, 4); ++reel)
        wildReels += ReelShows(reel, Wild);
    const bool special = ReelShows(2, Special);
    auto drawShortDelay = [this] { reelMotion.reelArmDelay = static_cast<int32_t>(RandomUInt32() % 150); };

    if (!reelMotion.scrollEasing) {
        const bool hangs = (next == 2 && ReelShows(0, Wild) && ReelShows(1, Wild)) ||
                           (next == 3 && special) || (next == 4 && special && wildReels >= 1);
        if (!hangs) return;
        reelMotion.scrollEasing = 1;
        reelMotion.scrollEaseStartTime = timeGetTime();
        reelMotion.reelArmDelay = SlowDownDelayMs;
        PlayOnceIfAudible(slowDownSample, EffectsVolumePercent());
        return;
    }
    switch (next) {
    case 3:
        // With the Special the short delay stands and the reels stay slow.
        if (special) return;
        reelMotion.scrollEasing = 0;
        drawShortDelay();
        return;
    case 4:
        if (wildReels == 1) {
            reelMotion.reelArmDelay = SlowDownDelayMs;
            return;
        }
        reelMotion.scrollEasing = 0;
        drawShortDelay();
        return;
    default:
        reelMotion.reelArmDelay = SlowDownDelayMs;
        return;
    }
}
