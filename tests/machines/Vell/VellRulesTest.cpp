// "The Works Of Vell" rules: identity, the line rule, the bonus line and its kind and level, the
// heart trigger, scatters, golden spins worked out by hand from the machine's tables in both strip
// sets, and the developer's forced outcomes.
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "tests/machines/Vell/VellFixture.h"

namespace {

using VellRules = VellTest;
using M = VellSlotGameClass;

// Paylines take indexes 0 to 14. The slots after them are 15 for scatters, 16 for the bonus line,
// 27 for the heart and 28 for free spins.
TEST_F(VellRules, IdentityAndSettings) {
    TestVell machine(nullptr, 0);
    EXPECT_STREQ(machine.GetTitle(), "The Works Of Vell");
    EXPECT_EQ(machine.gameId, 21);
    EXPECT_EQ(machine.lineCount, 15);
    EXPECT_EQ(machine.scatterLineIndex, 15);
    EXPECT_EQ(machine.bonusLineIndex, 16);
    EXPECT_EQ(machine.inGameBonusLineIndex, 27);
    EXPECT_EQ(machine.freeSpinLineIndex, 28);
    EXPECT_EQ(machine.payTablePageCount, 3);
    // Symbol 9 is the scatter, 10 the bonus, 11 the heart and 12 the wild, which are the numbers
    // every other test here uses.
    EXPECT_EQ(machine.scatterSymbol, 9);
    EXPECT_EQ(machine.bonusSymbol, 10);
    EXPECT_EQ(machine.inGameBonusSymbol, 11);
    EXPECT_EQ(machine.wildSymbol, 12);
    EXPECT_TRUE(machine.UsesLongPaylineArt());
    EXPECT_TRUE(machine.UsesCountUpLoopSound());
    EXPECT_EQ(machine.countUpLoopPeriodMs, 500.0);
    EXPECT_EQ(machine.countUpLoopFadeMs, 100.0);
    // Both session blocks, sessionStats[0] and sessionStats[1], are stamped with game id 21.
    EXPECT_EQ(machine.sessionStats[0].words[StatisticsWord::GameId], 21);
    EXPECT_EQ(machine.sessionStats[1].words[StatisticsWord::GameId], 21);
    char text[32];
    // Indexes 0 and 1 select the two marquee texts, each written into the 32-byte buffer.
    machine.GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "NEVERMORE!");
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "THE BLACK CAT!");
}

TEST_F(VellRules, LineRule) {
    TestVell machine(nullptr, 0);
    struct Case {
        PaylineSymbols symbols;
        int32_t pay; // per credit bet per line
        int32_t symbol;
        int32_t run;
        bool wildInWin;
    };
    for (const Case& c : {
             // Leading wilds count for the first symbol; the Raven's four beats two wilds.
             Case{{12, 12, 3, 3, 1}, 75, 3, 4, true},
             // Wild 3 and FallOfUsher 4 both pay 50: the tie goes to the symbol.
             Case{{12, 12, 12, 5, 1}, 50, 5, 4, true},
             // Wild 4 (250) beats Pumpkin 5 (100) and marks only the wilds.
             Case{{12, 12, 12, 12, 8}, 250, 12, 4, false},
             // Wilds after a symbol extend its run but are no wild run.
             Case{{3, 12, 12, 12, 12}, 500, 3, 5, true},
             Case{{12, 12, 12, 12, 12}, 2500, 12, 5, false},
             // Only the Pumpkin pays two of a kind.
             Case{{8, 8, 1, 2, 3}, 2, 8, 2, false},
             Case{{1, 1, 2, 3, 4}, 0, 0, 0, false},
             // Scatters pay nothing on a line and stop a run of wilds; a wild never extends them.
             Case{{12, 9, 9, 9, 1}, 0, 0, 0, false},
             Case{{9, 12, 12, 12, 12}, 0, 0, 0, false},
             // A heart on reel 5 ends nothing for the wilds before it: they pay as wilds.
             Case{{12, 12, 12, 12, 11}, 250, 12, 4, false},
             // Rows of the pay table.
             Case{{1, 1, 1, 1, 1}, 150, 1, 5, false},
             Case{{2, 2, 2, 4, 4}, 20, 2, 3, false},
             Case{{4, 4, 4, 4, 4}, 250, 4, 5, false},
             Case{{6, 6, 6, 6, 1}, 20, 6, 4, false},
             Case{{7, 7, 7, 1, 1}, 5, 7, 3, false},
         }) {
        SCOPED_TRACE(::testing::PrintToString(c.symbols));
        // The bet is 3 per line, so each expected lineWins value is the per-credit pay times 3.
        // The machine is reused, hence ClearWins before every case.
        machine.SetBet(15, 3);
        machine.ClearWins();
        // EvaluatePayline returns the run length, or 0 when nothing pays, and writes the win to
        // the given line index, which is 4 here.
        EXPECT_EQ(machine.EvaluatePayline(c.symbols, 4), c.run);
        EXPECT_EQ(machine.lineWins[4], c.pay * 3);
        EXPECT_EQ(machine.spinWin, c.pay * 3);
        if (c.pay) {
            EXPECT_EQ(machine.lineSymbol[4], c.symbol);
        }
        // wildInWin is set only when wilds extend a paying symbol's run, never for a win made of
        // wilds alone.
        EXPECT_EQ(machine.wildInWin != 0, c.wildInWin);
        // No case here has a bonus symbol, so no line triggers the bonus.
        EXPECT_EQ(machine.bonusTriggered, 0);
    }
}

TEST_F(VellRules, BonusRunsOfThreeOrMoreTriggerAndPayNothing) {
    TestVell machine(nullptr, 0);
    machine.SetBet(15, 2);
    // Runs of 3, 4 and 5 bonus symbols from reel 1 each trigger the bonus. The wild after four
    // bonus symbols does not lengthen that run to 5.
    for (const auto& [symbols, run] :
         {std::pair{PaylineSymbols{10, 10, 10, 1, 2}, 3}, std::pair{PaylineSymbols{10, 10, 10, 10, 12}, 4},
          std::pair{PaylineSymbols{10, 10, 10, 10, 10}, 5}}) {
        SCOPED_TRACE(run);
        machine.ClearWins();
        EXPECT_EQ(machine.EvaluatePayline(symbols, 7), run);
        EXPECT_EQ(machine.bonusTriggered, 1);
        EXPECT_EQ(machine.lineSymbol[7], 10);
        // A bonus run pays nothing, either on its line or in spinWin.
        EXPECT_EQ(machine.lineWins[7], 0);
        EXPECT_EQ(machine.spinWin, 0);
    }
    for (const PaylineSymbols& symbols :
         {PaylineSymbols{10, 10, 12, 10, 10}, PaylineSymbols{12, 10, 10, 10, 1}}) {
        machine.ClearWins();
        EXPECT_EQ(machine.EvaluatePayline(symbols, 7), 0);
        EXPECT_EQ(machine.bonusTriggered, 0);
    }
}

TEST_F(VellRules, FiveWildsCountOnlyAtTheMaximumBet) {
    TestVell machine(nullptr, 0);
    // The counter is read from the current block before and after each case, because the machine
    // and its counts carry over between cases.
    auto fiveWildLines = [&] { return machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines]; };
    for (const auto& [lines, bet, counted] :
         {std::tuple{15, 5, 1}, std::tuple{15, 4, 0}, std::tuple{14, 5, 0}}) {
        SCOPED_TRACE(std::to_string(lines) + " x " + std::to_string(bet));
        const uint32_t before = fiveWildLines();
        machine.SetBet(lines, bet);
        machine.ClearWins();
        machine.EvaluatePayline({12, 12, 12, 12, 12}, 0);
        EXPECT_EQ(machine.lineWins[0], 2500 * bet);
        EXPECT_EQ(fiveWildLines() - before, static_cast<uint32_t>(counted));
    }
}

TEST_F(VellRules, ScattersPayOnTheTotalBetOnly) {
    TestVell machine(nullptr, 0);
    // Scatter pays use the total bet of 15 × 2 = 30, land in lineWins[15], and do not depend on
    // any line.
    machine.SetBet(15, 2); // total bet 30
    struct Case {
        // Windows are indexed [reel][row], with rows running top to bottom.
        int32_t window[ReelCount][RowCount];
        int32_t pay;
    };
    for (const Case& c : {
             // Two scatters pay nothing, three pay 3 × 30 = 90, four pay 20 × 30 = 600 and five
             // pay 100 × 30 = 3000.
             Case{{{9, 1, 2}, {3, 4, 5}, {1, 9, 2}, {3, 4, 5}, {6, 1, 2}}, 0},
             // W 9 9 9 on the top line pays nothing there; the three scatters pay 3 x.
             Case{{{12, 1, 2}, {9, 4, 5}, {9, 1, 2}, {9, 4, 5}, {6, 1, 2}}, 3 * 30},
             Case{{{9, 1, 2}, {3, 9, 5}, {1, 9, 2}, {3, 4, 9}, {6, 1, 2}}, 20 * 30},
             Case{{{9, 1, 2}, {3, 9, 5}, {1, 9, 2}, {3, 4, 9}, {9, 1, 2}}, 100 * 30},
         }) {
        SCOPED_TRACE(c.pay);
        machine.SetWindow(c.window);
        machine.Evaluate();
        EXPECT_EQ(machine.lineWins[15], c.pay);
        EXPECT_EQ(machine.spinWin, c.pay);
        EXPECT_EQ(machine.lineWins[1], 0);
    }
}

TEST_F(VellRules, TheHeartTriggersOnAnyRowOfReelFive) {
    TestVell machine(nullptr, 0);
    machine.SetBet(15, 1);
    for (int32_t row = 0; row < RowCount; ++row) {
        SCOPED_TRACE(row);
        int32_t window[ReelCount][RowCount] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 1}, {2, 3, 4}, {5, 6, 7}};
        // Reel 5 is index 4, and only the heart's own cell is marked in winCells.
        window[4][row] = 11;
        machine.SetWindow(window);
        machine.Evaluate();
        EXPECT_EQ(machine.inGameBonusTriggered, 1);
        for (int32_t r = 0; r < RowCount; ++r)
            EXPECT_EQ(machine.winCells[4][r], r == row ? 1 : 0);
    }
    // A heart on reel 1 triggers nothing.
    const int32_t noHeart[ReelCount][RowCount] = {{11, 2, 3}, {4, 5, 6}, {7, 8, 1}, {2, 3, 4}, {5, 6, 7}};
    machine.SetWindow(noHeart);
    machine.Evaluate();
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
}

TEST_F(VellRules, OneBonusLineStaysWithItsKindAndLevel) {
    TestVell machine(nullptr, 0);
    machine.SetBet(15, 1);
    // Line 2 (top row) runs 3 bonus symbols, line 3 (bottom row) 4; then both run 4.
    struct Case {
        const char* name;
        int32_t window[ReelCount][RowCount];
        int32_t kept;  // line index
        int32_t other; // line index
        int32_t run;
    };
    for (const Case& c : {
             // The longer run is kept, and when the runs are equal the line with the lower index
             // is kept.
             Case{"3 and 4", {{10, 1, 10}, {10, 2, 10}, {10, 3, 10}, {4, 5, 10}, {6, 7, 8}}, 2, 1, 4},
             Case{"4 and 4", {{10, 1, 10}, {10, 2, 10}, {10, 3, 10}, {10, 5, 10}, {6, 7, 8}}, 1, 2, 4},
         }) {
        SCOPED_TRACE(c.name);
        machine.SetWindow(c.window);
        // forcePitBonus makes the kind Pit and is cleared by the Evaluate that uses it. The level
        // is the run minus 3, so a run of 4 gives level 1.
        machine.forcePitBonus = 1;
        machine.Evaluate();
        EXPECT_EQ(machine.bonusTriggered, 1);
        EXPECT_EQ(machine.featureTriggerCount, c.run);
        EXPECT_EQ(machine.lineSymbol[c.kept], 10);
        EXPECT_EQ(machine.lineRunLength[c.kept], c.run);
        // The dropped line loses its bonus mark, with lineSymbol set to -1 and the run to 0.
        EXPECT_EQ(machine.lineSymbol[c.other], -1);
        EXPECT_EQ(machine.lineRunLength[c.other], 0);
        const int32_t keptRow = c.kept == 1 ? 0 : 2;
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                EXPECT_EQ(machine.winCells[reel][row], row == keptRow && reel < c.run ? 1 : 0) << reel << row;
        EXPECT_EQ(machine.bonusKind, M::PitBonus);
        EXPECT_EQ(machine.pitLevel, c.run - 3);
        EXPECT_EQ(machine.forcePitBonus, 0);
        EXPECT_EQ(machine.spinWin, 0);
    }
}

TEST_F(VellRules, TheKindIsTheGeneratorsLowBitUnlessForced) {
    TestVell machine(nullptr, 0);
    machine.SetBet(15, 1);
    const int32_t fiveBonus[ReelCount][RowCount] = {
        {1, 10, 2}, {1, 10, 2}, {1, 10, 2}, {1, 10, 2}, {1, 10, 2}};
    machine.SetWindow(fiveBonus);
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        SeedRandom(seed);
        // A second generator seeded the same way predicts the kind as the low bit of its first
        // NextUInt32, which Evaluate must match.
        RandomGenerator twin;
        twin.Seed(seed);
        machine.Evaluate();
        const int32_t kind = static_cast<int32_t>(twin.NextUInt32() & 1);
        EXPECT_EQ(machine.bonusKind, kind);
        EXPECT_EQ(kind == M::PitBonus ? machine.pitLevel : machine.ravenLevel, 2);
    }
    machine.forceRavenBonus = 1;
    for (uint32_t seed = 1; seed < 12; ++seed) {
        SeedRandom(seed);
        // The forced Raven wins for every seed from 1 to 11, and the flag is cleared after each
        // use.
        machine.forceRavenBonus = 1;
        machine.Evaluate();
        EXPECT_EQ(machine.bonusKind, M::RavenBonus);
        EXPECT_EQ(machine.forceRavenBonus, 0);
    }
    // A spin without a bonus line leaves the flags for the next one.
    const int32_t none[ReelCount][RowCount] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 1}, {2, 3, 4}, {5, 6, 7}};
    machine.SetWindow(none);
    machine.forcePitBonus = 1;
    machine.Evaluate();
    EXPECT_EQ(machine.forcePitBonus, 1);
}

TEST_F(VellRules, FeatureStartDelay) {
    TestVell machine(nullptr, 0);
    for (const auto& [bonus, inGame, delay] :
         {std::tuple{1, 0, 3500}, std::tuple{1, 1, 3500}, std::tuple{0, 1, 3000}}) {
        machine.bonusTriggered = bonus;
        machine.inGameBonusTriggered = inGame;
        machine.SetFeatureStartDelay();
        EXPECT_EQ(machine.featureStartDelay, delay);
    }
}

// One spin evaluated on a window set from stop targets, with what the tables say it pays.
struct GoldenSpin {
    const char* name;
    uint8_t dreamWorld;
    int32_t stops[ReelCount];
    int32_t window[ReelCount][RowCount];                  // top to bottom, as read off the strips
    std::map<int32_t, std::pair<int32_t, int32_t>> lines; // line number: credits per bet, symbol
    // This is the scatter pay as a multiple of the 30-credit total bet.
    int32_t scatterTimesTotalBet;
    int32_t bonusLine; // line number, 0: none
    int32_t bonusRun;
    bool heart;
};

TEST_F(VellRules, GoldenSpins) {
    const GoldenSpin spins[] = {
        {"forced Raven, real: bottom row of 10s, Cask and Pumpkin fours",
         0,
         {3, 3, 3, 3, 2},
         {{8, 4, 10}, {8, 4, 10}, {8, 4, 10}, {8, 4, 10}, {2, 8, 4}},
         {{1, {25, 4}}, {2, {10, 8}}, {6, {2, 8}}, {10, {2, 8}}},
         0,
         3,
         4,
         false},
        {"forced Raven, dream: the wilds of reels 4 and 5 never extend the bonus run",
         1,
         {3, 3, 3, 3, 2},
         {{8, 4, 10}, {8, 4, 10}, {8, 4, 10}, {12, 4, 10}, {2, 8, 12}},
         {{1, {25, 4}}, {2, {10, 8}}, {6, {2, 8}}, {10, {2, 8}}},
         0,
         3,
         4,
         false},
        {"wilds on both sides: W W 2 2 W pays Vell five",
         0,
         {26, 30, 28, 37, 34},
         {{12, 4, 1}, {12, 1, 7}, {1, 2, 12}, {2, 3, 1}, {12, 10, 8}},
         {{2, {5, 1}}, {4, {5, 1}}, {5, {5, 1}}, {6, {20, 2}}, {10, {500, 2}}},
         0,
         0,
         0,
         false},
        {"the same stops in DreamWorld: a bonus symbol on reel 3 ends two cat lines",
         1,
         {26, 30, 28, 37, 34},
         {{12, 4, 1}, {12, 1, 7}, {10, 2, 12}, {2, 3, 1}, {12, 10, 8}},
         {{4, {5, 1}}, {6, {20, 2}}, {10, {500, 2}}},
         0,
         0,
         0,
         false},
        {"three scatters",
         0,
         {50, 29, 33, 40, 60},
         {{10, 8, 4}, {9, 12, 1}, {8, 12, 10}, {9, 3, 7}, {4, 5, 9}},
         {{1, {5, 8}}, {15, {10, 4}}},
         3,
         0,
         0,
         false},
        {"forced Pit, dream: middle FallOfUsher and top Raven threes",
         1,
         {8, 8, 8, 20, 30},
         {{3, 5, 10}, {3, 5, 10}, {3, 5, 10}, {10, 7, 4}, {12, 1, 3}},
         {{1, {15, 5}}, {2, {20, 3}}},
         0,
         3,
         3,
         false},
        {"forced heart",
         0,
         {10, 20, 30, 40, 15},
         {{10, 3, 5}, {10, 7, 4}, {12, 1, 7}, {9, 3, 7}, {8, 5, 11}},
         {},
         0,
         0,
         0,
         true},
    };
    // Each spin gets a fresh machine, so no statistics, flags or strips carry over from the
    // previous one.
    for (const GoldenSpin& spin : spins) {
        SCOPED_TRACE(spin.name);
        TestVell machine(nullptr, 0);
        // balanceMode is set before InitReelStrips, since the same stops show different windows in
        // the two modes.
        machine.balanceMode = spin.dreamWorld;
        machine.InitReelStrips();
        // With a bet of 2 on 15 lines, line pays are the table value × 2 and the scatter multiple
        // is applied to 30.
        machine.SetBet(15, 2);
        machine.ShowStops(spin.stops);
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                ASSERT_EQ(machine.reelWindow[reel][row], spin.window[reel][row]) << reel << row;
        machine.Evaluate();
        // The first spin totals (25 + 10 + 2 + 2) × 2 = 78, and the three-scatter spin totals 3 ×
        // 30 + (5 + 10) × 2 = 120.
        int32_t total = spin.scatterTimesTotalBet * 30;
        for (int32_t line = 1; line <= 15; ++line) {
            const auto found = spin.lines.find(line);
            // Lines missing from the map must pay 0.
            const int32_t pay = found == spin.lines.end() ? 0 : found->second.first * 2;
            // Line number n is stored at lineWins[n - 1].
            EXPECT_EQ(machine.lineWins[line - 1], pay) << "line " << line;
            if (found != spin.lines.end()) {
                EXPECT_EQ(machine.lineSymbol[line - 1], found->second.second);
            }
            total += pay;
        }
        EXPECT_EQ(machine.lineWins[15], spin.scatterTimesTotalBet * 30);
        // spinWin is the sum of every line pay and the scatter pay.
        EXPECT_EQ(machine.spinWin, total);
        // A bonusLine of 0 means the bonus must not trigger.
        EXPECT_EQ(machine.bonusTriggered, spin.bonusLine ? 1 : 0);
        if (spin.bonusLine) {
            EXPECT_EQ(machine.lineSymbol[spin.bonusLine - 1], 10);
            EXPECT_EQ(machine.lineRunLength[spin.bonusLine - 1], spin.bonusRun);
        }
        EXPECT_EQ(machine.inGameBonusTriggered, spin.heart ? 1 : 0);
    }
}

TEST_F(VellRules, ForcedOutcomesCycleRavenPitHeartInBothSets) {
    // Each strip set has to yield stops for every forced outcome.
    for (uint8_t mode : {0, 1}) {
        SCOPED_TRACE(mode);
        TestVell machine(nullptr, 0);
        machine.balanceMode = mode;
        machine.InitReelStrips();
        machine.SetBet(15, 1);
        machine.forcedOutcome = 0;
        for (int32_t round = 0; round < 4; ++round) {
            // forcedOutcome values 0, 1 and 2 give Raven, Pit and heart, and the four rounds show
            // the wrap from 2 back to 0.
            const int32_t expected = round % 3;
            SCOPED_TRACE(round);
            machine.forceFeature = 1;
            machine.ChooseReelStops();
            // ChooseReelStops consumes forceFeature and moves forcedOutcome one step on.
            EXPECT_EQ(machine.forceFeature, 0);
            EXPECT_EQ(machine.forcedOutcome, (expected + 1) % 3);
            // The chosen stopTargets are shown and then evaluated, to confirm that they produce
            // the feature.
            machine.ShowStops(machine.stopTargets);
            machine.Evaluate();
            if (expected == 0) {
                EXPECT_EQ(machine.bonusTriggered, 1);
                EXPECT_EQ(machine.bonusKind, M::RavenBonus);
            } else if (expected == 1) {
                EXPECT_EQ(machine.bonusTriggered, 1);
                EXPECT_EQ(machine.bonusKind, M::PitBonus);
            } else {
                EXPECT_EQ(machine.inGameBonusTriggered, 1);
            }
        }
        // Indexes 3 to 6 change nothing and start the cycle again.
        machine.forcedOutcome = 5;
        machine.forceFeature = 1;
        machine.ChooseReelStops();
        EXPECT_EQ(machine.forcedOutcome, 0);
        // No bonus kind is forced for index 5.
        EXPECT_EQ(machine.forceRavenBonus + machine.forcePitBonus, 0);
    }
}

} // namespace
