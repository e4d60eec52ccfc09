/*
 * Runs the Ridiv Ivuvurozid five-reel machine as a FiveReelSlotGameClass whose overrides feed the
 * engine this machine's tables and hooks. A positive scatter pay picks a dice roll, pays the
 * scatters times diceRoll + 2 and sets inGameBonusTriggered. While that flag is set, drawing,
 * updates and clicks in the bonus state go to the dice movie until UpdateDice clears it and ends
 * the spin. Two or more Bonus symbols set bonusTriggered, after which the bonus screens follow
 * chosenGame: Choosing, PickAPair or, for any other value, Memory Match. A Bonus on reel 1 holds
 * reel 5 back for a crescendo, and graphics load in progress-numbered steps from LoadSteps.
 */
#include "machines/RidivIvuvurozid/RidivIvuvurozid.h"
#include "machines/RidivIvuvurozid/RidivIvuvurozidTables.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/FiveReelDashboardHelpers.h"
#include "engine/FiveReelStatistics.h"
#include "media/LoopingMusicClass.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorMovie.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace RidivIvuvurozid;

namespace {

// Caption rows for the two card games' statistics. FillStatisticsPanel passes this set with 22 and
// FeatureGroupA, and the Pick A Pair set with 27 and FeatureGroupB. These are the same groups
// RecordBonusStatistics writes to.
constexpr const char* MemoryLabels[4] = {
    "Number of Memory Rounds:", "Average Memory Win:", "Largest Memory Win:", "Total Memory Winnings:"};
constexpr const char* PickAPairLabels[4] = {"Number of Pick A Pair Rounds:", "Average Pick A Pair Win:",
                                            "Largest Pick A Pair Win:", "Total Pick A Pair Winnings:"};

constexpr uint32_t LogoFrameMs = 12000;
// The constructor copies this into countUpLoopPeriodMs, and CountUpFadeMs into countUpLoopFadeMs.
constexpr double CountUpBeatMs = 273.0;
constexpr double CountUpFadeMs = 100.0;
// Passed to Update of every symbol movie in DrawWinningSymbols. The Bonus movie in
// DrawBonusTrigger gets BonusMovieRestartMs instead, which is twice as long.
constexpr uint32_t SymbolMovieRestartMs = 1000;
constexpr uint32_t BonusMovieRestartMs = 2000;
// DrawWinningSymbols flips blinkOn once more than BlinkMs has passed. The lit wild therefore shows
// for about half a second and hides for as long.
constexpr uint32_t BlinkMs = 500;
// Becomes reelArmDelay when the crescendo starts. MayStopReel keeps reel 5 turning until
// ArmDelayPassed, and UpdateSpin then fades the crescendo over CrescendoFadeMs.
constexpr int32_t CrescendoHoldMs = 3000;
constexpr uint32_t CrescendoFadeMs = 100;
// Every movie is drawn stretched into a box of this size from its cellPositions corner. A cell at
// (100, 50), for example, fills to (216, 154).
constexpr int CellWidth = 116;
constexpr int CellHeight = 104;

// Names may carry a subfolder, so "Bonus\\PRRight.mp3" opens from the Bonus folder under
// SoundFolder.
std::string SoundPath(const std::string& name) {
    return std::string(SoundFolder) + name;
}

// Fills a one-number pattern through snprintf into 160 characters, cutting longer results short.
// For example, Numbered("PRBonusTrig%d.mp3", 2) gives "PRBonusTrig2.mp3".
std::string Numbered(const char* pattern, int number) {
    char name[160];
    std::snprintf(name, sizeof name, pattern, number);
    return name;
}

// Always allocates a fresh sample; used for the members of the Sounds struct that LoadSounds
// builds anew.
Owned<ZandorSample> OpenSample(const std::string& name) {
    Owned<ZandorSample> sample(new ZandorSample);
    sample->OpenStream(SoundPath(name));
    return sample;
}

// Opens into the caller's own slot through MakeIfEmpty; used for the engine's standard sample
// members rather than a new object.
void OpenSlot(Owned<ZandorSample>& sample, const std::string& name) {
    MakeIfEmpty(sample)->OpenStream(SoundPath(name));
}

} // namespace

// Records the start time before InitMachine runs and passes InitCardLayout as its callback. Only
// afterwards does it set the count-up loop's period to 273 ms and its fade to 100 ms, with its
// three flags cleared.
RidivIvuvurozidSlotGameClass::RidivIvuvurozidSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    timer.startTime = timeGetTime();
    InitMachine(MachineGameId, RidivIvuvurozid::Descriptor, [this] { InitCardLayout(); });
    countUpLoopPeriodMs = CountUpBeatMs;
    countUpLoopFadeMs = CountUpFadeMs;
    countUpLoopRunning = 0;
    countUpLoopEnded = 0;
    countUpLoopFading = 0;
    // This machine's spin road keeps no spin-time log.
}

// CloseMachine runs first. The unloads are qualified with this class, which is also what a virtual
// call reaches inside a destructor, so this machine's own members are freed before the base
// destructor runs.
RidivIvuvurozidSlotGameClass::~RidivIvuvurozidSlotGameClass() {
    CloseMachine();
    // A machine made only for its statistics loaded nothing; both unloads are safe either way.
    RidivIvuvurozidSlotGameClass::UnloadSounds();
    RidivIvuvurozidSlotGameClass::UnloadGraphics();
}

const char* RidivIvuvurozidSlotGameClass::GetTitle() {
    return "Ridiv Ivuvurozid";
}

// Paylines take indexes 0 to 19, so the scatter and bonus wins take the next two indexes, 20 and
// 21. The dice, blink and crescendo state is cleared, chosenGame starts at MemoryMatch, and the
// line count is returned.
int32_t RidivIvuvurozidSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    lineCount = 20;
    scatterLineIndex = 20;
    bonusLineIndex = 21;
    payTablePageCount = 3;
    bonusSymbol = Bonus;
    inGameBonusSymbol = Scatter;
    scatterSymbol = Scatter;
    wildSymbol = Twins;
    diceRoll = 0;
    showMultiplier = 0;
    blinkOn = 0;
    crescendoStarted = 0;
    chosenGame = MemoryMatch;
    timer.startTime = timeGetTime();
    return lineCount;
}

// Sets up the base table first, then overwrites it with this machine's PayTable.
int32_t RidivIvuvurozidSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

// A nonzero balanceMode takes DreamWorldStrips; zero takes RealWorldStrips.
int32_t RidivIvuvurozidSlotGameClass::InitReelStrips() {
    CopyReelStrips(balanceMode != 0 ? DreamWorldStrips : RealWorldStrips);
    return 0;
}

// The game id is stamped after the base reset, so it is the last write to the session record.
void RidivIvuvurozidSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void RidivIvuvurozidSlotGameClass::FillStatisticsPanel(ListBoxClass* list,
                                                       const MachineStatisticsRecord* record) {
    FiveReelSlotGameClass::FillStatisticsPanel(list, record);
    FillFeatureRows(list, record, 22, StatisticsWord::FeatureGroupA, MemoryLabels);
    FillFeatureRows(list, record, 27, StatisticsWord::FeatureGroupB, PickAPairLabels);
}
void RidivIvuvurozidSlotGameClass::ScrollReels() {
    ScrollReelsTimed();
}
// Draws nothing here. The dice are drawn by DrawDice, which DrawBonusGame calls while
// inGameBonusTriggered is set.
void RidivIvuvurozidSlotGameClass::DrawInGameBonusWin() {
    EmptyFunction();
}
void RidivIvuvurozidSlotGameClass::SetFeatureStartDelay() {
    SetFeatureStartDelaySkipInGame();
}
int32_t RidivIvuvurozidSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    return EvaluatePaylineWild11Bonus10(symbols, line);
}
void RidivIvuvurozidSlotGameClass::PlayWinSound() {
    WinSoundOptions options;
    options.playExtraSample = false;
    PlayBestLineWinSound(WinSoundFiles, options);
}

// A null buffer or zero size writes nothing. Index 1 gives "LOWER!" and every other index,
// negative ones included, gives "HIGHER!", so MarqueeTexts is only read at 0 or 1.
void RidivIvuvurozidSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex == 1 ? 1 : 0]);
}

// Any chosenGame other than PickAPair, Choosing included, counts toward FeatureGroupA. The award
// is widened to 64 bits before the multiply, so 500 × a denomination of 25 records 12500 without
// 32-bit overflow.
void RidivIvuvurozidSlotGameClass::RecordBonusStatistics() {
    const int32_t group =
        chosenGame == PickAPair ? StatisticsWord::FeatureGroupB : StatisticsWord::FeatureGroupA;
    RecordFeatureRound(group, int64_t{award} * denomination);
}

// ----- Triggers, scatters and the dice -----

void RidivIvuvurozidSlotGameClass::CheckBonusTrigger() {
    // Bonus symbols are counted over the whole window, on any reel and row, not along paylines.
    // Two or more set bonusTriggered and mark every Bonus cell in winCells, while fewer leave both
    // untouched.
    int32_t count = 0;
    for (const auto& reel : reelWindow)
        count += static_cast<int32_t>(std::count(std::begin(reel), std::end(reel), Bonus));
    if (count < 2) return;
    bonusTriggered = 1;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == Bonus) winCells[reel][row] = 1;
}

// Counts Scatters anywhere in the window and looks the count up clamped to ReelCount, so six or
// more pay as five. A pay that comes to zero or less is settled the usual way without dice, and
// the earlier diceRoll is kept.
void RidivIvuvurozidSlotGameClass::PayScatters() {
    int32_t count = 0;
    for (const auto& reel : reelWindow)
        count += static_cast<int32_t>(std::count(std::begin(reel), std::end(reel), Scatter));
    // The dice are rolled only for a scatter win.
    if (PayFor(Scatter, std::min(count, ReelCount)) * totalBet <= 0) {
        PayScattersOfSymbol(Scatter);
        return;
    }
    // Takes diceRoll modulo RollCount and pays the scatters times diceRoll + 2, so a roll of 1
    // pays them times 3. inGameBonusTriggered then routes the bonus frames to the dice.
    diceRoll = static_cast<int32_t>(RandomUInt32() % RollCount);
    PayScattersOfSymbol(Scatter, diceRoll + 2);
    inGameBonusTriggered = 1;
}

// The dice show the multiplier only as their movie ends, in the frame that pays the scatters with it.
ShownWinRule RidivIvuvurozidSlotGameClass::ShownWinRuleNow() const {
    // While the dice are rolling in the DiceRoll state, the shown win follows the last paid value;
    // at any other time the kept value stays.
    return inGameBonusTriggered && spinState == DiceRoll ? ShownWinRule::LastValueShownAsPaid
                                                         : ShownWinRule::Kept;
}

// Maps the multiplier roll + 2 to a 1-based award sound. Multipliers 2 to 4 give 1, 5 and 6 give
// 2, 7 and 8 give 3, 9 and 10 give 4, and higher give 5. A roll of 3 means multiplier 5 and sound
// 2, played from awards[1].
int32_t RidivIvuvurozidSlotGameClass::GetAwardSoundIndex(int32_t roll) {
    const int32_t multiplier = roll + 2;
    if (multiplier <= 4) return 1;
    if (multiplier <= 6) return 2;
    if (multiplier <= 8) return 3;
    if (multiplier <= 10) return 4;
    return 5;
}

// Returns null when diceRoll is outside 0 to RollCount - 1 or that movie isn't loaded. Callers
// then skip the movie entirely.
ZandorMovie* RidivIvuvurozidSlotGameClass::DiceMovie() const {
    return diceRoll >= 0 && diceRoll < RollCount ? diceMovies[diceRoll].get() : nullptr;
}

// Enters DiceRoll, the state ShownWinRuleNow tests, and stops the rolled movie before playing it
// so it runs from a fresh start. The roll sound plays only if sounds are loaded.
void RidivIvuvurozidSlotGameClass::StartInGameBonus() {
    spinState = DiceRoll;
    if (ZandorMovie* movie = DiceMovie()) {
        movie->Stop();
        movie->Play();
    }
    if (sounds) PlayOnceIfAudible(sounds->rollDice, EffectsVolumePercent());
}

// Called each frame while inGameBonusTriggered is set, and it only renders frames while the movie
// runs. Once the movie ends, or there is none, the award sound plays and showMultiplier lets
// DrawWinningSymbols put the dice picture on the scatters. Clearing inGameBonusTriggered then
// hands the bonus screens back, and EndSpin closes the spin.
void RidivIvuvurozidSlotGameClass::UpdateDice() {
    ZandorMovie* movie = DiceMovie();
    if (movie && movie->IsPlaying()) {
        movie->RenderFrame();
        return;
    }
    // A movie that cannot play has ended at once.
    if (sounds) {
        const int32_t k = GetAwardSoundIndex(diceRoll);
        PlayOnceIfAudible(sounds->awards[k - 1], EffectsVolumePercent());
    }
    showMultiplier = 1;
    inGameBonusTriggered = 0;
    EndSpin();
}

// Draws back to front: the plate, meters, logo, line overlays and name plate, then the sound
// button's pressed look when sound is off, then all reels. Next comes the dice movie stretched
// over each Scatter cell, and the reel frame last so it sits on top.
void RidivIvuvurozidSlotGameClass::DrawDice() {
    if (reelPlatePicture) reelPlatePicture->Draw(0, 0);
    DrawMeters();
    DrawLogo();
    DrawLineBetOverlays();
    DrawNamePlate();
    if (!soundOn) dashboard::DrawPartUnder(pressedPicture, soundButtonArea);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        DrawReel(reel);
    if (ZandorMovie* movie = DiceMovie())
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                if (reelWindow[reel][row] == Scatter) {
                    const Point cell = cellPositions[reel * RowCount + row];
                    movie->Draw(cell.x, cell.y, cell.x + CellWidth, cell.y + CellHeight);
                }
    DrawReelFrame();
}

// ----- The spin road and the crescendo -----

void RidivIvuvurozidSlotGameClass::DrawNextReelDelay() {
    // The crescendo check runs after the base delay step, on every call.
    FiveReelSlotGameClass::DrawNextReelDelay();
    CheckBonusCrescendo();
}

// Starts at most once until RestartAnimations clears crescendoStarted, never during free spins. It
// needs reel 5 to be the next reel to stop and reel 1 to show Bonus in any row. It then restarts
// the timer, gives reel 5 a 3000 ms arm delay and plays the crescendo sound.
void RidivIvuvurozidSlotGameClass::CheckBonusCrescendo() {
    if (freeSpinsRunning || crescendoStarted || reelMotion.nextReelToStop != ReelCount - 1) return;
    const int32_t* reel1 = reelWindow[0];
    if (std::find(reel1, reel1 + RowCount, Bonus) == reel1 + RowCount) return;
    crescendoStarted = 1;
    timer.startTime = timeGetTime();
    reelMotion.reelArmDelay = CrescendoHoldMs;
    if (sounds) PlayOnceIfAudible(sounds->crescendo, EffectsVolumePercent());
}

bool RidivIvuvurozidSlotGameClass::MayStopReel(int32_t reel) {
    // Under the crescendo reel 5 waits out its whole hold, even when its stop comes round sooner.
    return !crescendoStarted || reel != ReelCount - 1 || ArmDelayPassed();
}

void RidivIvuvurozidSlotGameClass::UpdateSpin() {
    // spinState is read before the base update, because that update may move it on once the reels
    // stop. The fade fires on an update that began with reels spinning and ended with every reel
    // stopped.
    const bool wasSpinning = spinState == SpinState::ReelsSpinning;
    FiveReelSlotGameClass::UpdateSpin();
    // The crescendo dies away with the last reel's stop.
    if (wasSpinning && reelMotion.nextReelToStop >= ReelCount && crescendoStarted && sounds &&
        sounds->crescendo)
        sounds->crescendo->FadeOut(CrescendoFadeMs, EffectsVolumePercent(), kFadeOutStop);
}

void RidivIvuvurozidSlotGameClass::ChooseReelStops() {
    // Runs only while forceFeature is set, replacing the base's random stop targets. forcedOutcome
    // then steps 0, 1, 0, 1 across forced spins, and clearing forceFeature limits each setting to
    // one forced spin.
    FiveReelSlotGameClass::ChooseReelStops();
    if (!forceFeature) return;
    // Developer keys: the bonus symbol on reels 1 and 5, three scatters, or a plain spin.
    if (forcedOutcome == 0) {
        stopTargets[0] = 7;
        stopTargets[4] = 7;
    } else if (forcedOutcome == 1) {
        stopTargets[0] = 13;
        stopTargets[1] = 13;
        stopTargets[2] = 25;
    } else if (forcedOutcome == 2) {
        for (int32_t& target : stopTargets)
            target = 1;
    }
    ++forcedOutcome;
    if (forcedOutcome > 1) forcedOutcome = 0;
    forceFeature = 0;
}

// ----- Sounds -----

void RidivIvuvurozidSlotGameClass::PlayFeatureTriggerSound() {
    // On a bonus trigger the sample reopens PRBonus.mp3. This also restores the sound after a
    // scatter trigger has left an empty sample in the slot.
    if (bonusTriggered) {
        if (featureTriggerSample) featureTriggerSample->OpenStream(SoundPath("PRBonus.mp3"));
        return;
    }
    // The dice roll in silence; the sample it replaces is freed with the old handle.
    featureTriggerSample.reset(new ZandorSample);
}

// Looks at the three rows of the reel now stopping. A Bonus on reel 1 plays the first sample, and
// a Bonus on reel 5 plays the second only if reel 1 also shows Bonus. Reels 2 to 4 play nothing.
void RidivIvuvurozidSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t* symbols) {
    if (!symbols) return;
    const bool shows = symbols[0] == Bonus || symbols[1] == Bonus || symbols[2] == Bonus;
    if (!shows) return;
    if (reel == 0) {
        PlayOnceIfAudible(anticipationSamples[0], EffectsVolumePercent());
        return;
    }
    const int32_t* reel1 = reelWindow[0];
    if (reel == ReelCount - 1 && std::find(reel1, reel1 + RowCount, Bonus) != reel1 + RowCount)
        PlayOnceIfAudible(anticipationSamples[1], EffectsVolumePercent());
}

void RidivIvuvurozidSlotGameClass::LoadSounds() {
    // The standard sounds load first, then this machine's files go into the engine's own slots.
    // The bonus, award, dice and crescendo samples are built in a local Sounds object and moved in
    // last, so sounds stays null until every one of them has been opened.
    LoadStandardSlotSounds();
    OpenSlot(reelStopSample, "PRReelStop.mp3");
    OpenSlot(leverSample, "PRLeverPull.mp3");
    OpenSlot(spinMusicSample, "PRStoryboard.mp3");
    OpenSlot(featureTriggerSample, "PRBonus.mp3");
    for (int i = 0; i < 2; ++i)
        OpenSlot(anticipationSamples[i], Numbered("PRBonusTrig%d.mp3", i + 1));
    OpenSlot(countUpLoopSample, "PRCounterLoop.wav");
    OpenSlot(countUpStingerSample, "PRStinger.wav");
    Owned<Sounds> own(new Sounds);
    own->cardDissolve = OpenSample("PRCardDissolve.mp3");
    own->mouseOver = OpenSample("Bonus\\PRMouseover.mp3");
    own->cardFlip = OpenSample("Bonus\\PRCardFlip.mp3");
    own->right = OpenSample("Bonus\\PRRight.mp3");
    own->wrong = OpenSample("Bonus\\PRWrong.mp3");
    own->bonusCard = OpenSample("Bonus\\PRBonusCard.mp3");
    own->bonusMusic.reset(new LoopingMusicClass);
    own->bonusMusic->Load(SoundPath("Bonus\\PRBonusMusic.mp3"));
    own->bonusMusic->SetRelayPoint(BonusMusicRelayMs);
    for (int i = 0; i < AwardSounds; ++i)
        own->awards[i] = OpenSample(Numbered("Scatter\\PRAward%d.mp3", i + 1));
    own->rollDice = OpenSample("Scatter\\PRRollDice.mp3");
    own->crescendo = OpenSample("PRTrigCresc.mp3");
    sounds = std::move(own);
}

void RidivIvuvurozidSlotGameClass::UnloadSounds() {
    // Resetting sounds frees every sample in the struct at once. The sounds checks elsewhere then
    // skip those sounds.
    UnloadStandardSlotSounds();
    sounds.reset();
}

// ----- Movies and pictures on the reels -----

ZandorMovie* RidivIvuvurozidSlotGameClass::SymbolMovie(int32_t symbol) const {
    // Movies are held at id - 1. An id outside 1 to SymbolCount, or a symbol with no movie loaded,
    // gives null.
    return symbol >= 1 && symbol <= SymbolCount ? symbolMovies[symbol - 1].get() : nullptr;
}

// Stops every symbol and dice movie that exists. RestartAnimations and DrawPayTableMeters call it
// first.
void RidivIvuvurozidSlotGameClass::StopAllMovies() {
    for (Owned<ZandorMovie>& movie : symbolMovies)
        if (movie) movie->Stop();
    for (Owned<ZandorMovie>& movie : diceMovies)
        if (movie) movie->Stop();
}

// Advances every symbol movie, then flips the blink after BlinkMs; the unsigned subtraction stays
// right across a timeGetTime wrap. Each winning cell then draws its symbol's movie if it has one.
// Scatter and Twins reach their own branches only without a movie: Scatter shows its dice picture
// once showMultiplier is set, and Twins shows the lit wild while blinkOn is set.
void RidivIvuvurozidSlotGameClass::DrawWinningSymbols() {
    for (Owned<ZandorMovie>& movie : symbolMovies)
        if (movie) movie->Update(SymbolMovieRestartMs);
    const uint32_t now = timeGetTime();
    if (now - blinkTime > BlinkMs) {
        blinkOn = blinkOn ? 0 : 1;
        blinkTime = now;
    }
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            if (!winCells[reel][row]) continue;
            const int32_t symbol = reelWindow[reel][row];
            const Point cell = cellPositions[reel * RowCount + row];
            if (ZandorMovie* movie = SymbolMovie(symbol)) {
                movie->Draw(cell.x, cell.y, cell.x + CellWidth, cell.y + CellHeight);
            } else if (symbol == Scatter) {
                if (showMultiplier && diceRoll >= 0 && diceRoll < RollCount && dicePictures[diceRoll])
                    dicePictures[diceRoll]->Draw(cell.x, cell.y);
            } else if (symbol == Twins) {
                if (blinkOn && litWild) litWild->Draw(cell.x, cell.y);
            }
        }
}

// Without a Bonus movie nothing is drawn. Otherwise the movie runs with a 2000 ms restart setting
// and is drawn over each Bonus cell that CheckBonusTrigger marked.
void RidivIvuvurozidSlotGameClass::DrawBonusTrigger() {
    ZandorMovie* movie = SymbolMovie(Bonus);
    if (!movie) return;
    movie->Update(BonusMovieRestartMs);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (winCells[reel][row] && reelWindow[reel][row] == Bonus) {
                const Point cell = cellPositions[reel * RowCount + row];
                movie->Draw(cell.x, cell.y, cell.x + CellWidth, cell.y + CellHeight);
            }
}

// Resets the dice, multiplier, blink and crescendo state with every movie stopped. diceRoll reads
// 0, a multiplier of 2, until PayScatters rolls again.
void RidivIvuvurozidSlotGameClass::RestartAnimations() {
    StopAllMovies();
    diceRoll = 0;
    showMultiplier = 0;
    blinkOn = 0;
    blinkTime = timeGetTime();
    crescendoStarted = 0;
    timer.startTime = timeGetTime();
}

void RidivIvuvurozidSlotGameClass::DrawPayTableMeters() {
    StopAllMovies();
    DrawPayTableMetersWithLineBet();
}

// ----- The bonus screens: the dice while their trigger is set, else the card games -----

void RidivIvuvurozidSlotGameClass::DrawBonusGame() {
    // The dice take precedence, so neither the choice nor a card game draws while
    // inGameBonusTriggered is set. Otherwise chosenGame picks the screen, and any value but
    // Choosing and PickAPair draws Memory Match.
    if (inGameBonusTriggered) {
        DrawDice();
        return;
    }
    const uint32_t now = timeGetTime();
    if (chosenGame == Choosing)
        DrawChoice();
    else if (chosenGame == PickAPair)
        DrawPickAPair(now);
    else
        DrawMemoryMatch(now);
}

// Uses the same routing as DrawBonusGame. The card screens also keep the looping bonus music and
// the background movie running before their own update.
void RidivIvuvurozidSlotGameClass::UpdateBonusGame() {
    if (inGameBonusTriggered) {
        UpdateDice();
        return;
    }
    if (sounds && sounds->bonusMusic) sounds->bonusMusic->Update();
    if (bonusPictures && bonusPictures->background) bonusPictures->background->Update(0);
    const uint32_t now = timeGetTime();
    if (chosenGame == Choosing)
        UpdateChoice(now);
    else if (chosenGame == PickAPair)
        UpdatePickAPair(now);
    else
        UpdateMemoryMatch(now);
}

// Clicks do nothing outside a bonus state or while the dice roll, and in Complete any click pays
// the award. While Choosing, only a click inside one of the two ChoiceButtons during ChoosePick
// counts: it records the button, sets GameChosen and stamps leverStepTime. Clicks in a card game
// are always reported as handled, whether they hit or miss.
bool RidivIvuvurozidSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    // The feature pause and the dice take no clicks.
    if (!IsInBonusState() || inGameBonusTriggered) return false;
    const uint32_t now = timeGetTime();
    if (spinState == Complete) {
        PayBonusAward();
        return true;
    }
    if (chosenGame == Choosing) {
        if (spinState != ChoosePick) return false;
        for (int32_t button = 0; button < 2; ++button)
            if (PointInRect(x, y, ChoiceButtons[button])) {
                spinState = GameChosen;
                buttonChosen = button;
                leverStepTime = now;
                return true;
            }
        return false;
    }
    if (chosenGame == PickAPair)
        ClickPickAPair(x, y, now);
    else
        ClickMemoryMatch(x, y, now);
    return true;
}

// ----- Graphics -----

namespace {
using Ridiv = RidivIvuvurozidSlotGameClass;
// The number in each row is the progress value handed to its step. Folder rows sit just before the
// rows that load from that folder, and BonusFolder is named again at each progress value from 55
// to 95. OpenSymbolMoviesStep appears at 30, 35 and 40 so that each call opens one MovieLoadSteps
// row.
constexpr LoadRow<Ridiv> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::AllocateLogo(3)},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("ReelPlate.psd")},
    {10, Plan::PayTablePages()},
    {10, Plan::LineBetOverlays("20SkittleL.psd", "20SkittleR.psd")},
    {20, Plan::Folder(SymbolsFolder)},
    {20, Plan::Symbols(SymbolFiles, false)},
    {25, Plan::Paylines()},
    {30, &Ridiv::OpenSymbolMoviesStep},
    {35, &Ridiv::OpenSymbolMoviesStep},
    {40, &Ridiv::OpenSymbolMoviesStep},
    {40, Plan::Folder(SymbolsFolder)},
    {40, &Ridiv::litWild, LitWildFile, true},
    {45, &Ridiv::LoadDiceStep},
    {45, Plan::Logo(LogoPattern, 1, false, LogoFrameMs)},
    // The bonus's pictures live in a struct made at 50 (made again if it is missing later).
    {50, &Ridiv::LoadBonusFontStep},
    {55, Plan::Folder(BonusFolder)},
    {55, &Ridiv::LoadWelcomeStep},
    {60, Plan::Folder(BonusFolder)},
    {60, &Ridiv::LoadCompleteStep},
    {65, Plan::Folder(BonusFolder)},
    {65, &Ridiv::LoadWindUpStep},
    {70, Plan::Folder(BonusFolder)},
    {70, &Ridiv::LoadFlipsStep},
    {75, Plan::Folder(BonusFolder)},
    {75, &Ridiv::LoadFlipsStep},
    {80, Plan::Folder(BonusFolder)},
    {80, &Ridiv::LoadFlipsStep},
    {85, Plan::Folder(BonusFolder)},
    {85, &Ridiv::LoadDissolveStartsStep},
    {90, Plan::Folder(BonusFolder)},
    {90, &Ridiv::LoadDissolveStartsStep},
    {95, Plan::Folder(BonusFolder)},
    {95, &Ridiv::LoadRoundsStep},
};
} // namespace

void RidivIvuvurozidSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps);
}

// The symbols' win movies of one step from 30 (MovieLoadSteps; 0 is none).
void RidivIvuvurozidSlotGameClass::OpenSymbolMoviesStep(int32_t progress) {
    // (progress - 30) / 5 picks the MovieLoadSteps row: 30 gives row 0, 35 row 1 and 40 row 2.
    // Zero entries are skipped, and each symbol's movie opens into symbolMovies[symbol - 1] from
    // SymbolsFolder.
    for (int32_t symbol : MovieLoadSteps[(progress - 30) / 5])
        if (symbol > 0)
            MakeIfEmpty(symbolMovies[symbol - 1])->Open(std::string(SymbolsFolder) + MovieFiles[symbol - 1]);
}

// The dice roll movies and their pictures, two to six.
void RidivIvuvurozidSlotGameClass::LoadDiceStep(int32_t) {
    // Roll 0 opens Scatter2X.AVI and Scatter2X.psd, roll 1 Scatter3X, and so on. Both arrays share
    // the roll index that DiceMovie and DrawWinningSymbols read.
    for (int32_t roll = 0; roll < RollCount; ++roll) {
        MakeIfEmpty(diceMovies[roll])
            ->Open(std::string(ScatterFolder) + Numbered("Scatter%dX.AVI", roll + 2));
        MakeIfEmpty(dicePictures[roll])
            ->Load(std::string(ScatterFolder) + Numbered("Scatter%dX.psd", roll + 2), true);
    }
}

// Frees the planned and bonus graphics, then the symbol movies, dice movies and dice pictures,
// which this class opened in its own load steps.
void RidivIvuvurozidSlotGameClass::UnloadGraphics() {
    UnloadPlannedGraphics();
    UnloadBonusGraphics();
    for (Owned<ZandorMovie>& movie : symbolMovies)
        movie.reset();
    for (Owned<ZandorMovie>& movie : diceMovies)
        movie.reset();
    for (Owned<ZandorSurface>& picture : dicePictures)
        picture.reset();
}
