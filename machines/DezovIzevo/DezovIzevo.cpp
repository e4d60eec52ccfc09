#include "machines/DezovIzevo/DezovIzevo.h"
#include "machines/DezovIzevo/DezovIzevoTables.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "engine/FiveReelStatistics.h"
#include "engine/PendingWin.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"

using namespace DezovIzevo;

namespace {

constexpr double CountUpLoopPeriodMs = 500.0;
constexpr double CountUpLoopFadeMs = 100.0;
constexpr int32_t FeatureDelayMs = 3000;

// The developer key's stops: the bonus symbol on reels 2 to 4, the special wild on reels 1 and 5.
constexpr int32_t ForcedBonusStop = 3;
constexpr int32_t ForcedFirstReelStop = 4;
constexpr int32_t ForcedLastReelStop = 5;

// Marks: a position is marked when the low seven bits of its draw are below the mode's threshold, and
// the two positions after a mark are skipped.
constexpr uint32_t MarkThresholdRealWorld = 10;
constexpr uint32_t MarkThresholdDreamWorld = 7;
constexpr int32_t PositionsSkippedAfterMark = 2;

// Wilds 12, 14 and 15; the scatter and the bonus symbol end runs, and a run of scatters pays nothing
// on a line. The line's factors are set per line.
constexpr PaylineRule BaseLineRule = [] {
    PaylineRule rule;
    rule.wilds = SymbolsOf({SpecialWild, WildSymbol, DoubleWild});
    rule.runEnders = SymbolsOf({ScatterSymbol, BonusSymbol});
    rule.unpaidRuns = SymbolsOf({ScatterSymbol});
    return rule;
}();

bool ReelShows(const int32_t (&column)[RowCount], int32_t symbol) {
    return std::find(std::begin(column), std::end(column), symbol) != std::end(column);
}

} // namespace

DezovIzevoSlotGameClass::DezovIzevoSlotGameClass(BDKClient* client, int unused)
    : FiveReelSlotGameClass(client, unused) {
    InitMachine(MachineGameId, DezovIzevo::Descriptor);
    countUpLoopPeriodMs = CountUpLoopPeriodMs;
    countUpLoopFadeMs = CountUpLoopFadeMs;
    countUpLoopRunning = 0;
    countUpLoopEnded = 0;
    countUpLoopFading = 0;
    // Only the named machines of the challenges count a free-spin round as a bonus round.
    reportsFreeSpinRoundEnd = 0;
}

DezovIzevoSlotGameClass::~DezovIzevoSlotGameClass() {
    CloseMachine();
    // Both unloads are safe whether or not anything was loaded.
    DezovIzevoSlotGameClass::UnloadSounds();
    DezovIzevoSlotGameClass::UnloadGraphics();
}

const char* DezovIzevoSlotGameClass::GetTitle() {
    return "Dezov Izevo";
}

int32_t DezovIzevoSlotGameClass::InitGame() {
    FiveReelSlotGameClass::InitGame();
    lineCount = 25;
    scatterLineIndex = 25;
    bonusLineIndex = 26;
    inGameBonusLineIndex = 27;
    freeSpinLineIndex = 28;
    payTablePageCount = 4;
    scatterSymbol = ScatterSymbol;
    bonusSymbol = BonusSymbol;
    freeSpinSymbol = BonusSymbol;
    inGameBonusSymbol = SpecialWild;
    wildSymbol = WildSymbol;
    const uint32_t now = timeGetTime();
    logoBoxPlaying = 1;
    logoBoxEndTime = now;
    logoBoxInterval = 25000;
    fullWildFrame = 0;
    fullWildFrameTime = now;
    outerReelsWild = 0;
    gemsDone = 0;
    fullWildsAfterFreeSpins = 0;
    std::fill(&wildCells[0][0], &wildCells[0][0] + ReelCount * RowCount, 0);
    std::fill(&doubleWildCells[0][0], &doubleWildCells[0][0] + ReelCount * RowCount, 0);
    std::fill(&markedStops[0][0], &markedStops[0][0] + ReelCount * StripLength, 0);
    ResetGems();
    multiplier = 1;
    return lineCount;
}

int32_t DezovIzevoSlotGameClass::InitPayTable() {
    FiveReelSlotGameClass::InitPayTable();
    CopyPayTable(PayTable);
    return 0;
}

int32_t DezovIzevoSlotGameClass::InitReelStrips() {
    if (freeSpinsTriggered || freeSpinsRunning)
        CopyReelStrips(FreeSpinStrips);
    else
        CopyReelStrips(balanceMode != 0 ? DreamWorldStrips : RealWorldStrips);
    return 0;
}

void DezovIzevoSlotGameClass::ResetSessionStatistics() {
    FiveReelSlotGameClass::ResetSessionStatistics();
    StampSessionGameId(MachineGameId);
}

// ----- Shared bodies this machine names -----

bool DezovIzevoSlotGameClass::HandleBonusGameClick(int32_t x, int32_t y) {
    return IgnoreBonusClick(x, y);
}

// No bonus game is ever triggered on this machine.
void DezovIzevoSlotGameClass::StartBonusGame() {
    unusedBonusField = 0;
}
void DezovIzevoSlotGameClass::DrawInGameBonusTrigger() {}

void DezovIzevoSlotGameClass::GetMarqueeText(char* buffer, size_t size, int32_t marqueeIndex) {
    if (!buffer || size == 0) return;
    std::snprintf(buffer, size, "%s", MarqueeTexts[marqueeIndex == 1 ? 1 : 0]);
}

// ----- Lines, scatters and triggers -----

int32_t DezovIzevoSlotGameClass::LineCellSymbol(int32_t reel, int32_t row) {
    if (reel >= 0 && reel < ReelCount && row >= 0 && row < RowCount) {
        if (freeSpinsRunning && doubleWildCells[reel][row]) return DoubleWild;
        if (wildCells[reel][row]) return WildSymbol;
    }
    return FiveReelSlotGameClass::LineCellSymbol(reel, row);
}

int32_t DezovIzevoSlotGameClass::EvaluatePayline(PaylineSymbols symbols, int32_t line) {
    PaylineRun run = ReadPaylineRun(symbols, BaseLineRule);
    // Leading wilds of any kind are paid on the wild's own row, and their win is the wild's.
    if (run.leadingWilds > 0) run.leadingWild = WildSymbol;
    const bool doubleWildInRun =
        std::find(symbols.begin(), symbols.begin() + std::clamp(run.length, 0, ReelCount), DoubleWild) !=
        symbols.begin() + std::clamp(run.length, 0, ReelCount);
    PaylineRule rule = BaseLineRule;
    if (freeSpinsRunning) {
        rule.factors[0].factor = doubleWildInRun ? 2 : 1;
        rule.factors[1].factor = multiplier;
    }
    const PaylinePay pay = ScorePaylineRun(run, rule);
    // Only a line of the plain wild counts as five wilds, and only at the maximum bet.
    if (run.symbol == WildSymbol && run.length == ReelCount && totalBet == lineCount * 5)
        ++CurrentSessionBlock().words[StatisticsWord::FiveWildLines];
    if (pay.result <= 0) return 0;
    if (pay.wildHelped) wildInWin = 1;
    PayLine(line, pay.symbol, pay.credits);
    return pay.result;
}

void DezovIzevoSlotGameClass::CheckBonusTrigger() {
    // Free spins cannot be won again during free spins.
    if (freeSpinsRunning) return;
    for (int32_t reel = 1; reel <= 3; ++reel)
        if (!ReelShows(reelWindow[reel], BonusSymbol)) return;
    fullWildsAfterFreeSpins = 0;
    freeSpinsTriggered = 1;
    freeSpinsLeft = FreeSpinsAwarded;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == BonusSymbol) winCells[reel][row] = 1;
}

void DezovIzevoSlotGameClass::CheckInGameBonusTrigger() {
    if (freeSpinsRunning) {
        // The re-evaluation after the gems must not throw them again.
        if (gemsDone) return;
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                if (IsMarkedCell(reel, row)) {
                    inGameBonusTriggered = 1;
                    inGameBonusKind = ThrownGems;
                    return;
                }
        return;
    }
    // The re-payment with wild reels must not start them again.
    if (outerReelsWild) return;
    if (ReelShows(reelWindow[0], SpecialWild) && ReelShows(reelWindow[ReelCount - 1], SpecialWild)) {
        inGameBonusTriggered = 1;
        inGameBonusKind = FullReelWilds;
    }
}

void DezovIzevoSlotGameClass::SetFeatureStartDelay() {
    featureStartDelay = !freeSpinsTriggered && inGameBonusTriggered ? 0 : FeatureDelayMs;
}

void DezovIzevoSlotGameClass::ChooseReelStops() {
    FiveReelSlotGameClass::ChooseReelStops();
    if (!forceFeature) return;
    if (forcedOutcome == 0 || forcedOutcome == 2)
        for (int32_t reel = 1; reel <= 3; ++reel)
            stopTargets[reel] = ForcedBonusStop;
    if (forcedOutcome == 1 || forcedOutcome == 2) {
        stopTargets[0] = ForcedFirstReelStop;
        stopTargets[ReelCount - 1] = ForcedLastReelStop;
    }
    forcedOutcome = forcedOutcome + 1 > 1 ? 0 : forcedOutcome + 1;
    forceFeature = 0;
}

// ----- Free spins and marked stops -----

void DezovIzevoSlotGameClass::DrawMarkedStops() {
    const uint32_t threshold = balanceMode != 0 ? MarkThresholdDreamWorld : MarkThresholdRealWorld;
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        int32_t skip = 0;
        for (int32_t position = 0; position < MarkablePositions; ++position) {
            if (skip > 0) {
                markedStops[reel][position] = 0;
                --skip;
                continue;
            }
            const bool marked = (RandomUInt32() & 127) < threshold;
            markedStops[reel][position] = marked ? 1 : 0;
            if (marked) skip = PositionsSkippedAfterMark;
        }
    }
}

bool DezovIzevoSlotGameClass::IsMarkedCell(int32_t reel, int32_t row) const {
    if (reel < 0 || reel >= ReelCount || row < 0 || row >= RowCount) return false;
    // Positions bottom, middle, top: the top row rests on the third.
    const int32_t position = reelPositions[reel][RowCount - 1 - row];
    return position >= 0 && position < StripLength && markedStops[reel][position] != 0;
}

void DezovIzevoSlotGameClass::UpdateSpin() {
    UpdateCountUpLoopWithFades();
    if (freeSpinMusic && freeSpinMusic->IsPlaying()) freeSpinMusic->Update();
    if (IsInBonusState()) {
        FiveReelSlotGameClass::UpdateSpin();
        return;
    }
    // Revealed gems keep looping after their bonus state has ended.
    UpdateGems();
    const int32_t before = spinState;
    FiveReelSlotGameClass::UpdateSpin();
    // New marks as the lever's pull ends, before the stops are chosen.
    if (freeSpinsRunning && before == SpinState::LeverPull && spinState == SpinState::StartReels)
        DrawMarkedStops();
}

void DezovIzevoSlotGameClass::OnFreeSpinsEnded() {
    // The full-reel wilds of the spin that started the round come now, with the round's total.
    fullWildsAfterFreeSpins = 1;
    CheckInGameBonusTrigger();
    if (inGameBonusTriggered && ReelShows(reelWindow[0], SpecialWild) &&
        ReelShows(reelWindow[ReelCount - 1], SpecialWild))
        PlayOnceIfAudible(wildTriggerSamples[1], EffectsVolumePercent());
}

// ----- In-game bonuses -----

int64_t DezovIzevoSlotGameClass::UnpaidFeatureWinnings() const {
    return inGameBonusTriggered ? SpinWinOnShow(*this) : 0;
}

void DezovIzevoSlotGameClass::StartInGameBonus() {
    if (inGameBonusKind == ThrownGems)
        StartThrownGems();
    else
        StartFullReelWilds();
}

void DezovIzevoSlotGameClass::UpdateBonusGame() {
    if (!inGameBonusTriggered) return;
    if (spinState == ThrownGemsState && inGameBonusKind == ThrownGems)
        UpdateThrownGems();
    else if (spinState == FullReelWildsState)
        UpdateFullReelWilds();
}

void DezovIzevoSlotGameClass::DrawBonusGame() {
    if (!inGameBonusTriggered) return;
    if (spinState == ThrownGemsState)
        DrawThrownGemsScreen();
    else if (spinState == FullReelWildsState)
        DrawFullReelWildsScreen();
}

void DezovIzevoSlotGameClass::RestartAnimations() {
    outerReelsWild = 0;
    gemsDone = 0;
    ResetGems();
    // The multiplier lasts for the round.
    if (!freeSpinsRunning) multiplier = 1;
    std::fill(&wildCells[0][0], &wildCells[0][0] + ReelCount * RowCount, 0);
    std::fill(&doubleWildCells[0][0], &doubleWildCells[0][0] + ReelCount * RowCount, 0);
    RestartAllSymbolAnimations(symbolAnimations);
}
