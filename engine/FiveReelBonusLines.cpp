// The line reading of machines whose bonus starts from a line of its symbol.
#include "engine/FiveReelSlotGameClass.h"

int32_t FiveReelSlotGameClass::EvaluatePaylineOrBonusLine(const PaylineSymbols& symbols, int32_t line,
                                                          const PaylineRule& rule, int32_t lineBonusSymbol) {
    const PaylineRun run = ReadPaylineRun(symbols, rule);
    const int32_t paid = PayPaylineRun(run, line, rule);
    if (paid > 0) return paid;
    // A line of three or more bonus symbols pays nothing itself: it starts the bonus.
    if (run.symbol == lineBonusSymbol && run.length >= 3) {
        bonusTriggered = 1;
        if (line >= 0 && line < MaxPaylines) lineSymbol[line] = lineBonusSymbol;
        return run.length;
    }
    return 0;
}
