// The feature start delay of the machines whose bonus game waits and whose in-game bonus starts at
// once.
#include "engine/FiveReelSlotGameClass.h"

void FiveReelSlotGameClass::SetFeatureDelayBonusOrInGame() {
    // The bonus game's trigger sound is let play out; the in-game bonus starts on the reels at once.
    if (bonusTriggered)
        featureStartDelay = 3000;
    else if (inGameBonusTriggered)
        featureStartDelay = 0;
}
