// The reel pick of the free spins: the player keeps the reels with SPIN or clicks a reel, which spins
// again on its own to a new stop; either answer evaluates the reels again and ends the spin.
#include <algorithm>
#include <iterator>

#include "machines/VOzuZira/VOzuZira.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

void VOzuZiraSlotGameClass::StartInGameBonus() {
    spinState = PickingReel;
    pickedReel = -1;
    leverStepTime = timeGetTime();
}

int32_t VOzuZiraSlotGameClass::ReelUnder(int32_t x) const {
    for (int32_t reel = 1; reel < ReelCount; ++reel)
        if (x < cellPositions[reel * RowCount].x) return reel - 1;
    return ReelCount - 1;
}

bool VOzuZiraSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    if (spinState != PickingReel) return false;
    if (PointInRect(x, y, spinButtonArea))
        SkipReelPick();
    else
        PickReel(ReelUnder(x));
    return false;
}

void VOzuZiraSlotGameClass::SkipReelPick() {
    ClearSpinResults();
    reelPickUsed = 1;
    inGameBonusTriggered = 0;
    // The wins of the first evaluation are still pending in the round: dropped, so that the unchanged
    // window is paid once, now with the retrigger.
    freeSpinWin = 0;
    lastWin = 0;
    EvaluateWins();
    shownLineChanged = 0;
    EndSpin();
}

void VOzuZiraSlotGameClass::PickReel(int32_t reel) {
    spinState = PickedReelSpinning;
    PlayOnceIfAudible(reelPickSample, EffectsVolumePercent());
    pickedReel = reel;
    // The stop is drawn first, then the delay, inside the shared start.
    StartSingleReelSpin(reel, PickMinimumMs, PickDelayFactor);
    std::fill(&winCells[0][0], &winCells[0][0] + ReelCount * RowCount, 0);
    std::fill(std::begin(lineSymbol), std::end(lineSymbol), 0);
    std::fill(std::begin(lineRunLength), std::end(lineRunLength), 0);
    ClearSpinLineWins();
    freeSpinWin = 0;
    lastWin = 0;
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
