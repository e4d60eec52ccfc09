// What "Diruda" draws beside the engine's frame: the staged loading, the two plates and arches with
// their cross-fades, the reels with their animated wins and text overlays, and the win boxes of its
// win list.
#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/FiveReelDashboardHelpers.h"
#include "machines/Sultan/Sultan.h"
#include "media/FontClass.h"
#include "media/Utilities.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace Sultan;
using namespace dashboard;

namespace {
// The free-game pictures come in one alpha step every 8 ms while free games are pending.
constexpr uint32_t PendingFadeStepMs = 8;
// The free-games symbol's animations hold on their sixteenth step while free games are pending.
constexpr int HeldTriggerStep = 15;
// While free games run, a spin's wins stay on show this long before the next spin.
constexpr uint32_t FreeSpinWinShowMs = 2000;
} // namespace

// ----- Loading -----

namespace {
using SultanMachine = SultanSlotGameClass;
// Rows run in order, listed by ascending first number. The relative file names after each Folder
// row are read from that folder, so the arches and free-games plate come from GfxFolder and the
// symbol pictures from SymbolsFolder. Moving a file row past the next Folder row would change the
// folder it is read from.
constexpr LoadRow<SultanMachine> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(1)},
    {5, Plan::AllocateAnimations(Animations)},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("ReelPlateBDK.psd")},
    {10, &SultanMachine::redArches, "RedArchesOverlay.psd", true},
    {10, &SultanMachine::freeGamesReelPlate, "FreeGame\\FreeReelPlateBDK.psd", false},
    {10, &SultanMachine::blueArches, "FreeGame\\BlueArchesOverlay.psd", true},
    {10, Plan::PayTablePages()},
    {10, Plan::LineBetOverlays("LineBetOverlay.psd", "LineBetOverlay.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, false)},
    {25, Plan::Paylines(true)},
    {30, Plan::Animations(AnimationsFolder, Animations, 0, AnimationCount)},
    {35, Plan::Nothing()},
    {40, Plan::Nothing()},
    {45, Plan::Logo(LogoPattern, 1, false, 12000)},
    {50, Plan::Nothing()},
};
} // namespace

void SultanSlotGameClass::LoadGraphics() {
    // The animations array is handed to the plan, so the Animations row fills the machine's own
    // FrameAnimation slots from 0 to AnimationCount.
    RunLoadPlan(LoadSteps, {animations});
}

void SultanSlotGameClass::UnloadGraphics() {
    // Undoes the planned loading in one call; the free-games plate and both arches are members
    // named in the plan.
    UnloadPlannedGraphics();
}

// ----- Plates and arches -----

int32_t SultanSlotGameClass::FreeGamesFadeIn() const {
    // Gives -1 unless free games are triggered and waiting. The subtraction is unsigned, so a
    // wrapped clock still gives the elapsed ms. Example: 400 ms after featureStartTime gives 400 /
    // 8 = 50, and from 2040 ms on it stays at 255.
    if (spinState != SpinState::FeaturePending || !freeSpinsTriggered) return -1;
    return static_cast<int32_t>(
        std::min<uint32_t>((timeGetTime() - featureStartTime) / PendingFadeStepMs, 255));
}

// The checks go in order: the round's closing fade, then running free games, then pending ones.
// With nothing pending and no free games, nothing is drawn here.
void SultanSlotGameClass::DrawReelPlateOverlay() {
    if (!freeGamesReelPlate) return;
    const int32_t closing = FreeSpinRoundEndFade();
    // During the closing fade the free plate fades out as the plain plate fades in. At closing =
    // 100 the free plate is drawn at 155 and the plain one at 100.
    if (closing >= 0) {
        freeGamesReelPlate->DrawBlended(0, 0, 255 - closing);
        if (reelPlatePicture) reelPlatePicture->DrawBlended(0, 0, closing);
        return;
    }
    if (freeSpinsRunning) {
        freeGamesReelPlate->Draw(0, 0);
        return;
    }
    const int32_t pending = FreeGamesFadeIn();
    if (pending >= 0) freeGamesReelPlate->DrawBlended(0, 0, pending);
}

// The same three cases as the plate decide the arches. The round's close fades blue to red,
// pending free games fade red to blue, and otherwise one set is drawn whole by whether free games
// run. A missing surface is skipped.
void SultanSlotGameClass::DrawReelFrame() {
    auto crossFade = [](ZandorSurface* from, ZandorSurface* to, int32_t alpha) {
        if (from) from->DrawBlendedAlphaChannel(ArchesPosition.x, ArchesPosition.y, 255 - alpha);
        if (to) to->DrawBlendedAlphaChannel(ArchesPosition.x, ArchesPosition.y, alpha);
    };
    const int32_t closing = FreeSpinRoundEndFade();
    if (closing >= 0) {
        crossFade(blueArches, redArches, closing);
        return;
    }
    const int32_t pending = FreeGamesFadeIn();
    if (pending >= 0) {
        crossFade(redArches, blueArches, pending);
        return;
    }
    if (ZandorSurface* arches = freeSpinsRunning ? blueArches.get() : redArches.get())
        arches->Draw(ArchesPosition.x, ArchesPosition.y);
}

// ----- Reels and winning symbols -----

bool SultanSlotGameClass::IsAnimatedSymbol(int32_t symbol) {
    // Used as the reel drawing's mayAnimate test, so tigers and gobblets stay still pictures even
    // inside winning cells.
    return symbol != Tiger && symbol != Gobblet;
}

FrameAnimation* SultanSlotGameClass::AnimationOf(int32_t symbol) {
    // SymbolAnimationOf is indexed by id - 1, and a negative entry marks a still symbol. Ids
    // outside 1 to SymbolCount also give null.
    if (symbol < 1 || symbol > SymbolCount || SymbolAnimationOf[symbol - 1] < 0) return nullptr;
    return &animations[SymbolAnimationOf[symbol - 1]];
}

void SultanSlotGameClass::DrawReel(int32_t reel) {
    static constexpr int32_t TriggerSymbols[] = {FreeGames};
    AnimatedCellsRule rule;
    rule.winStates[0] = SpinState::ShowWins;
    rule.winStates[1] = SpinState::WinCollected;
    rule.winStates[2] = 0;
    rule.triggerSymbols = TriggerSymbols;
    // The derived member pointer is cast to the base class's type so the engine's rule can hold
    // and call it.
    rule.mayAnimate =
        static_cast<bool (FiveReelSlotGameClass::*)(int32_t)>(&SultanSlotGameClass::IsAnimatedSymbol);
    DrawReelWithoutAnimatedWinCells(reel, rule);
}

void SultanSlotGameClass::DrawOnMarkedCells(FrameAnimation& animation, int32_t symbol, Point offset) {
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (winCells[reel][row] && reelWindow[reel][row] == symbol) {
                // cellPositions is reel-major: each reel's rows come one after another.
                const Point cell = cellPositions[reel * RowCount + row];
                animation.DrawCurrentFrame(cell.x + offset.x, cell.y + offset.y);
            }
}

void SultanSlotGameClass::DrawWinningSymbols() {
    // The two text animations are skipped because DrawSymbolTextOverlays advances them; updating
    // them here too would step them twice a frame.
    for (int32_t i = 0; i < AnimationCount; ++i)
        if (i != FreeGamesTextAnim && i != WildTextAnim) animations[i].Update();
    // The free-games symbol is left out of the generic cell animations so that it is drawn only
    // once, with its offset, on the next line.
    DrawWinCellAnimations(
        [this](int32_t symbol) { return symbol == FreeGames ? nullptr : AnimationOf(symbol); });
    DrawOnMarkedCells(animations[FreeGamesAnim], FreeGames, FreeGamesOffset);
}

void SultanSlotGameClass::DrawFreeSpinsTrigger() {
    FrameAnimation& animation = animations[FreeGamesAnim];
    // While free games wait, the trigger animation stops advancing at its held step but keeps
    // being drawn. The bonus trigger uses the same drawing.
    if (animation.GetPosition() < HeldTriggerStep) animation.Update();
    DrawOnMarkedCells(animation, FreeGames, FreeGamesOffset);
}

void SultanSlotGameClass::DrawBonusTrigger() {
    DrawFreeSpinsTrigger();
}

void SultanSlotGameClass::RestartAnimations() {
    // The wink runs on from where it stands.
    for (int32_t i = 0; i < AnimationCount; ++i)
        if (i != WinkAnim) animations[i].Restart();
}

// While free games wait, the wild text is frozen and the free-games text advances only until the
// trigger animation reaches its held step, so both hold together.
void SultanSlotGameClass::DrawSymbolTextOverlays() {
    const bool pending = spinState == SpinState::FeaturePending && freeSpinsTriggered;
    if (!pending) {
        animations[FreeGamesTextAnim].Update();
        animations[WildTextAnim].Update();
    } else if (animations[FreeGamesAnim].GetPosition() < HeldTriggerStep) {
        animations[FreeGamesTextAnim].Update();
    }
    DrawOnMarkedCells(animations[FreeGamesTextAnim], FreeGames, FreeGamesOffset);
    // Wild text is drawn in every state except FeaturePending.
    if (spinState != SpinState::FeaturePending) DrawOnMarkedCells(animations[WildTextAnim], WildTent, {});
}

void SultanSlotGameClass::DrawTopOverlay() {
    // The text overlays belong to the wins on show and to pending free games, never to the round's
    // closing fade.
    if (FreeSpinRoundEndFade() >= 0) return;
    const bool pending = spinState == SpinState::FeaturePending && freeSpinsTriggered;
    // In free games, an idle spin's wins count as on show until 2000 ms after the win cycle ends.
    // At 1500 ms the overlays are still drawn; at 2000 ms they stop.
    const bool freeSpinWinsOnShow = freeSpinsRunning && spinState == SpinState::Idle &&
                                    !(winCycleDone && timeGetTime() - winCycleDoneTime >= FreeSpinWinShowMs);
    if (spinState == SpinState::ShowWins || pending || freeSpinWinsOnShow) DrawSymbolTextOverlays();
}

// ----- Win boxes -----

void SultanSlotGameClass::DrawShownWinBox() {
    // Routes the shown entry by its place in the win list: lines, anywhere pays, added games,
    // round total. Indices outside these ranges draw no box.
    if (shownLine >= 0 && shownLine < std::min(lineCount, LineEntries))
        DrawLineWin();
    else if (shownLine >= FirstAnywhereEntry && shownLine < AddedGamesEntry)
        DrawScatterWin();
    else if (shownLine == AddedGamesEntry)
        DrawInGameBonusWin();
    else if (shownLine == RoundTotalEntry)
        DrawFreeSpinsWin();
}

void SultanSlotGameClass::DrawScatterWin() {
    if (shownLine < FirstAnywhereEntry || shownLine >= AddedGamesEntry) return;
    // The box pictures and tint are loaded once per change of the shown entry. The flag is then
    // cleared so later frames skip the reload.
    if (shownLineChanged) {
        LoadWinBoxPictures("ScatterBoxAnim\\ScatterBox%d.psd");
        Tint(infoFontA, RgbColour{255, 45, 148});
        shownLineChanged = 0;
    }
    DrawWinBoxesOnSymbol(lineSymbol[shownLine]);
    char amount[kFormatBufferSize];
    const std::string text = std::string("SCATTER PAID: ") + FormatWithCommas(amount, lineWins[shownLine]);
    DrawInBox(infoFontA, messageBox, text.c_str(), CentreVertically);
    // The total paid is shown only outside free games.
    if (!freeSpinsRunning) DrawTotalPaid();
}

void SultanSlotGameClass::DrawInGameBonusWin() {
    DrawFeatureWin(FreeGames, AddedGamesEntry, "", freeSpinsRunning ? "FREE SPINS ADDED: " : nullptr, false);
}

void SultanSlotGameClass::DrawFreeSpinsWin() {
    // The label and the last flag depend on whether the round is still running, so the paid amount
    // appears only once free games are over.
    DrawFeatureWin(FreeGames, RoundTotalEntry, "FREE SPINS ACTIVATED",
                   freeSpinsRunning ? nullptr : "FREE SPINS PAID: ", !freeSpinsRunning);
}
