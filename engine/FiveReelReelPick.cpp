// The reel pick that ends every free spin of some machines: SPIN keeps the reels, a click elsewhere
// spins the reel under it again on its own; either way the reels are evaluated again, retrigger
// included.
#include <algorithm>
#include <iterator>

#include "engine/FiveReelSlotGameClass.h"
#include "media/ZandorSample.h"

namespace {
// The picked reel's stop may come in after this long, plus a spread drawn with the factor.
constexpr int32_t PickedReelMinimumMs = 500;
constexpr uint32_t PickedReelDelayFactor = 250;
} // namespace

int32_t FiveReelSlotGameClass::ReelUnder(int32_t x) const {
    for (int32_t reel = 1; reel < ReelCount; ++reel)
        if (x < cellPositions[reel * RowCount].x) return reel - 1;
    return ReelCount - 1;
}

void FiveReelSlotGameClass::RespinPickedReel(int32_t reel, ZandorSample* pickSound) {
    PlayOnceIfAudible(pickSound, EffectsVolumePercent());
    // The stop is drawn first, then the delay, inside the shared start.
    StartSingleReelSpin(reel, PickedReelMinimumMs, PickedReelDelayFactor);
    std::fill(&winCells[0][0], &winCells[0][0] + ReelCount * RowCount, 0);
    std::fill(std::begin(lineSymbol), std::end(lineSymbol), 0);
    std::fill(std::begin(lineRunLength), std::end(lineRunLength), 0);
    ClearSpinLineWins();
    freeSpinWin = 0;
    lastWin = 0;
}

void FiveReelSlotGameClass::KeepReelsAfterPick(uint8_t& pickDone) {
    ClearSpinResults();
    pickDone = 1;
    inGameBonusTriggered = 0;
    // The first evaluation's wins are still pending in the round: dropped, so that the unchanged window
    // is paid once, now with the retrigger.
    freeSpinWin = 0;
    lastWin = 0;
    EvaluateWins();
    shownLineChanged = 0;
    EndSpin();
}

void FiveReelSlotGameClass::AwardFreeSpinsOnSymbolCount(int32_t symbol, int32_t minimum, int32_t award,
                                                        bool retriggerOpen) {
    int32_t count = 0;
    for (const auto& reel : reelWindow)
        count += static_cast<int32_t>(std::count(std::begin(reel), std::end(reel), symbol));
    if (count < minimum) return;
    if (freeSpinsRunning) {
        if (!retriggerOpen) return;
        if (bonusLineIndex >= 0 && bonusLineIndex < LineWinSlots) lineWins[bonusLineIndex] = award;
        freeSpinsLeft += award;
    } else {
        freeSpinsTriggered = 1;
        freeSpinsLeft = award;
    }
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == symbol) winCells[reel][row] = 1;
}
