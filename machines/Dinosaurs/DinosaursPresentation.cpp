// What "Zuvuzadod" draws beside the engine: the kind's reel plate and logo with their fades, the reels
// in skeleton pictures and the wild reel, the introduction's titles, and the winning symbols.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/FiveReelDashboardHelpers.h"
#include "machines/Dinosaurs/Dinosaurs.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace Dinosaurs;

// featureMode is clamped to 0 to 2 before indexing, so a value out of range still picks the first
// or last picture.
ZandorSurface* DinosaursSlotGameClass::OfFeature(Owned<ZandorSurface> (&pictures)[3]) const {
    return pictures[std::clamp(featureMode, 0, 2)];
}

// Symbol ids run from 1 to SymbolCount and map to index id - 1. Any other id gives null, which
// every caller here skips.
ZandorSurface* DinosaursSlotGameClass::SkeletonPicture(int32_t symbol) const {
    if (symbol < 1 || symbol > SymbolCount) return nullptr;
    return skeletonSymbols[symbol - 1];
}

// The introduction plays on the dashboard: its frame is the one of every other state.
void DinosaursSlotGameClass::DrawBonusGame() {
    DrawDashboardView(timeGetTime());
}

// A negative FreeSpinRoundEndFade means no end fade runs. The end fade wins over the introduction:
// a fade of 55 draws the plate at alpha 200, fading it out as the fade rises.
void DinosaursSlotGameClass::DrawReelPlateOverlay() {
    ZandorSurface* plate = OfFeature(bonusReelPlates);
    if (!plate) return;
    const int32_t fade = FreeSpinRoundEndFade();
    if (fade >= 0)
        plate->DrawBlended(0, 0, 255 - fade);
    else if (spinState == IntroductionFadeIn)
        plate->DrawBlended(0, 0, IntroductionAlpha());
    else if (spinState == IntroductionSkeletons || freeSpinsRunning)
        plate->Draw(0, 0);
}

// The animation is stepped on each call and drawn at the top cell of reel 3. An alpha of 255 or
// more takes the unblended draw.
void DinosaursSlotGameClass::DrawWildReel(int32_t alpha) {
    wildReelAnimation.UpdatePingPong(WildReelHoldMs, WildReelHoldMs);
    const Point top = cellPositions[2 * RowCount];
    if (alpha >= 255)
        wildReelAnimation.DrawCurrentFrame(top.x, top.y);
    else
        wildReelAnimation.DrawCurrentFrameBlended(top.x, top.y, alpha);
}

void DinosaursSlotGameClass::DrawReel(int32_t reel) {
    if (reel < 0 || reel >= ReelCount) return;
    // During a cross-fade the engine draws every reel.
    if (crossFadeRunning) {
        FiveReelSlotGameClass::DrawReel(reel);
        return;
    }
    const auto cell = [&](int32_t row) { return cellPositions[reel * RowCount + row]; };
    // In free spins the skeleton pictures stand, and the wild reel covers reel 3, fading out with
    // the round's end fade.
    if (freeSpinsRunning) {
        for (int32_t row = 0; row < RowCount; ++row)
            if (ZandorSurface* picture = SkeletonPicture(reelWindow[reel][row]))
                picture->Draw(cell(row).x, cell(row).y);
        if (reel == 2 && Reel3IsWild()) {
            const int32_t fade = FreeSpinRoundEndFade();
            DrawWildReel(fade >= 0 ? 255 - fade : 255);
        }
        return;
    }
    // The normal symbols fade out as the introduction fades in: at 1000 ms the alpha is 255 - 125
    // = 130.
    if (spinState == IntroductionFadeIn) {
        const int32_t alpha = 255 - IntroductionAlpha();
        for (int32_t row = 0; row < RowCount; ++row)
            if (ZandorSurface* picture = SymbolPicture(reelWindow[reel][row]))
                picture->DrawBlended(cell(row).x, cell(row).y, alpha);
        return;
    }
    if (spinState == IntroductionSkeletons) {
        const int32_t alpha = IntroductionAlpha();
        // With Reel3WildSpins, reel 3 shows only the wild reel, fading in with the skeletons on
        // the other reels.
        if (reel == 2 && featureMode == Reel3WildSpins) {
            DrawWildReel(alpha);
            return;
        }
        for (int32_t row = 0; row < RowCount; ++row)
            if (ZandorSurface* picture = SkeletonPicture(reelWindow[reel][row]))
                picture->DrawBlended(cell(row).x, cell(row).y, alpha);
        return;
    }
    FiveReelSlotGameClass::DrawReel(reel);
}

// Used for the moving strips: in free spins the skeleton pictures replace the engine's.
ZandorSurface* DinosaursSlotGameClass::ReelSymbolPicture(int32_t reel, int32_t symbol) {
    if (!freeSpinsRunning) return FiveReelSlotGameClass::ReelSymbolPicture(reel, symbol);
    // The wild reel stands in place of reel 3's moving strip.
    if (reel == 2 && Reel3IsWild()) return nullptr;
    return SkeletonPicture(symbol);
}

void DinosaursSlotGameClass::DrawReels() {
    // The wild reel is drawn after the engine's reels, so it lies over reel 3.
    FiveReelSlotGameClass::DrawReels();
    if (Reel3IsWild()) DrawWildReel(255);
}

// A nextReelToStop of 2 or less means reel 3 is still spinning, so the wild reel is drawn here
// over its strip.
void DinosaursSlotGameClass::DrawSpinningReels() {
    FiveReelSlotGameClass::DrawSpinningReels();
    // Once reel 3 has stopped, DrawReel draws it.
    if (Reel3IsWild() && reelMotion.nextReelToStop <= 2) DrawWildReel(255);
}

void DinosaursSlotGameClass::DrawWinningSymbols() {
    const auto cell = [&](int32_t reel, int32_t row) { return cellPositions[reel * RowCount + row]; };
    // In free spins only winning Wilds animate, as skeleton Wilds raised by WildAnimationRise.
    // Reel 3 is skipped while the wild reel covers it.
    if (freeSpinsRunning) {
        skeletonWildAnimation.UpdateHoldLast(WinAnimationHoldMs);
        for (int32_t reel = ReelCount - 1; reel >= 0; --reel) {
            if (reel == 2 && Reel3IsWild()) continue;
            for (int32_t row = 0; row < RowCount; ++row)
                if (winCells[reel][row] && reelWindow[reel][row] == Wild)
                    skeletonWildAnimation.DrawCurrentFrame(cell(reel, row).x,
                                                           cell(reel, row).y - WildAnimationRise);
        }
        return;
    }
    // Each symbol's animation is stepped once a frame however many cells it wins on. Stepping it
    // per cell would run it faster on three cells than on one.
    bool stepped[SymbolCount] = {};
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            const int32_t symbol = reelWindow[reel][row];
            if (!winCells[reel][row] || symbol < 1 || symbol > SymbolCount || stepped[symbol - 1]) continue;
            symbolAnimations[symbol - 1].UpdateHoldLast(WinAnimationHoldMs);
            stepped[symbol - 1] = true;
        }
    const auto drawWinning = [&](int32_t reel, int32_t row, int32_t rise) {
        const int32_t symbol = reelWindow[reel][row];
        if (!winCells[reel][row] || symbol < 1 || symbol > SymbolCount) return;
        symbolAnimations[symbol - 1].DrawCurrentFrame(cell(reel, row).x, cell(reel, row).y - rise);
    };
    // First pass: every winning symbol but the Wild and the Raptor, drawn unraised.
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] != Wild && reelWindow[reel][row] != Raptor) drawWinning(reel, row, 0);
    const bool showingWins = spinState == SpinState::ShowWins || spinState == SpinState::WinCollected;
    // The double-win overlay is drawn on reel 3 at doubleWinRow, clamped into the window, only
    // while the wins are shown. It goes between the other symbols and the Raptors.
    if (showingWins && doubleWinActive && doubleWinOverlay) {
        const Point special = cell(2, std::clamp(doubleWinRow, 0, RowCount - 1));
        doubleWinOverlay->Draw(special.x, special.y);
    }
    // The Raptors and then the Wilds reach over their neighbours, so they come last, from reel 5 down.
    for (int32_t reel = ReelCount - 1; reel >= 0; --reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == Raptor) drawWinning(reel, row, 0);
    for (int32_t reel = ReelCount - 1; reel >= 0; --reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == Wild) drawWinning(reel, row, WildAnimationRise);
}

// The text buffer is one character longer than the format buffer, leaving room for the ':'
// appended to the multiplier.
void DinosaursSlotGameClass::DrawFeatureCounters(int32_t alpha) {
    if (!numberFont) return;
    // Drawn every frame of the round: the digits are written directly, far cheaper than a printf.
    char text[kFormatBufferSize + 1];
    FormatNumber(text, freeSpinsLeft, false);
    numberFont->DrawText(SpinsLeftPosition.x, SpinsLeftPosition.y, text, dashboard::CentreBoth, alpha);
    // The multiplier is shown only in PlusOneXSpins. A multiplier of 3 is written as 3:.
    if (featureMode != PlusOneXSpins) return;
    std::strcat(FormatNumber(text, featureMultiplier, false), ":");
    numberFont->DrawText(MultiplierPosition.x, MultiplierPosition.y, text, dashboard::CentreBoth, alpha);
}

void DinosaursSlotGameClass::DrawLogo() {
    ZandorSurface* logo = OfFeature(bonusLogos);
    const int32_t fade = FreeSpinRoundEndFade();
    // During the round's end fade, or the fade-in of a triggered feature, the machine's logo is
    // drawn with the kind's logo blended over it. The blend uses the same alpha as the plate and
    // the counters.
    if (fade >= 0 || (spinState == IntroductionFadeIn && freeSpinsTriggered)) {
        // The kind's logo fades over the machine's own.
        const int32_t alpha = fade >= 0 ? 255 - fade : IntroductionAlpha();
        FiveReelSlotGameClass::DrawLogo();
        if (logo) logo->DrawBlended(LogoPosition.x, LogoPosition.y, alpha);
        DrawFeatureCounters(alpha);
        return;
    }
    // Between the introduction's second state and the round's end, the kind's logo replaces the
    // machine's.
    if (spinState == IntroductionSkeletons || freeSpinsRunning) {
        if (logo) logo->Draw(LogoPosition.x, LogoPosition.y);
        DrawFeatureCounters(255);
        return;
    }
    FiveReelSlotGameClass::DrawLogo();
}

void DinosaursSlotGameClass::DrawLineBetOverlays() {
    FiveReelSlotGameClass::DrawLineBetOverlays();
    // The titles show only in the two introduction states; the engine's overlays are drawn under
    // them.
    if (spinState != IntroductionFadeIn && spinState != IntroductionSkeletons) return;
    ZandorSurface* title = OfFeature(featureTitles);
    // In the second state both titles stand at full size, the feature title centred on
    // FeatureTitleCentre.
    if (spinState == IntroductionSkeletons) {
        if (freeSpinBonusTitle) freeSpinBonusTitle->Draw(BonusTitlePosition.x, BonusTitlePosition.y);
        if (title)
            title->Draw(FeatureTitleCentre.x - title->Width() / 2,
                        FeatureTitleCentre.y - title->Height() / 2);
        return;
    }
    // Both titles grow to full size in 1275 ms: the first out of its own centre, the second round its
    // place.
    const uint32_t t = timeGetTime() - featureStartTime;
    // k runs from 0 to 1: at t = 500 ms, 100 / 255 gives about 0.39.
    const double k = std::min<uint32_t>(t / 5, 255) / 255.0;
    if (freeSpinBonusTitle) {
        const int32_t halfW = freeSpinBonusTitle->Width() / 2;
        const int32_t halfH = freeSpinBonusTitle->Height() / 2;
        // The top-left corner starts half the picture's size further right and down and moves back
        // as k grows. This keeps the centre still while the scale rises.
        freeSpinBonusTitle->DrawScaled(static_cast<int>((1.0 - k) * halfW + BonusTitlePosition.x),
                                       static_cast<int>((1.0 - k) * halfH + BonusTitlePosition.y),
                                       static_cast<float>(k));
    }
    // The feature title's corner moves out from FeatureTitleCentre by k times half its size, so it
    // grows round that centre.
    if (title)
        title->DrawScaled(static_cast<int>(FeatureTitleCentre.x - k * (title->Width() / 2)),
                          static_cast<int>(FeatureTitleCentre.y - k * (title->Height() / 2)),
                          static_cast<float>(k));
}
