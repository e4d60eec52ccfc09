// What "David Avuva Remastered" draws beside the engine: the staged loading, the winning symbols, and
// the free-spin round's plate, logo and count with their fades.
#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "engine/FiveReelDashboardHelpers.h"
#include "machines/ShadyAcresRemastered/ShadyAcresRemastered.h"
#include "media/FontClass.h"
#include "media/Utilities.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace ShadyAcresRemastered;

namespace {
// The pending round's pictures come in one alpha step every 8 ms.
constexpr uint32_t PendingFadeStepMs = 8;
} // namespace

namespace {
using Shady = ShadyAcresRemasteredSlotGameClass;
constexpr LoadRow<Shady> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(3)},
    {5, &Shady::AllocateAnimationsStep},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("Reelplate\\ReelPlateBG.psd")},
    {10, Plan::PayTablePages()},
    {10, Plan::LineBetOverlays("Reelplate\\LineBetOverlayLeft.psd", "Reelplate\\LineBetOverlayRight.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, false)},
    {25, Plan::Paylines()},
    {30, &Shady::LoadAnimationsStep},
    {35, &Shady::LoadAnimationsStep},
    {40, &Shady::LoadAnimationsStep},
    {45, Plan::Logo(LogoPattern, 1, true, 12000)},
    // The free-spin round's plate, logo and font; the steps after load nothing.
    {50, Plan::Folder(GfxFolder)},
    {50, &Shady::bonusReelPlate, "Reelplate\\ReelPlateBonusBG.psd", false},
    {50, &Shady::freeSpinLogo, "Reelplate\\Logo4.psd", false},
    {50, &Shady::LoadNumberFontStep},
    {55, Plan::Nothing()},
    {60, Plan::Nothing()},
    {65, Plan::Nothing()},
    {70, Plan::Nothing()},
    {75, Plan::Nothing()},
    {80, Plan::Nothing()},
    {85, Plan::Nothing()},
    {90, Plan::Nothing()},
    {95, Plan::Nothing()},
};
} // namespace

// The plan's rows do the loading by progress value, and the symbol animation array goes to
// RunLoadPlan along with them.
void ShadyAcresRemasteredSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps, {symbolAnimations});
}

// Only the symbols with frames animate.
void ShadyAcresRemasteredSlotGameClass::AllocateAnimationsStep(int32_t) {
    // Only ids with a positive count in AnimationFrames get frames, so the five still symbols
    // (Flamingo, ForSale, Horseshoes, Trailer, Gnome) stay empty; LoadAnimationsStep only loads
    // ids that have frames here.
    for (int32_t symbol = 0; symbol < SymbolCount; ++symbol)
        if (AnimationFrames[symbol] > 0) symbolAnimations[symbol].AllocateFrames(AnimationFrames[symbol]);
}

// Two animations a step from 30; the wild plays its own sequence.
void ShadyAcresRemasteredSlotGameClass::LoadAnimationsStep(int32_t progress) {
    static constexpr int32_t StepSymbols[3][2] = {{Bubba, Dog}, {Woman, Scatter}, {Bonus, Wild}};
    // (progress - 30) / 5 picks the pair: 30 gives 0 (Bubba, Dog), 35 gives 1 (Woman, Scatter), 40
    // gives 2 (Bonus, Wild). Any other progress would index past StepSymbols, so this step belongs
    // only at those three rows.
    for (int32_t symbol : StepSymbols[(progress - 30) / 5]) {
        const std::string pattern = std::string(AnimationsFolder) + AnimationPatterns[symbol - 1];
        // Only the wild passes WildSequence (55 entries) to LoadFrames; the others pass a zero
        // length and a null sequence.
        const bool wild = symbol == Wild;
        symbolAnimations[symbol - 1].LoadFrames(pattern.c_str(), 0, false, AnimationFrameMs,
                                                wild ? WildSequenceLength : 0, wild ? WildSequence : nullptr,
                                                false);
    }
}

void ShadyAcresRemasteredSlotGameClass::LoadNumberFontStep(int32_t) {
    // MakeIfEmpty keeps a font that already exists and re-initialises it. The ten widths start at
    // '0', so the 27 in NumberFontWidths is the width of '1'.
    MakeIfEmpty(numberFont)->Init(35, 42, NumberFontFile, 10, NumberFontWidths, 10, '0');
}

void ShadyAcresRemasteredSlotGameClass::UnloadGraphics() {
    UnloadPlannedGraphics();
    // The font is made by a member step rather than a picture row, so it is released here on its
    // own after the planned graphics.
    numberFont.reset();
}

// ----- Winning symbols -----

void ShadyAcresRemasteredSlotGameClass::DrawWinningSymbols() {
    // Each animated symbol is advanced once per frame before any cell is drawn, so every cell of a
    // symbol shows the same frame; Woman's uses the hold-ends update instead.
    for (int32_t symbol : {Bubba, Dog, Gnome, Scatter, Bonus, Wild})
        symbolAnimations[symbol - 1].UpdateHoldLast(0);
    symbolAnimations[Woman - 1].UpdateHoldEnds(500, 0);
    DrawWinCellAnimations(symbolAnimations);
}

void ShadyAcresRemasteredSlotGameClass::DrawBonusTrigger() {
    DrawBonusSymbolAnimation(symbolAnimations[Bonus - 1], Bonus);
}

void ShadyAcresRemasteredSlotGameClass::RestartAnimations() {
    RestartAllSymbolAnimations(symbolAnimations);
}

// ----- The free-spin round -----

int32_t ShadyAcresRemasteredSlotGameClass::FeatureAlpha() const {
    // There are three cases. During the round's end fade the alpha is 255 minus the fade. While a
    // triggered round is pending it rises one step per 8 ms, for example 400 ms gives 50, and it
    // reaches 255 after 2040 ms. Otherwise it is 255 while free spins run and -1 when they do not.
    const int32_t fade = FreeSpinRoundEndFade();
    if (fade >= 0) return 255 - fade;
    if (spinState == SpinState::FeaturePending && freeSpinsTriggered)
        return static_cast<int32_t>(
            std::min<uint32_t>((timeGetTime() - featureStartTime) / PendingFadeStepMs, 255));
    return freeSpinsRunning ? 255 : -1;
}

void ShadyAcresRemasteredSlotGameClass::DrawReelPlateOverlay() {
    const int32_t alpha = FeatureAlpha();
    // A negative alpha or an unloaded plate draws nothing; full alpha takes the plain draw instead
    // of the blended one.
    if (alpha < 0 || !bonusReelPlate) return;
    if (alpha >= 255)
        bonusReelPlate->Draw(0, 0);
    else
        bonusReelPlate->DrawBlended(0, 0, alpha);
}

void ShadyAcresRemasteredSlotGameClass::DrawLogo() {
    const int32_t alpha = FeatureAlpha();
    // While the round runs its logo stands in the logo's place; fading in or out, over it.
    if (!freeSpinsRunning || FreeSpinRoundEndFade() >= 0) FiveReelSlotGameClass::DrawLogo();
    if (alpha < 0) return;
    if (freeSpinLogo) {
        if (alpha >= 255)
            freeSpinLogo->Draw(FreeSpinLogoCorner.x, FreeSpinLogoCorner.y);
        else
            freeSpinLogo->DrawBlended(FreeSpinLogoCorner.x, FreeSpinLogoCorner.y, alpha);
    }
    if (numberFont) {
        char text[kFormatBufferSize];
        // The count uses the same alpha as the logo and is drawn even if the logo picture did not
        // load.
        FormatNumber(text, freeSpinsLeft, false);
        numberFont->DrawText(SpinsLeftCentre.x, SpinsLeftCentre.y, text, dashboard::CentreBoth, alpha);
    }
}

void ShadyAcresRemasteredSlotGameClass::DrawInGameBonusWin() {
    // The spins a retrigger added, on the Bonus cells.
    DrawFeatureWin(Bonus, inGameBonusLineIndex, "", "SPINS ADDED: ", false);
}
