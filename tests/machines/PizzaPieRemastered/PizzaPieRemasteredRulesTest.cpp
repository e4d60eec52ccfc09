// The rules of "Divaz Evi Remastered" worked out by hand from its tables: line wins with the wild of
// reel 1 and the Slice that pays from one, the scatter, the trigger of a wild on reel 1 with the bonus
// symbol on reel 5, the strip sets, golden spins and the developer force.
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "tests/machines/PizzaPieRemastered/PizzaPieRemasteredFixture.h"
#include "tests/support/LineCases.h"

namespace {

using PizzaPieRules = PizzaPieTest;
using Machine = PizzaPieRemasteredSlotGameClass;

// A machine built with a null first argument and 0 is enough to read its fixed settings. Indices
// 15 and 16 put the scatter and bonus pays in the two slots of lineWins right after the 15
// paylines. Both session statistics blocks carry game id 63.
TEST_F(PizzaPieRules, IdentityAndSettings) {
    TestPizzaPie machine(nullptr, 0);
    EXPECT_EQ(machine.gameId, 63);
    EXPECT_STREQ(machine.GetTitle(), "Divaz Evi Remastered");
    EXPECT_EQ(machine.lineCount, 15);
    EXPECT_EQ(machine.scatterLineIndex, 15);
    EXPECT_EQ(machine.bonusLineIndex, 16);
    EXPECT_EQ(machine.payTablePageCount, 3);
    EXPECT_EQ(machine.bonusSymbol, 11);
    EXPECT_EQ(machine.scatterSymbol, 10);
    EXPECT_EQ(machine.wildSymbol, 12);
    EXPECT_TRUE(machine.UsesLongPaylineArt());
    EXPECT_TRUE(machine.UsesCountUpLoopSound());
    EXPECT_EQ(machine.countUpLoopPeriodMs, 429.0);
    EXPECT_EQ(machine.countUpLoopFadeMs, 100.0);
    EXPECT_EQ(machine.sessionStats[0].words[StatisticsWord::GameId], 63u);
    EXPECT_EQ(machine.sessionStats[1].words[StatisticsWord::GameId], 63u);

    char text[64];
    // The third argument picks the marquee message: 0 and 1 give two different texts, each of
    // which fits easily in the 64-byte buffer.
    machine.GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "DIVAZ EVI!");
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "HOLY NOLY!");
}

TEST_F(PizzaPieRules, PayTableAsPrinted) {
    TestPizzaPie machine(nullptr, 0);
    // Rows run from symbol 1 to 12, so row 7 is symbol 8, the Slice, which pays 2 for a single
    // symbol, and row 5, the Pizza Cutter, pays 2 for two. Row 9 is the scatter: 2, 10 and 50 for
    // three to five, which at a 15-credit bet gives the 30, 150 and 750 of the trigger test. Rows
    // 10 and 11 (bonus symbol and wild) pay nothing.
    const int32_t expected[12][5] = {
        {0, 0, 10, 50, 150},   {0, 0, 10, 75, 200}, {0, 0, 5, 25, 100},   {0, 0, 50, 200, 500},
        {0, 0, 75, 500, 2000}, {0, 2, 5, 25, 100},  {0, 0, 25, 100, 250}, {2, 10, 100, 1000, 4500},
        {0, 0, 75, 500, 1000}, {0, 0, 2, 10, 50},   {0, 0, 0, 0, 0},      {0, 0, 0, 0, 0},
    };
    // payTable is read for 40 symbol rows; every row from index 12 up must be zero. The message
    // adds 1 so it names symbols as the window numbers them.
    for (int32_t symbol = 0; symbol < 40; ++symbol)
        for (int32_t count = 0; count < 5; ++count)
            EXPECT_EQ(machine.payTable[symbol][count], symbol < 12 ? expected[symbol][count] : 0)
                << "symbol " << symbol + 1 << " count " << count + 1;
}

using Strips = std::vector<std::vector<int32_t>>;

// Leaves the machine in the requested balance mode with its strips rebuilt, so a later caller sees
// the last set asked for. Each strip is copied as StripLength entries.
Strips StripsOf(TestPizzaPie& machine, uint8_t dreamWorld) {
    machine.balanceMode = dreamWorld;
    machine.InitReelStrips();
    Strips strips(ReelCount);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        strips[reel].assign(machine.reelStrips[reel], machine.reelStrips[reel] + StripLength);
    return strips;
}

TEST_F(PizzaPieRules, DreamWorldMovesWildsOntoReelOneAndBonusesOffReelFive) {
    TestPizzaPie machine(nullptr, 0);
    // The DreamWorld set is read second, so the machine stays in DreamWorld until the mode is
    // reset below.
    const Strips real = StripsOf(machine, 0);
    const Strips dream = StripsOf(machine, 1);
    // (reel from 1, position, RealWorld, DreamWorld) where the sets differ.
    const std::set<std::tuple<int32_t, int32_t, int32_t, int32_t>> expected = {
        {1, 1, 3, 12}, {1, 15, 3, 12},  {1, 18, 1, 12},  {1, 21, 2, 8}, {1, 31, 3, 6},
        {1, 41, 4, 6}, {1, 44, 2, 12},  {1, 48, 3, 12},  {1, 53, 1, 8}, {2, 21, 2, 6},
        {2, 42, 7, 8}, {5, 28, 11, 10}, {5, 56, 11, 10},
    };
    // Reels in the tuples count from 1 but positions from 0, matching the expected set of 13
    // changes: nine on reel 1, two on reel 2 and two on reel 5. Five of reel 1's changes turn a
    // symbol into the wild, which takes its 2 wilds to 7. Both reel 5 changes turn a bonus symbol
    // into a scatter.
    std::set<std::tuple<int32_t, int32_t, int32_t, int32_t>> differences;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t position = 0; position < StripLength; ++position)
            if (real[reel][position] != dream[reel][position])
                differences.insert({reel + 1, position, real[reel][position], dream[reel][position]});
    EXPECT_EQ(differences, expected);

    // The wild stands on reel 1 only and the bonus symbol on reel 5 only, in both sets.
    for (const Strips* strips : {&real, &dream})
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            const auto& strip = (*strips)[reel];
            // Comparing against reel == 0 makes the check two-sided: a wild on any other reel
            // fails just as a reel 1 without one does.
            EXPECT_EQ(std::count(strip.begin(), strip.end(), Machine::Wild) > 0, reel == 0) << reel;
            EXPECT_EQ(std::count(strip.begin(), strip.end(), Machine::BonusOrder) > 0, reel == 4) << reel;
        }
    EXPECT_EQ(std::count(real[0].begin(), real[0].end(), Machine::Wild), 2);
    EXPECT_EQ(std::count(dream[0].begin(), dream[0].end(), Machine::Wild), 7);
    // DreamWorld keeps one bonus symbol, at stop 3: only reel 5 stopped at 3, 4 or 5 shows it.
    EXPECT_EQ(std::count(dream[4].begin(), dream[4].end(), Machine::BonusOrder), 1);
    // Real reel 5 has bonus symbols at 3, 28 and 56. DreamWorld swaps the last two for scatters,
    // leaving only stop 3.
    EXPECT_EQ(dream[4][3], Machine::BonusOrder);
    // Row r shows position stop - 2 + r, so the stop itself sits in the bottom row, with wrapping
    // at the strip's ends. Stop 3 puts position 3 at the bottom, and stop 5 puts it at the top.
    // Stop 0 shows positions StripLength - 2, StripLength - 1 and 0.
    for (int32_t stop = 0; stop < StripLength; ++stop) {
        bool shows = false;
        for (int32_t row = 0; row < RowCount; ++row)
            shows |= dream[4][(stop - 2 + row + StripLength) % StripLength] == Machine::BonusOrder;
        EXPECT_EQ(shows, stop >= 3 && stop <= 5) << "stop " << stop;
    }

    // A change of mode refills the strips at once.
    machine.balanceMode = 0;
    machine.InitReelStrips();
    // Position 1 of reel 1 is 3 in RealWorld and the wild in DreamWorld. Seeing the wild here,
    // with no further InitReelStrips call, shows that the mode switch itself rebuilt the strips.
    machine.SwitchBalanceMode(1);
    EXPECT_EQ(machine.reelStrips[0][1], Machine::Wild);
}

TEST_F(PizzaPieRules, LineRules) {
    const LineCase cases[] = {
        {"a Slice first pays 2 whatever follows", {8, 1, 2, 3, 4}, 2, 8, 1, false},
        {"wild and a Slice pay the two-Slice amount", {12, 8, 1, 2, 3}, 10, 8, 2, true},
        {"wild and two Slices pay three Slices", {12, 8, 8, 1, 2}, 100, 8, 3, true},
        {"wild and four Slices", {12, 8, 8, 8, 8}, 4500, 8, 5, true},
        {"five Slices", {8, 8, 8, 8, 8}, 4500, 8, 5, false},
        {"wild then a scatter pays nothing", {12, 10, 10, 10, 1}, 0, 0, 0, false},
        {"wild then the bonus symbol pays nothing", {12, 11, 1, 1, 1}, 0, 0, 0, false},
        {"three scatters on a line pay nothing there", {10, 10, 10, 1, 2}, 0, 0, 0, false},
        {"bonus symbols pay nothing on a line", {11, 11, 11, 11, 11}, 0, 0, 0, false},
        {"wild and two Tomatoes", {12, 9, 9, 1, 2}, 75, 9, 3, true},
        {"wild and a Bell Pepper: two pay nothing", {12, 1, 2, 3, 4}, 0, 0, 0, false},
        {"two Pizza Cutters", {6, 6, 1, 2, 3}, 2, 6, 2, false},
        {"wild and a Pizza Cutter", {12, 6, 1, 2, 3}, 2, 6, 2, true},
        {"four Shakers", {7, 7, 7, 7, 1}, 100, 7, 4, false},
        {"five Boxed Pizzas", {5, 5, 5, 5, 5}, 2000, 5, 5, false},
        {"two Garlics pay nothing", {3, 3, 1, 2, 4}, 0, 0, 0, false},
    };
    TestPizzaPie machine(nullptr, 0);
    // At 15 lines of one credit each, every expected pay is the table entry itself. For example,
    // the wild with two Slices counts as three Slices: 100.
    machine.SetBet(15, 1);
    ExpectLineCases(machine, cases);
}

// Five Slices (the wild among them or not) count in word 58 only at 5 a line on all 15 lines.
TEST_F(PizzaPieRules, FiveSlicesCountOnlyAtTheLargestBet) {
    // `lines` and `bet` are the SetBet arguments. `counted` is how much the FiveWildLines word
    // should grow for that payline.
    struct Case {
        PaylineSymbols symbols;
        int32_t lines, bet, counted;
    };
    const Case cases[] = {
        {{8, 8, 8, 8, 8}, 15, 5, 1}, {{12, 8, 8, 8, 8}, 15, 5, 1}, {{8, 8, 8, 8, 8}, 15, 4, 0},
        {{8, 8, 8, 8, 8}, 1, 5, 0},  {{8, 8, 8, 8, 1}, 15, 5, 0},
    };
    for (const Case& c : cases) {
        TestPizzaPie machine(nullptr, 0);
        machine.SetBet(c.lines, c.bet);
        // Only the change in the word is checked, so whatever the session block already held does
        // not matter.
        const uint32_t before = machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines];
        machine.EvaluatePayline(c.symbols, 0);
        // Line wins scale with the bet per line, not the number of lines. Five Slices at 4 a line
        // pay 4500 × 4 = 18000. Four Slices followed by symbol 1 pay the four-Slice 1000 × 5 =
        // 5000 and are not counted.
        EXPECT_EQ(machine.lineWins[0], (c.symbols[4] == 8 ? 4500 : 1000) * c.bet)
            << c.lines << " x " << c.bet;
        EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines] - before,
                  static_cast<uint32_t>(c.counted))
            << c.lines << " x " << c.bet;
    }
}

// The window is indexed [reel][row], each inner triple being one reel from top to bottom.
// GoldenSpin below uses the opposite order.
struct TriggerCase {
    const char* name;
    int32_t window[ReelCount][RowCount];
    bool triggers;
    int32_t scatterPay; // at 15 lines of 1
};

// A wild anywhere on reel 1 together with a bonus symbol anywhere on reel 5 triggers the bonus.
// Either one alone does not. Scatters pay anywhere in the window at the table amount times the
// 15-credit total bet: three pay 2 × 15 = 30.
TEST_F(PizzaPieRules, TriggerAndScatters) {
    const TriggerCase cases[] = {
        {"wild top, bonus bottom", {{12, 1, 2}, {3, 4, 5}, {6, 1, 7}, {1, 2, 3}, {4, 5, 11}}, true, 0},
        {"wild bottom, bonus top", {{1, 2, 12}, {3, 4, 5}, {6, 1, 7}, {1, 2, 3}, {11, 5, 6}}, true, 0},
        {"wild middle, bonus middle", {{1, 12, 2}, {3, 4, 5}, {6, 1, 7}, {1, 2, 3}, {4, 11, 6}}, true, 0},
        {"the wild alone", {{1, 12, 2}, {3, 4, 5}, {6, 1, 7}, {1, 2, 3}, {4, 5, 6}}, false, 0},
        {"the bonus symbol alone", {{1, 2, 3}, {3, 4, 5}, {6, 1, 7}, {1, 2, 3}, {4, 11, 6}}, false, 0},
        {"two scatters pay nothing", {{10, 1, 2}, {3, 4, 5}, {6, 10, 7}, {1, 2, 3}, {4, 5, 6}}, false, 0},
        {"three scatters", {{10, 1, 2}, {3, 4, 10}, {6, 10, 7}, {1, 2, 3}, {4, 5, 6}}, false, 30},
        {"four scatters", {{10, 1, 2}, {3, 4, 10}, {6, 10, 7}, {1, 10, 3}, {4, 5, 6}}, false, 150},
        {"five scatters with the trigger",
         {{10, 12, 2}, {3, 4, 10}, {6, 10, 7}, {1, 10, 3}, {10, 5, 11}},
         true,
         750},
    };
    TestPizzaPie machine(nullptr, 0);
    machine.SetBet(15, 1);
    for (const TriggerCase& c : cases) {
        // One machine serves every case. SetWindow and Evaluate are called again for each case, so
        // no result from an earlier case is read.
        machine.SetWindow(c.window);
        machine.Evaluate();
        EXPECT_EQ(machine.bonusTriggered != 0, c.triggers) << c.name;
        EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], c.scatterPay) << c.name;
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row) {
                const int32_t symbol = c.window[reel][row];
                // The wild and bonus cells are checked only on triggering windows. On other
                // windows they may or may not be marked by other wins, so they are left unchecked.
                if (symbol == Machine::BonusOrder || symbol == Machine::Wild) {
                    if (c.triggers) {
                        EXPECT_NE(machine.winCells[reel][row], 0) << c.name;
                    }
                }
                if (symbol == Machine::Scatter) {
                    // Scatter cells are marked exactly when the scatter pays, so two scatters
                    // leave their cells unmarked.
                    EXPECT_EQ(machine.winCells[reel][row] != 0, c.scatterPay > 0) << c.name;
                }
            }
        // The trigger pays nothing of its own.
        EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], 0) << c.name;
    }
}

// A spin worked out from the strips: stops, the window rows top to bottom, and what it pays.
struct GoldenSpin {
    const char* name;
    uint8_t dreamWorld;
    int32_t stops[ReelCount];
    // Rows are indexed [row][reel], so each inner list reads across the screen as it looks.
    int32_t rows[RowCount][ReelCount];
    std::vector<std::pair<int32_t, int32_t>> lineWins; // (line from 1, credits)
    // The scatter pay in credits at 15 lines of 1, which is 0 when fewer than three scatters show.
    int32_t scatter;
    bool triggers;
};

TEST_F(PizzaPieRules, GoldenSpins) {
    const GoldenSpin spins[] = {
        // Three scatters (2 x 15), three Shakers along the bottom, two Pizza Cutters on lines 8 and 12.
        {"RealWorld 4, 24, 40, 23, 35",
         0,
         {4, 24, 40, 23, 35},
         {{4, 6, 10, 2, 1}, {6, 10, 5, 3, 3}, {7, 7, 7, 10, 6}},
         {{3, 25}, {8, 2}, {12, 2}},
         30,
         false},
        // Five lines start on the Slice; four Pepperoni on line 15.
        {"RealWorld 2, 21, 51, 21, 3",
         0,
         {2, 21, 51, 21, 3},
         {{8, 7, 3, 7, 3}, {3, 4, 4, 4, 4}, {4, 2, 1, 2, 11}},
         {{2, 2}, {4, 2}, {6, 2}, {10, 2}, {14, 2}, {15, 200}},
         0,
         false},
        // A DreamWorld wild before two Slices on line 9.
        {"DreamWorld 2, 47, 55, 34, 0",
         1,
         {2, 47, 55, 34, 0},
         {{8, 4, 1, 6, 2}, {12, 1, 8, 1, 9}, {4, 8, 2, 3, 8}},
         {{2, 2}, {4, 2}, {6, 2}, {9, 100}, {10, 2}, {13, 10}, {14, 2}},
         0,
         false},
        // A DreamWorld wild on reel 1 and the bonus symbol on reel 5: the trigger beside four line wins.
        {"DreamWorld 16, 11, 6, 61, 5",
         1,
         {16, 11, 6, 61, 5},
         {{9, 6, 6, 6, 11}, {12, 6, 2, 10, 7}, {9, 2, 5, 7, 2}},
         {{1, 2}, {8, 2}, {9, 10}, {12, 25}},
         0,
         true},
        // The developer's stops: the wild in reel 1's middle row, the bonus in reel 5's bottom row.
        {"RealWorld forced",
         0,
         {13, 35, 10, 42, 3},
         {{2, 1, 6, 7, 3}, {12, 3, 5, 4, 4}, {3, 6, 9, 7, 11}},
         {{9, 2}, {13, 2}},
         0,
         true},
    };
    TestPizzaPie machine(nullptr, 0);
    for (const GoldenSpin& spin : spins) {
        machine.balanceMode = spin.dreamWorld;
        // The strips are rebuilt for each spin's mode before its stops are shown. Spins alternate
        // between the two sets, so skipping this would show the wrong symbols.
        machine.InitReelStrips();
        machine.SetBet(15, 1);
        machine.ShowStops(spin.stops);
        for (int32_t row = 0; row < RowCount; ++row)
            for (int32_t reel = 0; reel < ReelCount; ++reel)
                EXPECT_EQ(machine.reelWindow[reel][row], spin.rows[row][reel])
                    << spin.name << " reel " << reel + 1 << " row " << row;
        machine.Evaluate();
        int32_t expectedLines[15] = {};
        // spinWin must equal the scatter plus the listed line wins, so on the two trigger spins
        // the bonus adds nothing to spinWin at this point.
        int32_t total = spin.scatter;
        for (const auto& [line, credits] : spin.lineWins) {
            expectedLines[line - 1] = credits;
            total += credits;
        }
        for (int32_t line = 0; line < 15; ++line)
            EXPECT_EQ(machine.lineWins[line], expectedLines[line]) << spin.name << " line " << line + 1;
        EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], spin.scatter) << spin.name;
        EXPECT_EQ(machine.spinWin, total) << spin.name;
        EXPECT_EQ(machine.bonusTriggered != 0, spin.triggers) << spin.name;
    }
}

TEST_F(PizzaPieRules, DeveloperForceShowsTheTriggerOnBothStripSets) {
    TestPizzaPie machine(nullptr, 0);
    // Reel 1 position 12 and reel 5 position 3 are not among the strip differences, so the same
    // forced stops must trigger in both sets.
    for (uint8_t dreamWorld : {0, 1}) {
        SCOPED_TRACE(dreamWorld ? "DreamWorld" : "RealWorld");
        machine.balanceMode = dreamWorld;
        machine.InitReelStrips();
        machine.forceFeature = 1;
        machine.forcedOutcome = 5; // not consulted
        // The qualified call runs the PizzaPieRemasteredSlotGameClass version directly, bypassing
        // any override in TestPizzaPie.
        machine.Machine::ChooseReelStops();
        // The force is used once: choosing the stops clears it, so the next spin is drawn
        // normally.
        EXPECT_EQ(machine.forceFeature, 0);
        // Stop 13 puts position 12 in reel 1's middle row, and stop 3 puts position 3 in reel 5's
        // bottom row. These are the two cells checked below.
        EXPECT_EQ(machine.stopTargets[0], 13);
        EXPECT_EQ(machine.stopTargets[4], 3);
        machine.ShowStops({machine.stopTargets[0], machine.stopTargets[1], machine.stopTargets[2],
                           machine.stopTargets[3], machine.stopTargets[4]});
        EXPECT_EQ(machine.reelWindow[0][1], Machine::Wild);
        EXPECT_EQ(machine.reelWindow[4][2], Machine::BonusOrder);
        machine.SetBet(15, 1);
        machine.Evaluate();
        EXPECT_TRUE(machine.bonusTriggered);
        EXPECT_NE(machine.winCells[0][1], 0);
        EXPECT_NE(machine.winCells[4][2], 0);
    }
}

} // namespace
