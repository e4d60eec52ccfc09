// The rules of "Doruvaz Eredi" worked out by hand from its tables: the line rule with its wild, the
// scatter, the bonus levels, both strip sets and the developer force.
#include <set>
#include <tuple>

#include "engine/FiveReelStatistics.h"
#include "tests/machines/DoruvazEredi/DoruvazErediFixture.h"
#include "tests/support/LineCases.h"

namespace {

using DoruvazErediRules = DoruvazErediTest;
using Machine = DoruvazErediSlotGameClass;

// The nine paylines fill win slots 0 to 8, so the scatter and bonus awards take the two slots
// straight after them; both statistics blocks must carry the game id 22.
TEST_F(DoruvazErediRules, IdentityAndSettings) {
    TestDoruvazEredi machine(nullptr, 0);
    EXPECT_EQ(machine.gameId, 22);
    EXPECT_STREQ(machine.GetTitle(), "Doruvaz Eredi");
    EXPECT_EQ(machine.lineCount, 9);
    EXPECT_EQ(machine.scatterLineIndex, 9);
    EXPECT_EQ(machine.bonusLineIndex, 10);
    EXPECT_EQ(machine.payTablePageCount, 3);
    EXPECT_EQ(machine.bonusSymbol, 9);
    EXPECT_EQ(machine.scatterSymbol, 10);
    EXPECT_EQ(machine.wildSymbol, 11);
    EXPECT_TRUE(machine.UsesLongPaylineArt());
    EXPECT_EQ(machine.sessionStats[0].words[StatisticsWord::GameId], 22u);
    EXPECT_EQ(machine.sessionStats[1].words[StatisticsWord::GameId], 22u);
    char text[64];
    // The last argument picks the message: 1 gives the win slogan, 0 the warning.
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "WHALE SIZED WINS!");
    machine.GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "DON'T SLIP!");
}

TEST_F(DoruvazErediRules, PayTableAsPrintedInBothModes) {
    TestDoruvazEredi machine(nullptr, 0);
    // Row r holds symbol r + 1's pays for 1 to 5 in a row: row 8 is the bonus, which pays nothing;
    // row 9 is the scatter (10); row 10 is the wild (11).
    const int32_t expected[11][5] = {
        {0, 2, 5, 20, 100},   {0, 0, 15, 40, 200}, {0, 0, 20, 50, 200},    {0, 0, 50, 150, 400},
        {0, 5, 50, 200, 500}, {0, 0, 10, 20, 100}, {0, 0, 25, 80, 300},    {0, 0, 40, 100, 300},
        {0, 0, 0, 0, 0},      {0, 2, 10, 30, 100}, {2, 10, 75, 400, 2000},
    };
    // InitPayTable is rerun after each mode change, so a balance mode that altered any pay would
    // fail here; both modes must give the same table.
    for (uint8_t mode : {0, 1}) {
        machine.balanceMode = mode;
        machine.InitPayTable();
        // All 40 rows are checked, so every row past symbol 11 must stay zero.
        for (int32_t symbol = 0; symbol < 40; ++symbol)
            for (int32_t count = 0; count < 5; ++count)
                EXPECT_EQ(machine.payTable[symbol][count], symbol < 11 ? expected[symbol][count] : 0)
                    << "symbol " << symbol + 1 << " count " << count + 1;
    }
}

// Each case gives a line, its pay, the symbol paid, the count and the wild flag. Where the wilds'
// own run pays more than the symbol they complete, the wilds win: wild, wild, fish pays the wilds'
// 10 rather than fish's 5. A scatter ends a wild run but cannot start one.
TEST_F(DoruvazErediRules, LineRules) {
    // The wild flag follows a symbol's win a wild helped; the wilds' own row needs no extra sound.
    const LineCase cases[] = {
        {"a lone wild on reel 1 pays 2", {11, 2, 3, 4, 5}, 2, 11, 1, false},
        {"wild, wild, scatter pays the wilds' 10", {11, 11, 10, 1, 1}, 10, 11, 2, false},
        {"scatter, wild, wild pays nothing", {10, 11, 11, 1, 1}, 0, 0, 0, false},
        {"bonus symbols never pay on a line", {9, 9, 9, 9, 9}, 0, 0, 0, false},
        {"the wild does not stand in for the bonus", {11, 9, 9, 9, 1}, 2, 11, 1, false},
        {"five wilds pay 2000", {11, 11, 11, 11, 11}, 2000, 11, 5, false},
        {"wild, polar bear, polar bear pays the bear's 50", {11, 5, 5, 1, 2}, 50, 5, 3, true},
        {"wild, wild, fish pays the wilds' 10 over fish's 5", {11, 11, 1, 2, 3}, 10, 11, 2, false},
        {"two fish pay 2", {1, 1, 2, 3, 4}, 2, 1, 2, false},
        {"two tux pay nothing", {8, 8, 1, 2, 3}, 0, 0, 0, false},
        {"five leopard seals pay 400", {4, 4, 4, 4, 4}, 400, 4, 5, false},
    };
    TestDoruvazEredi machine(nullptr, 0);
    // Nine lines at 1 credit, so each line's pay is the table value itself.
    machine.SetBet(9, 1);
    ExpectLineCases(machine, cases);
}

TEST_F(DoruvazErediRules, LoneWildPaysOnEveryPlayedLineThroughIt) {
    TestDoruvazEredi machine(nullptr, 0);
    // At 3 credits a line, a lone wild's 2 becomes 6 on each line that passes it.
    machine.SetBet(9, 3);
    // A wild in the middle of reel 1 and nothing else that pays: lines 1, 8 and 9 start there.
    machine.SetWindow({{2, 11, 3}, {4, 6, 7}, {8, 2, 3}, {1, 4, 6}, {7, 8, 2}});
    machine.Evaluate();
    for (int32_t line = 0; line < 9; ++line) {
        // A line passes the wild only when its reel-1 row is 1, the middle row of the window.
        const bool through = PaylineShapes[line][0] == 1;
        EXPECT_EQ(machine.lineWins[line], through ? 6 : 0) << "line " << line + 1;
    }
    // Three lines at 6 each make 18; nothing else in the window pays, not even a scatter.
    EXPECT_EQ(machine.spinWin, 18);
}

TEST_F(DoruvazErediRules, FiveWildsCountOnlyAtTheMaximumBet) {
    for (auto [bet, counted] : {std::tuple{5, 1u}, std::tuple{4, 0u}, std::tuple{1, 0u}}) {
        TestDoruvazEredi machine(nullptr, 0);
        machine.SetBet(9, bet);
        // The counter is read as a difference, so whatever the block held before does not matter.
        const uint32_t before = machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines];
        machine.EvaluatePayline({11, 11, 11, 11, 11}, 0);
        EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines] - before, counted)
            << "bet " << bet;
    }
}

// A spin worked out from the strips on all nine lines at 1 credit.
struct GoldenSpin {
    const char* name;
    // Balance mode, 0 or 1, which picks the strip set when InitReelStrips runs.
    uint8_t dreamWorld;
    int32_t stops[ReelCount];
    // The expected win of each of the nine lines, in credits.
    int32_t lines[9];
    // The expected win in the scatter slot: 18 is 2 x the total bet of 9.
    int32_t scatter;
    // The expected bonus level, 0 when no bonus starts.
    int32_t level;
};

TEST_F(DoruvazErediRules, GoldenSpinsOfBothStripSets) {
    const GoldenSpin spins[] = {
        {"lines 4 and 9", 0, {3, 2, 3, 1, 48}, {0, 0, 0, 5, 0, 0, 0, 0, 10}, 0, 0},
        {"lone wilds on lines 3, 5 and 7", 0, {24, 38, 36, 63, 50}, {0, 0, 2, 0, 2, 0, 2, 0, 0}, 0, 0},
        {"two scatters pay 2 x the total bet without a line", 0, {55, 13, 18, 26, 14}, {}, 18, 0},
        {"the forced stops: a level-3 bonus and lines 1, 2 and 6",
         0,
         {3, 3, 3, 10, 10},
         {20, 50, 0, 0, 0, 5, 0, 0, 0},
         0,
         3},
        {"lines 1, 8 and 9", 1, {35, 28, 61, 36, 39}, {2, 0, 0, 0, 0, 0, 0, 2, 2}, 0, 0},
        {"lines 2 and 5", 1, {22, 26, 34, 19, 33}, {0, 15, 0, 0, 20, 0, 0, 0, 0}, 0, 0},
        {"two scatters in DreamWorld", 1, {13, 30, 19, 4, 46}, {}, 18, 0},
        {"the forced stops in DreamWorld", 1, {3, 3, 3, 10, 10}, {20, 50, 0, 0, 0, 5, 0, 0, 0}, 0, 3},
    };
    for (const GoldenSpin& spin : spins) {
        SCOPED_TRACE(spin.name);
        TestDoruvazEredi machine(nullptr, 0);
        machine.balanceMode = spin.dreamWorld;
        // The strips are built from balanceMode at this call, so the mode has to be set first.
        machine.InitReelStrips();
        machine.SetBet(9, 1);
        machine.ShowStops(spin.stops);
        machine.Evaluate();
        // The spin win is checked against the lines plus the scatter alone, so a triggered bonus
        // adds nothing to it at evaluation.
        int32_t total = spin.scatter;
        for (int32_t line = 0; line < 9; ++line) {
            EXPECT_EQ(machine.lineWins[line], spin.lines[line]) << "line " << line + 1;
            total += spin.lines[line];
        }
        EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], spin.scatter);
        EXPECT_EQ(machine.spinWin, total);
        EXPECT_EQ(machine.bonusLevel, spin.level);
        EXPECT_EQ(machine.bonusTriggered != 0, spin.level != 0);
    }
}

TEST_F(DoruvazErediRules, DreamWorldChangesTwentyStops) {
    TestDoruvazEredi machine(nullptr, 0);
    machine.balanceMode = 0;
    machine.InitReelStrips();
    int32_t base[ReelCount][StripLength];
    // The mode-0 strips are copied out first, because InitReelStrips rebuilds reelStrips in place.
    std::copy(&machine.reelStrips[0][0], &machine.reelStrips[0][0] + ReelCount * StripLength, &base[0][0]);
    machine.balanceMode = 1;
    machine.InitReelStrips();
    // Each change is kept as (reel counting from 1, stop, old symbol, new symbol); a set makes the
    // comparison ignore order.
    std::set<std::tuple<int32_t, int32_t, int32_t, int32_t>> changes;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t stop = 0; stop < StripLength; ++stop)
            if (base[reel][stop] != machine.reelStrips[reel][stop])
                changes.insert({reel + 1, stop, base[reel][stop], machine.reelStrips[reel][stop]});
    // Twelve of the twenty changes put in a wild; reel 4's stops 24 and 25 swap a wild and symbol
    // 4.
    const std::set<std::tuple<int32_t, int32_t, int32_t, int32_t>> expected = {
        {1, 16, 3, 11}, {1, 29, 2, 11}, {1, 34, 3, 11}, {1, 39, 2, 3},  {2, 6, 6, 11},
        {2, 20, 2, 11}, {2, 40, 6, 4},  {2, 43, 6, 11}, {3, 13, 1, 11}, {3, 20, 2, 11},
        {3, 43, 6, 11}, {3, 44, 3, 10}, {4, 9, 6, 11},  {4, 24, 11, 4}, {4, 25, 4, 11},
        {4, 27, 6, 4},  {5, 17, 5, 11}, {5, 20, 2, 10}, {5, 27, 6, 7},  {5, 28, 7, 10},
    };
    EXPECT_EQ(changes, expected);
}

// The level is the length of the run of reels, counted from reel 1, that each show a 9, and a run
// shorter than three starts nothing. In the first case reel 4 breaks the run, so level 3.
TEST_F(DoruvazErediRules, BonusLevelByTheRunOfReelsFromReelOne) {
    struct Case {
        const char* name;
        int32_t window[ReelCount][RowCount];
        int32_t level;
    };
    const Case cases[] = {
        {"reels 1, 2, 3 and 5", {{9, 1, 2}, {3, 9, 5}, {6, 7, 9}, {1, 2, 3}, {9, 5, 6}}, 3},
        {"reels 2 to 5", {{1, 2, 3}, {9, 4, 5}, {6, 9, 7}, {9, 2, 3}, {4, 5, 9}}, 0},
        {"reels 1 to 4", {{1, 9, 3}, {9, 4, 5}, {6, 7, 9}, {9, 2, 3}, {4, 5, 6}}, 4},
        {"every reel", {{9, 1, 3}, {2, 9, 5}, {6, 7, 9}, {9, 2, 3}, {4, 9, 6}}, 5},
        {"reels 1 and 2 only", {{9, 1, 3}, {2, 9, 5}, {6, 7, 8}, {9, 2, 3}, {4, 9, 6}}, 0},
    };
    TestDoruvazEredi machine(nullptr, 0);
    machine.SetBet(9, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The machine is reused, so every Evaluate must set bonusLevel and bonusTriggered afresh,
        // including back to 0 after a level-3 case.
        machine.SetWindow(c.window);
        machine.Evaluate();
        EXPECT_EQ(machine.bonusLevel, c.level);
        EXPECT_EQ(machine.bonusTriggered != 0, c.level != 0);
        // Only the 9s of the first `level` reels are marked.
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                if (c.window[reel][row] == Machine::Bonus) {
                    // A 9 beyond the run, such as reel 5's in the first case, stays unmarked.
                    EXPECT_EQ(machine.winCells[reel][row] != 0, reel < c.level) << "reel " << reel + 1;
                }
    }
}

TEST_F(DoruvazErediRules, DeveloperForceStopsReelsOneToThreeOnABonus) {
    for (uint8_t mode : {0, 1}) {
        for (int32_t outcome : {0, 4}) {
            TestDoruvazEredi machine(nullptr, 0);
            machine.balanceMode = mode;
            machine.InitReelStrips();
            machine.forcedOutcome = outcome; // not read
            machine.forceFeature = 1;
            // The qualified call runs the class's own ChooseReelStops, not any override the test
            // machine has.
            machine.DoruvazErediSlotGameClass::ChooseReelStops();
            for (int32_t reel : {0, 1, 2}) {
                // Stop 3 of reels 1 to 3 holds a 9 in both strip sets, which gives the level-3
                // bonus the golden spins show.
                EXPECT_EQ(machine.stopTargets[reel], 3);
                EXPECT_EQ(machine.reelStrips[reel][3], Machine::Bonus) << "reel " << reel + 1;
            }
            // The call clears the flag it acted on.
            EXPECT_EQ(machine.forceFeature, 0);
        }
    }
}

} // namespace
