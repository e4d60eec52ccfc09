// The rules of "Dozaru Vizez" worked out by hand from its tables: the line rule with its mixed pay and
// Wild, the Scatter, the trigger on reels 1, 3 and 5, the strip sets and the developer force.
#include <set>
#include <tuple>

#include "engine/FiveReelStatistics.h"
#include "tests/machines/EasterMunny/EasterMunnyFixture.h"

namespace {

using EasterMunnyRules = EasterMunnyTest;
using Machine = EasterMunnySlotGameClass;

TEST_F(EasterMunnyRules, IdentityAndSettings) {
    TestEasterMunny machine(nullptr, 0);
    EXPECT_EQ(machine.gameId, 32);
    EXPECT_STREQ(machine.GetTitle(), "Dozaru Vizez");
    EXPECT_EQ(machine.lineCount, 15);
    // The scatter and bonus pays sit in the lineWins slots just past the 15 paylines.
    EXPECT_EQ(machine.scatterLineIndex, 15);
    EXPECT_EQ(machine.bonusLineIndex, 16);
    EXPECT_EQ(machine.payTablePageCount, 3);
    EXPECT_EQ(machine.bonusSymbol, 9);
    EXPECT_EQ(machine.scatterSymbol, 10);
    EXPECT_EQ(machine.wildSymbol, 11);
    EXPECT_TRUE(machine.UsesLongPaylineArt());
    EXPECT_EQ(machine.sessionStats[0].words[StatisticsWord::GameId], 32u);
    EXPECT_EQ(machine.sessionStats[1].words[StatisticsWord::GameId], 32u);
    char text[64];
    // The last argument selects the text: 1 and 0 give different marquees.
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "MORE MUNNY!");
    machine.GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "PASTEL PAYOUTS!");
}

TEST_F(EasterMunnyRules, PayTableAsPrinted) {
    TestEasterMunny machine(nullptr, 0);
    const int32_t expected[11][5] = {
        {0, 0, 40, 100, 2500}, {0, 0, 25, 50, 300}, {0, 0, 10, 25, 150},  {0, 0, 5, 10, 50},
        {0, 0, 20, 45, 200},   {0, 0, 10, 25, 100}, {0, 0, 2, 5, 25},     {0, 0, 5, 10, 50},
        {0, 0, 0, 0, 0},       {0, 0, 7, 17, 77},   {2, 5, 10, 50, 1000},
    };
    for (uint8_t mode : {0, 1}) {
        machine.balanceMode = mode;
        // The table is rebuilt after each mode change, and both modes must give the same pays.
        machine.InitPayTable();
        // Rows are zero-based, so row 0 is symbol 1. The count index 0 means one of a kind. Every
        // row from 11 up to 39 must be empty.
        for (int32_t symbol = 0; symbol < 40; ++symbol)
            for (int32_t count = 0; count < 5; ++count)
                EXPECT_EQ(machine.payTable[symbol][count], symbol < 11 ? expected[symbol][count] : 0)
                    << "symbol " << symbol + 1 << " count " << count + 1;
    }
}

// run is what EvaluatePayline returns, symbol is the symbol the pay is credited to, and credits is
// the pay times the bet per line.
struct LineCase {
    const char* name;
    PaylineSymbols symbols;
    int32_t bet;
    int32_t run;
    int32_t symbol;
    int32_t credits;
    uint8_t wildInWin;
};

TEST_F(EasterMunnyRules, LineRules) {
    // Worked examples: Bunny, Wild and three Bunnies at a bet of 2 pay Bunny's five of 2500 × 2 =
    // 5000. Duckling, Duckling, Bunny at a bet of 3 pay the mixed three, 5 × 3 = 15, credited to
    // Duckling.
    const LineCase cases[] = {
        {"a single Wild pays 2", {11, 4, 8, 3, 3}, 1, 1, 11, 2, 0},
        {"the Wild stops before a Scatter", {11, 10, 10, 10, 3}, 1, 1, 11, 2, 0},
        {"a line starting with Scatter pays nothing", {10, 11, 11, 11, 11}, 1, 0, 0, 0, 0},
        {"the Wild does not extend a Bonus run", {9, 11, 9, 9, 9}, 1, 0, 0, 0, 0},
        {"Chick, Bunny, Duckling pay the mixed 5 as Chick", {2, 1, 5, 4, 4}, 1, 3, 2, 5, 0},
        {"Chick x 4 then Bunny pay the mixed 100", {2, 2, 2, 2, 1}, 1, 5, 2, 100, 0},
        {"Bunny x 4 then Chick: the tie goes to the Bunny run", {1, 1, 1, 1, 2}, 1, 4, 1, 100, 0},
        {"Wild, Wild, Cross x 2 pays Cross 4", {11, 11, 4, 4, 8}, 1, 4, 4, 10, 1},
        {"Wild x 3, Cross: the tie goes to Cross", {11, 11, 11, 4, 8}, 1, 4, 4, 10, 1},
        {"five Wilds pay 1000, not the mixed 100", {11, 11, 11, 11, 11}, 1, 5, 11, 1000, 0},
        {"a mixed run a Wild helped sets the wild flag", {1, 11, 2, 5, 4}, 1, 4, 1, 40, 1},
        {"the Wild helps Bunny to more than the mixed pay", {1, 11, 1, 1, 1}, 2, 5, 1, 5000, 1},
        {"a mixed run behind a run of two", {5, 5, 1, 4, 4}, 3, 3, 5, 15, 0},
        {"three Eggs", {8, 8, 8, 1, 1}, 1, 3, 8, 5, 0},
        {"two Bunnies pay nothing", {1, 1, 3, 3, 3}, 1, 0, 0, 0, 0},
        {"Bonus pays nothing", {9, 9, 9, 9, 9}, 1, 0, 0, 0, 0},
    };
    TestEasterMunny machine(nullptr, 0);
    for (const LineCase& c : cases) {
        // The outputs are cleared before each case so one case's win cannot leak into the next.
        machine.SetBet(15, c.bet);
        machine.spinWin = 0;
        machine.wildInWin = 0;
        machine.lineWins[0] = 0;
        machine.lineSymbol[0] = 0;
        EXPECT_EQ(machine.EvaluatePayline(c.symbols, 0), c.run) << c.name;
        EXPECT_EQ(machine.lineWins[0], c.credits) << c.name;
        EXPECT_EQ(machine.spinWin, c.credits) << c.name;
        // The paying symbol is only meaningful when there is a win.
        if (c.credits > 0) {
            EXPECT_EQ(machine.lineSymbol[0], c.symbol) << c.name;
        }
        EXPECT_EQ(machine.wildInWin, c.wildInWin) << c.name;
    }
}

TEST_F(EasterMunnyRules, FiveWildsCountOnlyAtSeventyFiveCredits) {
    // The count happens only at a total bet of 75 (15 × 5). At 60 or 15 it does not. A fresh
    // machine is built each time, and the counter is compared before and after.
    for (auto [bet, counted] : {std::tuple{5, 1u}, std::tuple{4, 0u}, std::tuple{1, 0u}}) {
        TestEasterMunny machine(nullptr, 0);
        machine.SetBet(15, bet);
        const uint32_t before = machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines];
        machine.EvaluatePayline({11, 11, 11, 11, 11}, 0);
        EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines] - before, counted)
            << "bet " << bet;
    }
}

// A spin worked out from the strips on the first three lines (middle, top, bottom row) at 1 credit.
struct GoldenSpin {
    const char* name;
    uint8_t dreamWorld;
    int32_t stops[ReelCount];
    int32_t window[ReelCount][RowCount]; // each reel top to bottom
    int32_t lines[3];
    int32_t scatter;
    bool triggers;
};

TEST_F(EasterMunnyRules, GoldenSpinsOfBothStripSets) {
    const GoldenSpin spins[] = {
        {"base, all at 0",
         0,
         {0, 0, 0, 0, 0},
         {{4, 5, 6}, {4, 5, 6}, {4, 5, 2}, {4, 5, 11}, {4, 5, 11}},
         {200, 50, 0},
         0,
         false},
        {"base, all at 6",
         0,
         {6, 6, 6, 6, 6},
         {{3, 7, 8}, {3, 6, 8}, {3, 7, 8}, {3, 4, 8}, {3, 7, 8}},
         {0, 150, 50},
         0,
         false},
        {"DreamWorld, all at 6",
         1,
         {6, 6, 6, 6, 6},
         {{3, 11, 2}, {3, 6, 8}, {3, 11, 1}, {3, 4, 8}, {3, 4, 8}},
         {10, 150, 0},
         0,
         false},
        {"base, five Scatters",
         0,
         {13, 13, 13, 13, 13},
         {{4, 7, 10}, {8, 7, 10}, {6, 7, 10}, {8, 7, 10}, {8, 7, 10}},
         {25, 0, 0},
         231,
         false},
        {"DreamWorld, four Scatters",
         1,
         {13, 13, 13, 13, 13},
         {{4, 1, 10}, {8, 7, 10}, {6, 7, 10}, {8, 7, 6}, {8, 7, 10}},
         {0, 0, 0},
         51,
         false},
        {"base, the forced stops",
         0,
         {3, 3, 3, 3, 3},
         {{7, 8, 9}, {7, 6, 11}, {7, 6, 9}, {7, 4, 11}, {7, 8, 9}},
         {0, 25, 0},
         0,
         true},
        {"DreamWorld, the forced stops",
         1,
         {3, 3, 3, 3, 3},
         {{7, 8, 9}, {7, 6, 11}, {7, 6, 9}, {7, 4, 11}, {7, 8, 9}},
         {0, 25, 0},
         0,
         true},
    };
    for (const GoldenSpin& spin : spins) {
        SCOPED_TRACE(spin.name);
        TestEasterMunny machine(nullptr, 0);
        machine.balanceMode = spin.dreamWorld;
        // The strips are loaded after the mode is set, because the mode picks the strip set.
        machine.InitReelStrips();
        machine.SetBet(3, 1);
        machine.ShowStops(spin.stops);
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                EXPECT_EQ(machine.reelWindow[reel][row], spin.window[reel][row]) << reel << "/" << row;
        machine.Evaluate();
        for (int32_t line = 0; line < 3; ++line)
            EXPECT_EQ(machine.lineWins[line], spin.lines[line]) << "line " << line + 1;
        EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], spin.scatter);
        // The spin win must be exactly the three line pays plus the scatter pay.
        EXPECT_EQ(machine.spinWin, spin.lines[0] + spin.lines[1] + spin.lines[2] + spin.scatter);
        EXPECT_EQ(machine.bonusTriggered != 0, spin.triggers);
    }
}

TEST_F(EasterMunnyRules, StripSetsDifferWhereTheTableSays) {
    TestEasterMunny machine(nullptr, 0);
    machine.balanceMode = 0;
    machine.InitReelStrips();
    int32_t base[ReelCount][StripLength];
    std::copy(&machine.reelStrips[0][0], &machine.reelStrips[0][0] + ReelCount * StripLength, &base[0][0]);
    machine.balanceMode = 1;
    machine.InitReelStrips();
    std::set<std::pair<int32_t, int32_t>> differ;
    // Reels are stored one-based and positions zero-based, matching the expected set.
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t position = 0; position < StripLength; ++position)
            if (base[reel][position] != machine.reelStrips[reel][position])
                differ.insert({reel + 1, position});
    const std::set<std::pair<int32_t, int32_t>> expected = {
        {1, 5},  {1, 6},  {1, 12}, {1, 19}, {1, 43}, {1, 46}, {2, 15}, {2, 18}, {2, 32}, {2, 40},
        {2, 41}, {2, 46}, {3, 5},  {3, 6},  {3, 31}, {3, 41}, {4, 10}, {4, 13}, {4, 27}, {4, 43},
        {4, 48}, {5, 5},  {5, 10}, {5, 18}, {5, 26}, {5, 28}, {5, 35}, {5, 41},
    };
    EXPECT_EQ(differ, expected);
    // The DreamWorld set drops two Scatters; Bonus stands where it did.
    EXPECT_EQ(base[3][13], 10);
    EXPECT_EQ(base[4][28], 10);
    EXPECT_NE(machine.reelStrips[3][13], 10);
    EXPECT_NE(machine.reelStrips[4][28], 10);
    // Bonus (9) must appear only on reels 1, 3 and 5, and at the same positions in both sets.
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t position = 0; position < StripLength; ++position) {
            const bool bonusReel = reel == 0 || reel == 2 || reel == 4;
            if (!bonusReel) {
                EXPECT_NE(machine.reelStrips[reel][position], 9) << reel << "/" << position;
            }
            EXPECT_EQ(machine.reelStrips[reel][position] == 9, base[reel][position] == 9);
        }
}

TEST_F(EasterMunnyRules, TriggerNeedsBonusOnReelsOneThreeAndFive) {
    struct Case {
        const char* name;
        int32_t window[ReelCount][RowCount];
        bool triggers;
    };
    const Case cases[] = {
        {"reels 1 and 3 only", {{9, 1, 2}, {3, 4, 5}, {6, 9, 7}, {1, 2, 3}, {4, 5, 6}}, false},
        {"reels 3 and 5 only", {{1, 1, 2}, {3, 4, 5}, {6, 9, 7}, {1, 2, 3}, {9, 5, 6}}, false},
        {"reels 1, 3 and 5 in any rows", {{1, 9, 2}, {3, 4, 5}, {9, 6, 7}, {1, 2, 3}, {4, 5, 9}}, true},
    };
    TestEasterMunny machine(nullptr, 0);
    machine.SetBet(15, 1);
    for (const Case& c : cases) {
        machine.SetWindow(c.window);
        machine.Evaluate();
        EXPECT_EQ(machine.bonusTriggered != 0, c.triggers) << c.name;
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                if (c.window[reel][row] == Machine::Bonus) {
                    // Bonus cells are marked as winning only when the trigger fires.
                    EXPECT_EQ(machine.winCells[reel][row] != 0, c.triggers) << c.name;
                }
    }
}

TEST_F(EasterMunnyRules, DeveloperForceStopsReelsOneThreeFiveAtThree) {
    TestEasterMunny machine(nullptr, 0);
    machine.forceFeature = 1;
    // The qualified call runs the base class's ChooseReelStops without virtual dispatch. Stop 3
    // puts Bonus on reels 1, 3 and 5, as the forced golden spins show.
    machine.EasterMunnySlotGameClass::ChooseReelStops();
    EXPECT_EQ(machine.stopTargets[0], 3);
    EXPECT_EQ(machine.stopTargets[2], 3);
    EXPECT_EQ(machine.stopTargets[4], 3);
    // The force flag is consumed by the call.
    EXPECT_EQ(machine.forceFeature, 0);
}

} // namespace
