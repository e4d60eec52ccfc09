// The spin road: starting a spin, the lever, the reels from their start to the last stop, the end of a
// spin, collecting, features and free-spin rounds.
//
// Placeholder bodies until the spin state machine is built: each does nothing or gives the base answer.
#include "engine/FiveReelSlotGameClass.h"
#include "media/RandomGenerator.h"

bool FiveReelSlotGameClass::IsInBonusState() {
    return spinState > SpinState::FeaturePending;
}
void FiveReelSlotGameClass::AnimateLeverPull() {}
void FiveReelSlotGameClass::ScrollReels() {}
void FiveReelSlotGameClass::BounceStoppingReel() {}
void FiveReelSlotGameClass::StartFreeSpins() {}
void FiveReelSlotGameClass::UpdateSpin() {}
void FiveReelSlotGameClass::ClearSpinResults() {}
void FiveReelSlotGameClass::CountUpFreeSpinWin() {}
void FiveReelSlotGameClass::SpinMaxBet() {}
void FiveReelSlotGameClass::Spin() {}
void FiveReelSlotGameClass::EndSpin() {}
int32_t FiveReelSlotGameClass::ContinueFreeSpins() {
    return 0;
}

void FiveReelSlotGameClass::ChooseReelStops() {
    for (int32_t& target : stopTargets)
        target = static_cast<int32_t>(RandomUInt32() & 63);
}

void FiveReelSlotGameClass::RandomizeReels() {}
void FiveReelSlotGameClass::SetFeatureStartDelay() {
    featureStartDelay = 3000;
}
void FiveReelSlotGameClass::BeginBonusGame() {}
void FiveReelSlotGameClass::EndBonusGame() {}
void FiveReelSlotGameClass::ReevaluateSpin() {}
bool FiveReelSlotGameClass::CollectWin(bool) {
    return false;
}
void FiveReelSlotGameClass::ScrollReelsTimed() {}
