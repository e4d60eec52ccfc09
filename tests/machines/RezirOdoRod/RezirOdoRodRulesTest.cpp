// The rules of "Dizaz Ida Vir" worked out by hand from its tables: the line rule with the wild that
// pays from one, the scatter, both triggers and the best spin bonus line, golden spins in both strip
// sets and the developer outcomes.
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "tests/machines/RezirOdoRod/RezirOdoRodFixture.h"
#include "tests/support/LineCases.h"

namespace {

using RezirOdoRodRules = RezirOdoRodTest;
using M = RezirOdoRodSlotGameClass;

// Nine paylines are followed by result slots 9, 10 and 11, for the scatter, the blowfish bonus and
// the spin bonus. Symbols 9, 10, 11 and 13 fill the special roles.
TEST_F(RezirOdoRodRules, IdentityAndSettings) {
    TestRezirOdoRod machine(nullptr, 0);
    EXPECT_EQ(machine.gameId, 3);
    EXPECT_STREQ(machine.GetTitle(), "Dizaz Ida Vir");
    EXPECT_EQ(machine.lineCount, 9);
    EXPECT_EQ(machine.scatterLineIndex, 9);
    EXPECT_EQ(machine.bonusLineIndex, 10);
    EXPECT_EQ(machine.inGameBonusLineIndex, 11);
    EXPECT_EQ(machine.payTablePageCount, 3);
    EXPECT_EQ(machine.bonusSymbol, 10);
    EXPECT_EQ(machine.inGameBonusSymbol, 9);
    EXPECT_EQ(machine.scatterSymbol, 11);
    EXPECT_EQ(machine.wildSymbol, 13);
    EXPECT_FALSE(machine.UsesLongPaylineArt());
    EXPECT_TRUE(machine.UsesCountUpLoopSound());
    EXPECT_TRUE(machine.HasOwnLineSelectSound());
    EXPECT_EQ(machine.lineBetOverlayLeftPos.x, 45);
    EXPECT_EQ(machine.lineBetOverlayLeftPos.y, 2);
    EXPECT_EQ(machine.lineBetOverlayRightPos.x, 715);
    EXPECT_EQ(machine.lineBetOverlayRightPos.y, 2);
    // Both statistics blocks, one per balance mode, carry the game id 3.
    EXPECT_EQ(machine.sessionStats[0].words[StatisticsWord::GameId], 3u);
    EXPECT_EQ(machine.sessionStats[1].words[StatisticsWord::GameId], 3u);

    char text[64];
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "BETTER WHERE ITS WETTER!");
    machine.GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "DOLPHIN-SAFE SLOTS!");

    // The spin bonus grid is reels 2 to 4, reel by reel, top to bottom.
    for (int32_t cell = 0; cell < 9; ++cell) {
        // cellPositions runs reel by reel, three rows each, so an offset of 3 skips reel 1. For
        // example, cell 4 is cellPositions[7], the middle row of reel 3.
        EXPECT_EQ(machine.spinGridPoints[cell].x, machine.cellPositions[3 + cell].x) << cell;
        EXPECT_EQ(machine.spinGridPoints[cell].y, machine.cellPositions[3 + cell].y) << cell;
    }
    // The blowfish screen's first and last fish.
    EXPECT_EQ(machine.fishPositions[0].x, 18);
    EXPECT_EQ(machine.fishPositions[9].y, 197);
    EXPECT_EQ(machine.fishHitRects[5].x, 20);
    EXPECT_EQ(machine.fishHitRects[5].width, 110);
    EXPECT_EQ(machine.fishHitRects[5].height, 120);
}

// payTable rows are the symbol minus one, and columns are the count minus one. So row 12 is the
// wild 13, and [5][4] is five of symbol 6.
TEST_F(RezirOdoRodRules, PayTableAndStripFacts) {
    TestRezirOdoRod machine(nullptr, 0);
    const int32_t wildRow[5] = {2, 10, 100, 400, 2500};
    for (int32_t count = 0; count < 5; ++count)
        EXPECT_EQ(machine.payTable[12][count], wildRow[count]);
    EXPECT_EQ(machine.payTable[10][2], 10); // three scatters
    EXPECT_EQ(machine.payTable[5][4], 500); // five octopus

    // Reels 1 to 5: wilds, bonus symbols and scatters in each set.
    const int32_t wilds[2][5] = {{1, 2, 2, 3, 4}, {5, 5, 4, 4, 4}};
    const int32_t bonuses[5] = {0, 5, 4, 5, 0};
    const int32_t scatters[2][5] = {{2, 1, 2, 1, 2}, {2, 2, 2, 2, 2}};
    // balanceMode 0 is the real world and 1 the dream world. InitReelStrips rebuilds the strips
    // for the mode set, so wild and scatter counts are checked per set, while the bonus counts are
    // the same in both.
    for (uint8_t dreamWorld : {0, 1}) {
        machine.balanceMode = dreamWorld;
        machine.InitReelStrips();
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            int32_t counts[14] = {};
            for (int32_t position = 0; position < StripLength; ++position) {
                const int32_t symbol = machine.reelStrips[reel][position];
                ASSERT_GE(symbol, 1);
                ASSERT_LE(symbol, 13);
                ++counts[symbol];
                // Never two bonus symbols in one window.
                if (symbol != M::Bonus) continue;
                // The two positions after each bonus symbol are checked, wrapping with %
                // StripLength so the strip's end is compared with its start.
                for (int32_t gap = 1; gap < 3; ++gap)
                    EXPECT_NE(machine.reelStrips[reel][(position + gap) % StripLength], M::Bonus);
            }
            EXPECT_EQ(counts[M::Wild], wilds[dreamWorld][reel]) << int(dreamWorld) << reel;
            EXPECT_EQ(counts[M::Bonus], bonuses[reel]) << int(dreamWorld) << reel;
            EXPECT_EQ(counts[M::Scatter], scatters[dreamWorld][reel]) << int(dreamWorld) << reel;
            // PlusThree appears on no strip in either set.
            EXPECT_EQ(counts[M::PlusThree], 0);
        }
    }
}

// The bet is nine lines at 2 a line, so each expected win is the printed pay times 2.
TEST_F(RezirOdoRodRules, LineRule) {
    TestRezirOdoRod machine(nullptr, 0);
    machine.SetBet(9, 2);
    // Five wilds pay 2500 × 2 = 5000. Two wilds and three lobsters make five lobsters, 150 × 2 =
    // 300. Three wilds pay 100 × 2 = 200 against four clownfish at 60 × 2 = 120, so the wild run
    // is kept. A lone wild before zebra 8 pays 2 × 2 = 4, the same as two zebras, and the tie goes
    // to the zebra.
    const LineCase cases[] = {
        {"a wild alone before two that pay nothing", {13, 1, 2, 3, 4}, 4, M::Wild, 1, false},
        {"a wild before 9s pays alone", {13, 9, 9, 9, 1}, 4, M::Wild, 1, true},
        {"9 wild 9: the wild never stands in for 9", {9, 13, 9, 1, 1}, 0, 0, 0, false},
        {"five wilds", {13, 13, 13, 13, 13}, 5000, M::Wild, 5, true},
        {"two wilds lead five lobsters", {13, 13, 5, 5, 5}, 300, M::Lobster, 5, true},
        {"three wilds beat four clownfish", {13, 13, 13, 4, 1}, 200, M::Wild, 3, false},
        {"equal pays go to the symbol", {13, 8, 1, 2, 3}, 4, M::Zebra, 2, true},
        {"a scatter line pays nothing", {11, 13, 11, 11, 1}, 0, 0, 0, false},
        {"bonus symbols pay nothing on a line", {10, 10, 10, 1, 1}, 0, 0, 0, false},
        {"two starfish", {3, 3, 1, 2, 4}, 4, M::Starfish, 2, false},
    };
    ExpectLineCases(machine, cases);
}

// EvaluatePayline returns the counted run and flags the spin bonus only for three or more 9s from
// reel 1. A leading wild instead counts as a run of 1 and pays the wild's 2 at a bet of 1.
TEST_F(RezirOdoRodRules, RunsOfNineStartTheSpinBonusOnly) {
    TestRezirOdoRod machine(nullptr, 0);
    machine.SetBet(9, 1);
    struct Case {
        PaylineSymbols symbols;
        int32_t run;
        bool triggers;
    };
    const Case cases[] = {
        {{9, 9, 9, 1, 1}, 3, true},   {{9, 9, 9, 9, 9}, 5, true},   {{9, 9, 1, 1, 1}, 0, false},
        {{13, 9, 9, 9, 1}, 1, false}, {{9, 13, 9, 9, 1}, 0, false},
    };
    for (const Case& c : cases) {
        // Results are cleared between cases because one machine evaluates every line.
        machine.inGameBonusTriggered = 0;
        machine.lineSymbol[0] = 0;
        machine.lineWins[0] = 0;
        EXPECT_EQ(machine.EvaluatePayline(c.symbols, 0), c.run);
        EXPECT_EQ(machine.inGameBonusTriggered != 0, c.triggers);
        EXPECT_EQ(machine.lineWins[0], c.symbols[0] == M::Wild ? 2 : 0);
        if (c.triggers) {
            // A trigger replaces the line's symbol with the spin bonus symbol.
            EXPECT_EQ(machine.lineSymbol[0], M::InGameBonus);
        }
    }

    // At the maximum bet five wilds count in the session block of the current mode; below it not.
    for (int32_t bet : {4, 5}) {
        // A fresh machine per bet makes the five-wild count start at 0 each time. Bet 5 counts the
        // line and bet 4 does not.
        TestRezirOdoRod counting(nullptr, 0);
        counting.SetBet(9, bet);
        counting.EvaluatePayline({13, 13, 13, 13, 13}, 0);
        EXPECT_EQ(counting.CurrentSessionBlock().words[StatisticsWord::FiveWildLines], bet == 5 ? 1u : 0u);
    }
}

TEST_F(RezirOdoRodRules, GoldenSpinRealWorld) {
    TestRezirOdoRod machine(nullptr, 0);
    machine.balanceMode = 0;
    machine.InitReelStrips();
    machine.SetBet(9, 1);
    // These are real-world stops. At a bet of 1 the three line wins, 2 + 2 + 5, give a spinWin of
    // 9.
    machine.ShowStops({28, 7, 50, 6, 28});
    machine.Evaluate();
    // Line 3: a wild and a zebra fish (2); line 5: one wild (2); line 7: a wild and two zebra fish (5).
    const int32_t wins[9] = {0, 0, 2, 0, 2, 0, 5, 0, 0};
    const int32_t symbols[9] = {0, 0, M::Zebra, 0, M::Wild, 0, M::Zebra, 0, 0};
    for (int32_t line = 0; line < 9; ++line) {
        EXPECT_EQ(machine.lineWins[line], wins[line]) << line;
        EXPECT_EQ(machine.lineSymbol[line], symbols[line]) << line;
    }
    EXPECT_EQ(machine.lineRunLength[4], 1);
    EXPECT_EQ(machine.lineRunLength[6], 3);
    EXPECT_EQ(machine.lineWins[9], 0);
    EXPECT_EQ(machine.spinWin, 9);
    EXPECT_EQ(machine.wildInWin, 1);
    EXPECT_FALSE(machine.bonusTriggered);
    EXPECT_FALSE(machine.inGameBonusTriggered);
}

// With forcedOutcome 0 the forced spins alternate: spin bonus, blowfish, spin bonus. The spin
// bonus stops reels 1 to 3 at position 4. The blowfish stops reels 2 to 4 at 25, where bonus
// symbols show in row 2, the bottom row.
TEST_F(RezirOdoRodRules, ForcedOutcomesAlternateAndTriggerInBothSets) {
    for (uint8_t dreamWorld : {0, 1}) {
        TestRezirOdoRod machine(nullptr, 0);
        machine.balanceMode = dreamWorld;
        machine.InitReelStrips();
        machine.SetBet(9, 1);
        machine.forcedOutcome = 0;
        const bool spinBonusExpected[3] = {true, false, true};
        for (bool spinBonus : spinBonusExpected) {
            machine.forceFeature = 1;
            // The qualified call runs the machine's own ChooseReelStops rather than any override
            // in the test machine, and it uses up forceFeature.
            machine.RezirOdoRodSlotGameClass::ChooseReelStops();
            EXPECT_EQ(machine.forceFeature, 0);
            if (spinBonus) {
                for (int32_t reel = 0; reel < 3; ++reel)
                    EXPECT_EQ(machine.stopTargets[reel], 4);
            } else {
                for (int32_t reel = 1; reel < 4; ++reel)
                    EXPECT_EQ(machine.stopTargets[reel], 25);
            }
            machine.ShowStops(machine.stopTargets);
            machine.Evaluate();
            if (spinBonus) {
                EXPECT_TRUE(machine.inGameBonusTriggered) << int(dreamWorld);
                // The forced run of 9s counts at least three.
                EXPECT_GE(machine.featureTriggerCount, 3);
                EXPECT_EQ(machine.lineSymbol[0], M::InGameBonus);
            } else {
                EXPECT_TRUE(machine.bonusTriggered) << int(dreamWorld);
                for (int32_t reel = 1; reel < 4; ++reel)
                    EXPECT_EQ(machine.winCells[reel][2], 1);
            }
        }
        // Keys 2 to 7 start from the blowfish bonus, then the spin bonus follows.
        machine.forceFeature = 1;
        // Key 5 lies within keys 2 to 7, so blowfish stops are drawn and forcedOutcome goes back
        // to 0.
        machine.forcedOutcome = 5;
        machine.RezirOdoRodSlotGameClass::ChooseReelStops();
        EXPECT_EQ(machine.stopTargets[2], 25);
        EXPECT_EQ(machine.forcedOutcome, 0);
    }
}

TEST_F(RezirOdoRodRules, TheLongerRunOfNinesIsKept) {
    TestRezirOdoRod machine(nullptr, 0);
    machine.SetBet(9, 1);
    // Line 1 (middle row) holds 9 9 9 and line 2 (top row) 9 9 9 9.
    machine.SetWindow({{9, 9, 1}, {9, 9, 2}, {9, 9, 3}, {9, 4, 5}, {1, 6, 7}});
    machine.Evaluate();
    EXPECT_TRUE(machine.inGameBonusTriggered);
    EXPECT_EQ(machine.featureTriggerCount, 4);
    EXPECT_EQ(machine.lineSymbol[1], M::InGameBonus);
    EXPECT_EQ(machine.lineSymbol[0], -1);
    EXPECT_EQ(machine.lineRunLength[0], 0);
    for (int32_t reel = 0; reel < 4; ++reel)
        EXPECT_EQ(machine.winCells[reel][0], 1) << reel;
    // The middle row's cells are struck out, the one it shared with nothing included.
    for (int32_t reel = 0; reel < 3; ++reel)
        EXPECT_EQ(machine.winCells[reel][1], 0) << reel;

    // Two equal runs keep the lower line.
    machine.SetWindow({{9, 9, 1}, {9, 9, 2}, {9, 9, 3}, {1, 4, 5}, {1, 6, 7}});
    machine.Evaluate();
    EXPECT_EQ(machine.featureTriggerCount, 3);
    EXPECT_EQ(machine.lineSymbol[0], M::InGameBonus);
    EXPECT_EQ(machine.lineSymbol[1], -1);
}

TEST_F(RezirOdoRodRules, ScattersPayOnTheTotalBet) {
    TestRezirOdoRod machine(nullptr, 0);
    machine.SetBet(9, 2);
    // One scatter pays nothing. Three anywhere pay 10 times the total bet of 9 × 2 = 18, so 180
    // goes into slot 9.
    machine.SetWindow({{11, 1, 2}, {3, 4, 5}, {6, 7, 8}, {1, 2, 3}, {4, 5, 6}});
    machine.Evaluate();
    EXPECT_EQ(machine.lineWins[9], 0);
    machine.SetWindow({{11, 1, 2}, {3, 11, 5}, {6, 7, 8}, {1, 2, 3}, {4, 5, 11}});
    machine.Evaluate();
    EXPECT_EQ(machine.lineWins[9], 10 * 18);
}

} // namespace
