// The line reading the machines share, its pay step with the factors machines give it, the named rules
// built from it, the per-cell hook, and the shared trigger bodies that take their symbol as an argument.
#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "tests/engine/TestMachine.h"
#include "tests/support/EngineFixture.h"

namespace {

// A machine whose line reading sees marked cells as wild 11.
class MarkingMachine : public TestMachine {
  public:
    // One flag per reel and row; a marked cell reads as the wild 11 on lines while the window
    // itself keeps its symbol.
    bool marked[ReelCount][RowCount] = {};

  protected:
    // Only line reading goes through this hook: the test below finds reelWindow unchanged and the
    // scatter count still counting a marked scatter.
    int32_t LineCellSymbol(int32_t reel, int32_t row) override {
        return marked[reel][row] ? 11 : TestMachine::LineCellSymbol(reel, row);
    }
};

using LineRules = EngineTest;

// Wild 11 never stands in for 9 or 10, and leading wilds stop at them, as the cases "no wild for
// an ender" and "wilds stop at an ender" show.
constexpr PaylineRule Standard = StandardWildRule(11, SymbolsOf({9, 10}), SymbolsOf({9}));

// Each expected run is written as symbol, length, leading wilds, the leading wild's id and whether
// a wild was used, the order the loop compares them in.
struct ReadCase {
    const char* name;
    PaylineRule rule;
    PaylineSymbols symbols;
    PaylineRun run;
};

// Built field by field rather than through StandardWildRule, so it can have two wild ids, 13 and
// 14, with 11 and 12 as enders.
PaylineRule TwoWilds() {
    PaylineRule rule;
    rule.wilds = SymbolsOf({13, 14});
    rule.runEnders = SymbolsOf({11, 12});
    return rule;
}

// Each pair counts as one symbol, 2 with 9, 4 with 10 and 8 with 11, so 2, 9, 2, 9, 4 reads as a
// run of four 2s with no wild used.
PaylineRule Paired() {
    PaylineRule rule = StandardWildRule(13, SymbolsOf({12}), SymbolsOf({12}));
    rule.pairs = {SymbolPair{2, 9}, SymbolPair{4, 10}, SymbolPair{8, 11}};
    return rule;
}

// With 3 to 9 as enders, wild 10 stands in among those symbols only for 1 and 2; before a 3,
// leading wilds make a run of their own, 10 for two.
PaylineRule WildForOneAndTwoOnly() {
    return StandardWildRule(10, SymbolRange(3, 9), SymbolsOf({8}));
}

TEST_F(LineRules, ReadingFindsTheRunFromReelOne) {
    const ReadCase cases[] = {
        {"a plain run", Standard, {5, 5, 5, 1, 5}, {5, 3, 0, 0, false}},
        {"leading wilds take the first symbol", Standard, {11, 11, 3, 3, 1}, {3, 4, 2, 11, true}},
        {"a wild stands in", Standard, {5, 11, 5, 2, 2}, {5, 3, 0, 0, true}},
        {"no wild for an ender", Standard, {9, 11, 11, 11, 11}, {9, 1, 0, 0, false}},
        {"wilds stop at an ender", Standard, {11, 11, 10, 5, 5}, {11, 2, 2, 11, true}},
        {"five wilds", Standard, {11, 11, 11, 11, 11}, {11, 5, 5, 11, true}},
        {"the other wild id counts as a wild", TwoWilds(), {13, 14, 5, 5, 1}, {5, 4, 1, 13, true}},
        {"either wild ends at an ender", TwoWilds(), {14, 14, 12, 5, 5}, {14, 2, 2, 14, true}},
        {"pairs stand for each other", Paired(), {2, 9, 2, 9, 4}, {2, 4, 0, 0, false}},
        {"a pair after leading wilds", Paired(), {13, 4, 10, 13, 1}, {4, 4, 1, 13, true}},
        {"a wild only for some symbols", WildForOneAndTwoOnly(), {3, 10, 3, 3, 3}, {3, 1, 0, 0, false}},
        {"leading wilds only into those symbols",
         WildForOneAndTwoOnly(),
         {10, 10, 2, 10, 4},
         {2, 4, 2, 10, true}},
        {"and not into the others", WildForOneAndTwoOnly(), {10, 10, 3, 3, 3}, {10, 2, 2, 10, true}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PaylineRun run = ReadPaylineRun(c.symbols, c.rule);
        EXPECT_EQ(run.symbol, c.run.symbol);
        EXPECT_EQ(run.length, c.run.length);
        EXPECT_EQ(run.leadingWilds, c.run.leadingWilds);
        EXPECT_EQ(run.leadingWild, c.run.leadingWild);
        EXPECT_EQ(run.wildUsed, c.run.wildUsed);
    }
}

// The test pay table: 4 pays 5, 15, 60 for three to five; 6 pays 2, 10, 30, 200 from two; the wild 11
// pays 3, 20, 100, 1000 from two.
struct PayCase {
    const char* name;
    PaylineRule rule;
    PaylineSymbols symbols;
    // The length of the run that was paid, for example 3 when three leading wilds outpay the run
    // of four they lead.
    int32_t result;
    int32_t paid;
    int32_t symbol;
    bool wildInWin;
};

// The second factor defaults to an empty one, which the single-factor cases show changes nothing.
PaylineRule WithFactors(LinePayFactor first, LinePayFactor second = {}) {
    PaylineRule rule = Standard;
    rule.factors = {first, second};
    return rule;
}

// onlyWhenWildHelped applies the factor only when a wild stood in, symbolPayOnly leaves the wild
// run's pay as it is, and afterComparison applies it to the winner's pay once the larger pay is
// chosen instead of to the pays being compared.
constexpr LinePayFactor HelpedBefore{.factor = 2, .onlyWhenWildHelped = true, .symbolPayOnly = true};
constexpr LinePayFactor HelpedAfter{
    .factor = 2, .onlyWhenWildHelped = true, .symbolPayOnly = true, .afterComparison = true};
constexpr LinePayFactor TripleBefore{.factor = 3};
constexpr LinePayFactor TripleAfter{.factor = 3, .afterComparison = true};
constexpr LinePayFactor TripleSymbolOnly{.factor = 3, .symbolPayOnly = true};

TEST_F(LineRules, PayStepAppliesItsFactorsWhereTheRuleSays) {
    PaylineRule wildsAsSymbol = Standard;
    wildsAsSymbol.wildRunsPaidAsSymbol = SymbolsOf({11});
    PaylineRule quietWild = Standard;
    quietWild.wildInWinOnHelp = false;
    // On 11, 11, 11, 4, 7 at one credit a line, four 4s pay 15 and three wilds pay 20.
    // HelpedBefore makes the symbol 30 before comparing, so it wins; HelpedAfter compares 15 with
    // 20 first, and the wilds' 20 stands undoubled. TripleBefore makes 45 against 60, so the wilds
    // win.
    const PayCase cases[] = {
        // Three wilds then a 4: symbol 15 against wilds 20.
        {"plain: the wilds pay", Standard, {11, 11, 11, 4, 7}, 3, 20, 11, false},
        {"helped x2 before the comparison: the symbol",
         WithFactors(HelpedBefore),
         {11, 11, 11, 4, 7},
         4,
         30,
         4,
         true},
        {"helped x2 after the comparison: still the wilds",
         WithFactors(HelpedAfter),
         {11, 11, 11, 4, 7},
         3,
         20,
         11,
         false},
        {"helped x2 after, on a symbol win", WithFactors(HelpedAfter), {4, 11, 4, 4, 7}, 4, 30, 4, true},
        {"no help, no doubling", WithFactors(HelpedBefore), {4, 4, 4, 4, 7}, 4, 15, 4, false},
        {"x3 on both before", WithFactors(TripleBefore), {11, 11, 11, 4, 7}, 3, 60, 11, false},
        {"x3 on the winner after", WithFactors(TripleAfter), {11, 11, 11, 4, 7}, 3, 60, 11, false},
        {"x3 on the symbol pay only", WithFactors(TripleSymbolOnly), {11, 11, 11, 4, 7}, 4, 45, 4, true},
        {"both factors", WithFactors(TripleBefore, HelpedAfter), {4, 11, 4, 4, 7}, 4, 90, 4, true},
        {"a tie goes to the symbol", Standard, {11, 11, 2, 7, 7}, 3, 3, 2, true},
        {"the scatter pays nothing on a line", Standard, {9, 9, 9, 9, 9}, 0, 0, 0, false},
        {"wilds alone through the symbol branch", wildsAsSymbol, {11, 11, 11, 11, 11}, 5, 1000, 11, true},
        {"wilds alone through the wild branch", Standard, {11, 11, 11, 11, 11}, 5, 1000, 11, false},
        {"a rule whose wild sets no flag", quietWild, {4, 11, 4, 4, 7}, 4, 15, 4, false},
    };
    // Each case takes a fresh machine, so spinWin starts empty and must equal the one line's pay.
    for (const PayCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestMachine machine;
        machine.SetBet(25, 1);
        EXPECT_EQ(machine.EvaluatePaylineRun(c.symbols, 2, c.rule), c.result);
        EXPECT_EQ(machine.lineWins[2], c.paid);
        EXPECT_EQ(machine.spinWin, c.paid);
        EXPECT_EQ(machine.lineSymbol[2], c.symbol);
        // Here the flag is set when a wild helped a symbol run that was paid, ties included,
        // unless the rule clears wildInWinOnHelp. Five wilds paid through wildRunsPaidAsSymbol set
        // it too.
        EXPECT_EQ(machine.wildInWin != 0, c.wildInWin);
    }
}

// Two machines' doubling wilds, with the examples their rules give: one compares the pays after the
// doubling, the other before it.
TEST_F(LineRules, DoublingBeforeOrAfterTheComparison) {
    PaylineRule doubledThenCompared = StandardWildRule(11, SymbolsOf({9, 10}), SymbolsOf({9}));
    doubledThenCompared.wildInWinOnHelp = false;
    doubledThenCompared.factors[0] = HelpedBefore;
    PaylineRule comparedThenDoubled = StandardWildRule(12, SymbolsOf({10, 11}), SymbolsOf({11}));
    comparedThenDoubled.factors[0] = HelpedAfter;
    struct Case {
        const char* name;
        const PaylineRule& rule;
        PaylineSymbols symbols;
        int32_t result, paid, symbol;
    };
    // On 12, 12, 12, 12, 8, the run of five 8s pays 400 and four wilds pay 750. Compared first,
    // the wilds win at 750 and nothing doubles, where doubling first would have made the 8s 800.
    const Case cases[] = {
        {"before: two wilds, two 3s", doubledThenCompared, {11, 11, 3, 3, 8}, 4, 50, 3},
        {"before: a wild, four 3s", doubledThenCompared, {11, 3, 3, 3, 3}, 5, 400, 3},
        {"before: a wild inside", doubledThenCompared, {3, 3, 3, 11, 9}, 4, 50, 3},
        {"before: two wilds into a scatter", doubledThenCompared, {11, 11, 9, 1, 1}, 2, 5, 11},
        {"after: three wilds, two crowns", comparedThenDoubled, {12, 12, 12, 9, 9}, 5, 1000, 9},
        {"after: four wilds, one jewel", comparedThenDoubled, {12, 12, 12, 12, 8}, 4, 750, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestMachine machine;
        machine.SetBet(20, 1);
        // Each row is one symbol's pay for one to five, placed at index symbol minus one as the
        // comments beside the stores name.
        const int32_t rows[][ReelCount] = {{0, 0, 0, 25, 200},
                                           {0, 0, 0, 0, 400},
                                           {0, 0, 0, 0, 500},
                                           {0, 5, 50, 500, 5000},
                                           {0, 10, 100, 750, 5000}};
        for (int32_t n = 0; n < ReelCount; ++n) {
            machine.payTable[2][n] = rows[0][n];  // 3
            machine.payTable[7][n] = rows[1][n];  // 8
            machine.payTable[8][n] = rows[2][n];  // 9
            machine.payTable[10][n] = rows[3][n]; // 11
            machine.payTable[11][n] = rows[4][n]; // 12
        }
        EXPECT_EQ(machine.EvaluatePaylineRun(c.symbols, 0, c.rule), c.result);
        EXPECT_EQ(machine.lineWins[0], c.paid);
        EXPECT_EQ(machine.lineSymbol[0], c.symbol);
    }
}

// Word 58 of the current session block rises only for the call at five credits a line. It reads 1
// after both calls, under either rule.
TEST_F(LineRules, FiveWildsAtTheMaximumBetAreCountedWhicheverBranchPays) {
    PaylineRule wildsAsSymbol = Standard;
    wildsAsSymbol.wildRunsPaidAsSymbol = SymbolsOf({11});
    for (const PaylineRule& rule : {Standard, wildsAsSymbol}) {
        TestMachine machine;
        machine.SetBet(25, 5);
        machine.EvaluatePaylineRun({11, 11, 11, 11, 11}, 0, rule);
        machine.SetBet(25, 4);
        machine.EvaluatePaylineRun({11, 11, 11, 11, 11}, 1, rule);
        EXPECT_EQ(machine.CurrentSessionBlock().words[58], 1u);
    }
}

TEST_F(LineRules, NamedRulesAreTheirParameterSets) {
    struct Case {
        const char* name;
        // A pointer to one of the named rules, called on the test machine with a line's symbols
        // and the line index.
        int32_t (FiveReelSlotGameClass::*rule)(PaylineSymbols, int32_t);
        PaylineSymbols symbols;
        int32_t result;
        int32_t paid;
        int32_t symbol;
        bool wildInWin;
    };
    const Case cases[] = {
        {"12B: leading wilds take the symbol",
         &FiveReelSlotGameClass::EvaluatePaylineWild12B,
         {12, 12, 12, 5, 5},
         5,
         100,
         5,
         true},
        {"12B: wilds alone pay as a symbol",
         &FiveReelSlotGameClass::EvaluatePaylineWild12B,
         {12, 12, 11, 5, 5},
         2,
         7,
         12,
         true},
        {"12B: 11 leads, nothing",
         &FiveReelSlotGameClass::EvaluatePaylineWild12B,
         {11, 11, 11, 11, 11},
         0,
         0,
         0,
         false},
        {"12B: 10 pays its row, no wild for it",
         &FiveReelSlotGameClass::EvaluatePaylineWild12B,
         {10, 10, 10, 12, 1},
         3,
         4,
         10,
         false},
        {"13/11: wild stands in",
         &FiveReelSlotGameClass::EvaluatePaylineWild13Bonus11,
         {1, 13, 1, 13, 3},
         4,
         5,
         1,
         true},
        {"13/11: 10 leads, nothing",
         &FiveReelSlotGameClass::EvaluatePaylineWild13Bonus11,
         {10, 10, 10, 10, 10},
         0,
         0,
         0,
         false},
        {"13/11: 11 pays its row",
         &FiveReelSlotGameClass::EvaluatePaylineWild13Bonus11,
         {11, 11, 11, 1, 1},
         3,
         9,
         11,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestMachine machine;
        machine.SetBet(25, 1);
        machine.payTable[11][1] = 7; // 12: 7 for two
        machine.payTable[11][4] = 0;
        machine.payTable[9][2] = 4;  // 10: 4 for three
        machine.payTable[10][2] = 9; // 11: 9 for three
        // Under 12B, 12, 12, 11, 5, 5 stops at 11, so the two wilds pay 7 as a symbol and set
        // wildInWin. 11 leading pays nothing under 12B but pays its row of 9 under the 13/11 rule.
        EXPECT_EQ((machine.*c.rule)(c.symbols, 4), c.result);
        EXPECT_EQ(machine.lineWins[4], c.paid);
        EXPECT_EQ(machine.lineSymbol[4], c.symbol);
        EXPECT_EQ(machine.wildInWin != 0, c.wildInWin);
    }
}

TEST_F(LineRules, MarkedCellsAreWildOnLinesOnly) {
    MarkingMachine machine;
    // One line at one credit, so a run pays its table value.
    machine.SetBet(1, 1);
    // Middle row 4, 7, 4, 4, 9: the marked 7 stands in for 4. The scatter rule still counts the window.
    const int32_t window[5][3] = {{9, 4, 2}, {2, 7, 9}, {3, 4, 1}, {1, 4, 2}, {2, 9, 3}};
    machine.SetWindow(window);
    machine.marked[1][1] = true;
    machine.marked[1][2] = true; // a marked scatter: wild on lines, a scatter to the scatter rule
    machine.EvaluateWins();
    EXPECT_EQ(machine.lineRunLength[0], 4);
    // Four 4s with the marked 7 standing in pay 15, and the wild's help sets wildInWin.
    EXPECT_EQ(machine.lineWins[0], 15);
    EXPECT_EQ(machine.wildInWin, 1);
    EXPECT_EQ(machine.reelWindow[1][1], 7);
    // Scatters sit at reel 0 row 0, reel 1 row 2 (the marked one) and reel 4 row 1, three in all.
    EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], 2); // three scatters, the marked one too
    EXPECT_EQ(machine.LineSymbols(0), (PaylineSymbols{4, 11, 4, 4, 9}));
}

TEST_F(LineRules, ScatterPayTakesAMultiplier) {
    TestMachine machine;
    // 20 lines at one credit each.
    machine.SetBet(20, 1);
    const int32_t window[5][3] = {{9, 1, 2}, {2, 9, 3}, {3, 4, 9}, {1, 2, 3}, {2, 3, 4}};
    machine.SetWindow(window);
    machine.PayScattersOfSymbol(9, 3);
    // Three scatters pay 2 times the 20 credits bet, then times the multiplier 3: 120, which also
    // goes into spinWin.
    EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], 2 * 20 * 3);
    EXPECT_EQ(machine.spinWin, 120);
    // The scatter on reel 2 row 2 is marked as a winning cell.
    EXPECT_EQ(machine.winCells[2][2], 1);
}

TEST_F(LineRules, BestBonusLineAndItsLookAheadTakeTheirSymbol) {
    TestMachine machine;
    machine.SetBet(3, 1);
    // Two lines of symbol 8, runs 3 and 4: the trigger flag given decides, not bonusTriggered.
    for (int32_t line : {0, 2}) {
        machine.lineSymbol[line] = 8;
        machine.lineRunLength[line] = line == 0 ? 3 : 4;
    }
    // With the trigger flag false, nothing is kept or cleared.
    machine.KeepBestBonusLine(8, false);
    EXPECT_EQ(machine.lineSymbol[0], 8);
    machine.KeepBestBonusLine(8, true);
    EXPECT_EQ(machine.lineSymbol[0], -1);
    EXPECT_EQ(machine.lineSymbol[2], 8);
    EXPECT_EQ(machine.featureTriggerCount, 4);
    EXPECT_EQ(machine.winCells[3][2], 1);

    const int32_t window[5][3] = {{1, 8, 2}, {2, 8, 3}, {3, 4, 8}, {1, 2, 3}, {2, 3, 4}};
    machine.SetWindow(window);
    machine.reelMotion.nextReelToStop = 1;
    // The symbol asked about is an argument, so the same window gives true for 8 and false for the
    // machine's own bonusSymbol.
    EXPECT_TRUE(machine.CanBonusStillComplete(8));
    EXPECT_FALSE(machine.CanBonusStillComplete(machine.bonusSymbol));
    machine.reelMotion.nextReelToStop = 2;
    EXPECT_FALSE(machine.CanBonusStillComplete(8));
}

} // namespace

namespace {

// Card wild 12, scatter 11, bonus 10, with the rows the cases use (credits per line bet for 1 to 5).
void SetCardRows(TestMachine& machine) {
    // Each row is one symbol's pay for one to five per credit bet on a line, stored at symbol
    // minus one; the Card wild 12 pays from two.
    const std::pair<int32_t, std::array<int32_t, 5>> rows[] = {
        {5, {0, 5, 50, 200, 600}}, {7, {0, 0, 5, 25, 100}},  {8, {0, 0, 5, 30, 100}},
        {9, {0, 2, 5, 25, 100}},   {11, {0, 0, 7, 25, 100}}, {12, {0, 10, 200, 1000, 4000}},
    };
    for (const auto& [symbol, row] : rows)
        for (int32_t count = 0; count < 5; ++count)
            machine.payTable[symbol - 1][count] = row[count];
}

struct CardCase {
    const char* name;
    PaylineSymbols symbols;
    int32_t bet;
    int32_t result;
    int32_t paid;
    int32_t symbol;
    bool wildInWin;
};

// Paid is the row entry for the run length times the bet: five Cards at 5 credits make 4000 × 5 =
// 20000. When two Cards lead a run of three 7s, their 10 beats 5 and wildInWin stays clear. Two
// Cards stopped by a Bonus pay their 10 alone and set it.
const CardCase CardCases[] = {
    {"two Cards beat a Heart-and-arrow run of 3", {12, 12, 7, 8, 1}, 1, 2, 10, 12, false},
    {"a Teddy run of 4 beats two Cards", {12, 12, 9, 9, 8}, 1, 4, 25, 9, true},
    {"a Card makes two boxes", {5, 12, 8, 1, 2}, 1, 2, 5, 5, true},
    {"five Cards pay through the symbol row", {12, 12, 12, 12, 12}, 5, 5, 20000, 12, true},
    {"two Cards alone before a Bonus", {12, 12, 10, 9, 9}, 1, 2, 10, 12, true},
    {"three Cards beat the Strawberries they lead", {12, 12, 12, 8, 8}, 1, 3, 200, 12, false},
    {"a Scatter-led line pays nothing", {11, 11, 11, 11, 11}, 1, 0, 0, 0, false},
    {"no Card stands in for a Bonus", {10, 12, 10, 10, 10}, 1, 0, 0, 0, false},
    {"one Card before a Scatter pays nothing", {12, 11, 11, 11, 1}, 1, 0, 0, 0, false},
};

} // namespace

TEST_F(LineRules, CardWildWithBonus10RecordsWhatItPays) {
    for (const CardCase& c : CardCases) {
        SCOPED_TRACE(c.name);
        TestMachine machine;
        SetCardRows(machine);
        machine.SetBet(9, c.bet);
        EXPECT_EQ(machine.EvaluatePaylineWild12Bonus10(c.symbols, 4), c.result);
        EXPECT_EQ(machine.lineWins[4], c.paid);
        EXPECT_EQ(machine.spinWin, c.paid);
        EXPECT_EQ(machine.lineSymbol[4], c.symbol);
        EXPECT_EQ(machine.wildInWin != 0, c.wildInWin);
    }
    // Five Cards count only at the maximum bet of the lines the machine has.
    TestMachine machine;
    SetCardRows(machine);
    // Nine lines at five credits is this machine's maximum bet, so only the first call's five
    // Cards raise word 58.
    machine.lineCount = 9;
    machine.SetBet(9, 5);
    machine.EvaluatePaylineWild12Bonus10({12, 12, 12, 12, 12}, 0);
    machine.SetBet(9, 4);
    machine.EvaluatePaylineWild12Bonus10({12, 12, 12, 12, 12}, 1);
    EXPECT_EQ(machine.CurrentSessionBlock().words[58], 1u);
}

TEST_F(LineRules, CardWildWithBonus10BareReadingRecordsNothing) {
    for (const CardCase& c : CardCases) {
        SCOPED_TRACE(c.name);
        TestMachine machine;
        SetCardRows(machine);
        machine.lineCount = 9;
        machine.SetBet(9, c.bet);
        // The bare reading returns the result, credits, symbol and whether a wild helped, and
        // writes none of the machine's line, spin or session state. Its symbol is 0 whenever
        // nothing is paid.
        const PaylinePay pay = machine.ReadPaylineWild12Bonus10(c.symbols);
        EXPECT_EQ(pay.result, c.result);
        EXPECT_EQ(pay.credits, c.paid);
        EXPECT_EQ(pay.symbol, c.paid > 0 ? c.symbol : 0);
        EXPECT_EQ(pay.wildHelped, c.wildInWin);
        EXPECT_EQ(machine.lineWins[4], 0);
        EXPECT_EQ(machine.spinWin, 0);
        EXPECT_EQ(machine.wildInWin, 0);
        EXPECT_EQ(machine.CurrentSessionBlock().words[58], 0u);
    }
}

namespace {

// Wild 12 paying its own row, scatter 11, bonus 10 and a cabin 2 whose row is all zeros; the rows the
// cases use (credits per line bet for 1 to 5).
void SetWild12Rows(TestMachine& machine) {
    // Every row is cleared first, so only the listed symbols pay and the cabin 2 pays nothing.
    for (auto& row : machine.payTable)
        std::fill(std::begin(row), std::end(row), 0);
    const std::pair<int32_t, std::array<int32_t, 5>> rows[] = {
        {3, {0, 2, 5, 10, 100}}, {4, {0, 0, 30, 100, 500}}, {6, {0, 0, 5, 15, 150}},
        {8, {0, 0, 5, 15, 150}}, {11, {0, 0, 3, 10, 50}},   {12, {0, 0, 50, 250, 5000}},
    };
    for (const auto& [symbol, row] : rows)
        for (int32_t count = 0; count < 5; ++count)
            machine.payTable[symbol - 1][count] = row[count];
}

} // namespace

TEST_F(LineRules, Wild12PaysWildsOnTheirOwnRowAndLeavesTheirFlagClear) {
    TestMachine machine;
    SetWild12Rows(machine);
    machine.lineCount = 9;
    machine.SetBet(9, 1);
    // On 12, 12, 12, 12, 6, the run of five 6s pays 150 against four wilds paying 250, so the
    // wilds win and wildInWin stays clear. Unlike the Card wild, five wilds alone leave it clear
    // too.
    const CardCase cases[] = {
        {"three wilds lead a Babe run of five", {12, 12, 12, 4, 4}, 1, 5, 500, 4, true},
        {"four wilds beat the flapjacks they lead", {12, 12, 12, 12, 6}, 1, 4, 250, 12, false},
        {"three wilds before cabins, which pay nothing", {12, 12, 12, 2, 2}, 1, 3, 50, 12, false},
        {"a stumps pair through a wild", {3, 12, 5, 1, 1}, 1, 2, 2, 3, true},
        {"one wild before a scatter pays nothing", {12, 11, 11, 11, 11}, 1, 0, 0, 0, false},
        {"one wild before a bonus pays nothing", {12, 10, 10, 10, 10}, 1, 0, 0, 0, false},
        {"a scatter-led line pays nothing", {11, 11, 11, 12, 12}, 1, 0, 0, 0, false},
        {"no wild stands in for a scatter run", {11, 12, 12, 12, 12}, 1, 0, 0, 0, false},
        {"five wilds alone", {12, 12, 12, 12, 12}, 5, 5, 25000, 12, false},
        {"log piles with a wild in the middle", {8, 8, 12, 8, 3}, 2, 4, 30, 8, true},
    };
    for (const CardCase& c : cases) {
        SCOPED_TRACE(c.name);
        machine.SetBet(9, c.bet);
        // The machine is shared across cases, so the outputs the call writes are reset to check
        // each case on its own.
        machine.spinWin = 0;
        machine.wildInWin = 0;
        machine.lineWins[4] = 0;
        machine.lineSymbol[4] = 0;
        EXPECT_EQ(machine.EvaluatePaylineWild12(c.symbols, 4), c.result);
        EXPECT_EQ(machine.lineWins[4], c.paid);
        EXPECT_EQ(machine.spinWin, c.paid);
        EXPECT_EQ(machine.lineSymbol[4], c.symbol);
        EXPECT_EQ(machine.wildInWin != 0, c.wildInWin);
    }
    // Five wilds count only at nine lines of five credits.
    TestMachine counting;
    SetWild12Rows(counting);
    counting.lineCount = 9;
    // Each of the three bets pays five wilds at 5000 a credit. Only nine lines at five credits
    // raises word 58, so it reads 1.
    for (const auto& [lines, bet] : {std::pair{9, 5}, std::pair{9, 4}, std::pair{8, 5}}) {
        counting.SetBet(lines, bet);
        counting.EvaluatePaylineWild12({12, 12, 12, 12, 12}, 0);
        EXPECT_EQ(counting.lineWins[0], 5000 * bet);
    }
    EXPECT_EQ(counting.CurrentSessionBlock().words[58], 1u);
}
