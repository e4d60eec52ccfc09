// The machine's drawing outside its bonus screens: the mile signs on the reels at rest and fading, the
// win animations, the sign boxes and texts, the free-spin reel plate and the rims.
#include <algorithm>

#include "machines/Vuvodudu/Vuvodudu.h"
#include "platform/Clock.h"

using namespace Vuvodudu;

namespace {
// Subtracted from a sign cell's corner when a win box frame is drawn there: 3 pixels left and 11
// up.
constexpr int32_t WinBoxShiftX = 3;
constexpr int32_t WinBoxShiftY = 11;

// Gives one blend step per msPerStep milliseconds, capped at 255: at 3 ms per step, 300 ms gives
// 100, and from 765 ms on the result stays 255.
int32_t FadeAlpha(uint32_t elapsedMs, uint32_t msPerStep) {
    return static_cast<int32_t>(std::min<uint32_t>(elapsedMs / msPerStep, 255));
}
} // namespace

// Slots run from last to first and slot s lands on cell row RowCount - 1 - s, so with three rows
// slot 2 is drawn first, at row 0; alpha of 255 or more draws opaque, lower values blend.
void VuvoduduSlotGameClass::DrawReelMileSigns(int32_t reel, int32_t alpha) {
    if (reel < 0 || reel >= ReelCount) return;
    for (int32_t slot = RowCount - 1; slot >= 0; --slot) {
        ZandorSurface* sign = StripPositionOverlay(reel, reelPositions[reel][slot]);
        // A null overlay means the strip position has no sign, and the cell keeps what the reel
        // drew.
        if (!sign) continue;
        const Point cell = cellPositions[reel * RowCount + (RowCount - 1 - slot)];
        if (alpha >= 255)
            sign->Draw(cell.x, cell.y);
        else
            sign->DrawBlended(cell.x, cell.y, alpha);
    }
}

void VuvoduduSlotGameClass::DrawReel(int32_t reel) {
    if (reel < 0 || reel >= ReelCount) return;
    // The signs of the new window fade in with its symbols; the engine ends the fade.
    const int32_t alpha = crossFadeRunning ? FadeAlpha(timeGetTime() - crossFadeStartTime, 3) : 255;
    // The base reel goes first so the signs stay above its symbols; 300 ms into a cross-fade they
    // blend at 100.
    FiveReelSlotGameClass::DrawReel(reel);
    DrawReelMileSigns(reel, alpha);
}

// The saved signs blend in at one step per 10 ms: 1000 ms gives 100, 2550 ms or more is opaque,
// and a negative time clamps to 0.
void VuvoduduSlotGameClass::DrawReelFaded(int32_t reel, int32_t msSinceFadeBegan) {
    if (reel < 0 || reel >= ReelCount) return;
    FiveReelSlotGameClass::DrawReelFaded(reel, msSinceFadeBegan);
    // The base window's signs were kept aside while the round ran.
    const int32_t alpha = std::clamp(msSinceFadeBegan / 10, 0, 255);
    for (int32_t slot = 0; slot < RowCount; ++slot) {
        const int32_t position = savedReelPositions[reel][slot];
        // Positions off the strip, or not marked, are skipped before they index the saved tables.
        if (position < 0 || position >= StripLength || !savedMileMarked[reel][position]) continue;
        // An out-of-range saved value shows the first or last sign picture instead.
        const int32_t value = std::clamp(savedMileValue[reel][position], 0, MileSignCount - 1);
        if (ZandorSurface* sign = mileSignPictures[value]) {
            const Point cell = cellPositions[reel * RowCount + (RowCount - 1 - slot)];
            if (alpha >= 255)
                sign->Draw(cell.x, cell.y);
            else
                sign->DrawBlended(cell.x, cell.y, alpha);
        }
    }
}

void VuvoduduSlotGameClass::DrawReelFrame() {
    if (!reelRimsPicture) return;
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        const Point at = RimPosition(reel);
        reelRimsPicture->Draw(at.x, at.y);
    }
}

// Checked in priority order: fade-out once a finished round's last win cycle is over 2000 ms old
// (1000 ms after freeSpinFadeStart gives 255 - 100 = 155), fade-in at 8 ms per step while free
// spins wait to start, then the full plate for the rest of the round.
void VuvoduduSlotGameClass::DrawReelPlateOverlay() {
    if (!freeSpinBackground) return;
    const uint32_t now = timeGetTime();
    if (freeSpinsRunning && freeSpinsLeft == 0 && winCycleDone && now - winCycleDoneTime > 2000) {
        freeSpinBackground->DrawBlended(0, 0, 255 - FadeAlpha(now - freeSpinFadeStart, 10));
    } else if (spinState == SpinState::FeaturePending && freeSpinsTriggered) {
        freeSpinBackground->DrawBlended(0, 0, FadeAlpha(now - featureStartTime, 8));
    } else if (freeSpinsRunning) {
        freeSpinBackground->Draw(0, 0);
    }
}

// Each animation advances once per call before any drawing, so every winning cell of one symbol
// shows the same frame; cells holding symbol value 2 also get the smoke at SmokeOffset.
void VuvoduduSlotGameClass::DrawWinningSymbols() {
    for (int32_t index : AnimationStepOrder) {
        const SymbolAnimationFile& file = SymbolAnimations[index];
        if (file.pingPong)
            symbolAnimations[index].UpdatePingPong(file.holdMs, file.holdMs);
        else
            symbolAnimations[index].UpdateHoldLast(file.holdMs);
    }
    // Searches only the entries below SmokeAnimation; a symbol with no entry gives -1, and its
    // cell draws nothing.
    const auto animationOf = [](int32_t symbol) {
        for (int32_t i = 0; i < SmokeAnimation; ++i)
            if (SymbolAnimations[i].symbol == symbol) return i;
        return -1;
    };
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            const int32_t index = animationOf(reelWindow[reel][row]);
            if (!winCells[reel][row] || index < 0) continue;
            // Win cells use the row directly, unlike the flipped sign slots.
            const Point cell = cellPositions[reel * RowCount + row];
            symbolAnimations[index].DrawCurrentFrame(cell.x, cell.y);
        }
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            if (!winCells[reel][row] || reelWindow[reel][row] != 2) continue;
            const Point cell = cellPositions[reel * RowCount + row];
            symbolAnimations[SmokeAnimation].DrawCurrentFrame(cell.x + SmokeOffset.x, cell.y + SmokeOffset.y);
        }
    // The signs stay on top of the animations.
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        DrawReelMileSigns(reel);
}

void VuvoduduSlotGameClass::RestartAnimations() {
    ClearPickRecords();
    scatterBonusDone = 0;
    missedCollectAllShown = 0;
    markersBuilt = 0;
    RestartAllSymbolAnimations(symbolAnimations);
}

void VuvoduduSlotGameClass::DrawWinBoxesOnSigns() {
    // A step outside 0 to 4, or an unloaded frame, draws no box.
    if (winAnimStep < 0 || winAnimStep >= 5 || !winBoxFrames[winAnimStep]) return;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t slot = 0; slot < RowCount; ++slot) {
            if (MilesAt(reel, reelPositions[reel][slot]) == 0) continue;
            const Point cell = cellPositions[reel * RowCount + (RowCount - 1 - slot)];
            winBoxFrames[winAnimStep]->Draw(cell.x - WinBoxShiftX, cell.y - WinBoxShiftY);
        }
}

void VuvoduduSlotGameClass::DrawBonusGameWin() {
    // The bonus pseudo-line holds the signs' pay of a free spin; no symbol stands for it, so the
    // engine loads the bonus boxes and the boxes go on the sign cells.
    DrawFeatureWin(SpareScatterSymbol, bonusLineIndex, "", "MILEAGE BONUS PAID: ", false);
    DrawWinBoxesOnSigns();
}

// During free spins no paid label is passed and the flag is false; outside them both are set.
void VuvoduduSlotGameClass::DrawFreeSpinsWin() {
    DrawFeatureWin(-1, freeSpinLineIndex, "FREE SPINS ACTIVATED",
                   freeSpinsRunning ? nullptr : "FREE SPINS PAID: ", !freeSpinsRunning);
    DrawWinBoxesOnSigns();
}
