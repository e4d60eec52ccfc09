// The expanding wild reels: a Special on reel 2 (or on reel 4 when it can lengthen a line) unrolls over
// its reel, and the spin is read again with the reel's cells as the wild.
#include <algorithm>

#include "engine/FiveReelDashboardHelpers.h"
#include "machines/DedivuDudirod/DedivuDudirod.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace DedivuDudirod;

namespace {
constexpr int32_t Reel2 = 1;
constexpr int32_t Reel4 = 3;
} // namespace

int32_t DedivuDudirodSlotGameClass::CountLineRun(const PaylineSymbols& symbols) {
    const PaylineRun run = ReadPaylineRun(symbols, RunCountRule);
    return HasSymbol(RunCountRule.unpaidRuns, run.symbol) ? 0 : run.length;
}

void DedivuDudirodSlotGameClass::CheckInGameBonusTrigger() {
    // The reading again after an expansion never starts another.
    if (specialExpanded) return;
    for (int32_t row = 0; row < RowCount; ++row)
        if (reelWindow[Reel2][row] == Special) {
            inGameBonusTriggered = 1;
            reel2SpecialRow = row;
        }
    if (inGameBonusTriggered) {
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[Reel4][row] == Special) reel4SpecialRow = row;
        return;
    }
    // Alone, reel 4 expands only when a played line already runs three long from reel 1: once wild,
    // every line crosses it.
    int32_t longest = 0;
    const int32_t played = std::clamp(linesPlayed, 0, MaxPaylines);
    for (int32_t line = 0; line < played; ++line) {
        PaylineSymbols symbols{};
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            symbols[reel] = reelWindow[reel][std::clamp(paylines[line][reel], 0, RowCount - 1)];
        longest = std::max(longest, CountLineRun(symbols));
    }
    if (longest < LongestRunForReel4) return;
    for (int32_t row = 0; row < RowCount; ++row)
        if (reelWindow[Reel4][row] == Special) {
            inGameBonusTriggered = 1;
            reel4SpecialRow = row;
        }
}

void DedivuDudirodSlotGameClass::StartInGameBonus() {
    spinState = ExpansionState;
    PlayOnceIfAudible(extraSample, EffectsVolumePercent());
    specialTickTime = timeGetTime();
}

void DedivuDudirodSlotGameClass::UpdateExpansion() {
    const uint32_t now = timeGetTime();
    if (now - specialTickTime < SpecialFrameMs) return;
    ++specialFrame;
    if (specialFrame > SpecialFrameCount - 1) {
        specialFrame = SpecialFrameCount - 1;
        specialExpanded = 1;
        for (int32_t row = 0; row < RowCount; ++row) {
            if (reel2SpecialRow != -1) wildCover[Reel2 * RowCount + row] = 1;
            if (reel4SpecialRow != -1) wildCover[Reel4 * RowCount + row] = 1;
        }
        wildCoverTime = now;
        ReevaluateSpin();
    }
    specialTickTime = now;
}

void DedivuDudirodSlotGameClass::DrawExpandedReels() {
    if (!specialExpanded) return;
    ZandorSurface* picture = specialFrames[std::clamp(specialFrame, 0, SpecialFrameCount - 1)];
    if (!picture) return;
    for (int32_t reel : {Reel2, Reel4}) {
        if ((reel == Reel2 ? reel2SpecialRow : reel4SpecialRow) == -1) continue;
        const Point top = cellPositions[reel * RowCount];
        picture->Draw(top.x - SpecialShiftX, top.y);
    }
}

void DedivuDudirodSlotGameClass::DrawExpansion() {
    if (reelPlatePicture) reelPlatePicture->Draw(0, 0);
    DrawReelPlateOverlay();
    DrawMeters();
    DrawDashboardMessage();
    DrawLogo();
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        DrawReel(reel);
    // The picture slides down from the Special's row into place over the first frames, then animates.
    ZandorSurface* picture = specialFrames[std::clamp(specialFrame, 0, SpecialFrameCount - 1)];
    const float t = std::min(static_cast<float>(specialFrame) / SpecialSlideFrames, 1.0f);
    for (int32_t reel : {Reel2, Reel4}) {
        const int32_t row = reel == Reel2 ? reel2SpecialRow : reel4SpecialRow;
        if (row == -1 || !picture) continue;
        const Point top = cellPositions[reel * RowCount];
        const float rise = static_cast<float>((RowCount - 1 - row) * 104);
        picture->Draw(top.x - SpecialShiftX,
                      static_cast<int32_t>(static_cast<float>(top.y) - (1.0f - t) * rise));
    }
    DrawReelFrame();
    DrawLineBetOverlays();
    DrawNamePlate();
    if (!soundOn) dashboard::DrawPartUnder(pressedPicture, soundButtonArea);
}
