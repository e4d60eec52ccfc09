#include <algorithm>

#include "engine/FiveReelSlotGameClass.h"
#include "media/ZandorSample.h"

const int32_t PaylineShapes[MaxPaylines][ReelCount] = {
    {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2},
    {0, 0, 1, 2, 2}, {2, 2, 1, 0, 0}, {1, 0, 1, 2, 1}, {1, 2, 1, 0, 1}, {0, 0, 1, 0, 0},
    {2, 2, 1, 2, 2}, {1, 0, 0, 0, 1}, {1, 2, 2, 2, 1}, {0, 1, 1, 1, 0}, {2, 1, 1, 1, 2},
    {0, 2, 0, 2, 0}, {2, 0, 2, 0, 2}, {1, 1, 0, 1, 1}, {1, 1, 2, 1, 1}, {0, 1, 0, 1, 0},
    {2, 1, 2, 1, 2}, {0, 2, 2, 2, 0}, {2, 0, 0, 0, 2}, {1, 1, 1, 0, 0}, {1, 1, 1, 2, 2},
};

namespace {
constexpr int32_t Wild = 11;
// The statistics word that counts lines of five wilds paid at the maximum bet.
constexpr int FiveWildsWord = 58;

// Lines beyond the table are never evaluated, whatever a machine put into linesPlayed.
int32_t PlayedLines(int32_t linesPlayed) {
    return std::clamp(linesPlayed, 0, MaxPaylines);
}
} // namespace

void FiveReelSlotGameClass::InitPaylines() {
    std::copy(&PaylineShapes[0][0], &PaylineShapes[0][0] + MaxPaylines * ReelCount, &paylines[0][0]);
}

int32_t FiveReelSlotGameClass::PayFor(int32_t symbol, int32_t count) const {
    if (symbol < 1 || symbol > MaxSymbols || count < 1 || count > ReelCount) return 0;
    return payTable[symbol - 1][count - 1];
}

void FiveReelSlotGameClass::AddToWin(int32_t credits) {
    if (freeSpinsRunning)
        freeSpinWin += credits;
    else
        spinWin += credits;
}

void FiveReelSlotGameClass::PayLine(int32_t line, int32_t symbol, int32_t credits) {
    if (line >= 0 && line < MaxPaylines) {
        lineWins[line] = credits;
        lineSymbol[line] = symbol;
    }
    AddToWin(credits);
}

void FiveReelSlotGameClass::EvaluateWins() {
    const int32_t played = PlayedLines(linesPlayed);
    for (int32_t line = 0; line < played; ++line) {
        PaylineSymbols symbols;
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            symbols[reel] = reelWindow[reel][paylines[line][reel]];
        int32_t run = EvaluatePayline(symbols, line);
        if (run > 0) {
            run = std::min(run, ReelCount);
            lineRunLength[line] = run;
            for (int32_t reel = 0; reel < run; ++reel)
                winCells[reel][paylines[line][reel]] = 1;
        }
    }
    PayScatters();
    CheckInGameBonusTrigger();
    CheckBonusTrigger();
}

int32_t FiveReelSlotGameClass::EvaluatePaylineWild11(const PaylineSymbols& symbols, int32_t line,
                                                     int32_t scatter, int32_t bonus) {
    int32_t base = symbols[0];
    int32_t count = 1;
    int32_t wildRun = base == Wild ? 1 : 0;
    bool wildSeen = base == Wild;
    // A wild run that runs into the scatter or bonus symbol keeps its own pay, even on a scatter line.
    bool stoppedByFeatureSymbol = false;
    for (int32_t reel = 1; reel < ReelCount; ++reel) {
        const int32_t symbol = symbols[reel];
        const bool featureSymbol = symbol == scatter || symbol == bonus;
        if (symbol == base) {
            ++count;
            if (base == Wild) ++wildRun;
        } else if (symbol == Wild && base != scatter && base != bonus) {
            ++count;
            wildSeen = true;
        } else if (base == Wild && !featureSymbol) {
            base = symbol;
            ++count;
            wildSeen = true;
        } else {
            stoppedByFeatureSymbol = base == Wild;
            break;
        }
    }
    if (!stoppedByFeatureSymbol && base == scatter) return 0;

    const int32_t linePay = base == Wild ? 0 : PayFor(base, count) * betPerLine;
    const int32_t wildPay = wildRun > 0 ? PayFor(Wild, wildRun) * betPerLine : 0;
    if (wildRun == ReelCount && totalBet == lineCount * 5) ++CurrentSessionBlock().words[FiveWildsWord];
    if (wildPay > linePay) {
        PayLine(line, Wild, wildPay);
        return wildRun;
    }
    if (linePay > 0) {
        if (wildSeen) wildInWin = 1;
        PayLine(line, base, linePay);
        return count;
    }
    return 0;
}

int32_t FiveReelSlotGameClass::EvaluatePaylineWild11Bonus10(PaylineSymbols symbols, int32_t line) {
    return EvaluatePaylineWild11(symbols, line, 9, 10);
}

int32_t FiveReelSlotGameClass::EvaluatePaylineWild11Bonus9(PaylineSymbols symbols, int32_t line) {
    return EvaluatePaylineWild11(symbols, line, 10, 9);
}

void FiveReelSlotGameClass::PayScattersOfSymbol(int32_t symbol) {
    int32_t count = 0;
    for (const auto& reel : reelWindow)
        for (int32_t cell : reel)
            count += cell == symbol;
    if (count == 0) return;
    // A strip may hold the scatter on neighbouring positions; the pay-table row has five columns.
    count = std::min(count, ReelCount);
    const int32_t pay = PayFor(symbol, count) * totalBet;
    if (scatterLineIndex >= 0 && scatterLineIndex < LineWinSlots) lineWins[scatterLineIndex] = pay;
    if (pay == 0) return;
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
    // Struck-out lines carry -1, so a machine without a bonus symbol must not match them.
    if (!bonusTriggered || bonusSymbol <= 0) return;
    const int32_t played = PlayedLines(linesPlayed);
    int32_t best = -1;
    int32_t bestLength = 0;
    for (int32_t line = 0; line < played; ++line) {
        if (lineSymbol[line] != bonusSymbol) continue;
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
        if (line == best || lineSymbol[line] != bonusSymbol) continue;
        markRun(line, 0);
        lineRunLength[line] = 0;
        lineSymbol[line] = -1;
    }
    if (best >= 0) markRun(best, 1);
}

bool FiveReelSlotGameClass::CanBonusStillComplete() {
    const int32_t stopped = std::clamp(nextReelToStop, 0, ReelCount - 1);
    const int32_t played = PlayedLines(linesPlayed);
    for (int32_t line = 0; line < played; ++line) {
        int32_t count = 0;
        for (int32_t reel = 0; reel <= stopped; ++reel)
            count += reelWindow[reel][paylines[line][reel]] == bonusSymbol;
        if (count == stopped + 1) return true;
    }
    return false;
}

void FiveReelSlotGameClass::PlayBonusAnticipationSound(int32_t reel, const int32_t* symbols) {
    if (!symbols) return;
    if (symbols[0] != bonusSymbol && symbols[1] != bonusSymbol && symbols[2] != bonusSymbol) return;
    if (reel != anticipationCounter) return;
    if (!CanBonusStillComplete()) return;
    if (anticipationCounter >= 0 && anticipationCounter < ReelCount &&
        anticipationSamples[anticipationCounter])
        PlayOnceIfAudible(anticipationSamples[anticipationCounter], EffectsVolumePercent());
    ++anticipationCounter;
}
