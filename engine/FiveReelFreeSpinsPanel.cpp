// The statistics page of the machines whose one feature is a round of free spins, under the labels
// that speak of "Free Spins".
#include "engine/FiveReelSlotGameClass.h"
#include "engine/FiveReelStatistics.h"

void FiveReelSlotGameClass::FillFreeSpinsStatisticsPanel(ListBoxClass* list,
                                                         const MachineStatisticsRecord* record) {
    FillEngineStatisticsRows(list, record);
    FillFeatureRows(list, record, 22, StatisticsWord::FeatureGroupA, FreeSpinsRoundLabels);
}
