/*
 * Small bodies that machines can pick for their slots: line-bet font colors, random draws of two,
 * three or four values, anticipation counter resets, fixed empty or yes/no answers, a stop choice
 * that can force reels 1, 3 and 5, strip copying, game-id stamping and payline-art loading.
 */
#include <cstdio>

#include "engine/FiveReelPaylineArt.h"
#include "engine/FiveReelSlotGameClass.h"
#include "engine/FiveReelStatistics.h"
#include "media/FontClass.h"
#include "media/RandomGenerator.h"

void FiveReelSlotGameClass::SetLineBetFontBlack() {
    if (lineBetFont) lineBetFont->SetColor(0, 0, 0);
}

void FiveReelSlotGameClass::SetLineBetFontWhite() {
    if (lineBetFont) lineBetFont->SetColor(255, 255, 255);
}

int32_t FiveReelSlotGameClass::RandomBit() {
    return static_cast<int32_t>(RandomUInt32() & 1);
}
int32_t FiveReelSlotGameClass::RandomOfThree() {
    return static_cast<int32_t>(RandomUInt32() % 3);
}
int32_t FiveReelSlotGameClass::RandomOfFour() {
    // Masking with 3 keeps the low two bits, giving 0 to 3.
    return static_cast<int32_t>(RandomUInt32() & 3);
}

void FiveReelSlotGameClass::ResetAnticipationCounter() {
    anticipationCounter = 0;
}
void FiveReelSlotGameClass::ResetAnticipationCounterB() {
    anticipationCounterB = 0;
}
void FiveReelSlotGameClass::ResetAnticipationCounterC() {
    anticipationCounterC = 0;
}
void FiveReelSlotGameClass::ResetAnticipationCounterD() {
    anticipationCounterD = 0;
}
void FiveReelSlotGameClass::ResetAnticipationCounterE() {
    anticipationCounterE = 0;
}

void FiveReelSlotGameClass::SetFeatureStartDelaySkipInGame() {
    // 3000 is InitGame's default delay; a bonus triggered inside the game starts at once.
    featureStartDelay = inGameBonusTriggered ? 0 : 3000;
}

bool FiveReelSlotGameClass::IsNotInFreeSpins() {
    return freeSpinsRunning == 0;
}
bool FiveReelSlotGameClass::IgnoreBonusClick(int32_t, int32_t) {
    return false;
}
void FiveReelSlotGameClass::EmptyFunction() {}
void FiveReelSlotGameClass::EmptyFunction2Args(int32_t, const int32_t*) {}
bool FiveReelSlotGameClass::ReturnTrue() {
    return true;
}
bool FiveReelSlotGameClass::ReturnFalse() {
    return false;
}

void FiveReelSlotGameClass::ChooseReelStopsForcingReels135() {
    // The qualified call runs the base stop choice even in a machine that overrides
    // ChooseReelStops.
    FiveReelSlotGameClass::ChooseReelStops();
    // forceFeature works once: reels 1, 3 and 5 get stop 3, then the flag is cleared so the next
    // spin keeps its drawn stops.
    if (!forceFeature) return;
    stopTargets[0] = 3;
    stopTargets[2] = 3;
    stopTargets[4] = 3;
    forceFeature = 0;
}

void FiveReelSlotGameClass::CopyReelStrips(const int32_t (&strips)[ReelCount][StripLength]) {
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t position = 0; position < StripLength; ++position)
            reelStrips[reel][position] = strips[reel][position];
}

void FiveReelSlotGameClass::StampSessionGameId(int32_t machineGameId) {
    // Every block in sessionStats gets the same id.
    for (SlotStatisticsBlock& block : sessionStats)
        block.words[StatisticsWord::GameId] = machineGameId;
}

void FiveReelSlotGameClass::LoadPaylineAndCursorPictures() {
    LoadPaylineAndCursorPictures(UsesLongPaylineArt());
}

void FiveReelSlotGameClass::LoadPaylineAndCursorPictures(bool longArt) {
    LoadPaylineArt(*this, cursorPicture, longArt);
}
