// The re-spin offer of the free spins: the player keeps the reels with SPIN or clicks a reel, which
// spins again on its own to a new stop; either answer evaluates the reels again and ends the spin.
#include <algorithm>

#include "engine/FiveReelDashboardHelpers.h"
#include "machines/RirozaDovez/RirozaDovez.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

void RirozaDovezSlotGameClass::StartInGameBonus() {
    spinState = RespinOffer;
    respinReel = -1;
    hoveredReel = -1;
    leverStepTime = timeGetTime();
}

// While the offer is due or up, keeping the reels pays the free spin's win as it shows: that win counts.
// Once a reel spins again the window is paid anew and nothing is kept for it.
int64_t RirozaDovezSlotGameClass::UnpaidFeatureWinnings() const {
    if (!inGameBonusTriggered || !freeSpinsRunning || spinState == RespinSpinning) return 0;
    return std::max(freeSpinWin, 0);
}

bool RirozaDovezSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    if (spinState != RespinOffer) return false;
    if (PointInRect(x, y, spinButtonArea))
        KeepReelsAfterPick(respinDecided);
    else
        RespinReel(ReelUnder(x));
    return false;
}

void RirozaDovezSlotGameClass::RespinReel(int32_t reel) {
    spinState = RespinSpinning;
    respinReel = reel;
    RespinPickedReel(reel, respinSample);
    spinStartTime = timeGetTime();
}

void RirozaDovezSlotGameClass::UpdateBonusGame() {
    if (!inGameBonusTriggered) return;
    if (spinState == RespinOffer)
        UpdateRespinHover();
    else if (spinState == RespinSpinning)
        UpdateRespinningReel();
}

void RirozaDovezSlotGameClass::UpdateRespinHover() {
    const int32_t reel = ReelUnder(GetMousePosition().x);
    if (reel == hoveredReel) return;
    hoveredReel = reel;
    PlayOnceIfAudible(reelHoverSample, EffectsVolumePercent());
}

void RirozaDovezSlotGameClass::UpdateRespinningReel() {
    if (!UpdateSingleReelSpin(respinReel, ReelMotion::Down, RespinMinimumSteps)) return;
    respinDecided = 1;
    // The spin's moon multiplier still holds for the new window.
    EvaluateWins();
    inGameBonusTriggered = 0;
    EndSpin();
}

void RirozaDovezSlotGameClass::DrawBonusGame() {
    if (!inGameBonusTriggered) return;
    if (reelPlatePicture) reelPlatePicture->Draw(0, 0);
    DrawMeters();
    DrawLogo();
    DrawLineBetOverlays();
    DrawFreeSpinsPanel();
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        if (spinState == RespinSpinning && reel == respinReel)
            DrawSingleReelSpin(reel);
        else
            DrawReel(reel);
    }
    if (spinState == RespinOffer && hoveredReel >= 0 && hoveredReel < ReelCount && reelSelectFrame) {
        const Point top = cellPositions[hoveredReel * RowCount];
        reelSelectFrame->Draw(top.x - 11, top.y - 11);
    }
    DrawNamePlate();
    DrawDashboardMessage();
}

ShownWinRule RirozaDovezSlotGameClass::ShownWinRuleNow() const {
    if (inGameBonusTriggered && freeSpinsRunning && spinState == RespinSpinning) return ShownWinRule::AtStake;
    return freeSpinsRunning ? ShownWinRule::RoundCloseScoresBaseAnew : ShownWinRule::Kept;
}
