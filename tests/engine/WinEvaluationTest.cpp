/*
 * Checks the engine's shared win rules on TestMachine with its test pay table: the 25 payline
 * shapes, the wild-11 line rules and their variant, scatter pay, bonus triggers, the choice of the
 * best bonus line, anticipation and a few small helpers. Each test builds its own machine, sets
 * bet and window, calls one engine routine and reads the fields that routine writes. Line wins are
 * the pay table entry times the line bet; scatter wins are the entry times the total bet.
 */
#include <string>
#include <vector>

#include "tests/engine/TestMachine.h"
#include "tests/support/EngineFixture.h"

namespace {
// Written out by hand from the payline drawings: row of reels 1 to 5, line 1 first.
constexpr int32_t GoldenPaylines[25][5] = {
    {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2},
    {0, 0, 1, 2, 2}, {2, 2, 1, 0, 0}, {1, 0, 1, 2, 1}, {1, 2, 1, 0, 1}, {0, 0, 1, 0, 0},
    {2, 2, 1, 2, 2}, {1, 0, 0, 0, 1}, {1, 2, 2, 2, 1}, {0, 1, 1, 1, 0}, {2, 1, 1, 1, 2},
    {0, 2, 0, 2, 0}, {2, 0, 2, 0, 2}, {1, 1, 0, 1, 1}, {1, 1, 2, 1, 1}, {0, 1, 0, 1, 0},
    {2, 1, 2, 1, 2}, {0, 2, 2, 2, 0}, {2, 0, 0, 0, 2}, {1, 1, 1, 0, 0}, {1, 1, 1, 2, 2},
};

// A window that pays nothing with the test pay table: every cell a different dead symbol.
constexpr int32_t Dead[5][3] = {{7, 8, 7}, {8, 7, 8}, {7, 8, 7}, {8, 7, 8}, {7, 8, 7}};

using WinEvaluation = EngineTest;

// Rows are 0 top, 1 middle, 2 bottom, so payline 1 is the middle row.
TEST_F(WinEvaluation, PaylinesAreTheTwentyFiveShapes) {
    TestMachine machine;
    for (int line = 0; line < 25; ++line)
        for (int reel = 0; reel < 5; ++reel)
            EXPECT_EQ(machine.paylines[line][reel], GoldenPaylines[line][reel]) << "line " << line + 1;
}

// One parameterised line evaluation on line index 3, with the wild row's single-wild entry set per
// case.
struct LineCase {
    const char* name;
    PaylineSymbols symbols;
    int32_t betPerLine;
    int32_t lines;   // lines played at that bet; 25 x 5 is the maximum bet
    int32_t wildOne; // the wild row's entry for a single wild (0 in the test table)
    int32_t run;     // returned run length
    int32_t paid;    // credits on the line
    int32_t symbol;  // lineSymbol
    bool wildInWin;
    int fiveWilds; // word 58 afterwards
};

class StandardEvaluator : public EngineTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(StandardEvaluator, PaysTheLineByTheWildRules) {
    const LineCase& c = GetParam();
    TestMachine machine;
    machine.SetBet(c.lines, c.betPerLine);
    machine.payTable[10][0] = c.wildOne;
    const int32_t run = machine.EvaluatePaylineWild11Bonus10(c.symbols, 3);
    EXPECT_EQ(run, c.run);
    EXPECT_EQ(machine.lineWins[3], c.paid);
    EXPECT_EQ(machine.spinWin, c.paid);
    EXPECT_EQ(machine.lineSymbol[3], c.symbol);
    EXPECT_EQ(machine.wildInWin != 0, c.wildInWin);
    // In these cases word 58 of the session block rises only for five wilds at the maximum bet of
    // 25 lines at 5 credits.
    EXPECT_EQ(machine.CurrentSessionBlock().words[58], static_cast<uint32_t>(c.fiveWilds));
}

// Worked cases with the test table: five wilds pay 1000 a credit, so 5000 at 5 credits; 11 5 5 11
// 5 at 2 credits is five 5s, 100 x 2 = 200, with the wild flag set; in 11 5 1 1 1 a run of two 5s
// pays 0, so a single wild worth 500 wins; 5 5 5 1 5 at 3 credits pays 5 x 3 = 15.
INSTANTIATE_TEST_SUITE_P(
    Lines, StandardEvaluator,
    ::testing::Values(
        LineCase{"FiveWildsAtMaxBet", {11, 11, 11, 11, 11}, 5, 25, 0, 5, 5000, 11, false, 1},
        LineCase{"FiveWildsBelowMaxBet", {11, 11, 11, 11, 11}, 1, 25, 0, 5, 1000, 11, false, 0},
        LineCase{"WildWildBonusPaysOnlyTheWilds", {11, 11, 10, 5, 5}, 1, 25, 0, 2, 3, 11, false, 0},
        LineCase{"WildWildScatterPaysOnlyTheWilds", {11, 11, 9, 9, 9}, 1, 25, 0, 2, 3, 11, false, 0},
        LineCase{"WildsStandForTheSymbol", {11, 5, 5, 11, 5}, 2, 25, 0, 5, 200, 5, true, 0},
        LineCase{"OneWildPayingMoreWins", {11, 5, 1, 1, 1}, 1, 25, 500, 1, 500, 11, false, 0},
        LineCase{"ScatterFirstPaysNothing", {9, 9, 9, 11, 11}, 1, 25, 0, 0, 0, 0, false, 0},
        LineCase{"WildIsNoScatter", {9, 11, 11, 11, 11}, 1, 25, 0, 0, 0, 0, false, 0},
        LineCase{"ThreeOfAKind", {5, 5, 5, 1, 5}, 3, 25, 0, 3, 15, 5, false, 0},
        LineCase{"TwoOfAKindPayNothingHere", {5, 5, 1, 5, 5}, 1, 25, 0, 0, 0, 0, false, 0}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST_F(WinEvaluation, WildWildBonusWithNoWildPayPaysNothing) {
    TestMachine machine;
    machine.SetBet(25, 1);
    // With the two-wild entry zeroed, the wilds before the bonus pay nothing and lineSymbol stays
    // 0.
    machine.payTable[10][1] = 0;
    EXPECT_EQ(machine.EvaluatePaylineWild11Bonus10({11, 11, 10, 5, 5}, 0), 0);
    EXPECT_EQ(machine.lineWins[0], 0);
    EXPECT_EQ(machine.lineSymbol[0], 0);
}

TEST_F(WinEvaluation, TheSecondVariantSwapsScatterAndBonus) {
    TestMachine machine;
    machine.SetBet(25, 1);
    // Scatter 10 leads: nothing. Wilds into 9 (its bonus) keep their own pay.
    EXPECT_EQ(machine.EvaluatePaylineWild11Bonus9({10, 10, 10, 10, 10}, 0), 0);
    // Two wilds before 9 pay the wild row's entry for two, 3; below, 9 9 9 pays row 9's entry for
    // three, 2.
    EXPECT_EQ(machine.EvaluatePaylineWild11Bonus9({11, 11, 9, 9, 9}, 1), 2);
    EXPECT_EQ(machine.lineWins[1], 3);
    // 9 is no scatter here: a run of 9 pays its row.
    EXPECT_EQ(machine.EvaluatePaylineWild11Bonus9({9, 9, 9, 1, 1}, 2), 3);
    EXPECT_EQ(machine.lineWins[2], 2);
}

TEST_F(WinEvaluation, FreeSpinWinsGoToTheRound) {
    TestMachine machine;
    machine.SetBet(25, 1);
    machine.freeSpinsRunning = 1;
    // Five 5s pay 100; with free spins running it goes to freeSpinWin, not spinWin.
    machine.EvaluatePaylineWild11Bonus10({5, 5, 5, 5, 5}, 0);
    EXPECT_EQ(machine.freeSpinWin, 100);
    EXPECT_EQ(machine.spinWin, 0);
}

TEST_F(WinEvaluation, EvaluateWinsMarksRunsAndCallsTheRulesInOrder) {
    TestMachine machine;
    machine.SetBet(3, 1);
    // Line 1 (middle row): 5 5 5 then dead. Line 4 would pay 4 x 6 but is not played.
    const int32_t window[5][3] = {{6, 5, 7}, {8, 5, 6}, {7, 5, 6}, {8, 6, 8}, {6, 8, 7}};
    // Only paylines 1 to 3 are played: the middle row reads 5 5 5 6 8, a run of three 5s paying 5,
    // and line index 3 is not evaluated, so its win stays 0.
    machine.SetWindow(window);
    // Clears the construction steps' log so only EvaluateWins' own steps are compared;
    // EvaluatePayline leaves no entry.
    machine.calls.clear();
    machine.EvaluateWins();
    EXPECT_EQ(machine.lineRunLength[0], 3);
    EXPECT_EQ(machine.lineSymbol[0], 5);
    EXPECT_EQ(machine.lineWins[0], 5);
    EXPECT_EQ(machine.lineWins[3], 0);
    // Only the three cells of the winning run are marked.
    for (int reel = 0; reel < 5; ++reel)
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(machine.winCells[reel][row], reel < 3 && row == 1 ? 1 : 0) << reel << "," << row;
    EXPECT_EQ(machine.calls,
              (std::vector<std::string>{"PayScatters", "CheckInGameBonusTrigger", "CheckBonusTrigger"}));
}

TEST_F(WinEvaluation, SymbolsOutsideThePayTableNeverPay) {
    TestMachine machine;
    machine.SetBet(25, 1);
    // 0, 41 and -1 lie outside the pay table's symbols; every line and the scatter must pay
    // nothing.
    const int32_t window[5][3] = {{0, 41, -1}, {0, 41, -1}, {0, 41, -1}, {0, 41, -1}, {0, 41, -1}};
    machine.SetWindow(window);
    machine.scatterRule = [&] { machine.PayScattersSymbol9(); };
    machine.EvaluateWins();
    EXPECT_EQ(machine.spinWin, 0);
    EXPECT_EQ(machine.EvaluatePaylineWild11Bonus9({40, 40, 40, 40, 40}, 0), 0);
}

TEST_F(WinEvaluation, NineLineMachineKeepsItsPseudoLines) {
    TestMachine machine({.lines = 9});
    EXPECT_EQ(machine.lineCount, 9);
    EXPECT_EQ(machine.scatterLineIndex, 9);
    EXPECT_EQ(machine.freeSpinLineIndex, 12);
    machine.SetBet(9, 1);
    // Three 9s anywhere on nine lines pay 2 credits of the total bet of 9, so 18, written at the
    // nine-line scatter index 9 and not at 25.
    const int32_t window[5][3] = {{9, 7, 8}, {7, 9, 8}, {8, 7, 9}, {7, 8, 7}, {8, 7, 8}};
    machine.SetWindow(window);
    machine.EvaluateWins();
    EXPECT_EQ(machine.lineWins[9], 2 * 9);
    EXPECT_EQ(machine.lineWins[25], 0);
}

TEST_F(WinEvaluation, ScatterPayByCount) {
    struct Case {
        int count;
        int32_t paid;
    };
    // Six and more scatters are paid as five.
    for (const Case c : {Case{2, 0}, Case{3, 2}, Case{5, 50}, Case{7, 50}}) {
        TestMachine machine;
        machine.SetBet(25, 2);
        int32_t window[5][3] = {};
        // The first count cells, filled down reel 1, then reel 2 and so on, are scatters; the rest
        // are 7.
        for (int cell = 0; cell < 15; ++cell)
            window[cell / 3][cell % 3] = cell < c.count ? 9 : 7;
        machine.SetWindow(window);
        // Preset to -1 to show the pay is written, not added: two scatters leave 0 there.
        machine.lineWins[machine.scatterLineIndex] = -1;
        machine.PayScattersSymbol9();
        // At a total bet of 50, three scatters pay 2 x 50 = 100, five pay 50 x 50 = 2500, and
        // seven the same as five.
        EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], c.paid * 50) << c.count;
        EXPECT_EQ(machine.spinWin, c.paid * 50) << c.count;
        EXPECT_EQ(machine.scatterPaid, c.paid > 0 ? 1 : 0) << c.count;
        // The first cell is a scatter in every case; the last one never is.
        EXPECT_EQ(machine.winCells[0][0], c.paid > 0 ? 1 : 0) << c.count;
        EXPECT_EQ(machine.winCells[4][2], 0) << c.count;
    }
}

TEST_F(WinEvaluation, NoScatterLeavesThePseudoLineAsItWas) {
    TestMachine machine;
    machine.SetWindow(Dead);
    // The Dead window holds no 9, 10 or 11, and each scatter rule leaves the preset 77 and
    // scatterPaid untouched.
    machine.lineWins[machine.scatterLineIndex] = 77;
    machine.PayScattersSymbol9();
    machine.PayScattersSymbol10();
    machine.PayScattersSymbol11();
    EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], 77);
    EXPECT_EQ(machine.scatterPaid, 0);
}

TEST_F(WinEvaluation, ScatterDuringFreeSpinsGoesToTheRound) {
    TestMachine machine;
    machine.SetBet(25, 1);
    machine.freeSpinsRunning = 1;
    const int32_t window[5][3] = {{9, 7, 8}, {7, 9, 8}, {8, 7, 9}, {7, 8, 7}, {8, 7, 8}};
    machine.SetWindow(window);
    // Three 9s at a total bet of 25 pay 2 x 25 = 50, credited to freeSpinWin.
    machine.PayScattersSymbol9();
    EXPECT_EQ(machine.freeSpinWin, 50);
    EXPECT_EQ(machine.spinWin, 0);
}

TEST_F(WinEvaluation, BonusTriggersByThreeAnywhere) {
    for (int count : {2, 3, 4}) {
        TestMachine machine;
        // Dead symbols everywhere; the loop then puts 10 on reel 1 bottom, reel 2 middle, reel 3
        // top and reel 4 bottom, one per reel.
        int32_t window[5][3] = {{7, 8, 7}, {8, 7, 8}, {7, 8, 7}, {8, 7, 8}, {7, 8, 7}};
        for (int i = 0; i < count; ++i)
            window[i][2 - i % 3] = 10;
        machine.SetWindow(window);
        machine.CheckBonusTriggerAnywhere();
        EXPECT_EQ(machine.bonusTriggered, count >= 3 ? 1 : 0) << count;
        // The first bonus cell is marked only when the bonus triggers.
        EXPECT_EQ(machine.winCells[0][2], count >= 3 ? 1 : 0) << count;

        TestMachine other;
        other.bonusSymbol = 4; // the symbol-10 rule does not read the machine's bonus symbol
        other.SetWindow(window);
        other.CheckBonusTriggerSymbol10();
        EXPECT_EQ(other.bonusTriggered, count >= 3 ? 1 : 0) << count;
    }
}

TEST_F(WinEvaluation, BestBonusLineKeepsTheEarlierOfEqualRuns) {
    TestMachine machine;
    machine.SetBet(25, 1);
    machine.bonusTriggered = 1;
    // Lines 2 and 3 (top and bottom rows) both carry the bonus symbol for three reels, line 4 for two.
    for (int line : {1, 2, 3}) {
        // Paylines at indices 1 and 2 run three reels, index 3 only two; each run lights its own
        // cells in winCells.
        machine.lineSymbol[line] = 10;
        machine.lineRunLength[line] = line == 3 ? 2 : 3;
        machine.lineWins[line] = 40 + line;
        for (int reel = 0; reel < machine.lineRunLength[line]; ++reel)
            machine.winCells[reel][machine.paylines[line][reel]] = 1;
    }
    machine.KeepBestBonusLine();
    // The trigger count is the kept run's length, and the earlier of the two equal runs, index 1,
    // is kept.
    EXPECT_EQ(machine.featureTriggerCount, 3);
    EXPECT_EQ(machine.lineSymbol[1], 10);
    EXPECT_EQ(machine.lineRunLength[1], 3);
    for (int line : {2, 3}) {
        EXPECT_EQ(machine.lineSymbol[line], -1);
        EXPECT_EQ(machine.lineRunLength[line], 0);
        EXPECT_EQ(machine.lineWins[line], 40 + line);
    }
    // Top row lit on reels 1 to 3; the bottom row and line 4's cells are dark again.
    for (int reel = 0; reel < 3; ++reel) {
        EXPECT_EQ(machine.winCells[reel][0], 1);
        EXPECT_EQ(machine.winCells[reel][2], 0);
    }
    // Reel 2's middle cell belonged only to the two-reel run and is cleared; reel 1's top cell
    // stays lit because the kept run shares it.
    EXPECT_EQ(machine.winCells[1][1], 0);
}

TEST_F(WinEvaluation, BestBonusLinePrefersTheLongerRun) {
    TestMachine machine;
    machine.SetBet(25, 1);
    machine.bonusTriggered = 1;
    machine.lineSymbol[0] = 10;
    machine.lineRunLength[0] = 3;
    machine.lineSymbol[4] = 10;
    machine.lineRunLength[4] = 4;
    // A run of four at index 4 beats a run of three at index 0 even though it comes later.
    machine.KeepBestBonusLine();
    EXPECT_EQ(machine.featureTriggerCount, 4);
    EXPECT_EQ(machine.lineSymbol[0], -1);
    EXPECT_EQ(machine.lineSymbol[4], 10);

    TestMachine untriggered;
    untriggered.SetBet(25, 1);
    untriggered.lineSymbol[0] = 10;
    untriggered.lineRunLength[0] = 3;
    untriggered.lineSymbol[4] = 10;
    // Without a triggered bonus nothing is discarded.
    untriggered.KeepBestBonusLine();
    EXPECT_EQ(untriggered.lineSymbol[4], 10);
}

TEST_F(WinEvaluation, BonusCanStillCompleteWhileSomeLineHoldsItOnEveryStoppedReel) {
    TestMachine machine;
    machine.SetBet(1, 1);
    const int32_t window[5][3] = {{7, 10, 8}, {8, 10, 7}, {10, 7, 8}, {7, 8, 7}, {8, 7, 8}};
    machine.SetWindow(window);
    // At 1 the played middle row holds 10 on reels 1 and 2; at 2 reel 3 is checked too and breaks
    // that row.
    machine.reelMotion.nextReelToStop = 1;
    EXPECT_TRUE(machine.CanBonusStillComplete());
    machine.reelMotion.nextReelToStop = 2; // line 1 has no bonus symbol on reel 3, and only line 1 is played
    EXPECT_FALSE(machine.CanBonusStillComplete());
    machine.SetBet(25, 1); // line 18 (1, 1, 0, 1, 1) still can
    EXPECT_TRUE(machine.CanBonusStillComplete());
}

TEST_F(WinEvaluation, AnticipationStepsOnlyWhileTheBonusCanComplete) {
    TestMachine machine;
    machine.SetBet(25, 1);
    const int32_t window[5][3] = {{7, 10, 8}, {8, 7, 7}, {10, 7, 8}, {7, 8, 7}, {8, 7, 8}};
    machine.SetWindow(window);
    machine.ResetAnticipationCounter();
    // The counter steps only when the stopping reel is the one it expects and that reel can still
    // complete the bonus.
    machine.reelMotion.nextReelToStop = 0;
    machine.PlayBonusAnticipationSound(0, machine.reelWindow[0]);
    EXPECT_EQ(machine.anticipationCounter, 1);
    machine.reelMotion.nextReelToStop = 1; // reel 2 shows no bonus symbol
    machine.PlayBonusAnticipationSound(1, machine.reelWindow[1]);
    EXPECT_EQ(machine.anticipationCounter, 1);
    machine.reelMotion.nextReelToStop = 2; // reel 3 does, but the counter says reel 2 is due
    machine.PlayBonusAnticipationSound(2, machine.reelWindow[2]);
    EXPECT_EQ(machine.anticipationCounter, 1);
}

TEST_F(WinEvaluation, FeatureDelayWaitsForTheBonusGameAndNotForTheInGameBonus) {
    struct Case {
        int32_t bonus;
        int32_t inGame;
        int32_t expected; // from a delay of 1234
    };
    // A triggered bonus game sets 3000 whatever the in-game bonus; an in-game bonus alone sets 0;
    // neither leaves the delay as it was.
    for (const Case& c : {Case{1, 0, 3000}, Case{1, 1, 3000}, Case{0, 1, 0}, Case{0, 0, 1234}}) {
        TestMachine machine;
        machine.featureStartDelay = 1234;
        machine.bonusTriggered = c.bonus;
        machine.inGameBonusTriggered = c.inGame;
        machine.SetFeatureDelayBonusOrInGame();
        EXPECT_EQ(machine.featureStartDelay, c.expected) << c.bonus << c.inGame;
    }
}

TEST_F(WinEvaluation, SmallSharedBodies) {
    TestMachine machine;
    machine.inGameBonusTriggered = 1;
    // The skip-in-game setter gives 0 with an in-game bonus and 3000 without.
    machine.SetFeatureStartDelaySkipInGame();
    EXPECT_EQ(machine.featureStartDelay, 0);
    machine.inGameBonusTriggered = 0;
    machine.SetFeatureStartDelaySkipInGame();
    EXPECT_EQ(machine.featureStartDelay, 3000);

    EXPECT_TRUE(machine.IsNotInFreeSpins());
    machine.freeSpinsRunning = 1;
    EXPECT_FALSE(machine.IsNotInFreeSpins());

    int seen[3] = {};
    // Three hundred draws make it very likely that each of the three values appears.
    for (int i = 0; i < 300; ++i) {
        const int32_t three = machine.RandomOfThree();
        ASSERT_GE(three, 0);
        ASSERT_LT(three, 3);
        ++seen[three];
        const int32_t bit = machine.RandomBit();
        ASSERT_TRUE(bit == 0 || bit == 1);
    }
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[2], 0);

    machine.forceFeature = 1;
    // A forced feature puts reels 1, 3 and 5 at stop 3 and clears the force flag.
    machine.ChooseReelStopsForcingReels135();
    EXPECT_EQ(machine.stopTargets[0], 3);
    EXPECT_EQ(machine.stopTargets[2], 3);
    EXPECT_EQ(machine.stopTargets[4], 3);
    EXPECT_EQ(machine.forceFeature, 0);
}

TEST_F(WinEvaluation, EachAnticipationResetClearsOnlyItsOwnCounter) {
    using Reset = void (FiveReelSlotGameClass::*)();
    struct Case {
        Reset reset;
        int cleared;
    };
    for (const Case& c : {Case{&FiveReelSlotGameClass::ResetAnticipationCounter, 0},
                          Case{&FiveReelSlotGameClass::ResetAnticipationCounterB, 1},
                          Case{&FiveReelSlotGameClass::ResetAnticipationCounterC, 2},
                          Case{&FiveReelSlotGameClass::ResetAnticipationCounterD, 3},
                          Case{&FiveReelSlotGameClass::ResetAnticipationCounterE, 4}}) {
        SCOPED_TRACE(c.cleared);
        TestMachine machine;
        // All five counters start at 3, so only the one the chosen reset clears reads 0.
        int32_t* counters[] = {&machine.anticipationCounter, &machine.anticipationCounterB,
                               &machine.anticipationCounterC, &machine.anticipationCounterD,
                               &machine.anticipationCounterE};
        for (int32_t* counter : counters)
            *counter = 3;
        (machine.*c.reset)();
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(*counters[k], k == c.cleared ? 0 : 3) << k;
    }
}
} // namespace
