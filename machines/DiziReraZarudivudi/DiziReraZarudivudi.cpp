/*
 * Implements a five-reel slot machine on the engine's FiveReelSlotGameClass: it sets up lines, pay
 * table and reel strips, loads its sounds and a staged graphics plan, and draws its winning-cell
 * movies, logo and intro screen shake. PlayJingle starts the shake through shakeOn and shakeStart,
 * UpdateIntroShake (run from UpdateSounds) moves the whole drawing offset until ShakeMs passes,
 * and the destructor clears any offset left behind. DrawLogo alternates between a logo movie and a
 * cycle of still pictures, using logoMovieMode, logoPicture and logoTime, which InitGame resets.
 * The load plan is ordered: movie objects are created at step 5 before the steps at 30 to 45 open
 * files into them.
 */
#include "machines/DiziReraZarudivudi/DiziReraZarudivudi.h"
#include "machines/DiziReraZarudivudi/DiziReraZarudivudiTables.h"

#include <cstdio>
#include <string>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "engine/WinCellMovies.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"

using namespace DiziReraZarudivudi;

namespace {

// Names may carry a subfolder, as in "Bonus\\LHBonusMusic.mp3", which lands under SoundFolder's
// Bonus folder.
std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

void OpenOwnStream(Owned<ZandorSample>& sample, const char* name) {
    MakeIfEmpty(sample)->OpenStream(SoundPath(name));
}

} // namespace

DiziReraZarudivudiSlotGameClass::DiziReraZarudivudiSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    InitMachine(MachineGameId, DiziReraZarudivudi::Descriptor);
    countUpLoopPeriodMs = CountUpLoopPeriodMs;
    countUpLoopFadeMs = CountUpLoopFadeMs;
}

DiziReraZarudivudiSlotGameClass::~DiziReraZarudivudiSlotGameClass() {
    CloseMachine();
    // The shake moves every later screen too: a machine left while it runs must not leave it behind.
    if (shakeOn) SetDrawOffset(0, 0);
    // The game manager unloads a machine before deleting it; a machine made only for its statistics
    // loaded nothing. Both unloads are safe either way.
    DiziReraZarudivudiSlotGameClass::UnloadSounds();
    DiziReraZarudivudiSlotGameClass::UnloadGraphics();
}

const char* DiziReraZarudivudiSlotGameClass::GetTitle() {
    return "Dizi Rera Zarudivudi";
}

int32_t DiziReraZarudivudiSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    lineCount = 25;
    scatterLineIndex = 25;
    bonusLineIndex = 26;
    payTablePageCount = 3;
    bonusSymbol = Bonus;
    scatterSymbol = Scatter;
    lineBetOverlayLeftPos = LineBetOverlayLeftPosition;
    lineBetOverlayRightPos = LineBetOverlayRightPosition;
    // One reading of the clock starts both the logo timer and the shake timer.
    const uint32_t now = timeGetTime();
    anticipationCounter = 0;
    logoMovieMode = 1;
    logoPicture = 0;
    logoTime = now;
    shakeOn = 0;
    shakeStart = now;
    return lineCount;
}

int32_t DiziReraZarudivudiSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t DiziReraZarudivudiSlotGameClass::InitReelStrips() {
    // Any nonzero balanceMode picks the DreamWorld strips; zero picks the RealWorld ones.
    CopyReelStrips(balanceMode != 0 ? DreamWorldStrips : RealWorldStrips);
    return 0;
}

void DiziReraZarudivudiSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void DiziReraZarudivudiSlotGameClass::CheckBonusTrigger() {
    KeepBestBonusLine();
}
void DiziReraZarudivudiSlotGameClass::DrawReel(int32_t reel) {
    DrawReelLeavingAnimatedCells(reel);
}

void DiziReraZarudivudiSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    // Index 0 shows the first text and any other value, negative included, shows the second, so
    // only the two entries of MarqueeTexts are ever read.
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex == 0 ? 0 : 1]);
}

void DiziReraZarudivudiSlotGameClass::RecordBonusStatistics() {
    // The award is widened to 64 bits before multiplying, so a product such as 5,000,000 times
    // 1,000 = 5,000,000,000 does not overflow a 32-bit int.
    RecordFeatureRound(StatisticsWord::FeatureGroupA, int64_t{award} * denomination);
}

// ----- Wins -----

int32_t DiziReraZarudivudiSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    // Three or more Bonus symbols from reel 1 pay nothing themselves: they start the highway bonus.
    return EvaluatePaylineOrBonusLine(symbols, line, LineRule, Bonus);
}

void DiziReraZarudivudiSlotGameClass::ChooseReelStops() {
    // The base choice runs first; with no developer key pending its stops stand unchanged.
    FiveReelSlotGameClass::ChooseReelStops();
    if (!forceFeature) return;
    // Every developer key gives the Bonus symbol on reels 1 to 3.
    for (int32_t reel = 0; reel < 3; ++reel)
        stopTargets[reel] = ForcedBonusStop;
    // Cleared after one use, so only the next spin is forced.
    forceFeature = 0;
}

// ----- Sounds -----

void DiziReraZarudivudiSlotGameClass::PlayWinSound() {
    WinSoundOptions options;
    options.playExtraSample = false;
    // The CB says one of seven lines, drawn for every CB win.
    options.winFile = [](int32_t symbol) -> const char* {
        // The name is built in one static buffer, so the returned pointer holds only until the
        // next CB win rewrites it.
        static char file[96];
        if (symbol != CB) return nullptr;
        // WinSoundFiles[CB] is a pattern taking a number from 1 to CbWinSoundCount; with a count
        // of 7, a draw of 10 gives 10 % 7 + 1 = 4.
        std::snprintf(file, sizeof file, WinSoundFiles[CB],
                      static_cast<int>(RandomUInt32() % CbWinSoundCount) + 1);
        return file;
    };
    PlayBestLineWinSound(WinSoundFiles, options);
}

void DiziReraZarudivudiSlotGameClass::PlayJingle(int32_t kind, int32_t looped) {
    // The intro shakes the screen while it starts.
    if (kind == 1 && lastJingleKind != 1) {
        shakeOn = 1;
        shakeStart = timeGetTime();
    }
    PlayJingleOfKind(kind, looped, JingleFiles);
}

void DiziReraZarudivudiSlotGameClass::UpdateIntroShake() {
    if (!shakeOn) return;
    const uint32_t now = timeGetTime();
    // Unsigned subtraction keeps the elapsed time right even when timeGetTime wraps past its
    // maximum.
    if (now - shakeStart > ShakeMs) {
        shakeOn = 0;
        SetDrawOffset(0, 0);
        return;
    }
    // The offset changes at most once per ShakeStepMs, not on every frame.
    if (now - shakeStepTime <= ShakeStepMs) return;
    // The vertical shift is drawn first.
    const int32_t y = static_cast<int32_t>(RandomUInt32() & 1);
    // The offset is 0 to 2 pixels across and 0 or 1 down, redrawn at random on every step.
    const int32_t x = static_cast<int32_t>(RandomUInt32() % 3);
    SetDrawOffset(x, y);
    shakeStepTime = now;
}

void DiziReraZarudivudiSlotGameClass::UpdateSounds() {
    // The shake is advanced from the sound update, so it keeps running while UpdateSounds is
    // called.
    UpdateIntroShake();
    UpdateCountUpLoopWithFades();
}

void DiziReraZarudivudiSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "LHReelStop.mp3"},    {leverSample, "LHLeverPull.mp3"},
        {spinMusicSample, "LHStoryboard.mp3"}, {featureTriggerSample, "LHBonus.mp3"},
        {extraSample, "LHWild.mp3"},
    };
    // Engine sample slots may be empty; those names are skipped rather than opened.
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    OpenOwnStream(bonusMusic, "Bonus\\LHBonusMusic.mp3");
    char name[64];
    // One anticipation sample per reel, LHBonusTrig1.mp3 to LHBonusTrig5.mp3.
    for (int32_t i = 0; i < ReelCount; ++i) {
        std::snprintf(name, sizeof name, "LHBonusTrig%d.mp3", i + 1);
        OpenOwnStream(anticipationSamples[i], name);
    }
    OpenOwnStream(countUpLoopSample, "LHCounterLoop.wav");
    OpenOwnStream(countUpStingerSample, "LHStinger.wav");
    OpenOwnStream(mouseOverSample, "Bonus\\LHMouseOver.mp3");
    OpenOwnStream(semiLoopSample, "Bonus\\LHSemiLoop.wav");
    OpenOwnStream(garageDoorSample, "Bonus\\LHGarageDoorTransition.mp3");
    OpenOwnStream(honkSample, "Bonus\\LHTruckerHonk.mp3");
    // cbVoice gets a fresh sample on each load, replacing any earlier one, and no stream is opened
    // into it here.
    cbVoice.reset(new ZandorSample);
}

void DiziReraZarudivudiSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    for (Owned<ZandorSample>* sample :
         {&bonusMusic, &mouseOverSample, &semiLoopSample, &garageDoorSample, &honkSample, &cbVoice})
        sample->reset();
}

// ----- Drawing -----

void DiziReraZarudivudiSlotGameClass::DrawWinningSymbols() {
    DrawWinCellMovies(*this, symbolMovies);
}

void DiziReraZarudivudiSlotGameClass::DrawBonusTrigger() {
    DrawTriggerCellMovie(*this, symbolMovies, Bonus);
}

void DiziReraZarudivudiSlotGameClass::RestartAnimations() {
    // Only slots holding a movie are rewound to frame 0; symbols with no movie are skipped.
    for (Owned<ZandorBinkMovie>& movie : symbolMovies)
        if (movie) movie->ShowFrame(0);
}

void DiziReraZarudivudiSlotGameClass::DrawLogo() {
    const uint32_t now = timeGetTime();
    // Movie mode: the logo movie plays once, then control passes to the still pictures.
    if (logoMovieMode) {
        if (logoMovie) {
            if (!logoMovie->IsPlaying()) {
                logoMovie->ShowFrame(0);
                logoMovie->Play(false);
            }
            logoMovie->Update();
            logoMovie->Draw(LogoMovieRect.left, LogoMovieRect.top, LogoMovieRect.right, LogoMovieRect.bottom);
        }
        // A movie played once stops after its last frame; one that could not be opened stops at once.
        if (!logoMovie || !logoMovie->IsPlaying()) {
            logoMovieMode = 0;
            logoPicture = 0;
            logoTime = now;
        }
        return;
    }
    // Picture mode: each picture is held for LogoPictureMs; with a count of 3 the pictures 0, 1, 2
    // show in turn, and after the last the movie starts again from frame 0.
    logoAnimation.DrawFrame(LogoPosition.x, LogoPosition.y, logoPicture);
    if (now - logoTime <= LogoPictureMs) return;
    logoTime = now;
    if (logoPicture + 1 < LogoPictureCount) {
        ++logoPicture;
        return;
    }
    logoMovieMode = 1;
    if (logoMovie) {
        logoMovie->ShowFrame(0);
        logoMovie->Play(false);
    }
}

// ----- Graphics -----

namespace {
using Machine = DiziReraZarudivudiSlotGameClass;
// Each row pairs a progress value with a step; rows run in table order. The symbol-movie step
// appears at 30, 35 and 40 and uses that value to pick its group, and member rows give a picture,
// its file and whether it has alpha.
constexpr LoadRow<Machine> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(LogoPictureCount)},
    {5, &Machine::MakeMoviesStep},
    {10, &Machine::JpegPagesStep},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::LineBetOverlays(LineBetOverlayLeftFile, LineBetOverlayRightFile)},
    {20, Plan::Folder(SymbolFolder)},
    {20, &Machine::SymbolsStep},
    {25, Plan::Paylines()},
    {30, &Machine::SymbolMoviesStep},
    {35, &Machine::SymbolMoviesStep},
    {40, &Machine::SymbolMoviesStep},
    {45, &Machine::LogoMovieStep},
    {45, Plan::Logo(LogoPattern, 1, false, LogoPictureMs)},
    {45, &Machine::TransitionStep},
    {50, &Machine::LoadBonusFontsStep},
    {55, &Machine::MakeSignMovieStep},
    {60, Plan::Folder(BonusFolder)},
    {60, &Machine::bonusBackground, "BonusBKG.jpg", false},
    LoadRow<Machine>::Each<&Machine::plaques>(65, PlaqueFiles, false),
    {70, &Machine::awardScreenPicture, "AwardScreen.psd", true},
    {70, &Machine::bustedScreenPicture, "BustedScreen.psd", true},
    LoadRow<Machine>::Each<&Machine::cargoTags>(70, CargoTagFiles, false),
    {75, &Machine::truckGlowPicture, "SlectTruckGlowMO.psd", true},
    {75, &Machine::truckGrayPicture, "SelectTruckGray.psd", true},
    {75, &Machine::goButton, "GoButton.psd", true},
    {75, &Machine::goButtonHover, "GoButtonMO.psd", true},
    {75, &Machine::spotLitPicture, "HighwayPositionMO.psd", true},
    {75, &Machine::spotGrayPicture, "HighwayPositionGray.psd", true},
    {75, &Machine::spotPicture, "HighwayPosition.psd", true},
    {80, &Machine::stopButton, "StopButton.psd", true},
    {80, &Machine::stopButtonHover, "StopButtonMO.psd", true},
    {80, &Machine::truckPicture, "HighwayTruck.psd", true},
    {80, &Machine::swapButton, "SwapButton.psd", true},
    {80, &Machine::swapButtonHover, "SwapButtonMO.psd", true},
    {80, &Machine::keepButton, "KeepButton.psd", true},
    {80, &Machine::keepButtonHover, "KeepButtonMO.psd", true},
    {85, Plan::Nothing()},
    {90, Plan::Nothing()},
    {95, Plan::Nothing()},
};
} // namespace

// The transition picture and the movies of the symbols that have one, and the logo's.
void DiziReraZarudivudiSlotGameClass::MakeMoviesStep(int32_t) {
    // These objects are made empty here so the later Open and LoadJpeg steps have something to
    // fill.
    MakeIfEmpty(transitionPicture);
    for (int32_t i = 0; i < SymbolCount; ++i)
        if (MovieFiles[i].name) MakeIfEmpty(symbolMovies[i]);
    MakeIfEmpty(logoMovie);
}

// The reel plate and the pay-table pages are JPEGs named in full.
void DiziReraZarudivudiSlotGameClass::JpegPagesStep(int32_t) {
    reelPlatePicture->LoadJpeg(ReelPlateFile);
    char name[160];
    // payTablePageCount is 3 from InitGame, so the pattern is filled with pages 1 to 3.
    for (int32_t page = 0; page < payTablePageCount; ++page) {
        std::snprintf(name, sizeof name, PayTablePagePattern, page + 1);
        payTablePages[page]->LoadJpeg(name);
    }
}

// Each symbol's still with its own alpha.
void DiziReraZarudivudiSlotGameClass::SymbolsStep(int32_t) {
    for (int32_t symbol = 0; symbol < SymbolCount; ++symbol)
        symbolPictures[symbol]->LoadFromFolder(SymbolFiles[symbol].name, SymbolFiles[symbol].alpha);
}

void DiziReraZarudivudiSlotGameClass::SymbolMoviesStep(int32_t progress) {
    // Progress 30, 35 and 40 map to groups 0, 1 and 2; the groups hold 1-based symbol ids, hence
    // the minus one.
    for (int32_t symbol : MovieLoadSteps[(progress - 30) / 5]) {
        const SymbolFile& file = MovieFiles[symbol - 1];
        // Symbols with no movie file have an empty slot and are skipped.
        if (symbolMovies[symbol - 1])
            symbolMovies[symbol - 1]->Open(std::string(MovieFolder) + file.name, file.alpha);
    }
}

void DiziReraZarudivudiSlotGameClass::LogoMovieStep(int32_t) {
    if (logoMovie) logoMovie->Open(LogoMovieFile, false);
}

void DiziReraZarudivudiSlotGameClass::TransitionStep(int32_t) {
    transitionPicture->LoadJpeg(TransitionFile);
}

// The base game's plan up to 50, the highway bonus's after.
void DiziReraZarudivudiSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps);
}

void DiziReraZarudivudiSlotGameClass::UnloadGraphics() {
    // The symbol movies, transition picture and logo movie were made outside the planned graphics,
    // so they are released here as well.
    UnloadPlannedGraphics();
    UnloadBonusGraphics();
    for (Owned<ZandorBinkMovie>& movie : symbolMovies)
        movie.reset();
    transitionPicture.reset();
    logoMovie.reset();
}
