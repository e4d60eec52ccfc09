// The rules of "Rozudev" worked out by hand from its tables: the line rule with its Wild, the Scatter,
// the trigger on reels 1, 3 and 5, the strip sets and the developer force.
#include <set>
#include <tuple>

#include "engine/FiveReelStatistics.h"
#include "tests/machines/Rozudev/RozudevFixture.h"
#include "tests/support/LineCases.h"

namespace {

using RozudevRules = RozudevTest;
using Machine = RozudevSlotGameClass;

// Each value is read straight after construction with no bet or mode set. Both session statistics
// blocks carry the game id 18, and the marquee text differs between index 1 and index 0.
TEST_F(RozudevRules, IdentityAndSettings) {
    TestRozudev machine(nullptr, 0);
    EXPECT_EQ(machine.gameId, 18);
    EXPECT_STREQ(machine.GetTitle(), "Rozudev");
    EXPECT_EQ(machine.lineCount, 9);
    EXPECT_EQ(machine.scatterLineIndex, 9);
    EXPECT_EQ(machine.bonusLineIndex, 10);
    EXPECT_EQ(machine.payTablePageCount, 3);
    EXPECT_EQ(machine.bonusSymbol, 10);
    EXPECT_EQ(machine.scatterSymbol, 9);
    EXPECT_EQ(machine.wildSymbol, 11);
    EXPECT_FALSE(machine.UsesLongPaylineArt());
    EXPECT_EQ(machine.lineBetOverlayLeftPos.x, 51);
    EXPECT_EQ(machine.lineBetOverlayLeftPos.y, 6);
    EXPECT_EQ(machine.lineBetOverlayRightPos.x, 718);
    EXPECT_EQ(machine.lineBetOverlayRightPos.y, 6);
    EXPECT_EQ(machine.featureStartDelay, 3000);
    EXPECT_EQ(machine.sessionStats[0].words[StatisticsWord::GameId], 18u);
    EXPECT_EQ(machine.sessionStats[1].words[StatisticsWord::GameId], 18u);
    // GetMarqueeText gets the buffer size through sizeof, so both expected texts must fit in 64
    // bytes with their terminator.
    char text[64];
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "CROAK!");
    machine.GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "CATCH SOME CREDITS!");
}

// Row index is the symbol number minus one and column index is the run length minus one. Row 8
// holds the Scatter's pays, row 9 (the Bonus) is all zero, and every row from 11 to 39 must stay
// zero in both balance modes.
TEST_F(RozudevRules, PayTableAsPrintedInBothModes) {
    TestRozudev machine(nullptr, 0);
    const int32_t expected[11][5] = {
        {0, 0, 15, 50, 200}, {0, 0, 10, 30, 150},  {0, 0, 15, 100, 300},  {0, 5, 50, 200, 500},
        {0, 2, 5, 20, 50},   {0, 0, 20, 120, 400}, {0, 0, 5, 20, 75},     {0, 0, 10, 20, 100},
        {0, 0, 5, 20, 80},   {0, 0, 0, 0, 0},      {2, 5, 50, 400, 1000},
    };
    for (uint8_t mode : {0, 1}) {
        machine.balanceMode = mode;
        // InitPayTable runs again after each mode change, so a table that depended on balanceMode
        // would show up in the second pass.
        machine.InitPayTable();
        for (int32_t symbol = 0; symbol < 40; ++symbol)
            for (int32_t count = 0; count < 5; ++count)
                EXPECT_EQ(machine.payTable[symbol][count], symbol < 11 ? expected[symbol][count] : 0)
                    << "symbol " << symbol + 1 << " count " << count + 1;
    }
}

// With 1 credit per line the expected pay is the table value. Wild, Crawdads, Crawdads, Wild makes
// a Crawdads run of 4 paying 30, which beats the lone Wild's 2. For Wild, Shack both pay 2, and
// the tie goes to Shack.
TEST_F(RozudevRules, LineRules) {
    const LineCase cases[] = {
        {"a single Wild before Dragonflies pays the Wild's 2", {11, 8, 2, 6, 5}, 2, 11, 1, false},
        {"Wild, Crawdads, Crawdads, Wild pays Crawdads 4", {11, 2, 2, 11, 5}, 30, 2, 4, true},
        {"Wild, Shack ties the Wild's 2 and pays Shack", {11, 5, 2, 8, 5}, 2, 5, 2, true},
        {"a line led by a Scatter pays nothing", {9, 9, 9, 1, 1}, 0, 0, 0, false},
        {"the Wild does not stand in for a Scatter", {11, 9, 9, 9, 9}, 2, 11, 1, true},
        {"the Wild does not stand in for a Bonus", {11, 10, 1, 1, 1}, 2, 11, 1, true},
        {"five Wilds pay 1000", {11, 11, 11, 11, 11}, 1000, 11, 5, true},
        {"three Gators without a Wild", {4, 4, 4, 1, 1}, 50, 4, 3, false},
        {"two Gators pay 5", {4, 4, 1, 1, 1}, 5, 4, 2, false},
        {"two Catfish pay nothing", {1, 1, 2, 3, 4}, 0, 0, 0, false},
    };
    TestRozudev machine(nullptr, 0);
    // Nine lines at 1 credit per line, so no line pay is multiplied.
    machine.SetBet(9, 1);
    ExpectLineCases(machine, cases);
}

// Nine lines at 5 credits make 45 credits; 4 and 1 credits make 36 and 9. Each case uses a fresh
// machine and counts only the difference from the word's starting value, so earlier counts do not
// matter.
TEST_F(RozudevRules, FiveWildsCountOnlyAtFortyFiveCredits) {
    for (auto [bet, counted] : {std::tuple{5, 1u}, std::tuple{4, 0u}, std::tuple{1, 0u}}) {
        TestRozudev machine(nullptr, 0);
        machine.SetBet(9, bet);
        const uint32_t before = machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines];
        // Five Wilds are evaluated on line index 0 alone, without a spin.
        machine.EvaluatePayline({11, 11, 11, 11, 11}, 0);
        EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines] - before, counted)
            << "bet " << bet;
    }
}

// A spin worked out from the strips on all nine lines at 1 credit.
struct GoldenSpin {
    // Shown by SCOPED_TRACE so a failure names its spin.
    const char* name;
    // Copied into balanceMode before the strips are built: 0 RealWorld, 1 DreamWorld.
    uint8_t dreamWorld;
    int32_t stops[ReelCount];
    int32_t lines[9];
    // Expected Scatter pay, read from the slot at scatterLineIndex.
    int32_t scatter;
    bool triggers;
};

// The spin win must equal the Scatter pay plus the nine line pays. Three Scatters pay 5 times the
// 9-credit total bet (45), and five pay 80 times it (720).
TEST_F(RozudevRules, GoldenSpinsOfBothStripSets) {
    const GoldenSpin spins[] = {
        {"lines 1, 8 and 9", 0, {17, 46, 23, 57, 53}, {2, 0, 0, 0, 0, 0, 0, 30, 2}, 0, false},
        {"a Bonus at the bottom of reels 1, 3 and 5", 0, {8, 20, 8, 30, 8}, {}, 0, true},
        {"the same in DreamWorld", 1, {8, 20, 8, 30, 8}, {}, 0, true},
        {"three Scatters pay 5 x the total bet without a line", 0, {14, 2, 28, 14, 2}, {}, 45, false},
        {"five Scatters pay 80 x the total bet", 0, {13, 13, 13, 13, 13}, {}, 720, false},
    };
    for (const GoldenSpin& spin : spins) {
        SCOPED_TRACE(spin.name);
        TestRozudev machine(nullptr, 0);
        // balanceMode must be set before InitReelStrips, because the strips are built from it.
        machine.balanceMode = spin.dreamWorld;
        machine.InitReelStrips();
        machine.SetBet(9, 1);
        machine.ShowStops(spin.stops);
        machine.Evaluate();
        int32_t total = spin.scatter;
        for (int32_t line = 0; line < 9; ++line) {
            EXPECT_EQ(machine.lineWins[line], spin.lines[line]) << "line " << line + 1;
            total += spin.lines[line];
        }
        // The Scatter pay is stored just past the nine paylines, at index 9.
        EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], spin.scatter);
        EXPECT_EQ(machine.spinWin, total);
        EXPECT_EQ(machine.bonusTriggered != 0, spin.triggers);
    }
}

// Each tuple holds the reel (from 1), the stop and its DreamWorld symbol. Every change turns a
// stop into a Gator (4) or a Wild (11).
TEST_F(RozudevRules, DreamWorldChangesNineteenStops) {
    TestRozudev machine(nullptr, 0);
    machine.balanceMode = 0;
    machine.InitReelStrips();
    int32_t base[ReelCount][StripLength];
    // The copy runs flat across all reels, so it relies on reelStrips being one contiguous
    // ReelCount by StripLength array.
    std::copy(&machine.reelStrips[0][0], &machine.reelStrips[0][0] + ReelCount * StripLength, &base[0][0]);
    machine.balanceMode = 1;
    machine.InitReelStrips();
    std::set<std::tuple<int32_t, int32_t, int32_t>> changes;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t stop = 0; stop < StripLength; ++stop)
            if (base[reel][stop] != machine.reelStrips[reel][stop])
                changes.insert({reel + 1, stop, machine.reelStrips[reel][stop]});
    const std::set<std::tuple<int32_t, int32_t, int32_t>> expected = {
        {1, 9, 4},  {1, 29, 11}, {1, 39, 11}, {1, 43, 11}, {2, 6, 11},  {2, 21, 11}, {2, 28, 11},
        {2, 29, 4}, {2, 35, 11}, {3, 4, 11},  {3, 13, 4},  {3, 27, 11}, {3, 43, 11}, {4, 37, 11},
        {4, 38, 4}, {4, 43, 11}, {5, 19, 11}, {5, 37, 11}, {5, 39, 4},
    };
    EXPECT_EQ(changes, expected);
    // Back to RealWorld: the strips are refilled whole.
    machine.balanceMode = 0;
    // Every stop must match the saved RealWorld strips. A rebuild that patched only the changed
    // stops would leave DreamWorld symbols behind.
    machine.InitReelStrips();
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t stop = 0; stop < StripLength; ++stop)
            EXPECT_EQ(machine.reelStrips[reel][stop], base[reel][stop]);
}

// A Bonus (10) on reels 1, 3 and 5 in any row triggers, and a Bonus on reel 4 cannot stand in for
// reel 5. Each Bonus cell is marked as a win exactly when the trigger happens.
TEST_F(RozudevRules, TriggerNeedsBonusOnReelsOneThreeAndFive) {
    struct Case {
        const char* name;
        int32_t window[ReelCount][RowCount];
        bool triggers;
    };
    const Case cases[] = {
        {"reels 1 and 3 only", {{10, 1, 2}, {3, 4, 5}, {6, 10, 7}, {1, 2, 3}, {4, 5, 6}}, false},
        {"reels 1, 3 and 4", {{10, 1, 2}, {3, 4, 5}, {6, 10, 7}, {10, 2, 3}, {4, 5, 6}}, false},
        {"reels 1, 3 and 5 in any rows", {{1, 10, 2}, {3, 4, 5}, {10, 6, 7}, {1, 2, 3}, {4, 5, 10}}, true},
    };
    // One machine serves every case: SetWindow replaces the whole window and Evaluate reads it
    // again.
    TestRozudev machine(nullptr, 0);
    machine.SetBet(9, 1);
    for (const Case& c : cases) {
        machine.SetWindow(c.window);
        machine.Evaluate();
        EXPECT_EQ(machine.bonusTriggered != 0, c.triggers) << c.name;
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                if (c.window[reel][row] == Machine::Bonus) {
                    EXPECT_EQ(machine.winCells[reel][row] != 0, c.triggers) << c.name;
                }
    }
}

// forceFeature makes ChooseReelStops send reels 1, 3 and 5 to stop 8, which holds a Bonus in both
// strip sets. The flag is cleared so only one spin is forced. The call is qualified with the class
// to run this class's ChooseReelStops directly.
TEST_F(RozudevRules, DeveloperForceStopsReelsOneThreeFiveOnABonus) {
    for (uint8_t mode : {0, 1}) {
        TestRozudev machine(nullptr, 0);
        machine.balanceMode = mode;
        machine.InitReelStrips();
        machine.forcedOutcome = 5; // not read
        machine.forceFeature = 1;
        machine.RozudevSlotGameClass::ChooseReelStops();
        EXPECT_EQ(machine.stopTargets[0], 8);
        EXPECT_EQ(machine.stopTargets[2], 8);
        EXPECT_EQ(machine.stopTargets[4], 8);
        EXPECT_EQ(machine.forceFeature, 0);
        for (int32_t reel : {0, 2, 4})
            EXPECT_EQ(machine.reelStrips[reel][8], Machine::Bonus) << "reel " << reel + 1;
    }
}

} // namespace
