#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>

#include "engine/SlotTypes.h"

// A set of symbol ids (0 to 63) as bits, so that the rules of a machine can be constant data.
using SymbolSet = uint64_t;

constexpr SymbolSet SymbolsOf(std::initializer_list<int32_t> symbols) {
    SymbolSet set = 0;
    for (int32_t symbol : symbols)
        if (symbol >= 0 && symbol < 64) set |= SymbolSet{1} << symbol;
    return set;
}

// Every id from first to last, both included.
constexpr SymbolSet SymbolRange(int32_t first, int32_t last) {
    SymbolSet set = 0;
    for (int32_t symbol = first; symbol <= last; ++symbol)
        if (symbol >= 0 && symbol < 64) set |= SymbolSet{1} << symbol;
    return set;
}

constexpr bool HasSymbol(SymbolSet set, int32_t symbol) {
    return symbol >= 0 && symbol < 64 && ((set >> symbol) & 1) != 0;
}

// One factor of a line's pay step. Machines differ in what their multipliers scale and when, so each
// factor says it: the symbol pay only or whichever pay wins, and whether the pays are compared before
// or after it is applied.
struct LinePayFactor {
    int32_t factor = 1;
    bool onlyWhenWildHelped = false; // a "helped-win" factor: only for a run a wild took part in
    bool symbolPayOnly = false;      // false: the wild run's pay is scaled too
    bool afterComparison = false;    // false: the pays are compared already scaled
};

// Two symbols that stand for each other in a run; the run keeps the first symbol it met.
struct SymbolPair {
    int32_t first = 0;
    int32_t second = 0;
};

// The parameters of the left-to-right line reading that most machines share: a run starts on reel 1,
// an equal symbol extends it, a wild stands in for the run's symbol unless that symbol ends runs, and
// leading wilds take the first other symbol that does not end runs.
struct PaylineRule {
    SymbolSet wilds = 0;
    SymbolSet runEnders = 0;            // no wild stands in for these, and they end a run of wilds
    SymbolSet unpaidRuns = 0;           // a run of these pays nothing on the line (scatters)
    SymbolSet wildRunsPaidAsSymbol = 0; // wilds whose run alone pays through the symbol branch
    std::array<SymbolPair, 4> pairs{};
    bool wildInWinOnHelp = true;     // a symbol pay a wild helped sets wildInWin
    bool countsFiveWildLines = true; // five wilds at the maximum bet count in the session statistics
    std::array<LinePayFactor, 2> factors{};
};

// The rule most machines use: one wild, the feature symbols ending runs, the scatter unpaid on lines.
constexpr PaylineRule StandardWildRule(int32_t wild, SymbolSet runEnders, SymbolSet unpaidRuns) {
    PaylineRule rule;
    rule.wilds = SymbolsOf({wild});
    rule.runEnders = runEnders;
    rule.unpaidRuns = unpaidRuns;
    return rule;
}

// What the reading found on one line.
struct PaylineRun {
    int32_t symbol = 0;       // the run's symbol; a wild when the run is wilds alone
    int32_t length = 0;       // reels in the run
    int32_t leadingWilds = 0; // wilds the line starts with, of the first wild's id
    int32_t leadingWild = 0;  // that wild's id, 0 when the line starts with another symbol
    bool wildUsed = false;    // a wild took part in the run
};

// What a run pays by a rule before anything is recorded: the paying symbol (0 none), the cells to mark
// (the run, or the leading wilds when their pay wins; 0 for no pay), the credits, whether a wild
// helped the symbol pay, and whether the run is five wilds.
struct PaylinePay {
    int32_t symbol = 0;
    int32_t result = 0;
    int32_t credits = 0;
    bool wildHelped = false;
    bool fiveWilds = false;
};

// Reads the run of one line, reel 1 first.
PaylineRun ReadPaylineRun(const PaylineSymbols& symbols, const PaylineRule& rule);
