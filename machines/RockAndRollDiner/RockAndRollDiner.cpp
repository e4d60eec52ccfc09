/*
 * Carries out the diner machine's side of the five-reel engine: it sets the line and pseudo-line
 * layout, chooses strips by mode and free-spin flags, scores lines with a shared wild rule, and
 * turns Scatter, Bonus and FreeSpin symbols into triggers. The flags freeSpinsTriggered,
 * freeSpinsRunning and inGameBonusTriggered steer most methods here: strips, the line multiplier,
 * anticipation voices, messages and which bonus screen draws, updates and takes clicks. Sounds and
 * movies live in owned arrays indexed by the table enums, made on load with MakeIfEmpty and
 * released by the unload methods. Graphics load through a table of progress-keyed rows that
 * RunLoadPlan walks in order.
 */
#include "machines/RockAndRollDiner/RockAndRollDiner.h"
#include "machines/RockAndRollDiner/RockAndRollDinerTables.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>

#include "engine/FiveReelDashboardHelpers.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace RockAndRollDiner;
using namespace dashboard;

namespace {

// Joins the machine's sound folder with a relative name, which may itself hold a subfolder such as
// "Bonus\\Werewolf\\RRDGoodLuck1.mp3".
std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

// Wild 11 stands for every symbol but the FreeSpin, the Scatter and the Bonus, which also end a run of
// wilds; a run of scatters pays nothing on a line.
constexpr PaylineRule LineRule = StandardWildRule(
    RockAndRollDinerSlotGameClass::Wild,
    SymbolsOf({RockAndRollDinerSlotGameClass::FreeSpin, RockAndRollDinerSlotGameClass::Scatter,
               RockAndRollDinerSlotGameClass::Bonus}),
    SymbolsOf({RockAndRollDinerSlotGameClass::Scatter}));

// Copies the one FreeSpinStrip into every reel, so all five reels share the same stops during free
// spins; it runs at compile time.
constexpr StripSet MakeFreeSpinStrips() {
    StripSet set{};
    for (auto& strip : set.strips)
        for (int32_t stop = 0; stop < StripLength; ++stop)
            strip[stop] = FreeSpinStrip[stop];
    return set;
}
constexpr StripSet FreeSpinStrips = MakeFreeSpinStrips();

// The message line's colours by balance mode.
constexpr RgbColour DreamWorldCreditColour{0, 120, 232};
// The credit line is blue for any nonzero balanceMode and red for zero.
constexpr RgbColour RealWorldCreditColour{247, 0, 0};
// Period after which DrawInGameBonusWin flips messageAlternation.
constexpr uint32_t CreditLineAlternationMs = 2500;

} // namespace

RockAndRollDinerSlotGameClass::RockAndRollDinerSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    // The callback passed here sets up the sleeve hit rectangles for the pick.
    InitMachine(MachineGameId, RockAndRollDiner::Descriptor, [this] { InitSleeveRects(); });
    // The count-up loop cycles every 400 ms and fades over 100 ms; its three flags start cleared
    // so no loop is thought to be playing.
    countUpLoopPeriodMs = 400.0;
    countUpLoopFadeMs = 100.0;
    countUpLoopRunning = 0;
    countUpLoopEnded = 0;
    countUpLoopFading = 0;
}

RockAndRollDinerSlotGameClass::~RockAndRollDinerSlotGameClass() {
    // The machine is closed before its own sounds and graphics are released.
    CloseMachine();
    // A machine made only for its statistics loaded nothing; both unloads are safe either way.
    RockAndRollDinerSlotGameClass::UnloadSounds();
    RockAndRollDinerSlotGameClass::UnloadGraphics();
}

const char* RockAndRollDinerSlotGameClass::GetTitle() {
    return "Vudi Dor Iroz Irera";
}

int32_t RockAndRollDinerSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    // Paylines take indices 0 to 8; the pseudo-lines for scatter, bonus, in-game bonus and free
    // spins follow at 9 to 12, so lineWins must hold at least 13 entries.
    lineCount = 9;
    scatterLineIndex = 9;
    bonusLineIndex = 10;
    inGameBonusLineIndex = 11;
    freeSpinLineIndex = 12;
    payTablePageCount = 3;
    scatterSymbol = Scatter;
    bonusSymbol = Bonus;
    // The Bonus symbol serves as both bonus and free-spin symbol, while FreeSpin is the in-game
    // symbol whose count adds spins.
    freeSpinSymbol = Bonus;
    inGameBonusSymbol = FreeSpin;
    wildSymbol = Wild;
    anticipationCounter = 0;
    // Records are drawn before any spin, so recordKind and recordPrize always hold values for
    // SymbolMovie and DrawWinningSymbols.
    RollScatterRecords();
    freeSpinMultiplier = 1;
    return lineCount;
}

int32_t RockAndRollDinerSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t RockAndRollDinerSlotGameClass::InitReelStrips() {
    // Free-spin strips win whenever either flag is set; otherwise any nonzero balanceMode, say 2,
    // takes DreamWorld and zero takes RealWorld.
    if (freeSpinsTriggered || freeSpinsRunning)
        CopyReelStrips(FreeSpinStrips.strips);
    else
        CopyReelStrips(balanceMode != 0 ? DreamWorld.strips : RealWorldStrips);
    return 0;
}

void RockAndRollDinerSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    // The session statistics are stamped with game id 27 after the engine's reset, so the reset
    // cannot clear the stamp.
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void RockAndRollDinerSlotGameClass::SetRenderer(void* renderer) {
    SetMovieRenderer(renderer);
}
void RockAndRollDinerSlotGameClass::SetFeatureStartDelay() {
    SetFeatureStartDelaySkipInGame();
}

void RockAndRollDinerSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    // Only index 1 gives the second text; 0, 2 or any other index give the first. snprintf cuts
    // the text to size and always ends it with a null.
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex == 1 ? 1 : 0]);
}

// ----- Wins and triggers -----

int32_t RockAndRollDinerSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    // A copy is changed so the shared constexpr rule keeps its plain factors for the base game.
    PaylineRule rule = LineRule;
    // The record's multiplier scales both pays alike, so the comparison is unchanged.
    if (freeSpinsRunning) rule.factors[0] = {.factor = freeSpinMultiplier, .afterComparison = true};
    return EvaluatePaylineRun(symbols, line, rule);
}

int32_t RockAndRollDinerSlotGameClass::CountInView(int32_t symbol) const {
    int32_t count = 0;
    // Counts every row of every reel, so two scatters on reel 1 and one on reel 4 give 3, whatever
    // lines they sit on.
    for (const auto& reel : reelWindow)
        count += static_cast<int32_t>(std::count(std::begin(reel), std::end(reel), symbol));
    return count;
}

// The records pay later, into the scatter pseudo-line: the scatters only start them here.
void RockAndRollDinerSlotGameClass::PayScatters() {
    // The flag is only ever set here, never cleared, and no credits are added.
    if (CountInView(Scatter) >= 3) inGameBonusTriggered = 1;
}

// Each FreeSpin symbol of a free spin adds a spin; the in-game pseudo-line holds their count, never
// credits.
void RockAndRollDinerSlotGameClass::CheckInGameBonusTrigger() {
    // Outside free spins nothing happens, so FreeSpin symbols in the base game add no spins.
    if (!freeSpinsRunning) return;
    int32_t added = 0;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == FreeSpin) {
                // Marking the cell makes it animate as a win along with the paylines.
                winCells[reel][row] = 1;
                ++added;
            }
    // With none found, lineWins at the in-game index is left as it was.
    if (added == 0) return;
    // Example: two FreeSpin cells store 2 at index 11 and raise freeSpinsLeft by 2.
    lineWins[inGameBonusLineIndex] = added;
    freeSpinsLeft += added;
}

void RockAndRollDinerSlotGameClass::CheckBonusTrigger() {
    if (freeSpinsRunning) return;
    // The adjacency check sets bonusTriggered and featureTriggerCount; a count of 3, 4 or 5 reads
    // FreeSpinsForRun at 0, 1 or 2, and any other count leaves freeSpinsLeft unchanged.
    CheckBonusOnAdjacentReels();
    if (bonusTriggered && featureTriggerCount >= 3 && featureTriggerCount <= ReelCount)
        freeSpinsLeft = FreeSpinsForRun[featureTriggerCount - 3];
}

void RockAndRollDinerSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    // The engine's random stops stand unless a developer force is pending.
    if (!forceFeature) return;
    if (forcedOutcome == 0) {
        // Outcome 0 puts the forced Bonus stop on the second to fourth reels; outcome 1 puts the
        // forced Scatter stop on the first three.
        for (int32_t reel = 1; reel <= 3; ++reel)
            stopTargets[reel] = ForcedBonusStop;
    } else if (forcedOutcome == 1) {
        for (int32_t reel = 0; reel <= 2; ++reel)
            stopTargets[reel] = ForcedScatterStop;
    }
    // The two developer outcomes take turns.
    forcedOutcome = forcedOutcome + 1 > 1 ? 0 : forcedOutcome + 1;
    // Clearing the request makes each force apply to one spin only.
    forceFeature = 0;
}

// ----- Sounds -----

ZandorSample* RockAndRollDinerSlotGameClass::OwnSample(Sound sound) const {
    // A sound outside 0 to SoundCount - 1 yields null rather than an index out of the array.
    return sound >= 0 && sound < SoundCount ? ownSamples[sound].get() : nullptr;
}

void RockAndRollDinerSlotGameClass::PlayOwnSample(Sound sound) {
    PlayOnceIfAudible(OwnSample(sound), EffectsVolumePercent());
}

void RockAndRollDinerSlotGameClass::StopOwnSamples(Sound first, int32_t count) {
    // Sounds not loaded or out of range are skipped, so a partial load can still be stopped.
    for (int32_t i = 0; i < count; ++i)
        if (ZandorSample* sample = OwnSample(static_cast<Sound>(first + i))) sample->Stop();
}

void RockAndRollDinerSlotGameClass::LoadSounds() {
    LoadStandardSlotSounds();
    // These engine-owned samples are pointed at this machine's files after the standard load.
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "RRDReelStop1.mp3"},   {leverSample, "RRDLeverPull.mp3"},
        {spinMusicSample, "RRDStoryboard.mp3"}, {featureTriggerSample, "RRDBonus.mp3"},
        {extraSample, "RRDWild.mp3"},
    };
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    MakeIfEmpty(countUpLoopSample)->OpenStream(SoundPath("RRDCounterLoop.wav"));
    MakeIfEmpty(countUpStingerSample)->OpenStream(SoundPath("RRDStinger.wav"));
    char name[64];
    for (int32_t k = 0; k < ReelCount; ++k) {
        std::snprintf(name, sizeof name, "RRDBonusTrig%d.mp3", k + 1);
        // One anticipation sample per reel, RRDBonusTrig1.mp3 to RRDBonusTrig5.mp3, played by
        // PlayAnticipationSound for that reel.
        MakeIfEmpty(anticipationSamples[k])->OpenStream(SoundPath(name));
    }
    for (int32_t sound = 0; sound < SoundCount; ++sound)
        MakeIfEmpty(ownSamples[sound])->OpenStream(SoundPath(SoundFiles[sound]));
    LoopingMusicClass* music = MakeIfEmpty(pickMusic);
    music->Load(SoundPath(PickMusicFile));
    // The relay point is set after Load so it applies to the loaded song.
    music->SetRelayPoint(PickMusicRelayMs);
    // Opened on the picked sleeve's song when the free spins start.
    MakeIfEmpty(freeSpinMusic);
}

void RockAndRollDinerSlotGameClass::UnloadSounds() {
    // Movies are not touched here; UnloadGraphics releases them.
    UnloadStandardSlotSounds();
    for (Owned<ZandorSample>& sample : ownSamples)
        sample.reset();
    pickMusic.reset();
    freeSpinMusic.reset();
}

void RockAndRollDinerSlotGameClass::SelectReelStopSound() {
    if (!reelStopSample) return;
    char name[32];
    // RandomUInt32() % 5 gives 0 to 4, so each call reopens the stop sample on one of RRDReelStop1
    // to RRDReelStop5.
    std::snprintf(name, sizeof name, "RRDReelStop%d.mp3", static_cast<int>(RandomUInt32() % 5 + 1));
    reelStopSample->OpenStream(SoundPath(name));
}

void RockAndRollDinerSlotGameClass::PlayFeatureTriggerSound() {
    // The records trigger is checked first, so it wins over a Bonus or free-spin trigger in the
    // same spin.
    if (inGameBonusTriggered) {
        // The records start in silence. The sample this replaces is freed with it, so a trigger
        // leaves nothing behind however often it comes.
        featureTriggerSample.reset(new ZandorSample);
        return;
    }
    if (!featureTriggerSample) return;
    if (bonusTriggered) {
        featureTriggerSample->OpenStream(SoundPath("RRDBonus.mp3"));
    } else if (freeSpinsTriggered) {
        char name[48];
        // Three good-luck voices; % 3 + 1 picks 1, 2 or 3.
        std::snprintf(name, sizeof name, "Bonus\\Werewolf\\RRDGoodLuck%d.mp3",
                      static_cast<int>(RandomUInt32() % 3 + 1));
        featureTriggerSample->OpenStream(SoundPath(name));
    }
}

void RockAndRollDinerSlotGameClass::PlayWinSound() {
    WinSoundOptions options;
    // Wild is passed as the wild so the best line's sound is chosen as in PlayBestLineWinSound.
    options.wilds = SymbolsOf({Wild});
    PlayBestLineWinSound(WinSoundFiles, options);
}

void RockAndRollDinerSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t*) {
    // True when the symbol is in any row of the given reel.
    const auto shows = [this](int32_t index, int32_t symbol) {
        return std::find(std::begin(reelWindow[index]), std::end(reelWindow[index]), symbol) !=
               std::end(reelWindow[index]);
    };
    if (freeSpinsRunning) {
        // Once the last reel is down the announcer calls the spins the FreeSpin symbols add.
        if (reel != ReelCount - 1) return;
        const int32_t added = CountInView(FreeSpin);
        // One added spin picks one of three voices at random; two to five pick TwoFreeSpins up to
        // three past it; six or more stay silent.
        if (added == 1)
            PlayOwnSample(static_cast<Sound>(FreeSpinVoice1 + RandomUInt32() % 3));
        else if (added >= 2 && added <= 5)
            PlayOwnSample(static_cast<Sound>(TwoFreeSpins + added - 2));
        return;
    }
    bool plays = false;
    // Each of the first three reels plays its own sample when it shows a Bonus; reel 3 needs Bonus
    // on reels 2 and 3, reel 4 on reels 2, 3 and 4. Example: Bonus on 2 and 3 only plays at reel
    // 3, not at 4.
    if (reel >= 0 && reel <= 2)
        plays = shows(reel, Bonus);
    else if (reel == 3)
        plays = shows(2, Bonus) && shows(3, Bonus);
    else if (reel == 4)
        plays = shows(2, Bonus) && shows(3, Bonus) && shows(4, Bonus);
    if (plays) PlayOnceIfAudible(anticipationSamples[reel], EffectsVolumePercent());
}

// ----- Movies -----

ZandorMovie* RockAndRollDinerSlotGameClass::SymbolMovie(int32_t symbol, int32_t reel) const {
    if (symbol == Scatter) {
        if (reel < 0 || reel >= ReelCount) return nullptr;
        // The mask keeps the record kind in 0 to 3, one of four record movies from
        // FirstRecordMovie.
        return movies[FirstRecordMovie + (recordKind[reel] & 3)].get();
    }
    // Ids outside 1 to SymbolCount or mapped to a negative entry have no movie.
    if (symbol < 1 || symbol > SymbolCount || MovieOfSymbol[symbol] < 0) return nullptr;
    return movies[MovieOfSymbol[symbol]].get();
}

void RockAndRollDinerSlotGameClass::DrawWinningSymbols() {
    // Each movie steps once a frame, however many cells show it.
    bool stepped[MovieCount] = {};
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            if (!winCells[reel][row]) continue;
            ZandorMovie* movie = SymbolMovie(reelWindow[reel][row], reel);
            if (!movie) continue;
            // The slot is found by pointer; a movie not in the array gives MovieCount and is
            // skipped.
            const auto index = std::distance(
                std::begin(movies), std::find_if(std::begin(movies), std::end(movies),
                                                 [movie](const auto& slot) { return slot.get() == movie; }));
            if (index >= MovieCount || stepped[index]) continue;
            stepped[index] = true;
            movie->Update(MovieRestartMs);
        }
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            if (!winCells[reel][row]) continue;
            const int32_t symbol = reelWindow[reel][row];
            const Point cell = cellPositions[reel * RowCount + row];
            if (ZandorMovie* movie = SymbolMovie(symbol, reel))
                movie->Draw(cell.x, cell.y, cell.x + MovieWidth, cell.y + MovieHeight);
            // Only scatter cells get text: their reel's record prize, centred 54 and 30 pixels
            // into the cell.
            if (symbol != Scatter || !scatterFont) continue;
            char text[16];
            std::snprintf(text, sizeof text, "%d", recordPrize[reel]);
            scatterFont->DrawText(cell.x + 54, cell.y + 30, text, kFontCenter | kFontCenterVertical);
        }
}

void RockAndRollDinerSlotGameClass::DrawBonusTrigger() {
    // Reel -1 is harmless since the reel is read only for scatters.
    ZandorMovie* movie = SymbolMovie(Bonus, -1);
    if (!movie) return;
    movie->Update(MovieRestartMs);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (winCells[reel][row] && reelWindow[reel][row] == Bonus) {
                const Point cell = cellPositions[reel * RowCount + row];
                movie->Draw(cell.x, cell.y, cell.x + MovieWidth, cell.y + MovieHeight);
            }
}

void RockAndRollDinerSlotGameClass::RestartAnimations() {
    // Clearing prizesShown makes the record prizes count as unshown again.
    prizesShown = 0;
    for (Owned<ZandorMovie>& movie : movies)
        if (movie) movie->Stop();
}

// ----- Feature messages -----

void RockAndRollDinerSlotGameClass::DrawInGameBonusWin() {
    if (freeSpinsRunning) {
        // During free spins a pending in-game trigger shows the spins remaining, and the win phase
        // shows the count stored on the in-game pseudo-line.
        if (spinState == SpinState::FeaturePending && inGameBonusTriggered)
            DrawSpinsRemainingWin();
        else if (spinState == SpinState::ShowWins)
            DrawFeatureWin(FreeSpin, inGameBonusLineIndex, nullptr, "FREE SPINS ADDED: ", false);
        return;
    }
    // In the base game the credit line shows only while the records are pending.
    if (spinState != SpinState::FeaturePending || !inGameBonusTriggered) return;
    char money[kFormatBufferSize];
    FormatMoney(money, denomination, false);
    const std::string text = std::string("1 CREDIT = ") + money;
    Tint(infoFontB, balanceMode ? DreamWorldCreditColour : RealWorldCreditColour);
    DrawInBox(infoFontB, messageBox, text.c_str(), RightCentredVertically);
    const uint32_t now = timeGetTime();
    // The unsigned difference stays right when timeGetTime wraps its 32-bit millisecond count.
    if (now - messageAlternationTime > CreditLineAlternationMs) {
        messageAlternation = !messageAlternation;
        messageAlternationTime = now;
    }
}

// ----- The bonus screens: the records while they are pending, else the pick -----

void RockAndRollDinerSlotGameClass::DrawBonusGame() {
    // inGameBonusTriggered decides the screen, the same test as in UpdateBonusGame and
    // HandleBonusGameClick, so draw, update and clicks always go to the same feature.
    if (inGameBonusTriggered)
        DrawRecords();
    else
        DrawPick();
}

void RockAndRollDinerSlotGameClass::UpdateBonusGame() {
    if (inGameBonusTriggered)
        UpdateRecords();
    else
        UpdatePick();
}

bool RockAndRollDinerSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    // The records take no input.
    if (inGameBonusTriggered) return false;
    return HandlePickClick(x, y);
}

// ----- Graphics -----

namespace {
using Diner = RockAndRollDinerSlotGameClass;
// Rows run in table order; the number is the progress value passed to each step, which
// OpenMoviesStep uses to find its slice, so its three rows must keep the values 30, 35 and 40.
constexpr LoadRow<Diner> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, &Diner::ForgetWinPicturesStep},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(1)},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("PayglassReelsEtc\\RRDReelPlate.psd")},
    {10, &Diner::bonusReelPlate, "PayglassReelsEtc\\RRDBonusReelPlate.psd", false},
    {10, Plan::PayTablePages("PayglassReelsEtc\\Payglass%d.psd")},
    {10, Plan::LineBetOverlays("PayglassReelsEtc\\Skittles.psd", "PayglassReelsEtc\\Skittles.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, false)},
    {25, Plan::Paylines()},
    {30, &Diner::OpenMoviesStep},
    {35, &Diner::OpenMoviesStep},
    {40, &Diner::OpenMoviesStep},
    {45, Plan::Logo(LogoPattern, 1, false, 12000)},
    // The pick's font, pictures and movies.
    {50, &Diner::LoadScatterFontStep},
    {55, &Diner::MakeBonusPicturesStep},
    {60, Plan::Folder(GfxFolder)},
    {60, &Diner::pickBackground, PickBackgroundFile, false},
    LoadRow<Diner>::Each<&Diner::freeSpinLogos>(60, FreeSpinLogoFiles, false),
    {65, &Diner::LoadSleevesStep},
    {70, &Diner::sleeveRow, SleeveRowFile, false},
    LoadRow<Diner>::Each<&Diner::recordOverlays>(70, RecordOverlayFiles, true),
    {75, &Diner::clickToBegin, "ClickToBegin.psd", true},
    {75, &Diner::instructions, "Instructions.psd", true},
    {75, &Diner::neonHighlight, "NeonHighlight.psd", true},
    {75, &Diner::unselectedMasker, "Unselected45Masker.psd", true},
    LoadRow<Diner>::Each<&Diner::risingRecords>(80, RisingRecordFiles, true),
    {85, &Diner::OpenTurntableMoviesStep},
    {90, &Diner::OpenSpinLoopMoviesStep},
    LoadRow<Diner>::Each<&Diner::multiplierTags>(95, TagFiles, false),
};
} // namespace

void RockAndRollDinerSlotGameClass::LoadGraphics() {
    // Loads every row of LoadSteps through the engine's plan runner.
    RunLoadPlan(LoadSteps);
}

// The engine makes its box frames and win-line picture anew when it first shows a win.
void RockAndRollDinerSlotGameClass::ForgetWinPicturesStep(int32_t) {
    // Resetting the frames and the win-line picture drops whatever was shown before the load.
    for (Owned<ZandorSurface>& frame : winBoxFrames)
        frame.reset();
    shownPaylinePicture.reset();
}

// The movies of one step from 30 (MovieLoadSteps).
void RockAndRollDinerSlotGameClass::OpenMoviesStep(int32_t progress) {
    // Progress 30, 35 and 40 give steps 0, 1 and 2; each opens movies from MovieLoadSteps[step] up
    // to but not including MovieLoadSteps[step + 1], so that table needs four entries.
    const int32_t step = (progress - 30) / 5;
    for (int32_t i = MovieLoadSteps[step]; i < MovieLoadSteps[step + 1]; ++i)
        MakeIfEmpty(movies[i])->Open(std::string(MoviesFolder) + MovieFiles[i]);
}

void RockAndRollDinerSlotGameClass::UnloadGraphics() {
    // Planned pictures go first, then the pick's pictures, then every movie slot.
    UnloadPlannedGraphics();
    UnloadBonusGraphics();
    for (Owned<ZandorMovie>& movie : movies)
        movie.reset();
}
