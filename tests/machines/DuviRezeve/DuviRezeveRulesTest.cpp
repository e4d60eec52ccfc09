// "Duvi Rezeve" rules: identity, the line rule, golden spins worked out by hand from the machine's
// tables, the Cabin trigger over adjacent reels, the developer stops and the bonus game's draw.
#include <map>
#include <string>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "tests/machines/DuviRezeve/DuviRezeveFixture.h"
#include "tests/support/LineCases.h"
#include "tests/support/ScriptedDraws.h"

namespace {

using DuviRezeveRules = DuviRezeveTest;
using M = DuviRezeveSlotGameClass;

// The line-win slots past the nine paylines hold the feature pays: scatter at index 9, bonus game
// at 10 and Cabin pick at 11. The game id is written into both session statistics blocks (indexes
// 0 and 1) at construction, before any spin.
TEST_F(DuviRezeveRules, IdentityAndSettings) {
    TestDuviRezeve machine(nullptr, 0);
    EXPECT_STREQ(machine.GetTitle(), "Duvi Rezeve");
    EXPECT_EQ(machine.gameId, 26);
    EXPECT_EQ(machine.lineCount, 9);
    EXPECT_EQ(machine.scatterLineIndex, 9);
    EXPECT_EQ(machine.bonusLineIndex, 10);
    EXPECT_EQ(machine.inGameBonusLineIndex, 11);
    EXPECT_EQ(machine.payTablePageCount, 3);
    EXPECT_EQ(machine.bonusSymbol, 10);
    EXPECT_EQ(machine.inGameBonusSymbol, 2);
    EXPECT_EQ(machine.scatterSymbol, 11);
    EXPECT_EQ(machine.wildSymbol, 12);
    EXPECT_EQ(machine.freeSpinSymbol, -1);
    EXPECT_TRUE(machine.UsesLongPaylineArt());
    EXPECT_EQ(machine.sessionStats[0].words[StatisticsWord::GameId], 26u);
    EXPECT_EQ(machine.sessionStats[1].words[StatisticsWord::GameId], 26u);
    char text[32];
    machine.GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "ZAVA RIZ AVOZ AD!");
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "CHOP THOSE TREES!");
    // Symbols 4 through 12 animate and 0 to 3 do not; the loop runs to 13 so that one value past
    // the wild is checked too.
    for (int32_t symbol = 0; symbol <= 13; ++symbol)
        EXPECT_EQ(machine.CanAnimateSymbol(symbol), symbol >= 4 && symbol <= 12) << symbol;
}

// At nine lines and 2 per line each expected credit is the printed pay times 2. Wilds leading
// Babe's heads count as heads, so five heads pay 500 × 2 = 1000. Four wilds pay the wild row for
// four (250 × 2 = 500), more than flapjacks for five would (150 × 2 = 300). Three wilds before
// cabins pay wild for three (50 × 2 = 100), because cabins pay 0. The last field is true only
// where a wild stood in for another symbol.
TEST_F(DuviRezeveRules, LineRule) {
    TestDuviRezeve machine(nullptr, 0);
    machine.SetBet(9, 2);
    const LineCase cases[] = {
        {"wilds lead Babe's heads to five", {12, 12, 12, 4, 4}, 1000, 4, 5, true},
        {"four wilds beat the flapjacks for five", {12, 12, 12, 12, 6}, 500, 12, 4, false},
        {"wilds before log cabins pay the wild row", {12, 12, 12, 2, 2}, 100, 12, 3, false},
        {"stumps pay for two through a wild", {3, 12, 5, 1, 1}, 4, 3, 2, true},
        {"a wild before a scatter pays nothing", {12, 11, 4, 4, 4}, 0, 0, 0, false},
        {"a wild before a bonus pays nothing", {12, 10, 4, 4, 4}, 0, 0, 0, false},
        {"a line led by a scatter pays nothing", {11, 11, 11, 11, 11}, 0, 0, 0, false},
        {"log cabins pay nothing on a line", {2, 2, 2, 2, 2}, 0, 0, 0, false},
        {"Paul for five", {9, 9, 9, 9, 9}, 2000, 9, 5, false},
        {"books need three", {1, 1, 3, 3, 3}, 0, 0, 0, false},
    };
    ExpectLineCases(machine, cases);
}

// Five wilds pay 5000 per credit bet at either bet, but only a bet of 5 per line moves the
// FiveWildLines counter.
TEST_F(DuviRezeveRules, FiveWildsCountOnlyAtNineLinesOfFive) {
    TestDuviRezeve machine(nullptr, 0);
    // The block is read again on each call, and each check uses the difference from `before`,
    // because the counter keeps growing across the loop.
    auto fiveWildLines = [&] { return machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines]; };
    for (const auto& [bet, counted] : {std::pair{5, 1u}, std::pair{4, 0u}}) {
        const uint32_t before = fiveWildLines();
        machine.SetBet(9, bet);
        machine.ClearWins();
        // The return value is the length of the run, here all five reels.
        EXPECT_EQ(machine.EvaluatePayline({12, 12, 12, 12, 12}, 0), 5);
        EXPECT_EQ(machine.lineWins[0], 5000 * bet);
        EXPECT_EQ(machine.wildInWin, 0);
        EXPECT_EQ(fiveWildLines() - before, counted);
    }
}

// One spin on stops of a strip set, with what the tables say it pays.
struct GoldenSpin {
    // Label shown by SCOPED_TRACE when a check fails.
    const char* name;
    // Strip set for EvaluateStops: 0 for the real-world strips, 1 for the dream-world strips.
    uint8_t dreamWorld;
    int32_t bet;
    int32_t stops[ReelCount];
    // Keyed by payline number 1 to 9. A line left out of the map must pay 0, and its symbol is not
    // checked.
    std::map<int32_t, std::pair<int32_t, int32_t>> lines; // line number: credits, symbol
    // Credits expected in the scatter slot of lineWins.
    int32_t scatter;
    int32_t spinWin;
    bool wildInWin;
    int32_t cabins; // 0: no Cabin pick
};

TEST_F(DuviRezeveRules, GoldenSpins) {
    const GoldenSpin spins[] = {
        {"real 9 x 1", 0, 1, {43, 60, 34, 14, 60}, {{2, {30, 4}}, {8, {2, 3}}}, 27, 59, true, 0},
        {"dream 9 x 2, three wilds and three cabins",
         1,
         2,
         {3, 37, 41, 16, 39},
         {{3, {100, 12}}},
         0,
         100,
         false,
         3},
        {"dream 9 x 5, five log piles", 1, 5, {0, 0, 0, 0, 0}, {{2, {750, 8}}}, 0, 750, false, 0},
    };
    for (const GoldenSpin& spin : spins) {
        SCOPED_TRACE(spin.name);
        // A new machine for each spin, so no win or trigger is carried over from the spin before.
        TestDuviRezeve machine(nullptr, 0);
        machine.SetBet(9, spin.bet);
        machine.EvaluateStops(spin.dreamWorld, spin.stops);
        for (int32_t line = 1; line <= 9; ++line) {
            const auto found = spin.lines.find(line);
            const int32_t credits = found == spin.lines.end() ? 0 : found->second.first;
            EXPECT_EQ(machine.lineWins[line - 1], credits) << "line " << line;
            if (credits) {
                EXPECT_EQ(machine.lineSymbol[line - 1], found->second.second) << "line " << line;
            }
        }
        EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], spin.scatter);
        EXPECT_EQ(machine.spinWin, spin.spinWin);
        EXPECT_EQ(machine.wildInWin != 0, spin.wildInWin);
        // None of these spins triggers the bonus game. Only the Cabin pick may set its flag, and
        // cabinCount and bonusKind are checked only then.
        EXPECT_EQ(machine.inGameBonusTriggered, spin.cabins ? 1 : 0);
        EXPECT_EQ(machine.bonusTriggered, 0);
        if (spin.cabins) {
            EXPECT_EQ(machine.cabinCount, spin.cabins);
            EXPECT_EQ(machine.bonusKind, M::CabinPickKind);
        }
    }
}

// Stops 8, 0, 8, 0, 8 put the bonus symbol in row 2 of reels 1, 3 and 5, and stop 16 puts a log
// cabin in row 2 of every reel. The same stops are used for both strip sets.
TEST_F(DuviRezeveRules, FeatureStopsShowTheirSymbolsInBothSets) {
    for (uint8_t dreamWorld : {0, 1}) {
        SCOPED_TRACE(dreamWorld);
        TestDuviRezeve machine(nullptr, 0);
        machine.SetBet(9, 1);
        machine.EvaluateStops(dreamWorld, {8, 0, 8, 0, 8});
        for (int32_t reel : {0, 2, 4})
            EXPECT_EQ(machine.reelWindow[reel][2], M::Bonus);
        EXPECT_EQ(machine.bonusTriggered, 1);
        machine.EvaluateStops(dreamWorld, {16, 16, 16, 16, 16});
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            EXPECT_EQ(machine.reelWindow[reel][2], M::LogCabin);
        EXPECT_EQ(machine.inGameBonusTriggered, 1);
        EXPECT_EQ(machine.cabinCount, 5);
    }
}

// The trigger counts only the run of adjacent cabin reels that includes reel 3. With cabins on 1,
// 2, 4 and 5 there are two runs of two, neither through reel 3, so nothing triggers. With 1, 2, 3
// and 5 the run is 1 to 3: it counts three, and reel 5 is neither counted nor marked.
TEST_F(DuviRezeveRules, CabinTriggerNeedsAdjacentReelsThroughReelThree) {
    struct Case {
        std::initializer_list<int> reels; // 1 to 5
        int count;                        // 0: no trigger
        int first;                        // the run's reels, 1 to 5
        int last;
    };
    TestDuviRezeve machine(nullptr, 0);
    for (const Case& c :
         {Case{{1, 2, 4, 5}, 0, 0, 0}, Case{{1, 2, 3, 5}, 3, 1, 3}, Case{{2, 3, 4}, 3, 2, 4},
          Case{{1, 2, 3, 4}, 4, 1, 4}, Case{{2, 3, 4, 5}, 4, 2, 5}, Case{{1, 2, 3, 4, 5}, 5, 1, 5}}) {
        std::string name;
        for (int reel : c.reels)
            name += std::to_string(reel);
        SCOPED_TRACE(name);
        // Filler symbols 1, 3 and 5, so the only cabins are the ones placed below.
        int32_t window[ReelCount][RowCount] = {{1, 3, 5}, {1, 3, 5}, {1, 3, 5}, {1, 3, 5}, {1, 3, 5}};
        for (int reel : c.reels)
            window[reel - 1][reel % RowCount] = M::LogCabin;
        machine.SetWindow(window);
        machine.ClearWins();
        machine.cabinCount = 0;
        // Preset to Maze so that the check below can see bonusKind switch to CabinPickKind on a
        // trigger, and stay as it was without one.
        machine.bonusKind = M::MazeKind;
        machine.CheckInGameBonusTrigger();
        EXPECT_EQ(machine.inGameBonusTriggered, c.count ? 1 : 0);
        EXPECT_EQ(machine.cabinCount, c.count);
        EXPECT_EQ(machine.bonusKind, c.count ? M::CabinPickKind : M::MazeKind);
        EXPECT_EQ(machine.bonusTriggered, 0);
        for (int reel = 1; reel <= ReelCount; ++reel)
            for (int row = 0; row < RowCount; ++row) {
                // Only cells of the counted run are marked. A cabin outside the run, such as reel
                // 5 in the 1, 2, 3, 5 case, stays 0.
                const bool marked = c.count && reel >= c.first && reel <= c.last && row == reel % RowCount;
                EXPECT_EQ(machine.winCells[reel - 1][row], marked ? 1 : 0) << reel << "," << row;
            }
    }
}

// forceFeature acts once: ChooseReelStops clears it. forcedOutcome moves 0 to 1, and any other
// value back to 0, so forced spins alternate between the two features.
TEST_F(DuviRezeveRules, DeveloperStopsAlternateBetweenTheFeatures) {
    TestDuviRezeve machine(nullptr, 0);
    machine.SetBet(9, 1);
    // Index 0: the bonus symbol on reels 1, 3 and 5.
    machine.forceFeature = 1;
    machine.forcedOutcome = 0;
    SeedRandom(5);
    machine.ChooseReelStops();
    EXPECT_EQ(machine.stopTargets[0], 8);
    EXPECT_EQ(machine.stopTargets[2], 8);
    EXPECT_EQ(machine.stopTargets[4], 8);
    EXPECT_EQ(machine.forceFeature, 0);
    EXPECT_EQ(machine.forcedOutcome, 1);
    // Any other index: cabins on reels 2-4, 1-4 or 1-5, one chance in three each; the next forced spin
    // goes back to index 0.
    std::map<int32_t, int32_t> cabinRuns;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        machine.forceFeature = 1;
        machine.forcedOutcome = 4;
        SeedRandom(seed);
        machine.ChooseReelStops();
        EXPECT_EQ(machine.forcedOutcome, 0);
        // The stops are evaluated on the real strips to see how many cabins the chosen run holds.
        machine.EvaluateStops(0, machine.stopTargets);
        ASSERT_EQ(machine.inGameBonusTriggered, 1);
        EXPECT_EQ(machine.stopTargets[1], 16);
        EXPECT_EQ(machine.stopTargets[2], 16);
        EXPECT_EQ(machine.stopTargets[3], 16);
        ++cabinRuns[machine.cabinCount];
    }
    // Sixty seeds must produce all three run lengths, and nothing but 3, 4 and 5.
    EXPECT_EQ(cabinRuns.size(), 3u);
    EXPECT_GT(cabinRuns[3], 0);
    EXPECT_GT(cabinRuns[4], 0);
    EXPECT_GT(cabinRuns[5], 0);
}

// The low bit of one draw picks the game: odd starts Tree Chop in TreeDirections, even starts the
// maze in MazeDirections. Either way the award left at 99 is reset to 0.
TEST_F(DuviRezeveRules, BonusGameIsTreeChopOnAnOddDraw) {
    for (const auto& [draw, kind, state] :
         {std::tuple{1u, int32_t{M::TreeChopKind}, int32_t{M::TreeDirections}},
          std::tuple{0u, int32_t{M::MazeKind}, int32_t{M::MazeDirections}}}) {
        TestDuviRezeve machine(nullptr, 0);
        machine.SetBet(9, 1);
        machine.bonusAward = 99;
        // `draw` is copied into an init-capture because a lambda cannot capture a structured
        // binding directly before C++20.
        SeedSoNextDrawsAre({[draw = draw](uint32_t value) { return (value & 1) == draw; }});
        machine.StartBonusGame();
        EXPECT_EQ(machine.bonusKind, kind);
        EXPECT_EQ(machine.spinState, state);
        EXPECT_EQ(machine.bonusAward, 0);
    }
}

} // namespace
