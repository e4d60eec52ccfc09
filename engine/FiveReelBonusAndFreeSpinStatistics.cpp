// The statistics of the machines that keep a bonus-game group and, after a spare word, a free-spin
// group: recorded per round, added into the stored record when the machine goes.
#include "engine/FiveReelSlotGameClass.h"
#include "engine/FiveReelStatistics.h"

void FiveReelSlotGameClass::CommitBonusAndFreeSpinStatistics() {
    if (!client || !statisticsAvailable) return;
    AddFeatureGroupToRecord(StatisticsWord::FeatureGroupA);
    AddFeatureGroupToRecord(StatisticsWord::FeatureGroupB, SpareFirstFeatureGroup);
    SaveEngineStatistics();
}

void FiveReelSlotGameClass::RecordFreeSpinRoundC() {
    const int64_t total =
        freeSpinLineIndex >= 0 && freeSpinLineIndex < LineWinSlots ? lineWins[freeSpinLineIndex] : 0;
    RecordFeatureRound(StatisticsWord::FeatureGroupB, total * denomination, SpareFirstFeatureGroup);
}
