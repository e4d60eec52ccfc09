// The rules of "Varivid Ez Ede Rizod" worked out by hand from its tables: the line rule with its wild,
// the pay table, the scatter, both triggers, golden spins on both strip sets and the developer stops.
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "tests/machines/Zavarez/ZavarezFixture.h"

namespace {

using ZavarezRules = ZavarezTest;
using M = ZavarezSlotGameClass;
using Stops = std::array<int32_t, ReelCount>;
// Values passed as Ready's fourth argument to pick the strip set; the strip check below finds 1
// wild on reel 0 under RealWorld and 3 under DreamWorld.
constexpr uint8_t RealWorld = 0;
constexpr uint8_t DreamWorld = 1;

TEST_F(ZavarezRules, IdentityAndSettings) {
    TestZavarez machine(nullptr, 0);
    // gameId 0 is also written into both session statistics blocks, as the checks further down
    // require.
    EXPECT_EQ(machine.gameId, 0);
    EXPECT_STREQ(machine.GetTitle(), "Varivid Ez Ede Rizod");
    EXPECT_EQ(machine.lineCount, 9);
    // The nine paylines take indexes 0 to 8; the scatter, house bonus, in-game bonus and free-spin
    // wins sit at indexes 9 to 12 of the same win arrays, as lineWins[scatterLineIndex] is read in
    // the scatter checks.
    EXPECT_EQ(machine.scatterLineIndex, 9);
    EXPECT_EQ(machine.bonusLineIndex, 10);
    EXPECT_EQ(machine.inGameBonusLineIndex, 11);
    EXPECT_EQ(machine.freeSpinLineIndex, 12);
    EXPECT_EQ(machine.payTablePageCount, 3);
    EXPECT_EQ(machine.bonusSymbol, 10);
    EXPECT_EQ(machine.freeSpinSymbol, 9);
    EXPECT_EQ(machine.scatterSymbol, 11);
    // Both engine-level numbers are -1, yet symbol 12 acts as the wild in the line cases below, so
    // the wild handling lies in EvaluatePayline.
    EXPECT_EQ(machine.inGameBonusSymbol, -1);
    EXPECT_EQ(machine.wildSymbol, -1);
    // The line-bet overlays move from the engine's (46, 0) and (721, 0).
    EXPECT_EQ(machine.lineBetOverlayLeftPos.x, 52);
    EXPECT_EQ(machine.lineBetOverlayLeftPos.y, 6);
    EXPECT_EQ(machine.lineBetOverlayRightPos.x, 718);
    EXPECT_EQ(machine.lineBetOverlayRightPos.y, 5);
    EXPECT_EQ(machine.windowHotSpots[4].x, 602);
    EXPECT_EQ(machine.windowLightPositions[4].x, 588);
    EXPECT_EQ(machine.windowLightPositions[5].y, 334);
    EXPECT_EQ(machine.sessionStats[0].words[StatisticsWord::GameId], 0u);
    EXPECT_EQ(machine.sessionStats[1].words[StatisticsWord::GameId], 0u);
    char text[64];
    machine.GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "HAUNTED WINNINGS!");
    // Marquee indexes 1 and 7 both give SPOOKY SPINS!.
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "SPOOKY SPINS!");
    machine.GetMarqueeText(text, sizeof text, 7);
    EXPECT_STREQ(text, "SPOOKY SPINS!");
}

TEST_F(ZavarezRules, PayTableAsPrinted) {
    TestZavarez machine(nullptr, 0);
    // Rows are symbols 1 to 12 and columns pay 1 to 5 of a kind; rows 9 and 10, Spooky Spins and
    // the house, pay nothing on a line, row 11 is the scatter and row 12 the wild.
    const int32_t expected[12][5] = {
        {0, 5, 10, 20, 100}, {0, 0, 50, 100, 2031}, {0, 0, 30, 100, 1031}, {0, 0, 25, 70, 500},
        {0, 0, 10, 30, 150}, {0, 0, 20, 50, 300},   {0, 2, 5, 20, 100},    {0, 0, 10, 40, 200},
        {0, 0, 0, 0, 0},     {0, 0, 0, 0, 0},       {0, 2, 5, 20, 90},     {0, 10, 100, 2000, 3131},
    };
    // Every symbol past 12, up to MaxSymbols, must have an all-zero row.
    for (int32_t symbol = 0; symbol < MaxSymbols; ++symbol)
        for (int32_t count = 0; count < ReelCount; ++count)
            EXPECT_EQ(machine.payTable[symbol][count], symbol < 12 ? expected[symbol][count] : 0)
                << "symbol " << symbol + 1 << " count " << count + 1;
}

TEST_F(ZavarezRules, StripsOfEachModeKeepTheFeatureSymbolsApart) {
    TestZavarez machine(nullptr, 0);
    for (uint8_t mode : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(static_cast<int>(mode));
        // Ready with a mode loads that mode's strips into reelStrips; the same machine is reused
        // for both modes.
        machine.Ready(1000, 9, 1, mode);
        int32_t wilds = 0;
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            for (int32_t position = 0; position < StripLength; ++position) {
                const int32_t symbol = machine.reelStrips[reel][position];
                // Wilds are counted on reel 0 only.
                if (symbol == M::Wild && reel == 0) ++wilds;
                // Spooky Spins may sit only on reels 0 and 4, and the house only on reels 0, 2 and
                // 4.
                if (symbol == M::SpookySpins) {
                    EXPECT_TRUE(reel == 0 || reel == 4) << reel;
                }
                if (symbol == M::HouseBonus) {
                    EXPECT_TRUE(reel % 2 == 0) << reel;
                }
                // At most one of each feature symbol on view.
                if (symbol < M::SpookySpins) continue;
                // Only symbols numbered from SpookySpins up are checked, each against the next two
                // positions, wrapping past the strip end through the modulo, which covers every
                // three-row window.
                for (int32_t near = 1; near <= 2; ++near)
                    EXPECT_NE(machine.reelStrips[reel][(position + near) % StripLength], symbol)
                        << reel << " " << position;
            }
        }
        EXPECT_EQ(wilds, mode == DreamWorld ? 3 : 1);
    }
    // Two spot checks against the printed lists: DreamWorld reel 4 at 15 and RealWorld reel 2 at 28.
    machine.Ready(1000, 9, 1, DreamWorld);
    EXPECT_EQ(machine.reelStrips[3][15], 12);
    machine.Ready(1000, 9, 1, RealWorld);
    EXPECT_EQ(machine.reelStrips[1][28], 1);
}

// ----- The line rule, one line at a time -----

struct LineCase {
    const char* name;
    // Five symbol numbers, reel 0 first.
    PaylineSymbols symbols;
    int32_t bet;
    // The run length EvaluatePayline returns: how many leading symbols the paid combination
    // counts, 0 when nothing pays.
    int32_t result;
    // Credits expected in lineWins[0] and in spinWin: the pay table entry times the bet per line.
    int32_t credits;
    int32_t symbol;
    // Whether wildInWin is set afterwards.
    bool wildUsed;
};

// Wilds alone are paid through the symbol branch from the wild row, so they count as a wild's help;
// only a wild pay strictly above the symbol pay is paid as the wilds' own.
TEST_F(ZavarezRules, LineRuleByHand) {
    // Worked numbers: in 3 12 3 3 5 the wild stands for a gargoyle, four gargoyles pay 100 and the
    // run is 4; three wilds beat four rocking chairs because the wild row pays 100 for three
    // against 20 for four chairs.
    const LineCase cases[] = {
        {"two wilds then a scatter", {12, 12, 11, 3, 4}, 1, 2, 10, 12, true},
        {"a scatter leads", {11, 12, 12, 3, 4}, 1, 0, 0, 0, false},
        {"wilds make five of the dude", {12, 12, 2, 2, 2}, 1, 5, 2031, 2, true},
        {"three wilds beat four rocking chairs", {12, 12, 12, 7, 3}, 1, 3, 100, 12, false},
        {"five wilds", {12, 12, 12, 12, 12}, 1, 5, 3131, 12, true},
        {"a house leads", {10, 12, 12, 12, 12}, 1, 0, 0, 0, false},
        {"houses alone", {10, 10, 10, 4, 4}, 1, 0, 0, 0, false},
        {"Spooky Spins symbol and four wilds", {9, 12, 12, 12, 12}, 1, 0, 0, 0, false},
        {"a house ends the wilds", {12, 12, 10, 10, 10}, 1, 2, 10, 12, true},
        {"a wild inside a run", {3, 12, 3, 3, 5}, 1, 4, 100, 3, true},
        {"two candlesticks", {1, 1, 2, 3, 4}, 1, 2, 5, 1, false},
        {"two rocking chairs at 3 a line", {7, 7, 2, 3, 4}, 3, 2, 6, 7, false},
        {"two dudes pay nothing", {2, 2, 3, 4, 5}, 1, 0, 0, 0, false},
        {"four spiders at 2 a line", {8, 8, 8, 8, 1}, 2, 4, 80, 8, false},
        {"five gargoyles", {3, 3, 3, 3, 3}, 1, 5, 1031, 3, false},
        {"five nooses", {4, 4, 4, 4, 4}, 1, 5, 500, 4, false},
        {"three paintings", {5, 5, 5, 1, 1}, 1, 3, 10, 5, false},
        {"four rats", {6, 6, 6, 6, 2}, 1, 4, 50, 6, false},
        {"one wild", {12, 4, 5, 6, 7}, 1, 0, 0, 0, false},
    };
    // A fresh machine per case, so no earlier win is left in lineWins or spinWin.
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestZavarez machine(nullptr, 0);
        // Nine lines at c.bet credits each; for four spiders at 2 a line, 40 from the pay table
        // times 2 gives 80.
        machine.SetBet(9, c.bet);
        // Evaluated as payline 0, so its credits land in lineWins[0] and lineSymbol[0].
        EXPECT_EQ(machine.EvaluatePayline(c.symbols, 0), c.result);
        EXPECT_EQ(machine.lineWins[0], c.credits);
        EXPECT_EQ(machine.spinWin, c.credits);
        if (c.credits > 0) {
            EXPECT_EQ(machine.lineSymbol[0], c.symbol);
        }
        EXPECT_EQ(machine.wildInWin != 0, c.wildUsed);
    }
}

TEST_F(ZavarezRules, FiveWildsCountAJackpotOnlyAtTheMaximumBet) {
    // At 5 a line five wilds pay 3131 * 5 = 15655 and add one FiveWildLines count; at 4 a line
    // they pay 12524 and add none.
    for (int32_t bet : {5, 4}) {
        SCOPED_TRACE(bet);
        TestZavarez machine(nullptr, 0);
        machine.SetBet(9, bet);
        // Line index 3 is used, so the win is read from lineWins[3].
        EXPECT_EQ(machine.EvaluatePayline({12, 12, 12, 12, 12}, 3), 5);
        EXPECT_EQ(machine.lineWins[3], 3131 * bet);
        EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines], bet == 5 ? 1u : 0u);
    }
}

// ----- Scatters and triggers on made-up windows -----

TEST_F(ZavarezRules, ScattersPayTimesTheTotalBet) {
    struct Case {
        int32_t scatters;
        int32_t credits;
    };
    // With 2 a line on 9 lines the total bet is 18; two, three and five scatters pay 2, 5 and 90
    // times it from the scatter row, and one pays 0.
    for (const Case& c : {Case{1, 0}, Case{2, 18 * 2}, Case{3, 18 * 5}, Case{5, 18 * 90}}) {
        SCOPED_TRACE(c.scatters);
        TestZavarez machine(nullptr, 0);
        machine.SetBet(9, 2);
        int32_t columns[ReelCount][RowCount] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 1}, {2, 3, 4}, {5, 6, 7}};
        // Scatters go on the first c.scatters reels, each on row reel % 3, so reel 0 always gets
        // it on row 0.
        for (int32_t reel = 0; reel < c.scatters; ++reel)
            columns[reel][reel % RowCount] = M::ChestBats;
        machine.SetWindow(columns);
        machine.Evaluate();
        EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], c.credits);
        EXPECT_EQ(machine.scatterPaid, c.credits > 0 ? 1 : 0);
        // Cell (0, 0) holds the first scatter, so it is marked as winning only when the scatter
        // pays; a lone scatter leaves it unmarked.
        EXPECT_EQ(machine.winCells[0][0], c.credits > 0 ? 1 : 0);
    }
}

TEST_F(ZavarezRules, TriggersOnMadeUpWindows) {
    struct Case {
        const char* name;
        int32_t columns[ReelCount][RowCount];
        bool bonus;
        bool freeSpins;
    };
    // The cases show the triggers: three houses anywhere in the window start the house bonus,
    // Spooky Spins on both reel 0 and reel 4 give 7 free spins, and one window can start both.
    const Case cases[] = {
        {"three houses", {{10, 1, 2}, {3, 4, 5}, {6, 10, 7}, {8, 1, 2}, {3, 4, 10}}, true, false},
        {"two houses", {{10, 1, 2}, {3, 4, 5}, {6, 1, 7}, {8, 1, 2}, {3, 4, 10}}, false, false},
        {"Spooky Spins on reels 1 and 5",
         {{1, 9, 2}, {3, 4, 5}, {6, 1, 7}, {8, 1, 2}, {9, 4, 3}},
         false,
         true},
        {"Spooky Spins on reel 1 only",
         {{1, 9, 2}, {3, 4, 5}, {6, 1, 7}, {8, 1, 2}, {3, 4, 5}},
         false,
         false},
        {"both", {{10, 9, 2}, {3, 4, 5}, {10, 1, 7}, {8, 1, 2}, {9, 4, 10}}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestZavarez machine(nullptr, 0);
        machine.Ready();
        machine.SetWindow(c.columns);
        machine.Evaluate();
        EXPECT_EQ(machine.bonusTriggered != 0, c.bonus);
        EXPECT_EQ(machine.freeSpinsTriggered != 0, c.freeSpins);
        EXPECT_EQ(machine.freeSpinsLeft, c.freeSpins ? 7 : 0);
        EXPECT_EQ(machine.inGameBonusTriggered, 0);
        // Each trigger symbol in the window must be marked in winCells exactly when its feature
        // triggered, so two houses stay unmarked.
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row) {
                const int32_t symbol = c.columns[reel][row];
                if (symbol == M::HouseBonus) {
                    EXPECT_EQ(machine.winCells[reel][row] != 0, c.bonus);
                }
                if (symbol == M::SpookySpins) {
                    EXPECT_EQ(machine.winCells[reel][row] != 0, c.freeSpins);
                }
            }
        // Any trigger sets featureStartDelay to 3000; a window with none leaves it 0.
        machine.SetFeatureStartDelay();
        EXPECT_EQ(machine.featureStartDelay, c.bonus || c.freeSpins ? 3000 : 0);
    }
}

// ----- Golden spins -----

struct GoldenSpin {
    const char* name;
    uint8_t mode;
    // The stop position of each of the five reels, given to RestOn.
    Stops stops;
    // The expected spinWin, the sum of the listed line credits, for example 30 + 30 = 60 for the
    // DreamWorld spin.
    int32_t total;
    std::vector<std::array<int32_t, 4>> lines; // line from 1, credits, symbol, run
    bool wildInWin;
};

TEST_F(ZavarezRules, GoldenSpinsByHand) {
    const GoldenSpin spins[] = {
        // Line 7 reads 12 2 12 7 6: three of the dude with a wild, the wild's own pay of one is 0.
        {"RealWorld dude", RealWorld, {11, 3, 12, 40, 25}, 50, {{7, 50, 2, 3}}, true},
        // Line 4 reads 12 12 7 1 3: the two wilds (10) beat three rocking chairs (5); line 5 reads 7 12 3:
        // two rocking chairs with a wild.
        {"RealWorld wilds", RealWorld, {13, 12, 41, 41, 27}, 12, {{4, 10, 12, 2}, {5, 2, 7, 2}}, true},
        // Line 1 reads 5 12 5 5 7: four paintings; line 4 reads 12 12 3 5 5: three gargoyles (30) beat
        // two wilds (10).
        {"DreamWorld", DreamWorld, {27, 32, 27, 63, 14}, 60, {{1, 30, 5, 4}, {4, 30, 3, 3}}, true},
        // Line 1 reads 8 8 8 8 5 at the developer's Spooky Spins stops: four spiders and the trigger.
        {"RealWorld Spooky Spins stops", RealWorld, {18, 5, 5, 5, 18}, 40, {{1, 40, 8, 4}}, false},
    };
    for (const GoldenSpin& g : spins) {
        SCOPED_TRACE(g.name);
        TestZavarez machine(nullptr, 0);
        machine.Ready(1000, 9, 1, g.mode);
        machine.RestOn(g.stops);
        machine.Evaluate();
        EXPECT_EQ(machine.spinWin, g.total);
        int32_t paying = 0;
        // Only the nine paylines are counted, so the listed lines must be the only ones that pay;
        // the Spooky Spins stops total just the 40 from four spiders, with nothing added for the
        // trigger.
        for (int32_t line = 0; line < 9; ++line)
            if (machine.lineWins[line] > 0) ++paying;
        EXPECT_EQ(paying, static_cast<int32_t>(g.lines.size()));
        // Line numbers in the table start from 1, hence the line - 1 index.
        for (const auto& [line, credits, symbol, run] : g.lines) {
            EXPECT_EQ(machine.lineWins[line - 1], credits) << line;
            EXPECT_EQ(machine.lineSymbol[line - 1], symbol) << line;
            EXPECT_EQ(machine.lineRunLength[line - 1], run) << line;
        }
        EXPECT_EQ(machine.wildInWin != 0, g.wildInWin);
    }
}

TEST_F(ZavarezRules, AGoldenSpinPaysTheMeter) {
    TestZavarez machine(nullptr, 0);
    // Starting from 1000 credits at 2 a line on 9 lines, one spin costs 18.
    machine.Ready(1000, 9, 2, RealWorld);
    // The stops of the RealWorld dude spin, which pays 50 at 1 a line, so at 2 a line it must pay
    // 100.
    machine.scriptedStops = {{11, 3, 12, 40, 25}};
    machine.Spin();
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinState == SpinState::ShowWins; }, 20000));
    EXPECT_EQ(machine.spinWin, 100);
    // The meter must settle at 1000 - 18 + 100 = 1082 once the win is added.
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.creditMeter == 1000 - 18 + 100; }, 60000));
}

// ----- The developer keys -----

TEST_F(ZavarezRules, ForcedOutcomesAlternateOnBothSets) {
    for (uint8_t mode : {RealWorld, DreamWorld}) {
        SCOPED_TRACE(static_cast<int>(mode));
        TestZavarez machine(nullptr, 0);
        machine.Ready(1000, 9, 1, mode);
        for (int32_t spin = 0; spin < 3; ++spin) {
            const bool house = spin % 2 == 0;
            // forceFeature is set before each call and must read 0 after it, so each request is
            // used once.
            machine.forceFeature = 1;
            // The qualified call runs ZavarezSlotGameClass's own ChooseReelStops directly,
            // skipping any override the test machine may have.
            machine.ZavarezSlotGameClass::ChooseReelStops();
            EXPECT_EQ(machine.forceFeature, 0);
            // forcedOutcome alternates, starting with the house: 1 on spins 0 and 2, 0 on spin 1.
            EXPECT_EQ(machine.forcedOutcome, house ? 1 : 0);
            Stops stops;
            // stopTargets holds the chosen stops; copying them into a Stops array lets RestOn set
            // the window those stops give.
            std::copy(std::begin(machine.stopTargets), std::end(machine.stopTargets), stops.begin());
            machine.RestOn(stops);
            for (int32_t reel : {0, 2, 4}) {
                // The house outcome stops reels 0, 2 and 4 at 3; the Spooky Spins outcome stops
                // reels 0 and 4 at 18 and leaves reel 2 unchecked.
                if (house) {
                    EXPECT_EQ(stops[reel], 3) << reel;
                } else if (reel != 2) {
                    EXPECT_EQ(stops[reel], 18) << reel;
                }
            }
            // The bottom row shows the house on reels 1, 3 and 5, or the Spooky Spins symbol on 1 and 5.
            EXPECT_EQ(machine.reelWindow[0][2], house ? M::HouseBonus : M::SpookySpins);
            EXPECT_EQ(machine.reelWindow[4][2], house ? M::HouseBonus : M::SpookySpins);
            if (house) {
                EXPECT_EQ(machine.reelWindow[2][2], M::HouseBonus);
            }
            // Evaluating the forced window must start exactly the feature that was forced and not
            // the other.
            machine.Evaluate();
            EXPECT_EQ(machine.bonusTriggered != 0, house);
            EXPECT_EQ(machine.freeSpinsTriggered != 0, !house);
        }
    }
}

} // namespace
