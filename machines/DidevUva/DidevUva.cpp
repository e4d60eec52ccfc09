/*
 * Sets up and runs the base game of this nine-line machine. It assigns the line indices and symbol
 * roles that the shared engine reads, picks the pay table and reel strips, and evaluates lines and
 * scatters with a free-spin multiplier. It also checks the in-game bonus trigger, applies
 * developer-forced stops, loads sounds and graphics, and draws the win animations, reel frame,
 * logo and ink meters. The engine calls these overrides. The ink meter levels in inkMeters are
 * filled by the ink bonus code and drawn here by DrawLogo. LoadGraphics runs a table of load steps
 * whose later rows call the tattoo bonus loaders.
 */
#include "machines/DidevUva/DidevUva.h"
#include "machines/DidevUva/DidevUvaTables.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"

using namespace DidevUva;

namespace {

// Joins the machine's sound folder and a bare file name, so "TIWild.mp3" becomes SoundFolder
// followed by "TIWild.mp3".
std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

// Wild 12 stands in for everything but the scatter and the bonus symbol, which end a run of wilds; a
// run of scatters pays nothing on a line. The wild doubles the symbol pay of a run it joins before
// that pay is weighed against the wilds' own.
constexpr PaylineRule BaseLineRule = [] {
    PaylineRule rule =
        StandardWildRule(DidevUvaSlotGameClass::Wild,
                         SymbolsOf({DidevUvaSlotGameClass::Scatter, DidevUvaSlotGameClass::Bonus}),
                         SymbolsOf({DidevUvaSlotGameClass::Scatter}));
    // Slot 0 of the factors holds the wild doubling; slot 1 is left for the per-spin multiplier
    // that EvaluatePayline sets on its copy of the rule.
    rule.factors[0] = {.factor = 2, .onlyWhenWildHelped = true, .symbolPayOnly = true};
    return rule;
}();

} // namespace

// The callback given to InitMachine lays out the tattoo board down its columns: column is cell /
// TattooRows and row is cell % TattooRows. Cell 5 therefore lands in column 1, row 1, at x = 40 +
// 90 = 130 and y = 22 + 90 = 112, 90 pixels square. With 32 cells and 4 rows this gives 8 columns.
DidevUvaSlotGameClass::DidevUvaSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    InitMachine(MachineGameId, DidevUva::Descriptor, [this] {
        for (int32_t cell = 0; cell < TattooCellCount; ++cell)
            tattooCellRects[cell] = {TattooBoardOrigin.x + TattooCellSize * (cell / TattooRows),
                                     TattooBoardOrigin.y + TattooCellSize * (cell % TattooRows),
                                     TattooCellSize, TattooCellSize};
        // Each tattoo kind's meter and key share an x of 85 + 90 * kind, so kind 6 sits at x 625,
        // with the meter at y 398 and the key at y 488.
        for (int32_t kind = 0; kind < TattooKindCount; ++kind) {
            meterPositions[kind] = {85 + 90 * kind, 398};
            keyPositions[kind] = {85 + 90 * kind, 488};
        }
    });
}

DidevUvaSlotGameClass::~DidevUvaSlotGameClass() {
    // The machine is closed before its media is released; the qualified calls name this class's
    // own unload methods.
    CloseMachine();
    // A machine made only for its statistics loaded nothing; both unloads are safe either way.
    DidevUvaSlotGameClass::UnloadSounds();
    DidevUvaSlotGameClass::UnloadGraphics();
}

const char* DidevUvaSlotGameClass::GetTitle() {
    return "Didev Uva";
}

int32_t DidevUvaSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    // The nine paylines take indices 0 to 8, so the scatter, bonus, in-game bonus and free-spin
    // wins get the slots 9 to 12 after them; OnFreeSpinsEnded reads lineWins at freeSpinLineIndex.
    lineCount = 9;
    scatterLineIndex = 9;
    bonusLineIndex = 10;
    inGameBonusLineIndex = 11;
    freeSpinLineIndex = 12;
    payTablePageCount = 3;
    bonusSymbol = Bonus;
    // Dev Ev Iv serves as both the in-game bonus symbol and the free-spin symbol.
    inGameBonusSymbol = DevEvIv;
    freeSpinSymbol = DevEvIv;
    scatterSymbol = Scatter;
    wildSymbol = Wild;
    freeSpinMultiplier = 1;
    // Every InitGame empties all three ink meters and restarts the blink clock that DrawLogo
    // compares against.
    std::fill(std::begin(inkMeters), std::end(inkMeters), 0.0f);
    meterBlinkOn = 0;
    meterBlinkTime = timeGetTime();
    return lineCount;
}

int32_t DidevUvaSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    // The machine's table is copied in after the base initialisation, so it replaces whatever the
    // base set up.
    CopyPayTable(PayTable);
    return 0;
}

int32_t DidevUvaSlotGameClass::InitReelStrips() {
    // The free-spin strips are used both while free spins run and on the spin that has just
    // triggered them. Otherwise a nonzero balanceMode selects the dream-world strips and zero
    // selects the real-world ones.
    if (freeSpinsRunning || freeSpinsTriggered)
        CopyReelStrips(FreeSpinStrips);
    else
        CopyReelStrips(balanceMode != 0 ? DreamWorldStrips : RealWorldStrips);
    return 0;
}

void DidevUvaSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    // The game id is stamped after the base reset, which otherwise would leave the session
    // unmarked for this machine.
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void DidevUvaSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t* symbols) {
    // Anticipation is keyed on the bonus symbol, which triggers the tattoo bonus.
    PlayTriggerSymbolAnticipation(reel, symbols, Bonus);
}
void DidevUvaSlotGameClass::RecordBonusStatistics() {
    // tattooWin is widened to 64 bits before it is multiplied by the denomination, so the product
    // cannot overflow 32 bits.
    RecordFeatureRound(StatisticsWord::FeatureGroupA, int64_t{tattooWin} * denomination);
}

void DidevUvaSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    // A null buffer or a zero size returns without writing anything.
    if (!buffer || size == 0) return;
    // Index 1 selects the second marquee text and every other index the first; passing the text
    // through "%s" copies it verbatim, truncated to the buffer size.
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex == 1 ? 1 : 0]);
}

// ----- Wins and triggers -----

int32_t DidevUvaSlotGameClass::WinMultiplier() const {
    return freeSpinsRunning ? freeSpinMultiplier : 1;
}

int32_t DidevUvaSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    // The constexpr rule is copied on each call, so setting the multiplier never alters
    // BaseLineRule. During free spins at x2, a wild-helped run is doubled once by slot 0 and again
    // by slot 1.
    PaylineRule rule = BaseLineRule;
    rule.factors[1] = {.factor = WinMultiplier()};
    return EvaluatePaylineRun(symbols, line, rule);
}

void DidevUvaSlotGameClass::PayScatters() {
    // Scatters get the same multiplier as the lines: freeSpinMultiplier during free spins,
    // otherwise 1.
    PayScattersOfSymbol(Scatter, WinMultiplier());
}

void DidevUvaSlotGameClass::CheckBonusTrigger() {
    CheckBonusTriggerAnywhere();
}

bool DidevUvaSlotGameClass::ReelShows(int32_t reel, int32_t symbol) const {
    // Scans all visible rows of one reel; reel numbers start at 0, so 4 is the fifth reel.
    return std::find(std::begin(reelWindow[reel]), std::end(reelWindow[reel]), symbol) !=
           std::end(reelWindow[reel]);
}

void DidevUvaSlotGameClass::CheckInGameBonusTrigger() {
    // The ink bonus needs Dev Ev Iv anywhere on the fifth reel plus a dice, luck or seven anywhere
    // on the third. This code only sets the flag; FinishInkBonus clears it.
    if (!ReelShows(4, DevEvIv)) return;
    if (ReelShows(2, Dice) || ReelShows(2, Luck) || ReelShows(2, Seven)) inGameBonusTriggered = 1;
}

void DidevUvaSlotGameClass::ChooseReelStops() {
    // The base picks the stops first. When a feature is forced, only the entries of ForcedStops
    // that are 0 or more replace a stop, so reels marked -1 keep their chosen stop.
    FiveReelSlotGameClass::ChooseReelStops();
    if (!forceFeature) return;
    if (forcedOutcome >= 0 && forcedOutcome < ForcedOutcomeCount)
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            if (ForcedStops[forcedOutcome][reel] >= 0) stopTargets[reel] = ForcedStops[forcedOutcome][reel];
    // The outcome cycles 0, 1, 0: a value of 1 or more returns to 0 and a negative value also
    // becomes 0. Clearing forceFeature afterwards limits the forcing to one spin, and an
    // out-of-range outcome still advances without forcing anything.
    forcedOutcome = forcedOutcome + 1 > 1 ? 0 : forcedOutcome + 1;
    forceFeature = 0;
}

// ----- Sounds -----

void DidevUvaSlotGameClass::LoadSounds() {
    // The standard sounds load first. Engine-owned samples are then opened only where they exist,
    // and a null sample is skipped.
    LoadStandardSlotSounds();
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "TIReelStop.mp3"},    {leverSample, "TILeverPull.mp3"},
        {spinMusicSample, "TIStoryboard.mp3"}, {featureTriggerSample, "TIBonus.mp3"},
        {extraSample, "TIWild.mp3"},
    };
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    // The machine's own samples go through MakeIfEmpty instead of a null check before their
    // streams are opened.
    MakeIfEmpty(bonusMusic)->OpenStream(SoundPath("TIBonusMusic.mp3"));
    char name[64];
    for (int32_t i = 0; i < 3; ++i) {
        // Produces the names TIBonusTrig1.mp3 to TIBonusTrig3.mp3 for the three anticipation
        // samples.
        std::snprintf(name, sizeof name, "TIBonusTrig%d.mp3", i + 1);
        MakeIfEmpty(anticipationSamples[i])->OpenStream(SoundPath(name));
    }
    MakeIfEmpty(freeSpinMusic)->OpenStream(SoundPath("TISpinMusic.mp3"));
    for (int32_t sound = 0; sound < TattooSoundCount; ++sound)
        MakeIfEmpty(tattooSamples[sound])->OpenStream(SoundPath("Bonus\\") + TattooSoundFiles[sound]);
    // The fill sample starts with no stream; StartNextInkMeter opens the right fill file for each
    // meter.
    inkFillSample.reset(new ZandorSample);
}

void DidevUvaSlotGameClass::UnloadSounds() {
    // Resetting the owned samples leaves them null, so the null checks in the music and trigger
    // methods skip them afterwards.
    UnloadStandardSlotSounds();
    bonusMusic.reset();
    freeSpinMusic.reset();
    for (Owned<ZandorSample>& sample : tattooSamples)
        sample.reset();
    inkFillSample.reset();
}

void DidevUvaSlotGameClass::StartFreeSpinMusic() {
    // Fades in over 1000 ms at the music volume and keeps looping until StopFreeSpinMusic fades it
    // out.
    if (freeSpinMusic) freeSpinMusic->FadeIn(1000, MusicVolumePercent(), kFadeInPlayLooped);
}

void DidevUvaSlotGameClass::StopFreeSpinMusic() {
    if (freeSpinMusic) freeSpinMusic->FadeOut(1000, MusicVolumePercent(), kFadeOutStop);
}

void DidevUvaSlotGameClass::PlayFeatureTriggerSound() {
    if (inGameBonusTriggered) {
        // The ink bonus is announced in silence; its first meter opens the sound. The sample replaced
        // here is freed by its owner.
        featureTriggerSample.reset(new ZandorSample);
        return;
    }
    // Only opens the stream: free spins being triggered selects the "ink it up" sound, and any
    // other trigger selects the tattoo bonus sound.
    if (featureTriggerSample)
        featureTriggerSample->OpenStream(freeSpinsTriggered ? InkItUpFile : TattooTriggerFile);
}

// ----- Animations -----

void DidevUvaSlotGameClass::RestartAnimations() {
    RestartAllSymbolAnimations(symbolAnimations);
}

void DidevUvaSlotGameClass::DrawWinningSymbols() {
    // Every symbol animation is advanced once per draw before any cell is drawn, so a symbol on
    // several winning cells shows the same frame in each.
    for (int32_t i = 0; i < SymbolCount; ++i)
        symbolAnimations[i].UpdateHoldLast(AnimationHoldMs);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            if (!winCells[reel][row]) continue;
            const int32_t symbol = reelWindow[reel][row];
            // The animations are indexed by id - 1, so ids outside 1 to 12 are skipped instead of
            // indexing out of range.
            if (symbol < 1 || symbol > SymbolCount) continue;
            // cellPositions is ordered reel by reel, with entry reel * RowCount + row holding a
            // cell's top-left corner.
            const Point cell = cellPositions[reel * RowCount + row];
            symbolAnimations[symbol - 1].DrawCurrentFrame(cell.x, cell.y);
        }
}

void DidevUvaSlotGameClass::DrawBonusTrigger() {
    // Only cells that are both marked in winCells and showing the bonus symbol get the bonus
    // animation.
    FrameAnimation& animation = symbolAnimations[Bonus - 1];
    animation.UpdateHoldLast(AnimationHoldMs);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (winCells[reel][row] && reelWindow[reel][row] == Bonus) {
                const Point cell = cellPositions[reel * RowCount + row];
                animation.DrawCurrentFrame(cell.x, cell.y);
            }
}

void DidevUvaSlotGameClass::DrawFreeSpinsTrigger() {
    // Only the fifth reel is checked, matching where CheckInGameBonusTrigger looks for Dev Ev Iv.
    FrameAnimation& animation = symbolAnimations[DevEvIv - 1];
    animation.UpdateHoldLast(AnimationHoldMs);
    for (int32_t row = 0; row < RowCount; ++row)
        if (winCells[4][row] && reelWindow[4][row] == DevEvIv) {
            const Point cell = cellPositions[4 * RowCount + row];
            animation.DrawCurrentFrame(cell.x, cell.y);
        }
}

// ----- Reel frame, logo and meters -----

void DidevUvaSlotGameClass::DrawReelFrame() {
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        // The two overlays alternate, with even reels using overlay 0 and odd reels overlay 1.
        // Each is drawn at the reel's top cell, and a missing overlay is skipped.
        ZandorSurface* overlay = reelOverlays[reel % 2];
        if (!overlay) continue;
        const Point top = cellPositions[reel * RowCount];
        overlay->Draw(top.x, top.y);
    }
}

void DidevUvaSlotGameClass::DrawRisingPicture(ZandorSurface* picture, Point at, int32_t fullHeight,
                                              int32_t level) {
    // The level is capped at the picture's height, and the bottom rows are drawn lowered so that
    // they rest on the bottom of a fullHeight-tall slot. With a 64-row picture and level 16, rows
    // 48 to 64 are drawn at at.y + fullHeight - 16; a level of 0 or less draws nothing.
    if (!picture || level <= 0) return;
    const int32_t rows = std::min(level, picture->Height());
    const Rect source{0, picture->Height() - rows, picture->Width(), picture->Height()};
    picture->DrawPart(at.x, at.y + fullHeight - rows, &source);
}

void DidevUvaSlotGameClass::DrawLogo() {
    // All meters use the height of meter 0's picture, or 0 if it is not loaded.
    const int32_t fullHeight = meterPictures[0] ? meterPictures[0]->Height() : 0;
    // The float level is truncated, so a meter at 15.9 shows 15 rows.
    const auto drawPartly = [&](int32_t meter) {
        DrawRisingPicture(meterPictures[meter], InkMeterPositions[meter], fullHeight,
                          static_cast<int32_t>(inkMeters[meter]));
    };
    // During free spins the logo stays on frame 1 and full meters blink. The unsigned subtraction
    // still measures the right interval when timeGetTime wraps.
    if (freeSpinsRunning) {
        logoAnimation.DrawFrame(LogoPosition.x, LogoPosition.y, 1);
        const uint32_t now = timeGetTime();
        if (now - meterBlinkTime > MeterBlinkMs) {
            meterBlinkOn = meterBlinkOn ? 0 : 1;
            meterBlinkTime = now;
        }
        for (int32_t meter = 0; meter < InkMeterCount; ++meter) {
            if (inkMeters[meter] >= FullInkMeter) {
                const Point at = InkMeterPositions[meter];
                if (meterPictures[meter]) meterPictures[meter]->Draw(at.x, at.y);
                // A full meter draws its whole picture every frame and adds the lit version only
                // on the blink's on phase, which toggles every MeterBlinkMs.
                if (meterBlinkOn && litMeterPictures[meter]) litMeterPictures[meter]->Draw(at.x, at.y);
            } else {
                drawPartly(meter);
            }
        }
        return;
    }
    // While the ink bonus is pending or running, the logo is frozen on frame 1 and every meter is
    // drawn by its level. Because DrawRisingPicture caps the level, a full meter shows whole
    // without blinking.
    if (inGameBonusTriggered) {
        logoAnimation.DrawFrame(LogoPosition.x, LogoPosition.y, 1);
        for (int32_t meter = 0; meter < InkMeterCount; ++meter)
            drawPartly(meter);
        return;
    }
    // In the base game the logo animates, and the meters appear only while it is on frame 1.
    logoAnimation.Update();
    logoAnimation.DrawCurrentFrame(LogoPosition.x, LogoPosition.y);
    if (logoAnimation.GetPosition() == 1)
        for (int32_t meter = 0; meter < InkMeterCount; ++meter)
            drawPartly(meter);
}

// ----- Graphics -----

namespace {
using Machine = DidevUvaSlotGameClass;
// Indexed in step with reelOverlays, whose slots 0 and 1 DrawReelFrame alternates between.
constexpr const char* ReelOverlayFiles[] = {"ReelOverlay1.psd", "ReelOverlay2.psd"};
// Each row pairs a progress value with a step. A Folder row comes before the rows that name bare
// files, which is why SymbolsFolder is set again before the ink meter step. The animation rows
// cover indices 9 to 11, 0 to 3, 4 to 7, 8 and then InkFlagAnimation, which is 12.
constexpr LoadRow<Machine> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(2)},
    {5, Plan::AllocateAnimations(AnimationFiles)},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("ReelplateBDK.psd")},
    LoadRow<Machine>::Each<&Machine::reelOverlays>(10, ReelOverlayFiles, true),
    {10, Plan::PayTablePages()},
    {10, Plan::LineBetOverlays("LineBetOverlay.psd", "LineBetOverlay.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, false)},
    {25, Plan::Paylines()},
    // Scatter, Bonus and Wild first, then the line symbols, the ink flag last.
    {30, Plan::Animations(AnimationsFolder, AnimationFiles, 9, 3)},
    {35, Plan::Animations(AnimationsFolder, AnimationFiles, 0, 4)},
    {40, Plan::Animations(AnimationsFolder, AnimationFiles, 4, 4)},
    {45, Plan::Animations(AnimationsFolder, AnimationFiles, 8, 1)},
    {45, Plan::Animations(AnimationsFolder, AnimationFiles, InkFlagAnimation, 1)},
    {45, Plan::Logo(LogoPattern, 1, false, LogoFrameMs)},
    {50, Plan::Folder(BonusFolder)},
    {50, &Machine::LoadTattooFontStep},
    {60, Plan::Nothing()},
    {70, &Machine::LoadTattoosStep},
    {80, &Machine::LoadTattooKeysStep},
    {90, Plan::Folder(SymbolsFolder)},
    {90, &Machine::LoadInkMetersStep},
};
} // namespace

// The base game's plan up to 50, the tattoo bonus's after.
void DidevUvaSlotGameClass::LoadGraphics() {
    // The load plan fills symbolAnimations, whose entries are indexed by symbol id - 1 with the
    // ink flag last.
    RunLoadPlan(LoadSteps, {symbolAnimations});
}

void DidevUvaSlotGameClass::UnloadGraphics() {
    // The planned graphics and the tattoo graphics are unloaded first; the ink meter pictures,
    // which LoadInkMetersStep fills, are reset here.
    UnloadPlannedGraphics();
    UnloadTattooGraphics();
    for (Owned<ZandorSurface>& picture : meterPictures)
        picture.reset();
    for (Owned<ZandorSurface>& picture : litMeterPictures)
        picture.reset();
}
