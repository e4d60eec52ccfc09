// The line rule with wild 12, the feature symbols 10 and 11 ending runs and a run of 11 unpaid.
#include "engine/FiveReelSlotGameClass.h"

namespace {
// Leading wilds pay their own row, and a line of wilds alone pays nothing through the symbol branch,
// so the wild flag stays clear for it.
constexpr PaylineRule Wild12Rule = StandardWildRule(12, SymbolsOf({10, 11}), SymbolsOf({11}));
} // namespace

int32_t FiveReelSlotGameClass::EvaluatePaylineWild12(PaylineSymbols symbols, int32_t line) {
    return EvaluatePaylineRun(symbols, line, Wild12Rule);
}
