// Bodies of the machines whose bonus game starts on a payline: the line that triggers it, and the
// trigger symbols' animation while the bonus waits to start.
#include "engine/FiveReelSlotGameClass.h"

int32_t FiveReelSlotGameClass::EvaluatePaylineOrBonusLine(const PaylineSymbols& symbols, int32_t line,
                                                          const PaylineRule& rule, int32_t lineBonusSymbol) {
    const PaylineRun run = ReadPaylineRun(symbols, rule);
    const int32_t paid = PayPaylineRun(run, line, rule);
    if (paid > 0) return paid;
    // Three or more bonus symbols from reel 1 pay nothing themselves: they start the bonus.
    if (run.symbol == lineBonusSymbol && run.length >= 3) {
        bonusTriggered = 1;
        if (line >= 0 && line < MaxPaylines) lineSymbol[line] = lineBonusSymbol;
        return run.length;
    }
    return 0;
}

void FiveReelSlotGameClass::DrawBonusSymbolAnimation(FrameAnimation& animation, int32_t symbol,
                                                     Point offset) {
    animation.Update();
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            if (winCells[reel][row] && reelWindow[reel][row] == symbol) {
                const Point cell = cellPositions[reel * RowCount + row];
                animation.DrawCurrentFrame(cell.x + offset.x, cell.y + offset.y);
            }
}
