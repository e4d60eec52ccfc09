// The line rule with wild 11, 9 and 10 ending runs, a run of 9 unpaid, and a run of wilds alone paid
// through the symbol branch (so such a line sets the wild flag).
#include "engine/FiveReelSlotGameClass.h"

namespace {
constexpr PaylineRule Wild11Bonus10BRule = [] {
    PaylineRule rule = StandardWildRule(11, SymbolsOf({9, 10}), SymbolsOf({9}));
    rule.wildRunsPaidAsSymbol = SymbolsOf({11});
    return rule;
}();
} // namespace

int32_t FiveReelSlotGameClass::EvaluatePaylineWild11Bonus10B(PaylineSymbols symbols, int32_t line) {
    return EvaluatePaylineRun(symbols, line, Wild11Bonus10BRule);
}
