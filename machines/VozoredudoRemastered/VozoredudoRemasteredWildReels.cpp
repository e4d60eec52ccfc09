// The wild reels: a Wild landing on reel 2, 3 or 4 turns its reel wild cell by cell, and once every
// covered cell has finished the spin is read again with those cells as Wilds.
#include <algorithm>
#include <iterator>

#include "engine/FiveReelDashboardHelpers.h"
#include "engine/PendingWin.h"
#include "machines/VozoredudoRemastered/VozoredudoRemastered.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace VozoredudoRemastered;

namespace {
// The overlay's last frame; a cell that would step past it is covered.
constexpr int32_t LastOverlayFrame = WildOverlayFrames - 1;
} // namespace

bool VozoredudoRemasteredSlotGameClass::IsWildReel(int32_t reel) const {
    // Only reels 2 to 4 carry Wilds.
    if (reel < 1 || reel > 3) return false;
    return std::find(std::begin(reelWindow[reel]), std::end(reelWindow[reel]), int32_t{Wild}) !=
           std::end(reelWindow[reel]);
}

bool VozoredudoRemasteredSlotGameClass::AnyWildReel() const {
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        if (IsWildReel(reel)) return true;
    return false;
}

void VozoredudoRemasteredSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t* symbols) {
    if (reel < 1 || reel > 3 || !symbols) return;
    if (std::find(symbols, symbols + RowCount, int32_t{Wild}) == symbols + RowCount) return;
    PlayOnceIfAudible(wildLandingSamples[reel - 1], EffectsVolumePercent());
}

void VozoredudoRemasteredSlotGameClass::CheckInGameBonusTrigger() {
    // The reading after the expansion sees the same Wilds: it must not start the expansion again.
    if (expansionFinished) return;
    if (AnyWildReel()) inGameBonusTriggered = 1;
}

// The expansion only turns whole reels wild, and a reel that shows a Wild never shows a Scatter, so the
// second reading pays at least what the window pays as it stands: that is owed while the expansion is
// due or under way, and the second reading's win shows only in the frame that pays it.
int64_t VozoredudoRemasteredSlotGameClass::UnpaidFeatureWinnings() const {
    return inGameBonusTriggered && !expansionFinished ? SpinWinOnShow(*this) : 0;
}

ShownWinRule VozoredudoRemasteredSlotGameClass::ShownWinRuleNow() const {
    return inGameBonusTriggered && !expansionFinished ? ShownWinRule::LastValueShownAsPaid
                                                      : ShownWinRule::Kept;
}

void VozoredudoRemasteredSlotGameClass::SetFeatureStartDelay() {
    featureStartDelay = 0;
}

void VozoredudoRemasteredSlotGameClass::StartInGameBonus() {
    spinState = SpinState::InGameBonus;
    const uint32_t now = timeGetTime();
    std::fill(std::begin(wildCells), std::end(wildCells), 0);
    std::fill(std::begin(wildReelFrame), std::end(wildReelFrame), 0);
    std::fill(std::begin(wildReelTime), std::end(wildReelTime), now);
    std::fill(std::begin(overlayFrame), std::end(overlayFrame), 0);
    std::fill(std::begin(overlayTime), std::end(overlayTime), now);
    PlayOnceIfAudible(wildOverlaySample, EffectsVolumePercent());
}

void VozoredudoRemasteredSlotGameClass::StepWildReelFrame(int32_t reel, uint32_t now) {
    if (now - wildReelTime[reel] <= WildStepMs) return;
    wildReelFrame[reel] = (wildReelFrame[reel] + 1) % WildReelFrames;
    wildReelTime[reel] = now;
}

void VozoredudoRemasteredSlotGameClass::UpdateBonusGame() {
    if (spinState != SpinState::InGameBonus) return;
    const uint32_t now = timeGetTime();
    bool finished = true;
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        if (!IsWildReel(reel)) continue;
        StepWildReelFrame(reel, now);
        for (int32_t row = 0; row < RowCount; ++row) {
            const int32_t cell = reel * RowCount + row;
            if (wildCells[cell]) continue;
            if (now - overlayTime[cell] > WildStepMs) {
                if (overlayFrame[cell] >= LastOverlayFrame)
                    wildCells[cell] = 1;
                else
                    ++overlayFrame[cell];
                overlayTime[cell] = now;
            }
            if (!wildCells[cell]) finished = false;
        }
    }
    if (!finished) return;
    expansionFinished = 1;
    // The first reading was never shown or paid: the spin is read, paid and ended once, here.
    ReevaluateSpin();
}

void VozoredudoRemasteredSlotGameClass::DrawWildReelFrame(int32_t reel) {
    const Point top = cellPositions[reel * RowCount];
    ZandorSurface* frame = wildReelFrames[std::clamp(wildReelFrame[reel], 0, WildReelFrames - 1)].get();
    if (frame) frame->Draw(top.x + WildReelShift.x, top.y + WildReelShift.y);
}

void VozoredudoRemasteredSlotGameClass::DrawBonusGame() {
    if (!inGameBonusTriggered) return;
    if (reelPlatePicture) reelPlatePicture->Draw(0, 0);
    DrawReelPlateOverlay();
    DrawMeters();
    DrawDashboardMessage();
    DrawLogo();
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        DrawReel(reel);
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        if (!IsWildReel(reel)) continue;
        DrawWildReelFrame(reel);
        for (int32_t row = 0; row < RowCount; ++row) {
            const int32_t cell = reel * RowCount + row;
            const int32_t frame = std::clamp(overlayFrame[cell], 0, LastOverlayFrame);
            const Point at = cellPositions[cell];
            if (reelWindow[reel][row] == Wild) symbolAnimations[WildAnimation].DrawFrame(at.x, at.y, frame);
            if (wildOverlayFrames[frame]) wildOverlayFrames[frame]->Draw(at.x, at.y);
        }
    }
    DrawReelFrame();
    DrawLineBetOverlays();
    DrawNamePlate();
    if (!soundOn) dashboard::DrawPartUnder(pressedPicture, soundButtonArea);
}

void VozoredudoRemasteredSlotGameClass::DrawReelFrame() {
    if (reelFramesPicture) reelFramesPicture->Draw(ReelFramesPosition.x, ReelFramesPosition.y);
    if (inGameBonusTriggered && spinState == SpinState::InGameBonus) {
        // The expansion steps the wild reels itself.
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            if (IsWildReel(reel)) DrawWildReelFrame(reel);
        return;
    }
    // Expanded reels keep their animation until the next spin clears them.
    const uint32_t now = timeGetTime();
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        const uint8_t* cells = wildCells + reel * RowCount;
        if (std::none_of(cells, cells + RowCount, [](uint8_t cell) { return cell != 0; })) continue;
        StepWildReelFrame(reel, now);
        DrawWildReelFrame(reel);
    }
}

bool VozoredudoRemasteredSlotGameClass::HandleBonusGameClick(int32_t, int32_t) {
    // The expansion plays out by itself.
    return false;
}
