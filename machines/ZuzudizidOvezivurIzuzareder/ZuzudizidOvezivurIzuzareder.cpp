/*
 * Runs the machine's side of a five-reel engine game: it fills the engine's settings and tables,
 * reads lines and scatters, chooses between the two bonus games, loads the machine's sounds and
 * graphics, and draws its symbol movies on the reels. CheckBonusTrigger sets bonusKind, and every
 * later bonus call reads it: start, update, draw, click, award, statistics and the win banner each
 * go to either the Speed Pour or the Foo Foo routines. The sounds struct is built whole in
 * LoadSounds before it is stored, so each use first tests that it exists. Graphics load through
 * the LoadSteps plan, and the bonus assets are freed with the symbol movies when unloading.
 * FinishBonus is the one exit from a bonus: it stops the musics and gives the spin back to the
 * engine.
 */
#include "machines/ZuzudizidOvezivurIzuzareder/ZuzudizidOvezivurIzuzareder.h"
#include "machines/ZuzudizidOvezivurIzuzareder/ZuzudizidOvezivurIzuzarederTables.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "engine/FiveReelStatistics.h"
#include "media/FontClass.h"
#include "media/LoopingMusicClass.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"

using namespace ZuzudizidOvezivurIzuzareder;

namespace {

using Machine = ZuzudizidOvezivurIzuzarederSlotGameClass;

// Four rows per feature, in the order count, average, largest and total, given to FillFeatureRows
// by FillStatisticsPanel.
constexpr const char* SpeedPourLabels[4] = {"Number of Speed Pour Rounds:", "Average Speed Pour Win:",
                                            "Largest Speed Pour Win:", "Total Speed Pour Winnings:"};
constexpr const char* FooFooLabels[4] = {"Number of Foo Foo Rounds:", "Average Foo Foo Bonus Win:",
                                         "Largest Foo Foo Bonus Win:", "Total Foo Foo Bonus Winnings:"};

// The count-up loop's pass and fade lengths, in milliseconds, are handed to the engine's fields in
// the constructor.
constexpr double CountUpLoopPassMs = 517.0;
constexpr double CountUpLoopFadeMs = 100.0;
constexpr const char* TriggerSoundFile = "BORFooFooBonus.mp3";

// A cell's movie rectangle: the cell itself, or the Scatter's larger one.
constexpr int CellWidth = 116;
// Every non-Scatter win movie is drawn in a rectangle this size from its cell's top-left corner.
constexpr int CellHeight = 104;

// Names may carry their own subfolders, joined with backslashes, as in the bonus music paths.
std::string SoundPath(const std::string& name) {
    return std::string(SoundFolder) + name;
}

// Opens an engine sample slot on a file of the sound folder, making it first when needed.
void OpenSlot(Owned<ZandorSample>& sample, const std::string& name) {
    // MakeIfEmpty keeps a sample that already exists, so reopening a slot replaces its stream but
    // not the object.
    MakeIfEmpty(sample)->OpenStream(SoundPath(name));
}

// The name is formatted into a 128-byte buffer; snprintf cuts off longer names instead of writing
// past the buffer.
std::string Numbered(const char* pattern, int number) {
    char name[128];
    std::snprintf(name, sizeof name, pattern, number);
    return name;
}

// In state 9 only the Speed Pour symbol leaves its cell to its movie; in states 1, 6 and 8 every
// symbol that has a movie does.
constexpr int32_t TriggerCellSymbols[] = {Machine::Bonus1};

} // namespace

ZuzudizidOvezivurIzuzarederSlotGameClass::ZuzudizidOvezivurIzuzarederSlotGameClass(BDKClient* client,
                                                                                   int unused)
    : FiveReelSlotGameClass(client, unused) {
    // The machine must be registered with its game id and descriptor before the bonus tables are
    // set up.
    InitMachine(MachineGameId, ZuzudizidOvezivurIzuzareder::Descriptor);
    InitBonusLayout();
    // These replace the engine's count-up loop timing with this machine's sample length.
    countUpLoopPeriodMs = CountUpLoopPassMs;
    countUpLoopFadeMs = CountUpLoopFadeMs;
}

ZuzudizidOvezivurIzuzarederSlotGameClass::~ZuzudizidOvezivurIzuzarederSlotGameClass() {
    // The qualified calls below call this class's own unloads directly, not through virtual
    // dispatch.
    CloseMachine();
    // The game manager unloads a machine before deleting it; a machine made only to read its
    // statistics never loaded anything. Both unloads are safe either way.
    ZuzudizidOvezivurIzuzarederSlotGameClass::UnloadSounds();
    ZuzudizidOvezivurIzuzarederSlotGameClass::UnloadGraphics();
}

const char* ZuzudizidOvezivurIzuzarederSlotGameClass::GetTitle() {
    return "Zivozazuv Uzedivod Eruzidovor";
}

// The base set-up runs first, and the lines below then override its counts and symbols; the line
// count is returned to the caller.
int32_t ZuzudizidOvezivurIzuzarederSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    lineCount = 20;
    // Indexes 20 and 21 sit just past the twenty played lines and hold the scatter win and the
    // bonus-line win.
    scatterLineIndex = 20;
    bonusLineIndex = 21;
    payTablePageCount = 3;
    bonusSymbol = Bonus1;
    scatterSymbol = Scatter;
    wildSymbol = Wild;
    // The counter is read by PlayAnticipationSound to chain the Foo Foo cues from reel to reel.
    ResetAnticipationCounterC();
    // The colour table is copied into the member that TintGobletFill reads when the goblet is
    // tinted.
    std::copy(std::begin(BottleColours), std::end(BottleColours), bottleColours);
    return lineCount;
}

int32_t ZuzudizidOvezivurIzuzarederSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t ZuzudizidOvezivurIzuzarederSlotGameClass::InitReelStrips() {
    // Any nonzero balanceMode selects the DreamWorld strips; zero selects the RealWorld ones.
    CopyReelStrips(balanceMode != 0 ? DreamWorldStrips : RealWorldStrips);
    return 0;
}

void ZuzudizidOvezivurIzuzarederSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    // The stamp comes after the base reset, so the reset cannot clear it.
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void ZuzudizidOvezivurIzuzarederSlotGameClass::FillStatisticsPanel(ListBoxClass* list,
                                                                   const MachineStatisticsRecord* record) {
    FiveReelSlotGameClass::FillStatisticsPanel(list, record);
    // Speed Pour's rows read FeatureGroupA and Foo Foo's read FeatureGroupB, the same groups
    // RecordBonusStatistics writes.
    FillFeatureRows(list, record, 22, StatisticsWord::FeatureGroupA, SpeedPourLabels);
    FillFeatureRows(list, record, 27, StatisticsWord::FeatureGroupB, FooFooLabels);
}
void ZuzudizidOvezivurIzuzarederSlotGameClass::PlayWinSound() {
    // The Wild sounds through its own win sound only, and only from two Wilds on.
    WinSoundOptions options;
    // The minimum-runs table decides how many matching symbols a line needs before its sound
    // plays.
    options.minimumRuns = WinSoundMinimumRuns;
    options.playExtraSample = false;
    PlayBestLineWinSound(WinSoundFiles, options);
}

void ZuzudizidOvezivurIzuzarederSlotGameClass::GetMarqueeText(char* buffer, size_t size,
                                                              int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    // Index 0 gets the first text and any other index gets the second. The "%s" format copies the
    // text as it is, truncated to the buffer size.
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex == 0 ? 0 : 1]);
}

void ZuzudizidOvezivurIzuzarederSlotGameClass::RecordBonusStatistics() {
    // The award is widened to 64 bits before it is multiplied by the denomination, so the product
    // is computed in int64_t.
    RecordFeatureRound(bonusKind == FooFoo ? StatisticsWord::FeatureGroupB : StatisticsWord::FeatureGroupA,
                       int64_t{BonusAward()} * denomination);
}

const char* ZuzudizidOvezivurIzuzarederSlotGameClass::LineWinCaption(int32_t symbol) {
    // Only Bonus2 lines get their own caption; a null return leaves other symbols to the engine.
    return symbol == Bonus2 ? "FOO FOO BONUS PAID: " : nullptr;
}

// ----- Wins and triggers -----

int32_t ZuzudizidOvezivurIzuzarederSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    // Bonus2 is passed as the symbol that makes a bonus line, which is how a line of Bonus2 sets
    // bonusTriggered.
    return EvaluatePaylineOrBonusLine(symbols, line, LineRule, Bonus2);
}

bool ZuzudizidOvezivurIzuzarederSlotGameClass::IsFooFooLineOpen() {
    // This is true while the Bonus2 line can still finish with the reels still to stop.
    return CanBonusStillComplete(Bonus2);
}

void ZuzudizidOvezivurIzuzarederSlotGameClass::CheckBonusTrigger() {
    // A Bonus2 line found by the line reading plays Foo Foo, whatever the Bonus1 symbols show.
    if (bonusTriggered) {
        bonusKind = FooFoo;
        // The best Bonus2 line is kept so that the win banner and PayFooFoo can find it.
        KeepBestBonusLine(Bonus2, true);
        return;
    }
    // Bonus1 stands once at most in a reel's window and only on reels 3 to 5, so three or more is
    // exactly three.
    CheckBonusTriggerOfSymbol(Bonus1);
    // Speed Pour is chosen only when the Bonus2 check above did not already trigger.
    if (bonusTriggered) bonusKind = SpeedPour;
}

void ZuzudizidOvezivurIzuzarederSlotGameClass::ChooseReelStops() {
    // The engine's random stops are drawn first; a developer-forced feature then overwrites some
    // of them.
    FiveReelSlotGameClass::ChooseReelStops();
    if (!forceFeature) return;
    if (forcedOutcome == 0) {
        // Bonus1 on the middle row of reels 3 to 5.
        stopTargets[2] = stopTargets[3] = stopTargets[4] = 13;
    } else if (forcedOutcome == 1) {
        // Bonus2 along the bottom row of reels 1 to 3, Bonus1 on reels 4 and 5.
        std::fill(std::begin(stopTargets), std::end(stopTargets), 3);
    } else if (forcedOutcome == 2) {
        // Five Scatters.
        stopTargets[0] = stopTargets[1] = stopTargets[4] = 9;
        stopTargets[2] = 10;
        stopTargets[3] = 8;
    }
    // The outcome index steps from 0 to 1 and from 1 back to 0, and the force flag clears, so a
    // force lasts one spin.
    forcedOutcome = forcedOutcome + 1 > 1 ? 0 : forcedOutcome + 1;
    forceFeature = 0;
}

// ----- Sounds -----

void ZuzudizidOvezivurIzuzarederSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t* symbols) {
    if (!symbols) return;
    // The whole visible column of this reel, RowCount cells, is searched for Bonus2.
    const bool showsBonus2 = std::find(symbols, symbols + RowCount, Bonus2) != symbols + RowCount;
    // Because the counter has to equal the reel, the cues play as a chain. Example: reel 0 shows
    // Bonus2 and the counter goes 0 to 1; reel 1 shows it too and its cue plays with the counter
    // going to 2. If reel 1 lacks Bonus2, the counter stays at 1 and reel 2 can never match.
    if (reel >= 0 && reel <= 2 && showsBonus2 && anticipationCounterC == reel && IsFooFooLineOpen()) {
        if (sounds) PlayOnceIfAudible(sounds->fooFooAnticipation[reel], EffectsVolumePercent());
        ++anticipationCounterC;
        return;
    }
    // When no Foo Foo cue plays, reels 3 to 5 (indexes 2 to 4) may give the Speed Pour cue for
    // Bonus1.
    PlayTriggerSymbolAnticipation(reel, symbols, Bonus1, {2, 3, 4});
}

void ZuzudizidOvezivurIzuzarederSlotGameClass::PlayFeatureTriggerSound() {
    // Both bonuses announce themselves with one sound; outside Foo Foo the sample is made anew.
    if (bonusKind != FooFoo) featureTriggerSample.reset(new ZandorSample);
    OpenSlot(featureTriggerSample, TriggerSoundFile);
}

void ZuzudizidOvezivurIzuzarederSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    OpenSlot(reelStopSample, "BORReelStop.mp3");
    OpenSlot(leverSample, "BORLeverPull.mp3");
    OpenSlot(spinMusicSample, "BORStoryboard.mp3");
    OpenSlot(extraSample, "BORWild.mp3");
    OpenSlot(countUpLoopSample, "BORCounterLoop.wav");
    OpenSlot(countUpStingerSample, "BORStinger.wav");
    // Everything is loaded into a local struct, and that struct is moved into sounds only at the
    // end.
    Owned<Sounds> own(new Sounds);
    for (int i = 0; i < 3; ++i) {
        OpenSlot(own->fooFooAnticipation[i], Numbered("BORFooFooBonusTrig%d.mp3", i + 1));
        OpenSlot(anticipationSamples[i], Numbered("BORSpeedPourBonusTrig%d.mp3", i + 1));
    }
    // Each music slot is replaced outright and given its relay point, in milliseconds.
    auto music = [](Owned<LoopingMusicClass>& slot, const char* name, uint32_t relayMs) {
        slot.reset(new LoopingMusicClass);
        slot->Load(SoundPath(name));
        slot->SetRelayPoint(relayMs);
    };
    music(own->speedPourMusic, "Bonus\\SpeedPour\\BORSpeedPourBonusMusic.mp3", SpeedPourMusicRelayMs);
    music(own->fooFooMusic, "Bonus\\FooFoo\\BORFooFooBonusMusic.mp3", FooFooMusicRelayMs);
    music(own->barAmbience, "Bonus\\BORBarAmb.mp3", BarAmbienceRelayMs);
    OpenSlot(own->mouseOver, "Bonus\\BORMouseOver.mp3");
    OpenSlot(own->pourStart, "Bonus\\SpeedPour\\BORPourStart.mp3");
    for (int i = 0; i < TapCount; ++i)
        OpenSlot(own->pourMid[i], Numbered("Bonus\\SpeedPour\\BORPourMid%d.mp3", i + 1));
    OpenSlot(own->pourEnd, "Bonus\\SpeedPour\\BORPourEnd.mp3");
    OpenSlot(own->beerComplete, "Bonus\\SpeedPour\\BORCompleteBeer.mp3");
    OpenSlot(own->bonusComplete, "Bonus\\SpeedPour\\BORCompleteSpeedPourBonus.mp3");
    OpenSlot(own->clockTick, "Bonus\\SpeedPour\\BORClockTick.mp3");
    OpenSlot(own->timesUp, "Bonus\\SpeedPour\\BORTimesUp.mp3");
    // The Foo Foo samples fill the same struct before it is stored.
    LoadFooFooSounds(*own);
    sounds = std::move(own);
}

void ZuzudizidOvezivurIzuzarederSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    sounds.reset();
}

// ----- Graphics -----

namespace {
// Each row's number is the progress value passed to its step. OpenSymbolMoviesStep relies on
// getting 30, 35 and 40 to pick which batch of movies it opens.
constexpr LoadRow<Machine> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(LogoFrames)},
    {5, &Machine::CreateSymbolMoviesStep},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("ReelPlate.jpg")},
    {10, Plan::PayTablePages("Payglass\\Payglass%d.jpg")},
    {10, Plan::LineBetOverlays("LineBetOverlayL.psd", "LineBetOverlayR.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, &Machine::LoadSymbolPicturesStep},
    {25, Plan::Paylines()},
    {30, &Machine::OpenSymbolMoviesStep},
    {35, &Machine::OpenSymbolMoviesStep},
    {40, &Machine::OpenSymbolMoviesStep},
    {45, Plan::Logo(LogoPattern, 1, false, LogoFrameMs, true)},
    // Speed Pour, then Foo Foo.
    {50, &Machine::MakeSpeedPourAssetsStep},
    {55, &Machine::OpenSpeedPourMoviesStep},
    {60, Plan::Folder(SpeedPourFolder)},
    {60, &Machine::LoadSpeedPourTapsStep},
    {65, Plan::Folder(SpeedPourFolder)},
    {65, &Machine::LoadSpeedPourEndStep},
    {70, Plan::Folder(FooFooFolder)},
    {70, &Machine::LoadFooFooBackgroundsStep},
    {75, Plan::Folder(FooFooFolder)},
    {75, &Machine::LoadFooFooBottlesStep},
    {80, Plan::Folder(FooFooFolder)},
    {80, &Machine::LoadFooFooIngredientsStep},
    {85, Plan::Folder(FooFooFolder)},
    {85, &Machine::LoadFooFooGobletStep},
    {90, Plan::Folder(FooFooFolder)},
    {90, &Machine::LoadFooFooMeterStep},
    {95, Plan::Folder(FooFooFolder)},
    {95, &Machine::LoadFooFooFillStep},
};
} // namespace

void ZuzudizidOvezivurIzuzarederSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps);
}

void ZuzudizidOvezivurIzuzarederSlotGameClass::CreateSymbolMoviesStep(int32_t) {
    // Movie objects are made only for symbols whose table entry has a name; they are opened later,
    // in OpenSymbolMoviesStep.
    for (int32_t symbol = 0; symbol < SymbolCount; ++symbol)
        if (SymbolMovies[symbol].name) MakeIfEmpty(symbolMovies[symbol]);
}

// JPEG pages, under the machine's folder.
// Some symbols are JPEGs, without alpha.
void ZuzudizidOvezivurIzuzarederSlotGameClass::LoadSymbolPicturesStep(int32_t) {
    for (int32_t symbol = 0; symbol < SymbolCount; ++symbol)
        LoadFolderPicture(symbolPictures[symbol], SymbolFiles[symbol].name, SymbolFiles[symbol].hasAlpha);
}

// Dark, Light and Pale beer at 30; Pints, Stout and Wine at 35; the Scatter, both bonuses and the Wild
// at 40.
void ZuzudizidOvezivurIzuzarederSlotGameClass::OpenSymbolMoviesStep(int32_t progress) {
    static constexpr int32_t Steps[3][4] = {
        {DarkBeer, LightBeer, PaleBeer, 0}, {Pints, Stout, Wine, 0}, {Scatter, Bonus1, Bonus2, Wild}};
    // (progress - 30) / 5 turns 30, 35 and 40 into rows 0, 1 and 2. The zero padding gives
    // SymbolMovie(0), which is null, so those entries are skipped.
    for (int32_t symbol : Steps[(progress - 30) / 5]) {
        ZandorBinkMovie* movie = SymbolMovie(symbol);
        if (!movie) continue;
        const SymbolMovieFile& file = SymbolMovies[symbol - 1];
        movie->Open(std::string(MoviesFolder) + file.name, file.hasAlpha);
        // A movie with a loop delay pauses on its last frame for that delay.
        if (file.loopDelayMs > 0) {
            movie->SetLoopDelay(file.loopDelayMs);
            movie->SetPauseFrame(movie->GetFrameCount());
        }
        if (file.loopStartFrame > 0) movie->SetLoopStartFrame(file.loopStartFrame);
    }
}

// The logo's frames are JPEGs.
void ZuzudizidOvezivurIzuzarederSlotGameClass::UnloadGraphics() {
    UnloadPlannedGraphics();
    // The bonus assets and the symbol movies are freed after the engine's planned graphics.
    FreeBonusGraphics();
    for (Owned<ZandorBinkMovie>& movie : symbolMovies)
        movie.reset();
}

// ----- Drawing on the reels -----

bool ZuzudizidOvezivurIzuzarederSlotGameClass::HasSymbolMovie(int32_t symbol) {
    // The symbol has to lie within 1 to SymbolCount, and its table entry must name a movie.
    return symbol >= 1 && symbol <= SymbolCount && SymbolMovies[symbol - 1].name != nullptr;
}

ZandorBinkMovie* ZuzudizidOvezivurIzuzarederSlotGameClass::SymbolMovie(int32_t symbol) const {
    if (symbol < 1 || symbol > SymbolCount) return nullptr;
    // Ids are one-based and the slots are zero-based; a slot that was never made returns null.
    return symbolMovies[symbol - 1].get();
}

void ZuzudizidOvezivurIzuzarederSlotGameClass::StepSymbolMovie(int32_t symbol) {
    ZandorBinkMovie* movie = SymbolMovie(symbol);
    if (!movie) return;
    // A movie already running keeps its place; only a stopped one is restarted, looping.
    if (!movie->IsPlaying()) movie->Play(true);
    movie->Update();
}

void ZuzudizidOvezivurIzuzarederSlotGameClass::DrawWinningSymbols() {
    // The array is indexed by symbol id (0 is unused). Each movie is stepped once per frame, even
    // when its symbol wins in several cells, and is then drawn in every winning cell.
    bool stepped[SymbolCount + 1] = {};
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            const int32_t symbol = reelWindow[reel][row];
            if (!winCells[reel][row] || !HasSymbolMovie(symbol) || stepped[symbol]) continue;
            StepSymbolMovie(symbol);
            stepped[symbol] = true;
        }
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            if (!winCells[reel][row]) continue;
            const int32_t symbol = reelWindow[reel][row];
            ZandorBinkMovie* movie = SymbolMovie(symbol);
            if (!movie) continue;
            const Point cell = cellPositions[reel * RowCount + row];
            // The Scatter is drawn outside its cell, from 174 left and 156 above to 464 right and
            // 416 below the corner, a 638 by 572 rectangle.
            if (symbol == Scatter)
                movie->Draw(cell.x - 174, cell.y - 156, cell.x + 464, cell.y + 416);
            else
                movie->Draw(cell.x, cell.y, cell.x + CellWidth, cell.y + CellHeight);
        }
}

void ZuzudizidOvezivurIzuzarederSlotGameClass::DrawBonusTrigger() {
    // The trigger movie follows bonusKind, so a spin showing both bonus symbols animates only
    // Bonus2.
    const int32_t symbol = bonusKind == FooFoo ? Bonus2 : Bonus1;
    StepSymbolMovie(symbol);
    ZandorBinkMovie* movie = SymbolMovie(symbol);
    if (!movie) return;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (winCells[reel][row] && reelWindow[reel][row] == symbol) {
                const Point cell = cellPositions[reel * RowCount + row];
                movie->Draw(cell.x, cell.y, cell.x + CellWidth, cell.y + CellHeight);
            }
}

void ZuzudizidOvezivurIzuzarederSlotGameClass::DrawBonusGameWin() {
    if (bonusKind == FooFoo)
        DrawFeatureWin(Bonus2, bonusLineIndex, "FOO FOO BONUS ACTIVATED", "BONUS PAID: ", !freeSpinsRunning);
    else
        DrawFeatureWin(Bonus1, bonusLineIndex, "SPEED POUR BONUS ACTIVATED",
                       "BONUS PAID: ", !freeSpinsRunning);
}

void ZuzudizidOvezivurIzuzarederSlotGameClass::DrawReel(int32_t reel) {
    AnimatedCellsRule rule;
    rule.triggerSymbols = TriggerCellSymbols;
    // The machine's member is cast to the base class's member-pointer type that the rule holds.
    rule.mayAnimate = static_cast<bool (FiveReelSlotGameClass::*)(int32_t)>(&Machine::HasSymbolMovie);
    DrawReelWithoutAnimatedWinCells(reel, rule);
}

void ZuzudizidOvezivurIzuzarederSlotGameClass::RestartAnimations() {
    for (Owned<ZandorBinkMovie>& movie : symbolMovies)
        if (movie) {
            // Each movie goes back to frame 0 and waits stopped until StepSymbolMovie plays it
            // again.
            movie->Stop();
            movie->ShowFrame(0);
        }
}

// ----- Bonus games -----

void ZuzudizidOvezivurIzuzarederSlotGameClass::StartBonusGame() {
    // bonusWin is cleared here and again by each game's start.
    bonusWin = 0;
    if (bonusKind == FooFoo)
        StartFooFoo();
    else
        StartSpeedPour();
}

void ZuzudizidOvezivurIzuzarederSlotGameClass::UpdateBonusGame() {
    // The bar ambience plays in both games, so it is updated here, before the game-specific
    // update.
    if (sounds && sounds->barAmbience && sounds->barAmbience->IsPlaying()) sounds->barAmbience->Update();
    if (bonusKind == FooFoo)
        UpdateFooFoo();
    else
        UpdateSpeedPour();
}

void ZuzudizidOvezivurIzuzarederSlotGameClass::DrawBonusGame() {
    if (bonusKind == FooFoo)
        DrawFooFoo();
    else
        DrawSpeedPour();
}

bool ZuzudizidOvezivurIzuzarederSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    return bonusKind == FooFoo ? HandleFooFooClick(x, y) : HandleSpeedPourClick(x, y);
}

int32_t ZuzudizidOvezivurIzuzarederSlotGameClass::BonusAward() const {
    return bonusKind == FooFoo ? FooFooAward() : bonusWin;
}

// What leaving now still owes while a bonus game runs: what it will pay as it stands, the beers poured
// so far, or the picks gathered times the Foo Foo meter's multiplier as far as it has risen.
int64_t ZuzudizidOvezivurIzuzarederSlotGameClass::UnpaidFeatureWinnings() const {
    // Outside the bonus states ChooseTap to BonusEnd, or with no bonus running, nothing is owed. A
    // negative award counts as 0.
    if (!bonusGameRunning || spinState < ChooseTap || spinState > BonusEnd) return 0;
    return std::max(BonusAward(), 0);
}

void ZuzudizidOvezivurIzuzarederSlotGameClass::FinishBonus() {
    if (sounds) {
        // All three musics are stopped whichever game ran, and a missing one is skipped.
        for (LoopingMusicClass* music :
             {sounds->speedPourMusic.get(), sounds->fooFooMusic.get(), sounds->barAmbience.get()})
            if (music) music->Stop();
    }
    EndBonusGame();
    // The trigger flag is cleared before EndSpin so that the next spin starts without it.
    bonusTriggered = 0;
    EndSpin();
}

void ZuzudizidOvezivurIzuzarederSlotGameClass::FreeBonusGraphics() {
    // Speed Pour's assets are freed here; Foo Foo's are freed through its own routine.
    speedPour.reset();
    FreeFooFooGraphics();
}

void ZuzudizidOvezivurIzuzarederSlotGameClass::InitBonusLayout() {
    InitSpeedPourLayout();
    // Each game's set-up runs once, from the constructor.
    InitFooFooLayout();
}
