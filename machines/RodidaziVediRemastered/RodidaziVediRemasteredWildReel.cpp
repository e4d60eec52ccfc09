// The wild reel: the InGameTrigger on reel 5 plays out, a wild reel fades in over it and the spin is
// evaluated again with reel 5 wild.
#include <algorithm>

#include "engine/FiveReelDashboardHelpers.h"
#include "machines/RodidaziVediRemastered/RodidaziVediRemastered.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace RodidaziVediRemastered;

namespace {

constexpr uint32_t TriggerFrameMs = 67;
constexpr uint32_t WildReelFrameMs = 67;
// The sweep's alpha rises by one every 5 ms; at 255 the reel is wild.
constexpr uint32_t SweepMsPerStep = 5;
// The frame fades in by one alpha step every 4 ms.
constexpr uint32_t FadeMsPerStep = 4;

void DrawBlendedPicture(ZandorSurface* picture, int x, int y, int alpha) {
    if (!picture) return;
    if (picture->HasAlpha())
        picture->DrawBlendedAlphaChannel(x, y, alpha);
    else
        picture->DrawBlended(x, y, alpha);
}

} // namespace

void RodidaziVediRemasteredSlotGameClass::StartInGameBonus() {
    spinState = WildReelTrigger;
    const uint32_t now = timeGetTime();
    symbolAnimations[InGameTrigger - 1].Restart();
    triggerFrameTime = now;
    wildReelFrame = 0;
    wildReelFrameTime = now;
}

void RodidaziVediRemasteredSlotGameClass::StepWildReelFrame(uint32_t now) {
    if (now - wildReelFrameTime <= WildReelFrameMs) return;
    wildReelFrame = (wildReelFrame + 1) % WildReelFrames;
    wildReelFrameTime = now;
}

void RodidaziVediRemasteredSlotGameClass::UpdateWildReel() {
    const uint32_t now = timeGetTime();
    if (spinState == WildReelTrigger) {
        FrameAnimation& trigger = symbolAnimations[InGameTrigger - 1];
        // An animation without frames counts as standing on its last one.
        const int32_t frames = trigger.GetSequenceLength();
        if (trigger.GetPosition() >= std::max(frames, 1) - 1) {
            spinState = WildReelSweep;
            leverStepTime = now;
            if (sounds) PlaySound(sounds->wildReel);
        } else if (now - triggerFrameTime > TriggerFrameMs) {
            trigger.SetPosition((trigger.GetPosition() + 1) % frames);
            triggerFrameTime = now;
        }
        return;
    }
    if (spinState != WildReelSweep) return;
    StepWildReelFrame(now);
    if ((now - leverStepTime) / SweepMsPerStep < 255) return;
    wildReelActive = 1;
    for (uint8_t& cell : wildCells[ReelCount - 1])
        cell = 1;
    // Nothing of the first evaluation stays: the spin is read again with the reel wild and ends as
    // usual, starting a bonus game whose run still stands.
    ReevaluateSpin();
}

void RodidaziVediRemasteredSlotGameClass::DrawWildReelScreen() {
    if (reelPlatePicture) reelPlatePicture->Draw(0, 0);
    DrawReelPlateOverlay();
    DrawMeters();
    DrawDashboardMessage();
    DrawLogo();
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        DrawReel(reel);
    if (spinState == WildReelTrigger) {
        FrameAnimation& trigger = symbolAnimations[InGameTrigger - 1];
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[ReelCount - 1][row] == InGameTrigger) {
                const Point cell = cellPositions[(ReelCount - 1) * RowCount + row];
                trigger.DrawCurrentFrame(cell.x, cell.y);
            }
    }
    DrawReelFrame();
    DrawLineBetOverlays();
    DrawNamePlate();
    if (!soundOn) dashboard::DrawPartUnder(pressedPicture, soundButtonArea);
    UpdateSounds();
}

void RodidaziVediRemasteredSlotGameClass::DrawReelFrame() {
    if (reelFramePicture) reelFramePicture->Draw(75, 5);
    const Point top = cellPositions[(ReelCount - 1) * RowCount];
    const int x = top.x + WildReelShift.x;
    const int y = top.y + WildReelShift.y;
    const uint32_t now = timeGetTime();
    ZandorSurface* frame = nullptr;
    if (inGameBonusTriggered && spinState == WildReelSweep) {
        frame = wildReelFrames[std::clamp(wildReelFrame, 0, WildReelFrames - 1)].get();
        const int alpha = static_cast<int>(std::min<uint32_t>((now - leverStepTime) / FadeMsPerStep, 255));
        DrawBlendedPicture(frame, x, y, alpha);
        return;
    }
    // The reel stays wild, and animated, while the re-evaluated wins are shown.
    if (!wildCells[ReelCount - 1][0]) return;
    StepWildReelFrame(now);
    frame = wildReelFrames[std::clamp(wildReelFrame, 0, WildReelFrames - 1)].get();
    if (frame) frame->Draw(x, y);
}
