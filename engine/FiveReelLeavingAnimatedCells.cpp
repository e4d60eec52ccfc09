// Reels at rest for machines whose symbol 4 has no win animation: every other marked symbol is left to
// the machine's animations.
#include "engine/FiveReelSlotGameClass.h"

bool FiveReelSlotGameClass::CanAnimateSymbolExcept4(int32_t symbol) {
    return symbol != 4;
}

void FiveReelSlotGameClass::DrawReelLeavingAnimatedCells(int32_t reel) {
    AnimatedCellsRule rule;
    rule.mayAnimate = &FiveReelSlotGameClass::CanAnimateSymbolExcept4;
    DrawReelWithoutAnimatedWinCells(reel, rule);
}
