// "Zevadu Roridovu" rules: identity, the line rule, golden spins worked out by hand from the machine's
// tables, scatters, the trigger on three adjacent reels, the choice of the bonus and the developer force.
#include <map>
#include <string>
#include <tuple>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "tests/machines/WoodsyWinnings/WoodsyWinningsFixture.h"
#include "tests/support/LineCases.h"
#include "tests/support/ScriptedDraws.h"

namespace {

using ZevaduRoridovuRules = ZevaduRoridovuTest;
using M = WoodsyWinningsSlotGameClass;

// Checks what a freshly built machine reports before any spin: its title, game id, line layout,
// special symbols, overlay positions, statistics blocks, parked trigger bees and marquee texts.
TEST_F(ZevaduRoridovuRules, IdentityAndSettings) {
    TestZevaduRoridovu machine(nullptr, 0);
    EXPECT_STREQ(machine.GetTitle(), "Zevadu Roridovu");
    EXPECT_EQ(machine.gameId, 12);
    EXPECT_EQ(machine.lineCount, 9);
    // The scatter and bonus slots sit just past the nine paylines, so lineWins[9] holds the
    // scatter pay in the tests below.
    EXPECT_EQ(machine.scatterLineIndex, 9);
    EXPECT_EQ(machine.bonusLineIndex, 10);
    EXPECT_EQ(machine.payTablePageCount, 3);
    EXPECT_EQ(machine.bonusSymbol, 9);
    EXPECT_EQ(machine.scatterSymbol, 10);
    EXPECT_EQ(machine.wildSymbol, 11);
    EXPECT_EQ(machine.bonusKind, M::BeeHiveBonus);
    EXPECT_EQ(machine.lineBetOverlayLeftPos.x, 51);
    EXPECT_EQ(machine.lineBetOverlayRightPos.x, 721);
    // Every session statistics block already carries game id 12 from construction, not only the
    // current one.
    for (const SlotStatisticsBlock& block : machine.sessionStats)
        EXPECT_EQ(block.words[StatisticsWord::GameId], 12u);
    // Each trigger bee starts inactive at (-1, -1) with bob -1; amplitude 200 and period 400 give
    // the first bob of 7 seen after a 16 ms frame, trunc(sin(16 / 400) x 200).
    for (const WoodsyWinnings::TriggerBee& bee : machine.triggerBees) {
        EXPECT_EQ(bee.active, 0);
        EXPECT_EQ(bee.x, -1.0f);
        EXPECT_EQ(bee.y, -1.0f);
        EXPECT_EQ(bee.amplitude, 200.0f);
        EXPECT_EQ(bee.period, 400);
        EXPECT_EQ(bee.bob, -1);
        EXPECT_EQ(bee.speed, 50);
    }
    EXPECT_EQ(machine.triggerBeesLeaving, 0);
    char text[32];
    // Index 9 reads the same text as index 3, so both are pinned here.
    const std::pair<int32_t, const char*> marquees[] = {{0, "DOES A BEAR..."},
                                                        {1, "BZZZZZ!"},
                                                        {2, "LITTLE WOODLAND CREDITS!"},
                                                        {3, "QUEEN BEE!"},
                                                        {9, "QUEEN BEE!"}};
    for (const auto& [index, expected] : marquees) {
        machine.GetMarqueeText(text, sizeof text, index);
        EXPECT_STREQ(text, expected);
    }
}

// Each case gives a payline, then the expected win, recorded symbol, run length and wild flag,
// read through ExpectLineCases.
TEST_F(ZevaduRoridovuRules, LineRule) {
    TestZevaduRoridovu machine(nullptr, 0);
    // At 2 credits a line every pay table value doubles: five foxes 800 x 2 = 1600, five wilds
    // 5000 x 2 = 10000.
    machine.SetBet(9, 2);
    const LineCase cases[] = {
        // A line led by the scatter pays nothing, wilds behind it or not.
        {"scatter first", {10, 11, 11, 1, 1}, 0, 0, 0, false},
        {"five scatters on a line", {10, 10, 10, 10, 10}, 0, 0, 0, false},
        // Wilds followed by the bonus or the scatter pay the wilds alone, through the symbol branch.
        {"two wilds then the bonus", {11, 11, 9, 1, 1}, 20, 11, 2, true},
        {"two wilds then the scatter", {11, 11, 10, 5, 5}, 20, 11, 2, true},
        // Four rabbits (50) beat the two wilds (10) and record the rabbit, the wild flag set.
        {"wild wild rabbit rabbit paw", {11, 11, 5, 5, 3}, 100, 5, 4, true},
        // Equal pays go to the symbol: two wilds (10) against wild wild owl (10).
        {"tie goes to the symbol", {11, 11, 2, 4, 4}, 20, 2, 3, true},
        {"five wilds", {11, 11, 11, 11, 11}, 10000, 11, 5, true},
        {"four wilds before a fox", {11, 11, 11, 11, 1}, 4000, 11, 4, false},
        // The wild never stands in for the bonus; a bonus run pays nothing.
        {"bonus then wilds", {9, 11, 11, 11, 11}, 0, 0, 0, false},
        {"five bonus symbols", {9, 9, 9, 9, 9}, 0, 0, 0, false},
        // Rows of the pay table, a wild in the middle of a run.
        {"two foxes", {1, 1, 2, 2, 2}, 10, 1, 2, false},
        {"five foxes", {1, 1, 1, 1, 1}, 1600, 1, 5, false},
        {"owl with a wild", {2, 11, 2, 2, 3}, 100, 2, 4, true},
        {"three paws", {3, 3, 3, 1, 1}, 10, 3, 3, false},
        {"five porcupines", {4, 4, 4, 4, 4}, 800, 4, 5, false},
        {"four salmon", {6, 6, 6, 6, 2}, 40, 6, 4, false},
        {"three squirrels", {7, 7, 7, 1, 1}, 10, 7, 3, false},
        {"two wilderness", {8, 8, 1, 1, 1}, 4, 8, 2, false},
        {"two owls pay nothing", {2, 2, 1, 1, 1}, 0, 0, 0, false},
        {"a single wild pays nothing", {11, 2, 3, 4, 5}, 0, 0, 0, false},
    };
    ExpectLineCases(machine, cases);
}

// The five-wild pay is 5000 times the line bet at every bet, but the FiveWildLines statistics word
// rises only at 5 credits a line.
TEST_F(ZevaduRoridovuRules, FiveWildsCountOnlyAtTheMaximumBet) {
    TestZevaduRoridovu machine(nullptr, 0);
    for (const auto& [bet, counted] : {std::pair{5, 1u}, std::pair{4, 0u}, std::pair{1, 0u}}) {
        machine.SetBet(9, bet);
        // The counter is zeroed on each pass so that each bet's count reflects its own evaluation
        // alone.
        machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines] = 0;
        machine.ClearWins();
        // The returned 5 is the length of the wild run.
        EXPECT_EQ(machine.EvaluatePayline({11, 11, 11, 11, 11}, 0), 5);
        EXPECT_EQ(machine.lineWins[0], 5000 * bet);
        EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines], counted) << bet;
    }
}

// Both spins are worked from the machine's own strips, so a change to either strip set breaks
// them.
TEST_F(ZevaduRoridovuRules, GoldenSpins) {
    TestZevaduRoridovu machine(nullptr, 0);
    // RealWorld stops 0 at 9 x 1: the middle row holds five rabbits (line 1, 125); lines 3 and 7 read
    // two foxes (5 each).
    machine.balanceMode = 0;
    // The strips depend on balanceMode, so they are rebuilt after each change of mode.
    machine.InitReelStrips();
    machine.SetBet(9, 1);
    machine.EvaluateStops({0, 0, 0, 0, 0});
    EXPECT_EQ(machine.lineWins[0], 125);
    EXPECT_EQ(machine.lineSymbol[0], M::Rabbit);
    EXPECT_EQ(machine.lineWins[2], 5);
    EXPECT_EQ(machine.lineWins[6], 5);
    EXPECT_EQ(machine.lineSymbol[2], M::Fox);
    // The total is the sum of the line pays: 125 + 5 + 5 = 135.
    EXPECT_EQ(machine.spinWin, 135);
    EXPECT_EQ(machine.bonusTriggered, 0);

    // DreamWorld stops 2, 9, 40, 27, 63 at 9 x 5: line 1 two wilds (50), line 4 a fox and a wild (25),
    // two scatters (2 x 45).
    machine.balanceMode = 1;
    machine.InitReelStrips();
    machine.SetBet(9, 5);
    // EvaluateStops clears the first spin's wins first, so none of them carry into this total.
    machine.EvaluateStops({2, 9, 40, 27, 63});
    EXPECT_EQ(machine.lineWins[0], 50);
    EXPECT_EQ(machine.lineSymbol[0], M::Wild);
    EXPECT_EQ(machine.lineWins[3], 25);
    EXPECT_EQ(machine.lineSymbol[3], M::Fox);
    // Two scatters pay 2 times the total bet of 9 x 5 = 45, giving 90, and the spin totals 50 + 25
    // + 90 = 165.
    EXPECT_EQ(machine.lineWins[9], 90);
    EXPECT_EQ(machine.scatterPaid, 1);
    EXPECT_EQ(machine.spinWin, 165);
}

// Scatter pays are multiples of the total bet, here 9 x 3 = 27: three scatters give 5 x 27 = 135,
// and a single scatter pays nothing.
TEST_F(ZevaduRoridovuRules, ScattersPayOnTheTotalBet) {
    TestZevaduRoridovu machine(nullptr, 0);
    machine.SetBet(9, 3);
    const std::pair<int32_t, int32_t> counts[] = {{1, 0}, {2, 2}, {3, 5}, {4, 20}, {5, 100}};
    for (const auto& [count, times] : counts) {
        int32_t window[ReelCount][RowCount] = {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}};
        // Scatters fill the middle row of the first count reels, left to right.
        for (int32_t reel = 0; reel < count; ++reel)
            window[reel][1] = M::Scatter;
        machine.ClearWins();
        machine.SetWindow(window);
        machine.PayScatters();
        EXPECT_EQ(machine.lineWins[9], times * 27) << count;
        // Reel 1's middle cell is marked as a winning cell only when the scatter pay is nonzero.
        EXPECT_EQ(machine.winCells[0][1], times > 0 ? 1 : 0) << count;
    }
}

// The trigger needs a run of three adjacent reels that show the bonus; four bonus reels with a
// gap, as on reels 1, 2, 4 and 5, do not trigger.
TEST_F(ZevaduRoridovuRules, TriggerNeedsThreeAdjacentReels) {
    TestZevaduRoridovu machine(nullptr, 0);
    struct Case {
        const char* name;
        bool reels[ReelCount];
        bool triggers;
        int32_t count;
    };
    const Case cases[] = {
        {"reels 1 to 3", {true, true, true, false, false}, true, 3},
        {"reels 2 to 4", {false, true, true, true, false}, true, 3},
        {"reels 3 to 5", {false, false, true, true, true}, true, 3},
        {"reels 1, 2, 4 and 5", {true, true, false, true, true}, false, 0},
        {"reels 1 and 2", {true, true, false, false, false}, false, 0},
        {"reels 1 to 3 and 5", {true, true, true, false, true}, true, 4},
        {"every reel", {true, true, true, true, true}, true, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int32_t window[ReelCount][RowCount];
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            window[reel][0] = 1;
            window[reel][1] = 2;
            window[reel][2] = 3;
            // The bonus goes in row reel % 3 (top, middle, bottom, then top again), so the trigger
            // is checked across all three rows.
            if (c.reels[reel]) window[reel][reel % 3] = M::Bonus;
        }
        machine.ClearWins();
        // Bees are cleared and triggerBeesLeaving is set to 1 before each case, so a trigger must
        // visibly rearm both.
        for (auto& bee : machine.triggerBees)
            bee.active = 0;
        machine.triggerBeesLeaving = 1;
        machine.SetWindow(window);
        machine.CheckBonusTrigger();
        EXPECT_EQ(machine.bonusTriggered != 0, c.triggers);
        // Once triggered, every bonus reel counts, even one off the run: reels 1 to 3 plus 5 count
        // 4.
        EXPECT_EQ(machine.featureTriggerCount, c.count);
        // Only the bonus reels of a triggering window get a marked cell and an active bee placed
        // at that cell; all other reels stay 0.
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            const bool armed = c.triggers && c.reels[reel];
            EXPECT_EQ(machine.winCells[reel][reel % 3], armed ? 1 : 0) << reel;
            EXPECT_EQ(machine.triggerBees[reel].active, armed ? 1 : 0) << reel;
            if (armed) {
                const Point& cell = machine.cellPositions[reel * RowCount + reel % 3];
                EXPECT_EQ(machine.triggerBees[reel].x, static_cast<float>(cell.x));
                EXPECT_EQ(machine.triggerBees[reel].y, static_cast<float>(cell.y));
            }
        }
        if (c.triggers) {
            EXPECT_EQ(machine.triggerBeesLeaving, 0);
        }
    }
}

// With forceFeature set, the chosen stops put the bonus on reels 1 to 4 in both balance modes, and
// the flag is cleared so it applies to one spin only.
TEST_F(ZevaduRoridovuRules, ForcedStopsShowTheBonusOnReelsOneToFour) {
    TestZevaduRoridovu machine(nullptr, 0);
    for (uint8_t mode : {0, 1}) {
        SCOPED_TRACE(mode ? "DreamWorld" : "RealWorld");
        machine.balanceMode = mode;
        machine.InitReelStrips();
        machine.forceFeature = 1;
        // The qualified call skips virtual dispatch, so the machine class's own ChooseReelStops
        // runs.
        machine.WoodsyWinningsSlotGameClass::ChooseReelStops();
        EXPECT_EQ(machine.forceFeature, 0);
        const int32_t expected[4] = {11, 11, 8, 11};
        for (int32_t reel = 0; reel < 4; ++reel) {
            EXPECT_EQ(machine.stopTargets[reel], expected[reel]);
            EXPECT_EQ(machine.reelStrips[reel][expected[reel]], M::Bonus);
        }
        machine.SetBet(9, 1);
        // Reel 5 keeps its chosen stop; it may also show the bonus, so the count is only bounded
        // below by 4.
        const int32_t stops[ReelCount] = {11, 11, 8, 11, machine.stopTargets[4]};
        machine.EvaluateStops(stops);
        EXPECT_EQ(machine.bonusTriggered, 1);
        EXPECT_GE(machine.featureTriggerCount, 4);
    }
}

// Below 5 credits a line the bonus is always the sleeping bear; at 5 the low bit of the next draw
// is stored as bonusKind, 0 leading to the hive directions and 1 to the bear's.
TEST_F(ZevaduRoridovuRules, BonusKindByBet) {
    TestZevaduRoridovu machine(nullptr, 0);
    // Below the maximum bet the sleeping bear always runs, with no draw.
    for (int32_t bet : {1, 2, 4}) {
        machine.SetBet(9, bet);
        // The draw is forced even, the value that at 5 credits picks the hive, so the bear here
        // comes from the bet alone.
        SeedSoNextDrawsAre({[](uint32_t r) { return (r & 1) == 0; }});
        machine.StartBonusGame();
        EXPECT_EQ(machine.bonusKind, M::SleepingBearBonus);
        EXPECT_EQ(machine.spinState, WoodsyWinnings::BearDirections);
    }
    machine.SetBet(9, 5);
    for (uint32_t bit : {0u, 1u}) {
        SeedSoNextDrawsAre({[bit](uint32_t r) { return (r & 1) == bit; }});
        machine.StartBonusGame();
        EXPECT_EQ(machine.bonusKind, static_cast<int32_t>(bit));
        const int32_t state =
            bit ? int32_t{WoodsyWinnings::BearDirections} : int32_t{WoodsyWinnings::HiveDirections};
        EXPECT_EQ(machine.spinState, state);
        // Each start leaves bonusWin at zero.
        EXPECT_EQ(machine.bonusWin, 0);
    }
}

// Switching balanceMode changes strip contents but not the pay table: reel 3 position 5 holds the
// wild in one mode and the wilderness symbol in the other.
TEST_F(ZevaduRoridovuRules, BalanceModeSwitchesTheStripsNotThePays) {
    TestZevaduRoridovu machine(nullptr, 0);
    machine.balanceMode = 0;
    machine.InitReelStrips();
    EXPECT_EQ(machine.reelStrips[2][5], 11);
    machine.balanceMode = 1;
    machine.InitReelStrips();
    EXPECT_EQ(machine.reelStrips[2][5], 8);
    // Pay rows are indexed by symbol minus 1: row 0 is the fox's five-of-a-kind 800, row 10 the
    // wild's 5000.
    EXPECT_EQ(machine.payTable[0][4], 800);
    EXPECT_EQ(machine.payTable[10][4], 5000);
}

} // namespace
