// "Doruve" rules: the line rule with its doubling wild, golden spins in both strip sets worked out by
// hand from the machine's tables, the scatter, the free-spin trigger and its retrigger, and the
// developer force.
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "tests/machines/Mirage/MirageFixture.h"
#include "tests/support/LineCases.h"

namespace {

using MirageRules = MirageTest;
using M = MirageSlotGameClass;

TEST_F(MirageRules, IdentityAndSettings) {
    TestMirage machine(nullptr, 0);
    EXPECT_STREQ(machine.GetTitle(), "Doruve");
    EXPECT_EQ(machine.gameId, 35);
    EXPECT_EQ(machine.lineCount, 9);
    EXPECT_EQ(machine.scatterLineIndex, 9);
    EXPECT_EQ(machine.bonusLineIndex, 10);
    EXPECT_EQ(machine.freeSpinLineIndex, 11);
    EXPECT_EQ(machine.payTablePageCount, 3);
    EXPECT_EQ(machine.bonusSymbol, 9);
    EXPECT_EQ(machine.freeSpinSymbol, 9);
    EXPECT_EQ(machine.scatterSymbol, 8);
    EXPECT_EQ(machine.wildSymbol, 10);
    EXPECT_EQ(machine.featureStartDelay, 3000);
    EXPECT_TRUE(machine.UsesLongPaylineArt());
    EXPECT_EQ(machine.sessionStats[0].words[StatisticsWord::GameId], 35);
    EXPECT_EQ(machine.sessionStats[1].words[StatisticsWord::GameId], 35);
    char text[32];
    machine.GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "MIRAGE!");
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "HEAT WAVES OF WINNING!");
    // Symbols 6 and 7 (the two drinks in the pay table) are the only ones of 1 to 10 that do not
    // animate.
    for (int32_t symbol = 1; symbol <= 10; ++symbol)
        EXPECT_EQ(machine.CanAnimateSymbol(symbol), symbol != 6 && symbol != 7) << symbol;
}

// Each case is one line's five symbols with the expected credits, paying symbol and run length;
// the flag marks the cases a wild doubled. At 2 credits per line, "W W W 6 6" is the coconut's 500
// x 2 x 2 = 2000, while "W W W W 2" keeps the wild row's 500 x 2 = 1000 undoubled.
TEST_F(MirageRules, LineRule) {
    TestMirage machine(nullptr, 0);
    // Nine lines at 2 credits, so every pay below is the table value times 2. For example, five
    // Bongos pay 200 x 2 = 400.
    machine.SetBet(9, 2);
    const LineCase cases[] = {
        // The Part's cases: the scatter ends a run of wilds, which pays its own row.
        {"W W 8 x x", {10, 10, 8, 1, 2}, 20, 10, 2, false},
        {"W W W 6 6: coconut for five, doubled", {10, 10, 10, 6, 6}, 2000, 6, 5, true},
        {"W W W W 2: four wilds beat the dolphin's 400", {10, 10, 10, 10, 2}, 1000, 10, 4, false},
        {"1 1 W 8 x: bongos for three, doubled", {1, 1, 10, 8, 3}, 40, 1, 3, true},
        {"8 W W W W", {8, 10, 10, 10, 10}, 0, 0, 0, false},
        {"9 W W W W", {9, 10, 10, 10, 10}, 0, 0, 0, false},
        {"five wilds", {10, 10, 10, 10, 10}, 6000, 10, 5, false},
        // The wild row is compared with the symbol pay before the doubling: 10 beats the tropical
        // drink's 5, though doubled it would tie.
        {"W W 7 x x", {10, 10, 7, 1, 2}, 20, 10, 2, false},
        {"W W 6 x x: 100 beats 10", {10, 10, 6, 1, 2}, 200, 6, 3, true},
        {"W 2 x: one wild pays nothing of its own", {10, 2, 5, 1, 1}, 12, 2, 2, true},
        {"6 W 6 W 6", {6, 10, 6, 10, 6}, 2000, 6, 5, true},
        {"2 W 8", {2, 10, 8, 1, 1}, 12, 2, 2, true},
        {"8 8 8 8 8 pays only as a scatter", {8, 8, 8, 8, 8}, 0, 0, 0, false},
        {"9 9 9 1 1", {9, 9, 9, 1, 1}, 0, 0, 0, false},
        // Rows of the pay table without a wild.
        {"1 1 1 1 1", {1, 1, 1, 1, 1}, 400, 1, 5, false},
        {"1 1 2", {1, 1, 2, 2, 2}, 0, 0, 0, false},
        {"2 2 3", {2, 2, 3, 3, 3}, 6, 2, 2, false},
        {"3 3 3 1", {3, 3, 3, 1, 1}, 30, 3, 3, false},
        {"4 4 4 4 4", {4, 4, 4, 4, 4}, 300, 4, 5, false},
        {"5 5 5 5 2", {5, 5, 5, 5, 2}, 200, 5, 4, false},
        {"6 6 1", {6, 6, 1, 1, 1}, 10, 6, 2, false},
        {"7 7 7 7 1", {7, 7, 7, 7, 1}, 40, 7, 4, false},
    };
    ExpectLineCases(machine, cases);
}

// The five-wild statistic rises only at the full nine lines with a bet of 5. The line's pay, 3000
// per credit bet, does not depend on that.
TEST_F(MirageRules, FiveWildsCountOnlyAtNineLinesOfFive) {
    TestMirage machine(nullptr, 0);
    // This reads the live session word each time, so the before/after difference isolates the one
    // evaluation made in each pass.
    auto fiveWildLines = [&] { return machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines]; };
    for (const auto& [lines, bet, counted] :
         {std::tuple{9, 5, 1}, std::tuple{9, 4, 0}, std::tuple{8, 5, 0}}) {
        SCOPED_TRACE(std::to_string(lines) + " x " + std::to_string(bet));
        const int32_t before = fiveWildLines();
        machine.SetBet(lines, bet);
        // Line wins are cleared so that lineWins[0] holds only this evaluation and not the
        // previous pass's bet.
        machine.ClearWins();
        EXPECT_EQ(machine.EvaluatePayline({10, 10, 10, 10, 10}, 0), 5);
        EXPECT_EQ(machine.lineWins[0], 3000 * bet);
        EXPECT_EQ(fiveWildLines() - before, counted);
    }
}

// One spin evaluated on a window set from stop targets, with what the tables say it pays.
struct GoldenSpin {
    const char* name;
    uint8_t dreamWorld;
    // These are the stop targets for each reel, from which ShowStops sets the window.
    int32_t stops[ReelCount];
    int32_t window[ReelCount][RowCount];                  // top to bottom, as read off the strips
    // The key is the 1-based line number, and the value is credits per credit of line bet with the
    // paying symbol.
    std::map<int32_t, std::pair<int32_t, int32_t>> lines; // line number: credits per line bet, symbol
    // This is the scatter pay as a multiple of the total bet, 0 when there are fewer than three
    // scatters.
    int32_t scatterTimesTotalBet;
    // This is the number of free spins awarded: 9 in RealWorld and 11 in DreamWorld.
    int32_t freeSpins; // 0: no trigger
};

TEST_F(MirageRules, GoldenSpins) {
    const GoldenSpin spins[] = {
        {"coconut drinks with and without a wild, three scatters",
         0,
         {51, 22, 38, 55, 51},
         {{8, 6, 2}, {10, 6, 1}, {5, 3, 9}, {7, 8, 6}, {8, 6, 2}},
         {{1, {5, 6}}, {8, {10, 6}}},
         3,
         0},
        {"two wilds beat a tropical drink helped by them",
         1,
         {8, 21, 32, 5, 44},
         {{7, 10, 9}, {1, 10, 6}, {1, 7, 9}, {7, 1, 2}, {4, 7, 3}},
         {{1, {10, 10}}, {9, {10, 6}}},
         0,
         0},
        {"the forced stops, real",
         0,
         {9, 9, 9, 9, 9},
         {{5, 9, 2}, {1, 4, 7}, {5, 9, 2}, {1, 4, 7}, {5, 9, 2}},
         {},
         0,
         9},
        {"the forced stops, dream",
         1,
         {9, 9, 9, 9, 9},
         {{10, 9, 2}, {1, 4, 7}, {5, 9, 2}, {1, 4, 7}, {5, 9, 2}},
         {},
         0,
         11},
    };
    for (const GoldenSpin& spin : spins) {
        SCOPED_TRACE(spin.name);
        // A fresh machine per spin keeps the mode's strips and the previous spin's wins from
        // carrying over.
        TestMirage machine(nullptr, 0);
        machine.balanceMode = spin.dreamWorld;
        // The strips must be built after balanceMode is set, or the window is read off the other
        // mode's strips.
        machine.InitReelStrips();
        machine.SetBet(9, 2);
        machine.ClearWins();
        machine.ShowStops(spin.stops);
        // The window is asserted first, so a changed strip fails here rather than as a puzzling
        // pay mismatch.
        for (int reel = 0; reel < ReelCount; ++reel)
            for (int row = 0; row < RowCount; ++row)
                ASSERT_EQ(machine.reelWindow[reel][row], spin.window[reel][row]) << reel << "," << row;
        machine.EvaluateWins();
        int32_t total = 0;
        for (int32_t line = 0; line < 9; ++line) {
            const auto found = spin.lines.find(line + 1);
            // Table credits are multiplied by the line bet of 2. For example, the coconut drink
            // for three is 50 per credit, giving 100.
            const int32_t credits = found == spin.lines.end() ? 0 : found->second.first * 2;
            EXPECT_EQ(machine.lineWins[line], credits) << "line " << line + 1;
            if (credits) {
                EXPECT_EQ(machine.lineSymbol[line], found->second.second) << "line " << line + 1;
            }
            total += credits;
        }
        // The total bet is 9 lines x 2 = 18, so three scatters pay 3 x 18 = 54.
        EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], spin.scatterTimesTotalBet * 18);
        EXPECT_EQ(machine.spinWin, total + spin.scatterTimesTotalBet * 18);
        EXPECT_EQ(machine.freeSpinsTriggered, spin.freeSpins ? 1 : 0);
        EXPECT_EQ(machine.bonusTriggered, 0);
        if (spin.freeSpins) {
            EXPECT_EQ(machine.freeSpinsLeft, spin.freeSpins);
        }
    }
}

TEST_F(MirageRules, ScattersPayOnTheTotalBetFromThree) {
    TestMirage machine(nullptr, 0);
    for (const auto& [scatters, times] :
         {std::pair{2, 0}, std::pair{3, 3}, std::pair{4, 20}, std::pair{5, 90}}) {
        SCOPED_TRACE(scatters);
        // The base window holds no 8, so the only scatters counted are the ones placed below.
        int32_t columns[ReelCount][RowCount] = {{1, 2, 3}, {4, 5, 6}, {7, 1, 2}, {3, 4, 5}, {6, 7, 1}};
        // One scatter goes on each of the first `scatters` reels, in row reel % 3, so reel 1
        // always gets its scatter in the top row.
        for (int32_t reel = 0; reel < scatters; ++reel)
            columns[reel][reel % RowCount] = 8;
        machine.SetWindow(columns);
        // The total bet is 27 here, so four scatters pay 20 x 27 = 540 and two pay nothing.
        machine.SetBet(9, 3);
        machine.ClearWins();
        machine.PayScatters();
        EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], times * 27);
        // Reel 1's top cell holds a scatter in every pass, but it is marked only when the scatters
        // paid.
        EXPECT_EQ(machine.winCells[0][0], times ? 1 : 0);
    }
}

TEST_F(MirageRules, BonusOnReelsOneThreeAndFiveStartsFreeSpinsByMode) {
    struct Case {
        const char* name;
        int32_t columns[ReelCount][RowCount];
        uint8_t dreamWorld;
        int32_t freeSpins;
    };
    for (const Case& c : {
             // These cases put the Bonus on reel 1 top, reel 3 middle and reel 5 bottom. The "1,
             // 2, 3" case lacks reel 5, and the "1 and 5" case lacks reel 3, so neither triggers.
             Case{"1, 3, 5 real", {{9, 1, 2}, {3, 4, 5}, {6, 9, 7}, {1, 2, 3}, {4, 5, 9}}, 0, 9},
             Case{"1, 3, 5 dream", {{9, 1, 2}, {3, 4, 5}, {6, 9, 7}, {1, 2, 3}, {4, 5, 9}}, 1, 11},
             Case{"1, 2, 3", {{9, 1, 2}, {3, 9, 5}, {6, 9, 7}, {1, 2, 3}, {4, 5, 6}}, 0, 0},
             Case{"1 and 5", {{9, 1, 2}, {3, 4, 5}, {6, 1, 7}, {1, 2, 3}, {4, 5, 9}}, 1, 0},
         }) {
        SCOPED_TRACE(c.name);
        TestMirage machine(nullptr, 0);
        machine.balanceMode = c.dreamWorld;
        machine.SetWindow(c.columns);
        machine.SetBet(9, 1);
        machine.ClearWins();
        // freeSpinsLeft is zeroed so the count read afterwards is only what this evaluation
        // awarded.
        machine.freeSpinsLeft = 0;
        machine.EvaluateWins();
        EXPECT_EQ(machine.freeSpinsTriggered, c.freeSpins ? 1 : 0);
        EXPECT_EQ(machine.freeSpinsLeft, c.freeSpins);
        if (c.freeSpins) {
            // The marked cells are exactly where the three Bonus symbols sit in the trigger
            // window.
            EXPECT_EQ(machine.winCells[0][0], 1);
            EXPECT_EQ(machine.winCells[2][1], 1);
            EXPECT_EQ(machine.winCells[4][2], 1);
        }
    }
}

TEST_F(MirageRules, RetriggerAddsFiveWithoutAPauseAndShowsTheCount) {
    TestMirage machine(nullptr, 0);
    // EnterFreeSpins clears the mask, so a single mark is added below to give the comparison
    // something to keep.
    machine.EnterFreeSpins(2);
    uint8_t maskBefore[ReelCount][StripLength];
    std::copy(&M::MirageMask[0][0], &M::MirageMask[0][0] + ReelCount * StripLength, &maskBefore[0][0]);
    M::MirageMask[0][3] = 1;
    maskBefore[0][3] = 1;
    machine.SetBet(9, 1);
    // These are the forced trigger stops, which show the Bonus on reels 1, 3 and 5, as in the
    // golden spins.
    machine.scriptedStops.push_back({9, 9, 9, 9, 9});
    PlaySpin(machine, 20);
    EXPECT_EQ(machine.spinState, SpinState::ShowWins); // no feature pause
    EXPECT_EQ(machine.freeSpinsTriggered, 0);
    // Of the 2 spins left, this spin used one, and the retrigger added 5, giving 6.
    EXPECT_EQ(machine.freeSpinsLeft, 1 + 5);
    // The bonus pseudo-line carries the number of spins added, not credits.
    EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], 5);
    EXPECT_EQ(machine.freeSpinWin, 0); // the count is not money
    // A retrigger keeps the round's mask.
    EXPECT_TRUE(
        std::equal(&M::MirageMask[0][0], &M::MirageMask[0][0] + ReelCount * StripLength, &maskBefore[0][0]));
    // The count shows where the wins are shown, under "FREE SPINS ADDED: ".
    EXPECT_TRUE(machine.IsWinOnShow(machine.bonusLineIndex));
}

TEST_F(MirageRules, AnyDeveloperKeyForcesTheFreeSpinsOnTheNextSpin) {
    // The outcome value makes no difference: each of 0, 3 and 6 still gives the trigger stops.
    for (int32_t outcome : {0, 3, 6}) {
        TestMirage machine(nullptr, 0);
        machine.forceFeature = 1;
        machine.forcedOutcome = outcome;
        // Stops are chosen directly, without a spin, so only the force decides the targets.
        machine.ChooseReelStops();
        EXPECT_EQ(machine.stopTargets[0], 9);
        EXPECT_EQ(machine.stopTargets[2], 9);
        EXPECT_EQ(machine.stopTargets[4], 9);
        // The force is consumed by one choice of stops, so the following spin is random again.
        EXPECT_EQ(machine.forceFeature, 0);
    }
}

} // namespace
