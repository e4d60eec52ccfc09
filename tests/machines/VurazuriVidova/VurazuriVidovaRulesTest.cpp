// "Vurazur'i Vidova" rules: the line rule, golden spins in every strip set worked out by hand from the
// machine's tables, the two triggers, the developer's forced stops and the anticipation counter.
#include <algorithm>
#include <array>
#include <iterator>
#include <string>

#include "engine/FiveReelStatistics.h"
#include "tests/machines/VurazuriVidova/VurazuriVidovaFixture.h"

namespace {

using VurazuriVidovaRules = MachineTest;

// Checks the fixed settings: game id 74 (also carried by both session statistics blocks), 25
// paylines, and the scatter, bonus, in-game bonus and free-spin line indices 25 to 28, which sit
// just past the last payline.
TEST_F(VurazuriVidovaRules, IdentityAndSettings) {
    TestVurazuriVidova machine(nullptr, 0);
    EXPECT_STREQ(machine.GetTitle(), "Vurazur'i Vidova");
    EXPECT_EQ(machine.gameId, 74);
    EXPECT_EQ(machine.lineCount, 25);
    EXPECT_EQ(machine.scatterLineIndex, 25);
    EXPECT_EQ(machine.bonusLineIndex, 26);
    EXPECT_EQ(machine.inGameBonusLineIndex, 27);
    EXPECT_EQ(machine.freeSpinLineIndex, 28);
    EXPECT_EQ(machine.payTablePageCount, 3);
    EXPECT_EQ(machine.bonusSymbol, 11);
    EXPECT_EQ(machine.freeSpinSymbol, 11);
    EXPECT_EQ(machine.inGameBonusSymbol, 10);
    EXPECT_EQ(machine.scatterSymbol, 10);
    EXPECT_TRUE(machine.UsesLongPaylineArt());
    EXPECT_EQ(machine.sessionStats[0].words[StatisticsWord::GameId], 74);
    EXPECT_EQ(machine.sessionStats[1].words[StatisticsWord::GameId], 74);
    char text[40];
    machine.GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "VURAZUR'I VIDOVA!");
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "CLASSICAL CREDITS!");
}

// Each case is one payline at 25 lines with 2 credits per line. The expected line win is therefore
// the per-credit pay times 2, for example a saxophone x 5 at 1500 gives 3000.
TEST_F(VurazuriVidovaRules, LineRule) {
    struct Case {
        std::array<int32_t, ReelCount> symbols;
        bool freeSpins;
        int32_t pay; // per credit bet per line, multiplier applied
        int32_t symbol;
        int32_t result;
    };
    for (const Case& c : {
             // When two pays compete, the higher one is taken. In {12,12,12,12,1}, wilds x 4 pay
             // 1000 and saxophone x 5 pays 1500, so the line reports symbol 1 with a count of 5.
             // In {12,12,12,12,7}, wilds x 4 at 1000 beat jack x 5 at 75.
             Case{{12, 12, 10, 1, 1}, false, 25, 12, 2},    // the scatter ends the wilds' run
             Case{{12, 12, 11, 1, 1}, false, 25, 12, 2},    // so does the bonus symbol
             Case{{12, 12, 12, 12, 1}, false, 1500, 1, 5},  // saxophone x 5 beats wilds x 4
             Case{{12, 12, 12, 12, 7}, false, 1000, 12, 4}, // wilds x 4 beat jack x 5
             Case{{12, 12, 12, 12, 12}, false, 5000, 12, 5},
             Case{{5, 5, 5, 3, 3}, true, 60, 5, 3},        // three kings at 3X in free spins
             Case{{12, 12, 12, 12, 7}, true, 3000, 12, 4}, // the wild pay is multiplied too
             Case{{10, 10, 10, 10, 10}, false, 0, 0, 0},   // scatters never pay on a line
             Case{{11, 11, 11, 1, 1}, false, 0, 0, 0},
             Case{{1, 12, 12, 3, 3}, false, 75, 1, 3},
             Case{{6, 6, 6, 6, 2}, false, 40, 6, 4},
             Case{{8, 8, 9, 9, 9}, false, 0, 0, 0},
         }) {
        // The case structs carry no name, so the trace prints the five symbols to identify a
        // failing case.
        SCOPED_TRACE(::testing::PrintToString(c.symbols));
        TestVurazuriVidova machine(nullptr, 0);
        machine.SetBet(25, 2);
        // The multiplier of 3 is set in every case, but it applies only while free spins run. Base
        // cases pay the table value, for example 1500 rather than 4500, and the win lands in
        // spinWin instead of freeSpinWin.
        machine.freeSpinsRunning = c.freeSpins;
        machine.freeSpinMultiplier = 3;
        PaylineSymbols symbols{};
        std::copy(c.symbols.begin(), c.symbols.end(), std::begin(symbols));
        // The return value is the number of symbols in the paying run, and 0 when the line pays
        // nothing.
        EXPECT_EQ(machine.EvaluatePayline(symbols, 0), c.result);
        EXPECT_EQ(machine.lineWins[0], c.pay * 2);
        // The symbol is checked only for paying lines, since the zero-pay cases give no symbol to
        // expect.
        if (c.pay > 0) {
            EXPECT_EQ(machine.lineSymbol[0], c.symbol);
        }
        EXPECT_EQ(c.freeSpins ? machine.freeSpinWin : machine.spinWin, c.pay * 2);
    }
}

// The five-wild counter is read as a difference from its value before evaluation, so earlier
// counts in the session block do not matter. It rises at bet 5 and stays unchanged at bet 4.
TEST_F(VurazuriVidovaRules, FiveWildsCountOnlyAtTheMaximumBet) {
    for (const int32_t bet : {4, 5}) {
        TestVurazuriVidova machine(nullptr, 0);
        machine.SetBet(25, bet);
        const int32_t before = machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines];
        PaylineSymbols symbols{12, 12, 12, 12, 12};
        machine.EvaluatePayline(symbols, 0);
        EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines] - before,
                  bet == 5 ? 1 : 0);
    }
}

TEST_F(VurazuriVidovaRules, GoldenSpins) {
    using Window = int32_t[ReelCount][RowCount];
    struct Golden {
        const char* name;
        int32_t dreamWorld;
        bool freeSpins;
        int32_t stops[ReelCount];
        Window window;
        int32_t linePay; // line 1, the middle row, per credit at 1 line x 2
        bool bonus;
    };
    const Golden spins[] = {
        {"base RealWorld: saxophones and the bonus",
         0,
         false,
         {20, 3, 20, 3, 4},
         {{11, 1, 6}, {2, 1, 7}, {11, 1, 6}, {2, 1, 7}, {11, 1, 4}},
         1500,
         true},
        {"base DreamWorld",
         1,
         false,
         {20, 20, 20, 20, 20},
         {{11, 1, 6}, {4, 1, 6}, {11, 1, 6}, {12, 1, 2}, {11, 1, 6}},
         1500,
         true},
        {"free spins RealWorld at 3X",
         0,
         true,
         {20, 20, 20, 20, 20},
         {{2, 1, 9}, {9, 1, 1}, {9, 1, 6}, {10, 1, 1}, {9, 1, 6}},
         4500,
         false},
        {"free spins DreamWorld at 3X",
         1,
         true,
         {20, 20, 20, 20, 20},
         {{2, 1, 9}, {9, 1, 1}, {9, 1, 6}, {10, 1, 1}, {9, 1, 6}},
         4500,
         false},
    };
    for (const Golden& spin : spins) {
        SCOPED_TRACE(spin.name);
        TestVurazuriVidova machine(nullptr, 0);
        // The mode and the free-spin flag are set before InitReelStrips. The same stops, 20 on
        // every reel, show different windows in the base game and in free spins, so the strips
        // loaded depend on them.
        machine.balanceMode = spin.dreamWorld;
        machine.freeSpinsRunning = spin.freeSpins;
        machine.freeSpinMultiplier = 3;
        machine.InitReelStrips();
        machine.SetBet(1, 2);
        machine.ShowStops(spin.stops);
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                EXPECT_EQ(machine.reelWindow[reel][row], spin.window[reel][row]) << reel << "," << row;
        machine.Evaluate();
        EXPECT_EQ(machine.lineWins[0], spin.linePay * 2);
        // The base windows put symbol 11 on reels 1, 3 and 5, so the bonus triggers. The free-spin
        // windows have no 11 and only one scatter, so neither feature fires.
        EXPECT_EQ(machine.bonusTriggered, spin.bonus ? 1 : 0);
        EXPECT_EQ(machine.inGameBonusTriggered, 0);
    }
}

// Covers both strip sets and both forced outcomes. Outcome 0 is the bonus symbol and outcome 1 is
// the scatter.
TEST_F(VurazuriVidovaRules, ForcedStopsShowTheFeatureSymbolsInBothBaseSets) {
    for (const int32_t mode : {0, 1}) {
        for (const int32_t outcome : {0, 1}) {
            SCOPED_TRACE(std::to_string(mode) + "/" + std::to_string(outcome));
            TestVurazuriVidova machine(nullptr, 0);
            machine.balanceMode = mode;
            machine.InitReelStrips();
            machine.forceFeature = 1;
            machine.forcedOutcome = outcome;
            // The qualified call runs this machine's own stop choice directly. Its forced choice
            // is single-use, so forceFeature reads 0 afterwards.
            machine.VurazuriVidovaSlotGameClass::ChooseReelStops();
            EXPECT_EQ(machine.forceFeature, 0);
            machine.ShowStops(machine.stopTargets);
            // Outcome 0 puts the bonus symbol 11 on the bottom row of reels 1, 3 and 5; reel 5 is
            // listed twice only to fill the four-entry array. Outcome 1 puts the scatter on reels
            // 1, 2, 3 and 5.
            const int32_t symbol = outcome == 0 ? 11 : 10;
            for (const int32_t reel :
                 outcome == 0 ? std::array<int32_t, 4>{0, 2, 4, 4} : std::array<int32_t, 4>{0, 1, 2, 4})
                EXPECT_EQ(machine.reelWindow[reel][2], symbol) << reel;
            machine.SetBet(25, 1);
            machine.Evaluate();
            EXPECT_EQ(machine.bonusTriggered, outcome == 0 ? 1 : 0);
            EXPECT_EQ(machine.inGameBonusTriggered, outcome == 1 ? 1 : 0);
        }
    }
}

// The bonus needs symbol 11 on reels 1, 3 and 5, in any rows; reels 1 and 3 alone do not trigger
// it. The pick needs three scatters anywhere, and two are not enough. Both features can trigger
// from one window.
TEST_F(VurazuriVidovaRules, Triggers) {
    using Window = int32_t[ReelCount][RowCount];
    struct Case {
        const char* name;
        Window window;
        int bonus;
        int pick;
    };
    const Case cases[] = {
        {"bonus on reels 1 and 3 only", {{11, 1, 2}, {3, 4, 5}, {1, 11, 2}, {3, 4, 5}, {1, 2, 3}}, 0, 0},
        {"bonus on reels 1, 3 and 5 in any rows",
         {{11, 1, 2}, {3, 4, 5}, {1, 11, 2}, {3, 4, 5}, {1, 2, 11}},
         1,
         0},
        {"two scatters", {{10, 1, 2}, {3, 4, 5}, {1, 2, 3}, {3, 10, 5}, {1, 2, 3}}, 0, 0},
        {"three scatters anywhere", {{10, 1, 2}, {3, 4, 5}, {1, 2, 3}, {3, 10, 5}, {1, 2, 10}}, 0, 1},
        {"both", {{10, 11, 2}, {3, 4, 10}, {1, 11, 3}, {3, 10, 5}, {11, 2, 3}}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestVurazuriVidova machine(nullptr, 0);
        machine.SetBet(25, 1);
        machine.SetWindow(c.window);
        machine.Evaluate();
        EXPECT_EQ(machine.bonusTriggered, c.bonus);
        EXPECT_EQ(machine.inGameBonusTriggered, c.pick);
        // Triggering features pays nothing on the scatter line itself.
        EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], 0); // scatters pay nothing themselves
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row) {
                const int32_t symbol = c.window[reel][row];
                // Every trigger symbol of a feature that fired is marked as a winning cell. Cells
                // of symbols whose feature did not fire are not checked.
                if ((symbol == 11 && c.bonus) || (symbol == 10 && c.pick)) {
                    EXPECT_EQ(machine.winCells[reel][row], 1) << reel << "," << row;
                }
            }
    }
}

// Each call looks at one reel of the window. The second argument, a plain row of symbols, supplies
// no feature symbols.
TEST_F(VurazuriVidovaRules, AnticipationCounterFollowsTheScatters) {
    const int32_t none[RowCount] = {1, 2, 3};
    {
        SCOPED_TRACE("reel 1 with the bonus symbol and a scatter: only the bonus sound");
        TestVurazuriVidova machine(nullptr, 0);
        machine.SetWindow({{11, 10, 1}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}});
        // On reel 1 in the base game, the bonus symbol takes precedence, so the scatter beside it
        // is not counted.
        machine.PlayAnticipationSound(0, none);
        EXPECT_EQ(machine.anticipationCounterB, 0);
    }
    {
        SCOPED_TRACE("in free spins the scatter counts even beside the bonus symbol");
        TestVurazuriVidova machine(nullptr, 0);
        machine.freeSpinsRunning = 1;
        machine.SetWindow({{11, 10, 1}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}});
        machine.PlayAnticipationSound(0, none);
        EXPECT_EQ(machine.anticipationCounterB, 1);
    }
    {
        SCOPED_TRACE("reels 4 and 5 count only after enough scatters");
        TestVurazuriVidova machine(nullptr, 0);
        machine.SetWindow({{1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {10, 2, 3}, {10, 2, 3}});
        // Scatters on reels 4 and 5 add nothing without earlier ones. After a scatter on reel 1,
        // the three calls count 1, 2 and 3.
        machine.PlayAnticipationSound(3, none);
        machine.PlayAnticipationSound(4, none);
        EXPECT_EQ(machine.anticipationCounterB, 0);
        machine.SetWindow({{1, 2, 10}, {1, 2, 3}, {1, 2, 3}, {10, 2, 3}, {10, 2, 3}});
        machine.PlayAnticipationSound(0, none);
        machine.PlayAnticipationSound(3, none);
        machine.PlayAnticipationSound(4, none);
        EXPECT_EQ(machine.anticipationCounterB, 3);
        // ResetAnticipation clears the counter back to 0 ready for the next spin.
        machine.ResetAnticipation();
        EXPECT_EQ(machine.anticipationCounterB, 0);
    }
}

} // namespace
