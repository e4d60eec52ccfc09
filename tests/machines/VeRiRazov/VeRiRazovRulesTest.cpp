// The rules of "Ve Ri Razov" worked out by hand from its tables: the line rule, the Scatter, the four
// triggers and their priority, the strip sets, golden spins, the Elf that comes and goes on reel 1 and
// the developer's forced outcomes.
#include <set>
#include <tuple>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "tests/machines/VeRiRazov/VeRiRazovFixture.h"
#include "tests/support/LineCases.h"

namespace {

using VeRiRazovRules = VeRiRazovTest;
using M = VeRiRazovSlotGameClass;

TEST_F(VeRiRazovRules, IdentityAndSettings) {
    TestVeRiRazov machine(nullptr, 0);
    EXPECT_EQ(machine.gameId, 31);
    EXPECT_STREQ(machine.GetTitle(), "Ve Ri Razov");
    EXPECT_EQ(machine.lineCount, 9);
    EXPECT_EQ(machine.scatterLineIndex, 9);
    EXPECT_EQ(machine.bonusLineIndex, 10);
    EXPECT_EQ(machine.inGameBonusLineIndex, 11);
    EXPECT_EQ(machine.payTablePageCount, 3);
    EXPECT_EQ(machine.bonusSymbol, 11);
    EXPECT_EQ(machine.inGameBonusSymbol, 9);
    EXPECT_EQ(machine.scatterSymbol, 13);
    EXPECT_EQ(machine.wildSymbol, 14);
    EXPECT_EQ(machine.bonusKind, -1);
    EXPECT_EQ(machine.snowOn, 1);
    // Both session statistics blocks, one for each balance mode, are stamped with the game id at
    // construction.
    EXPECT_EQ(machine.sessionStats[0].words[StatisticsWord::GameId], 31u);
    EXPECT_EQ(machine.sessionStats[1].words[StatisticsWord::GameId], 31u);
    EXPECT_EQ(machine.snowButtonRect.x, 712);
    EXPECT_EQ(machine.snowButtonRect.y, 2);
    EXPECT_EQ(machine.snowButtonRect.width, 52);
    EXPECT_EQ(machine.snowButtonRect.height, 52);
    char text[64];
    machine.GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "YOU BETTER BE GOOD!");
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "NAUGHTY OR NICE?");
}

TEST_F(VeRiRazovRules, PayTableAsPrinted) {
    TestVeRiRazov machine(nullptr, 0);
    // Row i holds the pays of symbol id i + 1 for runs of 1 to 5: row 12 is the Scatter's
    // multiples (13) and row 13 the Wild's (14); rows 8 to 11, the Elf and the three feature
    // symbols, pay nothing.
    const int32_t expected[14][5] = {
        {0, 0, 30, 100, 500}, {0, 0, 10, 20, 75},       {0, 0, 25, 75, 400}, {0, 5, 50, 250, 1000},
        {0, 0, 20, 50, 300},  {0, 0, 10, 40, 200},      {0, 0, 10, 30, 100}, {0, 2, 5, 20, 50},
        {0, 0, 0, 0, 0},      {0, 0, 0, 0, 0},          {0, 0, 0, 0, 0},     {0, 0, 0, 0, 0},
        {0, 0, 10, 25, 100},  {0, 10, 100, 1000, 4000},
    };
    // Rows past 14 up to 40 must be zero, so no stray pay can hide in the rest of the table.
    for (int32_t symbol = 0; symbol < 40; ++symbol)
        for (int32_t count = 0; count < 5; ++count)
            EXPECT_EQ(machine.payTable[symbol][count], symbol < 14 ? expected[symbol][count] : 0)
                << "symbol " << symbol + 1 << " count " << count + 1;
}

using Strips = std::vector<std::vector<int32_t>>;

// Sets the balance mode, rebuilds the strips and copies StripLength entries of each reel; the same
// machine can produce both sets one after the other.
Strips StripsOf(TestVeRiRazov& machine, uint8_t dreamWorld) {
    machine.balanceMode = dreamWorld;
    machine.InitReelStrips();
    Strips strips(ReelCount);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        strips[reel].assign(machine.reelStrips[reel], machine.reelStrips[reel] + StripLength);
    return strips;
}

TEST_F(VeRiRazovRules, TheStripSetsDifferInSeventeenPlaces) {
    TestVeRiRazov machine(nullptr, 0);
    const Strips real = StripsOf(machine, 0);
    const Strips dream = StripsOf(machine, 1);
    // (reel from 1, position, RealWorld id, DreamWorld id)
    const std::set<std::tuple<int32_t, int32_t, int32_t, int32_t>> expected = {
        {1, 18, 2, 14}, {1, 28, 8, 14}, {1, 37, 2, 14}, {1, 46, 2, 14}, {2, 23, 2, 14}, {2, 28, 8, 14},
        {2, 46, 2, 14}, {3, 21, 7, 14}, {3, 31, 8, 14}, {3, 37, 2, 14}, {4, 15, 8, 14}, {4, 18, 8, 14},
        {4, 22, 2, 6},  {5, 11, 7, 14}, {5, 17, 6, 14}, {5, 31, 8, 14}, {5, 44, 7, 14},
    };
    // Each difference is recorded as (reel from 1, position, RealWorld id, DreamWorld id), so the
    // comparison names exactly which cells changed.
    std::set<std::tuple<int32_t, int32_t, int32_t, int32_t>> differences;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t position = 0; position < StripLength; ++position)
            if (real[reel][position] != dream[reel][position])
                differences.emplace(reel + 1, position, real[reel][position], dream[reel][position]);
    // Sixteen of the seventeen changes turn a symbol into a Wild (14); reel 4 position 22 turns
    // Candy Canes (2) into Stocking (6).
    EXPECT_EQ(differences, expected);

    const int32_t realWilds[ReelCount] = {1, 1, 1, 2, 1};
    // Each DreamWorld count is the RealWorld count plus that reel's Wild changes: reel 1 gains 4
    // (1 to 5), and reel 4 gains 2 (2 to 4).
    const int32_t dreamWilds[ReelCount] = {5, 4, 4, 4, 5};
    for (const auto& [set, wilds] : {std::pair{&real, realWilds}, std::pair{&dream, dreamWilds}})
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            const std::vector<int32_t>& strip = (*set)[reel];
            auto count = [&strip](int32_t symbol) { return std::count(strip.begin(), strip.end(), symbol); };
            EXPECT_EQ(count(M::Wild), wilds[reel]) << reel;
            EXPECT_EQ(count(M::Elf), reel == 0 ? 1 : 0) << reel;
            // Houses appear twice on reels 1, 3 and 5 only, which is why three Houses need exactly
            // those reels.
            EXPECT_EQ(count(M::House), reel % 2 == 0 ? 2 : 0) << reel;
            for (int32_t symbol : {M::Gift, M::Reindeer, M::Scatter})
                EXPECT_EQ(count(symbol), 2) << reel << " " << symbol;
            // No window shows one of the feature symbols or the Scatter twice.
            for (int32_t position = 0; position < StripLength; ++position) {
                const int32_t symbol = strip[position];
                // Ids from House to Scatter (10 to 13) are the three feature symbols and the
                // Scatter; the modulo wraps the check past the strip's end.
                if (symbol < M::House || symbol > M::Scatter) continue;
                for (int32_t gap = 1; gap < RowCount; ++gap)
                    EXPECT_NE(strip[(position + gap) % StripLength], symbol) << reel << " " << position;
            }
        }
    // A freshly built strip holds the Elf at reel 1 position 17 in both sets.
    EXPECT_EQ(real[0][17], M::Elf);
    EXPECT_EQ(dream[0][17], M::Elf);
}

TEST_F(VeRiRazovRules, ConstructionAndModeSwitchWriteTheirSet) {
    // The constructor reads startInDreamWorld to pick which strip set it writes; a later
    // InitReelStrips after a mode change rewrites position 22 of reel 4.
    Preferences.startInDreamWorld = 1;
    TestVeRiRazov dreamWorld(nullptr, 0);
    EXPECT_EQ(dreamWorld.reelStrips[3][22], M::Stocking);
    Preferences.startInDreamWorld = 0;
    TestVeRiRazov realWorld(nullptr, 0);
    EXPECT_EQ(realWorld.reelStrips[3][22], M::CandyCanes);
    realWorld.balanceMode = 1;
    realWorld.InitReelStrips();
    EXPECT_EQ(realWorld.reelStrips[3][22], M::Stocking);
}

// ----- The line rule -----

TEST_F(VeRiRazovRules, LineRule) {
    // Each case gives the payline, the expected win at 2 credits a line, the paying symbol, its
    // run length and whether a Wild helped; for example Santa x2 pays 5 x 2 = 10.
    const LineCase cases[] = {
        {"three Wilds before a Reindeer",
         {M::Wild, M::Wild, M::Wild, M::Reindeer, M::Santa},
         200,
         M::Wild,
         3,
         false},
        {"two Wilds lead North Pole x5",
         {M::Wild, M::Wild, M::NorthPole, M::NorthPole, M::NorthPole},
         800,
         M::NorthPole,
         5,
         true},
        {"Scatter then Wild pays nothing", {M::Scatter, M::Wild, M::Wild, M::Wild, M::Wild}, 0, 0, 0, false},
        {"five Wilds", {M::Wild, M::Wild, M::Wild, M::Wild, M::Wild}, 8000, M::Wild, 5, false},
        {"Santa x2", {M::Santa, M::Santa, M::Snowman, M::Snowman, M::Snowman}, 10, M::Santa, 2, false},
        {"Santa and a Wild",
         {M::Santa, M::Wild, M::Bethlehem, M::Bethlehem, M::Bethlehem},
         10,
         M::Santa,
         2,
         true},
        {"Cookies x2",
         {M::CookiesNMilk, M::CookiesNMilk, M::Santa, M::Santa, M::Santa},
         4,
         M::CookiesNMilk,
         2,
         false},
        {"Candy Canes x2 pays nothing",
         {M::CandyCanes, M::CandyCanes, M::Santa, M::Gift, M::Gift},
         0,
         0,
         0,
         false},
        {"Bethlehem x5",
         {M::Bethlehem, M::Bethlehem, M::Bethlehem, M::Bethlehem, M::Bethlehem},
         1000,
         M::Bethlehem,
         5,
         false},
        {"Stocking x4 through a Wild",
         {M::Stocking, M::Wild, M::Stocking, M::Stocking, M::Gift},
         80,
         M::Stocking,
         4,
         true},
        {"Toy Soldiers x3",
         {M::ToySoldiers, M::ToySoldiers, M::ToySoldiers, M::Elf, M::Elf},
         20,
         M::ToySoldiers,
         3,
         false},
        {"Snowman x4", {M::Snowman, M::Snowman, M::Snowman, M::Snowman, M::Santa}, 100, M::Snowman, 4, false},
        // Snowman x5 (300) against four Wilds (1000): the Wilds win; Santa x5 (1000) ties and wins.
        {"four Wilds beat Snowman x5",
         {M::Wild, M::Wild, M::Wild, M::Wild, M::Snowman},
         2000,
         M::Wild,
         4,
         false},
        {"Santa x5 wins a tie with four Wilds",
         {M::Wild, M::Wild, M::Wild, M::Wild, M::Santa},
         2000,
         M::Santa,
         5,
         true},
        // Bethlehem x4 (100) against three Wilds (100): a tie goes to the symbol.
        {"a tie goes to the symbol",
         {M::Wild, M::Wild, M::Wild, M::Bethlehem, M::House},
         200,
         M::Bethlehem,
         4,
         true},
        {"two Wilds alone", {M::Wild, M::Wild, M::Gift, M::Gift, M::Gift}, 20, M::Wild, 2, false},
        {"one Wild alone", {M::Wild, M::House, M::House, M::House, M::House}, 0, 0, 0, false},
        // The Wild stands in for the Elf too, which pays nothing.
        {"Elves through a Wild", {M::Elf, M::Wild, M::Elf, M::Elf, M::Elf}, 0, 0, 0, false},
        {"Wilds before an Elf", {M::Wild, M::Wild, M::Elf, M::Santa, M::Santa}, 20, M::Wild, 2, false},
        {"the Wild ends a run of Gifts", {M::Gift, M::Wild, M::Gift, M::Gift, M::Gift}, 0, 0, 0, false},
        {"three Scatters on a line",
         {M::Scatter, M::Scatter, M::Scatter, M::Santa, M::Santa},
         0,
         0,
         0,
         false},
    };
    TestVeRiRazov machine(nullptr, 0);
    // Nine lines at 2 credits a line double every pay table value the cases expect.
    machine.SetBet(9, 2);
    ExpectLineCases(machine, cases);
}

TEST_F(VeRiRazovRules, FiveWildsCountOnlyAtNineLinesOfFive) {
    struct Case {
        int32_t lines;
        int32_t bet;
        uint32_t counted;
    };
    const PaylineSymbols fiveWilds = {M::Wild, M::Wild, M::Wild, M::Wild, M::Wild};
    // Only nine lines at 5 credits a line count the five Wilds; 4 credits or 8 lines do not,
    // although every case pays 4000 x bet.
    for (const Case& c : {Case{9, 5, 1}, Case{9, 4, 0}, Case{8, 5, 0}, Case{1, 1, 0}}) {
        for (uint8_t dreamWorld : {0, 1}) {
            TestVeRiRazov machine(nullptr, 0);
            machine.balanceMode = dreamWorld;
            machine.SetBet(c.lines, c.bet);
            EXPECT_EQ(machine.EvaluatePayline(fiveWilds, 0), 5);
            EXPECT_EQ(machine.lineWins[0], 4000 * c.bet);
            // The count lands in block 1 in balance mode 0 and in block 0 in mode 1, and the other
            // block must stay at 0.
            EXPECT_EQ(machine.sessionStats[dreamWorld ? 0 : 1].words[StatisticsWord::FiveWildLines],
                      c.counted)
                << c.lines << "x" << c.bet;
            EXPECT_EQ(machine.sessionStats[dreamWorld ? 1 : 0].words[StatisticsWord::FiveWildLines], 0u);
        }
    }
}

TEST_F(VeRiRazovRules, ScatterPaysTimesTheTotalBet) {
    TestVeRiRazov machine(nullptr, 0);
    // The total bet is 9 x 3 = 27: three Scatters pay 270, four 675, five 2700; one or two pay
    // nothing.
    machine.SetBet(9, 3);
    const int32_t multiples[] = {0, 0, 0, 10, 25, 100};
    for (int32_t count = 1; count <= 5; ++count) {
        machine.SetWindow({{1, 2, 3}, {1, 2, 3}, {4, 5, 6}, {7, 8, 1}, {2, 3, 4}});
        for (int32_t reel = 0; reel < count; ++reel)
            machine.reelWindow[reel][reel % RowCount] = M::Scatter;
        machine.Evaluate();
        const int32_t pay = multiples[count] * 27;
        EXPECT_EQ(machine.lineWins[9], pay) << count;
        EXPECT_EQ(machine.scatterPaid, pay > 0 ? 1 : 0) << count;
        EXPECT_EQ(machine.winCells[0][0], pay > 0 ? 1 : 0) << count;
    }
    // spinWin holds only the last evaluation, five Scatters: 100 x 27.
    EXPECT_EQ(machine.spinWin, 2700);
}

// ----- Triggers -----

TEST_F(VeRiRazovRules, TriggersByPriority) {
    struct Case {
        const char* name;
        int32_t window[ReelCount][RowCount];
        int32_t triggered;
        int32_t kind;
        int32_t count;           // featureTriggerCount of a pick trigger
        std::vector<int> marked; // cells reel x 3 + row
    };
    // Three or more of a feature symbol trigger it, Reindeer before Gifts before Houses; the Elf
    // triggers kind 3 only on reel 1; cells are numbered reel x 3 + row.
    const Case cases[] = {
        {"nothing", {{1, 2, 3}, {4, 5, 6}, {7, 8, 1}, {2, 3, 4}, {5, 6, 7}}, 0, -1, 0, {}},
        {"two Reindeer", {{12, 2, 3}, {4, 12, 6}, {7, 8, 1}, {2, 3, 4}, {5, 6, 7}}, 0, -1, 0, {}},
        {"three Houses", {{10, 2, 3}, {4, 5, 6}, {7, 10, 1}, {2, 3, 4}, {5, 6, 10}}, 1, 2, 3, {0, 7, 14}},
        {"five Reindeer",
         {{1, 2, 12}, {4, 5, 12}, {7, 8, 12}, {2, 3, 12}, {5, 6, 12}},
         1,
         0,
         5,
         {2, 5, 8, 11, 14}},
        {"Reindeer over Gifts",
         {{12, 11, 3}, {4, 12, 11}, {11, 8, 12}, {2, 3, 4}, {5, 6, 7}},
         1,
         0,
         3,
         {0, 4, 8}},
        {"Gifts over Houses",
         {{10, 11, 3}, {11, 5, 6}, {7, 10, 11}, {11, 3, 4}, {5, 6, 10}},
         1,
         1,
         4,
         {1, 3, 8, 9}},
        {"an Elf on reel 1", {{1, 9, 3}, {4, 5, 6}, {7, 8, 1}, {2, 3, 4}, {5, 6, 7}}, 1, 3, 0, {1}},
        // The pick check runs last: the Elf's mark stays.
        {"Houses over the Elf",
         {{9, 10, 3}, {4, 5, 6}, {7, 10, 1}, {2, 3, 4}, {5, 6, 10}},
         1,
         2,
         3,
         {0, 1, 7, 14}},
        {"an Elf on reel 2 counts for nothing",
         {{1, 2, 3}, {9, 5, 6}, {7, 8, 1}, {2, 3, 4}, {5, 6, 7}},
         0,
         -1,
         0,
         {}},
    };
    for (const Case& c : cases) {
        TestVeRiRazov machine(nullptr, 0);
        machine.SetBet(9, 1);
        machine.SetWindow(c.window);
        machine.Evaluate();
        EXPECT_EQ(machine.inGameBonusTriggered, c.triggered) << c.name;
        // Every trigger here is an in-game one; bonusTriggered stays 0 in all cases.
        EXPECT_EQ(machine.bonusTriggered, 0) << c.name;
        EXPECT_EQ(machine.bonusKind, c.kind) << c.name;
        EXPECT_EQ(machine.featureTriggerCount, c.count) << c.name;
        const std::set<int> marked(c.marked.begin(), c.marked.end());
        for (int cell = 0; cell < ReelCount * RowCount; ++cell)
            EXPECT_EQ(machine.winCells[cell / RowCount][cell % RowCount], marked.count(cell) ? 1 : 0)
                << c.name << " cell " << cell;
    }
}

// ----- Golden spins: fixed stops in each set, at 9 lines and 1 credit a line -----

struct ExpectedLine {
    // Line number from 1, the paying symbol, the credits at 1 credit a line, and the run length.
    int32_t line; // from 1
    int32_t symbol;
    int32_t credits;
    int32_t run;
};

struct GoldenSpin {
    const char* name;
    uint8_t dreamWorld;
    int32_t stops[ReelCount];
    // The expected window confirms that the stops and the chosen strip set give the grid the pays
    // are worked from.
    int32_t window[ReelCount][RowCount]; // each reel top to bottom
    std::vector<ExpectedLine> lines;
    int32_t scatter;
    int32_t kind; // -1: no feature
    bool wildInWin;
};

TEST_F(VeRiRazovRules, GoldenSpins) {
    const GoldenSpin spins[] = {
        // Middle row 8 8 1 2 1: Cookies x2; line 9 (8 14 1 ..) Cookies x2 through the Wild; three
        // Scatters pay 10 x 9.
        {"RealWorld Cookies and Scatters",
         0,
         {29, 32, 40, 38, 37},
         {{1, 8, 2}, {6, 8, 14}, {13, 1, 6}, {1, 2, 13}, {4, 1, 13}},
         {{1, 8, 2, 2}, {9, 8, 2, 2}},
         90,
         -1,
         true},
        // Line 8 (14 14 12 ..): the two Wilds pay alone.
        {"RealWorld two Wilds alone",
         0,
         {25, 34, 23, 30, 37},
         {{2, 14, 5}, {14, 11, 2}, {7, 8, 2}, {4, 5, 6}, {4, 1, 13}},
         {{8, 14, 10, 2}},
         0,
         -1,
         false},
        // Line 4 (8 8 7 ..): Cookies x2; Reindeer on reels 3, 4 and 5.
        {"RealWorld three Reindeer and Cookies",
         0,
         {51, 2, 49, 9, 50},
         {{8, 5, 2}, {4, 8, 5}, {4, 12, 7}, {3, 12, 1}, {12, 8, 5}},
         {{4, 8, 2, 2}},
         0,
         0,
         false},
        {"RealWorld three Houses",
         0,
         {55, 27, 54, 16, 13},
         {{2, 10, 7}, {5, 2, 13}, {7, 2, 10}, {3, 8, 3}, {7, 10, 5}},
         {},
         0,
         2,
         false},
        // The Elf on top of reel 1; lines 8 (2 14 2 5) and 9 (2 2 2 1) Candy Canes x3; the top row
        // (9 14 14 1) is a run of Elves and pays nothing.
        {"RealWorld Elf and Candy Canes",
         0,
         {19, 34, 30, 41, 23},
         {{9, 2, 6}, {14, 11, 2}, {14, 2, 6}, {1, 6, 5}, {7, 8, 2}},
         {{8, 2, 10, 3}, {9, 2, 10, 3}},
         0,
         3,
         true},
        // Line 2 (14 14 4 4 7): Santa x4 through two Wilds (250) beats two Wilds (10); line 4 (14 4 7):
        // Santa x2 (5); line 6 (14 14 12): the Wilds alone (10); the Scatter on the middle row pays 0.
        {"DreamWorld Santa through Wilds",
         1,
         {39, 25, 49, 37, 0},
         {{14, 13, 1}, {14, 4, 5}, {4, 12, 7}, {4, 1, 2}, {7, 3, 4}},
         {{2, 4, 250, 4}, {4, 4, 5, 2}, {6, 14, 10, 2}},
         0,
         -1,
         true},
        // Four Gifts, and the lines still pay: line 1 (5 14 14 11) Snowman x3, line 2 (8 8 6) and line 4
        // (8 14 3) Cookies x2, line 6 (8 8 14 6) Cookies x3.
        {"DreamWorld four Gifts",
         1,
         {3, 33, 32, 4, 7},
         {{8, 5, 11}, {8, 14, 11}, {6, 14, 3}, {5, 11, 6}, {7, 1, 3}},
         {{1, 5, 20, 3}, {2, 8, 2, 2}, {4, 8, 2, 2}, {6, 8, 5, 3}},
         0,
         1,
         true},
    };
    for (const GoldenSpin& spin : spins) {
        TestVeRiRazov machine(nullptr, 0);
        machine.balanceMode = spin.dreamWorld;
        machine.InitReelStrips();
        machine.SetBet(9, 1);
        machine.ShowStops(spin.stops);
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                ASSERT_EQ(machine.reelWindow[reel][row], spin.window[reel][row])
                    << spin.name << " reel " << reel + 1 << " row " << row;
        machine.Evaluate();
        // The spin's total is the Scatter pay plus every listed line; any line not listed must pay
        // 0.
        int32_t total = spin.scatter;
        std::set<int32_t> paid;
        for (const ExpectedLine& line : spin.lines) {
            EXPECT_EQ(machine.lineWins[line.line - 1], line.credits) << spin.name << " line " << line.line;
            EXPECT_EQ(machine.lineSymbol[line.line - 1], line.symbol) << spin.name << " line " << line.line;
            EXPECT_EQ(machine.lineRunLength[line.line - 1], line.run) << spin.name << " line " << line.line;
            total += line.credits;
            paid.insert(line.line - 1);
        }
        for (int32_t line = 0; line < 9; ++line)
            if (!paid.count(line)) {
                EXPECT_EQ(machine.lineWins[line], 0) << spin.name << " line " << line + 1;
            }
        EXPECT_EQ(machine.lineWins[9], spin.scatter) << spin.name;
        EXPECT_EQ(machine.spinWin, total) << spin.name;
        // The pick kind or the Elf's kind 3 sets the in-game trigger; -1 leaves it clear.
        EXPECT_EQ(machine.inGameBonusTriggered, spin.kind >= 0 ? 1 : 0) << spin.name;
        EXPECT_EQ(machine.bonusKind, spin.kind) << spin.name;
        EXPECT_EQ(machine.wildInWin != 0, spin.wildInWin) << spin.name;
    }
}

// ----- Stops: the Elf position and the developer's outcomes -----

TEST_F(VeRiRazovRules, TheElfComesAndGoesFromSpinToSpin) {
    for (uint8_t dreamWorld : {0, 1}) {
        Preferences.startInDreamWorld = dreamWorld;
        TestVeRiRazov machine(nullptr, 0);
        // The first spin after opening has the Stocking there, the next the Elf, and so on.
        for (int32_t spin = 0; spin < 4; ++spin) {
            machine.ChooseReelStops();
            EXPECT_EQ(machine.reelStrips[0][17], spin % 2 == 0 ? M::Stocking : M::Elf) << spin;
        }
        // A balance-mode change writes the strips anew: the first spin after it loses the Elf again.
        machine.ChooseReelStops();
        EXPECT_EQ(machine.reelStrips[0][17], M::Stocking);
        // InitReelStrips for the other mode writes the Elf back, so the next ChooseReelStops
        // removes it again instead of going on with the old flip.
        machine.balanceMode = dreamWorld ? 0 : 1;
        machine.InitReelStrips();
        EXPECT_EQ(machine.reelStrips[0][17], M::Elf);
        machine.ChooseReelStops();
        EXPECT_EQ(machine.reelStrips[0][17], M::Stocking);
    }
}

TEST_F(VeRiRazovRules, ForcedOutcomesCycle) {
    for (uint8_t dreamWorld : {0, 1}) {
        Preferences.startInDreamWorld = dreamWorld;
        TestVeRiRazov machine(nullptr, 0);
        machine.SetBet(9, 1);
        struct Expected {
            std::vector<int32_t> reels; // forced reels
            int32_t stop;
            int32_t kind; // the pick feature the forced window starts; -1 for the Elf position
        };
        // With forceFeature set, outcomes cycle through four: Reindeer at 8 on all reels, Gifts at
        // 3 on reels 1 to 3, Houses at 12 on reels 1, 3 and 5, then reel 1 at the Elf position 17.
        const Expected outcomes[] = {
            {{0, 1, 2, 3, 4}, 8, M::ReindeerBonus}, {{0, 1, 2}, 3, M::GiftBonus},
            {{0, 2, 4}, 12, M::HouseBonus},         {{0}, 17, -1},
            {{0, 1, 2, 3, 4}, 8, M::ReindeerBonus}, {{0, 1, 2}, 3, M::GiftBonus},
            {{0, 2, 4}, 12, M::HouseBonus},         {{0}, 17, -1},
        };
        for (const Expected& outcome : outcomes) {
            machine.forceFeature = 1;
            machine.ChooseReelStops();
            // forceFeature is cleared by each use, so every forced spin needs it set again.
            EXPECT_EQ(machine.forceFeature, 0);
            for (int32_t reel : outcome.reels)
                EXPECT_EQ(machine.stopTargets[reel], outcome.stop) << reel;
            // Two reels left to chance cannot show three of a feature symbol: the forced reels decide.
            machine.ShowStops(machine.stopTargets);
            machine.Evaluate();
            if (outcome.kind >= 0) {
                EXPECT_EQ(machine.bonusKind, outcome.kind) << "outcome " << outcome.stop;
            } else {
                // The fourth and eighth spins since opening: the Elf is on the strip.
                EXPECT_EQ(machine.reelWindow[0][2], M::Elf);
            }
        }
        // Eight forced spins make two full cycles, returning forcedOutcome to 0.
        EXPECT_EQ(machine.forcedOutcome, 0);
        // On the ninth spin the Elf's position holds the Stocking: the Elf outcome shows no Elf.
        machine.forcedOutcome = 3;
        machine.forceFeature = 1;
        machine.ChooseReelStops();
        machine.ShowStops(machine.stopTargets);
        EXPECT_EQ(machine.stopTargets[0], 17);
        EXPECT_EQ(machine.reelWindow[0][2], M::Stocking);
        EXPECT_EQ(machine.forcedOutcome, 0);

        // Outcome 5 forces reel 1 only, and the next outcome is 0.
        machine.forcedOutcome = 5;
        machine.forceFeature = 1;
        SeedRandom(99);
        RandomGenerator twin;
        twin.Seed(99);
        // The twin draws five values masked to 0 to 63, one for each reel, so that the draws for
        // reels 2 to 5 line up with the machine's, with reel 1's own draw set aside by the forced
        // 17.
        int32_t random[ReelCount];
        for (int32_t& stop : random)
            stop = static_cast<int32_t>(twin.NextUInt32() & 63);
        machine.ChooseReelStops();
        EXPECT_EQ(machine.stopTargets[0], 17);
        for (int32_t reel = 1; reel < ReelCount; ++reel)
            EXPECT_EQ(machine.stopTargets[reel], random[reel]) << reel;
        EXPECT_EQ(machine.forcedOutcome, 0);
    }
}

} // namespace
