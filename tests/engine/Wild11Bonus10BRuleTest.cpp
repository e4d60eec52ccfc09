// The wild-11 line rule whose line of wilds alone pays through the symbol branch.
#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "tests/engine/TestMachine.h"
#include "tests/support/EngineFixture.h"

namespace {

using Wild11Bonus10BRule = EngineTest;

// A nine-line table with a zero row for the bonus 10 and the scatter 9 (credits per line bet, 1 to 5).
void SetPiggyRows(TestMachine& machine) {
    // Every row is zeroed first, so only the rows listed below pay; scatter 9 and bonus 10 keep
    // zero rows.
    for (auto& row : machine.payTable)
        std::fill(std::begin(row), std::end(row), 0);
    const std::pair<int32_t, std::array<int32_t, 5>> rows[] = {
        {1, {0, 0, 20, 50, 150}}, {2, {0, 2, 5, 20, 100}},  {3, {0, 0, 30, 125, 300}},
        {4, {0, 0, 15, 30, 150}}, {5, {0, 2, 5, 20, 100}},  {6, {0, 3, 50, 200, 500}},
        {7, {0, 0, 25, 75, 200}}, {8, {0, 0, 10, 20, 100}}, {11, {2, 5, 100, 500, 2500}},
    };
    // Rows are stored by symbol minus one, so the wild 11 row goes to payTable[10].
    for (const auto& [symbol, row] : rows)
        for (int32_t count = 0; count < 5; ++count)
            machine.payTable[symbol - 1][count] = row[count];
    // Sets the machine's line count to nine to match the nine-line table.
    machine.lineCount = 9;
}

// One line evaluation: result is the returned run length, symbol the expected lineSymbol.
struct Case {
    const char* name;
    PaylineSymbols symbols;
    int32_t result;
    int32_t paid; // at a line bet of 1
    int32_t symbol;
    bool wildInWin;
};

} // namespace

TEST_F(Wild11Bonus10BRule, PaysTheLargerBranchAndFlagsEveryWildLine) {
    TestMachine machine;
    SetPiggyRows(machine);
    machine.SetBet(9, 1);
    // Worked cases: 11 11 3 3 7 makes a run of four 3s paying 125, more than two wilds alone at 5,
    // so symbol 3 wins; in 11 2 9 1 1 one wild alone and the pair of 2s both pay 2, and the tie
    // goes to 2.
    const Case cases[] = {
        {"leading wilds take the symbol after them", {11, 11, 3, 3, 7}, 4, 125, 3, true},
        {"a tie goes to the symbol", {11, 2, 9, 1, 1}, 2, 2, 2, true},
        {"wilds alone before a bonus pay their row as the symbol", {11, 11, 11, 10, 1}, 3, 100, 11, true},
        {"one wild before a scatter", {11, 9, 9, 9, 9}, 1, 2, 11, true},
        {"no wild stands in for a scatter", {9, 11, 11, 11, 11}, 0, 0, 0, false},
        {"a run of bonus symbols pays nothing", {10, 10, 10, 10, 10}, 0, 0, 0, false},
        {"a wild inside a run", {6, 11, 6, 1, 1}, 3, 50, 6, true},
        {"a plain run leaves the flag clear", {7, 7, 7, 2, 2}, 3, 25, 7, false},
        {"two of a kind with no pay", {1, 1, 2, 3, 4}, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The machine is reused across cases and spinWin must equal this case's pay, so every
        // field the rule writes starts cleared.
        machine.spinWin = 0;
        machine.wildInWin = 0;
        machine.lineWins[3] = 0;
        machine.lineSymbol[3] = 0;
        EXPECT_EQ(machine.EvaluatePaylineWild11Bonus10B(c.symbols, 3), c.result);
        EXPECT_EQ(machine.lineWins[3], c.paid);
        EXPECT_EQ(machine.spinWin, c.paid);
        EXPECT_EQ(machine.lineSymbol[3], c.symbol);
        EXPECT_EQ(machine.wildInWin != 0, c.wildInWin);
    }
}

TEST_F(Wild11Bonus10BRule, FiveWildsCountOnlyAtFiveCreditsOnNineLines) {
    TestMachine machine;
    SetPiggyRows(machine);
    machine.SetBet(9, 5);
    // Five wilds pay 2500 times the line bet: 12500 at 5 credits.
    EXPECT_EQ(machine.EvaluatePaylineWild11Bonus10B({11, 11, 11, 11, 11}, 0), 5);
    EXPECT_EQ(machine.lineWins[0], 12500);
    machine.SetBet(9, 4);
    machine.EvaluatePaylineWild11Bonus10B({11, 11, 11, 11, 11}, 1);
    EXPECT_EQ(machine.lineWins[1], 10000);
    // Word 58 stays 1: the call at 5 credits counted its five wilds and the call at 4 credits did
    // not.
    EXPECT_EQ(machine.CurrentSessionBlock().words[58], 1u);
}

// Over every line of symbols 1 to 11 the rule pays exactly as the standard wild-11 rule; only the
// wild flag differs, and only on the lines whose pay is a run of wilds alone.
TEST_F(Wild11Bonus10BRule, DiffersFromTheStandardRuleOnlyInTheFlagOfWildsAlone) {
    TestMachine standard;
    TestMachine variant;
    SetPiggyRows(standard);
    SetPiggyRows(variant);
    standard.SetBet(9, 1);
    variant.SetBet(9, 1);
    int32_t flagDifferences = 0;
    PaylineSymbols symbols{};
    // Walks all 11 to the fifth, 161051, lines: each base-11 digit of code, lowest first, plus one
    // gives a reel's symbol from 1 to 11.
    for (int32_t code = 0; code < 11 * 11 * 11 * 11 * 11; ++code) {
        int32_t rest = code;
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            symbols[reel] = rest % 11 + 1;
            rest /= 11;
        }
        // Both machines start each line from the same cleared fields, so any difference can only
        // come from the rules.
        for (TestMachine* machine : {&standard, &variant}) {
            machine->wildInWin = 0;
            machine->lineWins[0] = 0;
            machine->lineSymbol[0] = 0;
        }
        const int32_t a = standard.EvaluatePaylineWild11Bonus10(symbols, 0);
        const int32_t b = variant.EvaluatePaylineWild11Bonus10B(symbols, 0);
        ASSERT_EQ(a, b);
        ASSERT_EQ(standard.lineWins[0], variant.lineWins[0]);
        ASSERT_EQ(standard.lineSymbol[0], variant.lineSymbol[0]);
        // A flag difference is allowed only where the variant paid the wild symbol and set the
        // flag.
        if (standard.wildInWin != variant.wildInWin) {
            ++flagDifferences;
            ASSERT_EQ(variant.lineSymbol[0], 11);
            ASSERT_EQ(variant.wildInWin, 1);
        }
    }
    EXPECT_EQ(flagDifferences, 2929);
}
