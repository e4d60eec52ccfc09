/*
 * Runs one five-reel slot machine on top of the shared five-reel engine class, choosing among the
 * engine's shared bodies through the descriptor and the overrides below. The constructor and
 * InitGame fix the line count, the feature symbols and the lineWins slots. InitReelStrips picks
 * one of four strip sets from balanceMode and the free-spin flags. The rule hooks PayScatters,
 * CheckInGameBonusTrigger and CheckBonusTrigger set lineWins, winCells and the trigger flags, and
 * StartInGameBonus and UpdateBonusGame then branch on inGameBonusKind to the zap or the quick
 * bonus. While idle, one visible symbol kind plays as a movie. Sounds and pictures load from
 * table-driven plans and are freed by the unload methods, which the destructor also calls.
 */
#include "machines/ZuzaRerir/ZuzaRerir.h"
#include "machines/ZuzaRerir/ZuzaRerirTables.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>

#include "casino/ListBoxClass.h"
#include "casino/MachineStatisticsRecord.h"
#include "engine/FiveReelDashboardHelpers.h"
#include "engine/FiveReelStatistics.h"
#include "engine/NumberedPictures.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "platform/Clock.h"

using namespace ZuzaRerir;
using namespace dashboard;

namespace {

// Pink tints infoFontA for the quick-bonus messages; White resets it whenever DrawInGameBonusWin
// reloads its win boxes.
constexpr RgbColour Pink{255, 45, 148};
constexpr RgbColour White{255, 255, 255};
// InitGame copies these into countUpLoopPeriodMs and countUpLoopFadeMs, where the shared count-up
// loop body reads them.
constexpr double CountUpLoopPeriodMs = 500.0;
constexpr double CountUpLoopFadeMs = 100.0;
// One reel cell in pixels. DrawMovieInCell stretches movies to this size, and the bonus numbers
// are centred at half of it, 58 and 52 pixels from the cell's corner.
constexpr int32_t CellWidth = 116;
constexpr int32_t CellHeight = 104;

// The name is appended as it is, so names in sub-folders such as "Bonus\\WPBallMove.mp3" carry
// their own separator.
std::string SoundPath(const std::string& name) {
    return std::string(SoundFolder) + name;
}

// The sample is created only when the slot is empty. A second call on a loaded slot reopens the
// stream in the same object.
void OpenSample(Owned<ZandorSample>& slot, const std::string& name) {
    MakeIfEmpty(slot)->OpenStream(SoundPath(name));
}

// Fills a one-integer printf pattern into a 96-byte buffer; snprintf cuts off any longer result.
// For example, a pattern "X%d.mp3" with 2 gives "X2.mp3".
std::string Numbered(const char* pattern, int32_t number) {
    char name[96];
    std::snprintf(name, sizeof name, pattern, static_cast<int>(number));
    return name;
}

} // namespace

// InitMachine receives the game id, the descriptor and a callback that places the electrodes. The
// movie fields are then set so the idle animation starts with no earlier symbol to avoid.
ZuzaRerirSlotGameClass::ZuzaRerirSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    InitMachine(MachineGameId, ZuzaRerir::Descriptor, [this] { SetElectrodePositions(); });
    // One symbol kind animates wherever it shows until the first spin.
    symbolMoviesOn = 1;
    // Playing with Started at 0 makes the next DrawReelWithMovie call on reel 0 call Play before
    // any frame is rendered.
    symbolMoviePlaying = 1;
    symbolMovieStarted = 0;
    // With the latch at 0, the first frame drawn on the plain path runs RestartAnimations once.
    symbolMoviesReset = 0;
    movieSymbol = DrawVisibleMovieSymbol(0);
}

ZuzaRerirSlotGameClass::~ZuzaRerirSlotGameClass() {
    // The machine is closed before its sounds and pictures are released.
    CloseMachine();
    // A machine made only for its statistics loaded nothing; both unloads are safe either way.
    ZuzaRerirSlotGameClass::UnloadSounds();
    ZuzaRerirSlotGameClass::UnloadGraphics();
}

const char* ZuzaRerirSlotGameClass::GetTitle() {
    return "Zire Duzor";
}

// The base init runs first, and its values are then overwritten with this machine's values.
// Returns the payline count.
int32_t ZuzaRerirSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    // The nine paylines use lineWins 0 to 8, and the feature slots follow at 9 (quick-bonus pay),
    // 10, 11 (spins added) and 12.
    lineCount = 9;
    scatterLineIndex = 9;
    bonusLineIndex = 10;
    inGameBonusLineIndex = 11;
    freeSpinLineIndex = 12;
    payTablePageCount = 3;
    // Logo starts the free spins as freeSpinSymbol, and as bonusSymbol it gives zap balls during
    // them. The symbol named FreeSpin is the one that adds spins, on the last reel.
    bonusSymbol = Logo;
    inGameBonusSymbol = FreeSpin;
    freeSpinSymbol = Logo;
    scatterSymbol = QuickBonus;
    wildSymbol = Wild;
    // Clears the zap balls and rewinds both anticipation sound sequences to their first sample for
    // a new game.
    zapBallCount = 0;
    zapReevaluated = 0;
    bonusTrigSoundIndex = 0;
    quickBonusTrigSoundIndex = 0;
    countUpLoopRunning = 0;
    countUpLoopEnded = 0;
    countUpLoopFading = 0;
    countUpLoopPeriodMs = CountUpLoopPeriodMs;
    countUpLoopFadeMs = CountUpLoopFadeMs;
    // The lightning starts off, showing picture 0, 1 or 2. Its interval is 7000 to 15000 ms,
    // because RandomUInt32() % 9 gives 0 to 8 and adding 7 gives 7 to 15 seconds.
    const uint32_t now = timeGetTime();
    lightningOn = 0;
    lightningPicture = static_cast<int32_t>(RandomUInt32() % 3);
    lightningTime = lightningStart = now;
    lightningInterval = (RandomUInt32() % 9 + 7) * 1000;
    ResetElectrodes();
    return lineCount;
}

int32_t ZuzaRerirSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    // Replaces whatever the base loaded with this machine's PayTable.
    CopyPayTable(PayTable);
    return 0;
}

int32_t ZuzaRerirSlotGameClass::InitReelStrips() {
    // A nonzero balanceMode selects the DreamWorld sets. Either free-spin flag selects the
    // free-spin strips, so they switch as soon as the trigger is flagged, not only once the free
    // spins are running.
    const bool dream = balanceMode != 0;
    if (freeSpinsTriggered || freeSpinsRunning)
        CopyReelStrips(dream ? FreeDreamWorldStrips : FreeRealWorldStrips);
    else
        CopyReelStrips(dream ? BaseDreamWorldStrips : BaseRealWorldStrips);
    return 1;
}

void ZuzaRerirSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    // Stamps this machine's id on the session record after the base reset.
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void ZuzaRerirSlotGameClass::SetRenderer(void* renderer) {
    SetMovieRenderer(renderer);
}
int32_t ZuzaRerirSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    return EvaluatePaylineWild11Bonus10(symbols, line);
}

// Any index other than 1 falls back to text 0, so no index reaches past MarqueeTexts. A null or
// zero-size buffer gets nothing.
void ZuzaRerirSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex == 1 ? 1 : 0]);
}

// Clears the bonus-line win only when the index lies inside lineWins, then restarts the looped
// spin music at the music volume.
void ZuzaRerirSlotGameClass::StartBonusGame() {
    // No trigger of this machine leads here.
    if (bonusLineIndex >= 0 && bonusLineIndex < LineWinSlots) lineWins[bonusLineIndex] = 0;
    PlayLoopedIfAudible(spinMusicSample, MusicVolumePercent());
}

// PayScatters sets QuickBonusKind and CheckInGameBonusTrigger sets ZapKind; any kind other than
// ZapKind goes to the quick bonus.
void ZuzaRerirSlotGameClass::StartInGameBonus() {
    if (inGameBonusKind == ZapKind)
        StartZap();
    else
        StartQuickBonus();
}

// Does nothing until a trigger is flagged; after that, each call steps the bonus chosen by
// inGameBonusKind.
void ZuzaRerirSlotGameClass::UpdateBonusGame() {
    if (!inGameBonusTriggered) return;
    if (inGameBonusKind == ZapKind)
        UpdateZap();
    else
        UpdateQuickBonus();
}

// ----- Rules -----

void ZuzaRerirSlotGameClass::PayScatters() {
    // The evaluation after a zap sees the quick-bonus symbols already played.
    if (freeSpinsRunning && zapReevaluated) return;
    // Counts QuickBonus symbols anywhere in the window, not along lines. Three or more, for
    // example one each on reels 1, 3 and 5, start the quick bonus and mark those cells for the win
    // animation. No credits are paid here.
    int32_t count = 0;
    for (const auto& reel : reelWindow)
        count += static_cast<int32_t>(std::count(std::begin(reel), std::end(reel), QuickBonus));
    if (count < 3) return;
    inGameBonusTriggered = 1;
    inGameBonusKind = QuickBonusKind;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == QuickBonus) winCells[reel][row] = 1;
}

// Runs only during free spins. Logos in view add zap balls. Once the count reaches MaxZapBalls,
// nothing more is added, and the clamp trims any overshoot back to the cap.
void ZuzaRerirSlotGameClass::CheckInGameBonusTrigger() {
    if (!freeSpinsRunning) return;
    if (!inGameBonusTriggered && !zapReevaluated) {
        int32_t logos = 0;
        for (const auto& reel : reelWindow)
            logos += static_cast<int32_t>(std::count(std::begin(reel), std::end(reel), Logo));
        // Once any ball is held, a zap runs on every later free spin, with or without new logos.
        // The balls last across free spins because RestartAnimations clears them only outside free
        // spins.
        if (zapBallCount > 0 || logos > 0) {
            if (zapBallCount < MaxZapBalls) zapBallCount += logos;
            zapBallCount = std::min(zapBallCount, MaxZapBalls);
            inGameBonusTriggered = 1;
            inGameBonusKind = ZapKind;
        }
    }
    if (inGameBonusTriggered) return;
    // Spins of symbol 8 on reel 5, once per spin: here, or in the evaluation after the zap.
    constexpr int32_t LastReel = ReelCount - 1;
    // Each FreeSpin symbol in any row of the last reel adds one spin and marks its cell. Two of
    // them add 2 spins and put 2 in slot 11, which is shown as "SPINS ADDED: 2".
    int32_t added = 0;
    for (int32_t row = 0; row < RowCount; ++row)
        if (reelWindow[LastReel][row] == inGameBonusSymbol) {
            winCells[LastReel][row] = 1;
            ++added;
        }
    if (added == 0) return;
    lineWins[inGameBonusLineIndex] = added;
    freeSpinsLeft += added;
}

void ZuzaRerirSlotGameClass::CheckBonusTrigger() {
    // Free spins never retrigger.
    if (freeSpinsRunning) return;
    int32_t triggered = 0;
    const int32_t length = CheckSymbolOnAdjacentReels(freeSpinSymbol, triggered);
    // Needs the trigger flag and a run of at least three. Three adjacent logos give 6 spins, four
    // give 9, and five or more give 12.
    if (!triggered || length < 3) return;
    freeSpinsTriggered = 1;
    freeSpinsLeft = length >= 5 ? 12 : length == 4 ? 9 : 6;
}

// Delays in ms before the feature starts: 3250 for the free spins, 3000 for the quick bonus and 0
// for the zap. With no trigger, the earlier value stays.
void ZuzaRerirSlotGameClass::SetFeatureStartDelay() {
    if (freeSpinsTriggered)
        featureStartDelay = 3250;
    else if (inGameBonusTriggered)
        featureStartDelay = inGameBonusKind == QuickBonusKind ? 3000 : 0;
}

void ZuzaRerirSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    // The random stops stand unless forceFeature is set. Each stop target is one more than the
    // strip position the case comments name.
    if (!forceFeature) return;
    switch (forcedOutcome) {
    case 0:
        // The logos at position 16 of reels 1 to 3: six free spins.
        std::fill(stopTargets, stopTargets + 3, 17);
        break;
    case 1:
        // The quick-bonus symbols at position 13 of reels 1 to 3.
        std::fill(stopTargets, stopTargets + 3, 14);
        break;
    case 2:
        // The free-spin symbol at position 16 of reel 5's free-spin strip.
        if (freeSpinsRunning) stopTargets[ReelCount - 1] = 17;
        break;
    default:
        break;
    }
    forcedOutcome = forcedOutcome + 1 > 1 ? 0 : forcedOutcome + 1;
    // The request is cleared, so only one spin is forced each time it is set.
    forceFeature = 0;
}

// ----- Statistics -----

void ZuzaRerirSlotGameClass::RecordBonusStatistics() {
    // The quick-bonus pay is widened to 64 bits before it is multiplied by the denomination, so
    // large credit sums keep their value.
    RecordFeatureRound(StatisticsWord::FeatureGroupA, int64_t{lineWins[scatterLineIndex]} * denomination);
}

void ZuzaRerirSlotGameClass::FillStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record) {
    // The base rows come first; a null list stops after them. Group A holds what
    // RecordBonusStatistics records.
    FiveReelSlotGameClass::FillStatisticsPanel(list, record);
    if (!list) return;
    FillFeatureRows(list, record, 22, StatisticsWord::FeatureGroupB, FreeSpinsRoundLabels);
    FillFeatureRows(list, record, 27, StatisticsWord::FeatureGroupA, QuickBonusLabels);
}

// ----- Sounds -----

void ZuzaRerirSlotGameClass::LoadSounds() {
    // The standard samples come first. The engine-owned slots are then reopened with this
    // machine's files; a null slot is skipped, not created.
    LoadStandardSlotSounds();
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "WPReelStop.mp3"},    {leverSample, "WPLeverPull.mp3"},
        {spinMusicSample, "WPStoryboard.mp3"}, {featureTriggerSample, "WPBonus.mp3"},
        {extraSample, "WPWild.mp3"},
    };
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    // The rest of the machine's own samples are created if empty, through OpenSample.
    OpenSample(countUpLoopSample, "WPCounterLoop.wav");
    OpenSample(countUpStingerSample, "WPStinger.wav");
    OpenSample(freeSpinMusicSample, "WPSpinMusic.mp3");
    // The trigger sample files are numbered from 1, so slot i opens file i + 1.
    for (int32_t i = 0; i < TriggerSoundCount; ++i) {
        OpenSample(bonusTrigSamples[i], Numbered(BonusTriggerPattern, i + 1));
        OpenSample(quickBonusTrigSamples[i], Numbered(QuickBonusTriggerPattern, i + 1));
    }
    // Every copy opens the same file, so ZapSoundCopies instances of each zap sound exist.
    for (int32_t i = 0; i < ZapSoundCopies; ++i) {
        OpenSample(ballToWildSamples[i], "Bonus\\WPBallToWild.mp3");
        OpenSample(ballMoveSamples[i], "Bonus\\WPBallMove.mp3");
    }
    OpenSample(electricityLoopSample, "Bonus\\WPElectricityLoop.wav");
    OpenSample(coilsSample, "Bonus\\WPRaiseLowerCoils.mp3");
    for (int32_t i = 0; i < ThunderCount; ++i)
        OpenSample(thunderSamples[i], Numbered(ThunderPattern, i + 1));
    OpenSample(wildToBallSample, "Bonus\\WPWildToBall.mp3");
    // Each credits set fills every copy in its array with the same numbered file, set 0 using
    // number 1.
    for (int32_t set = 0; set < CreditsSoundSets; ++set)
        for (Owned<ZandorSample>& copy : creditsSamples[set])
            OpenSample(copy, Numbered(CreditsPattern, set + 1));
    OpenSample(quickBonusOpenSample, "QuickBonus\\WPQuickBonusOpen.mp3");
}

void ZuzaRerirSlotGameClass::UnloadSounds() {
    // The engine's standard samples go first, then every sample this class opened in LoadSounds.
    UnloadStandardSlotSounds();
    freeSpinMusicSample.reset();
    for (auto* samples : {&bonusTrigSamples, &quickBonusTrigSamples, &thunderSamples})
        for (Owned<ZandorSample>& sample : *samples)
            sample.reset();
    for (auto* samples : {&ballToWildSamples, &ballMoveSamples})
        for (Owned<ZandorSample>& sample : *samples)
            sample.reset();
    for (auto& set : creditsSamples)
        for (Owned<ZandorSample>& sample : set)
            sample.reset();
    for (Owned<ZandorSample>* sample :
         {&electricityLoopSample, &coilsSample, &wildToBallSample, &quickBonusOpenSample})
        sample->reset();
}

// Rewinds both sequences so that the next spin starts again from the first sample.
void ZuzaRerirSlotGameClass::ResetAnticipation() {
    bonusTrigSoundIndex = 0;
    quickBonusTrigSoundIndex = 0;
}

void ZuzaRerirSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t* symbols) {
    // The reel index counts from 0, and symbols holds the three visible rows of the reel that just
    // stopped.
    if (!symbols || reel < 0 || reel >= ReelCount) return;
    const auto shows = [&](int32_t symbol) {
        return symbols[0] == symbol || symbols[1] == symbol || symbols[2] == symbol;
    };
    const auto reelShows = [&](int32_t r, int32_t symbol) {
        return std::count(std::begin(reelWindow[r]), std::end(reelWindow[r]), symbol) > 0;
    };
    const int32_t volume = EffectsVolumePercent();
    // The quick-bonus sounds rise in order while three can still land.
    const bool quickBonusWatched = reel <= 2 || (reel == 3 && quickBonusTrigSoundIndex >= 1) ||
                                   (reel == 4 && quickBonusTrigSoundIndex >= 2);
    if (quickBonusWatched && shows(scatterSymbol) && quickBonusTrigSoundIndex < TriggerSoundCount) {
        PlayOnceIfAudible(quickBonusTrigSamples[quickBonusTrigSoundIndex], volume);
        ++quickBonusTrigSoundIndex;
    }
    if (!shows(bonusSymbol)) return;
    // During free spins the logo sound is chosen by the reel index, not by the sequence, and the
    // sequence does not advance.
    if (freeSpinsRunning) {
        PlayOnceIfAudible(bonusTrigSamples[reel], volume);
        return;
    }
    // Outside free spins, reel 4 counts only if reel 3 shows a logo, and reel 5 only if reels 3
    // and 4 both do. Reels 1 and 2 are not required to show one.
    const bool logoWatched = reel <= 2 || (reel == 3 && reelShows(2, bonusSymbol)) ||
                             (reel == 4 && reelShows(2, bonusSymbol) && reelShows(3, bonusSymbol));
    if (logoWatched && bonusTrigSoundIndex < TriggerSoundCount) {
        PlayOnceIfAudible(bonusTrigSamples[bonusTrigSoundIndex], volume);
        ++bonusTrigSoundIndex;
    }
}

void ZuzaRerirSlotGameClass::PlayFeatureTriggerSound() {
    // When free spins are triggered, WPBonus is reopened in the existing sample before it plays.
    if (freeSpinsTriggered) {
        if (featureTriggerSample) featureTriggerSample->OpenStream(SoundPath("WPBonus.mp3"));
        return;
    }
    // The in-game bonuses start in silence; the sample replaced is freed with the old handle.
    featureTriggerSample.reset(new ZandorSample);
}

// ----- Symbol movies -----

ZandorMovie* ZuzaRerirSlotGameClass::SymbolMovie(int32_t symbol) const {
    // Ids 1 to SymbolCount map to index id - 1. Any other value gives null, so callers can pass
    // raw window values.
    return symbol >= 1 && symbol <= SymbolCount ? symbolMovies[symbol - 1].get() : nullptr;
}

void ZuzaRerirSlotGameClass::DrawMovieInCell(ZandorMovie* movie, int32_t cell) {
    // Out-of-range cells and a null movie draw nothing; otherwise the movie is stretched over the
    // whole cell.
    if (!movie || cell < 0 || cell >= CellCount) return;
    const Point point = cellPositions[cell];
    movie->Draw(point.x, point.y, point.x + CellWidth, point.y + CellHeight);
}

// Collects the distinct kinds in view, then draws from 1 to SymbolCount until it picks one in
// view. For example, with only 3 and 7 in view and previous 3, it draws until it gets 7. An empty
// window returns previous, or 1.
int32_t ZuzaRerirSlotGameClass::DrawVisibleMovieSymbol(int32_t previous) {
    bool inView[SymbolCount + 1] = {};
    int32_t kinds = 0;
    for (const auto& reel : reelWindow)
        for (int32_t symbol : reel)
            if (symbol >= 1 && symbol <= SymbolCount && !inView[symbol]) {
                inView[symbol] = true;
                ++kinds;
            }
    if (kinds == 0) return previous > 0 ? previous : 1;
    // With a single kind in view the previous one may come again; the draw would never end otherwise.
    const bool avoidPrevious = previous > 0 && kinds > 1;
    for (;;) {
        const int32_t symbol = static_cast<int32_t>(RandomUInt32() % SymbolCount + 1);
        if (inView[symbol] && !(avoidPrevious && symbol == previous)) return symbol;
    }
}

void ZuzaRerirSlotGameClass::RestartAnimations() {
    // Clears the quick-bonus picks and cell prizes and the zap re-evaluation flag. Zap balls
    // survive only during free spins, and every symbol movie is stopped.
    pickIndex = 0;
    std::fill(std::begin(pickReel), std::end(pickReel), -1);
    std::fill(std::begin(pickRow), std::end(pickRow), -1);
    std::fill(std::begin(cellPrizeKind), std::end(cellPrizeKind), NoPrize);
    std::fill(std::begin(cellValue), std::end(cellValue), 0);
    std::fill(std::begin(cellOpened), std::end(cellOpened), 0);
    zapReevaluated = 0;
    if (!freeSpinsRunning) zapBallCount = 0;
    for (Owned<ZandorMovie>& movie : symbolMovies)
        if (movie) movie->Stop();
}

void ZuzaRerirSlotGameClass::DrawReel(int32_t reel) {
    // During a cross-fade, with money entry open, or after movies are switched off, the plain base
    // drawing is used. symbolMoviesReset makes the reset and the fresh symbol happen once for each
    // stretch of plain drawing, because only the movie path clears it.
    if (crossFadeRunning || !symbolMoviesOn || moneyEntryOpen) {
        FiveReelSlotGameClass::DrawReel(reel);
        if (!symbolMoviesReset) {
            symbolMoviesReset = 1;
            RestartAnimations();
            symbolMoviePlaying = 1;
            symbolMovieStarted = 0;
            movieSymbol = DrawVisibleMovieSymbol(0);
        }
        return;
    }
    // Reel 0 carries the per-frame bookkeeping. When idle and the last movie has ended, a new kind
    // is drawn, avoiding the previous one when another is in view.
    if (reel == 0) {
        symbolMoviesReset = 0;
        if (spinState != SpinState::Idle) {
            // The first spin ends the idle animation for good.
            symbolMoviesOn = 0;
        } else if (!symbolMoviePlaying) {
            movieSymbol = DrawVisibleMovieSymbol(movieSymbol);
            symbolMoviePlaying = 1;
            symbolMovieStarted = 0;
        }
    }
    DrawReelWithMovie(reel);
}

void ZuzaRerirSlotGameClass::DrawReelWithMovie(int32_t reel) {
    if (reel < 0 || reel >= ReelCount) return;
    ZandorMovie* movie = SymbolMovie(movieSymbol);
    // On reel 0 the first call starts the movie and later calls render a frame. Playing drops to 0
    // when the movie ends or is missing, which lets DrawReel pick the next symbol.
    if (reel == 0 && symbolMoviePlaying) {
        if (!symbolMovieStarted) {
            if (movie) movie->Play();
            symbolMovieStarted = 1;
        } else if (movie && movie->IsPlaying()) {
            movie->RenderFrame();
        }
        if (!movie || !movie->IsPlaying()) symbolMoviePlaying = 0;
    }
    for (int32_t row = 0; row < RowCount; ++row) {
        const int32_t cell = reel * RowCount + row;
        const int32_t symbol = reelWindow[reel][row];
        // Cells showing movieSymbol get the movie and the others get the still picture. A symbol
        // with no picture leaves its cell undrawn.
        if (symbol == movieSymbol && movie) {
            DrawMovieInCell(movie, cell);
        } else if (ZandorSurface* picture = SymbolPicture(symbol)) {
            picture->Draw(cellPositions[cell].x, cellPositions[cell].y);
        }
    }
}

void ZuzaRerirSlotGameClass::DrawBonusNumber(int32_t value, int32_t x, int32_t y, int32_t alpha) {
    if (!bonusFont) return;
    char text[kFormatBufferSize];
    FormatNumber(text, value, false);
    // The text is centred on x and y both ways, with alpha clamped to 0 to 255.
    bonusFont->DrawText(x, y, text, kFontCenter | kFontCenterVertical, std::clamp(alpha, 0, 255));
}

void ZuzaRerirSlotGameClass::DrawPictureFaded(ZandorSurface* picture, int32_t x, int32_t y, int32_t alpha) {
    // Alpha at or below 0 draws nothing and 255 or more draws plainly. Values between blend
    // through the picture's own alpha channel when it has one, or blend the whole picture
    // otherwise.
    if (!picture || alpha <= 0) return;
    if (alpha >= 255)
        picture->Draw(x, y);
    else if (picture->HasAlpha())
        picture->DrawBlendedAlphaChannel(x, y, alpha);
    else
        picture->DrawBlended(x, y, alpha);
}

void ZuzaRerirSlotGameClass::DrawCellPrize(int32_t cell, int32_t alpha) {
    if (cell < 0 || cell >= CellCount) return;
    const Point point = cellPositions[cell];
    // BallsPrize shows the current ball frame with ballCellTotal, CreditsAndPickPrize shows the +1
    // overlay with the cell's value, and CreditsPrize shows the value alone. NoPrize draws
    // nothing.
    switch (cellPrizeKind[cell]) {
    case BallsPrize:
        DrawPictureFaded(zapBallFrames[std::clamp(ballFrame, 0, BallFrameCount - 1)], point.x, point.y,
                         alpha);
        DrawBonusNumber(ballCellTotal, point.x + CellWidth / 2, point.y + CellHeight / 2, alpha);
        break;
    case CreditsAndPickPrize:
        DrawPictureFaded(plusOneOverlay, point.x, point.y, alpha);
        DrawBonusNumber(cellValue[cell], point.x + CellWidth / 2, point.y + CellHeight / 2, alpha);
        break;
    case CreditsPrize:
        DrawBonusNumber(cellValue[cell], point.x + CellWidth / 2, point.y + CellHeight / 2, alpha);
        break;
    default:
        break;
    }
}

void ZuzaRerirSlotGameClass::DrawWinningSymbols() {
    // Winning cells of one kind share one movie, so stepped makes each movie advance only once per
    // frame, however many cells show it.
    bool stepped[SymbolCount + 1] = {};
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            const int32_t symbol = reelWindow[reel][row];
            if (!winCells[reel][row] || symbol < 1 || symbol > SymbolCount || stepped[symbol]) continue;
            stepped[symbol] = true;
            if (ZandorMovie* movie = SymbolMovie(symbol)) movie->Update(0);
        }
    const uint32_t now = timeGetTime();
    // The ball frames advance while a QuickBonus cell is winning, once more than 67 ms have
    // passed, which is about 15 frames a second, and wrap at BallFrameCount.
    if (stepped[QuickBonus] && now - ballFrameTime > 67) {
        ballFrame = (ballFrame + 1) % BallFrameCount;
        ballFrameTime = now;
    }
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            if (!winCells[reel][row]) continue;
            const int32_t cell = reel * RowCount + row;
            const int32_t symbol = reelWindow[reel][row];
            DrawMovieInCell(SymbolMovie(symbol), cell);
            // An opened quick-bonus cell draws its prize at full alpha over the symbol movie.
            if (symbol == QuickBonus && cellOpened[cell]) DrawCellPrize(cell, 255);
        }
    // During free spins, winning logo cells get the wild-zap background drawn last, over their
    // movie.
    if (!freeSpinsRunning || !wildZapBackground) return;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (winCells[reel][row] && reelWindow[reel][row] == bonusSymbol) {
                const Point point = cellPositions[reel * RowCount + row];
                wildZapBackground->Draw(point.x, point.y);
            }
}

void ZuzaRerirSlotGameClass::DrawBonusTrigger() {
    if (!freeSpinsTriggered) return;
    ZandorMovie* movie = SymbolMovie(Logo);
    if (!movie) return;
    // The logo movie is stepped once, then drawn in every winning logo cell.
    movie->Update(0);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (winCells[reel][row] && reelWindow[reel][row] == Logo)
                DrawMovieInCell(movie, reel * RowCount + row);
}

// ----- Win texts -----

void ZuzaRerirSlotGameClass::DrawInGameBonusWin() {
    const bool pending = spinState == SpinState::FeaturePending;
    // The win-box pictures reload only when the shown line changes: the scatter boxes while a
    // feature is pending, the bonus boxes otherwise.
    if (shownLineChanged) {
        LoadWinBoxPictures(pending ? "ScatterBoxAnim\\ScatterBox%d.psd" : "BonusBoxAnim\\BonusBox%d.psd");
        Tint(infoFontA, White);
        shownLineChanged = 0;
    }
    // A pending zap shows only the free-spin counters, and a pending quick bonus shows its message
    // in pink. Otherwise the spins added from slot 11 are shown.
    if (pending && inGameBonusKind == ZapKind) {
        DrawFreeSpinCounters();
        return;
    }
    if (pending) {
        DrawWinBoxesOnSymbol(scatterSymbol);
        Tint(infoFontA, Pink);
        DrawInBox(infoFontA, messageBox, "QUICK BONUS ACTIVATED", CentreBoth);
        return;
    }
    DrawWinBoxesOnSymbol(inGameBonusSymbol);
    if (spinState == SpinState::ShowWins) {
        char amount[kFormatBufferSize];
        const std::string text =
            std::string("SPINS ADDED: ") + FormatWithCommas(amount, lineWins[inGameBonusLineIndex]);
        DrawInBox(infoFontA, messageBox, text.c_str(), CentreVertically);
    }
    // The total paid appears only outside free spins, and only when the last win is at least 1.
    if (!freeSpinsRunning && lastWin >= 1) DrawTotalPaid();
}

void ZuzaRerirSlotGameClass::DrawScatterWin() {
    if (shownLineChanged) {
        LoadWinBoxPictures("ScatterBoxAnim\\ScatterBox%d.psd");
        Tint(infoFontA, Pink);
        shownLineChanged = 0;
    }
    DrawWinBoxesOnSymbol(scatterSymbol);
    // The activation message shows while the feature is pending. The paid amount from slot 9 shows
    // only during ShowWins.
    if (spinState == SpinState::FeaturePending)
        DrawInBox(infoFontA, messageBox, "QUICK BONUS ACTIVATED", CentreBoth);
    if (spinState != SpinState::ShowWins) return;
    char amount[kFormatBufferSize];
    const std::string text =
        std::string("QUICK BONUS PAID: ") + FormatWithCommas(amount, lineWins[scatterLineIndex]);
    DrawInBox(infoFontA, messageBox, text.c_str(), CentreVertically);
    if (!freeSpinsRunning && lastWin >= 1) DrawTotalPaid();
}

void ZuzaRerirSlotGameClass::DrawLogo() {
    constexpr int32_t LogoX = 402;
    constexpr int32_t LogoY = 520;
    // Logo position 1 is used in free spins and 0 otherwise. In free spins the ball count and the
    // spins played are drawn, and the Max badge shows above nine balls.
    logoAnimation.SetPosition(freeSpinsRunning ? 1 : 0);
    logoAnimation.DrawCurrentFrame(LogoX, LogoY);
    if (!freeSpinsRunning) return;
    if (zapBallCount > 9 && maxBadge) maxBadge->Draw(644, 567);
    DrawBonusNumber(zapBallCount, 660, 554, 255);
    DrawBonusNumber(freeSpinsPlayed, 746, 554, 255);
}

// ----- Graphics -----

namespace {
using Machine = ZuzaRerirSlotGameClass;
// Two symbol movies a step from 30 to 45 (MovieSteps); the last step also loads the logo frames.
constexpr int32_t MovieSteps[] = {30, 32, 35, 37, 40, 45};
// Loaded into flashPictures one by one, each with alpha, by the Each row at 90.
constexpr const char* FlashFiles[] = {"ElectricFlash1.psd", "ElectricFlash2.psd", "ElectricFlash3.psd"};
// Rows run in order of their progress value. Each Folder row comes before the file rows that load
// by bare name from it, which is why the folder is set again before the 50, 60, 80 and 90 groups.
constexpr LoadRow<Machine> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::ForgetWinBoxes()},
    {5, Plan::AllocateLogo(2)},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("ReelPlate.psd")},
    {10, Plan::PayTablePages()},
    {10, Plan::LineBetOverlays("LineBetOverlay.psd", "LineBetOverlay.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, false)},
    {25, Plan::Paylines()},
    {30, &Machine::OpenSymbolMoviesStep},
    {32, &Machine::OpenSymbolMoviesStep},
    {35, &Machine::OpenSymbolMoviesStep},
    {37, &Machine::OpenSymbolMoviesStep},
    {40, &Machine::OpenSymbolMoviesStep},
    {45, &Machine::OpenSymbolMoviesStep},
    {45, Plan::Logo(LogoPattern, 1, false, 12000)},
    // The quick bonus and the wild zap.
    {50, &Machine::InitBonusFontStep},
    {50, Plan::Folder(SymbolsFolder)},
    {50, &Machine::OpenQuickBonusMoviesStep},
    {55, &Machine::LoadZapBallFramesStep},
    {60, Plan::Folder(GfxFolder)},
    {60, &Machine::plusOneOverlay, "Plus1Overlay.psd", true},
    {65, &Machine::MakeElectrodeFramesStep},
    {70, &Machine::LoadElectrodeLoopFramesStep},
    {75, &Machine::LoadElectrodeExtendFramesStep},
    {80, Plan::Folder(SymbolsFolder)},
    {80, &Machine::OpenWildZapStartMovieStep},
    {80, &Machine::wildZapBackground, "WildZapBackground.psd", false},
    {85, &Machine::LoadTurnWildFramesStep},
    {90, Plan::Folder(GfxFolder)},
    {90, &Machine::LoadWhiteFlashStep},
    LoadRow<Machine>::Each<&Machine::flashPictures>(90, FlashFiles, true),
    {95, &Machine::maxBadge, "Max.psd", true},
};
} // namespace

void ZuzaRerirSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps);
}

// The two movies of the step at `progress` (MovieSteps).
void ZuzaRerirSlotGameClass::OpenSymbolMoviesStep(int32_t progress) {
    // Finds progress in MovieSteps; progress 35 gives index 2, which opens movies 4 and 5, that is
    // symbols 5 and 6. The min keeps the last step inside symbolMovies.
    const int32_t index = static_cast<int32_t>(
        std::find(std::begin(MovieSteps), std::end(MovieSteps), progress) - std::begin(MovieSteps));
    for (int32_t movie = index * 2; movie < std::min(index * 2 + 2, SymbolCount); ++movie)
        MakeIfEmpty(symbolMovies[movie])->Open(std::string(MoviesFolder) + MovieFiles[movie]);
}

namespace {
// Each frame of `frames` from `pattern` numbered from 0, made when empty.
template <class Frames> void LoadNumberedFrames(Frames& frames, const char* pattern, bool alpha) {
    LoadNumberedPictures(frames, pattern, 0, alpha);
}
} // namespace

void ZuzaRerirSlotGameClass::InitBonusFontStep(int32_t) {
    // Digits 0 to 9, all 25 wide but the narrower 1.
    int32_t widths[10];
    std::fill(std::begin(widths), std::end(widths), 25);
    widths[1] = 23;
    // Builds the digit font once, from FontSheet, with the widths above and characters mapped from
    // '0' onward.
    MakeIfEmpty(bonusFont)->Init(25, 35, FontSheet, 10, widths, 10, '0');
}

void ZuzaRerirSlotGameClass::OpenQuickBonusMoviesStep(int32_t) {
    MakeIfEmpty(quickBonusOpenMovie)->Open(std::string(SymbolsFolder) + "QuickBonusOpen.avi");
    MakeIfEmpty(quickBonusToBallMovie)->Open(std::string(SymbolsFolder) + "QuickBonusToBall.avi");
}

void ZuzaRerirSlotGameClass::LoadZapBallFramesStep(int32_t) {
    LoadNumberedFrames(zapBallFrames, BallPattern, true);
}

void ZuzaRerirSlotGameClass::MakeElectrodeFramesStep(int32_t) {
    // The electrode surfaces are created here, before the 70 and 75 steps load their frames.
    for (int32_t i = 0; i < ElectrodeFrameCount; ++i) {
        MakeIfEmpty(electrodeLoopFrames[i]);
        MakeIfEmpty(electrodeExtendFrames[i]);
    }
}

void ZuzaRerirSlotGameClass::LoadElectrodeLoopFramesStep(int32_t) {
    LoadNumberedFrames(electrodeLoopFrames, ElectrodeLoopPattern, true);
}

void ZuzaRerirSlotGameClass::LoadElectrodeExtendFramesStep(int32_t) {
    LoadNumberedFrames(electrodeExtendFrames, ElectrodeExtendPattern, true);
}

void ZuzaRerirSlotGameClass::OpenWildZapStartMovieStep(int32_t) {
    MakeIfEmpty(wildZapStartMovie)->Open(std::string(SymbolsFolder) + "WildZapStart.avi");
}

void ZuzaRerirSlotGameClass::LoadTurnWildFramesStep(int32_t) {
    LoadNumberedFrames(zapTurnsWildFrames, TurnWildPattern, true);
    // The zap ball state is reset once the last zap frames are loaded.
    ResetZapBalls();
}

// The white flash is the first flash's picture filled white.
void ZuzaRerirSlotGameClass::LoadWhiteFlashStep(int32_t) {
    MakeIfEmpty(whiteFlash)->LoadFromFolder("ElectricFlash1.psd", false);
    // The fill replaces the loaded colours, keeping only the picture's shape and size.
    whiteFlash->Fill(255, 255, 255);
}

void ZuzaRerirSlotGameClass::UnloadBonusGraphics() {
    // Frees the bonus font, movies and frame surfaces that the step methods created.
    bonusFont.reset();
    quickBonusOpenMovie.reset();
    quickBonusToBallMovie.reset();
    wildZapStartMovie.reset();
    for (auto* frames : {&electrodeLoopFrames, &electrodeExtendFrames, &zapTurnsWildFrames})
        for (Owned<ZandorSurface>& frame : *frames)
            frame.reset();
    for (Owned<ZandorSurface>& frame : zapBallFrames)
        frame.reset();
    whiteFlash.reset();
}

void ZuzaRerirSlotGameClass::UnloadGraphics() {
    // The planned pictures go first, then the bonus objects and every symbol movie.
    UnloadPlannedGraphics();
    UnloadBonusGraphics();
    for (Owned<ZandorMovie>& movie : symbolMovies)
        movie.reset();
    // A flash may have been shaking the screen when the player left.
    SetDrawOffset(0, 0);
}
