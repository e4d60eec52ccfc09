// The rules of "Didev Uva" worked out by hand from its tables: the line rule with its doubling wild,
// the scatter, both triggers, the strip sets, a golden spin and the developer outcomes.
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "tests/machines/DidevUva/DidevUvaFixture.h"
#include "tests/support/LineCases.h"

namespace {

using DidevUvaRules = DidevUvaTest;
using M = DidevUvaSlotGameClass;

// Checks the settings a new machine starts with: game id 28, also stamped into both session
// statistics blocks, nine lines with the scatter, tattoo bonus, ink bonus and free-spin results on
// indices 9 to 12 after them, the special symbols, a multiplier of 1 and empty ink meters.
TEST_F(DidevUvaRules, IdentityAndSettings) {
    TestDidevUva machine(nullptr, 0);
    EXPECT_EQ(machine.gameId, 28);
    EXPECT_STREQ(machine.GetTitle(), "Didev Uva");
    EXPECT_EQ(machine.lineCount, 9);
    EXPECT_EQ(machine.scatterLineIndex, 9);
    EXPECT_EQ(machine.bonusLineIndex, 10);
    EXPECT_EQ(machine.inGameBonusLineIndex, 11);
    EXPECT_EQ(machine.freeSpinLineIndex, 12);
    EXPECT_EQ(machine.payTablePageCount, 3);
    EXPECT_EQ(machine.bonusSymbol, 11);
    EXPECT_EQ(machine.inGameBonusSymbol, 4);
    EXPECT_EQ(machine.freeSpinSymbol, 4);
    EXPECT_EQ(machine.scatterSymbol, 10);
    EXPECT_EQ(machine.wildSymbol, 12);
    EXPECT_TRUE(machine.UsesLongPaylineArt());
    EXPECT_EQ(machine.freeSpinMultiplier, 1);
    for (float meter : machine.inkMeters)
        EXPECT_EQ(meter, 0.0f);
    EXPECT_EQ(machine.sessionStats[0].words[StatisticsWord::GameId], 28u);
    EXPECT_EQ(machine.sessionStats[1].words[StatisticsWord::GameId], 28u);
    char text[64];
    // The marquee text goes into a 64-byte buffer; argument 1 gives the title line and argument 0
    // the slogan.
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "DIDEV UVA!");
    machine.GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "GETTIN INK DONE!");
    // The tattoo board: column x 4 + row, 90-pixel cells from (40, 22).
    EXPECT_EQ(machine.tattooCellRects[0].x, 40);
    EXPECT_EQ(machine.tattooCellRects[0].y, 22);
    // Worked from the rule above: cell 5 is column 1, row 1, so x = 40 + 90 = 130 and y = 22 + 90
    // = 112; cell 31 is column 7, row 3, so x = 40 + 630 = 670 and y = 22 + 270 = 292.
    EXPECT_EQ(machine.tattooCellRects[5].x, 130);
    EXPECT_EQ(machine.tattooCellRects[5].y, 112);
    EXPECT_EQ(machine.tattooCellRects[31].x, 670);
    EXPECT_EQ(machine.tattooCellRects[31].y, 292);
}

// One machine is reused for every case, so each case sets all three flags before rebuilding the
// strips.
TEST_F(DidevUvaRules, StripSetFollowsModeAndFreeSpins) {
    TestDidevUva machine(nullptr, 0);
    // Reel 1 stop 9 tells the three sets apart: 9 RealWorld, 12 DreamWorld, 9 free spins; stop 16 of
    // reel 1 is 12 only in the free-spin set.
    struct Case {
        uint8_t mode;
        uint8_t triggered;
        uint8_t running;
        int32_t stop9;
        int32_t stop16;
    };
    // Mode 0 gives the RealWorld set and mode 1 the DreamWorld set; a triggered or a running
    // free-spin round picks the free-spin set, even in mode 1.
    for (const Case& c :
         {Case{0, 0, 0, 9, 8}, Case{1, 0, 0, 12, 8}, Case{0, 1, 0, 9, 12}, Case{1, 0, 1, 9, 12}}) {
        machine.balanceMode = c.mode;
        machine.freeSpinsTriggered = c.triggered;
        machine.freeSpinsRunning = c.running;
        // The set is chosen from the flags at the time of this call, so it is made again after
        // every change.
        machine.InitReelStrips();
        EXPECT_EQ(machine.reelStrips[0][9], c.stop9) << int{c.mode} << int{c.triggered} << int{c.running};
        EXPECT_EQ(machine.reelStrips[0][16], c.stop16) << int{c.mode} << int{c.triggered} << int{c.running};
    }
}

// Bet of 2 on each of the 9 lines, so every pay below is twice the table's figure before any wild
// doubling.
TEST_F(DidevUvaRules, LineRule) {
    TestDidevUva machine(nullptr, 0);
    machine.SetBet(9, 2);
    // Worked: 5 W 5 pays three lucks, 15 x 2 = 30, doubled by the wild to 60; W 7 x pays two
    // sevens, 5 x 2 x 2 = 20; two wilds pay 10 x 2 = 20 undoubled; five sevens pay 800 x 2 = 1600.
    const LineCase cases[] = {
        {"5 W 5: three lucks doubled", {M::Luck, M::Wild, M::Luck, M::Snake, M::Devil}, 60, M::Luck, 3, true},
        {"W W 10: two wilds", {M::Wild, M::Wild, M::Scatter, M::Luck, M::Luck}, 20, M::Wild, 2, false},
        {"W 7 x: two sevens doubled", {M::Wild, M::Seven, M::Devil, M::Luck, M::Luck}, 20, M::Seven, 2, true},
        {"W 1 x: nothing", {M::Wild, M::BlackCat, M::Devil, M::Luck, M::Luck}, 0, 0, 0, false},
        // W W 2 is a run of three devils: 5, doubled to 10 before the comparison, equal to two wilds' 10,
        // and equal pays go to the symbol.
        {"W W 2: equal pays go to the symbol",
         {M::Wild, M::Wild, M::Devil, M::Luck, M::Luck},
         20,
         M::Devil,
         3,
         true},
        {"W W 11: the bonus ends the wilds",
         {M::Wild, M::Wild, M::Bonus, M::Bonus, M::Bonus},
         20,
         M::Wild,
         2,
         false},
        {"three scatters pay nothing on a line",
         {M::Scatter, M::Scatter, M::Scatter, M::Luck, M::Luck},
         0,
         0,
         0,
         false},
        {"three bonus symbols pay nothing", {M::Bonus, M::Bonus, M::Bonus, M::Luck, M::Luck}, 0, 0, 0, false},
        {"three Dev Ev Iv pay nothing",
         {M::DevEvIv, M::DevEvIv, M::DevEvIv, M::Luck, M::Luck},
         0,
         0,
         0,
         false},
        {"one wild alone pays nothing", {M::Wild, M::Scatter, M::Luck, M::Luck, M::Luck}, 0, 0, 0, false},
        {"five sevens", {M::Seven, M::Seven, M::Seven, M::Seven, M::Seven}, 1600, M::Seven, 5, false},
    };
    // Each case is checked by the shared line-case helper against its pay, symbol, run length and
    // flag.
    ExpectLineCases(machine, cases);
}

TEST_F(DidevUvaRules, WildDoublingComesBeforeTheComparison) {
    TestDidevUva machine(nullptr, 0);
    machine.SetBet(9, 1);
    // W W 2 2 2: five devils 100, doubled 200, beat two wilds (10).
    machine.wildInWin = 0;
    // EvaluatePayline returns the length of the paying run, and the second argument selects the
    // line slot written in lineWins and lineSymbol.
    EXPECT_EQ(machine.EvaluatePayline({M::Wild, M::Wild, M::Devil, M::Devil, M::Devil}, 0), 5);
    EXPECT_EQ(machine.lineWins[0], 200);
    EXPECT_EQ(machine.lineSymbol[0], M::Devil);
    EXPECT_EQ(machine.wildInWin, 1);
    // W W W 2: four devils 25, doubled 50, lose to three wilds (200); the wilds' pay sets no flag.
    machine.spinWin = 0;
    // The three wilds' run wins here, so the returned length is 3, not the devils' 4.
    EXPECT_EQ(machine.EvaluatePayline({M::Wild, M::Wild, M::Wild, M::Devil, M::Luck}, 1), 3);
    EXPECT_EQ(machine.lineWins[1], 200);
    EXPECT_EQ(machine.lineSymbol[1], M::Wild);
}

// Free spins run with a multiplier of 2 and three scatters on reels 1, 3 and 5.
TEST_F(DidevUvaRules, FreeSpinMultiplierOnLinesAndScatters) {
    TestDidevUva machine(nullptr, 0);
    machine.SetBet(9, 1);
    machine.freeSpinsRunning = 1;
    machine.freeSpinMultiplier = 2;
    machine.SetWindow({{M::Scatter, 1, 2}, {6, 8, 9}, {M::Scatter, 1, 2}, {6, 8, 9}, {M::Scatter, 3, 5}});
    machine.Evaluate();
    // Worked: three scatters pay 2 x the total bet of 9 = 18, times the multiplier 2 = 36, booked
    // to the free-spin win and the scatter slot (index 9), not to spinWin.
    EXPECT_EQ(machine.lineWins[9], 4 * 9);
    EXPECT_EQ(machine.freeSpinWin, 4 * 9);
    EXPECT_EQ(machine.spinWin, 0);
    EXPECT_EQ(machine.scatterPaid, 1);
    // Lines too: 5 W 5 at 1 a line is 30, doubled again in these free spins.
    machine.spinWin = 0;
    machine.freeSpinWin = 0;
    // Worked: three lucks pay 15 at bet 1, doubled by the wild to 30, doubled again by the
    // multiplier to 60.
    EXPECT_EQ(machine.EvaluatePayline({M::Luck, M::Wild, M::Luck, M::Snake, M::Devil}, 0), 3);
    EXPECT_EQ(machine.lineWins[0], 60);
    EXPECT_EQ(machine.freeSpinWin, 60);
    // Outside free spins the multiplier is not applied.
    machine.freeSpinsRunning = 0;
    machine.SetWindow({{M::Scatter, 1, 2}, {6, 8, 9}, {M::Scatter, 1, 2}, {6, 8, 9}, {M::Scatter, 3, 5}});
    machine.Evaluate();
    // Without the multiplier the same scatters pay 18, and this time they go into spinWin.
    EXPECT_EQ(machine.lineWins[9], 2 * 9);
    EXPECT_EQ(machine.spinWin, 2 * 9);
}

// Five wilds pay 5000 x the line bet at either bet, but the five-wild counter rises only at a line
// bet of 5.
TEST_F(DidevUvaRules, FiveWildsCountOnlyAtTheMaximumBet) {
    for (int32_t bet : {5, 4}) {
        TestDidevUva machine(nullptr, 0);
        machine.SetBet(9, bet);
        const uint32_t before = machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines];
        machine.EvaluatePayline({M::Wild, M::Wild, M::Wild, M::Wild, M::Wild}, 0);
        EXPECT_EQ(machine.lineWins[0], 5000 * bet);
        // The counter is compared with its value before the call, so whatever it held beforehand
        // does not matter.
        EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines] - before,
                  bet == 5 ? 1u : 0u);
    }
}

// Each case lists the expected tattoo-bonus flag and ink-bonus flag for one window.
TEST_F(DidevUvaRules, Triggers) {
    struct Case {
        const char* name;
        int32_t window[ReelCount][RowCount];
        int32_t bonus;
        int32_t inGame;
    };
    const Case cases[] = {
        {"three bonus symbols",
         {{M::Bonus, 1, 2}, {6, 8, 9}, {1, M::Bonus, 2}, {6, 8, 9}, {1, 2, M::Bonus}},
         1,
         0},
        {"two bonus symbols", {{M::Bonus, 1, 2}, {6, 8, 9}, {1, 6, 2}, {6, 8, 9}, {1, 2, M::Bonus}}, 0, 0},
        {"Dev Ev Iv and a dice",
         {{1, 1, 2}, {6, 8, 9}, {1, M::Dice, 2}, {6, 8, 9}, {1, M::DevEvIv, 2}},
         0,
         1},
        {"Dev Ev Iv and a seven",
         {{1, 1, 2}, {6, 8, 9}, {M::Seven, 1, 2}, {6, 8, 9}, {M::DevEvIv, 1, 2}},
         0,
         1},
        {"Dev Ev Iv alone", {{1, 1, 2}, {6, 8, 9}, {1, 6, 2}, {6, 8, 9}, {1, M::DevEvIv, 2}}, 0, 0},
        {"a luck without Dev Ev Iv", {{1, 1, 2}, {6, 8, 9}, {1, M::Luck, 2}, {6, 8, 9}, {1, 6, 2}}, 0, 0},
    };
    for (const Case& c : cases) {
        // A fresh machine for each case, so no flag is carried over from the previous window.
        TestDidevUva machine(nullptr, 0);
        machine.SetBet(1, 1);
        machine.SetWindow(c.window);
        machine.Evaluate();
        machine.CheckBonusTrigger();
        machine.CheckInGameBonusTrigger();
        EXPECT_EQ(machine.bonusTriggered, c.bonus) << c.name;
        EXPECT_EQ(machine.inGameBonusTriggered, c.inGame) << c.name;
        // The ink bonus marks no cells.
        if (c.inGame) {
            EXPECT_EQ(machine.winCells[4][0] + machine.winCells[4][1] + machine.winCells[4][2], 0) << c.name;
        }
    }
}

// A DreamWorld spin worked by hand: the stops must show the listed window before the pays are
// checked.
TEST_F(DidevUvaRules, GoldenSpinDreamWorld) {
    TestDidevUva machine(nullptr, 0);
    machine.balanceMode = 1;
    machine.InitReelStrips();
    machine.SetBet(9, 1);
    machine.ShowStops({29, 25, 63, 45, 3});
    const int32_t window[ReelCount][RowCount] = {{12, 3, 6}, {12, 6, 5}, {6, 8, 3}, {6, 2, 8}, {5, 1, 7}};
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            ASSERT_EQ(machine.reelWindow[reel][row], window[reel][row]) << reel << " " << row;
    machine.Evaluate();
    // Line 2 (top): W W 6 6 -> four pinkies doubled 50; line 5: 6 6 6 -> 5; line 6: W W 8 8 -> four
    // skulls doubled 100; line 4 (W 6 3) and line 8 (3 W 8) pay nothing.
    const int32_t expected[9] = {0, 50, 0, 0, 5, 100, 0, 0, 0};
    const int32_t symbols[9] = {0, M::Pinky, 0, 0, M::Pinky, M::Skulls, 0, 0, 0};
    for (int32_t line = 0; line < 9; ++line) {
        EXPECT_EQ(machine.lineWins[line], expected[line]) << "line " << line + 1;
        EXPECT_EQ(machine.lineSymbol[line], symbols[line]) << "line " << line + 1;
    }
    // Worked: 50 + 5 + 100 = 155 over the nine lines.
    EXPECT_EQ(machine.spinWin, 155);
}

// Runs once for each strip set: 0 is RealWorld, 1 is DreamWorld and 2 is the free-spin set.
TEST_F(DidevUvaRules, DeveloperOutcomesAlternate) {
    for (uint8_t set : {0, 1, 2}) {
        TestDidevUva machine(nullptr, 0);
        machine.balanceMode = set == 1 ? 1 : 0;
        machine.freeSpinsTriggered = set == 2 ? 1 : 0;
        machine.InitReelStrips();
        machine.forceFeature = 1;
        machine.forcedOutcome = 0;
        // The qualified call runs this class's own ChooseReelStops directly, without virtual
        // dispatch to any override.
        machine.DidevUvaSlotGameClass::ChooseReelStops();
        // The force flag is used up by one choice, and the outcome index moves from 0 to 1.
        EXPECT_EQ(machine.forceFeature, 0);
        EXPECT_EQ(machine.forcedOutcome, 1);
        const int32_t stops0[ReelCount] = {machine.stopTargets[0], machine.stopTargets[1],
                                           machine.stopTargets[2], machine.stopTargets[3],
                                           machine.stopTargets[4]};
        machine.ShowStops(stops0);
        for (int32_t reel : {0, 2, 4})
            EXPECT_EQ(machine.reelWindow[reel][2], M::Bonus) << int{set} << " reel " << reel;
        machine.forceFeature = 1;
        machine.DidevUvaSlotGameClass::ChooseReelStops();
        EXPECT_EQ(machine.forcedOutcome, 0);
        // Outcome 1 stops reel 5 at 14 in every set, and the index returns to 0 for the next
        // forced spin.
        EXPECT_EQ(machine.stopTargets[4], 14);
        // Only the two base sets are checked for Dev Ev Iv in reel 5's middle row; the free-spin
        // set is not.
        if (set < 2) {
            const int32_t stops1[ReelCount] = {machine.stopTargets[0], machine.stopTargets[1],
                                               machine.stopTargets[2], machine.stopTargets[3],
                                               machine.stopTargets[4]};
            machine.ShowStops(stops1);
            EXPECT_EQ(machine.reelWindow[4][1], M::DevEvIv) << int{set};
        }
    }
}

} // namespace
