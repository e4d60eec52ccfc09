// The rules of "Rezuv Ezu Zedi" worked out by hand from its tables: the two-wild line rule, the
// scatter, golden spins in both strip sets and the developer outcomes.
#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "machines/RezuvEzuZedi/RezuvEzuZedi.h"
#include "tests/support/MachineDriver.h"

namespace {

using Machine = RezuvEzuZediSlotGameClass;

// Exposes the session block and adds Evaluate, which scores any window placed by ShowStops or
// SetWindow without running a spin.
class TestRezuvEzuZedi : public DrivenMachine<Machine> {
  public:
    using DrivenMachine::DrivenMachine;
    using Machine::CurrentSessionBlock;

    // Evaluates the window on show as the end of a spin does, from cleared results.
    void Evaluate() {
        // Every result EvaluateWins writes is zeroed first, so each window's wins, marked cells
        // and trigger flag come from that window alone.
        std::fill(std::begin(lineWins), std::end(lineWins), 0);
        std::fill(std::begin(lineSymbol), std::end(lineSymbol), 0);
        // winCells is two-dimensional; filling ReelCount x RowCount entries from its first element
        // covers all of it.
        std::fill(&winCells[0][0], &winCells[0][0] + ReelCount * RowCount, 0);
        spinWin = 0;
        bonusTriggered = 0;
        wildInWin = 0;
        EvaluateWins();
    }
};

using RezuvEzuZediRules = MachineTest;

TEST_F(RezuvEzuZediRules, IdentityAndSettings) {
    TestRezuvEzuZedi machine(nullptr, 0);
    // Game 16 has 9 paylines. The result slots 9, 10 and 11 that follow the lines hold the scatter
    // pay, the bonus award and the in-game bonus.
    EXPECT_EQ(machine.gameId, 16);
    EXPECT_STREQ(machine.GetTitle(), "Rezuv Ezu Zedi");
    EXPECT_EQ(machine.lineCount, 9);
    EXPECT_EQ(machine.scatterLineIndex, 9);
    EXPECT_EQ(machine.bonusLineIndex, 10);
    EXPECT_EQ(machine.inGameBonusLineIndex, 11);
    EXPECT_EQ(machine.payTablePageCount, 3);
    EXPECT_EQ(machine.bonusSymbol, 10);
    EXPECT_EQ(machine.inGameBonusSymbol, 11);
    EXPECT_EQ(machine.scatterSymbol, 9);
    EXPECT_EQ(machine.bonusChoice, 0);
    EXPECT_EQ(machine.lineBetOverlayLeftPos.x, 52);
    EXPECT_EQ(machine.lineBetOverlayLeftPos.y, -27);
    EXPECT_EQ(machine.lineBetOverlayRightPos.x, 719);
    EXPECT_EQ(machine.lineBetOverlayRightPos.y, -27);
    // Both session blocks carry the game id.
    EXPECT_EQ(machine.sessionStats[0].words[StatisticsWord::GameId], 16u);
    EXPECT_EQ(machine.sessionStats[1].words[StatisticsWord::GameId], 16u);
    // 32 bytes hold either marquee text with room to spare.
    char text[32];
    machine.GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "HIGHER!");
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "LOWER!");
}

TEST_F(RezuvEzuZediRules, PayTableInBothModes) {
    TestRezuvEzuZedi machine(nullptr, 0);
    // One row per symbol 1 to 13 and one column per count 1 to 5. Row 9 is the scatter, and rows
    // 10 to 12 (Bonus, Fast Cash, 2X wild) pay nothing.
    const int32_t expected[13][5] = {
        {0, 2, 5, 20, 100},       {0, 0, 40, 100, 300}, {0, 0, 25, 50, 200},   {0, 0, 30, 75, 250},
        {0, 0, 45, 200, 400},     {0, 0, 10, 30, 100},  {0, 5, 50, 250, 1000}, {0, 0, 20, 40, 150},
        {0, 0, 10, 25, 100},      {0, 0, 0, 0, 0},      {0, 0, 0, 0, 0},       {0, 0, 0, 0, 0},
        {0, 10, 100, 1000, 5000},
    };
    for (uint8_t dreamWorld : {0, 1}) {
        // Balance modes 0 and 1 (RealWorld and DreamWorld in the case names) must build the same
        // table. InitPayTable is rerun after each change of mode.
        machine.balanceMode = dreamWorld;
        machine.InitPayTable();
        for (int32_t symbol = 0; symbol < 13; ++symbol)
            for (int32_t count = 0; count < 5; ++count)
                EXPECT_EQ(machine.payTable[symbol][count], expected[symbol][count])
                    << "symbol " << symbol + 1 << " count " << count + 1;
    }
}

// One payline as EvaluatePayline sees it, with the win it should leave in line slot 0.
struct LineCase {
    const char* name;
    PaylineSymbols symbols;
    int32_t credits; // at 1 credit a line
    int32_t symbol;
    // The number of cells the win covers, which is the value EvaluatePayline returns.
    int32_t cells;
    // Whether a 2X wild doubled the win.
    bool wildInWin;
};

TEST_F(RezuvEzuZediRules, LineRule) {
    using M = Machine;
    // Wilds stand in for paying symbols but not for Scatter, Bonus or Fast Cash. A line pays the
    // better of its wild run and its symbol run; a tie at 1000 goes to Hunk x5. A 2X wild on a
    // symbol's line doubles it: Girl x3 is 45, paid as 90.
    const LineCase cases[] = {
        {"two Wilds then a Scatter",
         {M::Wild, M::Wild, M::Scatter, M::Boxer, M::Boxer},
         10,
         M::Wild,
         2,
         false},
        {"four Wilds lead Hunk x5", {M::Wild, M::Wild, M::Wild, M::Wild, M::Hunk}, 1000, M::Hunk, 5, false},
        {"four Wilds beat Boxer x5", {M::Wild, M::Wild, M::Wild, M::Wild, M::Boxer}, 1000, M::Wild, 4, false},
        {"Girl doubled by a 2X", {M::Girl, M::Wild2X, M::Girl, M::Scatter, M::Boxer}, 90, M::Girl, 3, true},
        {"2X then four Wilds", {M::Wild2X, M::Wild, M::Wild, M::Wild, M::Wild}, 10000, M::Wild, 5, false},
        {"five 2X pay nothing", {M::Wild2X, M::Wild2X, M::Wild2X, M::Wild2X, M::Wild2X}, 0, 0, 0, false},
        {"Scatter-led line", {M::Scatter, M::Wild, M::Wild, M::Wild, M::Wild}, 0, 0, 0, false},
        {"Bonus-led line", {M::Bonus, M::Wild, M::Wild, M::Wild, M::Wild}, 0, 0, 0, false},
        {"Wild does not join Fast Cash",
         {M::Wild, M::FastCash, M::Boxer, M::Boxer, M::Boxer},
         0,
         0,
         0,
         false},
        {"BlueCurtain x2",
         {M::BlueCurtain, M::BlueCurtain, M::Boxer, M::Boxer, M::Boxer},
         2,
         M::BlueCurtain,
         2,
         false},
        {"Hunk x2", {M::Hunk, M::Hunk, M::Boxer, M::Boxer, M::Boxer}, 5, M::Hunk, 2, false},
        {"Boxer x2 pays nothing", {M::Boxer, M::Boxer, M::Clown, M::Clown, M::Clown}, 0, 0, 0, false},
        {"Squirrel x5",
         {M::Squirrel, M::Squirrel, M::Squirrel, M::Squirrel, M::Squirrel},
         150,
         M::Squirrel,
         5,
         false},
        {"Comedian x4 with a Wild",
         {M::Comedian, M::Wild, M::Comedian, M::Comedian, M::Girl},
         75,
         M::Comedian,
         4,
         false},
        {"2X leads Clown x3 doubled",
         {M::Wild2X, M::Clown, M::Clown, M::Boxer, M::Boxer},
         50,
         M::Clown,
         3,
         true},
        {"five Wilds", {M::Wild, M::Wild, M::Wild, M::Wild, M::Wild}, 5000, M::Wild, 5, false},
        {"Wild then 2X doubles Boxer x3",
         {M::Wild, M::Wild2X, M::Boxer, M::Clown, M::Clown},
         80,
         M::Boxer,
         3,
         true},
    };
    for (const LineCase& c : cases) {
        TestRezuvEzuZedi machine(nullptr, 0);
        machine.SetBet(9, 1);
        machine.lineWins[0] = 0;
        machine.lineSymbol[0] = 0;
        machine.spinWin = 0;
        machine.wildInWin = 0;
        EXPECT_EQ(machine.EvaluatePayline(c.symbols, 0), c.cells) << c.name;
        EXPECT_EQ(machine.lineWins[0], c.credits) << c.name;
        EXPECT_EQ(machine.lineSymbol[0], c.symbol) << c.name;
        // Five Wilds after a 2X pay 10000, twice Wild x5, yet the flag stays clear. Across these
        // cases it is set only when a 2X doubles another symbol's line.
        EXPECT_EQ(machine.wildInWin != 0, c.wildInWin) << c.name;
    }
}

// Five 2X wilds pay 0 at any bet. The FiveWildLines word counts the line only at 9 lines of 5; one
// line fewer or one credit less counts nothing.
TEST_F(RezuvEzuZediRules, FiveTwoXWildsAreCountedOnlyAtNineLinesOfFive) {
    const PaylineSymbols fiveTwoX = {12, 12, 12, 12, 12};
    const struct {
        int32_t lines, bet;
        uint32_t counted;
    } cases[] = {{9, 5, 1}, {9, 4, 0}, {8, 5, 0}};
    for (const auto& c : cases) {
        TestRezuvEzuZedi machine(nullptr, 0);
        machine.SetBet(c.lines, c.bet);
        EXPECT_EQ(machine.EvaluatePayline(fiveTwoX, 0), 0);
        EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines], c.counted)
            << c.lines << " x " << c.bet;
    }
}

struct ExpectedLine {
    int32_t line; // from 1
    int32_t symbol;
    int32_t credits;
};

// A spin worked out by hand: the stops, the window they must show, the paying lines and the
// scatter pay.
struct GoldenSpin {
    const char* name;
    uint8_t dreamWorld;
    int32_t stops[ReelCount];
    int32_t window[ReelCount][RowCount]; // each reel top to bottom
    std::vector<ExpectedLine> lines;
    // The scatter pay in credits, which already includes the total bet.
    int32_t scatter;
};

TEST_F(RezuvEzuZediRules, GoldenSpinsAtNineLinesOfOne) {
    // The scatter pays its table entry times the total bet, so three Scatters are 10 x 9 = 90.
    // Line pays are at 1 credit a line.
    const GoldenSpin spins[] = {
        // Bottom row 1 1 10: BlueCurtain x2 on line 3; line 7 (1 1 4 1 4) the same.
        {"RealWorld curtains",
         0,
         {5, 38, 3, 34, 60},
         {{11, 3, 1}, {2, 6, 1}, {1, 4, 10}, {1, 13, 3}, {4, 1, 10}},
         {{3, 1, 2}, {7, 1, 2}},
         0},
        // Three Scatters (reels 1, 3, 4): 10 x 9; Comedian x3 on the bottom row.
        {"RealWorld scatter",
         0,
         {14, 41, 18, 21, 5},
         {{1, 9, 4}, {8, 6, 4}, {1, 9, 4}, {6, 8, 9}, {10, 3, 1}},
         {{3, 4, 30}},
         90},
        // Bottom row 1 1 1 1 6: BlueCurtain x4; the 2X on reel 4 stands on no paying line.
        {"DreamWorld curtains",
         1,
         {54, 54, 55, 32, 37},
         {{3, 6, 1}, {3, 6, 1}, {6, 10, 1}, {12, 6, 1}, {8, 2, 6}},
         {{3, 1, 20}, {7, 1, 2}},
         0},
        {"DreamWorld scatter",
         1,
         {50, 14, 15, 13, 27},
         {{1, 8, 4}, {1, 9, 4}, {9, 4, 5}, {3, 1, 9}, {5, 12, 6}},
         {{2, 1, 2}, {6, 1, 2}, {7, 4, 30}},
         90},
    };
    for (const GoldenSpin& spin : spins) {
        TestRezuvEzuZedi machine(nullptr, 0);
        machine.balanceMode = spin.dreamWorld;
        // The strips depend on the mode, so they are rebuilt after balanceMode is set and before
        // the stops are shown.
        machine.InitReelStrips();
        machine.SetBet(9, 1);
        machine.ShowStops(spin.stops);
        // The window is checked before scoring. A strip that differs from the hand-worked one then
        // fails here, naming reel and row, instead of showing up as a wrong pay.
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                ASSERT_EQ(machine.reelWindow[reel][row], spin.window[reel][row])
                    << spin.name << " reel " << reel + 1 << " row " << row;
        machine.Evaluate();
        // The expected total is the scatter pay plus each listed line, for example 90 + 2 + 2 + 30
        // = 124 for the DreamWorld scatter.
        int32_t total = spin.scatter;
        // Lines not listed must pay 0.
        std::vector<int32_t> expectedWins(9, 0);
        for (const ExpectedLine& line : spin.lines) {
            expectedWins[line.line - 1] = line.credits;
            EXPECT_EQ(machine.lineSymbol[line.line - 1], line.symbol) << spin.name << " line " << line.line;
            total += line.credits;
        }
        for (int32_t line = 0; line < 9; ++line)
            EXPECT_EQ(machine.lineWins[line], expectedWins[line]) << spin.name << " line " << line + 1;
        EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], spin.scatter) << spin.name;
        EXPECT_EQ(machine.spinWin, total) << spin.name;
    }
}

TEST_F(RezuvEzuZediRules, ForcedOutcomesAlternateAndStartNothing) {
    TestRezuvEzuZedi machine(nullptr, 0);
    // Set 0 fixes reels 3 to 5 and set 1 fixes reels 1 to 3; each row gives the three stops a set
    // forces.
    const int32_t expected[][3] = {{25, 3, 3}, {15, 6, 28}, {25, 3, 3}};
    machine.forcedOutcome = 0;
    // forcedOutcome steps 0, 1, 0 over three forced spins. forceFeature is cleared after each
    // spin, so one request forces one spin.
    for (int spin = 0; spin < 3; ++spin) {
        machine.forceFeature = 1;
        machine.ChooseReelStops();
        if (spin % 2 == 0) {
            EXPECT_EQ(machine.stopTargets[2], expected[spin][0]);
            EXPECT_EQ(machine.stopTargets[3], expected[spin][1]);
            EXPECT_EQ(machine.stopTargets[4], expected[spin][2]);
        } else {
            EXPECT_EQ(machine.stopTargets[0], expected[spin][0]);
            EXPECT_EQ(machine.stopTargets[1], expected[spin][1]);
            EXPECT_EQ(machine.stopTargets[2], expected[spin][2]);
        }
        EXPECT_EQ(machine.forceFeature, 0);
    }
    // Indexes past the two sets force nothing and start again at set 0.
    machine.forcedOutcome = 4;
    machine.forceFeature = 1;
    machine.ChooseReelStops();
    // The index wraps back to set 0.
    EXPECT_EQ(machine.forcedOutcome, 0);
}

// The developer's sets leave the other reels to chance. Neither forces a bonus game; in RealWorld
// neither can start one at all, while in DreamWorld set 1 leaves a Bonus symbol on reel 3, so reels 4
// and 5 may still start the survey by chance (never Fast Cash).
TEST_F(RezuvEzuZediRules, ForcedSetsStartNoBonusGame) {
    // Every mode, both sets, and every stop for the reels a set leaves free.
    for (uint8_t dreamWorld : {0, 1})
        for (int32_t set = 0; set < 2; ++set)
            for (int32_t free = 0; free < StripLength; ++free) {
                TestRezuvEzuZedi machine(nullptr, 0);
                machine.balanceMode = dreamWorld;
                machine.InitReelStrips();
                machine.SetBet(9, 1);
                int32_t stops[ReelCount];
                for (int32_t reel = 0; reel < ReelCount; ++reel) {
                    const int32_t forced = RezuvEzuZedi::ForcedStops[set][reel];
                    // A negative entry marks a free reel. Free reels take stops 7 apart, so free 0
                    // gives reel k stop 7k and the free reels do not all show the same strip
                    // position.
                    stops[reel] = forced >= 0 ? forced : (free + 7 * reel) % StripLength;
                }
                machine.ShowStops(stops);
                machine.Evaluate();
                // Only DreamWorld set 1 may trigger, and then only the survey, choice 1.
                const bool chance = dreamWorld == 1 && set == 1;
                if (machine.bonusTriggered) {
                    ASSERT_TRUE(chance) << "mode " << int{dreamWorld} << " set " << set << " free " << free;
                    ASSERT_EQ(machine.bonusChoice, 1);
                }
            }
}

// Windows that start a bonus game, worked out by hand from the strips: the game chosen, the trigger
// cells marked and the spin's own wins, which stay to be paid with the award.
TEST_F(RezuvEzuZediRules, TriggerWindowsChooseTheirGame) {
    const struct {
        const char* name;
        uint8_t dreamWorld;
        int32_t stops[ReelCount];
        int32_t choice;
        int32_t markedReels[2]; // the first and last reel with trigger cells
        int32_t triggerSymbol;
        int32_t spinWin;
    } spins[] = {
        // Fast Cash on the bottom row of reels 1 to 3; Boxer x3 on line 6.
        {"RealWorld Fast Cash", 0, {3, 3, 8, 20, 20}, 0, {0, 2}, 11, 40},
        // Bonus on the bottom row of reels 3 to 5; Comedian x3 on line 6.
        {"RealWorld Celebrity", 0, {20, 20, 3, 3, 3}, 1, {2, 4}, 10, 30},
        // Comedian x3 on line 1.
        {"DreamWorld Fast Cash", 1, {3, 3, 3, 20, 20}, 0, {0, 2}, 11, 30},
        {"DreamWorld Celebrity", 1, {20, 20, 8, 3, 3}, 1, {2, 4}, 10, 0},
    };
    for (const auto& spin : spins) {
        TestRezuvEzuZedi machine(nullptr, 0);
        machine.balanceMode = spin.dreamWorld;
        machine.InitReelStrips();
        machine.SetBet(9, 1);
        // bonusChoice starts at the other game, so the expected value shows that Evaluate wrote
        // it.
        machine.bonusChoice = 1 - spin.choice;
        machine.ShowStops(spin.stops);
        machine.Evaluate();
        EXPECT_EQ(machine.bonusTriggered, 1) << spin.name;
        EXPECT_EQ(machine.bonusChoice, spin.choice) << spin.name;
        // The spin's own line wins stay in spinWin beside the trigger.
        EXPECT_EQ(machine.spinWin, spin.spinWin) << spin.name;
        for (int32_t reel = spin.markedReels[0]; reel <= spin.markedReels[1]; ++reel) {
            // Row 2 is the bottom row, where these triggers lie; every trigger cell is marked in
            // winCells.
            EXPECT_EQ(machine.reelWindow[reel][2], spin.triggerSymbol) << spin.name << " reel " << reel + 1;
            EXPECT_EQ(machine.winCells[reel][2], 1) << spin.name << " reel " << reel + 1;
        }
    }
}

TEST_F(RezuvEzuZediRules, TriggerSymbolsOnOtherReelsStartNothing) {
    using M = Machine;
    // Bonus symbols on reels 1 to 3, Fast Cash on reels 3 to 5, or a gap on one reel of the run
    // start no game. A Wild in the gap does not fill it.
    const struct {
        const char* name;
        int32_t window[ReelCount][RowCount];
    } windows[] = {
        {"Bonus on reels 1 to 3", {{1, 10, 2}, {3, 4, 10}, {10, 5, 6}, {1, 2, 3}, {4, 5, 6}}},
        {"Fast Cash on reels 3 to 5", {{1, 2, 3}, {4, 5, 6}, {11, 1, 2}, {3, 11, 4}, {5, 6, 11}}},
        {"Fast Cash missing on reel 2", {{11, 2, 3}, {4, 5, 6}, {1, 11, 2}, {3, 2, 4}, {5, 6, 1}}},
        {"Bonus missing on reel 4", {{1, 2, 3}, {4, 5, 6}, {10, 1, 2}, {3, M::Wild, 4}, {5, 6, 10}}},
    };
    for (const auto& w : windows) {
        TestRezuvEzuZedi machine(nullptr, 0);
        machine.SetBet(9, 1);
        // SetWindow places the symbols directly, without the strips.
        machine.SetWindow(w.window);
        machine.Evaluate();
        EXPECT_EQ(machine.bonusTriggered, 0) << w.name;
    }
}

} // namespace
