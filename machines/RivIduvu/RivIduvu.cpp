/*
 * Runs one five-reel machine on the engine: it sets its line and feature slots, picks the strips
 * by balance mode and free-spin state, pays lines in which a Wild and, in free spins, the
 * prisoner's cell stand in, and raises its in-game features. Every feature goes through
 * inGameBonusTriggered plus featureKind (or bonusTriggered for the prison wall), and the start,
 * update, draw and click methods all dispatch on that pair. During free spins EvaluateWins waits
 * for the prisoner to reach his cell, the spins follow each other without pause, and a spin with
 * no win queues a cop run. Sounds load in LoadSounds; pictures, fonts and movies load through the
 * staged plan in LoadSteps.
 */
#include "machines/RivIduvu/RivIduvu.h"
#include "machines/RivIduvu/RivIduvuTables.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>

#include "engine/FiveReelDashboardHelpers.h"
#include "engine/FiveReelStatistics.h"
#include "engine/PendingWin.h"
#include "media/LoopingMusicClass.h"
#include "media/RandomGenerator.h"
#include "media/Utilities.h"
#include "media/ZandorSample.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"

using namespace RivIduvu;
using namespace dashboard;

namespace {

// Relay points in milliseconds, handed to each looping music's SetRelayPoint by OpenMusic.
constexpr uint32_t BonusMusicRelayMs = 54545;
constexpr uint32_t JailbreakMusicRelayMs = 15000;
constexpr uint32_t FreeSpinMusicRelayMs = 60701;
// During free spins UpdateSpin moves winAnimStep on at most once every 50 ms, and never past 4,
// the last index of the five win-box frames.
constexpr uint32_t WinAnimStepMs = 50;
// Once the last free spin's win cycle has been done this long, DrawReel stops covering the chase
// symbols.
constexpr uint32_t RoundEndWaitMs = 2000;
// One reel cell in pixels. Movies are drawn into this box, and the tag and multiplier text sit at
// 58, 52, which is half of 116 by 104 and so the cell's centre.
constexpr int32_t CellWidth = 116;
constexpr int32_t CellHeight = 104;

// Names can carry subfolders, such as "Bonus\\Pickem\\...", which are joined under SoundFolder as
// given.
std::string SoundPath(const char* name) {
    return std::string(SoundFolder) + name;
}

// Makes the sample only when the slot is empty, so a second load reopens the same object.
void OpenOwnStream(Owned<ZandorSample>& sample, const std::string& name) {
    MakeIfEmpty(sample)->OpenStream(SoundPath(name.c_str()));
}

void OpenMusic(Owned<LoopingMusicClass>& music, const char* name, uint32_t relayMs) {
    MakeIfEmpty(music)->Load(SoundPath(name));
    music->SetRelayPoint(relayMs);
}

void OpenMovie(Owned<ZandorBinkMovie>& movie, const std::string& path, bool alpha) {
    MakeIfEmpty(movie)->Open(path, alpha);
}

// True when any of the RowCount cells of one reel's column shows the symbol; the free-spin and
// tower tests only ask about a whole column.
bool ShowsSymbol(const int32_t (&column)[RowCount], int32_t symbol) {
    return std::find(std::begin(column), std::end(column), symbol) != std::end(column);
}

// Relies on TowerA to TowerC being consecutive ids.
constexpr bool IsTower(int32_t symbol) {
    return symbol >= RivIduvuSlotGameClass::TowerA && symbol <= RivIduvuSlotGameClass::TowerC;
}
constexpr bool IsChaseSymbol(int32_t symbol) {
    return symbol == RivIduvuSlotGameClass::FScop || symbol == RivIduvuSlotGameClass::FSprisoner;
}

} // namespace

// The count-up loop settings are given after InitMachine, as milliseconds of loop period and fade.
RivIduvuSlotGameClass::RivIduvuSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    cops.clear();
    InitMachine(MachineGameId, RivIduvu::Descriptor);
    countUpLoopPeriodMs = 444.0;
    countUpLoopFadeMs = 100.0;
}

RivIduvuSlotGameClass::~RivIduvuSlotGameClass() {
    // The qualified calls below run this class's unloads directly. Inside a destructor a virtual
    // call could not reach a derived override anyway.
    CloseMachine();
    // The game manager unloads a machine before deleting it; a machine made only to read its
    // statistics never loaded anything. Both unloads are safe either way.
    RivIduvuSlotGameClass::UnloadSounds();
    RivIduvuSlotGameClass::UnloadGraphics();
}

const char* RivIduvuSlotGameClass::GetTitle() {
    return "Riv Iduvu";
}

// Paylines use lineWins 0 to 14. The feature wins follow in slots 15 to 18: scatter, bonus,
// in-game bonus and free spins, and the statistics and win boxes read them from there. The
// prisoner's multiplier starts at 2 and he begins with no cell.
int32_t RivIduvuSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    lineCount = 15;
    scatterLineIndex = 15;
    bonusLineIndex = 16;
    inGameBonusLineIndex = 17;
    freeSpinLineIndex = 18;
    payTablePageCount = 3;
    bonusSymbol = TowerA;
    freeSpinSymbol = FScop;
    scatterSymbol = Scatter;
    inGameBonusSymbol = Scatter;
    wildSymbol = Wild;
    freeSpinTriggerEnabled = 1;
    scatterValuesShown = 0;
    prisonerInPlace = 0;
    prisonerReel = -1;
    prisonerRow = -1;
    prisonerMultiplier = 2;
    scatterAnticipationCount = 0;
    return 0;
}

int32_t RivIduvuSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

// Two tests pick one of four strip sets. Free spins triggered or running choose the free-spin
// pair, and a nonzero balanceMode chooses the DreamWorld one; for example, balanceMode 1 during
// free spins copies DreamWorldFreeSpinStrips.reels.
int32_t RivIduvuSlotGameClass::InitReelStrips() {
    if (freeSpinsTriggered || freeSpinsRunning)
        CopyReelStrips(balanceMode != 0 ? DreamWorldFreeSpinStrips.reels : FreeSpinStrips);
    else
        CopyReelStrips(balanceMode != 0 ? DreamWorldStrips : RealWorldStrips);
    return 0;
}

void RivIduvuSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    // The stamp comes after the base reset, so the freshly reset session block carries this
    // machine's id.
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

void RivIduvuSlotGameClass::DrawBonusTrigger() {
    // No trigger work here: the three towers are found by CheckInGameBonusTrigger as the Escape
    // feature.
    EmptyFunction();
}
void RivIduvuSlotGameClass::CheckBonusTrigger() {
    EmptyFunction();
}
void RivIduvuSlotGameClass::ResetAnticipation() {
    // PlayAnticipationSound counts scatter stings through this value, so setting it to zero makes
    // the next spin start again at the first sting.
    scatterAnticipationCount = 0;
}

void RivIduvuSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    // A null buffer or zero size writes nothing. Otherwise the index is clamped to 0 to 2, and
    // "%s" copies the text as it stands.
    if (!buffer || size == 0) return;
    std::snprintf(buffer, size, "%s", MarqueeTexts[std::clamp(marqueeIndex, 0, 2)]);
}

bool RivIduvuSlotGameClass::CanAnimateSymbol(int32_t symbol) {
    // Passed to DrawReel as mayAnimate, so the cop and the prisoner never play win movies on the
    // reels.
    return !IsChaseSymbol(symbol);
}

// ----- Wins and triggers -----

int32_t RivIduvuSlotGameClass::LineCellSymbol(int32_t reel, int32_t row) {
    // While free spins run, the prisoner's cell reads as Prisoner for paylines whatever the strip
    // put there; prisonerReel and prisonerRow are -1 until he is placed.
    if (freeSpinsRunning && reel == prisonerReel && row == prisonerRow) return Prisoner;
    return FiveReelSlotGameClass::LineCellSymbol(reel, row);
}

void RivIduvuSlotGameClass::EvaluateWins() {
    // During free spins the window is read only once the prisoner stands on his cell: at the fifth
    // stop he runs in first, and his arrival evaluates the spin.
    if (freeSpinsRunning && !prisonerInPlace) {
        // The spin goes no further until PrisonerRun has placed him; his arrival brings the
        // evaluation back here with prisonerInPlace set.
        inGameBonusTriggered = 1;
        featureKind = PrisonerRun;
        return;
    }
    FiveReelSlotGameClass::EvaluateWins();
}

// Builds the run from the left. A Wild or Prisoner continues any run whose symbol is not a feature
// id (TowerA to Scatter). A run that began with a Wild or Prisoner takes the first plain symbol as
// its own. Wilds are counted only while the run is still Wild. Example: Wild, Wild, King, King,
// Ace gives run King, length 4, wilds 2, realWild true. The King pay for four is then weighed
// against the Wild pay for two.
int32_t RivIduvuSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    const auto isFeature = [](int32_t symbol) { return symbol >= TowerA && symbol <= Scatter; };
    int32_t run = symbols[0];
    int32_t length = 1;
    int32_t wilds = (run == Wild || run == Prisoner) ? 1 : 0;
    bool realWild = run == Wild;
    for (int32_t reel = 1; reel < ReelCount; ++reel) {
        const int32_t symbol = symbols[reel];
        if (symbol == run) {
            ++length;
            if (run == Wild) {
                ++wilds;
                realWild = true;
            }
        } else if ((symbol == Wild || symbol == Prisoner) && !isFeature(run)) {
            ++length;
            if (symbol == Wild) realWild = true;
        } else if (run == Wild || run == Prisoner) {
            if (isFeature(symbol)) break;
            run = symbol;
            ++length;
        } else {
            break;
        }
    }
    // The prisoner followed only by wilds is no run of his own.
    if (isFeature(run) || run == Prisoner) return 0;

    // True when a Prisoner stands in the first reels of the line; the argument is the run length,
    // capped at ReelCount.
    const auto prisonerWithin = [&](int32_t reels) {
        for (int32_t reel = 0; reel < reels && reel < ReelCount; ++reel)
            if (symbols[reel] == Prisoner) return true;
        return false;
    };
    // A line that stays Wild to its end has no symbol pay, so the Wild pay alone decides it.
    int32_t symbolPay = run == Wild ? 0 : PayFor(run, length) * betPerLine;
    // The free-spin factor is 2, plus prisonerMultiplier when he is in the run, plus 2 for a real
    // Wild. With the starting multiplier of 2, a run holding both is paid six times.
    if (freeSpinsRunning) {
        int32_t factor = 2;
        if (prisonerWithin(length)) factor += prisonerMultiplier;
        if (realWild) factor += 2;
        symbolPay *= factor;
    }
    int32_t wildPay = wilds == 0 ? 0 : PayFor(Wild, wilds) * betPerLine;
    // A Wild run is only doubled in free spins, plus the prisoner's multiplier when he stands
    // among those leading reels; the extra 2 for a real Wild does not apply to it.
    if (freeSpinsRunning) wildPay *= 2 + (prisonerWithin(wilds) ? prisonerMultiplier : 0);

    // Five Wilds are counted in the session statistics only when the total bet is five per line
    // over all lines; with 15 lines that is 75.
    if (run == Wild && length == ReelCount && totalBet == lineCount * 5)
        ++CurrentSessionBlock().words[StatisticsWord::FiveWildLines];
    // The wild pay is weighed against the symbol pay before a wild doubles it.
    if (wildPay > symbolPay) {
        PayLine(line, Wild, wildPay);
        // A Wild win reports the number of leading wilds as its length.
        return wilds;
    }
    if (symbolPay <= 0) return 0;
    // In the base game a real Wild doubles the symbol pay after the comparison above. In free
    // spins its 2 is already part of the factor, so nothing more is added.
    if (realWild) {
        wildInWin = 1;
        if (!freeSpinsRunning) symbolPay *= 2;
    }
    PayLine(line, run, symbolPay);
    return length;
}

// With skipPrisonerCell set, the prisoner's cell is left out only while free spins run and he
// stands on it, since that cell reads as Prisoner on the lines.
int32_t RivIduvuSlotGameClass::CountScatters(bool skipPrisonerCell) const {
    int32_t count = 0;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            if (reelWindow[reel][row] != Scatter) continue;
            if (skipPrisonerCell && freeSpinsRunning && prisonerInPlace && reel == prisonerReel &&
                row == prisonerRow)
                continue;
            ++count;
        }
    return count;
}

void RivIduvuSlotGameClass::PayScatters() {
    // Three or more Scatters outside the prisoner's cell start the scatter pick. No credits are
    // recorded here: the award comes from the chosen reel's value in the pick.
    if (CountScatters(true) < 3) return;
    inGameBonusTriggered = 1;
    featureKind = ScatterPick;
    // Every Scatter cell is marked as winning, the prisoner's included, so each can be boxed and
    // animated.
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == Scatter) winCells[reel][row] = 1;
}

void RivIduvuSlotGameClass::CheckInGameBonusTrigger() {
    // Marks every cell whose id lies from first to last inclusive, which relies on those ids being
    // consecutive.
    const auto mark = [this](int32_t first, int32_t last) {
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                if (reelWindow[reel][row] >= first && reelWindow[reel][row] <= last) winCells[reel][row] = 1;
    };
    // The escape needs TowerA on reel 1, TowerB on reel 3 and TowerC on reel 5, each anywhere in
    // its column. It is tested first and returns, so it wins over a free-spin trigger on the same
    // spin.
    if (ShowsSymbol(reelWindow[0], TowerA) && ShowsSymbol(reelWindow[2], TowerB) &&
        ShowsSymbol(reelWindow[4], TowerC)) {
        inGameBonusTriggered = 1;
        featureKind = Escape;
        mark(TowerA, TowerC);
        return;
    }
    // Free spins cannot be won again while they run. They need the feature enabled, the prisoner
    // on reel 1 and the cop on reel 5.
    if (!freeSpinsRunning && freeSpinTriggerEnabled && ShowsSymbol(reelWindow[0], FSprisoner) &&
        ShowsSymbol(reelWindow[4], FScop)) {
        inGameBonusTriggered = 1;
        featureKind = FreeSpinTrigger;
        mark(FScop, FSprisoner);
    }
}

void RivIduvuSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    // Only a forced spin goes past here. The fixed stops replace the random ones only on the reels
    // a feature needs, and in the scatter case reels 4 and 5 each take their stop one time in
    // three.
    if (!forceFeature) return;
    switch (forcedOutcome) {
    case ScatterPick:
        stopTargets[0] = 24;
        stopTargets[1] = 24;
        stopTargets[2] = 39;
        if (RandomUInt32() % 3 == 0) stopTargets[3] = 24;
        if (RandomUInt32() % 3 == 0) stopTargets[4] = 39;
        break;
    case Escape:
        stopTargets[0] = 4;
        stopTargets[2] = 7;
        stopTargets[4] = 4;
        break;
    case FreeSpinTrigger:
        stopTargets[0] = 20;
        stopTargets[4] = 16;
        break;
    default:
        break;
    }
    // Forced spins cycle through outcomes 0, 1 and 2, and clearing the flag means each request
    // forces one spin only.
    forcedOutcome = forcedOutcome + 1 > 2 ? 0 : forcedOutcome + 1;
    forceFeature = 0;
}

void RivIduvuSlotGameClass::SetFeatureStartDelay() {
    // A free-spin trigger and each chase step begin at once, so the chase runs without a gap.
    // Every other feature waits 3000 ms.
    const bool chaseStep = inGameBonusTriggered && (featureKind == PrisonerRun || featureKind == CopRun);
    featureStartDelay = (freeSpinsTriggered || chaseStep) ? 0 : 3000;
}

// ----- The spin road -----

void RivIduvuSlotGameClass::UpdateSpin() {
    // Every looping music must be updated each frame to keep playing, whichever of them is
    // current.
    for (LoopingMusicClass* music : {freeSpinMusic.get(), bonusMusic.get(), jailbreakMusic.get()})
        if (music) music->Update();
    UpdateCountUpLoop();
    // A free spin follows the last one at once: the round runs until the cops catch the prisoner, so
    // neither the pause nor the spins left hold it.
    if (spinState == SpinState::Idle && freeSpinsRunning) {
        lineCycleStepped = 0;
        const uint32_t now = timeGetTime();
        // Unsigned subtraction stays correct when the clock wraps.
        if (now - leverStepTime > WinAnimStepMs) {
            winAnimStep = std::min(winAnimStep + 1, 4);
            leverStepTime = now;
        }
        ClearSpinResults();
        Spin();
        return;
    }
    FiveReelSlotGameClass::UpdateSpin();
}

// Clears the spin's results and ends the spin with CopRun as the pending feature, which
// StartInGameBonus then begins as the cops' run.
void RivIduvuSlotGameClass::QueueCopRun() {
    ClearSpinResults();
    inGameBonusTriggered = 1;
    featureKind = CopRun;
    EndSpin();
}

// A free spin that won counts up as usual. A spin with no win goes straight to the cops, first
// closing the round through OnFreeSpinsExhausted when no spins are left.
void RivIduvuSlotGameClass::CountUpFreeSpinWin() {
    if (freeSpinWin > 0) {
        FiveReelSlotGameClass::CountUpFreeSpinWin();
        return;
    }
    if (freeSpinsLeft <= 0) OnFreeSpinsExhausted();
    QueueCopRun();
}

int32_t RivIduvuSlotGameClass::ContinueFreeSpins() {
    // Acts only while wins are being shown; otherwise the caller gets 0 and nothing changes.
    if (spinState != SpinState::ShowWins) return 0;
    if (freeSpinWin > 0) return FiveReelSlotGameClass::ContinueFreeSpins();
    if (freeSpinsLeft <= 0) OnFreeSpinsExhausted();
    QueueCopRun();
    return 0;
}

// ----- Features: dispatch -----

void RivIduvuSlotGameClass::StartInGameBonus() {
    // Starts the feature that the trigger checks or the chase stored in featureKind.
    switch (featureKind) {
    case ScatterPick:
        StartScatterPick();
        break;
    case Escape:
        StartEscape();
        break;
    case FreeSpinTrigger:
        StartChaseTrigger();
        break;
    case PrisonerRun:
        StartPrisonerRun();
        break;
    case CopRun:
        StartCopRun();
        break;
    default:
        // Any other kind clears the trigger and ends the spin, so no unknown feature can hold the
        // game.
        inGameBonusTriggered = 0;
        EndSpin();
        break;
    }
}

void RivIduvuSlotGameClass::UpdateBonusGame() {
    // In-game features come first. The escape towers have their own animation, and the free-spin
    // trigger, prisoner run and cop run all share the chase. The prison wall runs only when no
    // in-game feature is set.
    if (inGameBonusTriggered) {
        if (featureKind == ScatterPick)
            UpdateScatterPick();
        else if (featureKind == Escape)
            UpdateTowerAnimation();
        else
            UpdateChase();
    } else if (bonusTriggered) {
        UpdateEscapeWall();
    }
}

void RivIduvuSlotGameClass::DrawBonusGame() {
    if (inGameBonusTriggered) {
        if (featureKind == ScatterPick)
            DrawScatterPick();
        else if (featureKind == Escape)
            DrawTowerAnimation();
        else
            DrawChase();
    } else if (bonusTriggered) {
        DrawEscapeWall();
    }
}

// Always returns false. In the scatter pick a click on a Scatter reel picks that reel, stops
// further picks and restarts the Scatter movie from frame 0. While the cops have made an arrest, a
// click sends the car away.
bool RivIduvuSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    if (inGameBonusTriggered) {
        if (featureKind == ScatterPick && spinState == PickWaiting) {
            const int32_t reel = ScatterReelAt(x, y);
            if (reel < 0) return false;
            selection = reel;
            spinState = PickReveal;
            PlayOnceIfAudible(scatterSample, EffectsVolumePercent());
            if (ZandorBinkMovie* movie = symbolMovies[Scatter]) {
                movie->ShowFrame(0);
                movie->Play(true);
            }
        } else if (featureKind == CopRun && spinState == Busted) {
            SendCarAway();
        }
        return false;
    }
    // On the wall the intro ignores clicks while the view scrolls. A search click opens the window
    // under the pointer, and the award screen collects.
    if (spinState == WallIntro && !scrollingDown && !scrollingUp) {
        spinState = WallSearch;
        selection = -1;
    } else if (spinState == WallSearch) {
        OpenWindowAt(x, y);
    } else if (spinState == AwardShown) {
        CollectEscapeAward();
    }
    return false;
}

// Every in-game bonus keeps the spin's win as shown: it counts while one is due or under way, and the
// scatter pick's award once the chosen reel's value is shown. On the prison wall the credits found
// times the multiplier found are won, then the award shown once the collect window opens.
int64_t RivIduvuSlotGameClass::UnpaidFeatureWinnings() const {
    // Nothing is owed while a hand pay is in progress.
    if (spinState == SpinState::HandPay) return 0;
    if (inGameBonusTriggered) {
        int64_t owed = SpinWinOnShow(*this);
        // The scatter award is the chosen reel's value times the total bet, doubled in free spins.
        // A value of 5 at a total bet of 30 adds 150, or 300 in free spins.
        if (inGameBonusRunning && featureKind == ScatterPick && spinState >= PickValueShown &&
            spinState <= PickPay && selection >= 0 && selection < ReelCount)
            owed += int64_t{scatterValues[selection]} * totalBet * (freeSpinsRunning ? 2 : 1);
        return owed;
    }
    if (!bonusGameRunning || !bonusTriggered) return 0;
    if (spinState == AwardShown) return escapeAward;
    // During the search the owed sum is the multiplier found times the credits collected; the
    // states from AwardShown on are covered above.
    if (spinState >= WallIntro && spinState <= WindowOpening)
        return int64_t{escapeMultiplier} * escapeCollected;
    return 0;
}

// Draws the common backdrop of a feature screen: plate, meters, logo, line-bet overlays and name
// plate.
void RivIduvuSlotGameClass::DrawFeatureBase() {
    if (reelPlatePicture) reelPlatePicture->Draw(0, 0);
    DrawMeters();
    DrawLogo();
    DrawLineBetOverlays();
    DrawNamePlate();
}

// ----- Statistics -----

void RivIduvuSlotGameClass::RecordBonusStatistics() {
    // Each feature round is recorded in its own group as its credit win times the denomination;
    // the escape uses escapeAward, the others their lineWins slots.
    RecordFeatureRound(StatisticsWord::FeatureGroupA, int64_t{escapeAward} * denomination);
}

void RivIduvuSlotGameClass::RecordScatterRound() {
    RecordFeatureRound(StatisticsWord::FeatureGroupB, int64_t{lineWins[scatterLineIndex]} * denomination);
}

void RivIduvuSlotGameClass::RecordFreeSpinStatistics() {
    RecordFeatureRound(StatisticsWord::FeatureGroupC, int64_t{lineWins[freeSpinLineIndex]} * denomination);
}

void RivIduvuSlotGameClass::SaveMachineStatistics() {
    // Nothing is saved without a client or available statistics. Otherwise the three feature
    // groups are added to the record before the base save writes it.
    if (!client || !statisticsAvailable) return;
    for (int32_t group :
         {StatisticsWord::FeatureGroupA, StatisticsWord::FeatureGroupB, StatisticsWord::FeatureGroupC})
        AddFeatureGroupToRecord(group);
    FiveReelSlotGameClass::SaveMachineStatistics();
}

void RivIduvuSlotGameClass::FillStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record) {
    static constexpr const char* BonusLabels[4] = {
        "Number of Bonus Rounds:", "Average Bonus Win:", "Largest Bonus Win:", "Total Bonus Winnings:"};
    static constexpr const char* ScatterLabels[4] = {"Number of Scatter Rounds:", "Average Scatter Win:",
                                                     "Largest Scatter Win:", "Total Scatter Winnings:"};
    static constexpr const char* FreeSpinLabels[4] = {"Number of Free Spin Rounds:", "Average Free Spin Win:",
                                                      "Largest Free Spin Win:", "Total Free Spin Winnings:"};
    // The base rows come first, then each feature group with its four labels. The positions passed
    // step by five, from 22.
    FiveReelSlotGameClass::FillStatisticsPanel(list, record);
    FillFeatureRows(list, record, 22, StatisticsWord::FeatureGroupA, BonusLabels);
    FillFeatureRows(list, record, 27, StatisticsWord::FeatureGroupB, ScatterLabels);
    FillFeatureRows(list, record, 32, StatisticsWord::FeatureGroupC, FreeSpinLabels);
}

// ----- Sounds -----

void RivIduvuSlotGameClass::LoadSounds() {
    // The engine's standard samples are only opened here if the standard loader made them; the
    // machine's own samples are made when empty.
    LoadStandardSlotSounds();
    const std::pair<ZandorSample*, const char*> engineFiles[] = {
        {reelStopSample, "BHReelStop.mp3"},
        {leverSample, "BHLeverPull.mp3"},
        {spinMusicSample, "BHStoryboard.mp3"},
        {extraSample, "BHWild.mp3"},
    };
    for (const auto& [sample, name] : engineFiles)
        if (sample) sample->OpenStream(SoundPath(name));
    OpenOwnStream(countUpLoopSample, "BHCounterLoop.wav");
    OpenOwnStream(countUpStingerSample, "BHStinger.wav");
    char name[96];
    for (int i = 0; i < 3; ++i) {
        std::snprintf(name, sizeof name, "BHBonusTrig%d.mp3", i + 1);
        OpenOwnStream(bonusTriggerSamples[i], name);
    }
    for (int i = 0; i < 5; ++i) {
        std::snprintf(name, sizeof name, "BHScatterTrig%d.mp3", i + 1);
        OpenOwnStream(scatterTriggerSamples[i], name);
    }
    for (int i = 0; i < 2; ++i) {
        std::snprintf(name, sizeof name, "BHFreeSpinTrig%d.mp3", i + 1);
        OpenOwnStream(freeSpinTriggerSamples[i], name);
    }
    OpenMusic(bonusMusic, "BHBonusMusic.mp3", BonusMusicRelayMs);
    OpenMusic(jailbreakMusic, "BHJailbreakLoop.mp3", JailbreakMusicRelayMs);
    OpenMusic(freeSpinMusic, "BHSpinMusic.mp3", FreeSpinMusicRelayMs);
    OpenOwnStream(shovelSample, "BHThrowShovel.mp3");
    OpenOwnStream(climbSample, "Bonus\\BHPrisonerClimb1.mp3");
    OpenOwnStream(jumpSample, "Bonus\\BHPrisonerJump1.mp3");
    OpenOwnStream(mouseOverSample, "Bonus\\BHMouseOver.mp3");
    OpenOwnStream(carInSample, "Bonus\\FreeSpins\\BHBustedCarIn.mp3");
    OpenOwnStream(carAwaySample, "Bonus\\FreeSpins\\BHBustedCarAway.mp3");
    OpenOwnStream(copRunSample, "Bonus\\FreeSpins\\BHCopRunLoop.wav");
    OpenOwnStream(prisonerRunSample, "Bonus\\FreeSpins\\BHPrisonerRunLoop.wav");
    OpenOwnStream(scatterSample, "BHScatter.mp3");
    for (int i = 0; i < 5; ++i) {
        std::snprintf(name, sizeof name, "Bonus\\Scatter\\BHScatterMult%d.mp3", i + 1);
        OpenOwnStream(scatterMultSamples[i], name);
    }
    for (int i = 0; i < 3; ++i) {
        std::snprintf(name, sizeof name, "Bonus\\Pickem\\BHCredits%d.mp3", i + 1);
        OpenOwnStream(creditsSamples[i], name);
    }
    OpenOwnStream(findMultSample, "Bonus\\Pickem\\BHFindMult.mp3");
    OpenOwnStream(collectSample, "Bonus\\Pickem\\BHCollect.mp3");
    OpenOwnStream(voiceSample, "Bonus\\Pickem\\BullhornVoice\\BHFindPrisoner1.mp3");
}

void RivIduvuSlotGameClass::UnloadSounds() {
    UnloadStandardSlotSounds();
    // Resetting an Owned slot frees what it holds; the engine's standard samples are freed by
    // UnloadStandardSlotSounds.
    for (Owned<LoopingMusicClass>* music : {&bonusMusic, &jailbreakMusic, &freeSpinMusic})
        music->reset();
    for (Owned<ZandorSample>* sample : {&shovelSample, &climbSample, &jumpSample, &carInSample,
                                        &carAwaySample, &copRunSample, &prisonerRunSample, &mouseOverSample,
                                        &scatterSample, &findMultSample, &collectSample, &voiceSample})
        sample->reset();
    for (Owned<ZandorSample>& sample : bonusTriggerSamples)
        sample.reset();
    for (Owned<ZandorSample>& sample : scatterTriggerSamples)
        sample.reset();
    for (Owned<ZandorSample>& sample : freeSpinTriggerSamples)
        sample.reset();
    for (Owned<ZandorSample>& sample : scatterMultSamples)
        sample.reset();
    for (Owned<ZandorSample>& sample : creditsSamples)
        sample.reset();
}

void RivIduvuSlotGameClass::PlayWinSound() {
    WinSoundOptions options;
    // CopB picks one of two sounds at random and King one of three. A null return leaves the
    // symbol to WinSoundFiles.
    options.winFile = [](int32_t symbol) -> const char* {
        if (symbol == CopB) return CopBSounds[RandomUInt32() & 1];
        if (symbol == King) return KingSounds[RandomUInt32() % 3];
        return nullptr;
    };
    PlayBestLineWinSound(WinSoundFiles, options);
}

void RivIduvuSlotGameClass::PlayAnticipationSound(int32_t reel, const int32_t* symbols) {
    const int32_t volume = EffectsVolumePercent();
    // Scatter stings play in order, one per reel that shows a Scatter. Scatters on reels 1 and 4
    // play stings 0 and 1. A lone Scatter on reel 5 plays nothing, because that reel needs two
    // earlier stings.
    if (symbols && (symbols[0] == Scatter || symbols[1] == Scatter || symbols[2] == Scatter)) {
        // Reels 4 and 5 only carry on what the first three began.
        const bool due = reel <= 2 || (reel == 3 && scatterAnticipationCount >= 1) ||
                         (reel == 4 && scatterAnticipationCount >= 2);
        // The count indexes five stings, so it must stay within 0 to 4.
        if (due && scatterAnticipationCount >= 0 && scatterAnticipationCount < 5) {
            PlayOnceIfAudible(scatterTriggerSamples[scatterAnticipationCount], volume);
            ++scatterAnticipationCount;
        }
    }
    // The free-spin stings play only outside free spins: one when reel 1 stops with the prisoner,
    // one when reel 5 adds the cop.
    const bool prisoner = ShowsSymbol(reelWindow[0], FSprisoner);
    if (!freeSpinsRunning) {
        if (reel == 0 && prisoner) PlayOnceIfAudible(freeSpinTriggerSamples[0], volume);
        if (reel == 4 && prisoner && ShowsSymbol(reelWindow[4], FScop))
            PlayOnceIfAudible(freeSpinTriggerSamples[1], volume);
    }
    // The tower stings build up: reel 1 with TowerA, then reel 3 with TowerB as well, then reel 5
    // with TowerC as well.
    const bool towerA = ShowsSymbol(reelWindow[0], TowerA);
    const bool towerB = ShowsSymbol(reelWindow[2], TowerB);
    if (reel == 0 && towerA) PlayOnceIfAudible(bonusTriggerSamples[0], volume);
    if (reel == 2 && towerA && towerB) PlayOnceIfAudible(bonusTriggerSamples[1], volume);
    if (reel == 4 && towerA && towerB && ShowsSymbol(reelWindow[4], TowerC))
        PlayOnceIfAudible(bonusTriggerSamples[2], volume);
}

void RivIduvuSlotGameClass::StartFreeSpinMusic() {
    const int32_t volume = MusicVolumePercent();
    // Music stays silent at zero music volume.
    if (freeSpinMusic && volume > 0) freeSpinMusic->Play(volume);
}

void RivIduvuSlotGameClass::StopFreeSpinMusic() {
    if (freeSpinMusic) freeSpinMusic->Stop();
}

// ----- Graphics -----

namespace {
using Riv = RivIduvuSlotGameClass;
constexpr const char* WindowFiles[] = {"Window0.jpg", "Window1.jpg", "Window2.jpg"};
constexpr const char* BarsFiles[] = {"wB0.psd", "wB1.psd", "wB2.psd", "wB3.psd", "wB4.psd", "wB5.psd"};
// By EscapeFigure; the prisoner comes later, with its movie.
constexpr const char* AnimalFiles[] = {"pBat.psd", "pCat.psd", "pPigeon.psd", "pRat.psd"};
// The four nulls leave figurePictures 0 to 3 to the animals, so the prisoner picture lands at slot
// 4.
constexpr const char* PrisonerFiles[] = {nullptr, nullptr, nullptr, nullptr, "pPrisoner.psd"};
// The side pictures load left and right by turns.
constexpr const char* SideLeftFiles0[] = {"SideL0.jpg"};
constexpr const char* SideRightFiles0[] = {"SideR0.jpg"};
// The nulls keep slot 0 for the first side pictures, so the second pair lands at slot 1.
constexpr const char* SideLeftFiles1[] = {nullptr, "SideL1.jpg"};
constexpr const char* SideRightFiles1[] = {nullptr, "SideR1.jpg"};
// By EscapeContent.
constexpr const char* LabelFiles[] = {"tCollect.psd", "tCredits.psd", "tKeepSearching.psd",
                                      "tMultiplier.psd"};

// Each row pairs a progress value with a plan action or a member step, and the member steps get
// that value. OpenSymbolMoviesStep appears three times and does different work at 30, 35 and 40. A
// Folder row comes before each picture group, which loads from the folder named just before it.
constexpr LoadRow<Riv> LoadSteps[] = {
    {0, Plan::Standard()},
    {5, Plan::SlotPictures(SymbolCount)},
    {5, Plan::ForgetWinBoxes()},
    {5, Plan::AllocateLogo(1)},
    {10, Plan::Folder(GfxFolder)},
    {10, Plan::ReelPlate("ReelPlate.jpg")},
    {10, Plan::PayTablePages("Payglass\\Payglass0%d.jpg")},
    {10, Plan::LineBetOverlays("LineBetOverlayL.psd", "LineBetOverlayR.psd")},
    {20, &Riv::LoadSymbolJpegsStep},
    {25, Plan::Paylines()},
    {30, &Riv::OpenSymbolMoviesStep},
    {35, &Riv::OpenSymbolMoviesStep},
    {40, &Riv::OpenSymbolMoviesStep},
    {45, &Riv::OpenLogoMovieStep},
    {45, Plan::Logo(LogoPattern, 1, false, 12000, true)},
    // The features' pictures, fonts and movies.
    {50, Plan::Folder(SymbolsFolder)},
    {50, &Riv::pickPicture, "sPickOne.psd", true},
    {50, &Riv::tagPicture, "sTag.psd", true},
    {50, &Riv::LoadAwardFontsStep},
    {55, &Riv::LoadSmallFontsStep},
    {55, Plan::Folder(SymbolsFolder)},
    {55, &Riv::towerCFrontPicture, "TowerCFront.psd", true},
    {55, &Riv::escapedTagPicture, "EscapedTag.psd", true},
    {55, &Riv::symbolDarkener, "SymbolDarkener.psd", true},
    {55, &Riv::OpenDiveMovieStep},
    {55, &Riv::towerCEndPicture, "TowerCend.jpg", false},
    {60, Plan::Folder(BonusFolder)},
    {60, &Riv::instructionsPicture, "PopInstructions.psd", true},
    LoadRow<Riv>::Each<&Riv::windowPictures>(60, WindowFiles, false),
    LoadRow<Riv>::Each<&Riv::barsPictures>(60, BarsFiles, true),
    {65, Plan::Folder(BonusFolder)},
    {65, &Riv::mouseOverPicture, "MO.psd", true},
    LoadRow<Riv>::Each<&Riv::figurePictures>(65, AnimalFiles, true),
    {65, &Riv::awardPicture, "PopAward.psd", true},
    {70, Plan::Folder(BonusFolder)},
    LoadRow<Riv>::Each<&Riv::sideLeftPictures>(70, SideLeftFiles0, false),
    LoadRow<Riv>::Each<&Riv::sideRightPictures>(70, SideRightFiles0, false),
    LoadRow<Riv>::Each<&Riv::sideLeftPictures>(70, SideLeftFiles1, false),
    LoadRow<Riv>::Each<&Riv::sideRightPictures>(70, SideRightFiles1, false),
    {70, &Riv::spotlightLeftPicture, "SpotLightL.psd", true},
    {70, &Riv::spotlightRightPicture, "SpotLightR.psd", true},
    {70, &Riv::spotShadowPicture, "SpotShadow.psd", true},
    LoadRow<Riv>::Each<&Riv::labelPictures>(70, LabelFiles, true),
    {70, &Riv::OpenPrisonerMovieStep},
    LoadRow<Riv>::Each<&Riv::figurePictures>(70, PrisonerFiles, true),
    {70, &Riv::OpenMeterMovieStep},
    {75, Plan::Folder(SymbolsFolder)},
    {75, &Riv::freeSpinBackground, "FSback00.jpg", false},
    {80, &Riv::OpenCopMoviesStep},
    {85, &Riv::OpenCopRunRightMoviesStep},
    {90, &Riv::OpenPrisonerMoviesStep},
    {95, &Riv::OpenCarMovieStep},
    {95, Plan::Folder(SymbolsFolder)},
    {95, &Riv::freeSpinPopPicture, "FreeSpinPop.psd", true},
    {95, &Riv::bustedPicture, "FreeSpinBusted.psd", true},
};
} // namespace

void RivIduvuSlotGameClass::LoadGraphics() {
    RunLoadPlan(LoadSteps);
}

// The symbols are JPEGs named by symbol; the graphics folder stays the machine's.
void RivIduvuSlotGameClass::LoadSymbolJpegsStep(int32_t) {
    // SymbolNames is indexed by symbol id and symbolPictures by id - 1. The pictures are made by
    // the SlotPictures row at progress 5, which comes before this step at 20.
    for (int32_t symbol = 1; symbol <= SymbolCount; ++symbol) {
        char name[128];
        std::snprintf(name, sizeof name, "%s%s.jpg", SymbolsFolder, SymbolNames[symbol]);
        symbolPictures[symbol - 1]->LoadJpeg(name);
    }
}

// The symbols' win movies in three steps from 30, each with its loop and pause settings.
void RivIduvuSlotGameClass::OpenSymbolMoviesStep(int32_t progress) {
    const auto openSymbolMovies = [&](int32_t first, int32_t last) {
        for (int32_t symbol = first; symbol <= last; ++symbol) {
            MakeIfEmpty(symbolMovies[symbol]);
            // The free-spin pair has movie objects that are never opened.
            if (IsChaseSymbol(symbol)) continue;
            char name[128];
            std::snprintf(name, sizeof name, "%s%s.bik", MovieSymbolsFolder, SymbolNames[symbol]);
            symbolMovies[symbol]->Open(name, false);
        }
    };
    // Progress 30 opens Ace to BarTriple and 35 opens CopB to Queen; any other value, 40 in the
    // plan, opens TowerA to Wild with their loop, rate and pause settings.
    if (progress == 30) {
        openSymbolMovies(Ace, BarTriple);
    } else if (progress == 35) {
        openSymbolMovies(CopB, Queen);
        // CopB's movie loops back to frame 27 rather than 0.
        symbolMovies[CopB]->SetLoopStartFrame(27);
    } else {
        openSymbolMovies(TowerA, Wild);
        symbolMovies[TowerA]->SetLoopStartFrame(7);
        symbolMovies[Wild]->SetLoopStartFrame(9);
        symbolMovies[TowerC]->ReopenWithFrameRate(15);
        symbolMovies[Scatter]->SetLoopDelay(1500);
        // The Scatter movie pauses on its frame count, and each loop waits 1500 ms.
        symbolMovies[Scatter]->SetPauseFrame(symbolMovies[Scatter]->GetFrameCount());
    }
}

void RivIduvuSlotGameClass::OpenLogoMovieStep(int32_t) {
    OpenMovie(logoMovie, LogoMovie, false);
}

namespace {
// The award fonts and the small fonts differ in cell size, glyph width table and the last
// character passed. Both read from GfxFolder.
void LoadFont(Owned<FontClass>& slot, const char* file, bool award) {
    const std::string path = std::string(GfxFolder) + file;
    if (award)
        MakeIfEmpty(slot)->Init(27, 53, path, 14, AwardFontWidths, 14, ',');
    else
        MakeIfEmpty(slot)->Init(18, 28, path, 11, SmallFontWidths, 11, '/');
}
} // namespace

void RivIduvuSlotGameClass::LoadAwardFontsStep(int32_t) {
    LoadFont(awardFont, "AwardFont27x53.psd", true);
    LoadFont(awardGreyFont, "AwardGreyFont27x53.psd", true);
}

void RivIduvuSlotGameClass::LoadSmallFontsStep(int32_t) {
    LoadFont(redFont, "RedFont18x28.psd", false);
    LoadFont(greySmallFont, "GreyFont18x28.psd", false);
}

void RivIduvuSlotGameClass::OpenDiveMovieStep(int32_t) {
    OpenMovie(diveMovie, std::string(SymbolsFolder) + "PrisonerDive.bik", true);
}

void RivIduvuSlotGameClass::OpenPrisonerMovieStep(int32_t) {
    OpenMovie(prisonerMovie, std::string(BonusFolder) + "pPrisoner.bik", true);
}

void RivIduvuSlotGameClass::OpenMeterMovieStep(int32_t) {
    OpenMovie(meterMovie, std::string(BonusFolder) + "BonusMeter.bik", true);
}

void RivIduvuSlotGameClass::OpenCopMoviesStep(int32_t) {
    const std::string folder = FreeSpinFolder;
    OpenMovie(copJumpOutMovie, folder + "FScopJumpOut.bik", true);
    OpenMovie(copTurnLeftMovie, folder + "FScopTurnLeft.bik", true);
    OpenMovie(copTurnRightMovie, folder + "FScopTurnRight.bik", true);
    // Every slot of copRunLeftMovies opens the same file as a movie of its own.
    for (Owned<ZandorBinkMovie>& movie : copRunLeftMovies)
        OpenMovie(movie, folder + "FScopRunLeft.bik", true);
}

void RivIduvuSlotGameClass::OpenCopRunRightMoviesStep(int32_t) {
    for (Owned<ZandorBinkMovie>& movie : copRunRightMovies)
        OpenMovie(movie, std::string(FreeSpinFolder) + "FScopRunRight.bik", true);
}

void RivIduvuSlotGameClass::OpenPrisonerMoviesStep(int32_t) {
    const std::string folder = FreeSpinFolder;
    OpenMovie(prisonerJumpOutMovie, folder + "FSprisnerJumpOut.bik", true);
    OpenMovie(prisonerTurnLeftMovie, folder + "FSprisnerTurnLeft.bik", true);
    OpenMovie(prisonerTurnRightMovie, folder + "FSprisnerTurnRight.bik", true);
    OpenMovie(prisonerRunLeftMovie, folder + "FSprisnerRunLeft.bik", true);
    OpenMovie(prisonerRunRightMovie, folder + "FSprisnerRunRight.bik", true);
}

void RivIduvuSlotGameClass::OpenCarMovieStep(int32_t) {
    OpenMovie(carMovie, std::string(FreeSpinFolder) + "CopCar.bik", true);
}

// The pictures are the plan's; the fonts and movies are freed here.
void RivIduvuSlotGameClass::UnloadBonusGraphics() {
    for (Owned<FontClass>* font : {&awardFont, &awardGreyFont, &redFont, &greySmallFont})
        font->reset();
    for (Owned<ZandorBinkMovie>* movie :
         {&diveMovie, &prisonerMovie, &meterMovie, &copJumpOutMovie, &copTurnLeftMovie, &copTurnRightMovie,
          &prisonerJumpOutMovie, &prisonerTurnLeftMovie, &prisonerTurnRightMovie, &prisonerRunLeftMovie,
          &prisonerRunRightMovie, &carMovie})
        movie->reset();
    for (Owned<ZandorBinkMovie>& movie : copRunLeftMovies)
        movie.reset();
    for (Owned<ZandorBinkMovie>& movie : copRunRightMovies)
        movie.reset();
}

void RivIduvuSlotGameClass::UnloadGraphics() {
    // The planned pictures go first, then this machine's fonts and movies, the logo movie and the
    // symbol movies.
    UnloadPlannedGraphics();
    UnloadBonusGraphics();
    logoMovie.reset();
    for (Owned<ZandorBinkMovie>& movie : symbolMovies)
        movie.reset();
}

// ----- Drawing the base game -----

void RivIduvuSlotGameClass::DrawReel(int32_t reel) {
    AnimatedCellsRule rule;
    static constexpr int32_t TowerASymbols[] = {TowerA};
    // TowerA is handed to the engine as the reel drawing's trigger symbol, and CanAnimateSymbol is
    // cast to the base member type so the rule can call it.
    rule.triggerSymbols = TowerASymbols;
    rule.mayAnimate =
        static_cast<bool (FiveReelSlotGameClass::*)(int32_t)>(&RivIduvuSlotGameClass::CanAnimateSymbol);
    DrawReelWithoutAnimatedWinCells(reel, rule);
    // The cover below is drawn only during free spins, with no cross-fade running and the
    // background loaded.
    if (reel < 0 || reel >= ReelCount || crossFadeRunning || !freeSpinsRunning || !freeSpinBackground) return;
    const uint32_t now = timeGetTime();
    // After the last free spin, once the win cycle has been done for over RoundEndWaitMs, the
    // cells show their symbols again.
    if (freeSpinsLeft == 0 && winCycleDone && now - winCycleDoneTime > RoundEndWaitMs) return;
    // The prisoner and the cop have left their symbols during free spins.
    for (int32_t row = 0; row < RowCount; ++row)
        if (IsChaseSymbol(reelWindow[reel][row])) {
            const Point cell = CellAt(reel, row);
            freeSpinBackground->Draw(cell.x, cell.y);
        }
}

void RivIduvuSlotGameClass::DrawWinningSymbols() {
    // The first pass notes each symbol with a winning cell and a movie; the second starts or
    // updates those movies, once per symbol rather than per cell.
    bool noted[SymbolCount + 1] = {};
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            const int32_t symbol = reelWindow[reel][row];
            if (winCells[reel][row] && symbol >= 1 && symbol <= SymbolCount && symbolMovies[symbol])
                noted[symbol] = true;
        }
    for (int32_t symbol = 1; symbol <= SymbolCount; ++symbol) {
        // Symbols from TowerB to Scatter are drawn but not started here; the Scatter movie, for
        // one, is started by the pick click.
        if (!noted[symbol] || (symbol >= TowerB && symbol <= Scatter)) continue;
        ZandorBinkMovie* movie = symbolMovies[symbol];
        if (movie->IsPlaying()) {
            movie->Update();
        } else {
            movie->ShowFrame(0);
            movie->Play(true);
        }
    }
    // Draws the tag and the reel's scatter value with "/" at the cell's centre.
    const auto drawTag = [this](FontClass* font, int32_t reel, Point cell) {
        if (tagPicture) tagPicture->Draw(cell.x, cell.y);
        char text[16];
        std::snprintf(text, sizeof text, "%d/", scatterValues[reel]);
        if (font) font->DrawText(cell.x + 58, cell.y + 52, text, kFontCenter | kFontCenterVertical);
    };
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            const int32_t symbol = reelWindow[reel][row];
            const Point cell = CellAt(reel, row);
            if (winCells[reel][row] && symbol >= 1 && symbol <= SymbolCount && noted[symbol]) {
                symbolMovies[symbol]->Draw(cell.x, cell.y, cell.x + CellWidth, cell.y + CellHeight);
                // The chosen reel's Scatter gets its value in the award font over its movie.
                if (symbol == Scatter && scatterValuesShown && reel == selection)
                    drawTag(awardFont, reel, cell);
                continue;
            }
            if (symbol != Scatter) continue;
            // Scatters not winning show a grey value tag once values are revealed. Before that
            // only the prisoner's cell redraws the still Scatter, over whatever the chase left.
            if (scatterValuesShown) {
                drawTag(awardGreyFont, reel, cell);
            } else if (reel == prisonerReel && row == prisonerRow) {
                if (ZandorSurface* picture = SymbolPicture(Scatter)) picture->Draw(cell.x, cell.y);
            }
        }
}

void RivIduvuSlotGameClass::RestartAnimations() {
    scatterValuesShown = 0;
    // Every symbol movie but the Scatter's goes back to frame 0, and the scatter values are hidden
    // again.
    for (int32_t symbol = 1; symbol <= SymbolCount; ++symbol)
        if (symbol != Scatter && symbolMovies[symbol]) symbolMovies[symbol]->ShowFrame(0);
}

void RivIduvuSlotGameClass::DrawTopOverlay() {
    // Drawn only while free spins run and the prisoner stands on a valid cell; he shows as his
    // turn-left movie with his multiplier and "/".
    if (!freeSpinsRunning || !prisonerInPlace || prisonerReel < 0 || prisonerRow < 0) return;
    const Point cell = CellAt(prisonerReel, prisonerRow);
    if (prisonerTurnLeftMovie)
        prisonerTurnLeftMovie->Draw(cell.x, cell.y, cell.x + CellWidth, cell.y + CellHeight);
    char text[16];
    std::snprintf(text, sizeof text, "%d/", prisonerMultiplier);
    if (awardFont) awardFont->DrawText(cell.x + 58, cell.y + 52, text, kFontCenter | kFontCenterVertical);
}

void RivIduvuSlotGameClass::DrawInGameBonusTrigger() {
    // Only the escape redraws the TowerA pictures during its trigger.
    if (featureKind != Escape) return;
    ZandorSurface* tower = SymbolPicture(TowerA);
    if (!tower) return;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == TowerA) tower->Draw(CellAt(reel, row).x, CellAt(reel, row).y);
}

void RivIduvuSlotGameClass::DrawFreeSpinsTrigger() {
    if (!freeSpinBackground) return;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (IsChaseSymbol(reelWindow[reel][row]))
                freeSpinBackground->Draw(CellAt(reel, row).x, CellAt(reel, row).y);
}

void RivIduvuSlotGameClass::DrawLogo() {
    // A logo movie that did not open leaves the logo at rest.
    if (spinState == SpinState::ShowWins && spinWin > 0 && logoMovie && logoMovie->GetFrameCount() > 0) {
        // The first frame of a winning display draws the still logo and starts the movie, which
        // loops back to frame 10. Later frames play it in its fixed box.
        if (!logoMovie->IsPlaying()) {
            FiveReelSlotGameClass::DrawLogo();
            logoMovie->ShowFrame(0);
            logoMovie->SetLoopStartFrame(10);
            logoMovie->Play(true);
            return;
        }
        logoMovie->Update();
        logoMovie->Draw(402, 520, 797, 598);
        return;
    }
    // With no win showing, the movie is stopped so that the next win starts it from frame 0.
    if (logoMovie) logoMovie->Stop();
    FiveReelSlotGameClass::DrawLogo();
}

void RivIduvuSlotGameClass::DrawDashboardMessage() {
    // In free spins the dashboard shows the round's running total in yellow from the free-spin
    // line slot, then the total paid once a win is shown.
    if (!freeSpinsRunning) {
        FiveReelSlotGameClass::DrawDashboardMessage();
        return;
    }
    Tint(infoFontB, RgbColour{255, 255, 0});
    if (dashboard::Shows(infoFontB)) {
        char text[64];
        std::snprintf(text, sizeof text, "TOTAL: %d", lineWins[freeSpinLineIndex]);
        DrawInBox(infoFontB, freeSpinTotalBox, text, CentreVertically);
    }
    if (spinState == SpinState::ShowWins && lastWin > 0) DrawTotalPaid();
}

// The win boxes of the features: the escape paid, the in-game bonuses and the free spins.
void RivIduvuSlotGameClass::DrawFeatureWinBox(WinBox box) {
    const uint32_t now = timeGetTime();
    // A change of shown line reloads the animated box frames: the scatter pick's in-game box uses
    // the scatter frames, every other box the bonus frames.
    if (shownLineChanged) {
        const bool scatterBoxes = box == WinBox::InGameBonus && featureKind == ScatterPick;
        LoadWinBoxPictures(scatterBoxes ? "ScatterBoxAnim\\ScatterBox%d.psd"
                                        : "BonusBoxAnim\\BonusBox%d.psd");
        Tint(infoFontA, RgbColour{255, 255, 255});
        shownLineChanged = 0;
    }
    if (box == WinBox::InGameBonus && spinState == SpinState::FeaturePending && featureKind == Escape &&
        symbolDarkener) {
        // The darkener over the non-tower cells fades in at one alpha step per 3 ms. After 300 ms
        // alpha is 100, and it is full at 255 from 765 ms.
        const int32_t alpha = static_cast<int32_t>(std::min<uint32_t>((now - featureStartTime) / 3, 255));
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                if (!IsTower(reelWindow[reel][row]))
                    symbolDarkener->DrawBlended(CellAt(reel, row).x, CellAt(reel, row).y, alpha);
    }
    // Chooses the symbols to box for each box kind, and for the in-game box by featureKind.
    const auto boxed = [&](int32_t symbol) {
        if (box == WinBox::BonusGame) return IsTower(symbol);
        if (box == WinBox::FreeSpins) return IsChaseSymbol(symbol);
        if (featureKind == ScatterPick) return symbol == Scatter;
        if (featureKind == Escape) return IsTower(symbol);
        return featureKind == FreeSpinTrigger && IsChaseSymbol(symbol);
    };
    // winAnimStep indexes the five box frames, so it must be 0 to 4 and the frame must be loaded.
    if (winAnimStep >= 0 && winAnimStep < 5 && winBoxFrames[winAnimStep])
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                if (winCells[reel][row] && boxed(reelWindow[reel][row]))
                    winBoxFrames[winAnimStep]->Draw(CellAt(reel, row).x - 3, CellAt(reel, row).y - 11);
    char text[64];
    char number[32];
    // While the feature waits to start, its name is announced; free spins are announced only
    // through the in-game box.
    if (spinState == SpinState::FeaturePending) {
        const char* announced = nullptr;
        if (featureKind == ScatterPick) announced = "SCATTER BONUS ACTIVATED";
        if (featureKind == Escape) announced = "ESCAPE BONUS ACTIVATED";
        if (featureKind == FreeSpinTrigger && box == WinBox::InGameBonus) announced = "FREE SPINS ACTIVATED";
        if (announced) DrawInBox(infoFontA, messageBox, announced, CentreBoth);
    } else if (spinState == SpinState::ShowWins) {
        const char* paid = nullptr;
        int32_t amount = 0;
        if (box == WinBox::BonusGame) {
            paid = "ESCAPE BONUS PAID: ";
            amount = lineWins[bonusLineIndex];
        } else if (box == WinBox::InGameBonus) {
            paid = "IN GAME BONUS PAID: ";
            amount = lineWins[inGameBonusLineIndex];
        } else if (!freeSpinsRunning) {
            paid = "FREE SPINS PAID: ";
            amount = lineWins[freeSpinLineIndex];
        }
        if (paid) {
            std::snprintf(text, sizeof text, "%s%s", paid, FormatWithCommas(number, amount));
            DrawInBox(infoFontA, messageBox, text, CentreVertically);
        }
        if (lastWin > 0) DrawTotalPaid();
    }
}

void RivIduvuSlotGameClass::DrawBonusGameWin() {
    DrawFeatureWinBox(WinBox::BonusGame);
}

void RivIduvuSlotGameClass::DrawInGameBonusWin() {
    DrawFeatureWinBox(WinBox::InGameBonus);
}

void RivIduvuSlotGameClass::DrawFreeSpinsWin() {
    // The free-spin box is drawn only while wins are shown or collected.
    if (spinState != SpinState::ShowWins && spinState != SpinState::WinCollected) return;
    DrawFeatureWinBox(WinBox::FreeSpins);
}
