// The bonus trigger of the machines whose bonus symbol stands only on reels 1, 3 and 5.
#include <algorithm>
#include <iterator>

#include "engine/FiveReelSlotGameClass.h"

// Triggers only when the symbol shows somewhere on reels 1, 3 and 5 (indices 0, 2 and 4); reels 2
// and 4 are not checked, yet every cell holding the symbol, on any reel, is marked winning.
void FiveReelSlotGameClass::CheckBonusTriggerOnReels135(int32_t symbol) {
    auto shows = [this, symbol](int32_t reel) {
        return std::find(std::begin(reelWindow[reel]), std::end(reelWindow[reel]), symbol) !=
               std::end(reelWindow[reel]);
    };
    if (!shows(0) || !shows(2) || !shows(4)) return;
    bonusTriggered = 1;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (reelWindow[reel][row] == symbol) winCells[reel][row] = 1;
}

void FiveReelSlotGameClass::CheckBonusTriggerSymbol9Reels135() {
    CheckBonusTriggerOnReels135(9);
}
