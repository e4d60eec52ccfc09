/*
 * Keeps the in-game bonus line's award across the round, then writes it back into that line and
 * adds it to spinWin, once, on restore.
 */
#include "engine/FiveReelSlotGameClass.h"

void FiveReelSlotGameClass::KeepInGameAwardForRound(bool paidThisSpin) {
    const bool indexValid = inGameBonusLineIndex >= 0 && inGameBonusLineIndex < LineWinSlots;
    keptInGameAward = paidThisSpin && indexValid ? lineWins[inGameBonusLineIndex] : 0;
}

void FiveReelSlotGameClass::RestoreKeptInGameAward() {
    if (keptInGameAward <= 0) return;
    if (inGameBonusLineIndex >= 0 && inGameBonusLineIndex < LineWinSlots)
        lineWins[inGameBonusLineIndex] = keptInGameAward;
    spinWin += keptInGameAward;
    keptInGameAward = 0;
}
