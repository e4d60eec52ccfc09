/*
 * Builds a five-reel machine on the shared five-reel engine. InitGame sets nine paylines, the
 * scatter, bonus and wild symbols and a scatter multiplier drawn from a four-entry table, and
 * ChooseReelStops redraws that multiplier every spin and can force a bonus or scatter outcome.
 * Three or more bonus symbols anywhere in the window trigger the bonus and mark their cells.
 * Sounds load in LoadSounds and pictures through a table of steps keyed by load progress, and the
 * unloads release them again. On the reels, winning cells play symbol movies chosen by
 * MovieIndexOf, and each movie is stepped once a frame.
 */
#include "machines/Space/Space.h"
#include "machines/Space/SpaceTables.h"

#include <cstdio>
#include <string>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace Space;

namespace {

std::string SoundPath(const char* name) {
    // Prefixes the machine's sound folder to the file name.
    return std::string(SoundFolder) + name;
}

} // namespace

SpaceSlotGameClass::SpaceSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    InitMachine(MachineGameId, Space::Descriptor);
    // The zones are constant: nothing of the engine's steps depends on them.
    InitEnemyZones();
}

SpaceSlotGameClass::~SpaceSlotGameClass() {
    CloseMachine();
    // The game manager unloads a machine before deleting it; a machine made only to read its
    // statistics never loaded anything. Both unloads are safe either way.
    SpaceSlotGameClass::UnloadSounds();
    SpaceSlotGameClass::UnloadGraphics();
}

const char* SpaceSlotGameClass::GetTitle() {
    return "Voraz: Episode I";
}

int32_t SpaceSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    // Paylines are 0 to 8, and scatter and bonus wins are recorded at indices 9 and 10, past the
    // paylines.
    lineCount = 9;
    scatterLineIndex = 9;
    bonusLineIndex = 10;
    payTablePageCount = 3;
    scatterSymbol = Scatter;
    bonusSymbol = Bonus;
    wildSymbol = Wild;
    for (int i = 0; i < 4; ++i)
        scatterMultipliers[i] = ScatterMultipliers[i];
    // & 3 keeps the two low bits of the draw, an index of 0 to 3 into scatterMultipliers.
    scatterMultiplierIndex = static_cast<int32_t>(RandomUInt32() & 3);
    return lineCount;
}

int32_t SpaceSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t SpaceSlotGameClass::InitReelStrips() {
    CopyReelStrips(RealWorldStrips);
    // With a nonzero balanceMode, each listed change replaces the symbol at one stop of one reel.
    if (balanceMode != 0)
        for (const StripChange& change : DreamWorldChanges)
            reelStrips[change.reel][change.stop] = change.symbol;
    return 0;
}

void SpaceSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

int32_t SpaceSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    return EvaluatePaylineWild11Bonus9(symbols, line);
}
void SpaceSlotGameClass::RecordBonusStatistics() {
    // The award is converted to 64 bits before it is multiplied by the denomination.
    RecordFeatureRound(StatisticsWord::FeatureGroupA, int64_t{award} * denomination);
}
void SpaceSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t* symbols) {
    // Anticipation plays for the bonus symbol on the first, third and fifth reels.
    PlayTriggerSymbolAnticipation(reel, symbols, Bonus, {0, 2, 4});
}

void SpaceSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    // Index 0 shows the first marquee text and any other index shows the second. snprintf
    // truncates it to the buffer's size.
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex == 0 ? 0 : 1]);
}

// ----- Wins and triggers -----

void SpaceSlotGameClass::PayScatters() {
    PayScattersOfSymbol(Scatter, ScatterMultiplier());
}

void SpaceSlotGameClass::CheckBonusTrigger() {
    // Bonus symbols are counted across the whole window, so three on any reels or rows trigger the
    // bonus.
    int32_t count = 0;
    for (const auto& column : reelWindow)
        for (int32_t symbol : column)
            if (symbol == Bonus) ++count;
    if (count < 3) return;
    bonusTriggered = 1;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == Bonus) winCells[reel][row] = 1;
}

void SpaceSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    // A new scatter multiplier for every spin, whether or not a scatter pays.
    scatterMultiplierIndex = static_cast<int32_t>(RandomUInt32() & 3);
    if (!forceFeature) return;
    // Forced outcomes alternate between a bonus and a scatter, because forcedOutcome cycles 0, 1,
    // 0.
    if (forcedOutcome == 0) {
        // The bonus symbol lies at strip position 8 of reels 1, 3 and 5.
        stopTargets[0] = stopTargets[2] = stopTargets[4] = 9;
    } else if (forcedOutcome == 1) {
        // The scatter lies at strip position 38 of every strip.
        stopTargets[0] = stopTargets[1] = stopTargets[2] = 40;
        // Reels four and five each get the scatter target with even odds, giving three to five
        // scatters.
        if ((RandomUInt32() & 1) == 0) stopTargets[3] = 40;
        if ((RandomUInt32() & 1) == 0) stopTargets[4] = 40;
    }
    ++forcedOutcome;
    if (forcedOutcome > 1) forcedOutcome = 0;
    // The force applies to one spin only.
    forceFeature = 0;
}

// ----- Sounds -----

void SpaceSlotGameClass::SelectReelStopSound() {
    char name[96];
    // The stopping reel's index plus one fills the file pattern, so reel index 2 opens the file
    // numbered 3.
    std::snprintf(name, sizeof name, ReelStopPattern, reelMotion.nextReelToStop + 1);
    MakeIfEmpty(reelStopSample)->OpenStream(name);
}

void SpaceSlotGameClass::PlayWinSound() {
    char darkEvilFile[96];
    WinSoundOptions options;
    options.minimumRuns = WinSoundMinimumRuns;
    // DarkEvil says one of four lines, drawn only when it plays.
    options.winFile = [this, &darkEvilFile](int32_t symbol) -> const char* {
        if (symbol != DarkEvil) return nullptr;
        std::snprintf(darkEvilFile, sizeof darkEvilFile, DarkEvilSoundPattern,
                      static_cast<int>((RandomUInt32() & 3) + 1));
        return darkEvilFile;
    };
    PlayBestLineWinSound(WinSoundFiles, options);
}

void SpaceSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "SReelStop1.mp3"},   {leverSample, "SLeverPull.mp3"},
        {spinMusicSample, "SStoryboard.mp3"}, {featureTriggerSample, "SBonus.mp3"},
        {extraSample, "SAlien.mp3"},
    };
    // These engine samples are opened only if they already exist; the samples below are created
    // when empty.
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    char name[64];
    for (int i = 0; i < 3; ++i) {
        std::snprintf(name, sizeof name, "SBonusTrig%d.mp3", i + 1);
        MakeIfEmpty(anticipationSamples[i])->OpenStream(SoundPath(name));
    }
    const std::string bonus = std::string(BonusSoundFolder);
    MakeIfEmpty(bonusMusic)->OpenStream(bonus + "SBonusMusic.mp3");
    for (int i = 0; i < 3; ++i) {
        std::snprintf(name, sizeof name, "SFire%d.mp3", i + 1);
        MakeIfEmpty(fireSamples[i])->OpenStream(bonus + name);
        std::snprintf(name, sizeof name, "SExplosion%d.mp3", i + 1);
        MakeIfEmpty(explosionSamples[i])->OpenStream(bonus + name);
        std::snprintf(name, sizeof name, "SCredits%d.mp3", i + 1);
        MakeIfEmpty(creditSamples[i])->OpenStream(bonus + name);
    }
    MakeIfEmpty(increaseMultiplierSample)->OpenStream(bonus + "SIncreaseMultiplier.mp3");
    MakeIfEmpty(collectSample)->OpenStream(bonus + "SCollect.mp3");
    MakeIfEmpty(engineNoise)->Load(bonus + "SEngineNoiseLoop.mp3");
    engineNoise->SetRelayPoint(9000);
    MakeIfEmpty(beepSample)->OpenStream(bonus + "STargettingBeep.wav");
}

void SpaceSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    bonusMusic.reset();
    for (int i = 0; i < 3; ++i) {
        fireSamples[i].reset();
        explosionSamples[i].reset();
        creditSamples[i].reset();
    }
    increaseMultiplierSample.reset();
    collectSample.reset();
    engineNoise.reset();
    beepSample.reset();
}

// ----- Graphics -----

namespace {
using SpaceMachine = SpaceSlotGameClass;
// The rows run in the order listed, and rows sharing a progress value run at the same step. Each
// Folder row comes before the files loaded from that folder.
constexpr LoadRow<SpaceMachine> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(2)},
    {5, &SpaceMachine::MakeMoviesStep},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("ReelPlateBDK.psd")},
    {10, Plan::PayTablePages()},
    {10, Plan::LineBetOverlays("SpaceSkittles.psd", "SpaceSkittles.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, false)},
    {25, Plan::Paylines()},
    {30, &SpaceMachine::OpenMoviesStep},
    {35, &SpaceMachine::OpenMoviesStep},
    {40, &SpaceMachine::OpenMoviesStep},
    {45, Plan::Logo(LogoPattern, 1, false, 12000)},
    // The cockpit bonus's movies, fonts and pictures; the steps from 85 load nothing.
    {50, Plan::Folder(BonusFolder)},
    {50, &SpaceMachine::OpenBonusMoviesStep},
    {50, &SpaceMachine::awardScreen, "AwardScreen.psd", false},
    {55, &SpaceMachine::LoadBonusFontsStep},
    {60, Plan::Folder(BonusFolder)},
    {60, &SpaceMachine::cockpitOverlay, "CockpitOverlay.psd", true},
    {60, &SpaceMachine::rayPicture, "Ray.psd", true},
    {60, &SpaceMachine::reticlePicture, "TargetingReticle.psd", true},
    {65, Plan::Folder(BonusFolder)},
    {65, &SpaceMachine::LoadEnemiesStep},
    {70, Plan::Folder(BonusFolder)},
    {70, &SpaceMachine::LoadExplosionsStep},
    {75, Plan::Folder(BonusFolder)},
    {75, &SpaceMachine::collectPicture, "Collect.psd", true},
    {75, &SpaceMachine::xUpPicture, "Xup.psd", true},
    {75, &SpaceMachine::collectGreyedPicture, "CollectGreyed.psd", true},
    {75, &SpaceMachine::xUpGreyedPicture, "XupGreyed.psd", true},
    {80, Plan::Folder(BonusFolder)},
    {80, &SpaceMachine::selectAnEnemyPicture, "SelectAnEnemy.psd", true},
    {80, &SpaceMachine::cockpitOverlayFiring, "CockpitOverlayFiring.psd", true},
    {80, &SpaceMachine::nextWavePicture, "NextWave.psd", true},
    {85, Plan::Nothing()},
    {90, Plan::Nothing()},
    {95, Plan::Nothing()},
};
} // namespace

void SpaceSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps);
}

void SpaceSlotGameClass::MakeMoviesStep(int32_t) {
    for (Owned<ZandorMovie>& movie : symbolMovies)
        MakeIfEmpty(movie);
}

// Five, four and five movies from 30.
void SpaceSlotGameClass::OpenMoviesStep(int32_t progress) {
    // Progress 30 opens movies 0 to 4, 35 opens 5 to 8, and any other value opens 9 up to
    // MovieCount - 1.
    const int first = progress == 30 ? 0 : progress == 35 ? 5 : 9;
    const int last = progress == 30 ? 5 : progress == 35 ? 9 : MovieCount;
    for (int i = first; i < last; ++i)
        MakeIfEmpty(symbolMovies[i])->Open(std::string(MovieFolder) + MovieFiles[i].name);
}

void SpaceSlotGameClass::UnloadGraphics() {
    UnloadPlannedGraphics();
    UnloadBonusGraphics();
    for (Owned<ZandorMovie>& movie : symbolMovies)
        movie.reset();
}

// ----- Drawing on the reels -----

int32_t SpaceSlotGameClass::MovieIndexOf(int32_t symbol) const {
    // Symbols from Asteroid to Bonus use movie symbol - 1. The scatter shows one of four movies by
    // the current multiplier index, so index 2 gives FirstScatterMovie + 2.
    if (symbol >= Asteroid && symbol <= Bonus) return symbol - 1;
    if (symbol == Scatter) return FirstScatterMovie + (scatterMultiplierIndex & 3);
    if (symbol == Wild) return WildMovie;
    return -1;
}

void SpaceSlotGameClass::DrawWinningSymbols() {
    // The first pass marks which movies any winning cell uses, the second steps each marked movie
    // once, and the third draws every cell.
    bool shown[MovieCount] = {};
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            if (!winCells[reel][row]) continue;
            const int32_t movie = MovieIndexOf(reelWindow[reel][row]);
            if (movie >= 0) shown[movie] = true;
        }
    // Each movie steps once a frame, however many cells show it.
    for (int32_t movie = 0; movie < MovieCount; ++movie)
        if (shown[movie] && symbolMovies[movie])
            symbolMovies[movie]->Update(MovieFiles[movie].restartDelayMs);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            if (!winCells[reel][row]) continue;
            const int32_t movie = MovieIndexOf(reelWindow[reel][row]);
            if (movie < 0 || !symbolMovies[movie]) continue;
            const Point cell = cellPositions[reel * RowCount + row];
            // Each cell draws its movie into a 116 by 104 rectangle from the cell's corner.
            symbolMovies[movie]->Draw(cell.x, cell.y, cell.x + 116, cell.y + 104);
        }
}

void SpaceSlotGameClass::DrawBonusTrigger() {
    // Bonus - 1 is the same index MovieIndexOf gives for the bonus symbol.
    ZandorMovie* movie = symbolMovies[Bonus - 1];
    if (!movie) return;
    movie->Update(1000);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (winCells[reel][row] && reelWindow[reel][row] == Bonus) {
                const Point cell = cellPositions[reel * RowCount + row];
                movie->Draw(cell.x, cell.y, cell.x + 116, cell.y + 104);
            }
}

void SpaceSlotGameClass::RestartAnimations() {
    // Stops every symbol movie that exists.
    for (Owned<ZandorMovie>& movie : symbolMovies)
        if (movie) movie->Stop();
}
