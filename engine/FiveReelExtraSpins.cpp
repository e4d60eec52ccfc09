// The free-spin counters, the added-spins announcement and the statistics panel of the machines whose
// free spins offer a reel to spin again.
#include "engine/FiveReelSlotGameClass.h"
#include "engine/FiveReelStatistics.h"

namespace {
constexpr const char* FreeSpinLabelsB[4] = {"Number of Free Spin Rounds:", "Average Free Spins Win:",
                                            "Largest Free Spin Win:", "Total Free Spin Winnings:"};
} // namespace

void FiveReelSlotGameClass::DrawSpinsRemainingWin() {
    if (spinState == SpinState::FeaturePending) DrawFreeSpinCounters();
}

void FiveReelSlotGameClass::DrawAdditionalSpinsBonusWin() {
    // The added spins are a count, not money: there is nothing to announce before they are shown.
    DrawFeatureWin(bonusSymbol, bonusLineIndex, nullptr, "ADDITIONAL SPINS: ", !freeSpinsRunning);
}

// Fills the machine's own panel slot, so the base panel is named explicitly.
void FiveReelSlotGameClass::FillFreeSpinStatisticsPanelB(ListBoxClass* list,
                                                         const MachineStatisticsRecord* record) {
    FillEngineStatisticsRows(list, record);
    FillFeatureRows(list, record, 22, StatisticsWord::FeatureGroupA, FreeSpinLabelsB);
}
