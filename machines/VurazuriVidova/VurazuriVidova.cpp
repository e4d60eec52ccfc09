/*
 * Implements the Vurazur'i Vidova machine on top of the five-reel engine: it fills the engine's
 * settings, pay table and reel strips, decides the two feature triggers, and supplies the
 * machine's sounds, drawing and graphics load plan. The engine calls these overrides. The bonus
 * hooks branch on inGameBonusTriggered, sending draw, update and click work either to the scatter
 * pick or to the note-memory game. The note game's award sets freeSpinMultiplier, which
 * EvaluatePayline applies, and freeSpinsTriggered, which switches InitReelStrips to the free-spin
 * strips and drives the logo and reel-plate fades. Graphics load through the LoadSteps table,
 * whose rows call back into the machine's own step methods.
 */
#include "machines/VurazuriVidova/VurazuriVidova.h"
#include "machines/VurazuriVidova/VurazuriVidovaTables.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "platform/Clock.h"

using namespace VurazuriVidova;

namespace {

// Sound file names are relative; SoundFolder is prefixed, so every caller passes a bare file name.
std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

// True when the symbol is in any row of the column; its position in the column does not matter.
bool ReelShows(const int32_t (&column)[RowCount], int32_t symbol) {
    return std::find(std::begin(column), std::end(column), symbol) != std::end(column);
}

// The free-spin art fades out 10 ms a step after the round and in 8 ms a step before it.
constexpr uint32_t FadeOutStepMs = 10;
constexpr uint32_t FadeInStepMs = 8;
constexpr uint32_t RoundEndWaitMs = 2000;

// Whole steps elapsed, capped at 255 so the result stays a valid alpha. For example, 1000 ms at 8
// ms a step gives 125; 3000 ms at 10 ms a step gives 300, which is capped to 255.
int32_t FadeSteps(uint32_t since, uint32_t stepMs) {
    return static_cast<int32_t>(std::min<uint32_t>(since / stepMs, 255));
}

} // namespace

VurazuriVidovaSlotGameClass::VurazuriVidovaSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    // The game id and descriptor go to the engine before any InitGame call.
    InitMachine(MachineGameId, VurazuriVidova::Descriptor);
}

VurazuriVidovaSlotGameClass::~VurazuriVidovaSlotGameClass() {
    CloseMachine();
    // The game manager unloads a machine before deleting it; a machine made only for its statistics
    // loaded nothing. Both unloads are safe either way.
    VurazuriVidovaSlotGameClass::UnloadSounds();
    VurazuriVidovaSlotGameClass::UnloadGraphics();
}

const char* VurazuriVidovaSlotGameClass::GetTitle() {
    return "Vurazur'i Vidova";
}

int32_t VurazuriVidovaSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    // Paylines take indices 0 to 24. The feature wins use the four indices after them, so
    // lineWins[27] holds the scatter pick's win that RecordBonusStatistics reads.
    lineCount = 25;
    scatterLineIndex = 25;
    bonusLineIndex = 26;
    inGameBonusLineIndex = 27;
    freeSpinLineIndex = 28;
    payTablePageCount = 3;
    // Bonus serves as both the bonus and the free-spin symbol, since the note game is what awards
    // the free spins.
    bonusSymbol = Bonus;
    freeSpinSymbol = Bonus;
    inGameBonusSymbol = Scatter;
    scatterSymbol = Scatter;
    wildSymbol = Wild;
    anticipationCounterB = 0;
    scatterValuesShown = 0;
    return lineCount;
}

int32_t VurazuriVidovaSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t VurazuriVidovaSlotGameClass::InitReelStrips() {
    // A round that is triggered but not yet running already counts, so the first free spin draws
    // from the free-spin strips. Each of the two states picks its strip set by balanceMode.
    const bool freeSpins = freeSpinsTriggered || freeSpinsRunning;
    if (freeSpins)
        CopyReelStrips(balanceMode != 0 ? FreeSpinDreamWorldStrips : FreeSpinRealWorldStrips);
    else
        CopyReelStrips(balanceMode != 0 ? DreamWorldStrips : RealWorldStrips);
    return 0;
}

void VurazuriVidovaSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    // Stamped after the base reset, so the freshly cleared record carries this machine's id.
    StampSessionGameId(MachineGameId);
}

bool VurazuriVidovaSlotGameClass::UsesStandardCursor() {
    // The bonus game draws its mallet instead of the pointer.
    return !(bonusTriggered && spinState != SpinState::FeaturePending);
}

// ----- Shared bodies this machine names -----

void VurazuriVidovaSlotGameClass::PlayWinSound() {
    WinSoundOptions options;
    options.playExtraSample = false;
    PlayBestLineWinSound(WinSoundFiles, options);
}
void VurazuriVidovaSlotGameClass::RecordBonusStatistics() {
    // Widened to 64 bits before multiplying by the denomination, so a large win cannot overflow.
    // Scatter rounds go to group B; the free-spin rows of the panel read group A.
    RecordFeatureRound(StatisticsWord::FeatureGroupB, int64_t{lineWins[inGameBonusLineIndex]} * denomination);
}

void VurazuriVidovaSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    // Index 0 gets the first text and any other index gets the second. snprintf truncates to size
    // and always terminates the string.
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex == 0 ? 0 : 1]);
}

void VurazuriVidovaSlotGameClass::FillStatisticsPanel(ListBoxClass* list,
                                                      const MachineStatisticsRecord* record) {
    FiveReelSlotGameClass::FillStatisticsPanel(list, record);
    static constexpr const char* FreeSpinLabels[4] = {
        "Number of Free Spin Rounds:", "Average Free Spins Win:", "Largest Free Spins Win:",
        "Total Free Spins Winnings:"};
    static constexpr const char* ScatterLabels[4] = {
        "Number of Scatter Rounds:", "Average Scatter Bonus Win:", "Largest Scatter Bonus Win:",
        "Total Scatter Bonus Winnings:"};
    FillFeatureRows(list, record, 22, StatisticsWord::FeatureGroupA, FreeSpinLabels);
    FillFeatureRows(list, record, 27, StatisticsWord::FeatureGroupB, ScatterLabels);
}

// ----- Wins and triggers -----

int32_t VurazuriVidovaSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    // A copy, so the shared LineRule is never changed. Its first factor is the free-spin
    // multiplier while spins run, and 1 otherwise.
    PaylineRule rule = LineRule;
    rule.factors[0].factor = freeSpinsRunning ? freeSpinMultiplier : 1;
    return EvaluatePaylineRun(symbols, line, rule);
}

void VurazuriVidovaSlotGameClass::CheckBonusTrigger() {
    // Bonus must show somewhere on reels 1, 3 and 5 (indices 0, 2 and 4); its rows may differ
    // between reels.
    if (!ReelShows(reelWindow[0], Bonus) || !ReelShows(reelWindow[2], Bonus) ||
        !ReelShows(reelWindow[4], Bonus))
        return;
    bonusTriggered = 1;
    // Every Bonus cell is marked, including any on reels 2 and 4, so DrawBonusTrigger animates all
    // of them.
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == Bonus) winCells[reel][row] = 1;
}

void VurazuriVidovaSlotGameClass::CheckInGameBonusTrigger() {
    // Scatters are counted over the whole window, with no reel order. For example, two on reel 1
    // and one on reel 4 make 3 and trigger the pick.
    int32_t count = 0;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        count += static_cast<int32_t>(
            std::count(std::begin(reelWindow[reel]), std::end(reelWindow[reel]), Scatter));
    if (count < 3) return;
    inGameBonusTriggered = 1;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == Scatter) winCells[reel][row] = 1;
}

void VurazuriVidovaSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    // The random stops from the base class stand unless a developer outcome was forced.
    if (!forceFeature) return;
    // Only outcomes 0 and 1 have rows. A negative entry leaves that reel's random stop in place.
    if (forcedOutcome >= 0 && forcedOutcome < 2)
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            if (ForcedStops[forcedOutcome][reel] >= 0) stopTargets[reel] = ForcedStops[forcedOutcome][reel];
    // Cleared here, so only the next spin is forced.
    forceFeature = 0;
}

// ----- Features -----

// The scatter pick runs while its trigger is set, the note game otherwise; both only in their states.
void VurazuriVidovaSlotGameClass::DrawBonusGame() {
    if (inGameBonusTriggered)
        DrawScatterPick();
    else
        DrawNoteGame();
}

void VurazuriVidovaSlotGameClass::UpdateBonusGame() {
    if (inGameBonusTriggered)
        UpdateScatterPick();
    else
        UpdateNoteGame();
}

bool VurazuriVidovaSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    // The engine also hands over clicks of the feature pause, which neither game takes.
    if (!IsInBonusState()) return false;
    // Uses the same test as DrawBonusGame and UpdateBonusGame, so a click reaches the game that is
    // on screen.
    return inGameBonusTriggered ? HandleScatterPickClick(x, y) : HandleNoteGameClick(x, y);
}

void VurazuriVidovaSlotGameClass::OnFreeSpinsEnded() {
    // Hands back the scatter award that AwardFreeSpins held aside with KeepInGameAwardForRound.
    RestoreKeptInGameAward();
}

// ----- Sounds -----

void VurazuriVidovaSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t* symbols) {
    if (!symbols || reel < 0 || reel >= ReelCount) return;
    auto shows = [&](int32_t r, int32_t symbol) {
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[r][row] == symbol) return true;
        return false;
    };
    // Outside free spins, Bonus anticipation escalates. Reel 1 plays sample 0; reel 3 plays sample
    // 1 only when reel 1 also shows Bonus; reel 5 plays sample 2 only when reels 1 and 3 both do.
    // With no match, the code falls through to the scatter check.
    if (!freeSpinsRunning) {
        int32_t sample = -1;
        if (reel == 0 && shows(0, Bonus)) sample = 0;
        if (reel == 2 && shows(0, Bonus) && shows(2, Bonus)) sample = 1;
        if (reel == 4 && shows(0, Bonus) && shows(2, Bonus) && shows(4, Bonus)) sample = 2;
        if (sample >= 0) {
            PlayOnceIfAudible(bonusAnticipationSamples[sample].get(), 100);
            return;
        }
    }
    if (!shows(reel, Scatter)) return;
    // Reels 4 and 5 play only if enough earlier reels played a scatter sound. For example, with
    // scatters on reels 1 and 4, reel 1 plays sample 0 and the counter becomes 1; reel 4 (index 3)
    // needs at least 1, so it plays sample 1.
    if (reel >= 3 && anticipationCounterB < reel - 2) return;
    // The counter keeps rising past the sample count; the bounds check stops it from indexing past
    // the array.
    if (anticipationCounterB >= 0 && anticipationCounterB < ReelCount)
        PlayOnceIfAudible(anticipationSamples[anticipationCounterB].get(), 100);
    ++anticipationCounterB;
}

void VurazuriVidovaSlotGameClass::StartFreeSpinMusic() {
    PlayLoopedIfAudible(ownSamples[SpinMusicSound].get(), MusicVolumePercent());
}

void VurazuriVidovaSlotGameClass::StopFreeSpinMusic() {
    if (ownSamples[SpinMusicSound]) ownSamples[SpinMusicSound]->Stop();
}

void VurazuriVidovaSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "MMReelStop.mp3"},
        {leverSample, "MMLeverPull.mp3"},
        {spinMusicSample, "MMStoryboard.mp3"},
        {featureTriggerSample, "MMBonus.mp3"},
    };
    // Engine samples may be absent; only those that exist are opened on this machine's files.
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    char name[64];
    // File numbers are 1-based: samples 0 to 2 open files 1 to 3.
    for (int32_t i = 0; i < 3; ++i) {
        std::snprintf(name, sizeof name, "MMBonusTrig%d.mp3", i + 1);
        MakeIfEmpty(bonusAnticipationSamples[i])->OpenStream(SoundPath(name));
    }
    for (int32_t i = 0; i < ReelCount; ++i) {
        std::snprintf(name, sizeof name, "MMScatterTrig%d.mp3", i + 1);
        MakeIfEmpty(anticipationSamples[i])->OpenStream(SoundPath(name));
    }
    for (int32_t i = 0; i < OwnSoundCount; ++i) {
        // Every own sample object is created even when its file entry is null, so later code can
        // test or play it without a null check on the slot.
        MakeIfEmpty(ownSamples[i]);
        if (OwnSoundFiles[i]) ownSamples[i]->OpenStream(SoundPath(OwnSoundFiles[i]));
    }
}

void VurazuriVidovaSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    for (Owned<ZandorSample>& sample : bonusAnticipationSamples)
        sample.reset();
    for (Owned<ZandorSample>& sample : ownSamples)
        sample.reset();
}

// ----- Drawing -----

void VurazuriVidovaSlotGameClass::DrawMovieOnCells(int32_t symbol) {
    // Symbol ids run from 1 to SymbolCount and movies are stored at id - 1.
    if (symbol < 1 || symbol > SymbolCount) return;
    ZandorBinkMovie* movie = symbolMovies[symbol - 1].get();
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            // Only cells that are both marked as winning and showing this symbol are drawn.
            if (!winCells[reel][row] || reelWindow[reel][row] != symbol) continue;
            // The cell positions run reel-major: cell (reel, row) is at reel * RowCount + row.
            const Point cell = cellPositions[reel * RowCount + row];
            // The movie is stretched to the cell's rectangle. Without a movie, the symbol's still
            // picture is drawn at the cell's corner.
            if (movie)
                movie->Draw(cell.x, cell.y, cell.x + CellWidth, cell.y + CellHeight);
            else if (ZandorSurface* still = SymbolPicture(symbol))
                still->Draw(cell.x, cell.y);
        }
}

void VurazuriVidovaSlotGameClass::DrawWinningSymbols() {
    // Winning symbols are collected first, so each movie advances only once a frame however many
    // cells it covers.
    bool shown[SymbolCount + 1] = {};
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            const int32_t symbol = reelWindow[reel][row];
            if (winCells[reel][row] && symbol >= 1 && symbol <= SymbolCount) shown[symbol] = true;
        }
    for (int32_t symbol = 1; symbol <= SymbolCount; ++symbol) {
        // Winning scatters keep their still picture.
        if (!shown[symbol] || symbol == Scatter) continue;
        ZandorBinkMovie* movie = symbolMovies[symbol - 1].get();
        if (!movie) continue;
        if (!movie->IsPlaying()) movie->Play(true);
        movie->Update();
        DrawMovieOnCells(symbol);
    }
}

void VurazuriVidovaSlotGameClass::DrawBonusTrigger() {
    // Advanced here before the cells are drawn; the cells are the ones CheckBonusTrigger marked.
    if (ZandorBinkMovie* movie = symbolMovies[Bonus - 1].get()) {
        if (!movie->IsPlaying()) movie->Play(true);
        movie->Update();
    }
    DrawMovieOnCells(Bonus);
}

void VurazuriVidovaSlotGameClass::RestartAnimations() {
    // Rewinds every movie to its first frame and clears the last pick's values from the reels.
    for (Owned<ZandorBinkMovie>& movie : symbolMovies)
        if (movie) movie->ShowFrame(0);
    scatterValuesShown = 0;
}

int32_t VurazuriVidovaSlotGameClass::FreeSpinArtAlpha() const {
    const uint32_t now = timeGetTime();
    // The fade-out runs after the last free spin, once the win cycle has finished and 2000 ms more
    // have passed. For example, 500 ms after freeSpinFadeStart the alpha is 255 - 50 = 205, and it
    // reaches 0 after 2550 ms. Unsigned subtraction keeps the elapsed times right across a timer
    // wrap.
    if (freeSpinsRunning && freeSpinsLeft == 0 && winCycleDone && now - winCycleDoneTime > RoundEndWaitMs)
        return 255 - FadeSteps(now - freeSpinFadeStart, FadeOutStepMs);
    // The fade-in runs during the pause before the round. For example, 800 ms in gives 100 steps
    // of 8 ms, so the alpha is 100.
    if (spinState == SpinState::FeaturePending && freeSpinsTriggered)
        return FadeSteps(now - featureStartTime, FadeInStepMs);
    return -1;
}

void VurazuriVidovaSlotGameClass::DrawLogo() {
    const auto first = logoAnimation.GetFrame(0);
    const auto second = logoAnimation.GetFrame(1);
    const int32_t alpha = FreeSpinArtAlpha();
    if (alpha >= 0) {
        // While fading, the base logo is drawn and the free-spin logo is blended over it.
        if (first) first->Draw(LogoPosition.x, LogoPosition.y);
        if (second) second->DrawBlended(LogoPosition.x, LogoPosition.y, alpha);
        return;
    }
    // With no fade running, only one frame is drawn: the free-spin frame while spins run, the base
    // frame otherwise.
    const auto& logo = freeSpinsRunning ? second : first;
    if (logo) logo->Draw(LogoPosition.x, LogoPosition.y);
}

void VurazuriVidovaSlotGameClass::DrawReelPlateOverlay() {
    if (!freeSpinReelPlate) return;
    const int32_t alpha = FreeSpinArtAlpha();
    // Uses the same rule as DrawLogo, so the plate and the logo fade together.
    if (alpha >= 0)
        freeSpinReelPlate->DrawBlended(0, 0, alpha);
    else if (freeSpinsRunning)
        freeSpinReelPlate->Draw(0, 0);
}

// ----- Graphics -----

namespace {
using Machine = VurazuriVidovaSlotGameClass;
// Each row pairs a progress value with a step. The rows are grouped by progress, and most groups
// that load named files start with their folder row. The three OpenSymbolMoviesStep rows at 30, 35
// and 40 select rows 0 to 2 of MovieLoadSteps.
constexpr LoadRow<Machine> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(2)},
    {5, &Machine::CreateSymbolMoviesStep},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("800ReelPlate.psd")},
    {10, &Machine::freeSpinReelPlate, "800ReelPlateFreeSpins.psd", false},
    {10, Plan::PayTablePages()},
    {10, Plan::LineBetOverlays("25SkittleL.psd", "25SkittleR.psd")},
    {20, Plan::Folder(GfxFolder)},
    {20, Plan::Symbols(SymbolFiles, false)},
    {25, Plan::Paylines()},
    {30, &Machine::OpenSymbolMoviesStep},
    {35, &Machine::OpenSymbolMoviesStep},
    {40, &Machine::OpenSymbolMoviesStep},
    {45, Plan::Logo(LogoPattern, 1, false, 12000)},
    // The bonus game, then the scatter pick.
    {50, Plan::Nothing()},
    {55, Plan::Folder(BonusFolder)},
    {55, &Machine::bonusBackground, "BonusBackground.psd", false},
    {55, &Machine::instructionsPicture, "Instructions.psd", true},
    {55, &Machine::malletPicture, "Mallot.psd", true},
    {60, Plan::Folder(BonusFolder)},
    {60, &Machine::LoadLitBarsStep},
    {65, Plan::Folder(BonusFolder)},
    {65, &Machine::bonusCompletePicture, "BonusRoundComplete.psd", true},
    {65, &Machine::freeSpinsStartPicture, "FreeSpinsStart.psd", true},
    {65, &Machine::incorrectPicture, "Incorrect.psd", true},
    {65, &Machine::correctPicture, "Correct.psd", true},
    {70, Plan::Folder(BonusFolder)},
    {70, &Machine::sequenceDarkener, "SequenceDarkener.psd", true},
    {70, &Machine::sequenceHighlight, "SequenceHighlight.psd", true},
    {75, &Machine::OpenMalletMovieStep},
    {80, Plan::Folder(ScatterFolder)},
    {80, &Machine::scatterBackground, "ScatterBackground.psd", false},
    {80, &Machine::pickOnePicture, "PickOne.psd", true},
    {80, &Machine::scatterHighlight, "ScatterMo.psd", false},
    {80, &Machine::InitValueFontsStep},
    {85, &Machine::OpenScatterMoviesStep},
    {90, Plan::Nothing()},
    {95, Plan::Nothing()},
};
} // namespace

void VurazuriVidovaSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps);
}

void VurazuriVidovaSlotGameClass::CreateSymbolMoviesStep(int32_t) {
    // Only symbols with a movie file get a movie object. The others stay empty, so
    // DrawWinningSymbols skips them and DrawMovieOnCells falls back to the still picture.
    for (int32_t i = 0; i < SymbolCount; ++i)
        if (MovieFiles[i]) MakeIfEmpty(symbolMovies[i]);
}

// The movies of MovieLoadSteps' row for `progress` (30 to 40).
void VurazuriVidovaSlotGameClass::OpenSymbolMoviesStep(int32_t progress) {
    // The progress value picks the row: 30 gives row 0, 35 row 1 and 40 row 2.
    for (int32_t symbol : MovieLoadSteps[(progress - 30) / 5]) {
        // Ids of 0 or less are skipped, as are symbols whose movie was never created.
        if (symbol <= 0 || !symbolMovies[symbol - 1]) continue;
        symbolMovies[symbol - 1]->Open(std::string(MovieFolder) + MovieFiles[symbol - 1], false);
    }
}

void VurazuriVidovaSlotGameClass::UnloadGraphics() {
    // Releases the planned pictures, then the bonus game's resources, then the symbol movies.
    UnloadPlannedGraphics();
    UnloadBonusGraphics();
    for (Owned<ZandorBinkMovie>& movie : symbolMovies)
        movie.reset();
}
