// "Dizi Rera Zarudivudi" rules: settings, the line rule with its wild and its bonus lines, the scatter,
// golden spins in both strip sets worked out by hand from the machine's tables, and the developer keys.
#include <map>
#include <string>
#include <tuple>

#include "engine/FiveReelStatistics.h"
#include "tests/machines/DiziReraZarudivudi/DiziReraZarudivudiFixture.h"
#include "tests/support/LineCases.h"

namespace {

using DiziReraZarudivudiRules = DiziReraZarudivudiTest;
using M = DiziReraZarudivudiSlotGameClass;

// The special line indices follow the 25 paylines in order (scatter 25, bonus 26, in-game bonus
// 27, free spins 28), so line arrays are read past index 24 for the scatter and the features.
TEST_F(DiziReraZarudivudiRules, IdentityAndSettings) {
    TestDiziReraZarudivudi machine(nullptr, 0);
    EXPECT_STREQ(machine.GetTitle(), "Dizi Rera Zarudivudi");
    EXPECT_EQ(machine.gameId, 75);
    EXPECT_EQ(machine.lineCount, 25);
    EXPECT_EQ(machine.scatterLineIndex, 25);
    EXPECT_EQ(machine.bonusLineIndex, 26);
    EXPECT_EQ(machine.inGameBonusLineIndex, 27);
    EXPECT_EQ(machine.freeSpinLineIndex, 28);
    EXPECT_EQ(machine.payTablePageCount, 3);
    EXPECT_EQ(machine.bonusSymbol, 1);
    EXPECT_EQ(machine.scatterSymbol, 6);
    EXPECT_EQ(machine.featureStartDelay, 3000);
    EXPECT_EQ(machine.lineBetOverlayLeftPos.x, 34);
    EXPECT_EQ(machine.lineBetOverlayLeftPos.y, 5);
    EXPECT_EQ(machine.lineBetOverlayRightPos.x, 721);
    EXPECT_EQ(machine.lineBetOverlayRightPos.y, 1);
    EXPECT_TRUE(machine.UsesLongPaylineArt());
    EXPECT_TRUE(machine.UsesCountUpLoopSound());
    EXPECT_EQ(machine.countUpLoopPeriodMs, 422.0);
    EXPECT_EQ(machine.countUpLoopFadeMs, 100.0);
    // Both session statistics blocks carry the game id, whichever block is current.
    EXPECT_EQ(machine.sessionStats[0].words[StatisticsWord::GameId], 75u);
    EXPECT_EQ(machine.sessionStats[1].words[StatisticsWord::GameId], 75u);
    char text[40];
    // The marquee text is written into a 40-character buffer, with the index choosing between the
    // two messages.
    machine.GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "ZOZE DAVA!");
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "TRUCKING ON!");
}

TEST_F(DiziReraZarudivudiRules, LineRule) {
    TestDiziReraZarudivudi machine(nullptr, 0);
    // One credit on each of the 25 lines, so every expected win reads straight off the pay table;
    // the Patrol case pays the wilds' 500 for four because the symbol's 400 for five is less.
    machine.SetBet(25, 1);
    const LineCase cases[] = {
        // The Scatter and the Bonus end a run of wilds: the wilds pay on their own.
        {"W W Scatter", {10, 10, 6, 2, 2}, 10, 10, 2, false},
        {"W W Bonus x3", {10, 10, 1, 1, 1}, 10, 10, 2, false},
        {"W Bonus x4", {10, 1, 1, 1, 1}, 0, 0, 0, false},
        // A wild never extends a run of Bonus symbols.
        {"Bonus Bonus W", {1, 1, 10, 3, 3}, 0, 0, 0, false},
        // Four wilds and a symbol: the symbol for five when it pays more than the wilds for four.
        {"W x4 Trucker cab", {10, 10, 10, 10, 9}, 3000, 9, 5, true},
        {"W x4 Shifter", {10, 10, 10, 10, 7}, 2500, 7, 5, true},
        {"W x4 Patrol logo", {10, 10, 10, 10, 5}, 500, 10, 4, false},
        {"five wilds", {10, 10, 10, 10, 10}, 5000, 10, 5, false},
        {"wilds between CBs", {2, 10, 2, 10, 2}, 100, 2, 5, true},
        // A run of Scatters pays nothing on the line.
        {"five Scatters", {6, 6, 6, 6, 6}, 0, 0, 0, false},
        {"W Scatter x4", {10, 6, 6, 6, 6}, 0, 0, 0, false},
        // Rows of the pay table.
        {"CB x2", {2, 2, 3, 3, 3}, 2, 2, 2, false},
        {"Coffee x3", {3, 3, 3, 2, 2}, 5, 3, 3, false},
        {"Coffee x4", {3, 3, 3, 3, 2}, 20, 3, 4, false},
        {"Interstate x2", {4, 4, 3, 3, 3}, 0, 0, 0, false},
        {"Interstate x5", {4, 4, 4, 4, 4}, 500, 4, 5, false},
        {"Patrol x5", {5, 5, 5, 5, 5}, 400, 5, 5, false},
        {"Shifter x2", {7, 7, 3, 3, 3}, 5, 7, 2, false},
        {"Tires x4", {8, 8, 8, 8, 2}, 50, 8, 4, false},
        {"Trucker cab x2", {9, 9, 2, 2, 2}, 10, 9, 2, false},
        {"Trucker cab x3", {9, 9, 9, 2, 2}, 100, 9, 3, false},
        // Bonus runs of three or more pay nothing and mark their cells for the trigger.
        {"Bonus x3", {1, 1, 1, 2, 2}, 0, 1, 3, false},
        {"Bonus x5", {1, 1, 1, 1, 1}, 0, 1, 5, false},
        {"Bonus x2", {1, 1, 2, 2, 2}, 0, 0, 0, false},
    };
    // Each case is evaluated as one payline and checked for win, symbol and run length.
    ExpectLineCases(machine, cases);

    // The trigger needs a Bonus run of three starting on reel 1: after two wilds the Bonus symbols
    // start no run, and in 1 1 W 1 1 the wild stops the run at two.
    for (const auto& [symbols, triggered] :
         {std::pair{PaylineSymbols{1, 1, 1, 2, 2}, 1}, std::pair{PaylineSymbols{10, 10, 1, 1, 1}, 0},
          std::pair{PaylineSymbols{1, 1, 10, 1, 1}, 0}}) {
        // The wins are cleared first so that a trigger set by an earlier line cannot carry into
        // the next check.
        machine.ClearWins();
        machine.EvaluatePayline(symbols, 0);
        EXPECT_EQ(machine.bonusTriggered, triggered) << ::testing::PrintToString(symbols);
    }
}

// The pay always scales with the bet (5000 x 5 = 25000 at bet 5), but the statistic counts only at
// 25 lines and bet 5; at bet 4 or on 20 lines it stays put.
TEST_F(DiziReraZarudivudiRules, FiveWildsCountOnlyAtTheMaximumBet) {
    TestDiziReraZarudivudi machine(nullptr, 0);
    auto fiveWildLines = [&] { return machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines]; };
    for (const auto& [lines, bet, counted] :
         {std::tuple{25, 5, 1}, std::tuple{25, 4, 0}, std::tuple{20, 5, 0}}) {
        SCOPED_TRACE(std::to_string(lines) + " x " + std::to_string(bet));
        // The session block keeps counting across iterations, so each case checks the difference
        // from the value read before it.
        const uint32_t before = fiveWildLines();
        machine.SetBet(lines, bet);
        machine.ClearWins();
        machine.EvaluatePayline({10, 10, 10, 10, 10}, 0);
        EXPECT_EQ(machine.lineWins[0], 5000 * bet);
        EXPECT_EQ(fiveWildLines() - before, static_cast<uint32_t>(counted));
    }
}

TEST_F(DiziReraZarudivudiRules, ScattersPayAnywhereTimesTheTotalBet) {
    TestDiziReraZarudivudi machine(nullptr, 0);
    // The total bet is 25 x 2 = 50, so three scatters pay 2 x 50 = 100, four pay 500 and five pay
    // 5000.
    machine.SetBet(25, 2);
    // Scatters on the top rows of the first n reels, nothing else that pays.
    for (const auto& [count, times] :
         {std::pair{1, 0}, std::pair{2, 0}, std::pair{3, 2}, std::pair{4, 10}, std::pair{5, 100}}) {
        SCOPED_TRACE(count);
        // The filler leaves no line run that pays, so the spin win is the scatter alone.
        int32_t window[ReelCount][RowCount] = {{4, 3, 8}, {5, 8, 4}, {5, 4, 2}, {3, 5, 2}, {4, 2, 3}};
        for (int32_t reel = 0; reel < count; ++reel)
            window[reel][0] = M::Scatter;
        machine.SetWindow(window);
        machine.Evaluate();
        // Index 25 is the scatter line, and with no line paying it equals the whole spin win.
        EXPECT_EQ(machine.lineWins[25], times * 50);
        EXPECT_EQ(machine.spinWin, times * 50);
        EXPECT_EQ(machine.scatterPaid, times > 0 ? 1 : 0);
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            EXPECT_EQ(machine.winCells[reel][0], times > 0 && reel < count ? 1 : 0) << reel;
    }
}

// One spin evaluated on the window of its stop targets, with what the tables say it pays.
struct GoldenSpin {
    const char* name;
    // Copied into balanceMode before the strips are built, which chooses the strip set the stops
    // are read from.
    uint8_t dreamWorld;
    int32_t stops[ReelCount];
    int32_t window[ReelCount][RowCount]; // top to bottom, as read off the strips
    // line number: credits per line bet, symbol, run
    std::map<int32_t, std::tuple<int32_t, int32_t, int32_t>> lines;
    // A multiple of the total bet of 50, so 2 means 100 credits.
    int32_t scatterTimesTotalBet;
    int32_t bonusLine; // the kept Bonus line, 0 for none
    // The expected featureTriggerCount, and the run length on the kept Bonus line.
    int32_t bonusRun;
};

TEST_F(DiziReraZarudivudiRules, GoldenSpins) {
    const GoldenSpin spins[] = {
        {"CBs helped by a wild, three scatters, real",
         0,
         {21, 21, 37, 40, 25},
         {{10, 3, 6}, {2, 5, 6}, {3, 4, 3}, {6, 3, 2}, {5, 2, 10}},
         {{2, {2, 2, 2}}, {6, {2, 2, 2}}, {10, {2, 2, 2}}},
         2,
         0,
         0},
        {"the Bonus symbol on two lines: the four kept, real",
         0,
         {43, 48, 55, 5, 46},
         {{5, 3, 1}, {2, 9, 1}, {2, 1, 3}, {1, 8, 5}, {8, 3, 2}},
         {},
         0,
         7,
         4},
        {"Tires for five through two wilds, wilds alone before a Bonus, dream",
         1,
         {24, 24, 9, 44, 52},
         {{4, 5, 10}, {7, 5, 10}, {3, 1, 8}, {9, 2, 8}, {7, 4, 8}},
         {{3, {250, 8, 5}}, {7, {10, 10, 2}}, {11, {10, 10, 2}}, {17, {5, 7, 2}}, {23, {5, 7, 2}}},
         0,
         0,
         0},
        {"Patrol logos behind a wild and three scatters, dream",
         1,
         {19, 32, 21, 22, 13},
         {{9, 5, 10}, {8, 1, 5}, {8, 5, 6}, {5, 6, 8}, {4, 3, 6}},
         {{7, {50, 5, 4}}, {9, {50, 5, 4}}, {11, {10, 5, 3}}, {23, {10, 8, 3}}},
         2,
         0,
         0},
    };
    for (const GoldenSpin& spin : spins) {
        SCOPED_TRACE(spin.name);
        TestDiziReraZarudivudi machine(nullptr, 0);
        machine.balanceMode = spin.dreamWorld;
        // The strips must be rebuilt after balanceMode changes, or the stops would be read off the
        // other strip set.
        machine.InitReelStrips();
        machine.SetBet(25, 2);
        // The window is checked against the hand-read strips before evaluating, so a wrong table
        // shows up as a window mismatch rather than a pay mismatch.
        machine.ShowStops(spin.stops);
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                EXPECT_EQ(machine.reelWindow[reel][row], spin.window[reel][row]) << reel << "," << row;
        machine.Evaluate();
        // The expected total starts with the scatter pay, and each listed line adds its pay times
        // the line bet of 2.
        int32_t total = spin.scatterTimesTotalBet * 50;
        for (int32_t line = 1; line <= 25; ++line) {
            SCOPED_TRACE("line " + std::to_string(line));
            const auto found = spin.lines.find(line);
            // Lines not listed must pay nothing.
            if (found == spin.lines.end()) {
                EXPECT_EQ(machine.lineWins[line - 1], 0);
                continue;
            }
            const auto& [pay, symbol, run] = found->second;
            EXPECT_EQ(machine.lineWins[line - 1], pay * 2);
            EXPECT_EQ(machine.lineSymbol[line - 1], symbol);
            EXPECT_EQ(machine.lineRunLength[line - 1], run);
            total += pay * 2;
        }
        EXPECT_EQ(machine.lineWins[25], spin.scatterTimesTotalBet * 50);
        EXPECT_EQ(machine.spinWin, total);
        EXPECT_EQ(machine.bonusTriggered, spin.bonusLine ? 1 : 0);
        EXPECT_EQ(machine.featureTriggerCount, spin.bonusRun);
        // Every line other than the kept Bonus line must hold no Bonus symbol, so a shorter Bonus
        // run on another line has been dropped.
        for (int32_t line = 1; line <= 25; ++line)
            if (line != spin.bonusLine) {
                EXPECT_NE(machine.lineSymbol[line - 1], M::Bonus) << line;
            }
        if (spin.bonusLine) {
            EXPECT_EQ(machine.lineSymbol[spin.bonusLine - 1], M::Bonus);
            EXPECT_EQ(machine.lineRunLength[spin.bonusLine - 1], spin.bonusRun);
        }
    }
}

TEST_F(DiziReraZarudivudiRules, ThreeAndFourBonusSymbolsOnTwoLinesKeepTheFour) {
    TestDiziReraZarudivudi machine(nullptr, 0);
    machine.SetBet(25, 1);
    machine.ShowStops({43, 48, 55, 5, 46});
    machine.Evaluate();
    // Line 7 holds four Bonus symbols, line 11 three on the same first three cells.
    EXPECT_EQ(machine.lineSymbol[6], M::Bonus);
    EXPECT_EQ(machine.lineSymbol[10], -1);
    EXPECT_EQ(machine.lineRunLength[10], 0);
    EXPECT_EQ(machine.featureTriggerCount, 4);
    const int32_t marked[ReelCount][RowCount] = {{0, 0, 1}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}, {0, 0, 0}};
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            EXPECT_EQ(machine.winCells[reel][row], marked[reel][row]) << reel << "," << row;
}

// In both strip sets, every forced outcome from 0 to 6 puts stop 8, a Bonus symbol, on reels 1 to
// 3, and the key is cleared after one use.
TEST_F(DiziReraZarudivudiRules, EveryDeveloperKeyForcesTheBonusSymbolOnReelsOneToThree) {
    for (const uint8_t mode : {0, 1}) {
        for (int32_t outcome = 0; outcome < 7; ++outcome) {
            SCOPED_TRACE(std::to_string(mode) + "/" + std::to_string(outcome));
            TestDiziReraZarudivudi machine(nullptr, 0);
            machine.balanceMode = mode;
            machine.InitReelStrips();
            machine.forceFeature = 1;
            machine.forcedOutcome = outcome;
            machine.ChooseReelStops();
            EXPECT_EQ(machine.forceFeature, 0);
            for (int32_t reel = 0; reel < 3; ++reel) {
                EXPECT_EQ(machine.stopTargets[reel], 8);
                EXPECT_EQ(machine.reelStrips[reel][machine.stopTargets[reel]], M::Bonus);
            }
        }
    }
    // Without the key the stops are the engine's.
    TestDiziReraZarudivudi machine(nullptr, 0);
    // The same seed replays the engine's draws: one RandomUInt32 per reel, masked to a stop from 0
    // to 63.
    SeedRandom(12);
    machine.ChooseReelStops();
    SeedRandom(12);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        EXPECT_EQ(machine.stopTargets[reel], static_cast<int32_t>(RandomUInt32() & 63));
}

} // namespace
