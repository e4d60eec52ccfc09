// The pictures of "Vezudo Vavav": the staged loading, the symbol animations, the reels with their
// sticky wilds, the free-spin plate and its fades, the logo, the ScatterSpin transition and the texts.
#include <algorithm>
#include <cstdio>
#include <string>

#include "machines/VezudoVavav/VezudoVavav.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace VezudoVavav;

namespace {
// The last spin's wins stay on show this long before the plate and symbols start to fade.
constexpr uint32_t FreeSpinWaitMs = 2000;
constexpr int32_t AwardFontWidths[12] = {36, 33, 36, 36, 36, 36, 36, 32, 36, 34, 35, 28};

// 255 down to 0 over 2550 ms since `start`.
int32_t FadeOutAlpha(uint32_t now, uint32_t start) {
    // The alpha drops by one every 10 ms. For example, 1000 ms after the start gives 255 − 100 =
    // 155, and 2550 ms or more gives 0.
    return 255 - static_cast<int32_t>(std::min<uint32_t>((now - start) / 10, 255));
}
} // namespace

namespace {
using Machine = VezudoVavavSlotGameClass;
// Each row carries the progress value it reports. Every Folder row sets the folder for the loads
// that follow it. MakeFeaturePicturesStep, at 50, creates the surfaces that the spark and bloom
// steps load into.
constexpr LoadRow<Machine> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::ForgetWinBoxes()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(LogoFrames)},
    {5, Plan::AllocateAnimations(SymbolAnimations)},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("ReelPlate.jpg")},
    {10, &Machine::freeSpinReelPlate, "ReelPlateFreeSpin.jpg", false},
    {10, Plan::PayTablePages("Payglass\\Payglass%d.jpg")},
    {10, Plan::LineBetOverlays("LineBetOverlayL.psd", "LineBetOverlayR.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, true)},
    {25, Plan::Paylines()},
    // Four animations a step, from the symbols folder.
    {30, Plan::Folder(AnimationFolder)},
    {30, Plan::Animations(SymbolsFolder, SymbolAnimations, 0, 4)},
    {35, Plan::Folder(AnimationFolder)},
    {35, Plan::Animations(SymbolsFolder, SymbolAnimations, 4, 4)},
    {40, Plan::Folder(AnimationFolder)},
    {40, Plan::Animations(SymbolsFolder, SymbolAnimations, 8, 4)},
    {45, Plan::Logo(LogoPattern, 0, false, AnimationFrameMs, true)},
    // The features.
    {50, &Machine::MakeFeaturePicturesStep},
    {55, &Machine::LoadSparkFramesStep},
    {60, &Machine::LoadSparkFramesStep},
    {65, Plan::Folder(SymbolsFolder)},
    {65, &Machine::LoadWildBloomFramesStep},
    {65, Plan::Folder(GfxFolder)},
    {65, &Machine::freeSpinsTag, "FreeSpinsTag.psd", true},
    {70, Plan::Folder(TransitionFolder)},
    {70, &Machine::LoadTransitionFramesStep},
    {75, Plan::Nothing()},
    {80, Plan::Nothing()},
    {85, Plan::Nothing()},
    {90, Plan::Nothing()},
    {95, Plan::Nothing()},
};
} // namespace

void VezudoVavavSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps, {symbolAnimations});
}

// Awards are drawn in the font created here. Its widths table gives one width for each of its 12
// glyphs.
void VezudoVavavSlotGameClass::MakeFeaturePicturesStep(int32_t) {
    MakeIfEmpty(awardFont);
    for (auto& variant : sparkFrames)
        for (Owned<ZandorSurface>& frame : variant)
            MakeIfEmpty(frame);
    for (Owned<ZandorSurface>& frame : wildBloomFrames)
        MakeIfEmpty(frame);
    MakeIfEmpty(freeSpinsTag);
    awardFont->Init(36, 50, std::string(GfxFolder) + "FlowerXLFont36x50.psd", 12, AwardFontWidths, 12, '0');
}

// Variants 0 to 4 at 55, the rest at 60.
void VezudoVavavSlotGameClass::LoadSparkFramesStep(int32_t progress) {
    char name[96];
    // The progress value decides which half of the spark variants to load, so the same step can
    // appear twice in the plan.
    const int32_t first = progress == 55 ? 0 : 5;
    const int32_t last = progress == 55 ? 5 : SparkVariants;
    for (int32_t variant = first; variant < last; ++variant)
        for (int32_t frame = 0; frame < SparkFrames; ++frame) {
            std::snprintf(name, sizeof name, SparkPatterns[variant], frame);
            sparkFrames[variant][frame]->LoadFromFolder(name, true);
        }
}

void VezudoVavavSlotGameClass::LoadWildBloomFramesStep(int32_t) {
    char name[96];
    for (int32_t frame = 0; frame < BloomFrames; ++frame) {
        std::snprintf(name, sizeof name, "WildScatterBloom%02d.psd", frame);
        wildBloomFrames[frame]->LoadFromFolder(name, true);
    }
}

// This step creates its own surfaces, unlike the spark and bloom steps, which rely on
// MakeFeaturePicturesStep.
void VezudoVavavSlotGameClass::LoadTransitionFramesStep(int32_t) {
    char name[96];
    for (int32_t frame = 0; frame < TransitionFrames; ++frame) {
        std::snprintf(name, sizeof name, "Transition%02d.psd", frame);
        MakeIfEmpty(transitionFrames[frame])->LoadFromFolder(name, true);
    }
}

// Releases the feature pictures that were created outside the plan's own rows.
void VezudoVavavSlotGameClass::UnloadFeatureGraphics() {
    awardFont.reset();
    for (auto& variant : sparkFrames)
        for (Owned<ZandorSurface>& frame : variant)
            frame.reset();
    for (Owned<ZandorSurface>& frame : wildBloomFrames)
        frame.reset();
    for (Owned<ZandorSurface>& frame : transitionFrames)
        frame.reset();
}

void VezudoVavavSlotGameClass::UnloadGraphics() {
    UnloadPlannedGraphics();
    UnloadFeatureGraphics();
}

// ----- Symbols and reels -----

void VezudoVavavSlotGameClass::DrawWinningSymbols() {
    // The first eight animations hold their last frame. The scatter, free-spin and wild animations
    // ping-pong.
    for (int32_t index = 0; index < 8; ++index)
        symbolAnimations[index].UpdateHoldLast(0);
    for (int32_t symbol : {ScatterSymbol, FreeSpinSymbol, WildSymbol})
        symbolAnimations[symbol - 1].UpdatePingPong(0, 0);
    // After its first run the special repeats its last thirteen frames.
    symbolAnimations[SpecialSymbol - 1].UpdateHoldEndsFrom(23, 0, 0);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            const int32_t symbol = reelWindow[reel][row];
            // Revealed wild cells are skipped because DrawSymbolOverlays draws them. The range
            // check keeps the index into symbolAnimations valid.
            if (!winCells[reel][row] || cellRevealed[reel * 5 + row] || symbol < 1 || symbol > SymbolCount)
                continue;
            const Point& cell = cellPositions[reel * RowCount + row];
            symbolAnimations[symbol - 1].DrawCurrentFrame(cell.x, cell.y);
        }
}

void VezudoVavavSlotGameClass::DrawFreeSpinsTrigger() {
    // The trigger animates the symbol of the round being won: the scatter for ScatterSpin and the
    // free-spin symbol otherwise.
    const int32_t symbol = freeSpinKind == ScatterSpin ? ScatterSymbol : FreeSpinSymbol;
    FrameAnimation& animation = symbolAnimations[symbol - 1];
    animation.UpdatePingPong(0, 0);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (winCells[reel][row] && reelWindow[reel][row] == symbol) {
                const Point& cell = cellPositions[reel * RowCount + row];
                animation.DrawCurrentFrame(cell.x, cell.y);
            }
}

bool VezudoVavavSlotGameClass::RoundFadingOut() const {
    return freeSpinsRunning && freeSpinsLeft <= 0 && winCycleDone &&
           timeGetTime() - winCycleDoneTime > FreeSpinWaitMs;
}

// While a cross-fade runs, the base drawing is used. Otherwise a sticky wild replaces the cell's
// symbol.
void VezudoVavavSlotGameClass::DrawReel(int32_t reel) {
    if (reel < 0 || reel >= ReelCount) return;
    if (crossFadeRunning) {
        FiveReelSlotGameClass::DrawReel(reel);
        return;
    }
    const uint32_t now = timeGetTime();
    const bool fading = RoundFadingOut();
    for (int32_t row = 0; row < RowCount; ++row) {
        const Point& cell = cellPositions[reel * RowCount + row];
        const int32_t symbol = stickyWild[reel][row] ? WildSymbol : reelWindow[reel][row];
        if (fading) {
            if (ZandorSurface* picture = SymbolPicture(symbol))
                picture->DrawBlended(cell.x, cell.y, FadeOutAlpha(now, freeSpinFadeStart));
            continue;
        }
        // Winning cells are not drawn here while wins are idle, shown or collected, because
        // DrawWinningSymbols animates them. Special cells are also skipped while a feature is
        // pending.
        if (winCells[reel][row]) {
            if (spinState == SpinState::Idle || spinState == SpinState::ShowWins ||
                spinState == SpinState::WinCollected)
                continue;
            if (spinState == SpinState::FeaturePending && reelWindow[reel][row] == SpecialSymbol) continue;
        }
        if (stickyWild[reel][row]) {
            FrameAnimation& wild = symbolAnimations[WildSymbol - 1];
            wild.UpdatePingPong(0, 0);
            wild.DrawCurrentFrame(cell.x, cell.y);
            continue;
        }
        if (cellRevealed[reel * 5 + row]) continue;
        if (ZandorSurface* picture = SymbolPicture(symbol)) picture->Draw(cell.x, cell.y);
    }
}

void VezudoVavavSlotGameClass::DrawStickyWilds() {
    FrameAnimation& wild = symbolAnimations[WildSymbol - 1];
    bool any = false;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            if (!stickyWild[reel][row]) continue;
            // All sticky wilds share one animation. It advances once per call, so they stay on the
            // same frame.
            if (!any) wild.UpdatePingPong(0, 0);
            any = true;
            const Point& cell = cellPositions[reel * RowCount + row];
            wild.DrawCurrentFrame(cell.x, cell.y);
        }
}

// Sticky wilds are drawn over the base reels, whether the reels are resting or spinning.
void VezudoVavavSlotGameClass::DrawReels() {
    FiveReelSlotGameClass::DrawReels();
    DrawStickyWilds();
}

void VezudoVavavSlotGameClass::DrawSpinningReels() {
    FiveReelSlotGameClass::DrawSpinningReels();
    DrawStickyWilds();
}

void VezudoVavavSlotGameClass::DrawReelPlateOverlay() {
    if (!freeSpinReelPlate) return;
    const uint32_t now = timeGetTime();
    // The plate fades out at the end of a round. When free spins are triggered it fades in at one
    // step per 8 ms, so it is full after 2040 ms; for example, 800 ms gives 100. During the round
    // it is drawn solid.
    if (RoundFadingOut())
        freeSpinReelPlate->DrawBlended(0, 0, FadeOutAlpha(now, freeSpinFadeStart));
    else if (spinState == SpinState::FeaturePending && freeSpinsTriggered)
        freeSpinReelPlate->DrawBlended(
            0, 0, static_cast<int32_t>(std::min<uint32_t>((now - featureStartTime) / 8, 255)));
    else if (freeSpinsRunning)
        freeSpinReelPlate->Draw(0, 0);
}

void VezudoVavavSlotGameClass::DrawLogo() {
    const uint32_t now = timeGetTime();
    // The logo plays once and rests on frame 0. It plays again once more than logoInterval ms have
    // passed.
    if (logoPlaying) {
        logoAnimation.Update();
        logoAnimation.DrawCurrentFrame(402, 520);
        if (logoAnimation.GetPosition() == logoAnimation.GetFrameCount() - 1) {
            logoAnimation.SetPosition(0);
            logoPlaying = 0;
            logoRestTime = now;
            logoInterval = 20000;
        }
        return;
    }
    logoAnimation.DrawCurrentFrame(402, 520);
    if (int64_t{now - logoRestTime} > logoInterval) {
        logoAnimation.Restart();
        logoPlaying = 1;
    }
}

void VezudoVavavSlotGameClass::DrawOverlay() {
    // Transition frames show only while a ScatterSpin trigger is pending, and only when the frame
    // index is in range.
    if (spinState != SpinState::FeaturePending || !freeSpinsTriggered || freeSpinKind != ScatterSpin) return;
    if (transitionFrame < 0 || transitionFrame >= TransitionFrames) return;
    if (ZandorSurface* frame = transitionFrames[transitionFrame].get()) frame->Draw(90, 0);
}

void VezudoVavavSlotGameClass::DrawFreeSpinsWin() {
    // While the round is running, no paid label is given. Once it has ended, the paid label and
    // the final flag are passed.
    DrawFeatureWin(freeSpinKind == ScatterSpin ? ScatterSymbol : FreeSpinSymbol, freeSpinLineIndex,
                   "FREE SPINS ACTIVATED",
                   freeSpinsRunning ? nullptr : "FREE SPINS PAID: ", !freeSpinsRunning);
}
