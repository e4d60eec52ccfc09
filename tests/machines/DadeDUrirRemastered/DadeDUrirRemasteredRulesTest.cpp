// "Dade-D-Urir Remastered" rules: the strip sets, the line rule, the kept trigger line, golden spins in
// both strip sets worked out by hand from the machine's tables, the developer force and the matched
// symbols a challenge counts.
#include <algorithm>
#include <iterator>
#include <map>
#include <tuple>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "tests/machines/DadeDUrirRemastered/DadeDUrirRemasteredFixture.h"

namespace {

using DadeDUrirRules = DadeDUrirTest;
using M = DadeDUrirRemasteredSlotGameClass;

// A freshly built machine reports its title, game id, line layout and symbol ids. The scatter and
// bonus line indexes sit just past the 25 played lines, at 25 and 26. triggerLine starts at -1,
// meaning no kept line.
TEST_F(DadeDUrirRules, IdentityAndSettings) {
    TestDadeDUrir machine(nullptr, 0);
    EXPECT_STREQ(machine.GetTitle(), "Dade-D-Urir Remastered");
    EXPECT_EQ(machine.gameId, 66);
    EXPECT_EQ(machine.lineCount, 25);
    EXPECT_EQ(machine.scatterLineIndex, 25);
    EXPECT_EQ(machine.bonusLineIndex, 26);
    EXPECT_EQ(machine.payTablePageCount, 3);
    EXPECT_EQ(machine.bonusSymbol, 0);
    EXPECT_EQ(machine.scatterSymbol, 0);
    EXPECT_EQ(machine.wildSymbol, 8);
    EXPECT_EQ(machine.triggerLine, -1);
    EXPECT_TRUE(machine.UsesLongPaylineArt());
    EXPECT_EQ(machine.countUpLoopPeriodMs, 566.0);
    EXPECT_EQ(machine.countUpLoopFadeMs, 100.0);
    // Every session statistics block must carry game id 66, not only the current one.
    for (const SlotStatisticsBlock& block : machine.sessionStats)
        EXPECT_EQ(block.words[StatisticsWord::GameId], 66u);
    char text[32];
    machine.GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "STRIKE!");
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "DADE-D-URIR!");
}

// Compares the two strip tables cell by cell, and each differing cell must appear in `listed` with
// both of its symbols. The final count of 8 then shows that every listed entry was actually found,
// because the eight entries are distinct.
TEST_F(DadeDUrirRules, StripSetsDifferOnlyWhereListed) {
    struct Difference {
        int reel, position, real, dream;
    };
    // Each entry is reel (0-based), strip position, RealWorld symbol and DreamWorld symbol. For
    // example, reel 0 at position 28 shows 1 in RealWorld and 6 in DreamWorld.
    const Difference listed[] = {{0, 28, 1, 6}, {0, 40, 3, 7}, {0, 43, 3, 8}, {1, 27, 3, 8},
                                 {2, 13, 5, 8}, {2, 30, 4, 8}, {3, 27, 3, 8}, {4, 4, 4, 8}};
    int found = 0;
    for (int reel = 0; reel < ReelCount; ++reel)
        for (int position = 0; position < StripLength; ++position) {
            const int real = DadeDUrirRemastered::RealWorldStrips[reel][position];
            const int dream = DadeDUrirRemastered::DreamWorldStrips[reel][position];
            if (real == dream) continue;
            ++found;
            const bool isListed = std::any_of(std::begin(listed), std::end(listed), [&](const Difference& d) {
                return d.reel == reel && d.position == position && d.real == real && d.dream == dream;
            });
            // The message shows the reel 1-based but the position 0-based.
            EXPECT_TRUE(isListed) << "reel " << reel + 1 << " position " << position;
        }
    EXPECT_EQ(found, 8);
}

// Feeds rows of five symbols straight to EvaluatePayline on line index 3. It checks the returned
// run, the line's pay, the spin total, the paying symbol and whether a wild took part.
TEST_F(DadeDUrirRules, LineRule) {
    TestDadeDUrir machine(nullptr, 0);
    struct Case {
        PaylineSymbols symbols;
        int32_t pay; // per credit bet per line
        int32_t symbol;
        int32_t run;
        bool wildInWin;
    };
    for (const Case& c : {
             // The wild never stands in for a Strike or a Spare, nor carries a run of wilds into them.
             Case{{7, 7, 7, 8, 1}, 20, 7, 3, false},
             Case{{8, 8, 6, 6, 6}, 0, 0, 0, false},
             Case{{6, 8, 6, 6, 6}, 0, 0, 0, false},
             Case{{8, 7, 7, 7, 7}, 0, 0, 0, false},
             // Elsewhere the wild stands in, leading or inside the run; wilds alone pay only as five.
             Case{{1, 8, 1, 1, 8}, 500, 1, 5, true},
             Case{{8, 8, 2, 2, 3}, 20, 2, 4, true},
             Case{{8, 8, 8, 8, 8}, 4000, 8, 5, false},
             Case{{8, 8, 8, 8, 5}, 50, 5, 5, true},
             Case{{8, 3, 6, 3, 3}, 2, 3, 2, true},
             // Rows of the pay table.
             Case{{1, 1, 2, 2, 2}, 2, 1, 2, false},
             Case{{2, 2, 2, 2, 2}, 250, 2, 5, false},
             Case{{3, 3, 3, 3, 1}, 10, 3, 4, false},
             Case{{4, 4, 4, 4, 4}, 100, 4, 5, false},
             Case{{5, 5, 5, 1, 1}, 5, 5, 3, false},
             Case{{6, 6, 6, 6, 1}, 100, 6, 4, false},
             Case{{6, 6, 6, 6, 6}, 2500, 6, 5, false},
             Case{{7, 7, 1, 1, 1}, 5, 7, 2, false},
             Case{{7, 7, 7, 7, 7}, 4000, 7, 5, false},
             Case{{5, 4, 5, 5, 5}, 0, 0, 0, false},
         }) {
        SCOPED_TRACE(::testing::PrintToString(c.symbols));
        // At 5 credits a line each expected pay is the per-credit pay times 5. For example, Balls
        // with a wild inside pay 500 x 5 = 2500.
        machine.SetBet(25, 5);
        // spinWin adds up across evaluations, so each case clears it and the line arrays first.
        // Without this, every check of spinWin would include the earlier cases.
        machine.ClearWins();
        // A line that pays nothing returns a run of 0 and leaves its symbol at 0.
        EXPECT_EQ(machine.EvaluatePayline(c.symbols, 3), c.run);
        EXPECT_EQ(machine.lineWins[3], c.pay * 5);
        EXPECT_EQ(machine.spinWin, c.pay * 5);
        EXPECT_EQ(machine.lineSymbol[3], c.symbol);
        // Five wilds pay as the Wild symbol itself and set no wild flag. Four wilds before a Seven
        // pay as five Sevens, and there the flag is set.
        EXPECT_EQ(machine.wildInWin != 0, c.wildInWin);
    }
}

// The FiveWildLines statistic grows by one only at 25 lines x 5 credits. One line fewer, or one
// credit less, leaves it unchanged.
TEST_F(DadeDUrirRules, FiveWildLinesCountOnlyAtTheMaximumBet) {
    TestDadeDUrir machine(nullptr, 0);
    machine.balanceMode = 0;
    // Each tuple is lines played, credits per line and the expected increase.
    for (const auto& [lines, bet, counted] : {std::tuple{25, 5, 1u}, {25, 4, 0u}, {24, 5, 0u}}) {
        machine.SetBet(lines, bet);
        machine.ClearWins();
        // The counter is read before the evaluation, so only the difference is checked and earlier
        // counts in the same block cannot matter.
        const uint32_t before = machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines];
        machine.EvaluatePayline({8, 8, 8, 8, 8}, 0);
        EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines] - before, counted)
            << lines << " x " << bet;
    }
}

// Which played line the bonus keeps: the last one whose run beats its own kind's best run so far.
TEST_F(DadeDUrirRules, TriggerSelection) {
    struct Case {
        const char* name;
        int32_t window[ReelCount][RowCount]; // each column top to bottom
        bool triggers;
        int32_t line; // index of the kept line
        int32_t run;
    };
    const Case cases[] = {
        {"Strike x3 then Spare x4 on a later line: the Spare line",
         {{6, 7, 1}, {6, 7, 2}, {6, 7, 3}, {6, 4, 5}, {1, 2, 3}},
         true,
         1,
         4},
        {"Spare x4 then Strike x3 on a later line: the Strike line",
         {{7, 6, 1}, {7, 6, 2}, {7, 6, 3}, {4, 6, 5}, {1, 2, 3}},
         true,
         1,
         3},
        {"equal runs keep the earlier line",
         {{7, 7, 1}, {7, 7, 2}, {7, 7, 3}, {4, 5, 1}, {1, 2, 3}},
         true,
         0,
         3},
        {"a later longer run of the same kind",
         {{7, 1, 7}, {7, 2, 7}, {7, 3, 7}, {4, 5, 7}, {1, 2, 7}},
         true,
         2,
         5},
        {"Strike x3 then a wild: a run of 3",
         {{1, 7, 2}, {3, 7, 4}, {5, 7, 1}, {2, 8, 3}, {4, 7, 5}},
         true,
         0,
         3},
        {"a wild never completes a run",
         {{1, 7, 2}, {3, 8, 4}, {5, 7, 1}, {2, 7, 3}, {4, 7, 5}},
         false,
         -1,
         0},
        {"mixed Strikes and Spares", {{1, 7, 2}, {3, 6, 4}, {5, 7, 1}, {2, 6, 3}, {4, 7, 5}}, false, -1, 0},
    };
    // Each case builds a fresh machine, so triggerLine and triggerRun cannot carry over from the
    // previous case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDadeDUrir machine(nullptr, 0);
        machine.SetBet(25, 1);
        // Each inner array of the case is one reel's column, top to bottom.
        machine.SetWindow(c.window);
        machine.ClearWins();
        machine.RestartAnimations();
        machine.EvaluateWins();
        EXPECT_EQ(machine.bonusTriggered != 0, c.triggers);
        EXPECT_EQ(machine.triggerLine, c.line);
        EXPECT_EQ(machine.triggerRun, c.run);
        // With no trigger, the checks above already require triggerLine -1 and run 0, so the lit
        // cells are not inspected.
        if (!c.triggers) continue;
        // Only the kept run's cells are lit, and no line is paid before the bonus.
        int lit = 0;
        // Each lit cell must lie on the kept line's row for its reel and within the first `run`
        // reels. Counting exactly `run` of them means one cell per reel and nothing else lit. In
        // case 1 that is the top row of reels 0 to 3, four cells.
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                if (machine.winCells[reel][row]) {
                    ++lit;
                    EXPECT_LT(reel, c.run);
                    EXPECT_EQ(row, machine.paylines[c.line][reel]);
                }
        EXPECT_EQ(lit, c.run);
        // No line pays while the bonus is pending. The lines are paid only after the bonus, as
        // GoldenSpins checks.
        EXPECT_EQ(machine.spinWin, 0);
    }
}

// One spin evaluated on the window of its stop targets, with what the tables say it pays.
struct GoldenSpin {
    const char* name;
    // Nonzero selects the DreamWorld strips through balanceMode.
    uint8_t dreamWorld;
    // One strip position per reel, handed to ShowStops.
    int32_t stops[ReelCount];
    int32_t window[ReelCount][RowCount];                            // top to bottom, off the strips
    std::map<int32_t, std::tuple<int32_t, int32_t, int32_t>> lines; // line number: per bet, symbol, run
    int32_t bonusLine;                                              // line number kept, 0 for none
    // Length of the kept run, 0 when nothing triggers.
    int32_t bonusRun;
};

// The lines of the developer force's window: Balls on top, Cherries in the middle, Strikes at the
// bottom of reels 1 to 4, whatever reel 5 shows under these two stops.
const std::map<int32_t, std::tuple<int32_t, int32_t, int32_t>> ForcedLines = {
    {1, {10, 3, 4}}, {2, {20, 1, 4}}, {3, {100, 7, 4}}, {6, {2, 1, 2}},  {7, {5, 7, 2}},  {10, {2, 1, 2}},
    {11, {5, 7, 2}}, {18, {2, 3, 2}}, {19, {2, 3, 2}},  {24, {5, 3, 3}}, {25, {5, 3, 3}},
};

TEST_F(DadeDUrirRules, GoldenSpins) {
    const GoldenSpin spins[] = {
        {"nothing",
         0,
         {23, 37, 15, 42, 54},
         {{5, 4, 2}, {6, 1, 3}, {5, 2, 5}, {3, 6, 5}, {7, 3, 2}},
         {},
         0,
         0},
        {"five Beers",
         0,
         {48, 31, 36, 6, 13},
         {{3, 2, 3}, {2, 4, 5}, {4, 2, 4}, {7, 5, 2}, {4, 2, 5}},
         {{8, {250, 2, 5}}, {12, {2, 2, 2}}},
         0,
         0},
        {"a wild inside a run of Sevens",
         0,
         {53, 4, 20, 47, 27},
         {{3, 5, 3}, {5, 6, 4}, {8, 4, 1}, {2, 3, 2}, {6, 5, 3}},
         {{8, {2, 5, 2}}, {12, {5, 5, 3}}},
         0,
         0},
        {"three Spares on line 8",
         0,
         {59, 5, 34, 12, 54},
         {{5, 6, 2}, {6, 4, 5}, {4, 6, 4}, {2, 4, 2}, {7, 3, 2}},
         {{8, {20, 6, 3}}, {12, {5, 6, 2}}, {16, {2, 5, 2}}, {22, {2, 5, 2}}},
         8,
         3},
        {"the developer force",
         0,
         {0, 0, 0, 0, 10},
         {{1, 3, 7}, {1, 3, 7}, {1, 3, 7}, {1, 3, 7}, {5, 6, 2}},
         ForcedLines,
         3,
         4},
        {"nothing, dream",
         1,
         {15, 21, 13, 45, 30},
         {{5, 2, 5}, {4, 1, 7}, {4, 2, 8}, {3, 5, 2}, {4, 2, 4}},
         {},
         0,
         0},
        {"five Sevens, dream",
         1,
         {59, 39, 28, 2, 28},
         {{5, 6, 2}, {3, 4, 5}, {5, 2, 1}, {7, 1, 5}, {5, 3, 4}},
         {{16, {50, 5, 5}}, {22, {2, 5, 2}}},
         0,
         0},
        {"a wild between Cherries and a Strike, dream",
         1,
         {39, 8, 13, 4, 0},
         {{3, 4, 5}, {2, 1, 3}, {4, 2, 8}, {5, 1, 7}, {1, 3, 7}},
         {{16, {2, 3, 2}}, {22, {5, 3, 3}}},
         0,
         0},
        {"a leading wild takes the next symbol but not a Strike, dream",
         1,
         {44, 1, 26, 38, 30},
         {{5, 8, 5}, {3, 7, 1}, {1, 6, 5}, {4, 3, 4}, {4, 2, 4}},
         {{8, {2, 3, 2}}, {9, {2, 1, 2}}, {12, {2, 3, 2}}, {13, {2, 1, 2}}},
         0,
         0},
        {"three Strikes on line 21, dream",
         1,
         {0, 22, 61, 26, 24},
         {{1, 3, 7}, {1, 7, 4}, {2, 3, 7}, {4, 6, 5}, {4, 2, 1}},
         {{2, {2, 1, 2}}, {5, {5, 7, 2}}, {6, {2, 1, 2}}, {10, {2, 1, 2}}, {15, {5, 7, 2}}, {21, {20, 7, 3}}},
         21,
         3},
        {"the developer force, dream",
         1,
         {0, 0, 0, 0, 4},
         {{1, 3, 7}, {1, 3, 7}, {1, 3, 7}, {1, 3, 7}, {5, 1, 8}},
         ForcedLines,
         3,
         4},
    };
    for (const GoldenSpin& spin : spins) {
        SCOPED_TRACE(spin.name);
        TestDadeDUrir machine(nullptr, 0);
        // The mode is set before InitReelStrips, so the strip set it loads is the chosen one; the
        // fixture's Ready keeps the same order.
        machine.balanceMode = spin.dreamWorld;
        machine.InitReelStrips();
        // 2 credits a line, so every per-bet pay in the table is doubled below.
        machine.SetBet(25, 2);
        machine.ClearWins();
        machine.RestartAnimations();
        // ShowStops fills reelWindow from the strips. The loop then checks every cell against the
        // hand-worked window, so a strip change fails here rather than as a puzzling pay
        // difference.
        machine.ShowStops(spin.stops);
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                EXPECT_EQ(machine.reelWindow[reel][row], spin.window[reel][row]) << reel << "," << row;
        machine.EvaluateWins();
        EXPECT_EQ(machine.bonusTriggered != 0, spin.bonusLine > 0);
        // bonusLine is 1-based with 0 for none, so subtracting 1 gives the 0-based index, or -1
        // when nothing triggers.
        EXPECT_EQ(machine.triggerLine, spin.bonusLine - 1);
        EXPECT_EQ(machine.triggerRun, spin.bonusRun);
        if (spin.bonusLine > 0) {
            // The lines wait for the bonus to be paid.
            EXPECT_EQ(machine.spinWin, 0);
            // Clearing the trigger and marking the bonus paid lets a second evaluation pay the
            // lines. That pass must not trigger the bonus again.
            machine.bonusTriggered = 0;
            machine.bonusPaid = 1;
            machine.EvaluateWins();
            EXPECT_EQ(machine.bonusTriggered, 0);
        }
        // Unlisted lines must pay 0, so spinWin matching the sum of the listed lines leaves no
        // room for any other pay.
        int32_t expectedWin = 0;
        for (int32_t line = 0; line < 25; ++line) {
            const auto found = spin.lines.find(line + 1);
            if (found == spin.lines.end()) {
                EXPECT_EQ(machine.lineWins[line], 0) << "line " << line + 1;
                continue;
            }
            const auto [perBet, symbol, run] = found->second;
            EXPECT_EQ(machine.lineWins[line], perBet * 2) << "line " << line + 1;
            EXPECT_EQ(machine.lineSymbol[line], symbol) << "line " << line + 1;
            EXPECT_EQ(machine.lineRunLength[line], run) << "line " << line + 1;
            expectedWin += perBet * 2;
        }
        EXPECT_EQ(machine.spinWin, expectedWin);
    }
}

// With forceFeature set, ChooseReelStops puts reels 1 to 4 at position 0. It also clears the flag,
// so the force acts on one spin only.
TEST_F(DadeDUrirRules, DeveloperForceStopsFourStrikesOnTheBottomRow) {
    for (uint8_t mode : {0, 1}) {
        TestDadeDUrir machine(nullptr, 0);
        machine.balanceMode = mode;
        machine.InitReelStrips();
        machine.forceFeature = 1;
        // The M:: qualification calls the machine class's own ChooseReelStops directly, bypassing
        // virtual dispatch to any override in the test classes.
        machine.M::ChooseReelStops();
        for (int reel = 0; reel < 4; ++reel)
            EXPECT_EQ(machine.stopTargets[reel], 0);
        EXPECT_EQ(machine.forceFeature, 0);
        // Without the key the stops are the engine's own.
        machine.M::ChooseReelStops();
        EXPECT_NE(std::vector<int32_t>(machine.stopTargets, machine.stopTargets + 4),
                  std::vector<int32_t>(4, 0));
    }
}

// Every paying line reports the length of its run while a challenge runs; the wild run for a wild line.
TEST_F(DadeDUrirRules, ChallengeCountsTheRunOfEveryPayingLine) {
    // Reports are recorded only while a challenge is active.
    SetChallengeActive(true);
    TestDadeDUrir machine(nullptr, 0);
    machine.balanceMode = 0;
    machine.InitReelStrips();
    machine.SetBet(25, 1);
    machine.ClearWins();
    machine.RestartAnimations();
    machine.ShowStops({48, 31, 36, 6, 13});
    machine.EvaluateWins();
    EXPECT_EQ(Reports(ChallengeEventKind::SymbolsMatched), (std::vector<int64_t>{5, 2}));

    tracker->reports.clear();
    machine.ClearWins();
    // The five-wild line reports its run of 5. The second line pays nothing and adds no report.
    machine.EvaluatePayline({8, 8, 8, 8, 8}, 0);
    machine.EvaluatePayline({5, 4, 5, 5, 5}, 1);
    EXPECT_EQ(Reports(ChallengeEventKind::SymbolsMatched), (std::vector<int64_t>{5}));

    // Outside a challenge nothing is reported.
    SetChallengeActive(false);
    tracker->reports.clear();
    // Two Beers pay, but with the challenge off no report is recorded.
    machine.EvaluatePayline({2, 2, 2, 1, 1}, 0);
    EXPECT_TRUE(tracker->reports.empty());
}

// Some played line showing Strikes or Spares, mixed or not, on every reel stopped so far plays the next
// anticipation sound.
TEST_F(DadeDUrirRules, AnticipationFollowsMixedStrikesAndSpares) {
    // Each anticipation sample needs its file written before LoadSounds runs.
    for (const char* name :
         {"BRBonusTrig1.mp3", "BRBonusTrig2.mp3", "BRBonusTrig3.mp3", "BRBonusTrig4.mp3", "BRBonusTrig5.mp3"})
        WriteMachineSoundFile(name);
    TestDadeDUrir machine(nullptr, 0);
    machine.LoadSounds();
    machine.SetBet(25, 1);
    machine.SetWindow({{1, 7, 2}, {3, 6, 4}, {6, 1, 1}, {2, 2, 3}, {7, 7, 7}});
    // Resets the anticipation counter before the first reel.
    machine.ResetAnticipation();
    // Each call passes a reel index and its column, and the counter advances only while some
    // played line holds Strikes or Spares on every reel so far.
    machine.PlayAnticipationSound(0, machine.reelWindow[0]);
    EXPECT_TRUE(machine.anticipationSamples[0]->IsPlaying());
    machine.PlayAnticipationSound(1, machine.reelWindow[1]);
    EXPECT_TRUE(machine.anticipationSamples[1]->IsPlaying());
    // Line 18 runs Strike, Spare, Spare through the middle row and up.
    machine.PlayAnticipationSound(2, machine.reelWindow[2]);
    EXPECT_TRUE(machine.anticipationSamples[2]->IsPlaying());
    EXPECT_EQ(machine.anticipationCounter, 3);
    // No line reaches reel 4 on pins.
    machine.PlayAnticipationSound(3, machine.reelWindow[3]);
    machine.PlayAnticipationSound(4, machine.reelWindow[4]);
    // Reel 3's column holds neither symbol, so the counter stays at 3. Reel 4's three Strikes
    // cannot revive the broken chain.
    EXPECT_EQ(machine.anticipationCounter, 3);
    EXPECT_FALSE(machine.anticipationSamples[3]->IsPlaying());
    machine.UnloadSounds();
}

} // namespace
