// Reel drawing, the standard pictures, fonts and sounds of every machine, and the session statistics.
//
// Placeholder bodies until reels, assets and statistics are built: each does nothing or gives the base
// answer.
#include "engine/FiveReelSlotGameClass.h"
#include "media/ZandorSample.h"

void FiveReelSlotGameClass::DrawReels() {}
void FiveReelSlotGameClass::DrawSpinningReels() {}
void FiveReelSlotGameClass::DrawReel(int32_t) {}
void FiveReelSlotGameClass::DrawReelFaded(int32_t, int32_t) {}

void FiveReelSlotGameClass::LoadStandardSlotGraphics() {}
void FiveReelSlotGameClass::UnloadStandardSlotGraphics() {}
void FiveReelSlotGameClass::LoadStandardSlotSounds() {}
void FiveReelSlotGameClass::UnloadStandardSlotSounds() {}

void FiveReelSlotGameClass::PlayClickSound() {
    if (clickSample) PlayOnceIfAudible(clickSample, EffectsVolumePercent());
}
void FiveReelSlotGameClass::PlayButtonSound() {
    if (buttonSample) PlayOnceIfAudible(buttonSample, EffectsVolumePercent());
}
void FiveReelSlotGameClass::PlayCountUpTick() {
    if (countUpTickSample) PlayOnceIfAudible(countUpTickSample, EffectsVolumePercent());
}
void FiveReelSlotGameClass::PlayCoinInSound() {
    if (coinInSample) PlayOnceIfAudible(coinInSample, EffectsVolumePercent());
}
void FiveReelSlotGameClass::PlayReelStopSound() {
    if (reelStopSample) PlayOnceIfAudible(reelStopSample, EffectsVolumePercent());
}
void FiveReelSlotGameClass::PlayLeverSound() {
    SelectLeverSound();
    if (leverSample) PlayOnceIfAudible(leverSample, EffectsVolumePercent());
}

void FiveReelSlotGameClass::ResetSessionStatistics() {
    sessionStats[0] = SlotStatisticsBlock{};
    sessionStats[1] = SlotStatisticsBlock{};
}
void FiveReelSlotGameClass::SaveMachineStatistics() {}
void FiveReelSlotGameClass::RecordSpinStatistics() {}
void FiveReelSlotGameClass::FillStatisticsPanel(ListBoxClass*, const MachineStatisticsRecord*) {}
void FiveReelSlotGameClass::RecordFreeSpinStatistics() {}
void FiveReelSlotGameClass::RecordBonusStatistics() {}

void FiveReelSlotGameClass::FillBonusStatisticsPanel(ListBoxClass*, const MachineStatisticsRecord*) {}
void FiveReelSlotGameClass::FillFreeSpinStatisticsPanel(ListBoxClass*, const MachineStatisticsRecord*) {}
void FiveReelSlotGameClass::FillBonusAndInGameBonusStatisticsPanel(ListBoxClass*,
                                                                   const MachineStatisticsRecord*) {}
void FiveReelSlotGameClass::CommitGameStatistics() {}
void FiveReelSlotGameClass::CommitGameStatisticsTwoFeatures() {}
void FiveReelSlotGameClass::CommitGameStatisticsTwoFeaturesB() {}
void FiveReelSlotGameClass::RecordFreeSpinRound() {}
void FiveReelSlotGameClass::RecordFreeSpinRoundB() {}
void FiveReelSlotGameClass::DrawReelWithoutWinningSymbols(int32_t) {}
bool FiveReelSlotGameClass::CanAnimateAnySymbol(int32_t) {
    return true;
}
