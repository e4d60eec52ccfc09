// The reel pick of the free spins: the player keeps the reels with SPIN or clicks a reel, which spins
// again on its own to a new stop; either answer evaluates the reels again and ends the spin.
#include "engine/PendingWin.h"
#include "machines/VOzuZira/VOzuZira.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

void VOzuZiraSlotGameClass::StartInGameBonus() {
    spinState = PickingReel;
    pickedReel = -1;
    leverStepTime = timeGetTime();
}

bool VOzuZiraSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    if (spinState != PickingReel) return false;
    if (PointInRect(x, y, spinButtonArea))
        KeepReelsAfterPick(reelPickUsed);
    else
        PickReel(ReelUnder(x));
    return false;
}

// Until a reel is picked the player may keep the reels, which pays the window as it stands: its win
// counts while the pick is due or offered. A reel spinning again pays the new window instead.
int64_t VOzuZiraSlotGameClass::UnpaidFeatureWinnings() const {
    if (!inGameBonusTriggered || (spinState != SpinState::FeaturePending && spinState != PickingReel))
        return 0;
    return SpinWinOnShow(*this);
}

ShownWinRule VOzuZiraSlotGameClass::ShownWinRuleNow() const {
    return inGameBonusTriggered && spinState == PickedReelSpinning ? ShownWinRule::AtStake
                                                                   : ShownWinRule::Kept;
}

void VOzuZiraSlotGameClass::PickReel(int32_t reel) {
    spinState = PickedReelSpinning;
    pickedReel = reel;
    RespinPickedReel(reel, reelPickSample);
}

void VOzuZiraSlotGameClass::UpdateBonusGame() {
    if (inGameBonusTriggered && spinState == PickedReelSpinning) ScrollPickedReel();
}

void VOzuZiraSlotGameClass::ScrollPickedReel() {
    if (!UpdateSingleReelSpin(pickedReel, ReelMotion::Down, PickMinimumSteps)) return;
    reelPickUsed = 1;
    EvaluateWins();
    shownLineChanged = 0;
    inGameBonusTriggered = 0;
    EndSpin();
}

void VOzuZiraSlotGameClass::DrawPickedReel() {
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        if (spinState == PickedReelSpinning && reel == pickedReel)
            DrawSingleReelSpin(reel);
        else
            DrawReel(reel);
    }
}

void VOzuZiraSlotGameClass::DrawBonusGame() {
    if (!inGameBonusTriggered) return;
    if (reelPlatePicture) reelPlatePicture->Draw(0, 0);
    DrawMeters();
    DrawLogo();
    DrawLineBetOverlays();
    DrawPickedReel();
    if (spinState == PickingReel && reelHighlightPicture) {
        const Point top = cellPositions[ReelUnder(GetMousePosition().x) * RowCount];
        reelHighlightPicture->Draw(top.x - 11, top.y - 11);
    }
    DrawNamePlate();
    DrawDashboardMessage();
}
