// The rules of "Vavuziri Devo" on the reels: the line rule, golden spins on both strip sets, the two
// triggers, the developer's forced outcomes and the anticipation sounds.
#include <string>
#include <utility>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "tests/machines/SnowballWars/SnowballWarsFixture.h"
#include "tests/support/LineCases.h"

namespace {

using SnowballWarsRules = SnowballWarsTest;
using M = SnowballWarsSlotGameClass;
using namespace SnowballWars;

constexpr int32_t W = M::Wild;
constexpr int32_t B = M::Bonus;
constexpr int32_t S = M::Scatter;

TEST_F(SnowballWarsRules, LineRule) {
    TestSnowballWars machine(nullptr, 0);
    machine.SetBet(20, 1);
    const LineCase cases[] = {
        // The 7s end the run Wild, 3: no pay for two Mugs, one leading Wild pays 1.
        {"wild mug snowmen", {W, M::Mug, M::Snowman, M::Snowman, M::Snowman}, 1, W, 1, false},
        // Two Jumpers helped by the Wilds: 75 doubled beats the two Wilds' 5.
        {"wild wild jumpers",
         {W, W, M::SnowballJumper, M::SnowballJumper, M::Mitten},
         150,
         M::SnowballJumper,
         4,
         true},
        {"wild before a scatter", {W, S, S, S, M::Girl}, 1, W, 1, false},
        {"wild before a bonus", {W, B, B, B, M::Girl}, 1, W, 1, false},
        {"five wilds", {W, W, W, W, W}, 5000, W, 5, false},
        {"wilds then a girl", {W, W, W, W, M::Girl}, 500, M::Girl, 5, true},
        {"three girls", {M::Girl, M::Girl, M::Girl, M::Mug, M::Mug}, 20, M::Girl, 3, false},
        {"two jumpers",
         {M::SnowballJumper, M::SnowballJumper, M::Mug, M::Mug, M::Mug},
         5,
         M::SnowballJumper,
         2,
         false},
        {"snowflakes through a wild",
         {M::Snowflake, W, M::Snowflake, M::Snowflake, M::Girl},
         100,
         M::Snowflake,
         4,
         true},
        {"scatter line", {S, S, S, S, S}, 0, 0, 0, false},
        {"two bonuses", {B, B, M::Girl, M::Girl, M::Girl}, 0, 0, 0, false},
        {"bonus wild bonus", {B, W, B, B, B}, 0, 0, 0, false},
        {"three bonuses", {B, B, B, M::Snowball, M::Girl}, 0, B, 3, false},
    };
    ExpectLineCases(machine, cases);

    // Only a run of three or more Bonus symbols sets the trigger.
    struct Trigger {
        PaylineSymbols symbols;
        int32_t triggered;
    };
    for (const Trigger& t : {Trigger{{B, B, B, M::Snowball, M::Girl}, 1}, Trigger{{B, B, B, B, B}, 1},
                             Trigger{{B, B, M::Girl, B, B}, 0}, Trigger{{B, W, B, B, B}, 0}}) {
        TestSnowballWars fresh(nullptr, 0);
        fresh.SetBet(20, 1);
        fresh.EvaluatePayline(t.symbols, 2);
        EXPECT_EQ(fresh.bonusTriggered, t.triggered);
        EXPECT_EQ(fresh.lineWins[2], 0);
    }
}

TEST_F(SnowballWarsRules, FiveWildsCountOnlyAtTwentyLinesOfFive) {
    const PaylineSymbols wilds = {W, W, W, W, W};
    struct Case {
        int32_t lines;
        int32_t bet;
        uint32_t counted;
    };
    for (const Case c : {Case{20, 5, 1}, Case{20, 4, 0}, Case{19, 5, 0}}) {
        TestSnowballWars machine(nullptr, 0);
        machine.SetBet(c.lines, c.bet);
        machine.EvaluatePayline(wilds, 0);
        EXPECT_EQ(machine.lineWins[0], 5000 * c.bet);
        EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines], c.counted)
            << c.lines << " x " << c.bet;
    }
}

// Spins worked out from the strips and the pay table at 20 lines of 1 credit. A stop target puts that
// strip position on the bottom row, the one before it in the middle and the one before that on top.
struct Golden {
    const char* name;
    int32_t stops[ReelCount];
    std::vector<std::pair<int32_t, int32_t>> lines; // (line index, credits)
    int32_t scatter;
    int32_t spinWin;
    int32_t bonusRun; // featureTriggerCount, 0 without a war
    int32_t drop;
};

TEST_F(SnowballWarsRules, GoldenSpinsOnBothSets) {
    const Golden spins[] = {
        // Mugs along the middle row, Bonus symbols along the bottom: the war with a run of five.
        {"five mugs and five bonuses", {3, 3, 3, 3, 3}, {{0, 150}, {2, 0}}, 0, 150, 5, 0},
        {"three mugs and three bonuses", {3, 3, 3, 30, 40}, {{0, 10}, {2, 0}}, 0, 10, 3, 0},
        // Nothing pays; the SnowballBonus on top of reel 5 starts the drop.
        {"drop alone", {10, 5, 30, 12, 20}, {}, 0, 0, 0, 1},
    };
    for (uint8_t mode : {0, 1}) {
        for (const Golden& g : spins) {
            TestSnowballWars machine(nullptr, 0);
            machine.balanceMode = mode;
            machine.InitReelStrips();
            machine.SetBet(20, 1);
            machine.ShowStops(g.stops);
            machine.Evaluate();
            for (const auto& [line, credits] : g.lines)
                EXPECT_EQ(machine.lineWins[line], credits) << g.name << " line " << line + 1;
            EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], g.scatter) << g.name;
            EXPECT_EQ(machine.spinWin, g.spinWin) << g.name << " mode " << int{mode};
            EXPECT_EQ(machine.bonusTriggered, g.bonusRun > 0 ? 1 : 0) << g.name;
            EXPECT_EQ(machine.featureTriggerCount, g.bonusRun) << g.name;
            EXPECT_EQ(machine.inGameBonusTriggered, g.drop) << g.name;
        }
    }
    // RealWorld: a Wild on top of reel 1, three Scatters (3 x 20), Mittens helped by the Wild on line 14
    // (10 x 2), three Mittens along the middle (10) and six single Wilds.
    TestSnowballWars machine(nullptr, 0);
    machine.SetBet(20, 1);
    machine.ShowStops({21, 29, 13, 15, 60});
    machine.Evaluate();
    EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], 60);
    EXPECT_EQ(machine.lineWins[13], 20);
    EXPECT_EQ(machine.lineWins[0], 10);
    EXPECT_EQ(machine.lineWins[1], 1);
    EXPECT_EQ(machine.spinWin, 96);
}

TEST_F(SnowballWarsRules, DreamWorldDiffersOnlyAtItsStops) {
    const std::vector<std::array<int32_t, 3>> changes = {
        {0, 24, 11}, {0, 28, 10}, {0, 37, 2},  {1, 31, 11}, {1, 43, 10}, {2, 32, 10},
        {2, 41, 11}, {3, 24, 3},  {3, 36, 1},  {3, 37, 4},  {3, 41, 11}, {3, 43, 7},
        {4, 12, 2},  {4, 21, 9},  {4, 31, 10}, {4, 32, 3},  {4, 35, 9},  {4, 41, 11},
    };
    int32_t differing = 0;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t stop = 0; stop < StripLength; ++stop)
            differing += RealWorldStrips[reel][stop] != DreamWorldStrips[reel][stop] ? 1 : 0;
    EXPECT_EQ(differing, static_cast<int32_t>(changes.size()));
    for (const auto& [reel, stop, symbol] : changes)
        EXPECT_EQ(DreamWorldStrips[reel][stop], symbol) << reel + 1 << ":" << stop;
    // On both sets no reel shows two of symbols 8, 9 or 10 at once; stop 3 of every reel is a Bonus
    // symbol and stop 18 of reel 5 the SnowballBonus.
    for (const auto* strips : {&RealWorldStrips, &DreamWorldStrips}) {
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            EXPECT_EQ((*strips)[reel][3], B);
            for (int32_t stop = 0; stop < StripLength; ++stop)
                for (int32_t symbol : {8, 9, 10}) {
                    int32_t shown = 0;
                    for (int32_t row = 0; row < RowCount; ++row)
                        shown += (*strips)[reel][(stop + row) % StripLength] == symbol ? 1 : 0;
                    EXPECT_LE(shown, 1) << reel << " " << stop << " " << symbol;
                }
        }
        EXPECT_EQ((*strips)[4][18], M::SnowballBonus);
    }
}

TEST_F(SnowballWarsRules, DropStartsOnAnyRowOfReelFiveOnly) {
    for (int32_t row = 0; row < RowCount; ++row) {
        int32_t window[ReelCount][RowCount] = {{1, 2, 3}, {4, 5, 6}, {7, 1, 2}, {3, 4, 5}, {6, 7, 1}};
        window[4][row] = M::SnowballBonus;
        TestSnowballWars machine(nullptr, 0);
        machine.SetBet(20, 1);
        machine.SetWindow(window);
        machine.Evaluate();
        EXPECT_EQ(machine.inGameBonusTriggered, 1) << row;
        EXPECT_EQ(machine.winCells[4][row], 1) << row;
        window[4][row] = M::Mug;
        window[3][row] = M::SnowballBonus;
        TestSnowballWars other(nullptr, 0);
        other.SetWindow(window);
        other.Evaluate();
        EXPECT_EQ(other.inGameBonusTriggered, 0) << row;
    }
}

TEST_F(SnowballWarsRules, ScattersPayTimesTheTotalBet) {
    struct Case {
        int32_t count;
        int32_t pay;
    };
    for (const Case c : {Case{2, 0}, Case{3, 60}, Case{4, 400}, Case{5, 2000}}) {
        int32_t window[ReelCount][RowCount] = {{1, 2, 3}, {4, 5, 6}, {7, 1, 2}, {3, 4, 5}, {6, 7, 1}};
        for (int32_t reel = 0; reel < c.count; ++reel)
            window[reel][1] = S;
        TestSnowballWars machine(nullptr, 0);
        machine.SetBet(20, 1);
        machine.SetWindow(window);
        machine.Evaluate();
        EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], c.pay) << c.count;
    }
}

TEST_F(SnowballWarsRules, ForcedOutcomes) {
    struct Case {
        int32_t outcome;
        bool reels123;
        bool reel5;
    };
    for (const Case c : {Case{0, true, false}, Case{1, false, true}, Case{2, false, false}}) {
        TestSnowballWars machine(nullptr, 0);
        machine.forceFeature = 1;
        machine.forcedOutcome = c.outcome;
        machine.SnowballWarsSlotGameClass::ChooseReelStops();
        EXPECT_EQ(machine.forceFeature, 0);
        EXPECT_EQ(machine.forcedOutcome, c.outcome); // the index is not stepped
        if (c.reels123) {
            for (int32_t reel = 0; reel < 3; ++reel)
                EXPECT_EQ(machine.stopTargets[reel], 3);
        }
        if (c.reel5) {
            EXPECT_EQ(machine.stopTargets[4], 20);
        }
    }
}

TEST_F(SnowballWarsRules, AnticipationFollowsTheBonusSymbolsFromReelOne) {
    for (int32_t i = 1; i <= 5; ++i)
        WriteMachineSoundFile("SWBonusTrig" + std::to_string(i) + ".mp3");
    WriteMachineSoundFile("SWSnowballBonusTrig.mp3");
    TestSnowballWars machine(nullptr, 0);
    machine.LoadSounds();
    machine.SetBet(20, 1);
    // Bonus symbols on the bottom row of reels 1 to 3: line 3 can still complete as they stop.
    machine.SetWindow({{1, 2, B}, {1, 2, B}, {1, 2, B}, {1, 2, 3}, {1, 2, B}});
    const int32_t columns[ReelCount][RowCount] = {{1, 2, B}, {1, 2, B}, {1, 2, B}, {1, 2, 3}, {1, 2, B}};
    for (int32_t reel = 0; reel < 3; ++reel) {
        machine.PlayAnticipationSound(reel, columns[reel]);
        EXPECT_TRUE(machine.anticipationSamples[reel]->IsPlaying()) << reel;
        EXPECT_EQ(machine.anticipationCounter, reel + 1);
    }
    // Reel 4 has none: the sequence ends there, and reel 5's Bonus plays nothing.
    machine.PlayAnticipationSound(3, columns[3]);
    machine.PlayAnticipationSound(4, columns[4]);
    EXPECT_EQ(machine.anticipationCounter, 3);
    EXPECT_FALSE(machine.anticipationSamples[3]->IsPlaying());
    EXPECT_FALSE(machine.anticipationSamples[4]->IsPlaying());
    EXPECT_FALSE(machine.inGameTriggerSample->IsPlaying());
    // The SnowballBonus on reel 5 says the drop is coming when no anticipation plays.
    const int32_t dropColumn[RowCount] = {M::SnowballBonus, 1, 2};
    machine.PlayAnticipationSound(4, dropColumn);
    EXPECT_TRUE(machine.inGameTriggerSample->IsPlaying());
    machine.ResetAnticipation();
    EXPECT_EQ(machine.anticipationCounter, 0);
    machine.UnloadSounds();
}

TEST_F(SnowballWarsRules, TitleMarqueeAndFeatureSounds) {
    TestSnowballWars machine(nullptr, 0);
    EXPECT_STREQ(machine.GetTitle(), "Vavuziri Devo");
    char text[32];
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "FIRE AT WILL!");
    machine.GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "VAVUZIRI DEVO!");
    machine.LoadSounds();
    machine.inGameBonusTriggered = 1;
    machine.bonusTriggered = 1;
    machine.PlayFeatureTriggerSound();
    EXPECT_EQ(machine.featureTriggerSample->Path(),
              "..\\Sounds\\SlotGames\\SnowballWars\\SWSnowballBonus.mp3");
    machine.inGameBonusTriggered = 0;
    machine.PlayFeatureTriggerSound();
    EXPECT_EQ(machine.featureTriggerSample->Path(), "..\\Sounds\\SlotGames\\SnowballWars\\SWBonus.mp3");
    machine.UnloadSounds();
}

} // namespace
