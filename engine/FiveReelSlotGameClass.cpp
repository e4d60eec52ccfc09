/*
 * Builds and closes the base five-reel machine and gives the defaults machines override. The
 * constructor pauses the jukebox and lays out the reel cell grid; InitMachine then runs game
 * reset, paylines, strips, pay table, an optional machine hook, reel randomizing and statistics
 * loading in that order. CloseMachine settles a pending win and records an unfinished paid spin,
 * and the destructor settles again and resumes the jukebox. The remaining bodies are empty or
 * fixed answers.
 */
#include "engine/FiveReelSlotGameClass.h"

#include <algorithm>
#include <limits>

#include "casino/LocalPreferences.h"
#include "casino/MP3PlayerClass.h"
#include "engine/MachineDescriptor.h"
#include "engine/PendingWin.h"
#include "media/FontClass.h"
#include "media/RandomGenerator.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

FiveReelSlotGameClass::FiveReelSlotGameClass(BDKClient* client, int unused)
    : SlotGameClass(client, unused), descriptor(&DefaultMachineDescriptor) {
    // Balance mode starts from the player's preference; CurrentSessionBlock uses it to pick a
    // statistics block.
    balanceMode = Preferences.startInDreamWorld ? 1 : 0;
    jukeboxWasPlaying = 0;
    jukeboxPlayingAtBonus = 0;
    // The jukebox is paused while the machine is open; jukeboxPlayingAtBonus is read after the
    // pause, so it records whether it still plays.
    if (TheJukebox) {
        jukeboxWasPlaying = TheJukebox->IsPlaying();
        if (jukeboxWasPlaying) TheJukebox->Pause();
        jukeboxPlayingAtBonus = TheJukebox->IsPlaying();
    }
    forceFeature = 0;
    forcedOutcome = 0;
    InitDashboardLayout();
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            cellPositions[reel * RowCount + row] = Point{85 + 129 * reel, 14 + 104 * row};
    spinState = SpinState::Idle;
    std::fill(std::begin(hoverFlags), std::end(hoverFlags), 0);
    crossFadeRunning = 0;
    crossFadeStartTime = timeGetTime();
    sessionStartTime = timeGetTime();
}

FiveReelSlotGameClass::~FiveReelSlotGameClass() {
    // The base class cashes the meter out next. A machine settled its pending win as its destructor
    // began (CloseMachine); what the engine alone keeps is settled here for any that did not.
    SettlePendingWin(*this);
    // Play resumes only when the jukebox was playing at open and is silent now.
    if (TheJukebox && jukeboxWasPlaying && !TheJukebox->IsPlaying()) TheJukebox->Play();
}

void FiveReelSlotGameClass::InitMachine(int32_t machineGameId,
                                        const std::function<void()>& beforeRandomizeReels) {
    gameId = machineGameId;
    InitGame();
    InitPaylines();
    InitReelStrips();
    InitPayTable();
    // The hook runs after strips and pay table are set and before RandomizeReels, so whatever it
    // changes is in place when the reels are first randomized.
    if (beforeRandomizeReels) beforeRandomizeReels();
    RandomizeReels();
    ResetSessionStatistics();
    LoadMachineStatistics();
}

void FiveReelSlotGameClass::CloseMachine() {
    // A paid spin whose end never came (its reels, or a feature it started, still running) is paid
    // what it showed by the settling; the record counts it as its end would have, that much won. In a
    // challenge nothing is paid, and nothing is counted.
    const bool recordDue =
        spinRecordDue && !pendingWinSettled && !IsChallengeActive() && !meterHoldsChallengeCredits;
    // Counted only for a spin still owing its record, not yet settled, and outside a challenge or
    // its leftover credits. The 64-bit owed amount is capped at INT32_MAX before it becomes
    // lastWin.
    if (recordDue)
        lastWin = static_cast<int32_t>(
            std::min<int64_t>(PendingWinOwed(*this), std::numeric_limits<int32_t>::max()));
    SettlePendingWin(*this);
    // lastWin is set before the settling and the record is written after it.
    if (recordDue) RecordSpinStatistics();
    // Cleared so a later close does not record the spin again.
    spinRecordDue = 0;
    if (client) SaveMachineStatistics();
}

int64_t FiveReelSlotGameClass::UnpaidFeatureWinnings() const {
    return 0;
}

ShownWinRule FiveReelSlotGameClass::ShownWinRuleNow() const {
    // Only during an in-game bonus does the machine's descriptor choose; otherwise the shown win
    // is kept.
    return inGameBonusTriggered ? descriptor->inGameBonusShownWin : ShownWinRule::Kept;
}

ForcedOutcomes FiveReelSlotGameClass::DeveloperOutcomes() const {
    return {};
}

// Resets meters, round flags, reels, timers and feature symbols, and returns the payline count.
int32_t FiveReelSlotGameClass::InitGame() {
    const uint32_t now = timeGetTime();
    const bool challenge = IsChallengeActive();

    creditMeter = 0;
    totalBet = 0;
    paidMeter = 0;
    spinWin = 0;
    winAnimStep = 0;
    shownLine = -1;
    std::fill(std::begin(lineSymbol), std::end(lineSymbol), 0);
    std::fill(std::begin(lineRunLength), std::end(lineRunLength), 0);
    bonusGameRunning = 0;
    inGameBonusRunning = 0;
    scatterPaid = 0;
    bonusTriggered = 0;
    inGameBonusTriggered = 0;
    freeSpinsTriggered = 0;
    freeSpinsRunning = 0;
    freeSpinsLeft = 0;
    featureTriggerCount = 0;

    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        stopTargets[reel] = 0;
        std::fill(std::begin(reelPositions[reel]), std::end(reelPositions[reel]), 0);
        std::fill(std::begin(winCells[reel]), std::end(winCells[reel]), 0);
        reelMotion.stopNotArmed[reel] = 1;
    }
    leverFrame = 0;
    std::fill(std::begin(lineWins), std::end(lineWins), 0);
    lastWin = 0;

    marqueeFlag = static_cast<int32_t>(RandomUInt32() & 1);
    marqueeIndex = ChooseMarqueeText();

    std::fill(std::begin(pressedButtons), std::end(pressedButtons), 0);
    payTablePage = -1;
    linesPlayed = 0;
    betPerLine = 0;
    linesOverlayShown = 0;
    reelMotion.nextReelToStop = 0;
    // The first reel's arm delay is drawn from 0 to 199 ms.
    reelMotion.reelArmDelay = static_cast<int32_t>(RandomUInt32() % 200);
    reelMotion.reelArmDelayStart = now;
    reelMotion.reelBouncing = 0;
    winSoundChosen = 0;
    introJinglePlayed = 0;

    soundOn = Preferences.machineSoundDefault;
    moneyEntry.Clear();
    denominationIndex = 0;
    // In a challenge the money entry starts closed.
    moneyEntryOpen = challenge ? 0 : 1;
    // Whatever reaches the meter while a challenge runs was played for free.
    meterHoldsChallengeCredits = challenge ? 1 : 0;
    denomination = DenominationTable[0];

    messageAlternation = 0;
    messageAlternationTime = now;
    leverStepTime = now;
    countUpTickTime = 0;
    winCollectedTime = 0;
    namePlateTime = now;
    namePlateModeTime = now;
    namePlateMode = 1;
    winCycleDone = 0;
    winCycleDoneTime = now;

    bonusSymbol = -1;
    inGameBonusSymbol = -1;
    freeSpinSymbol = -1;
    scatterSymbol = -1;
    wildInWin = 0;
    freeSpinsPlayed = 0;
    winStreak = 0;
    lossStreak = 0;

    // The win slots after the paylines hold the special wins: scatter at MaxPaylines, then bonus,
    // in-game bonus and free spins at +1 to +3; AwardFreeSpinsOnSymbolCount writes its award into
    // the bonus slot.
    lineCount = MaxPaylines;
    scatterLineIndex = MaxPaylines;
    bonusLineIndex = MaxPaylines + 1;
    inGameBonusLineIndex = MaxPaylines + 2;
    freeSpinLineIndex = MaxPaylines + 3;
    payTablePageCount = 4;
    featureStartDelay = 3000;
    return MaxPaylines;
}

int32_t FiveReelSlotGameClass::InitPayTable() {
    for (auto& row : payTable)
        std::fill(std::begin(row), std::end(row), 0);
    return 0;
}

int32_t FiveReelSlotGameClass::InitReelStrips() {
    // Every position starts as symbol 1, the first picture, until a machine's own strips replace
    // it.
    for (auto& strip : reelStrips)
        std::fill(std::begin(strip), std::end(strip), 1);
    return 0;
}

SlotStatisticsBlock& FiveReelSlotGameClass::CurrentSessionBlock() {
    // A nonzero balanceMode uses block 0, otherwise block 1.
    return sessionStats[balanceMode ? 0 : 1];
}

int32_t FiveReelSlotGameClass::EffectsVolumePercent() {
    // Preferences run 0 to 255 and integer division maps them to 0 to 100: 128 gives 50.
    return Preferences.effectsVolume * 100 / 255;
}
int32_t FiveReelSlotGameClass::MusicVolumePercent() {
    return Preferences.musicVolume * 100 / 255;
}
int32_t FiveReelSlotGameClass::AmbienceVolumePercent() {
    return Preferences.ambienceVolume * 100 / 255;
}

// The base answers of the contract: empty bodies and "no".
void FiveReelSlotGameClass::OnBalanceModeChanged() {}
void FiveReelSlotGameClass::OnSpinStart() {}
void FiveReelSlotGameClass::OnNothingToCountUp() {}
void FiveReelSlotGameClass::OnFreeSpinsEnded() {}
void FiveReelSlotGameClass::OnFreeSpinsExhausted() {}
void FiveReelSlotGameClass::AddStatistics() {}
// Unless a machine overrides it, the free-spin trigger is drawn like the bonus trigger.
void FiveReelSlotGameClass::DrawFreeSpinsTrigger() {
    DrawBonusTrigger();
}
void FiveReelSlotGameClass::SelectReelStopSound() {}
void FiveReelSlotGameClass::SelectLeverSound() {}
void FiveReelSlotGameClass::StartFreeSpinMusic() {}
void FiveReelSlotGameClass::StopFreeSpinMusic() {}
bool FiveReelSlotGameClass::HandleGameMouseDown(int32_t, int32_t) {
    return false;
}
bool FiveReelSlotGameClass::HandleGameMouseMove(int32_t, int32_t) {
    return false;
}
void FiveReelSlotGameClass::DrawReelPlateOverlay() {}
void FiveReelSlotGameClass::DrawReelFrame() {}
void FiveReelSlotGameClass::DrawSymbolOverlays() {}
void FiveReelSlotGameClass::DrawTopOverlay() {}
void FiveReelSlotGameClass::UpdateShortDenominationMode() {}
void FiveReelSlotGameClass::UpdatePayTable() {}
void FiveReelSlotGameClass::DrawPayTableOverlay() {}
bool FiveReelSlotGameClass::HasOwnLineSelectSound() {
    return false;
}
void FiveReelSlotGameClass::PlayLineSelectSound() {}
