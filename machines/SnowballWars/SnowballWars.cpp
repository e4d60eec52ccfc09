/*
 * Sets up the snowball machine. The constructor registers the machine and a layout callback, and
 * InitGame places the scatter, bonus and in-game bonus on line slots after the 20 paylines. After
 * each spin, Bonus lines start the war and a SnowballBonus on reel 5 starts the in-game bonus.
 * Sounds and pictures load in staged steps by progress value, and each unload releases what the
 * standard loaders do not. Winning cells play per-symbol movies that are stepped once and then
 * drawn cell by cell, with still pictures for symbols that have no movie.
 */
#include "machines/SnowballWars/SnowballWars.h"
#include "machines/SnowballWars/SnowballWarsTables.h"

#include <cstdio>
#include <string>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"

using namespace SnowballWars;

namespace {

// These are copied into the count-up loop members in the constructor.
constexpr double CountUpLoopPeriodMs = 666.0;
constexpr double CountUpLoopFadeMs = 100.0;
// Passed to SetRelayPoint on the ambience loop.
constexpr uint32_t AmbienceRelayMs = 80000;
// Only the in-game trigger's symbol on reel 5 says the drop is coming when no bonus anticipation plays.
constexpr int32_t LastReel = ReelCount - 1;

// The name is appended with no separator, so names in subfolders carry their own "Bonus\\" prefix.
std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

// An existing sample is reused, so a second load reopens the stream instead of making a new
// object.
void OpenOwnStream(Owned<ZandorSample>& sample, const std::string& name) {
    MakeIfEmpty(sample)->OpenStream(SoundPath(name.c_str()));
}

// The cells the trigger drawing leaves to the pending feature's movie in state 9.
constexpr int32_t BonusTriggerCells[] = {SnowballWarsSlotGameClass::Bonus};
constexpr int32_t InGameTriggerCells[] = {SnowballWarsSlotGameClass::SnowballBonus};
// It holds only 0, which the range checks in the drawing code (ids 1 to SymbolCount) treat as no
// symbol.
constexpr int32_t NoTriggerCells[] = {0};

} // namespace

SnowballWarsSlotGameClass::SnowballWarsSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    // The callback fills the bonus-round layout members from the table data.
    InitMachine(MachineGameId, SnowballWars::Descriptor, [this] { InitBonusLayout(); });
    countUpLoopPeriodMs = CountUpLoopPeriodMs;
    countUpLoopFadeMs = CountUpLoopFadeMs;
    // The loop starts stopped, with no end or fade pending.
    countUpLoopRunning = 0;
    countUpLoopEnded = 0;
    countUpLoopFading = 0;
}

SnowballWarsSlotGameClass::~SnowballWarsSlotGameClass() {
    // The machine is closed first, then both unloads run; each one only resets owned objects.
    CloseMachine();
    // The game manager unloads a machine before deleting it; a machine made only to read its
    // statistics never loaded anything. Both unloads are safe either way.
    SnowballWarsSlotGameClass::UnloadSounds();
    SnowballWarsSlotGameClass::UnloadGraphics();
}

const char* SnowballWarsSlotGameClass::GetTitle() {
    return "Vavuziri Devo";
}

int32_t SnowballWarsSlotGameClass::InitGame() {
    // The base is initialised first so these values override its defaults. Slots 20 to 22 follow
    // paylines 0 to 19, so lineWins[22] holds the in-game bonus win.
    FiveReelSlotGameClass::InitGame();
    lineCount = 20;
    scatterLineIndex = 20;
    bonusLineIndex = 21;
    inGameBonusLineIndex = 22;
    payTablePageCount = 4;
    bonusSymbol = Bonus;
    inGameBonusSymbol = SnowballBonus;
    scatterSymbol = Scatter;
    wildSymbol = Wild;
    ResetAnticipationCounter();
    return lineCount;
}

int32_t SnowballWarsSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t SnowballWarsSlotGameClass::InitReelStrips() {
    // Any non-zero balanceMode selects the DreamWorld strips.
    CopyReelStrips(balanceMode != 0 ? DreamWorldStrips : RealWorldStrips);
    return 0;
}

void SnowballWarsSlotGameClass::InitBonusLayout() {
    for (int32_t i = 0; i < StartSnowballs; ++i)
        startSnowballAreas[i] = StartSnowballAreas[i];
    // All multiplier snowballs share one Y and one square size; only X differs.
    for (int32_t k = 0; k < MultiplierSnowballs; ++k)
        multiplierAreas[k] = HitRect{MultiplierSnowballX[k], MultiplierSnowballY, MultiplierSnowballSize,
                                     MultiplierSnowballSize};
    for (int32_t i = 0; i < Children; ++i) {
        playerHomes[i] = PlayerHomes[i];
        opponentHomes[i] = Point{OpponentHomeX[i], OpponentHomeY};
        opponentKnockedBack[i] = Point{OpponentHomeX[i], OpponentKnockedBackY};
        opponentStarsPoints[i] = OpponentStarsPoints[i];
    }
    // awardCounter starts from its table value.
    awardCounter = AwardCounter;
}

void SnowballWarsSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void SnowballWarsSlotGameClass::CheckBonusTrigger() {
    KeepBestBonusLine();
}

void SnowballWarsSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    // Any index other than 1 shows the first text, so an out-of-range index never reads past
    // MarqueeTexts.
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex == 1 ? 1 : 0]);
}

// ----- Statistics -----

void SnowballWarsSlotGameClass::RecordBonusStatistics() {
    // The award is widened to 64 bits before the multiplication by denomination, so the product
    // cannot wrap in 32 bits.
    RecordFeatureRound(StatisticsWord::FeatureGroupA, int64_t{finalAward} * denomination);
}

void SnowballWarsSlotGameClass::RecordInGameBonusRound() {
    // The in-game bonus win is read from its own line slot, 22.
    RecordFeatureRound(StatisticsWord::FeatureGroupB, int64_t{lineWins[inGameBonusLineIndex]} * denomination);
}

// ----- Wins and triggers -----

int32_t SnowballWarsSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    // Three or more Bonus symbols from the left pay nothing themselves: they start the war.
    return EvaluatePaylineOrBonusLine(symbols, line, LineRule, Bonus);
}

void SnowballWarsSlotGameClass::CheckInGameBonusTrigger() {
    for (int32_t row = 0; row < RowCount; ++row)
        if (reelWindow[LastReel][row] == SnowballBonus) {
            inGameBonusTriggered = 1;
            winCells[LastReel][row] = 1;
        }
}

void SnowballWarsSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    // The override applies only after the normal stops are chosen and only on a forced spin; the
    // flag is then cleared, so one key press forces one spin.
    if (!forceFeature) return;
    // Developer keys: 0 three Bonus symbols on the bottom row of reels 1 to 3, 1 the SnowballBonus on
    // top of reel 5.
    if (forcedOutcome == 0)
        for (int32_t reel = 0; reel < 3; ++reel)
            stopTargets[reel] = 3;
    else if (forcedOutcome == 1)
        stopTargets[LastReel] = 20;
    forceFeature = 0;
}

// ----- Sounds -----

void SnowballWarsSlotGameClass::PlayFeatureTriggerSound() {
    if (featureTriggerSample)
        featureTriggerSample->OpenStream(
            SoundPath(inGameBonusTriggered ? "SWSnowballBonus.mp3" : "SWBonus.mp3"));
}

void SnowballWarsSlotGameClass::SelectReelStopSound() {
    char name[48];
    // RandomUInt32() % 5 + 1 is 1 to 5; for example a draw of 7 gives "SWReelStop3.mp3".
    std::snprintf(name, sizeof name, "SWReelStop%d.mp3", static_cast<int>(RandomUInt32() % 5 + 1));
    if (reelStopSample) reelStopSample->OpenStream(SoundPath(name));
}

void SnowballWarsSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t* symbols) {
    const int32_t before = anticipationCounter;
    PlayBonusAnticipationSound(reel, symbols);
    // If the bonus anticipation advanced the counter, that sound wins and nothing more plays.
    // Otherwise only reel 5's three visible rows are checked for SnowballBonus.
    if (anticipationCounter != before || !symbols || reel != LastReel) return;
    if (symbols[0] == SnowballBonus || symbols[1] == SnowballBonus || symbols[2] == SnowballBonus)
        PlayOnceIfAudible(inGameTriggerSample, EffectsVolumePercent());
}

void SnowballWarsSlotGameClass::LoadSounds() {
    // The standard sounds come first so the engine's samples exist; any that are still null are
    // skipped below.
    LoadStandardSlotSounds();
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "SWReelStop1.mp3"},   {leverSample, "SWLeverPull.mp3"},
        {spinMusicSample, "SWStoryboard.mp3"}, {featureTriggerSample, "SWSnowballBonus.mp3"},
        {extraSample, "SWWild.mp3"},
    };
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    OpenOwnStream(countUpLoopSample, "SWCounterLoop.wav");
    OpenOwnStream(countUpStingerSample, "SWStinger.wav");
    OpenOwnStream(bonusMusic, "Bonus\\SWBonusMusic.mp3");
    OpenOwnStream(inGameTriggerSample, "SWSnowballBonusTrig.mp3");
    char name[64];
    // One anticipation sample per reel, SWBonusTrig1 to SWBonusTrig5.
    for (int32_t i = 0; i < ReelCount; ++i) {
        std::snprintf(name, sizeof name, "SWBonusTrig%d.mp3", i + 1);
        OpenOwnStream(anticipationSamples[i], name);
    }

    MakeIfEmpty(ambienceLoop);
    ambienceLoop->Load(SoundPath("Bonus\\SWPlagroundAmb.mp3"));
    ambienceLoop->SetRelayPoint(AmbienceRelayMs);
    // Each impact file is opened ImpactCopies times into separate samples.
    for (int32_t sound = 0; sound < 3; ++sound)
        for (int32_t copy = 0; copy < ImpactCopies; ++copy) {
            std::snprintf(name, sizeof name, "Bonus\\SWImpactCredits%d.mp3", sound + 1);
            OpenOwnStream(impactCreditSamples[sound][copy], name);
        }
    for (int32_t i = 0; i < 24; ++i) {
        std::snprintf(name, sizeof name, "Bonus\\SWKidImpact%d.mp3", i + 1);
        OpenOwnStream(kidImpactSamples[i], name);
    }
    OpenOwnStream(mouseOverSample, "Bonus\\SWMouseOver.mp3");
    for (int32_t i = 0; i < 6; ++i) {
        std::snprintf(name, sizeof name, "Bonus\\SWMult%d.mp3", i + 1);
        OpenOwnStream(multiplierSamples[i], name);
    }
    for (int32_t i = 0; i < 5; ++i) {
        std::snprintf(name, sizeof name, "Bonus\\SWPickemCredits%d.mp3", i + 1);
        OpenOwnStream(pickCreditSamples[i], name);
    }
    for (int32_t sound = 0; sound < 6; ++sound)
        for (int32_t copy = 0; copy < ImpactCopies; ++copy) {
            std::snprintf(name, sizeof name, "Bonus\\SWSnowballImpacts%d.mp3", sound + 1);
            OpenOwnStream(snowballImpactSamples[sound][copy], name);
        }
    OpenOwnStream(snowballsAppearSample, "Bonus\\SWSnowballsAppear.mp3");
}

void SnowballWarsSlotGameClass::UnloadSounds() {
    // Only samples this class owns are reset after the standard set; the anticipation and count-up
    // samples are not reset here.
    UnloadStandardSlotSounds();
    bonusMusic.reset();
    inGameTriggerSample.reset();
    ambienceLoop.reset();
    for (auto& sound : impactCreditSamples)
        for (Owned<ZandorSample>& sample : sound)
            sample.reset();
    for (Owned<ZandorSample>& sample : kidImpactSamples)
        sample.reset();
    mouseOverSample.reset();
    for (Owned<ZandorSample>& sample : multiplierSamples)
        sample.reset();
    for (Owned<ZandorSample>& sample : pickCreditSamples)
        sample.reset();
    for (auto& sound : snowballImpactSamples)
        for (Owned<ZandorSample>& sample : sound)
            sample.reset();
    snowballsAppearSample.reset();
}

// ----- Symbol drawing -----

bool SnowballWarsSlotGameClass::HasSymbolMovie(int32_t symbol) {
    return symbol != Mitten && symbol != Mug && symbol != Snowman;
}

void SnowballWarsSlotGameClass::StepSymbolMovie(int32_t symbol) {
    // Ids outside 1 to SymbolCount, such as the 0 in NoTriggerCells, do nothing.
    if (symbol < 1 || symbol > SymbolCount) return;
    ZandorBinkMovie* movie = symbolMovies[symbol - 1].get();
    if (!movie) return;
    // A movie starts looping on its first step and then advances once per call.
    if (!movie->IsPlaying()) movie->Play(true);
    movie->Update();
}

void SnowballWarsSlotGameClass::DrawMarkedCells(int32_t symbol) {
    if (symbol < 1 || symbol > SymbolCount) return;
    ZandorBinkMovie* movie = symbolMovies[symbol - 1].get();
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            if (!winCells[reel][row] || reelWindow[reel][row] != symbol) continue;
            // Positions are stored reel-major, RowCount entries per reel. A movie is drawn
            // stretched to the cell; a symbol without one falls back to its still picture.
            const Point cell = cellPositions[reel * RowCount + row];
            if (movie && HasSymbolMovie(symbol))
                movie->Draw(cell.x, cell.y, cell.x + CellWidth, cell.y + CellHeight);
            else if (ZandorSurface* still = SymbolPicture(symbol))
                still->Draw(cell.x, cell.y);
        }
}

void SnowballWarsSlotGameClass::DrawWinningSymbols() {
    // The array is indexed by symbol id, with slot 0 unused. Each shown symbol's movie is stepped
    // once before any drawing, however many cells it fills.
    bool shown[SymbolCount + 1] = {};
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            const int32_t symbol = reelWindow[reel][row];
            if (winCells[reel][row] && symbol >= 1 && symbol <= SymbolCount) shown[symbol] = true;
        }
    for (int32_t symbol = 1; symbol <= SymbolCount; ++symbol)
        if (shown[symbol]) StepSymbolMovie(symbol);
    for (int32_t symbol = 1; symbol <= SymbolCount; ++symbol)
        if (shown[symbol]) DrawMarkedCells(symbol);
}

void SnowballWarsSlotGameClass::DrawBonusTrigger() {
    StepSymbolMovie(Bonus);
    DrawMarkedCells(Bonus);
}

void SnowballWarsSlotGameClass::DrawInGameBonusTrigger() {
    StepSymbolMovie(SnowballBonus);
    DrawMarkedCells(SnowballBonus);
}

void SnowballWarsSlotGameClass::RestartAnimations() {
    // This rewinds to frame 0 without starting playback; StepSymbolMovie starts it again.
    for (Owned<ZandorBinkMovie>& movie : symbolMovies)
        if (movie) movie->ShowFrame(0);
}

void SnowballWarsSlotGameClass::DrawReel(int32_t reel) {
    AnimatedCellsRule rule;
    // The cast lets the engine's rule call this override through a base-class member pointer.
    rule.mayAnimate =
        static_cast<bool (FiveReelSlotGameClass::*)(int32_t)>(&SnowballWarsSlotGameClass::HasSymbolMovie);
    rule.fadesAtRoundEnd = false;
    // The in-game trigger takes precedence when both flags are set.
    if (inGameBonusTriggered)
        rule.triggerSymbols = InGameTriggerCells;
    else if (bonusTriggered)
        rule.triggerSymbols = BonusTriggerCells;
    else
        rule.triggerSymbols = NoTriggerCells;
    DrawReelWithoutAnimatedWinCells(reel, rule);
}

void SnowballWarsSlotGameClass::DrawSymbolOverlays() {
    if (snowCapsPicture) snowCapsPicture->Draw(SnowCapsAt.x, SnowCapsAt.y);
}

// ----- Graphics -----

namespace {
using Snowball = SnowballWarsSlotGameClass;
constexpr const char* SplatFiles[] = {
    "SnowSplatter\\SnowballSplatter_00.psd", "SnowSplatter\\SnowballSplatter_01.psd",
    "SnowSplatter\\SnowballSplatter_02.psd", "SnowSplatter\\SnowballSplatter_03.psd",
    "SnowSplatter\\SnowballSplatter_04.psd", "SnowSplatter\\SnowballSplatter_05.psd",
};
// Rows with the same progress value form one stage; the folder row before each group sets where
// the following file names are read from.
constexpr LoadRow<Snowball> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(2)},
    {5, &Snowball::MakeMoviesStep},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("ReelPlateBackground.jpg")},
    {10, Plan::PayTablePages("Payglass\\Page%d.jpg")},
    {10, Plan::LineBetOverlays("SkittlesLeft.psd", "SkittlesRight.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, true)},
    {25, Plan::Paylines()},
    {30, &Snowball::OpenMoviesStep},
    {35, &Snowball::OpenMoviesStep},
    {40, Plan::Folder(CapsFolder)},
    {40, &Snowball::snowCapsPicture, "ReelPlateSnowCaps.psd", true},
    {45, Plan::Folder(CapsFolder)},
    {45, &Snowball::flyingSnowballPicture, "ReelPlateFlyingSnowball.psd", true},
    {45, &Snowball::pickMePicture, "PickMeText.psd", true},
    {45, &Snowball::dropSplatPicture, "SpecialSplatter.psd", true},
    {45, Plan::Logo(LogoPattern, 1, false, 12000, true)},
    // The snowball war's fonts, pictures and movies, from its folder.
    {50, Plan::Folder(BonusFolder)},
    {50, &Snowball::LoadBonusFontsStep},
    {55, Plan::Folder(BonusFolder)},
    {55, &Snowball::warBackground, "BonusRoundBackground.jpg", false},
    {55, &Snowball::selectWindowPicture, "SelectSnowballWindow.psd", true},
    {55, &Snowball::LoadJacketStillsStep},
    {60, Plan::Folder(BonusFolder)},
    {60, &Snowball::congratulationsPicture, "CongratulationsWindow.psd", true},
    {60, &Snowball::finalWinningsPicture, "FinalWinningsBox.psd", true},
    {60, &Snowball::foregroundWallPicture, "ForegroundFortWall.psd", true},
    {65, Plan::Folder(BonusFolder)},
    {65, &Snowball::LoadHatStillsStep},
    {70, Plan::Folder(BonusFolder)},
    {70, &Snowball::iconDarkenPicture, "IconDarken.psd", true},
    {70, &Snowball::opposingWallPicture, "OpposingFortWall.psd", true},
    {70, &Snowball::roundLostPicture, "RoundLostWindow.psd", true},
    {70, &Snowball::startSnowballPicture, "SelectSnowballSnowball.psd", true},
    {70, &Snowball::startSnowballHoverPicture, "SelectSnowballSnowballMouseover.psd", true},
    {75, Plan::Folder(BonusFolder)},
    {75, &Snowball::meterSnowballPicture, "SnowballMeterSnowball.psd", true},
    {75, &Snowball::multiplierBoxPicture, "SnowballMultiplierSelectBox.psd", true},
    {75, &Snowball::startWarPicture, "StartWarScreen.psd", true},
    {75, &Snowball::themIconPicture, "ThemIcon.psd", true},
    {75, &Snowball::thrownSnowballPicture, "ThrownSnowballGraphic.psd", true},
    {75, &Snowball::thrownSnowballHoverPicture, "ThrownSnowballGraphicMouseover.psd", true},
    {75, &Snowball::youIconPicture, "YouIcon.psd", true},
    {80, Plan::Folder(BonusFolder)},
    {80, &Snowball::OpenChildMoviesStep},
    {85, Plan::Folder(BonusFolder)},
    {85, &Snowball::OpenChildMoviesStep},
    {90, Plan::Folder(BonusFolder)},
    {90, &Snowball::OpenChildMoviesStep},
    {95, Plan::Folder(BonusFolder)},
    LoadRow<Snowball>::Each<&Snowball::splatPictures>(95, SplatFiles, true),
    {95, &Snowball::OpenStarsMoviesStep},
};
} // namespace

void SnowballWarsSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps);
}

void SnowballWarsSlotGameClass::MakeMoviesStep(int32_t) {
    // Only symbols with a movie file get an object. MakeMoviesStep runs at 5, before
    // OpenMoviesStep at 30 and 35, which dereferences the movies listed in FirstMovieStep and
    // SecondMovieStep.
    for (int32_t i = 0; i < SymbolCount; ++i)
        if (MovieFiles[i]) MakeIfEmpty(symbolMovies[i]);
}

// The first step's movies loop, the second's do not.
void SnowballWarsSlotGameClass::OpenMoviesStep(int32_t progress) {
    // Progress 30 opens the looping set; any other progress opens the second set without looping.
    if (progress == 30)
        for (int32_t symbol : FirstMovieStep)
            symbolMovies[symbol - 1]->Open(std::string(MovieFolder) + MovieFiles[symbol - 1], true);
    else
        for (int32_t symbol : SecondMovieStep)
            symbolMovies[symbol - 1]->Open(std::string(MovieFolder) + MovieFiles[symbol - 1], false);
}

void SnowballWarsSlotGameClass::UnloadGraphics() {
    UnloadPlannedGraphics();
    // The war's graphics are freed after the planned ones, then the symbol movies.
    FreeBonusGraphics();
    for (Owned<ZandorBinkMovie>& movie : symbolMovies)
        movie.reset();
}
