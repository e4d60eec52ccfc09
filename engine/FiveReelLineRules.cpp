// The line reading most machines share, with its pay step, and the named rules built from it.
#include <algorithm>

#include "engine/FiveReelSlotGameClass.h"
#include "engine/FiveReelStatistics.h"

namespace {
// Pair slots whose first symbol is 0 are empty and skipped. Order does not matter: a pair {3, 5}
// also lets 5 continue a run of 3.
bool ArePaired(const PaylineRule& rule, int32_t a, int32_t b) {
    for (const SymbolPair& pair : rule.pairs) {
        if (pair.first == 0) continue;
        if ((pair.first == a && pair.second == b) || (pair.first == b && pair.second == a)) return true;
    }
    return false;
}

// Applies the factors of one side of the comparison to the pays they scale.
void ApplyFactors(const PaylineRule& rule, const PaylineRun& run, bool afterComparison, int32_t* symbolPay,
                  int32_t* wildPay) {
    // Factors multiply, so two factors of 2 scale a pay by 4. symbolPayOnly factors leave the wild
    // pay alone, and onlyWhenWildHelped factors apply only to runs that used a wild.
    for (const LinePayFactor& factor : rule.factors) {
        if (factor.afterComparison != afterComparison) continue;
        if (factor.onlyWhenWildHelped && !run.wildUsed) continue;
        if (symbolPay) *symbolPay *= factor.factor;
        if (wildPay && !factor.symbolPayOnly) *wildPay *= factor.factor;
    }
}

// Wild 12 with 10 and 11 ending runs, 11 unpaid, and a run of wilds alone paid as a symbol: the rule
// of EvaluatePaylineWild12B and EvaluatePaylineWild12Bonus10 (row 10 of the latter's machines pays
// nothing).
constexpr PaylineRule Wild12BRule = [] {
    PaylineRule rule = StandardWildRule(12, SymbolsOf({10, 11}), SymbolsOf({11}));
    rule.wildRunsPaidAsSymbol = SymbolsOf({12});
    return rule;
}();
constexpr PaylineRule Wild13Bonus11Rule = StandardWildRule(13, SymbolsOf({10, 11}), SymbolsOf({10}));
} // namespace

// Reads left to right from reel 0. Example with 12 wild and no pairs, symbols 12,12,5,5,3: the run
// starts as 12 with leadingWilds 2, takes 5 as its symbol at reel 2, grows to length 4 and stops
// at 3, because 5 and 3 are not paired.
PaylineRun ReadPaylineRun(const PaylineSymbols& symbols, const PaylineRule& rule) {
    auto isWild = [&rule](int32_t symbol) { return HasSymbol(rule.wilds, symbol); };
    auto endsRuns = [&rule](int32_t symbol) { return HasSymbol(rule.runEnders, symbol); };
    PaylineRun run;
    run.symbol = symbols[0];
    run.length = 1;
    if (isWild(run.symbol)) {
        run.leadingWilds = 1;
        run.leadingWild = run.symbol;
        run.wildUsed = true;
    }
    for (int32_t reel = 1; reel < ReelCount; ++reel) {
        const int32_t next = symbols[reel];
        if (next == run.symbol) {
            if (isWild(run.symbol)) ++run.leadingWilds;
        } else if (isWild(next) && !endsRuns(run.symbol)) {
            run.wildUsed = true;
        } else if (isWild(run.symbol)) {
            // Only wilds so far: they take the first symbol that does not end runs.
            if (endsRuns(next)) break;
            run.symbol = next;
            run.wildUsed = true;
        } else if (!ArePaired(rule, run.symbol, next)) {
            break;
        }
        ++run.length;
    }
    return run;
}

int32_t FiveReelSlotGameClass::LineCellSymbol(int32_t reel, int32_t row) {
    return reelWindow[reel][row];
}

// An out-of-range line reads as all-zero symbols. Each payline row is clamped into the window, so
// with 3 rows a row of 5 reads row 2.
PaylineSymbols FiveReelSlotGameClass::LineSymbols(int32_t line) {
    PaylineSymbols symbols{};
    if (line < 0 || line >= MaxPaylines) return symbols;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        symbols[reel] = LineCellSymbol(reel, std::clamp(paylines[line][reel], 0, RowCount - 1));
    return symbols;
}

// Pays the run as its symbol against its leading wilds alone, both times betPerLine. Say
// PayFor(5,4)=10, PayFor(12,2)=30 and the bet is 2: the symbol pays 20 and the wilds 60, so the
// result is symbol 12, count 2, 60 credits.
PaylinePay FiveReelSlotGameClass::ScorePaylineRun(const PaylineRun& run, const PaylineRule& rule) const {
    PaylinePay pay;
    if (run.length <= 0 || HasSymbol(rule.unpaidRuns, run.symbol)) return pay;
    const bool wildsAlone = HasSymbol(rule.wilds, run.symbol);
    // A run made only of wilds pays nothing as a symbol unless wildRunsPaidAsSymbol lists it, so
    // it can pay only through wildPay.
    int32_t symbolPay = wildsAlone && !HasSymbol(rule.wildRunsPaidAsSymbol, run.symbol)
                            ? 0
                            : PayFor(run.symbol, run.length) * betPerLine;
    int32_t wildPay = run.leadingWilds > 0 ? PayFor(run.leadingWild, run.leadingWilds) * betPerLine : 0;
    pay.fiveWilds = wildsAlone && run.length == ReelCount;
    ApplyFactors(rule, run, false, &symbolPay, &wildPay);

    // A tie goes to the symbol.
    if (wildPay > symbolPay) {
        ApplyFactors(rule, run, true, nullptr, &wildPay);
        pay.symbol = run.leadingWild;
        pay.result = run.leadingWilds;
        pay.credits = wildPay;
        return pay;
    }
    // With neither pay above zero the result stays 0 and nothing is paid.
    if (symbolPay <= 0) return pay;
    ApplyFactors(rule, run, true, &symbolPay, nullptr);
    pay.symbol = run.symbol;
    pay.result = run.length;
    pay.credits = symbolPay;
    pay.wildHelped = run.wildUsed;
    return pay;
}

int32_t FiveReelSlotGameClass::PayPaylineRun(const PaylineRun& run, int32_t line, const PaylineRule& rule) {
    const PaylinePay pay = ScorePaylineRun(run, rule);
    // A five-wild line is counted before the pay check, and only when the total bet is exactly 5
    // per line, e.g. 20 lines at a total of 100.
    if (rule.countsFiveWildLines && pay.fiveWilds && totalBet == lineCount * 5)
        ++CurrentSessionBlock().words[StatisticsWord::FiveWildLines];
    // The return value is the count of symbols paid, not credits.
    if (pay.result <= 0) return 0;
    if (pay.wildHelped && rule.wildInWinOnHelp) wildInWin = 1;
    PayLine(line, pay.symbol, pay.credits);
    return pay.result;
}

int32_t FiveReelSlotGameClass::EvaluatePaylineRun(const PaylineSymbols& symbols, int32_t line,
                                                  const PaylineRule& rule) {
    return PayPaylineRun(ReadPaylineRun(symbols, rule), line, rule);
}

int32_t FiveReelSlotGameClass::EvaluatePaylineWild12B(PaylineSymbols symbols, int32_t line) {
    return EvaluatePaylineRun(symbols, line, Wild12BRule);
}

int32_t FiveReelSlotGameClass::EvaluatePaylineWild13Bonus11(PaylineSymbols symbols, int32_t line) {
    return EvaluatePaylineRun(symbols, line, Wild13Bonus11Rule);
}

// Scores under the Wild12BRule without paying: no PayLine, statistics or wildInWin change.
PaylinePay FiveReelSlotGameClass::ReadPaylineWild12Bonus10(const PaylineSymbols& symbols) const {
    return ScorePaylineRun(ReadPaylineRun(symbols, Wild12BRule), Wild12BRule);
}

int32_t FiveReelSlotGameClass::EvaluatePaylineWild12Bonus10(PaylineSymbols symbols, int32_t line) {
    return EvaluatePaylineRun(symbols, line, Wild12BRule);
}
