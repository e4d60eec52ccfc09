// "Dad Areraz" rules: the line rule, golden spins in both strip sets worked out by hand from the
// machine's tables, the kept bonus line, the trigger animation and the developer force.
#include <map>
#include <string>
#include <tuple>

#include "engine/FiveReelStatistics.h"
#include "tests/machines/DirivEdov/DirivEdovFixture.h"

namespace {

using DadArerazRules = DadArerazTest;
using M = DirivEdovSlotGameClass;

TEST_F(DadArerazRules, IdentityAndSettings) {
    TestDadAreraz machine(nullptr, 0);
    EXPECT_STREQ(machine.GetTitle(), "Dad Areraz");
    EXPECT_EQ(machine.gameId, 8);
    EXPECT_EQ(machine.lineCount, 9);
    EXPECT_EQ(machine.scatterLineIndex, 9);
    EXPECT_EQ(machine.bonusLineIndex, 10);
    EXPECT_EQ(machine.payTablePageCount, 3);
    EXPECT_EQ(machine.bonusSymbol, 9);
    EXPECT_EQ(machine.scatterSymbol, 10);
    EXPECT_EQ(machine.wildSymbol, -1);
    EXPECT_TRUE(machine.UsesLongPaylineArt());
    EXPECT_EQ(machine.lineBetOverlayLeftPos.x, 48);
    EXPECT_EQ(machine.lineBetOverlayLeftPos.y, 3);
    EXPECT_EQ(machine.lineBetOverlayRightPos.x, 719);
    EXPECT_EQ(machine.lineBetOverlayRightPos.y, 3);
    // Every session statistics block must carry the game id.
    for (const SlotStatisticsBlock& block : machine.sessionStats)
        EXPECT_EQ(block.words[StatisticsWord::GameId], 8u);
    char text[32];
    machine.GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "DRILLING FOR CREDITS!");
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "OIL SHORTAGE!!!");
}

// Each case evaluates its five symbols as line index 4 at 3 credits a line. EvaluatePayline
// returns the run length and writes the line win, winning symbol and flags; for example, five 11s
// pay 2000 × 3 = 6000.
TEST_F(DadArerazRules, LineRule) {
    TestDadAreraz machine(nullptr, 0);
    struct Case {
        PaylineSymbols symbols;
        int32_t pay; // per credit bet per line
        int32_t symbol;
        int32_t run;
        bool wildInWin;
        bool triggers;
    };
    // {11, 2, 4, 6, 8} pays 2 as a run of one 11 with wildInWin false, while {11, 11, 5, 5, 5}
    // pays 500 credited to symbol 5 with wildInWin true.
    for (const Case& c : {
             // Five Wilds; a single Wild before a symbol that pays nothing for two.
             Case{{11, 11, 11, 11, 11}, 2000, 11, 5, true, false},
             Case{{11, 2, 4, 6, 8}, 2, 11, 1, false, false},
             // Four Wilds outpay five GasPumps; two Wilds and three OilDericks pay as five of them.
             Case{{11, 11, 11, 11, 3}, 400, 11, 4, false, false},
             Case{{11, 11, 5, 5, 5}, 500, 5, 5, true, false},
             // No wild stands in for a Bonus, and a Bonus run must start on reel 1.
             Case{{9, 9, 11, 9, 9}, 0, 0, 0, false, false},
             Case{{11, 9, 9, 9, 1}, 2, 11, 1, true, false},
             Case{{9, 9, 9, 1, 1}, 0, 9, 3, false, true},
             Case{{9, 9, 9, 9, 9}, 0, 9, 5, false, true},
             // Scatters never pay as a line and end a run of wilds.
             Case{{10, 10, 10, 10, 10}, 0, 0, 0, false, false},
             Case{{11, 11, 10, 1, 1}, 10, 11, 2, true, false},
             // Rows of the pay table, a wild in the middle of a run.
             Case{{1, 1, 2, 2, 2}, 2, 1, 2, false, false},
             Case{{2, 2, 11, 2, 3}, 20, 2, 4, true, false},
             Case{{4, 4, 4, 4, 4}, 400, 4, 5, false, false},
             Case{{5, 5, 1, 1, 1}, 5, 5, 2, false, false},
             Case{{6, 6, 6, 1, 1}, 40, 6, 3, false, false},
             Case{{7, 7, 7, 7, 2}, 80, 7, 4, false, false},
             Case{{8, 11, 8, 8, 8}, 200, 8, 5, true, false},
             Case{{3, 3, 1, 1, 1}, 0, 0, 0, false, false},
         }) {
        SCOPED_TRACE(::testing::PrintToString(c.symbols));
        // Resetting the bet and wins in each case leaves only this line's result in lineWins and
        // spinWin, so spinWin equals the line win.
        machine.SetBet(9, 3);
        machine.ClearWins();
        EXPECT_EQ(machine.EvaluatePayline(c.symbols, 4), c.run);
        EXPECT_EQ(machine.lineWins[4], c.pay * 3);
        EXPECT_EQ(machine.spinWin, c.pay * 3);
        EXPECT_EQ(machine.lineSymbol[4], c.symbol);
        EXPECT_EQ(machine.wildInWin != 0, c.wildInWin);
        // Only the two runs of 9 from reel 1, of three and of five, trigger; both pay 0 as a line.
        EXPECT_EQ(machine.bonusTriggered != 0, c.triggers);
    }
}

// One spin evaluated on the window of its stop targets, with what the tables say it pays.
struct GoldenSpin {
    const char* name;
    // Copied into balanceMode before the strips are built, which selects the second strip set.
    uint8_t dreamWorld;
    int32_t stops[ReelCount];
    int32_t window[ReelCount][RowCount];                            // top to bottom, off the strips
    std::map<int32_t, std::tuple<int32_t, int32_t, int32_t>> lines; // line number: per bet, symbol, run
    int32_t scatters;
    // Scatter pay as a multiple of the total bet of 18 (9 lines × 2).
    int32_t scatterTimesTotalBet;
    // One-based, so the checks read index bonusLine - 1.
    int32_t bonusLine; // line number kept for the bonus, 0 for none
    int32_t bonusRun;
};

TEST_F(DadArerazRules, GoldenSpins) {
    const GoldenSpin spins[] = {
        {"three Bonus on the top row, Truckers on the middle one",
         0,
         {62, 10, 10, 28, 43},
         {{9, 8, 1}, {9, 8, 2}, {9, 8, 2}, {1, 2, 3}, {1, 3, 9}},
         {{1, {20, 8, 3}}},
         0,
         0,
         2,
         3},
        {"five Bonus on the bottom row beside lone wilds",
         0,
         {28, 60, 8, 38, 28},
         {{1, 11, 9}, {5, 4, 9}, {2, 1, 9}, {6, 2, 9}, {1, 11, 9}},
         {{1, {2, 11, 1}}, {8, {5, 5, 2}}, {9, {2, 11, 1}}},
         0,
         0,
         3,
         5},
        {"one scatter pays nothing",
         0,
         {22, 46, 47, 11, 56},
         {{3, 10, 1}, {8, 3, 2}, {3, 2, 5}, {4, 6, 2}, {9, 3, 4}},
         {},
         1,
         0,
         0,
         0},
        {"two scatters",
         0,
         {23, 37, 15, 42, 54},
         {{10, 1, 7}, {3, 6, 2}, {10, 7, 2}, {2, 11, 5}, {8, 2, 9}},
         {},
         2,
         2,
         0,
         0},
        {"three scatters with Cash and GasPumps",
         0,
         {55, 45, 21, 23, 13},
         {{2, 9, 3}, {2, 8, 3}, {11, 3, 10}, {10, 1, 7}, {1, 11, 10}},
         {{2, {10, 2, 3}}, {7, {15, 3, 3}}},
         3,
         8,
         0,
         0},
        {"four scatters, a lone wild tying with itself",
         0,
         {21, 14, 13, 11, 15},
         {{11, 3, 10}, {3, 10, 7}, {1, 3, 10}, {4, 6, 2}, {10, 7, 2}},
         {{2, {2, 11, 1}}, {4, {2, 11, 1}}, {6, {15, 3, 3}}, {8, {15, 3, 3}}},
         4,
         25,
         0,
         0},
        {"five scatters",
         0,
         {21, 13, 22, 13, 15},
         {{11, 3, 10}, {1, 3, 10}, {3, 10, 1}, {2, 8, 10}, {10, 7, 2}},
         {{2, {2, 1, 2}}, {4, {2, 11, 1}}, {6, {2, 1, 2}}},
         5,
         200,
         0,
         0},
        {"four Bonus on line 6, dream",
         1,
         {30, 5, 55, 60, 20},
         {{9, 1, 8}, {9, 8, 1}, {2, 9, 3}, {5, 4, 9}, {7, 11, 6}},
         {{9, {2, 1, 2}}},
         0,
         0,
         6,
         4},
        {"five scatters, dream",
         1,
         {13, 23, 23, 15, 14},
         {{1, 3, 10}, {10, 1, 7}, {10, 1, 7}, {10, 7, 2}, {3, 10, 7}},
         {{4, {2, 1, 2}}},
         5,
         200,
         0,
         0},
    };
    for (const GoldenSpin& spin : spins) {
        SCOPED_TRACE(spin.name);
        TestDadAreraz machine(nullptr, 0);
        machine.balanceMode = spin.dreamWorld;
        // Must follow the balanceMode assignment, because the strips are built from the mode set
        // at this call.
        machine.InitReelStrips();
        machine.SetBet(9, 2);
        machine.ClearWins();
        // The window is checked cell by cell first, so a failing pay check cannot come from the
        // wrong symbols being shown.
        machine.ShowStops(spin.stops);
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                EXPECT_EQ(machine.reelWindow[reel][row], spin.window[reel][row]) << reel << "," << row;
        machine.EvaluateWins();
        // The expected total starts with the scatter pay; for three scatters that is 8 × 18 = 144,
        // before each listed line's pay × 2 is added.
        int32_t expectedWin = spin.scatterTimesTotalBet * 18;
        for (int32_t line = 0; line < 9; ++line) {
            const auto found = spin.lines.find(line + 1);
            if (found == spin.lines.end()) {
                EXPECT_EQ(machine.lineWins[line], 0) << "line " << line + 1;
                continue;
            }
            const auto [pay, symbol, run] = found->second;
            EXPECT_EQ(machine.lineWins[line], pay * 2) << "line " << line + 1;
            EXPECT_EQ(machine.lineSymbol[line], symbol) << "line " << line + 1;
            EXPECT_EQ(machine.lineRunLength[line], run) << "line " << line + 1;
            expectedWin += pay * 2;
        }
        // Index 9 holds the scatter win, separate from the nine payline slots.
        EXPECT_EQ(machine.lineWins[9], spin.scatterTimesTotalBet * 18);
        EXPECT_EQ(machine.spinWin, expectedWin);
        EXPECT_EQ(machine.bonusTriggered != 0, spin.bonusLine != 0);
        EXPECT_EQ(machine.featureTriggerCount, spin.bonusRun);
        if (spin.bonusLine) {
            EXPECT_EQ(machine.lineSymbol[spin.bonusLine - 1], M::Bonus);
            EXPECT_EQ(machine.lineRunLength[spin.bonusLine - 1], spin.bonusRun);
        }
        // Scatters are counted over the whole window, not along lines.
        int32_t scatters = 0;
        for (const auto& reel : machine.reelWindow)
            for (int32_t symbol : reel)
                scatters += symbol == M::Scatter;
        EXPECT_EQ(scatters, spin.scatters);
    }
}

// Windows no strip can show: two Bonus runs on lines that share their first reels.
TEST_F(DadArerazRules, OnlyTheLongestBonusLineStaysAndTheLowerLineWinsATie) {
    // With reel4 = 9, reel 4's top cell becomes a Bonus and one line's run grows to 4, which is
    // expected at index 1. With 2, every run stays at 3 and index 0 must be kept.
    for (const auto& [name, reel4, keptLine, run] : {
             std::tuple{"a run of 4 beats the runs of 3", 9, 1, 4},
             std::tuple{"runs of 3 only: line 1 stays", 2, 0, 3},
         }) {
        SCOPED_TRACE(name);
        TestDadAreraz machine(nullptr, 0);
        machine.SetBet(9, 1);
        machine.ClearWins();
        // Set directly rather than from stops, because no strip can produce this window.
        machine.SetWindow({{9, 9, 1}, {9, 9, 2}, {9, 9, 3}, {reel4, 2, 4}, {3, 2, 5}});
        machine.EvaluateWins();
        EXPECT_EQ(machine.featureTriggerCount, run);
        for (int32_t line = 0; line < 9; ++line) {
            if (line == keptLine) {
                EXPECT_EQ(machine.lineSymbol[line], M::Bonus);
                EXPECT_EQ(machine.lineRunLength[line], run);
            } else {
                EXPECT_NE(machine.lineSymbol[line], M::Bonus) << "line " << line + 1;
            }
        }
        // Only the kept run stays marked.
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                EXPECT_EQ(machine.winCells[reel][row] != 0,
                          reel < run && row == machine.paylines[keptLine][reel])
                    << reel << "," << row;
    }
}

// Building the strips under modes 0 and 1 gives different layouts, and mode 1 has more Wilds and
// more Bonus symbols.
TEST_F(DadArerazRules, BalanceModeSwapsTheStrips) {
    TestDadAreraz machine(nullptr, 0);
    auto count = [&](int32_t symbol) {
        int32_t n = 0;
        for (const auto& strip : machine.reelStrips)
            for (int32_t s : strip)
                n += s == symbol;
        return n;
    };
    machine.balanceMode = 0;
    machine.InitReelStrips();
    EXPECT_EQ(machine.reelStrips[0][1], 8);
    const int32_t realWilds = count(M::Wild);
    const int32_t realBonus = count(M::Bonus);
    machine.balanceMode = 1;
    machine.InitReelStrips();
    EXPECT_EQ(machine.reelStrips[4][0], 11);
    EXPECT_GT(count(M::Wild), realWilds);
    EXPECT_GT(count(M::Bonus), realBonus);
}

// With forceFeature set, ChooseReelStops uses one of two stop sets, chosen by forcedOutcome: 0
// switches it to 1 and 1 switches it back to 0, and forceFeature is cleared after each call.
TEST_F(DadArerazRules, DeveloperForceAlternatesItsTwoStopSets) {
    TestDadAreraz machine(nullptr, 0);
    // A fixed seed keeps the generator's draws the same from run to run.
    SeedRandom(3);
    machine.forceFeature = 1;
    // The qualified call runs the slot class's own ChooseReelStops, bypassing any override in
    // TestDadAreraz.
    machine.M::ChooseReelStops();
    EXPECT_EQ(machine.stopTargets[0], 1);
    EXPECT_EQ(machine.stopTargets[1], 0);
    EXPECT_EQ(machine.stopTargets[2], 0);
    EXPECT_EQ(machine.forcedOutcome, 1);
    EXPECT_EQ(machine.forceFeature, 0);
    machine.forceFeature = 1;
    machine.M::ChooseReelStops();
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        EXPECT_EQ(machine.stopTargets[reel], reel == 0 ? 1 : 0);
    EXPECT_EQ(machine.forcedOutcome, 0);
    // Any other outcome forces nothing and starts over.
    machine.forcedOutcome = 5;
    machine.forceFeature = 1;
    machine.M::ChooseReelStops();
    EXPECT_EQ(machine.forcedOutcome, 0);
}

} // namespace
