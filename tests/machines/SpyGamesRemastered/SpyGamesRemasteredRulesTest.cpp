// The rules of "Daz Oreze Remastered" worked out by hand from its tables: identity, the line rule, the
// scatters, the strip sets with the redrawn wild stop, the spy mask and the developer key.
#include <algorithm>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "tests/machines/SpyGamesRemastered/SpyGamesRemasteredFixture.h"
#include "tests/support/LineCases.h"
#include "tests/support/ScriptedDraws.h"

namespace {

using SpyGamesRules = SpyGamesTest;
using M = SpyGamesRemasteredSlotGameClass;
namespace Tables = SpyGamesRemastered;

// Checks the machine's fixed settings: after the 20 played lines come the scatter pay (index 20),
// then the bonus, in-game bonus and free-spin slots (21 to 23), and both session statistics blocks
// carry the game id 60.
TEST_F(SpyGamesRules, IdentityAndSettings) {
    TestSpyGames machine(nullptr, 0);
    EXPECT_EQ(machine.gameId, 60);
    EXPECT_STREQ(machine.GetTitle(), "Daz Oreze Remastered");
    EXPECT_EQ(machine.lineCount, 20);
    EXPECT_EQ(machine.scatterLineIndex, 20);
    EXPECT_EQ(machine.bonusLineIndex, 21);
    EXPECT_EQ(machine.inGameBonusLineIndex, 22);
    EXPECT_EQ(machine.freeSpinLineIndex, 23);
    EXPECT_EQ(machine.payTablePageCount, 3);
    EXPECT_EQ(machine.scatterSymbol, 10);
    EXPECT_EQ(machine.bonusSymbol, 9);
    EXPECT_EQ(machine.inGameBonusSymbol, 9);
    EXPECT_TRUE(machine.UsesLongPaylineArt());
    EXPECT_EQ(machine.countUpLoopPeriodMs, 450.0);
    EXPECT_EQ(machine.countUpLoopFadeMs, 100.0);
    EXPECT_EQ(machine.sessionStats[0].words[StatisticsWord::GameId], 60u);
    EXPECT_EQ(machine.sessionStats[1].words[StatisticsWord::GameId], 60u);

    const char* texts[] = {"DAZ OREZE!", "DOUBLE AGENT!"};
    for (int32_t index = 0; index < 2; ++index) {
        char text[64] = "";
        machine.GetMarqueeText(text, sizeof text, index);
        EXPECT_STREQ(text, texts[index]);
    }
    // Index 2 is past the two marquee texts, so the buffer must keep whatever it held.
    char text[64] = "unchanged";
    machine.GetMarqueeText(text, sizeof text, 2);
    EXPECT_STREQ(text, "unchanged");
}

TEST_F(SpyGamesRules, LineRuleWithTheWildAndItsEnders) {
    TestSpyGames machine(nullptr, 0);
    machine.SetBet(20, 1);
    const LineCase cases[] = {
        {"two wilds then a scatter pay the wild row", {11, 11, 10, 1, 1}, 2, 11, 2, false},
        {"a scatter first pays nothing on the line", {10, 11, 11, 11, 11}, 0, 0, 0, false},
        {"five wilds", {11, 11, 11, 11, 11}, 2000, 11, 5, false},
        {"a spy ends a run of wilds", {11, 8, 3, 3, 3}, 0, 0, 0, false},
        {"no wild stands in for a spy", {9, 11, 9, 9, 9}, 0, 0, 0, false},
        {"wilds take the first plain symbol", {11, 3, 3, 7, 7}, 30, 3, 3, true},
        {"the wild pay wins when larger", {11, 11, 11, 11, 7}, 200, 11, 4, false},
        {"a tie goes to the symbol", {11, 11, 3, 4, 4}, 30, 3, 3, true},
        {"Jack pays from three", {4, 4, 5, 5, 5}, 0, 0, 0, false},
        {"Ten four of a kind", {7, 7, 11, 7, 1}, 40, 7, 4, true},
    };
    ExpectLineCases(machine, cases);
}

// The same five-wild line at bet 1 and bet 5 per line on 20 lines; only bet 5 adds to the
// five-wild counter.
TEST_F(SpyGamesRules, FiveWildsCountOnlyAtTwentyLinesOfFive) {
    for (int32_t bet : {1, 5}) {
        TestSpyGames machine(nullptr, 0);
        machine.SetBet(20, bet);
        const uint32_t before = machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines];
        machine.EvaluatePayline({11, 11, 11, 11, 11}, 0);
        EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines] - before,
                  bet == 5 ? 1u : 0u);
        EXPECT_EQ(machine.lineWins[0], 2000 * bet);
    }
}

// The scatter pays 2, 10 and 50 times the total bet of 20 for three, four and five, giving 40, 200
// and 1000. Fewer than three pay nothing.
TEST_F(SpyGamesRules, ScattersPayTimesTheTotalBetFromThree) {
    TestSpyGames machine(nullptr, 0);
    machine.SetBet(20, 1);
    const std::pair<int32_t, int32_t> table[] = {{1, 0}, {2, 0}, {3, 40}, {4, 200}, {5, 1000}};
    for (const auto& [count, pay] : table) {
        // The filler columns hold Jacks, Kings, Queens and Tens in an order that makes no line
        // run, so spinWin must equal the scatter pay alone.
        int32_t columns[ReelCount][RowCount] = {{4, 4, 4}, {5, 5, 5}, {6, 6, 6}, {7, 7, 7}, {4, 4, 4}};
        for (int32_t reel = 0; reel < count; ++reel)
            columns[reel][reel % RowCount] = 10;
        machine.SetWindow(columns);
        machine.Evaluate();
        EXPECT_EQ(machine.lineWins[20], pay) << count;
        EXPECT_EQ(machine.spinWin, pay) << count;
        EXPECT_EQ(machine.scatterPaid != 0, pay > 0) << count;
    }
}

// DreamWorld stops 13, 30, 20, 40, 50: reel 1's wild on the middle row, two scatters, no spies.
TEST_F(SpyGamesRules, GoldenDreamWorldSpin) {
    // With the spy mask cleared no spy can trigger, so the golden spin pays only its lines: 30 +
    // 10 + 2 + 2 = 44.
    TestSpyGames machine(nullptr, 0);
    machine.balanceMode = 1;
    machine.InitReelStrips();
    std::fill(std::begin(machine.spyMask), std::end(machine.spyMask), 0);
    machine.SetBet(20, 1);
    machine.RestOn({13, 30, 20, 40, 50});
    machine.Evaluate();
    const std::vector<std::pair<int32_t, int32_t>> paid = {{1, 30}, {12, 10}, {18, 2}, {19, 2}};
    EXPECT_EQ(machine.PaidLines(), paid);
    EXPECT_EQ(machine.spinWin, 44);
    EXPECT_EQ(machine.lineWins[20], 0);
    EXPECT_EQ(machine.lineRunLength[0], 3);
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
}

TEST_F(SpyGamesRules, DreamWorldStripsDifferAtTheFourListedStops) {
    // InitReelStrips in DreamWorld builds strips that differ from the RealWorld tables in exactly
    // four places, each turned into a Gun (3).
    TestSpyGames machine(nullptr, 0);
    machine.balanceMode = 1;
    machine.InitReelStrips();
    int32_t changed = 0;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t position = 0; position < StripLength; ++position)
            if (machine.reelStrips[reel][position] != Tables::RealWorldStrips[reel][position]) {
                ++changed;
                EXPECT_EQ(machine.reelStrips[reel][position], 3);
            }
    EXPECT_EQ(changed, 4);
    // Every RealWorld strip holds one wild, and it is always at WildStop.
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        EXPECT_EQ(std::count(std::begin(Tables::RealWorldStrips[reel]),
                             std::end(Tables::RealWorldStrips[reel]), 11),
                  1);
        EXPECT_EQ(Tables::RealWorldStrips[reel][Tables::WildStop], 11);
    }
}

// In RealWorld each reel's stop 12 is drawn again after the stops: a wild below 33 of 100, else a Ten;
// DreamWorld keeps the wild.
TEST_F(SpyGamesRules, RealWorldRedrawsTheWildStop) {
    // The scripted draws give the engine five free stop draws, then force the redraw's value to
    // `draw` modulo 100. Values 0 to 32 keep the wild and 33 to 99 give a Ten, so exactly 33 of
    // the 100 runs end on a wild.
    TestSpyGames machine(nullptr, 0);
    int32_t wilds = 0;
    for (uint32_t draw = 0; draw < 100; ++draw) {
        // balanceMode is set again on every pass because the later DreamWorld part also uses this
        // machine.
        machine.balanceMode = 0;
        SeedSoNextDrawsAre({[](uint32_t) { return true; }, [](uint32_t) { return true; },
                            [](uint32_t) { return true; }, [](uint32_t) { return true; },
                            [](uint32_t) { return true; }, [draw](uint32_t d) { return d % 100 == draw; }});
        machine.ChooseReelStops();
        EXPECT_EQ(machine.reelStrips[0][12], draw < 33 ? 11 : 7) << draw;
        wilds += machine.reelStrips[0][12] == 11;
    }
    EXPECT_EQ(wilds, 33);

    // InitReelStrips rebuilds the strips, putting back any wild the RealWorld redraw turned into a
    // Ten, and DreamWorld then never redraws it.
    machine.balanceMode = 1;
    machine.InitReelStrips();
    for (int spin = 0; spin < 20; ++spin) {
        machine.ChooseReelStops();
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            EXPECT_EQ(machine.reelStrips[reel][12], 11);
    }
}

// The mask marks a stop on a draw & 63 below 3 (RealWorld) or 2 (DreamWorld), and each machine keeps
// its own: a machine made meanwhile (the statistics page makes one) leaves the live marks alone.
TEST_F(SpyGamesRules, SpyMaskIsDrawnPerStopAndKeptPerMachine) {
    TestSpyGames machine(nullptr, 0);
    // The bounds: a draw of 2 marks its stop in RealWorld only, a draw of 3 in neither mode.
    for (uint8_t mode : {0, 1}) {
        machine.balanceMode = mode;
        // The first draw goes to stop 0 and the second to stop 1. A value of 2 is below
        // RealWorld's bound of 3 but not DreamWorld's bound of 2, and 3 is below neither.
        SeedSoNextDrawsAre(
            {[](uint32_t d) { return (d & 63) == 2; }, [](uint32_t d) { return (d & 63) == 3; }});
        machine.DrawSpyMask();
        EXPECT_EQ(machine.spyMask[0], mode == 0 ? 1 : 0);
        EXPECT_EQ(machine.spyMask[1], 0);
    }

    uint8_t before[StripLength];
    std::memcpy(before, machine.spyMask, sizeof before);
    machine.RestOn({1, 2, 3, 4, 5});
    machine.UpdateReel5Marks();
    uint8_t marksBefore[RowCount];
    std::memcpy(marksBefore, machine.reel5Marks, sizeof marksBefore);
    // Each extra machine is made and restarted, then dropped, while the first one keeps its mask
    // and reel-5 marks.
    for (int i = 0; i < 5; ++i) {
        TestSpyGames other(nullptr, 0);
        other.RestartAnimations();
    }
    EXPECT_EQ(std::memcmp(before, machine.spyMask, sizeof before), 0);
    machine.UpdateReel5Marks();
    EXPECT_EQ(std::memcmp(marksBefore, machine.reel5Marks, sizeof marksBefore), 0);
}

// RestOn puts the bottom row on the stop, so reel 5 at rest on 50 shows 48, 49 and 50 from top to
// bottom. Marks on 48 and 50 therefore light rows 0 and 2 only.
TEST_F(SpyGamesRules, ReelFiveMarksFollowTheRowsOnView) {
    TestSpyGames machine(nullptr, 0);
    std::fill(std::begin(machine.spyMask), std::end(machine.spyMask), 0);
    machine.spyMask[48] = 1; // top row of reel 5 at rest on 50
    machine.spyMask[50] = 1; // its bottom row
    machine.RestOn({13, 30, 20, 40, 50});
    machine.UpdateReel5Marks();
    EXPECT_EQ(machine.reel5Marks[0], 1);
    EXPECT_EQ(machine.reel5Marks[1], 0);
    EXPECT_EQ(machine.reel5Marks[2], 1);
}

TEST_F(SpyGamesRules, DeveloperOutcomes) {
    TestSpyGames machine(nullptr, 0);
    machine.balanceMode = 1;
    std::fill(std::begin(machine.spyMask), std::end(machine.spyMask), 0);
    machine.spyMask[20] = 1;
    auto any = [](uint32_t) { return true; };
    // The engine's five stops, then one unmarked draw before the marked stop 20.
    auto scriptMarkedStop = [&] {
        // After the five engine draws, the reel-5 search sees 7 (unmarked) and then 20 (marked),
        // and stops at 20.
        SeedSoNextDrawsAre({any, any, any, any, any, [](uint32_t d) { return (d & 63) == 7; },
                            [](uint32_t d) { return (d & 63) == 20; }});
    };

    scriptMarkedStop();
    machine.forceFeature = 1;
    machine.forcedOutcome = 0;
    // Calls the game class's own ChooseReelStops directly, bypassing any override in the test
    // machine.
    machine.M::ChooseReelStops();
    EXPECT_EQ(machine.reelStrips[0][12], 11);
    const int32_t outcome0[4] = {31, 13, 42, 13};
    EXPECT_TRUE(std::equal(std::begin(outcome0), std::end(outcome0), machine.stopTargets));
    EXPECT_EQ(machine.stopTargets[4], 20);
    // A forced outcome is used once: forceFeature is cleared after the spin it shapes.
    EXPECT_EQ(machine.forceFeature, 0);

    scriptMarkedStop();
    machine.forceFeature = 1;
    machine.forcedOutcome = 1;
    machine.M::ChooseReelStops();
    EXPECT_EQ(machine.stopTargets[0], 12);
    EXPECT_EQ(machine.stopTargets[4], 20);
    // Outcome 1 puts reel 1 on its wild stop 12 and also marks stop 19, the row above 20, when
    // reel 5 rests there.
    EXPECT_EQ(machine.spyMask[19], 1);

    machine.forceFeature = 1;
    machine.forcedOutcome = 2;
    // Outcome 2 uses fixed targets for all five reels, reel 5 included, so it needs no scripted
    // draws.
    machine.M::ChooseReelStops();
    const int32_t outcome2[5] = {31, 13, 42, 13, 42};
    EXPECT_TRUE(std::equal(std::begin(outcome2), std::end(outcome2), machine.stopTargets));

    // No marked stop in 64 draws: the last draw stands.
    std::fill(std::begin(machine.spyMask), std::end(machine.spyMask), 0);
    // The five engine draws come out of these StripLength + 4 free draws, leaving StripLength - 1
    // unmarked reel-5 draws before the scripted 33. The search gives up on that last draw and
    // keeps it.
    std::vector<std::function<bool(uint32_t)>> draws(StripLength + 4, any);
    draws.push_back([](uint32_t d) { return (d & 63) == 33; });
    SeedSoNextDrawsAre(draws);
    machine.forceFeature = 1;
    machine.forcedOutcome = 0;
    machine.M::ChooseReelStops();
    EXPECT_EQ(machine.stopTargets[4], 33);
}

} // namespace
