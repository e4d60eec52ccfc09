// Bodies of the machines whose feature plays on the reels: the three feature groups of their
// statistics, the round-end fade they draw by, and the pictures of their moving reels.
#include "engine/FiveReelSlotGameClass.h"
#include "engine/FiveReelStatistics.h"
#include "platform/Clock.h"

namespace {
constexpr uint32_t FreeSpinWaitMs = 2000;
constexpr uint32_t FadeStepMs = 10;
constexpr uint32_t FadeSteps = 255;
} // namespace

// Fills the machine's own save slot, so the base save is named explicitly.
void FiveReelSlotGameClass::CommitGameStatisticsThreeFeatures() {
    if (!client || !statisticsAvailable) return;
    for (int32_t group :
         {StatisticsWord::FeatureGroupA, StatisticsWord::FeatureGroupB, StatisticsWord::FeatureGroupC})
        AddFeatureGroupToRecord(group);
    SaveEngineStatistics();
}

// The same moment UpdateFreeSpinPause starts the base window fading back in.
int32_t FiveReelSlotGameClass::FreeSpinRoundEndFade() const {
    if (!freeSpinsRunning || freeSpinsLeft > 0 || freeSpinWin != 0) return -1;
    if (spinState != SpinState::ShowWins && spinState != SpinState::Idle) return -1;
    const uint32_t now = timeGetTime();
    if (!winCycleDone || now - winCycleDoneTime <= FreeSpinWaitMs) return -1;
    const uint32_t steps = (now - freeSpinFadeStart) / FadeStepMs;
    return static_cast<int32_t>(steps < FadeSteps ? steps : FadeSteps);
}

ZandorSurface* FiveReelSlotGameClass::ReelSymbolPicture(int32_t, int32_t symbol) {
    return SymbolPicture(symbol);
}
