// Spooky Spins: after every free spin a ghost visits each window cell whose strip position is haunted
// and turns it wild; the spin is then paid again with those cells read as the wild.
#include <algorithm>
#include <cstdio>
#include <iterator>

#include <string>

#include "engine/FiveReelDashboardHelpers.h"
#include "machines/Zavarez/Zavarez.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"

using namespace Zavarez;

namespace {
std::string WithCommasText(int32_t value) {
    char buffer[kFormatBufferSize];
    // Returns `value` as text with thousands separators, formatted into a local buffer of
    // kFormatBufferSize.
    return FormatWithCommas(buffer, value);
}

// At this ghost frame the visited cell turns wild.
constexpr int32_t GhostWildFrame = 25;
// At this ghost frame the ghost moves on to the next pending cell.
constexpr int32_t GhostLeaveFrame = 29;
// Each wild-word frame is held for at least 67 ms.
constexpr uint32_t WildWordFrameMs = 67;
constexpr int32_t WildWordLoopStart = 4;
} // namespace

void ZavarezSlotGameClass::MarkHauntedStops() {
    // About one position in 11 in DreamWorld, one in 9 in RealWorld; feature symbols never.
    const uint32_t odds = balanceMode != 0 ? 11u : 9u;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t position = 0; position < StripLength; ++position) {
            const int32_t symbol = reelStrips[reel][position];
            // The feature-symbol test relies on every symbol id from SpookySpins to Wild inclusive
            // being one to exclude.
            if (symbol >= SpookySpins && symbol <= Wild) {
                hauntedStopMask[reel][position] = 0;
                continue;
            }
            hauntedStopMask[reel][position] = RandomUInt32() % odds == 0 ? 1 : 0;
        }
}

void ZavarezSlotGameClass::ClearHaunting() {
    std::fill(std::begin(hauntedPending), std::end(hauntedPending), 0);
    std::fill(std::begin(hauntedWild), std::end(hauntedWild), 0);
    hauntingDone = 0;
}

// Row 0 reads the last entry of the reel's positions, and the bottom row reads entry 0.
int32_t ZavarezSlotGameClass::ShownStripPosition(int32_t reel, int32_t row) const {
    // The reel's positions run bottom, middle, top.
    return reelPositions[reel][RowCount - 1 - row];
}

void ZavarezSlotGameClass::StartInGameBonus() {
    spinState = GhostVisit;
    hauntReel = hauntRow = 0;
    ClearHaunting();
    const uint32_t now = timeGetTime();
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            // Cells are numbered reel-major: cell = reel * RowCount + row.
            const int32_t cell = reel * RowCount + row;
            const int32_t position = ShownStripPosition(reel, row);
            // A position outside the strip counts as not haunted, so the mask is never indexed out
            // of range.
            hauntedPending[cell] =
                position >= 0 && position < StripLength ? hauntedStopMask[reel][position] : uint8_t{0};
            wildWordFrame[cell] = 0;
            wildWordTick[cell] = now;
        }
    // Starts the first ghost. If no cell is pending, this goes straight to EndHaunting.
    AdvanceHaunting();
}

void ZavarezSlotGameClass::AdvanceHaunting() {
    // Each call takes the lowest-numbered pending cell, clears it and returns, so exactly one
    // ghost runs at a time. Cells are visited reel by reel, top row index first.
    for (int32_t cell = 0; cell < ReelCount * RowCount; ++cell) {
        if (!hauntedPending[cell]) continue;
        hauntedPending[cell] = 0;
        hauntReel = cell / RowCount;
        hauntRow = cell % RowCount;
        reelGhost.Restart();
        // One of the three ghost sounds is picked at random.
        PlayOnceIfAudible(reelGhostSamples[RandomUInt32() % 3], EffectsVolumePercent());
        return;
    }
    EndHaunting();
}

void ZavarezSlotGameClass::EndHaunting() {
    inGameBonusTriggered = 0;
    hauntingDone = 1;
    // The spin is paid once: the first evaluation's win goes, the second pays the spin with its wilds.
    freeSpinWin = 0;
    ReevaluateSpin();
}

void ZavarezSlotGameClass::UpdateHaunting() {
    if (spinState != GhostVisit) return;
    const int32_t frame = reelGhost.GetPosition();
    const int32_t cell = hauntReel * RowCount + hauntRow;
    // While the ghost holds this frame, the cell is marked wild and its word timer restarts, so
    // the word animation begins when the ghost arrives.
    if (frame == GhostWildFrame) {
        // Held on its first frame while the ghost stands on the cell.
        hauntedWild[cell] = 1;
        wildWordTick[cell] = timeGetTime();
    } else if (frame == GhostLeaveFrame) {
        AdvanceHaunting();
        // If moving on ended the visit state, the finished ghost is not stepped again.
        if (spinState != GhostVisit) return;
    }
    reelGhost.Update();
}

void ZavarezSlotGameClass::DrawHauntedWildCell(int32_t cell) {
    const uint32_t now = timeGetTime();
    // The unsigned subtraction still gives the elapsed time if the clock wraps. At most one frame
    // advances per draw, however long the gap.
    if (now - wildWordTick[cell] > WildWordFrameMs) {
        // Frames 0 to 13 once, then 4 to 13 over and over.
        ++wildWordFrame[cell];
        if (wildWordFrame[cell] >= WildWordFrames) wildWordFrame[cell] = WildWordLoopStart;
        wildWordTick[cell] = now;
    }
    const int32_t frame = std::clamp(wildWordFrame[cell], 0, WildWordFrames - 1);
    const Point at = cellPositions[cell];
    if (wildWordPictures[frame]) wildWordPictures[frame]->Draw(at.x, at.y);
}

void ZavarezSlotGameClass::DrawHauntedWilds(int32_t reel) {
    for (int32_t row = 0; row < RowCount; ++row)
        if (hauntedWild[reel * RowCount + row]) DrawHauntedWildCell(reel * RowCount + row);
}

void ZavarezSlotGameClass::DrawReelGhost(int32_t reel) {
    if (reel != hauntReel) return;
    const Point at = cellPositions[hauntReel * RowCount + hauntRow];
    // The ghost is drawn 49 pixels left and 38 up from the cell's position.
    reelGhost.DrawCurrentFrame(at.x - 49, at.y - 38);
}

void ZavarezSlotGameClass::DrawHaunting() {
    if (reelPlatePicture) reelPlatePicture->Draw(0, 0);
    DrawMeters();
    DrawDashboardMessage();
    DrawLogo();
    DrawNamePlate();
    // Each reel's wilds are drawn right after that reel, over its symbols and under the reel frame
    // and overlays.
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        DrawReel(reel);
        DrawHauntedWilds(reel);
    }
    DrawReelFrame();
    DrawLineBetOverlays();
    // Ghosts are drawn last, over everything else. Only the reel being haunted draws one.
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        DrawReelGhost(reel);
}

void ZavarezSlotGameClass::StartFreeSpinMusic() {
    PlayLoopedIfAudible(spinMusic, MusicVolumePercent());
}

void ZavarezSlotGameClass::StopFreeSpinMusic() {
    if (spinMusic) spinMusic->Stop();
}

void ZavarezSlotGameClass::DrawFreeSpinsWin() {
    RenewBonusWinBoxes();
    DrawWinBoxesOnSymbol(SpookySpins);
    if (spinState == SpinState::FeaturePending) {
        dashboard::DrawInBox(infoFontA, messageBox, "FREE SPINS ACTIVATED", dashboard::CentreBoth);
    } else if (spinState == SpinState::ShowWins) {
        // During free spins, the in-game bonus line's value is shown as extra spins. Otherwise the
        // free-spin line's value is shown as paid, along with the total.
        if (freeSpinsRunning) {
            const std::string text =
                "ADDITIONAL FREE SPINS: " + WithCommasText(lineWins[inGameBonusLineIndex]);
            dashboard::DrawInBox(infoFontA, messageBox, text.c_str(), dashboard::CentreVertically);
        } else {
            const std::string text = "FREE SPINS PAID: " + WithCommasText(lineWins[freeSpinLineIndex]);
            dashboard::DrawInBox(infoFontA, messageBox, text.c_str(), dashboard::CentreVertically);
            DrawTotalPaid();
        }
    }
}

ShownWinRule ZavarezSlotGameClass::ShownWinRuleNow() const {
    // While haunting, the last value shown is treated as already paid; otherwise the shown win is
    // kept.
    return Haunting() ? ShownWinRule::LastValueShownAsPaid : ShownWinRule::Kept;
}
