// The rules of "Vize Ruvod" on the reels: the line rule, golden spins on both strip sets, the triggers
// of its two features and the developer's forced outcomes.
#include <array>
#include <string>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "tests/machines/DezeZerav/DezeZeravFixture.h"

namespace {

using DezeZeravRules = DezeZeravTest;
using M = DezeZeravSlotGameClass;

constexpr int32_t W = M::Wild;
constexpr int32_t B = M::Bonus;
constexpr int32_t S = M::Scatter;

TEST_F(DezeZeravRules, LineRule) {
    struct Case {
        const char* name;
        PaylineSymbols symbols;
        int32_t betPerLine;
        int32_t pay;
        int32_t symbol;
        int32_t run;
        int32_t wildInWin;
        int32_t bonus;
    };
    const Case cases[] = {
        // Cop x 4 (75) beats two Wilds (10).
        {"wild wild cop cop ace", {W, W, M::Cop, M::Cop, M::Ace}, 1, 75, M::Cop, 4, 1, 0},
        // The Wilds do not turn into the Bonus symbol: three Wilds pay and no tour starts.
        {"three wilds before bonuses", {W, W, W, B, B}, 1, 100, W, 3, 0, 0},
        // The Wild does not stand for the Bonus symbol either.
        {"bonus wild bonus", {B, W, B, B, B}, 1, 0, 0, 0, 0, 0},
        {"single wild", {W, M::Ace, M::King, M::Cop, M::Jock}, 3, 6, W, 1, 0, 0},
        {"wild before a scatter", {W, S, S, M::Ace, M::Ace}, 1, 2, W, 1, 0, 0},
        {"four wilds beat their symbol", {W, W, W, W, M::Cop}, 1, 500, W, 4, 0, 0},
        {"symbol then wilds", {M::Cop, W, W, W, W}, 1, 250, M::Cop, 5, 1, 0},
        {"five wilds", {W, W, W, W, W}, 2, 6000, W, 5, 0, 0},
        {"three bonuses", {B, B, B, M::Ace, M::King}, 1, 0, B, 3, 0, 1},
        {"five bonuses", {B, B, B, B, B}, 1, 0, B, 5, 0, 1},
        {"two bonuses", {B, B, M::Ace, M::Ace, M::Ace}, 1, 0, 0, 0, 0, 0},
        {"scatter line", {S, S, S, S, S}, 1, 0, 0, 0, 0, 0},
        // Rows of the pay table.
        {"two kings", {M::King, M::King, M::Ace, M::Cop, M::Cop}, 1, 2, M::King, 2, 0, 0},
        {"two skaters", {M::Skater, M::Skater, M::Ace, M::Cop, M::Cop}, 5, 25, M::Skater, 2, 0, 0},
        {"three sailors", {M::Sailor, M::Sailor, M::Sailor, M::Ace, M::Cop}, 2, 100, M::Sailor, 3, 0, 0},
        {"four cowboys", {M::Cowboy, M::Cowboy, M::Cowboy, M::Cowboy, M::Ace}, 1, 100, M::Cowboy, 4, 0, 0},
        {"five firemen",
         {M::Fireman, M::Fireman, M::Fireman, M::Fireman, M::Fireman},
         1,
         200,
         M::Fireman,
         5,
         0,
         0},
        {"four farmhands",
         {M::Farmhand, M::Farmhand, M::Farmhand, M::Farmhand, M::Ace},
         1,
         40,
         M::Farmhand,
         4,
         0,
         0},
        {"two aces pay nothing", {M::Ace, M::Ace, M::King, M::King, M::King}, 1, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        TestDezeZerav machine(nullptr, 0);
        machine.SetBet(20, c.betPerLine);
        const int32_t run = machine.EvaluatePayline(c.symbols, 4);
        EXPECT_EQ(run, c.run) << c.name;
        EXPECT_EQ(machine.lineWins[4], c.pay) << c.name;
        EXPECT_EQ(machine.spinWin, c.pay) << c.name;
        EXPECT_EQ(machine.lineSymbol[4], c.symbol) << c.name;
        EXPECT_EQ(machine.wildInWin, c.wildInWin) << c.name;
        EXPECT_EQ(machine.bonusTriggered, c.bonus) << c.name;
    }
}

TEST_F(DezeZeravRules, FiveWildsCountOnlyAtTwentyLinesOfFive) {
    const PaylineSymbols wilds = {W, W, W, W, W};
    struct Case {
        int32_t lines;
        int32_t bet;
        uint32_t counted;
    };
    for (const Case c : {Case{20, 5, 1}, Case{20, 4, 0}, Case{19, 5, 0}}) {
        TestDezeZerav machine(nullptr, 0);
        machine.SetBet(c.lines, c.bet);
        machine.EvaluatePayline(wilds, 0);
        EXPECT_EQ(machine.lineWins[0], 3000 * c.bet);
        EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines], c.counted)
            << c.lines << " x " << c.bet;
    }
}

// Spins worked out from the strips and the pay table at 20 lines of 1 credit. A stop target puts that
// strip position on the bottom row, the one before it in the middle and the one before that on top.
struct Golden {
    const char* name;
    uint8_t dreamWorld;
    int32_t stops[ReelCount];
    std::vector<std::pair<int32_t, int32_t>> lines; // (line index, credits)
    int32_t scatter;
    int32_t spinWin;
    int32_t bonusStops; // featureTriggerCount, 0 without a tour
    int32_t publicity;
};

TEST_F(DezeZeravRules, GoldenSpins) {
    const Golden spins[] = {
        // Middle row 11 11 11 13 13: the tour with three stops; top 2 2 2 8 8 (Cop x 3), bottom
        // 5 5 5 2 2 (Fireman x 3).
        {"forced tour", 0, {7, 7, 7, 20, 20}, {{0, 0}, {1, 20}, {2, 15}}, 0, 35, 3, 0},
        // Reels 1 to 4 show 8 13 2/6 from the top, reel 5 shows 1 12 9: Publicity on reel 5 and thirteen
        // lines won with the Wilds, among them four Wilds on the middle row (500) and a single Wild
        // on line 13 (2).
        {"publicity and wilds",
         0,
         {20, 20, 20, 20, 10},
         {{0, 500},
          {1, 100},
          {5, 50},
          {7, 50},
          {8, 10},
          {9, 100},
          {11, 100},
          {12, 2},
          {13, 100},
          {14, 75},
          {17, 100},
          {18, 75},
          {19, 100}},
         0,
         1362,
         0,
         1},
        // Scatters on every reel's middle row (80 x 20), Cowboys along the top (250), four Aces along
        // the bottom (25).
        {"five scatters", 0, {14, 14, 14, 14, 14}, {{0, 0}, {1, 250}, {2, 25}}, 1600, 1875, 0, 0},
        // DreamWorld: the Wild at position 31 of reel 1 (an Ace in RealWorld) pays six single Wilds beside
        // five Scatters.
        {"dream world wilds and scatters",
         1,
         {31, 33, 45, 45, 45},
         {{2, 2}, {4, 2}, {6, 2}, {10, 2}, {14, 2}, {16, 2}},
         1600,
         1612,
         0,
         0},
        // DreamWorld: four Bonus symbols on the middle row and the Publicity symbol: both features.
        {"both features", 1, {7, 7, 7, 7, 10}, {{0, 0}, {1, 20}, {2, 50}}, 0, 70, 4, 1},
        // The same stops in both sets: reel 2 shows its second DreamWorld Wild at the bottom.
        {"real world", 0, {20, 21, 22, 23, 24}, {{0, 10}, {7, 10}, {8, 10}, {11, 20}, {12, 2}}, 0, 56, 0, 0},
        {"dream world",
         1,
         {20, 21, 22, 23, 24},
         {{0, 10}, {7, 10}, {8, 10}, {11, 20}, {12, 15}},
         0,
         69,
         0,
         0},
    };
    for (const Golden& g : spins) {
        TestDezeZerav machine(nullptr, 0);
        machine.balanceMode = g.dreamWorld;
        machine.InitReelStrips();
        machine.SetBet(20, 1);
        machine.ShowStops(g.stops);
        machine.EvaluateWins();
        for (const auto& [line, credits] : g.lines)
            EXPECT_EQ(machine.lineWins[line], credits) << g.name << " line " << line + 1;
        EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], g.scatter) << g.name;
        EXPECT_EQ(machine.spinWin, g.spinWin) << g.name;
        EXPECT_EQ(machine.bonusTriggered, g.bonusStops > 0 ? 1 : 0) << g.name;
        EXPECT_EQ(machine.featureTriggerCount, g.bonusStops) << g.name;
        EXPECT_EQ(machine.inGameBonusTriggered, g.publicity) << g.name;
    }
}

TEST_F(DezeZeravRules, TheLongestBonusLineIsKeptForTheTour) {
    TestDezeZerav machine(nullptr, 0);
    machine.SetBet(20, 1);
    // Five Bonus symbols along the top (line 2) and three on the zigzag of line 10 (0 0 1 0 0):
    // the top line is kept, the other struck out.
    machine.SetWindow({{B, 1, 2}, {B, 3, 4}, {B, B, 5}, {B, 6, 7}, {B, 8, 9}});
    machine.EvaluateWins();
    EXPECT_EQ(machine.featureTriggerCount, 5);
    EXPECT_EQ(machine.lineSymbol[1], B);
    EXPECT_EQ(machine.lineRunLength[1], 5);
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        EXPECT_EQ(machine.winCells[reel][0], 1);
    EXPECT_EQ(machine.winCells[2][1], 0);
}

TEST_F(DezeZeravRules, PublicityOnAnyRowOfReelFive) {
    for (int32_t row = 0; row < RowCount; ++row) {
        TestDezeZerav machine(nullptr, 0);
        machine.SetBet(20, 1);
        int32_t window[ReelCount][RowCount] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 2, 3}, {4, 5, 6}};
        window[4][row] = M::Publicity;
        machine.SetWindow(window);
        machine.EvaluateWins();
        EXPECT_EQ(machine.inGameBonusTriggered, 1) << row;
        EXPECT_EQ(machine.publicityRowFlags[row], 1) << row;
        // Elsewhere it starts nothing.
        window[4][row] = 6;
        window[3][row] = M::Publicity;
        TestDezeZerav other(nullptr, 0);
        other.SetWindow(window);
        other.EvaluateWins();
        EXPECT_EQ(other.inGameBonusTriggered, 0) << row;
    }
}

TEST_F(DezeZeravRules, ForcedOutcomesAlternateTourAndPublicity) {
    TestDezeZerav machine(nullptr, 0);
    auto forced = [&](int32_t outcome) -> const int32_t(&)[ReelCount] {
        machine.forceFeature = 1;
        machine.forcedOutcome = outcome;
        machine.DezeZeravSlotGameClass::ChooseReelStops();
        EXPECT_EQ(machine.forceFeature, 0);
        return machine.stopTargets;
    };
    for (uint8_t dreamWorld : {0, 1}) {
        machine.balanceMode = dreamWorld;
        machine.InitReelStrips();
        machine.SetBet(20, 1);
        int32_t outcome = 0;
        for (int spin = 0; spin < 4; ++spin) {
            machine.ShowStops(forced(outcome));
            machine.EvaluateWins();
            if (outcome == 0) {
                EXPECT_EQ(machine.reelWindow[0][1], B);
                EXPECT_EQ(machine.reelWindow[1][1], B);
                EXPECT_EQ(machine.reelWindow[2][1], B);
                EXPECT_EQ(machine.bonusTriggered, 1) << int{dreamWorld};
                EXPECT_EQ(machine.forcedOutcome, 1);
            } else {
                EXPECT_EQ(machine.reelWindow[4][1], M::Publicity);
                EXPECT_EQ(machine.inGameBonusTriggered, 1) << int{dreamWorld};
                EXPECT_EQ(machine.forcedOutcome, 0);
            }
            outcome = machine.forcedOutcome;
            machine.bonusTriggered = machine.inGameBonusTriggered = 0;
        }
    }
    // From 2 to 6 the spin is the generator's own, and the next forced spin a tour.
    for (int32_t outcome = 2; outcome <= 6; ++outcome) {
        SeedRandom(77);
        RandomGenerator replay;
        replay.Seed(77);
        const auto& stops = forced(outcome);
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            EXPECT_EQ(stops[reel], static_cast<int32_t>(replay.NextUInt32() & 63)) << outcome;
        EXPECT_EQ(machine.forcedOutcome, 0);
        EXPECT_EQ(forced(machine.forcedOutcome)[0], 7);
    }
}

TEST_F(DezeZeravRules, PublicityIsAnnouncedSilentlyAndWithoutAWait) {
    TestDezeZerav machine(nullptr, 0);
    machine.LoadSounds();
    machine.inGameBonusTriggered = 1;
    machine.SetFeatureStartDelay();
    EXPECT_EQ(machine.featureStartDelay, 0);
    machine.PlayFeatureTriggerSound();
    ASSERT_NE(machine.featureTriggerSample, nullptr);
    EXPECT_TRUE(machine.featureTriggerSample->Path().empty());
    machine.inGameBonusTriggered = 0;
    machine.bonusTriggered = 1;
    machine.SetFeatureStartDelay();
    EXPECT_EQ(machine.featureStartDelay, 3000);
    machine.PlayFeatureTriggerSound();
    EXPECT_NE(machine.featureTriggerSample->Path().find("BBonus.mp3"), std::string::npos);
    machine.UnloadSounds();
}

} // namespace
