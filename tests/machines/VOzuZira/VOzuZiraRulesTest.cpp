// "V'Ozu Zira" rules: identity, the line rule on the machine's table, scatters, golden spins on each
// strip set worked out by hand, the free-spin trigger and its retrigger after the reel pick, and the
// developer force.
#include <map>
#include <string>
#include <tuple>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "tests/machines/VOzuZira/VOzuZiraFixture.h"

namespace {

using VOzuZiraRules = VOzuZiraTest;
using M = VOzuZiraSlotGameClass;

// Pins the title, the id, the index layout and the symbols. The 20 lines take indices 0–19, and
// the pseudo-lines follow: 20 for the scatter, 21 for the bonus, 22 for the free-spin total and 23
// for the in-game bonus. The Bonus and free-spin symbols are both 10, and the in-game bonus symbol
// is -1.
TEST_F(VOzuZiraRules, IdentityAndSettings) {
    TestVOzuZira machine(nullptr, 0);
    EXPECT_STREQ(machine.GetTitle(), "V'Ozu Zira");
    EXPECT_EQ(machine.gameId, 25);
    EXPECT_EQ(machine.lineCount, 20);
    EXPECT_EQ(machine.scatterLineIndex, 20);
    EXPECT_EQ(machine.bonusLineIndex, 21);
    EXPECT_EQ(machine.freeSpinLineIndex, 22);
    EXPECT_EQ(machine.inGameBonusLineIndex, 23);
    EXPECT_EQ(machine.payTablePageCount, 4);
    EXPECT_EQ(machine.bonusSymbol, 10);
    EXPECT_EQ(machine.freeSpinSymbol, 10);
    EXPECT_EQ(machine.scatterSymbol, 11);
    EXPECT_EQ(machine.wildSymbol, 12);
    EXPECT_EQ(machine.inGameBonusSymbol, -1);
    EXPECT_FALSE(machine.UsesLongPaylineArt());
    // No pick is due before the first spin.
    EXPECT_EQ(machine.reelPickUsed, 1);
    EXPECT_EQ(machine.pickedReel, 0);
    // Each session statistics block carries game id 25.
    for (const SlotStatisticsBlock& block : machine.sessionStats)
        EXPECT_EQ(block.words[StatisticsWord::GameId], 25u);
    char text[32];
    // The third argument selects one of the two marquee texts, and 32 chars holds either of them
    // with its terminator.
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "THE LAND DOWN UNDER!");
    machine.GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "NO WORRIES!");
}

// Each case evaluates line index 4 at 3 credits a line after ClearWins, so lineWins[4] and spinWin
// both equal the table pay times 3. For example, five Aborigines give 800 × 3 = 2400.
TEST_F(VOzuZiraRules, LineRule) {
    TestVOzuZira machine(nullptr, 0);
    struct Case {
        PaylineSymbols symbols;
        int32_t pay; // per credit bet per line
        int32_t symbol;
        int32_t run;
        bool wildInWin;
    };
    for (const Case& c : {
             // Four Aboriginees through two wilds beat the two wilds' own pay. Wilds alone are paid as
             // a symbol run, a tie with their own pay, and count as a wild in the win.
             Case{{12, 12, 1, 1, 2}, 100, 1, 4, true},
             Case{{12, 12, 12, 12, 12}, 5000, 12, 5, true},
             // A lone wild before the Scatter pays nothing; nor does a line of Scatters.
             Case{{12, 11, 11, 11, 1}, 0, 0, 0, false},
             Case{{11, 11, 11, 1, 1}, 0, 0, 0, false},
             // The Bonus ends a run of wilds and pays nothing itself; the wilds before it pay.
             Case{{12, 12, 10, 10, 10}, 10, 12, 2, true},
             Case{{10, 10, 10, 12, 12}, 0, 0, 0, false},
             // The wilds' pay wins only when strictly larger: a tie goes to the symbol.
             Case{{12, 12, 12, 8, 3}, 200, 12, 3, false},
             Case{{12, 12, 5, 4, 4}, 10, 5, 3, true},
             Case{{12, 12, 1, 4, 4}, 25, 1, 3, true},
             // Rows of the table, from two where they pay.
             Case{{1, 1, 2, 2, 2}, 5, 1, 2, false},
             Case{{3, 3, 1, 1, 1}, 2, 3, 2, false},
             Case{{2, 2, 1, 1, 1}, 0, 0, 0, false},
             Case{{1, 1, 1, 1, 1}, 800, 1, 5, false},
             Case{{6, 6, 6, 6, 2}, 75, 6, 4, false},
             Case{{7, 12, 7, 3, 3}, 10, 7, 3, true},
             Case{{9, 9, 9, 9, 12}, 100, 9, 5, true},
         }) {
        SCOPED_TRACE(::testing::PrintToString(c.symbols));
        machine.SetBet(20, 3);
        machine.ClearWins();
        // EvaluatePayline returns the paid run, or 0 when nothing pays. For {12, 12, 1, 1, 2} it
        // returns 4: the two wilds stand in for Aborigines, whose 100 beats the two wilds' own 10.
        EXPECT_EQ(machine.EvaluatePayline(c.symbols, 4), c.run);
        EXPECT_EQ(machine.lineWins[4], c.pay * 3);
        EXPECT_EQ(machine.spinWin, c.pay * 3);
        EXPECT_EQ(machine.lineSymbol[4], c.symbol);
        EXPECT_EQ(machine.wildInWin != 0, c.wildInWin);
    }
}

// The line pays 5000 × bet in all three cases, but the five-wild statistic counts only at 20 lines
// and 5 credits. The test compares the counter before and after, because the counter builds up
// over the cases on one machine.
TEST_F(VOzuZiraRules, FiveWildsCountOnlyAtTheMaximumBet) {
    TestVOzuZira machine(nullptr, 0);
    auto fiveWildLines = [&] { return machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines]; };
    for (const auto& [lines, bet, counted] :
         {std::tuple{20, 5, 1u}, std::tuple{20, 4, 0u}, std::tuple{19, 5, 0u}}) {
        const uint32_t before = fiveWildLines();
        machine.SetBet(lines, bet);
        machine.ClearWins();
        machine.EvaluatePayline({12, 12, 12, 12, 12}, 0);
        EXPECT_EQ(machine.lineWins[0], 5000 * bet);
        EXPECT_EQ(fiveWildLines() - before, counted) << lines << " x " << bet;
    }
}

// At 20 lines × 2 credits the total bet is 40, so scatters pay a multiple of 40 on
// scatterLineIndex. For example, four scatters give 10 × 40 = 400, while one or two pay nothing.
TEST_F(VOzuZiraRules, ScattersPayTimesTheTotalBetAnywhere) {
    TestVOzuZira machine(nullptr, 0);
    machine.SetBet(20, 2);
    // Scatters in the rows and reels given; the other cells hold symbols that pay nothing together.
    const int32_t filler[ReelCount][RowCount] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 2, 3}, {4, 5, 6}};
    for (const auto& [count, times] :
         {std::pair{1, 0}, std::pair{2, 0}, std::pair{3, 2}, std::pair{4, 10}, std::pair{5, 100}}) {
        SCOPED_TRACE(count);
        machine.ClearWins();
        // The filler is restored in each case, which clears the previous case's scatters.
        machine.SetWindow(filler);
        // Scatter i sits on reel i at row i mod 3, so the first one always lands on reel 1, row 0,
        // the cell checked below.
        for (int32_t reel = 0; reel < count; ++reel)
            machine.reelWindow[reel][reel % RowCount] = M::Scatter;
        machine.PayScatters();
        EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], times * 40);
        EXPECT_EQ(machine.spinWin, times * 40);
        // Only a count that pays marks the scatter cells as won.
        EXPECT_EQ(machine.winCells[0][0] != 0, times > 0);
    }
}

// One machine cycles through the flag combinations. Mode 0 gives the real-world set and mode 1 the
// dream set, while a triggered or running free-spin round takes the free set whatever the mode.
TEST_F(VOzuZiraRules, StripSetByBalanceModeAndFreeSpins) {
    TestVOzuZira machine(nullptr, 0);
    struct Case {
        uint8_t mode;
        uint8_t triggered;
        uint8_t running;
        const int32_t (*strips)[StripLength];
    };
    for (const Case& c : {Case{0, 0, 0, VOzuZira::RealWorldStrips}, Case{1, 0, 0, VOzuZira::DreamWorldStrips},
                          Case{0, 1, 0, VOzuZira::FreeSpinStrips}, Case{1, 0, 1, VOzuZira::FreeSpinStrips}}) {
        machine.balanceMode = c.mode;
        machine.freeSpinsTriggered = c.triggered;
        machine.freeSpinsRunning = c.running;
        machine.InitReelStrips();
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t position = 0; position < StripLength; ++position)
                ASSERT_EQ(machine.reelStrips[reel][position], c.strips[reel][position])
                    << reel << "," << position;
    }
    // The sets differ where the tables say: reel 1 position 15 and reel 3 position 32.
    EXPECT_EQ(VOzuZira::RealWorldStrips[0][15], 9);
    EXPECT_EQ(VOzuZira::DreamWorldStrips[0][15], 12);
    EXPECT_EQ(VOzuZira::RealWorldStrips[2][32], 1);
    EXPECT_EQ(VOzuZira::DreamWorldStrips[2][32], 3);
    EXPECT_EQ(VOzuZira::FreeSpinStrips[0][32], 3);
}

// One spin evaluated on a window set from stop targets, with what the tables say it pays.
struct GoldenSpin {
    const char* name;
    uint8_t mode;
    uint8_t freeSpinSet;
    int32_t stops[ReelCount];
    int32_t window[ReelCount][RowCount];                  // top to bottom, as read off the strips
    std::map<int32_t, std::pair<int32_t, int32_t>> lines; // line number: credits per bet, symbol
    // The scatter pay as a multiple of the total bet, or 0 when none pays.
    int32_t scatterTimesTotalBet;
    // Whether the spin should set the free-spin trigger and 10 spins.
    bool freeSpins;
};

TEST_F(VOzuZiraRules, GoldenSpins) {
    const int32_t bonusWindow[ReelCount][RowCount] = {
        {4, 7, 10}, {4, 7, 12}, {4, 7, 10}, {4, 7, 5}, {4, 7, 10}};
    const std::map<int32_t, std::pair<int32_t, int32_t>> bonusLines = {
        {1, {250, 7}}, {2, {100, 4}}, {9, {10, 7}}, {16, {5, 4}}};
    const int32_t rowsWindow[ReelCount][RowCount] = {{5, 9, 2}, {5, 9, 2}, {5, 9, 2}, {5, 9, 2}, {5, 9, 2}};
    const std::map<int32_t, std::pair<int32_t, int32_t>> rowsLines = {
        {1, {100, 9}}, {2, {125, 5}}, {3, {400, 2}}};
    std::vector<GoldenSpin> spins;
    for (const auto& [name, mode, free] :
         {std::tuple{"real", 0, 0}, std::tuple{"dream", 1, 0}, std::tuple{"free", 0, 1}}) {
        GoldenSpin bonus{
            name, static_cast<uint8_t>(mode), static_cast<uint8_t>(free), {3, 3, 3, 3, 3}, {}, bonusLines, 0,
            true};
        // Arrays cannot be assigned, so the shared window is copied in flat: 15 values, 5 reels ×
        // 3 rows.
        std::copy(&bonusWindow[0][0], &bonusWindow[0][0] + 15, &bonus.window[0][0]);
        spins.push_back(bonus);
        GoldenSpin rows{
            name, static_cast<uint8_t>(mode), static_cast<uint8_t>(free), {6, 6, 6, 6, 6}, {}, rowsLines, 0,
            false};
        std::copy(&rowsWindow[0][0], &rowsWindow[0][0] + 15, &rows.window[0][0]);
        spins.push_back(rows);
    }
    spins.push_back({"real: wilds through Platypus and Dingo, three scatters",
                     0,
                     0,
                     {28, 17, 33, 28, 19},
                     {{9, 2, 11}, {12, 6, 3}, {12, 1, 8}, {9, 2, 11}, {3, 11, 5}},
                     {{2, {50, 9}}, {12, {15, 2}}},
                     2,
                     false});
    spins.push_back({"real: two leading wilds against the symbols after them",
                     0,
                     0,
                     {12, 15, 27, 31, 31},
                     {{6, 12, 9}, {4, 3, 12}, {6, 9, 2}, {8, 5, 4}, {8, 5, 4}},
                     {{1, {2, 3}},
                      {7, {5, 9}},
                      {9, {10, 12}},
                      {11, {5, 9}},
                      {13, {15, 2}},
                      {16, {10, 6}},
                      {18, {2, 3}},
                      {19, {2, 3}}},
                     0,
                     false});
    spins.push_back({"dream: two Bonus symbols and wilds before a Flag",
                     1,
                     0,
                     {34, 22, 55, 51, 11},
                     {{12, 8, 10}, {9, 3, 12}, {8, 10, 9}, {4, 7, 3}, {5, 1, 12}},
                     {{4, {2, 3}}, {14, {2, 3}}, {16, {10, 12}}, {20, {2, 3}}},
                     0,
                     false});
    spins.push_back({"free set: three Bonus symbols and Flags beside a wild",
                     0,
                     1,
                     {34, 5, 49, 17, 54},
                     {{3, 8, 10}, {12, 5, 9}, {1, 10, 4}, {7, 6, 3}, {4, 8, 10}},
                     {{2, {2, 3}}, {6, {2, 3}}, {10, {2, 3}}},
                     0,
                     true});
    for (const GoldenSpin& spin : spins) {
        // Labels repeat within each set, so the first stop tells the bonus spin (3) and the rows
        // spin (6) apart.
        SCOPED_TRACE(std::string(spin.name) + " at " + std::to_string(spin.stops[0]));
        // A fresh machine for each spin keeps trigger flags and free-spin counts from carrying
        // over.
        TestVOzuZira machine(nullptr, 0);
        machine.balanceMode = spin.mode;
        // Here the flag only selects the free strip set. The check below expects EvaluateWins to
        // set it from the window alone, so the free set's rows spin ends with it clear.
        machine.freeSpinsTriggered = spin.freeSpinSet;
        machine.InitReelStrips();
        machine.SetBet(20, 2);
        machine.ClearWins();
        // The window is asserted before evaluating, so a strip mismatch shows up as such rather
        // than as a pay mismatch.
        machine.ShowStops(spin.stops);
        for (int reel = 0; reel < ReelCount; ++reel)
            for (int row = 0; row < RowCount; ++row)
                ASSERT_EQ(machine.reelWindow[reel][row], spin.window[reel][row]) << reel << "," << row;
        machine.EvaluateWins();
        int32_t total = 0;
        // Lines missing from the map must pay 0, and symbols are checked only on lines that pay.
        for (int32_t line = 0; line < 20; ++line) {
            const auto it = spin.lines.find(line + 1);
            const int32_t credits = it == spin.lines.end() ? 0 : it->second.first * 2;
            EXPECT_EQ(machine.lineWins[line], credits) << "line " << line + 1;
            if (it != spin.lines.end()) {
                EXPECT_EQ(machine.lineSymbol[line], it->second.second) << line + 1;
            }
            total += credits;
        }
        // The scatter pseudo-line pays the multiple times 40; for example, three scatters pay 2 ×
        // 40 = 80.
        EXPECT_EQ(machine.lineWins[20], spin.scatterTimesTotalBet * 40);
        EXPECT_EQ(machine.spinWin, total + spin.scatterTimesTotalBet * 40);
        EXPECT_EQ(machine.freeSpinsTriggered != 0, spin.freeSpins);
        EXPECT_EQ(machine.freeSpinsLeft, spin.freeSpins ? 10 : 0);
        // The base game never offers the reel pick.
        EXPECT_EQ(machine.inGameBonusTriggered, 0);
    }
}

// Each case starts with 3 spins left. In the base game a trigger sets the count to 10 rather than
// adding. A free spin before the pick adds nothing and offers the pick instead. After the pick it
// adds 10, giving 13, and records 10 on the bonus pseudo-line. Two Bonus symbols change nothing.
TEST_F(VOzuZiraRules, BonusSymbolsTriggerAndRetriggerOnlyAfterThePick) {
    const int32_t three[ReelCount][RowCount] = {{4, 7, 10}, {4, 7, 12}, {4, 7, 10}, {4, 7, 5}, {4, 7, 10}};
    const int32_t two[ReelCount][RowCount] = {{4, 7, 10}, {4, 7, 12}, {4, 7, 10}, {4, 7, 5}, {4, 7, 1}};
    struct Case {
        const char* name;
        bool freeSpins;
        uint8_t pickUsed;
        bool threeBonus;
        int32_t spinsAfter; // from 3 left
        int32_t added;      // the bonus pseudo-line: a count of spins
        bool pick;
    };
    for (const Case& c : {
             Case{"base game", false, 0, true, 10, 0, false},
             Case{"base game, two Bonus", false, 0, false, 3, 0, false},
             Case{"free spin before the pick", true, 0, true, 3, 0, true},
             Case{"free spin after the pick", true, 1, true, 13, 10, false},
             Case{"free spin after the pick, two Bonus", true, 1, false, 3, 0, false},
         }) {
        SCOPED_TRACE(c.name);
        TestVOzuZira machine(nullptr, 0);
        machine.SetBet(20, 1);
        machine.ClearWins();
        machine.freeSpinsRunning = c.freeSpins;
        machine.freeSpinsLeft = 3;
        machine.reelPickUsed = c.pickUsed;
        machine.SetWindow(c.threeBonus ? three : two);
        machine.EvaluateWins();
        EXPECT_EQ(machine.freeSpinsLeft, c.spinsAfter);
        EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], c.added);
        EXPECT_EQ(machine.freeSpinsTriggered != 0, !c.freeSpins && c.threeBonus);
        EXPECT_EQ(machine.inGameBonusTriggered != 0, c.pick);
        // The Bonus cells on the bottom row of reels 1, 3 and 5 are lit only when the count
        // changed.
        const bool lit = c.spinsAfter != 3;
        for (int32_t reel : {0, 2, 4})
            EXPECT_EQ(machine.winCells[reel][2] != 0, lit && (reel != 4 || c.threeBonus)) << reel;
    }
}

// With forcedOutcome 0 the key alternates between stops of 3 (the Bonus window) and 6 (the rows
// window), starting at 3 on a fresh machine. Each call clears forceFeature.
TEST_F(VOzuZiraRules, DeveloperForceAlternatesFreeSpinsAndRows) {
    TestVOzuZira machine(nullptr, 0);
    machine.forcedOutcome = 0;
    for (int32_t expected : {3, 6, 3, 6}) {
        machine.forceFeature = 1;
        machine.ChooseReelStops();
        for (int32_t stop : machine.stopTargets)
            EXPECT_EQ(stop, expected);
        EXPECT_EQ(machine.forceFeature, 0);
    }
    // Outcomes 2 to 6 keep the drawn stops and start the turns again from 0.
    for (int32_t outcome = 2; outcome <= 6; ++outcome) {
        // The machine's generator and a shadow generator get the same seed, so the shadow's draws,
        // masked to 0–63, give each reel's stop in reel order.
        SeedRandom(40 + outcome);
        RandomGenerator shadow;
        shadow.Seed(40 + outcome);
        machine.forcedOutcome = outcome;
        machine.forceFeature = 1;
        machine.ChooseReelStops();
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            EXPECT_EQ(machine.stopTargets[reel], static_cast<int32_t>(shadow.NextUInt32() & 63)) << outcome;
        // Both the outcome and the key are used up by the call.
        EXPECT_EQ(machine.forcedOutcome, 0);
        EXPECT_EQ(machine.forceFeature, 0);
    }
    // Without the key the outcome stays.
    machine.forcedOutcome = 1;
    // forceFeature is still 0 from the loop, so the call leaves outcome 1 in place.
    machine.ChooseReelStops();
    EXPECT_EQ(machine.forcedOutcome, 1);
}

} // namespace
