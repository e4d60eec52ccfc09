// "Dezizove Vedez" rules: identity, the line rule with its doubling, the scatter pay and its fireworks,
// the best Bonus line, golden spins in both strip sets worked out by hand from the machine's tables, and
// the developer force.
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "tests/machines/DezizoveVedez/DezizoveVedezFixture.h"

namespace {

using DezizoveVedezRules = DezizoveVedezTest;
using M = DezizoveVedezSlotGameClass;

// Reads back the fixed identity of the machine. The scatter pay sits at index 20 and the Bonus at
// 21, right after the twenty line slots, and both session statistics blocks carry game id 41 from
// construction on.
TEST_F(DezizoveVedezRules, IdentityAndSettings) {
    TestDezizoveVedez machine(nullptr, 0);
    EXPECT_STREQ(machine.GetTitle(), "Dezizove Vedez");
    EXPECT_EQ(machine.gameId, 41);
    EXPECT_EQ(machine.lineCount, 20);
    EXPECT_EQ(machine.scatterLineIndex, 20);
    EXPECT_EQ(machine.bonusLineIndex, 21);
    EXPECT_EQ(machine.payTablePageCount, 3);
    EXPECT_EQ(machine.scatterSymbol, 8);
    EXPECT_EQ(machine.bonusSymbol, 9);
    EXPECT_EQ(machine.wildSymbol, 10);
    EXPECT_EQ(machine.anticipationCounter, 0);
    EXPECT_TRUE(machine.UsesLongPaylineArt());
    EXPECT_EQ(machine.countUpLoopPeriodMs, 500.0);
    EXPECT_EQ(machine.countUpLoopFadeMs, 100.0);
    EXPECT_EQ(machine.sessionStats[0].words[StatisticsWord::GameId], 41);
    EXPECT_EQ(machine.sessionStats[1].words[StatisticsWord::GameId], 41);
    char text[32];
    // The last argument picks which marquee message is written into the 32-byte buffer: 0 gives
    // the title line, 1 the jackpot line.
    machine.GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "DEZIZOVE VEDEZ!");
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "MONTHLY JACKPOTS!");
}

// EvaluatePayline judges one line of five symbols. Its pays are per credit bet per line, so at 3
// per line each expected win is the pay times 3.
TEST_F(DezizoveVedezRules, LineRule) {
    TestDezizoveVedez machine(nullptr, 0);
    struct Case {
        PaylineSymbols symbols;
        int32_t pay; // per credit bet per line
        int32_t symbol;
        int32_t run;
        bool wildInWin;
    };
    // Worked case {10,10,7,1,2}: two wilds alone pay 5, but as Augusts the run of three pays 50,
    // which the wilds double to 100. In {10,10,10,1,2} the three wilds pay 50 while Decembers
    // would give only 10 doubled to 20, so the wilds keep 50 undoubled.
    for (const Case& c : {
             // Two wilds (5) lose to three Augusts (50), which the wilds then double.
             Case{{10, 10, 7, 1, 2}, 100, 7, 3, true},
             // Wilds never stand in for the Bonus, nor lead into it.
             Case{{10, 10, 10, 9, 9}, 50, 10, 3, false},
             Case{{9, 10, 9, 9, 9}, 0, 0, 0, false},
             Case{{10, 10, 10, 10, 10}, 5000, 10, 5, false},
             // Wilds that pay more on their own keep their pay, undoubled.
             Case{{10, 10, 10, 1, 2}, 50, 10, 3, false},
             Case{{10, 10, 10, 10, 1}, 750, 10, 4, false},
             // A wild inside a run doubles it; leading wilds too when the symbol pays more.
             Case{{6, 10, 6, 6, 2}, 200, 6, 4, true},
             Case{{10, 10, 10, 7, 1}, 250, 7, 4, true},
             // A Scatter-led line pays nothing, a Scatter ends a run of wilds.
             Case{{8, 8, 8, 8, 8}, 0, 0, 0, false},
             Case{{8, 10, 10, 10, 10}, 0, 0, 0, false},
             Case{{10, 8, 1, 1, 1}, 0, 0, 0, false},
             // Rows of the pay table by hand.
             Case{{1, 1, 1, 2, 2}, 10, 1, 3, false},
             Case{{2, 2, 2, 2, 1}, 25, 2, 4, false},
             Case{{3, 3, 3, 3, 3}, 250, 3, 5, false},
             Case{{4, 4, 4, 4, 1}, 50, 4, 4, false},
             Case{{5, 5, 5, 5, 1}, 100, 5, 4, false},
             Case{{6, 6, 6, 6, 6}, 400, 6, 5, false},
             Case{{7, 7, 1, 1, 1}, 5, 7, 2, false},
             Case{{7, 7, 7, 7, 7}, 1000, 7, 5, false},
             Case{{1, 1, 2, 2, 2}, 0, 0, 0, false},
         }) {
        SCOPED_TRACE(::testing::PrintToString(c.symbols));
        // Clearing before each case keeps spinWin equal to this one line's pay.
        machine.SetBet(20, 3);
        machine.ClearWins();
        // The return is the run length, and a run that pays nothing reports 0. {1,1,2,2,2} shows
        // this: its two Decembers have a table pay of 0.
        EXPECT_EQ(machine.EvaluatePayline(c.symbols, 4), c.run);
        EXPECT_EQ(machine.lineWins[4], c.pay * 3);
        EXPECT_EQ(machine.spinWin, c.pay * 3);
        if (c.pay) {
            EXPECT_EQ(machine.lineSymbol[4], c.symbol);
        }
        EXPECT_EQ(machine.wildInWin != 0, c.wildInWin);
        // No case here reaches three Bonus symbols, so no case may trigger the feature.
        EXPECT_EQ(machine.bonusTriggered, 0);
    }
}

// A run of three to five Bonus symbols from reel 1 triggers the feature and still leaves its line
// unpaid. A trailing wild, as in {9,9,9,9,10}, does not lengthen the run.
TEST_F(DezizoveVedezRules, ABonusRunOfThreeOrMoreTriggersAndPaysNothing) {
    TestDezizoveVedez machine(nullptr, 0);
    machine.SetBet(20, 2);
    for (const auto& [symbols, run] :
         {std::pair{PaylineSymbols{9, 9, 9, 1, 2}, 3}, std::pair{PaylineSymbols{9, 9, 9, 9, 10}, 4},
          std::pair{PaylineSymbols{9, 9, 9, 9, 9}, 5}}) {
        SCOPED_TRACE(run);
        machine.ClearWins();
        EXPECT_EQ(machine.EvaluatePayline(symbols, 7), run);
        EXPECT_EQ(machine.bonusTriggered, 1);
        EXPECT_EQ(machine.lineSymbol[7], 9);
        EXPECT_EQ(machine.lineWins[7], 0);
        EXPECT_EQ(machine.spinWin, 0);
    }
    machine.ClearWins();
    // A wild breaks the Bonus run after two symbols, so this line neither triggers nor reports a
    // run.
    EXPECT_EQ(machine.EvaluatePayline({9, 9, 10, 9, 9}, 7), 0);
    EXPECT_EQ(machine.bonusTriggered, 0);
}

// Every bet pays five wilds 5000 times the bet per line. The FiveWildLines word grows only at 20
// lines by 5, and is measured as a difference because one block is shared by all three cases.
TEST_F(DezizoveVedezRules, FiveWildsCountOnlyAtTheMaximumBet) {
    TestDezizoveVedez machine(nullptr, 0);
    auto fiveWildLines = [&] { return machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines]; };
    for (const auto& [lines, bet, counted] :
         {std::tuple{20, 5, 1}, std::tuple{20, 4, 0}, std::tuple{19, 5, 0}}) {
        SCOPED_TRACE(std::to_string(lines) + " x " + std::to_string(bet));
        const uint32_t before = fiveWildLines();
        machine.SetBet(lines, bet);
        machine.ClearWins();
        machine.EvaluatePayline({10, 10, 10, 10, 10}, 0);
        EXPECT_EQ(machine.lineWins[0], 5000 * bet);
        EXPECT_EQ(fiveWildLines() - before, static_cast<uint32_t>(counted));
    }
}

// Scatters count anywhere in the window. Two pay nothing, while three, four and five pay 3, 25 and
// 100 times the total bet of 40, into index 20.
TEST_F(DezizoveVedezRules, ScattersPayFromThreeAndLightTheFireworks) {
    TestDezizoveVedez machine(nullptr, 0);
    machine.SetBet(20, 2); // total bet 40
    struct Case {
        int32_t window[ReelCount][RowCount];
        int32_t pay;
    };
    for (const Case& c : {
             Case{{{8, 1, 2}, {3, 4, 5}, {1, 8, 2}, {3, 4, 5}, {6, 1, 2}}, 0},
             Case{{{8, 1, 2}, {3, 4, 5}, {1, 8, 2}, {3, 4, 5}, {6, 1, 8}}, 3 * 40},
             Case{{{8, 1, 2}, {3, 8, 5}, {1, 8, 2}, {3, 4, 8}, {6, 1, 2}}, 25 * 40},
             Case{{{8, 1, 2}, {3, 8, 5}, {1, 8, 2}, {3, 4, 8}, {8, 1, 2}}, 100 * 40},
         }) {
        SCOPED_TRACE(c.pay);
        // The four cases place 2, 3, 4 and 5 Scatters in that order.
        machine.SetWindow(c.window);
        machine.Evaluate();
        EXPECT_EQ(machine.lineWins[20], c.pay);
        EXPECT_EQ(machine.spinWin, c.pay);
        EXPECT_EQ(machine.scatterPaid, c.pay ? 1 : 0);
        EXPECT_EQ(machine.fireworkLaunching, c.pay ? 1 : 0);
        // Only a paid scatter marks its Scatter cells as winning, and no other cell is marked.
        for (int reel = 0; reel < ReelCount; ++reel)
            for (int row = 0; row < RowCount; ++row)
                EXPECT_EQ(machine.winCells[reel][row], c.pay && c.window[reel][row] == 8 ? 1 : 0)
                    << reel << row;
    }
}

TEST_F(DezizoveVedezRules, OnlyTheLongestBonusLineIsKept) {
    TestDezizoveVedez machine(nullptr, 0);
    machine.SetBet(20, 1);
    // Line 6 holds a Bonus run of 4, line 10 one of 3; both start on the top row of reels 1 and 2.
    machine.ShowStops({47, 23, 35, 17, 42});
    machine.Evaluate();
    EXPECT_EQ(machine.bonusTriggered, 1);
    EXPECT_EQ(machine.featureTriggerCount, 4);
    EXPECT_EQ(machine.lineSymbol[5], 9);
    EXPECT_EQ(machine.lineRunLength[5], 4);
    EXPECT_EQ(machine.lineSymbol[9], -1);
    EXPECT_EQ(machine.lineRunLength[9], 0);
    EXPECT_EQ(machine.spinWin, 0);
    const int32_t marked[ReelCount][RowCount] = {{1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}};
    for (int reel = 0; reel < ReelCount; ++reel)
        for (int row = 0; row < RowCount; ++row)
            EXPECT_EQ(machine.winCells[reel][row], marked[reel][row]) << reel << row;
}

// One spin evaluated on a window set from stop targets, with what the tables say it pays.
struct GoldenSpin {
    // Names the spin in failure traces.
    const char* name;
    // Copied into balanceMode, which selects the dream strip set when 1.
    uint8_t dreamWorld;
    int32_t stops[ReelCount];
    int32_t window[ReelCount][RowCount];                  // top to bottom, as read off the strips
    // Keyed by line number from 1, each entry holds the credits per credit bet per line and the
    // paying symbol. Absent lines must pay 0.
    std::map<int32_t, std::pair<int32_t, int32_t>> lines; // line number: credits per bet, symbol
    // The multiple of the total bet paid by the scatter.
    int32_t scatterTimesTotalBet;
    // Also the expected featureTriggerCount.
    int32_t bonusRun; // 0: no bonus
};

// Each spin is worked out by hand from the strip and pay tables. The two runs with stops
// {12,22,27,6,45} differ only by strip set: the real set pays nothing, so every pay of the dream
// set comes from its extra wilds.
TEST_F(DezizoveVedezRules, GoldenSpins) {
    const GoldenSpin spins[] = {
        {"forced Bonus: the middle row of reels 1 to 3, here all five",
         0,
         {9, 9, 9, 9, 9},
         {{5, 9, 6}, {5, 9, 6}, {5, 9, 6}, {5, 9, 1}, {5, 9, 6}},
         {{2, {300, 5}}, {3, {20, 6}}},
         0,
         5},
        {"forced Scatters, real",
         0,
         {15, 14, 15, 14, 13},
         {{8, 4, 2}, {1, 8, 4}, {8, 4, 6}, {1, 8, 4}, {3, 2, 8}},
         {{9, {15, 4}}},
         100,
         0},
        {"forced Scatters, dream",
         1,
         {15, 14, 15, 14, 13},
         {{8, 4, 2}, {1, 8, 4}, {8, 4, 6}, {1, 8, 4}, {3, 2, 8}},
         {{9, {15, 4}}},
         100,
         0},
        {"a row of wilds helping every line",
         0,
         {19, 17, 45, 33, 34},
         {{7, 10, 3}, {6, 10, 7}, {5, 10, 4}, {2, 10, 1}, {9, 10, 3}},
         {{1, {5000, 10}},
          {4, {10, 7}},
          {8, {40, 6}},
          {9, {100, 7}},
          {13, {10, 7}},
          {14, {250, 7}},
          {15, {500, 3}},
          {16, {5, 7}},
          {18, {600, 5}},
          {19, {500, 4}},
          {20, {10, 7}}},
         0,
         0},
        {"dream-only wilds",
         1,
         {12, 22, 27, 6, 45},
         {{4, 10, 6}, {10, 9, 3}, {6, 10, 1}, {10, 2, 7}, {10, 2, 4}},
         {{6, {30, 4}}, {8, {250, 7}}, {9, {100, 3}}, {10, {500, 4}}, {12, {200, 6}}},
         0,
         0},
        {"the same stops, real",
         0,
         {12, 22, 27, 6, 45},
         {{4, 3, 6}, {2, 9, 3}, {6, 2, 1}, {3, 2, 7}, {1, 2, 4}},
         {},
         0,
         0},
        {"dream reel 3 position 50 is a Scatter",
         1,
         {52, 22, 52, 9, 9},
         {{7, 6, 2}, {10, 9, 3}, {8, 6, 4}, {5, 9, 1}, {5, 9, 6}},
         {{2, {10, 7}}, {6, {10, 7}}, {8, {40, 6}}, {10, {10, 7}}},
         0,
         0},
    };
    for (const GoldenSpin& spin : spins) {
        SCOPED_TRACE(spin.name);
        // A fresh machine per spin, because InitReelStrips reads balanceMode when it builds the
        // strips.
        TestDezizoveVedez machine(nullptr, 0);
        machine.balanceMode = spin.dreamWorld;
        machine.InitReelStrips();
        machine.SetBet(20, 2);
        // The window is checked against the strips before evaluating, so a strip mismatch stops
        // the case before any pay is compared.
        machine.ShowStops(spin.stops);
        for (int reel = 0; reel < ReelCount; ++reel)
            for (int row = 0; row < RowCount; ++row)
                ASSERT_EQ(machine.reelWindow[reel][row], spin.window[reel][row]) << reel << "," << row;
        machine.Evaluate();
        int32_t expected = 0;
        for (int32_t line = 1; line <= 20; ++line) {
            const auto found = spin.lines.find(line);
            // At 2 credits per line the table credits double, and line N is stored at index N-1.
            const int32_t pay = found == spin.lines.end() ? 0 : found->second.first * 2;
            EXPECT_EQ(machine.lineWins[line - 1], pay) << "line " << line;
            if (pay) {
                EXPECT_EQ(machine.lineSymbol[line - 1], found->second.second) << "line " << line;
            }
            expected += pay;
        }
        // The scatter pay is the multiple times the total bet of 20 lines by 2, which is 40.
        EXPECT_EQ(machine.lineWins[20], spin.scatterTimesTotalBet * 40);
        expected += spin.scatterTimesTotalBet * 40;
        EXPECT_EQ(machine.spinWin, expected);
        EXPECT_EQ(machine.bonusTriggered, spin.bonusRun ? 1 : 0);
        // A spin without a Bonus expects a trigger count of 0.
        EXPECT_EQ(machine.featureTriggerCount, spin.bonusRun);
    }
}

// The dream strips change nine positions of the real ones. Eight of them become wilds (10) and
// reel 3 position 50 becomes a Scatter (8).
TEST_F(DezizoveVedezRules, DreamWorldDiffersAtNinePositions) {
    TestDezizoveVedez machine(nullptr, 0);
    machine.balanceMode = 0;
    machine.InitReelStrips();
    int32_t real[ReelCount][StripLength];
    // The real strips are copied aside before the second InitReelStrips overwrites reelStrips.
    std::copy(&machine.reelStrips[0][0], &machine.reelStrips[0][0] + ReelCount * StripLength, &real[0][0]);
    machine.balanceMode = 1;
    machine.InitReelStrips();
    std::map<std::pair<int32_t, int32_t>, int32_t> changed;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t position = 0; position < StripLength; ++position)
            if (machine.reelStrips[reel][position] != real[reel][position])
                changed[{reel + 1, position}] = machine.reelStrips[reel][position];
    const std::map<std::pair<int32_t, int32_t>, int32_t> expected = {
        {{1, 11}, 10}, {{2, 20}, 10}, {{2, 40}, 10}, {{3, 5}, 10},  {{3, 17}, 10},
        {{3, 26}, 10}, {{3, 50}, 8},  {{4, 4}, 10},  {{5, 43}, 10},
    };
    EXPECT_EQ(changed, expected);
}

// A forced outcome 0 places 9 on reels 1 to 3 and outcome 1 places the Scatter stops. Outcome 2
// and an unforced call fix no stop, but every target must still fall inside the strip.
TEST_F(DezizoveVedezRules, DeveloperForce) {
    TestDezizoveVedez machine(nullptr, 0);
    struct Case {
        int32_t outcome;
        bool forced;
        int32_t stops[ReelCount]; // -1: the engine's own
    };
    for (const Case& c : {
             Case{0, true, {9, 9, 9, -1, -1}},
             Case{1, true, {15, 14, 15, 14, 13}},
             Case{2, true, {-1, -1, -1, -1, -1}},
             Case{0, false, {-1, -1, -1, -1, -1}},
         }) {
        SCOPED_TRACE(std::to_string(c.outcome) + (c.forced ? " forced" : ""));
        machine.forceFeature = c.forced ? 1 : 0;
        machine.forcedOutcome = c.outcome;
        // The qualified call runs DezizoveVedezSlotGameClass's own ChooseReelStops, bypassing any
        // override in TestDezizoveVedez.
        machine.M::ChooseReelStops();
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            if (c.stops[reel] >= 0) {
                EXPECT_EQ(machine.stopTargets[reel], c.stops[reel]) << reel;
            }
            EXPECT_GE(machine.stopTargets[reel], 0);
            EXPECT_LT(machine.stopTargets[reel], StripLength);
        }
        // The force is spent by one call while the chosen outcome stays stored.
        EXPECT_EQ(machine.forceFeature, 0);
        EXPECT_EQ(machine.forcedOutcome, c.outcome);
    }
}

} // namespace
