/*
 * Scores a stopped reel window. EvaluateWins pays the played paylines, then scatters, then checks
 * the in-game bonus and the bonus triggers, in that order. Each payline reads its cells through
 * the paylines copy of PaylineShapes; a rule-driven evaluator returns the run length, whose cells
 * are marked in winCells. Credits go to freeSpinWin while a free-spin round runs and to spinWin
 * otherwise. The bonus helpers count a symbol over the window, keep only the longest bonus line,
 * and, while reels stop, decide whether an anticipation sound plays.
 */
#include <algorithm>

#include "engine/FiveReelSlotGameClass.h"
#include "media/ZandorSample.h"

// Each row gives, reel by reel, which of the three window rows (0 to 2) one payline crosses; the
// row's position is the line's index.
const int32_t PaylineShapes[MaxPaylines][ReelCount] = {
    {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2},
    {0, 0, 1, 2, 2}, {2, 2, 1, 0, 0}, {1, 0, 1, 2, 1}, {1, 2, 1, 0, 1}, {0, 0, 1, 0, 0},
    {2, 2, 1, 2, 2}, {1, 0, 0, 0, 1}, {1, 2, 2, 2, 1}, {0, 1, 1, 1, 0}, {2, 1, 1, 1, 2},
    {0, 2, 0, 2, 0}, {2, 0, 2, 0, 2}, {1, 1, 0, 1, 1}, {1, 1, 2, 1, 1}, {0, 1, 0, 1, 0},
    {2, 1, 2, 1, 2}, {0, 2, 2, 2, 0}, {2, 0, 0, 0, 2}, {1, 1, 1, 0, 0}, {1, 1, 1, 2, 2},
};

namespace {
// The standard rules: wild 11 stands in for every symbol but 9 and 10, and the scatter pays nothing on
// a line.
constexpr PaylineRule Wild11Bonus10Rule = StandardWildRule(11, SymbolsOf({9, 10}), SymbolsOf({9}));
// Same wild and run enders as the rule above; only the unpaid run symbol differs, 10 instead of 9.
constexpr PaylineRule Wild11Bonus9Rule = StandardWildRule(11, SymbolsOf({9, 10}), SymbolsOf({10}));

// Lines beyond the table are never evaluated, whatever a machine put into linesPlayed.
int32_t PlayedLines(int32_t linesPlayed) {
    return std::clamp(linesPlayed, 0, MaxPaylines);
}
} // namespace

void FiveReelSlotGameClass::InitPaylines() {
    // Must run before any evaluation, because EvaluatePaylines, KeepBestBonusLine and
    // CanBonusStillComplete all read paylines.
    std::copy(&PaylineShapes[0][0], &PaylineShapes[0][0] + MaxPaylines * ReelCount, &paylines[0][0]);
}

int32_t FiveReelSlotGameClass::PayFor(int32_t symbol, int32_t count) const {
    // Symbols are 1-based and counts run 1 to 5. Anything outside gives 0, so callers can pass a
    // raw count.
    if (symbol < 1 || symbol > MaxSymbols || count < 1 || count > ReelCount) return 0;
    return payTable[symbol - 1][count - 1];
}

void FiveReelSlotGameClass::AddToWin(int32_t credits) {
    // The same win lands in a different total depending on whether a free-spin round is running.
    if (freeSpinsRunning)
        freeSpinWin += credits;
    else
        spinWin += credits;
}

void FiveReelSlotGameClass::PayLine(int32_t line, int32_t symbol, int32_t credits) {
    // The line's slots are set only for an index inside the table, but the credits are added to
    // the win either way.
    if (line >= 0 && line < MaxPaylines) {
        lineWins[line] = credits;
        lineSymbol[line] = symbol;
    }
    AddToWin(credits);
}

void FiveReelSlotGameClass::EvaluateWins() {
    // Scatters are paid after the lines, and both triggers are checked after that, so each trigger
    // check sees the window's full pay marks.
    EvaluatePaylines();
    PayScatters();
    CheckInGameBonusTrigger();
    CheckBonusTrigger();
}

void FiveReelSlotGameClass::EvaluatePaylines() {
    const int32_t played = PlayedLines(linesPlayed);
    for (int32_t line = 0; line < played; ++line) {
        int32_t run = EvaluatePayline(LineSymbols(line), line);
        // A result of zero or less marks nothing. A longer result is capped at five, and the cells
        // from reel 0 up to the run's end are marked.
        if (run > 0) {
            run = std::min(run, ReelCount);
            lineRunLength[line] = run;
            for (int32_t reel = 0; reel < run; ++reel)
                winCells[reel][paylines[line][reel]] = 1;
        }
    }
}

int32_t FiveReelSlotGameClass::EvaluatePaylineWild11Bonus10(PaylineSymbols symbols, int32_t line) {
    return EvaluatePaylineRun(symbols, line, Wild11Bonus10Rule);
}

int32_t FiveReelSlotGameClass::EvaluatePaylineWild11Bonus9(PaylineSymbols symbols, int32_t line) {
    return EvaluatePaylineRun(symbols, line, Wild11Bonus9Rule);
}

void FiveReelSlotGameClass::PayScattersOfSymbol(int32_t symbol, int32_t multiplier) {
    int32_t count = 0;
    // Every occurrence anywhere in the window counts, including several on one reel.
    for (const auto& reel : reelWindow)
        for (int32_t cell : reel)
            count += cell == symbol;
    if (count == 0) return;
    // A strip may hold the scatter on neighbouring positions; the pay-table row has five columns.
    count = std::min(count, ReelCount);
    // The pay is the table entry times the total bet times the multiplier: three scatters at a bet
    // of 25 and multiplier 1 pay 25 times the three-symbol entry. The scatter slot is written even
    // when the pay is 0, which clears an old value.
    const int32_t pay = PayFor(symbol, count) * totalBet * multiplier;
    if (scatterLineIndex >= 0 && scatterLineIndex < LineWinSlots) lineWins[scatterLineIndex] = pay;
    if (pay == 0) return;
    // Only a nonzero pay sets scatterPaid, adds credits and marks the scatter cells.
    scatterPaid = 1;
    AddToWin(pay);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == symbol) winCells[reel][row] = 1;
}

void FiveReelSlotGameClass::PayScattersSymbol8() {
    PayScattersOfSymbol(8);
}
void FiveReelSlotGameClass::PayScattersSymbol9() {
    PayScattersOfSymbol(9);
}
void FiveReelSlotGameClass::PayScattersSymbol10() {
    PayScattersOfSymbol(10);
}
void FiveReelSlotGameClass::PayScattersSymbol11() {
    PayScattersOfSymbol(11);
}

void FiveReelSlotGameClass::CheckBonusTriggerOfSymbol(int32_t symbol) {
    int32_t count = 0;
    for (const auto& reel : reelWindow)
        for (int32_t cell : reel)
            count += cell == symbol;
    // Fewer than three leaves bonusTriggered as it was; it is never cleared here.
    if (count < 3) return;
    bonusTriggered = 1;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == symbol) winCells[reel][row] = 1;
}

void FiveReelSlotGameClass::CheckBonusTriggerAnywhere() {
    CheckBonusTriggerOfSymbol(bonusSymbol);
}
void FiveReelSlotGameClass::CheckBonusTriggerSymbol10() {
    CheckBonusTriggerOfSymbol(10);
}

void FiveReelSlotGameClass::KeepBestBonusLine() {
    KeepBestBonusLine(bonusSymbol, bonusTriggered != 0);
}

void FiveReelSlotGameClass::KeepBestBonusLine(int32_t symbol, bool triggered) {
    // Struck-out lines carry -1, so a machine without a bonus symbol must not match them.
    if (!triggered || symbol <= 0) return;
    const int32_t played = PlayedLines(linesPlayed);
    int32_t best = -1;
    int32_t bestLength = 0;
    for (int32_t line = 0; line < played; ++line) {
        if (lineSymbol[line] != symbol) continue;
        if (best < 0 || lineRunLength[line] > bestLength) {
            best = line;
            bestLength = lineRunLength[line];
        }
    }
    featureTriggerCount = std::max(bestLength, 0);
    auto markRun = [this](int32_t line, int32_t mark) {
        const int32_t run = std::clamp(lineRunLength[line], 0, ReelCount);
        for (int32_t reel = 0; reel < run; ++reel)
            winCells[reel][paylines[line][reel]] = mark;
    };
    for (int32_t line = 0; line < played; ++line) {
        if (line == best || lineSymbol[line] != symbol) continue;
        markRun(line, 0);
        lineRunLength[line] = 0;
        lineSymbol[line] = -1;
    }
    // The kept line is marked again after the others are unmarked, because a cell it shares with a
    // struck-out line was just cleared.
    if (best >= 0) markRun(best, 1);
}

bool FiveReelSlotGameClass::CanBonusStillComplete() {
    return CanBonusStillComplete(bonusSymbol);
}

bool FiveReelSlotGameClass::CanBonusStillComplete(int32_t symbol) {
    // True when some played line shows the symbol on every reel from 0 through the clamped
    // nextReelToStop; at 2, reels 0, 1 and 2 must all match on one line.
    const int32_t stopped = std::clamp(reelMotion.nextReelToStop, 0, ReelCount - 1);
    const int32_t played = PlayedLines(linesPlayed);
    for (int32_t line = 0; line < played; ++line) {
        int32_t count = 0;
        for (int32_t reel = 0; reel <= stopped; ++reel)
            count += reelWindow[reel][paylines[line][reel]] == symbol;
        if (count == stopped + 1) return true;
    }
    return false;
}

void FiveReelSlotGameClass::PlayBonusAnticipationSound(int32_t reel, const int32_t* symbols) {
    if (!symbols) return;
    if (symbols[0] != bonusSymbol && symbols[1] != bonusSymbol && symbols[2] != bonusSymbol) return;
    // The counter advances only when a sound is due, so a stopped reel without a usable bonus
    // symbol ends the chain for every later reel.
    if (reel != anticipationCounter) return;
    if (!CanBonusStillComplete()) return;
    if (anticipationCounter >= 0 && anticipationCounter < ReelCount &&
        anticipationSamples[anticipationCounter])
        PlayOnceIfAudible(anticipationSamples[anticipationCounter], EffectsVolumePercent());
    ++anticipationCounter;
}
