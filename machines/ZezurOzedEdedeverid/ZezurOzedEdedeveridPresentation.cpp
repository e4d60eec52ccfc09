// The pictures of "Zezur Ozed Ededeverid": the staged loading, the free-spin plate, the darkened
// symbols, the fruit logo with the spins counter, the win movies and the feature texts.
#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/FiveReelDashboardHelpers.h"
#include "machines/ZezurOzedEdedeverid/ZezurOzedEdedeverid.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace ZezurOzedEdedeverid;
using namespace dashboard;

namespace {
// RoundClosing waits this long after the last win cycle before the closing fade starts.
constexpr uint32_t RoundEndWaitMs = 2000;
// These are the cell's size in the rectangle a win movie is drawn into, measured from the cell's
// corner.
constexpr int32_t CellWidth = 116;
constexpr int32_t CellHeight = 104;
// The counter's centre is fixed on the screen and does not move with logoPosition.
constexpr Point CounterCentre{714, 567};

std::string WithCommas(int64_t value) {
    char buffer[32];
    return FormatWithCommas(buffer, value);
}
} // namespace

namespace {
using Machine = ZezurOzedEdedeveridSlotGameClass;
// Rows run in order, and each member step receives its row's number. OpenSymbolMoviesStep works
// out its five movies from 30, 35 and 40, so those numbers must stay as they are.
// CreateSymbolMoviesStep at 5 must come before them, because opening dereferences the movies.
constexpr LoadRow<Machine> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(1)},
    {5, &Machine::CreateSymbolMoviesStep},
    {5, &Machine::ClearEngineWinPicturesStep},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("ReelPlate.psd")},
    {10, &Machine::freeSpinReelPlate, "FreeSpinsReelPlate.psd", false},
    {10, Plan::PayTablePages()},
    {10, Plan::LineBetOverlays("20SkittleL.psd", "20SkittleR.psd")},
    {20, &Machine::LoadSymbolPicturesStep},
    {25, Plan::Paylines()},
    {30, &Machine::OpenSymbolMoviesStep},
    {35, &Machine::OpenSymbolMoviesStep},
    {40, &Machine::OpenSymbolMoviesStep},
    {45, Plan::Logo(LogoPattern, 1, false, LogoFrameMs)},
    // The bonus; 60 to 95 load nothing, each still takes a frame.
    {50, Plan::Folder(BonusFolder)},
    {50, &Machine::awardPopup, "AwardPopUp.psd", true},
    LoadRow<Machine>::Each<&Machine::fruitLogos>(50, FruitLogoFiles, false),
    {50, &Machine::pickPanel, "BonusSelector.psd", true},
    {50, &Machine::symbolDarkener, "SymbolDarkener.psd", true},
    {50, &Machine::fruitHighlight, "SymbolSelectorMo.psd", true},
    {55, &Machine::InitValueFontsStep},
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

void ZezurOzedEdedeveridSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps);
}

void ZezurOzedEdedeveridSlotGameClass::CreateSymbolMoviesStep(int32_t) {
    // MakeIfEmpty keeps a movie that already exists, so loading again does not replace it.
    for (Owned<ZandorBinkMovie>& movie : symbolMovies)
        MakeIfEmpty(movie);
}

// The engine loads the box frames and the shown line's picture when it needs them.
void ZezurOzedEdedeveridSlotGameClass::ClearEngineWinPicturesStep(int32_t) {
    // DrawBonusGameWin and DrawInGameBonusWin reload the box frames through LoadWinBoxPictures
    // when the shown line changes.
    for (Owned<ZandorSurface>& frame : winBoxFrames)
        frame.reset();
    shownPaylinePicture.reset();
}

// The symbols before the Bonus from the symbols folder, the fruits from their own.
void ZezurOzedEdedeveridSlotGameClass::LoadSymbolPicturesStep(int32_t) {
    SetGraphicsFolder(SymbolsFolder);
    for (int32_t symbol = 0; symbol < BonusSymbol; ++symbol)
        symbolPictures[symbol]->LoadFromFolder(SymbolFiles[symbol], false);
    // The bonus symbol itself loads from the fruit folder, together with every id above it.
    SetGraphicsFolder(FruitSymbolsFolder);
    for (int32_t symbol = BonusSymbol; symbol < SymbolCount; ++symbol)
        symbolPictures[symbol]->LoadFromFolder(SymbolFiles[symbol], false);
}

// Five movies a step: ids 1 to 5, 6 to 10, then the fruits from their own folder.
void ZezurOzedEdedeveridSlotGameClass::OpenSymbolMoviesStep(int32_t progress) {
    // Progress 30 gives first 0, 35 gives 5 and 40 gives 10. The slots are indexed by symbol id
    // minus one, so the steps cover ids 1 to 5, 6 to 10 and 11 to 15.
    const int32_t first = (progress - 30) / 5 * 5;
    const char* folder = progress == 40 ? FruitMoviesFolder : MoviesFolder;
    for (int32_t index = first; index < first + 5; ++index)
        symbolMovies[index]->Open(std::string(folder) + SymbolMovieFiles[index], false);
}

void ZezurOzedEdedeveridSlotGameClass::InitValueFontsStep(int32_t) {
    // Both fonts share the same size and widths: 10 digit glyphs starting at '0', 35 by 43.
    MakeIfEmpty(valueFont)->Init(35, 43, std::string(BonusFolder) + "Font35x43.psd", 10, ValueFontWidths, 10,
                                 '0');
    MakeIfEmpty(greyValueFont)
        ->Init(35, 43, std::string(BonusFolder) + "GreyFont35x43.psd", 10, ValueFontWidths, 10, '0');
}

void ZezurOzedEdedeveridSlotGameClass::UnloadBonusGraphics() {
    valueFont.reset();
    greyValueFont.reset();
}

void ZezurOzedEdedeveridSlotGameClass::UnloadGraphics() {
    UnloadPlannedGraphics();
    UnloadBonusGraphics();
    // The movies are not in the load plan because a member step created them, so they are released
    // here after the planned pictures.
    for (Owned<ZandorBinkMovie>& movie : symbolMovies)
        movie.reset();
}

// ----- Reels -----

int32_t ZezurOzedEdedeveridSlotGameClass::PickedFruitSymbol() const {
    // The symbol is FirstFruitSymbol plus the box number. It is non-zero whenever chosenFruit is
    // valid, and that includes hovering during PickFruit.
    return chosenFruit >= 0 && chosenFruit < FruitCount ? FirstFruitSymbol + chosenFruit : 0;
}

bool ZezurOzedEdedeveridSlotGameClass::IsDarkened(int32_t symbol) const {
    // Outside free spins nothing is darkened, and in free spins the bonus symbol stays lit because
    // it adds spins.
    return freeSpinsRunning && symbol != PickedFruitSymbol() && symbol != BonusSymbol;
}

bool ZezurOzedEdedeveridSlotGameClass::RoundClosing() const {
    // All four conditions must hold: free spins still flagged, no spins left, the win cycle
    // finished, and more than 2000 ms since it finished.
    return freeSpinsRunning && freeSpinsLeft == 0 && winCycleDone &&
           timeGetTime() - winCycleDoneTime > RoundEndWaitMs;
}

int32_t ZezurOzedEdedeveridSlotGameClass::ClosingAlpha() const {
    // Counts from freeSpinFadeStart and drops one step every 10 ms, reaching 0 after 2550 ms; 1000
    // ms in gives 255 - 100 = 155.
    return 255 - static_cast<int32_t>(std::min<uint32_t>((timeGetTime() - freeSpinFadeStart) / 10, 255));
}

ZandorSurface* ZezurOzedEdedeveridSlotGameClass::StripPositionOverlay(int32_t reel, int32_t position) {
    // A position off the strip gets no overlay.
    if (reel < 0 || reel >= ReelCount || position < 0 || position >= StripLength) return nullptr;
    return IsDarkened(reelStrips[reel][position]) ? symbolDarkener.get() : nullptr;
}

void ZezurOzedEdedeveridSlotGameClass::DrawReel(int32_t reel) {
    if (reel < 0 || reel >= ReelCount) return;
    if (crossFadeRunning) {
        // During a cross-fade the engine draws the reel, and the darkener and closing fade are
        // left out.
        FiveReelSlotGameClass::DrawReel(reel);
        return;
    }
    const bool closing = RoundClosing();
    const int32_t alpha = closing ? ClosingAlpha() : 255;
    for (int32_t row = 0; row < RowCount; ++row) {
        const Point& cell = cellPositions[reel * RowCount + row];
        const int32_t symbol = reelWindow[reel][row];
        ZandorSurface* pictures[2] = {SymbolPicture(symbol),
                                      IsDarkened(symbol) ? symbolDarkener.get() : nullptr};
        for (ZandorSurface* picture : pictures) {
            if (!picture) continue;
            if (closing)
                picture->DrawBlended(cell.x, cell.y, alpha);
            else
                picture->Draw(cell.x, cell.y);
        }
    }
}

void ZezurOzedEdedeveridSlotGameClass::DrawReelPlateOverlay() {
    if (!freeSpinReelPlate) return;
    const uint32_t now = timeGetTime();
    // Order matters here. The closing fade-out comes first, then the fade-in while the pick is
    // pending, which reaches 255 after 2040 ms, and then the solid plate through the free spins.
    if (RoundClosing())
        freeSpinReelPlate->DrawBlended(0, 0, ClosingAlpha());
    else if (spinState == SpinState::FeaturePending && inGameBonusTriggered && featureKind == FruitPick)
        freeSpinReelPlate->DrawBlended(
            0, 0, static_cast<int32_t>(std::min<uint32_t>((now - featureStartTime) / 8, 255)));
    else if (freeSpinsRunning)
        freeSpinReelPlate->Draw(0, 0);
}

void ZezurOzedEdedeveridSlotGameClass::DrawFruitLogo(int32_t alpha) {
    // No fruit is picked outside a round: there is no logo to show then.
    if (PickedFruitSymbol() == 0) return;
    const Point at = dashboardLayout.logoPosition;
    char counter[kFormatBufferSize];
    FormatNumber(counter, freeSpinsLeft, false);
    // chosenFruit is valid here because PickedFruitSymbol returned non-zero.
    if (ZandorSurface* logo = fruitLogos[chosenFruit]) {
        if (alpha >= 255)
            logo->Draw(at.x, at.y);
        else
            logo->DrawBlended(at.x, at.y, alpha);
    }
    if (valueFont) valueFont->DrawText(CounterCentre.x, CounterCentre.y, counter, CentreBoth, alpha);
}

void ZezurOzedEdedeveridSlotGameClass::DrawLogo() {
    if (RoundClosing()) {
        // The engine logo is drawn beneath, so it shows through as the fruit logo fades out.
        FiveReelSlotGameClass::DrawLogo();
        DrawFruitLogo(ClosingAlpha());
        return;
    }
    // Covers a pending trigger, the pick before a click, no bonus at all, and the popup. The fruit
    // logo shows alone only while free spins run.
    if (spinState == SpinState::FeaturePending || spinState == PickFruit || !inGameBonusTriggered ||
        featureKind == AwardPopup) {
        if (freeSpinsRunning)
            DrawFruitLogo(255);
        else
            FiveReelSlotGameClass::DrawLogo();
        return;
    }
    // The states after a click reach here, where the fruit logo is drawn over the engine logo.
    FiveReelSlotGameClass::DrawLogo();
    DrawFruitLogo(255);
}

// ----- Movies -----

ZandorBinkMovie* ZezurOzedEdedeveridSlotGameClass::SymbolMovie(int32_t symbol) const {
    // Ids 1 to SymbolCount - 1 map to slot id - 1; id 0 and ids out of range have no movie.
    if (symbol < 1 || symbol > SymbolCount - 1) return nullptr;
    return symbolMovies[symbol - 1].get();
}

void ZezurOzedEdedeveridSlotGameClass::StepSymbolMovie(int32_t symbol) {
    ZandorBinkMovie* movie = SymbolMovie(symbol);
    if (!movie) return;
    if (movie->IsPlaying()) {
        movie->Update();
        return;
    }
    // A movie that is not playing is rewound to its first frame before it starts.
    movie->ShowFrame(0);
    movie->Play(true);
}

void ZezurOzedEdedeveridSlotGameClass::DrawMovieInCell(ZandorBinkMovie* movie, int32_t reel, int32_t row) {
    if (!movie) return;
    const Point& cell = cellPositions[reel * RowCount + row];
    movie->Draw(cell.x, cell.y, cell.x + CellWidth, cell.y + CellHeight);
}

void ZezurOzedEdedeveridSlotGameClass::DrawWinningSymbols() {
    // Each symbol's movie advances only once per frame, however many winning cells show it; the
    // second pass then draws that same frame in every winning cell.
    bool stepped[SymbolCount + 1] = {};
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            const int32_t symbol = reelWindow[reel][row];
            if (!winCells[reel][row] || !SymbolMovie(symbol) || stepped[symbol]) continue;
            StepSymbolMovie(symbol);
            stepped[symbol] = true;
        }
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (winCells[reel][row]) DrawMovieInCell(SymbolMovie(reelWindow[reel][row]), reel, row);
}

void ZezurOzedEdedeveridSlotGameClass::DrawBonusTrigger() {
    // The bonus movie advances once and is drawn in every bonus cell, with or without winCells.
    StepSymbolMovie(BonusSymbol);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == BonusSymbol) DrawMovieInCell(SymbolMovie(BonusSymbol), reel, row);
}

void ZezurOzedEdedeveridSlotGameClass::DrawInGameBonusTrigger() {
    DrawBonusTrigger();
}

void ZezurOzedEdedeveridSlotGameClass::RestartAnimations() {
    for (Owned<ZandorBinkMovie>& movie : symbolMovies)
        if (movie) movie->ShowFrame(0);
}

// ----- Feature texts -----

void ZezurOzedEdedeveridSlotGameClass::DrawBonusGameWin() {
    // The box pictures and the white tint are redone once for each change of the shown line,
    // because the flag is cleared right after.
    if (shownLineChanged) {
        LoadWinBoxPictures("BonusBoxAnim\\BonusBox%d.psd");
        Tint(infoFontA, RgbColour{255, 255, 255});
        shownLineChanged = 0;
    }
    DrawWinBoxesOnSymbol(BonusSymbol);
    if (spinState != SpinState::ShowWins) return;
    // The count is the number of spins that EvaluateFreeSpin added for bonus symbols.
    const std::string text = "SPINS ADDED: " + WithCommas(lineWins[bonusLineIndex]);
    DrawInBox(infoFontA, messageBox, text.c_str(), CentreVertically);
    if (!freeSpinsRunning) DrawTotalPaid();
}

void ZezurOzedEdedeveridSlotGameClass::DrawInGameBonusWin() {
    if (shownLineChanged) {
        LoadWinBoxPictures("BonusBoxAnim\\BonusBox%d.psd");
        Tint(infoFontA, RgbColour{255, 255, 255});
        shownLineChanged = 0;
    }
    // While the pick is pending the boxes mark the triggering bonus symbols; during free spins
    // they mark the picked fruit.
    const bool pickPending = spinState == SpinState::FeaturePending && featureKind == FruitPick;
    if (pickPending)
        DrawWinBoxesOnSymbol(BonusSymbol);
    else if (freeSpinsRunning && PickedFruitSymbol() != 0)
        DrawWinBoxesOnSymbol(PickedFruitSymbol());
    if (pickPending) {
        DrawInBox(infoFontA, messageBox, "FREE SPINS ACTIVATED", CentreBoth);
        return;
    }
    if (spinState != SpinState::ShowWins) return;
    if (PickedFruitSymbol() != 0) {
        // FruitPaidTexts is indexed by box, and a non-zero PickedFruitSymbol guarantees
        // chosenFruit is in range.
        const std::string text = FruitPaidTexts[chosenFruit] + WithCommas(lineWins[inGameBonusLineIndex]);
        DrawInBox(infoFontA, messageBox, text.c_str(), CentreVertically);
    }
    // The total paid is shown only once free spins are no longer running.
    if (!freeSpinsRunning) DrawTotalPaid();
}
