// "Vaduv Izid" rules: the line rule, the best bonus line, golden spins in both strip sets worked out from
// the machine's tables, the scatter pays, the in-reel fights' trigger, the developer force and the
// count-up loop's stinger.
#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "tests/machines/PolloLoco/PolloLocoFixture.h"
#include "tests/support/LineCases.h"
#include "tests/support/ScriptedDraws.h"

namespace {

using PolloLocoRules = PolloLocoTest;
using M = PolloLocoSlotGameClass;

// The 15 paylines use indices 0 to 14, followed by the scatter at 15, the bonus at 16 and the
// in-reel fights at 17. Both session blocks are stamped with game id 49.
TEST_F(PolloLocoRules, IdentityAndSettings) {
    TestPolloLoco machine(nullptr, 0);
    EXPECT_STREQ(machine.GetTitle(), "Vaduv Izid");
    EXPECT_EQ(machine.gameId, 49);
    EXPECT_EQ(machine.lineCount, 15);
    EXPECT_EQ(machine.scatterLineIndex, 15);
    EXPECT_EQ(machine.bonusLineIndex, 16);
    EXPECT_EQ(machine.inGameBonusLineIndex, 17);
    EXPECT_EQ(machine.payTablePageCount, 3);
    EXPECT_EQ(machine.bonusSymbol, 12);
    EXPECT_EQ(machine.inGameBonusSymbol, 11);
    EXPECT_EQ(machine.scatterSymbol, 10);
    EXPECT_EQ(machine.wildSymbol, 13);
    EXPECT_TRUE(machine.UsesLongPaylineArt());
    EXPECT_EQ(machine.countUpLoopPeriodMs, 370.0);
    EXPECT_EQ(machine.countUpLoopFadeMs, 100.0);
    EXPECT_EQ(machine.sessionStats[0].words[StatisticsWord::GameId], 49);
    EXPECT_EQ(machine.sessionStats[1].words[StatisticsWord::GameId], 49);
    char text[40];
    machine.GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "VADUV IZID!");
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "UNDEFEATED CHAMPION!");
    // Every symbol from 1 to 13 animates except 7, 8 and 9.
    for (int32_t symbol = 1; symbol <= 13; ++symbol)
        EXPECT_EQ(machine.IsAnimatedSymbol(symbol), symbol < 7 || symbol > 9) << symbol;
}

TEST_F(PolloLocoRules, LineRule) {
    TestPolloLoco machine(nullptr, 0);
    machine.SetBet(15, 2);
    // Each case gives a name, five symbols, the pay at 2 per line, the paying symbol and the run.
    // The flag is set only in the two cases where a wild stands inside a run of another symbol.
    // Pays are the table's figures times 2: four wilds pay 1000 x 2 = 2000, and a lone leading
    // wild pays 2 x 2 = 4.
    const LineCase cases[] = {
        // A wild continues no run of Bonus symbols: a run of two, no trigger.
        {"12 12 13", {12, 12, 13, 1, 1}, 0, 0, 0, false},
        // Two leading wilds pay their own 5 before a Bonus run; no trigger.
        {"13 13 12 12 12", {13, 13, 12, 12, 12}, 10, 13, 2, false},
        // Scatters pay nothing on the line, wherever the wilds stand.
        {"led by 10", {10, 10, 10, 10, 10}, 0, 0, 0, false},
        {"wilds then 10", {13, 10, 10, 10, 10}, 4, 13, 1, false},
        {"five wilds", {13, 13, 13, 13, 13}, 6000, 13, 5, false},
        // Wilds take the first other symbol: GoodCock x 5 beats 3 wilds.
        {"13 13 13 4 4", {13, 13, 13, 4, 4}, 1000, 4, 5, true},
        // ... but four wilds (1000) beat Siesta x 5 (50).
        {"13 13 13 13 9", {13, 13, 13, 13, 9}, 2000, 13, 4, false},
        {"helped Hen", {5, 13, 5, 1, 1}, 20, 5, 3, true},
        {"GoodCock x 2", {4, 4, 1, 1, 1}, 10, 4, 2, false},
        {"Announcer x 5", {1, 1, 1, 1, 1}, 500, 1, 5, false},
        {"BadCockOne x 4", {2, 2, 2, 2, 3}, 200, 2, 4, false},
        {"BadCockTwo x 3", {3, 3, 3, 1, 3}, 30, 3, 3, false},
        {"Ticket x 5", {6, 6, 6, 6, 6}, 300, 6, 5, false},
        {"ChickenFeed x 3", {7, 7, 7, 8, 8}, 10, 7, 3, false},
        {"Prize x 4", {8, 8, 8, 8, 7}, 40, 8, 4, false},
        {"in-game symbol pays nothing", {11, 11, 11, 11, 11}, 0, 0, 0, false},
    };
    ExpectLineCases(machine, cases);
    // None of these cases triggers, not even the Bonus run led by two wilds.
    EXPECT_EQ(machine.bonusTriggered, 0);

    // Three or more Bonus symbols pay nothing and trigger, the run answered.
    for (const auto& [symbols, run] :
         {std::pair{PaylineSymbols{12, 12, 12, 1, 1}, 3}, std::pair{PaylineSymbols{12, 12, 12, 12, 13}, 4},
          std::pair{PaylineSymbols{12, 12, 12, 12, 12}, 5}}) {
        machine.ClearWins();
        EXPECT_EQ(machine.EvaluatePayline(symbols, 2), run);
        EXPECT_EQ(machine.bonusTriggered, 1);
        EXPECT_EQ(machine.lineSymbol[2], 12);
        EXPECT_EQ(machine.lineWins[2], 0);
        EXPECT_EQ(machine.spinWin, 0);
    }
}

// The five-wild statistic counts only at 15 lines and 5 per line. The line pays 3000 x bet in
// every case, which is 15000 at bet 5.
TEST_F(PolloLocoRules, FiveWildsCountOnlyAtTheMaximumBet) {
    TestPolloLoco machine(nullptr, 0);
    auto fiveWildLines = [&] { return machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines]; };
    for (const auto& [lines, bet, counted] :
         {std::tuple{15, 5, 1}, std::tuple{15, 4, 0}, std::tuple{14, 5, 0}}) {
        SCOPED_TRACE(std::to_string(lines) + " x " + std::to_string(bet));
        const uint32_t before = fiveWildLines();
        machine.SetBet(lines, bet);
        machine.ClearWins();
        machine.EvaluatePayline({13, 13, 13, 13, 13}, 0);
        EXPECT_EQ(machine.lineWins[0], 3000 * bet);
        EXPECT_EQ(fiveWildLines() - before, static_cast<uint32_t>(counted));
    }
}

// InitReelStrips builds the strips from balanceMode: 0 for RealWorld, 1 for DreamWorld. The
// RealWorld strips are copied out first because the second call overwrites reelStrips. Comparing
// as sets fails on any difference missing from, or added to, the 20 listed.
TEST_F(PolloLocoRules, StripSetsDifferOnlyWhereListed) {
    TestPolloLoco machine(nullptr, 0);
    // reel, position, RealWorld symbol, DreamWorld symbol
    const std::set<std::array<int32_t, 4>> listed = {
        {0, 11, 6, 13}, {0, 31, 7, 13}, {0, 36, 9, 2},  {0, 49, 8, 13}, {1, 14, 9, 2},
        {1, 19, 9, 13}, {1, 46, 7, 13}, {2, 11, 6, 13}, {2, 29, 8, 13}, {2, 30, 6, 3},
        {2, 31, 7, 6},  {2, 36, 9, 2},  {2, 38, 8, 10}, {3, 19, 9, 13}, {3, 31, 7, 13},
        {3, 38, 8, 13}, {3, 40, 8, 10}, {4, 14, 9, 13}, {4, 29, 8, 13}, {4, 31, 7, 13},
    };
    machine.balanceMode = 0;
    machine.InitReelStrips();
    int32_t real[ReelCount][StripLength];
    std::copy(&machine.reelStrips[0][0], &machine.reelStrips[0][0] + ReelCount * StripLength, &real[0][0]);
    machine.balanceMode = 1;
    machine.InitReelStrips();
    std::set<std::array<int32_t, 4>> differing;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t position = 0; position < StripLength; ++position)
            if (real[reel][position] != machine.reelStrips[reel][position])
                differing.insert({reel, position, real[reel][position], machine.reelStrips[reel][position]});
    EXPECT_EQ(differing, listed);
    // Spot checks of the RealWorld strips: reel 5's lone 11, and each reel's first and last stops.
    EXPECT_EQ(real[4][52], 11);
    EXPECT_EQ(real[0][0], 1);
    EXPECT_EQ(real[4][63], 3);
    EXPECT_EQ(real[3][62], 12);
}

// One spin evaluated on the window of its stop targets, with what the tables say it pays.
struct GoldenSpin {
    const char* name;
    uint8_t dreamWorld;
    int32_t stops[ReelCount];
    int32_t window[ReelCount][RowCount]; // top to bottom, as read off the strips
    // line number: credits per line bet, symbol, run
    std::map<int32_t, std::tuple<int32_t, int32_t, int32_t>> lines;
    // Multiplied by the total bet of 30 to give the scatter pay.
    int32_t scatterTimesTotalBet;
    int32_t bonusLine; // the kept Bonus line, 0 for none
    int32_t bonusRun;
    bool inGameTrigger;
};

// Every spin runs at 15 lines x 2, a total bet of 30, so line pays are the map's figure x 2 and
// the scatter's is x 30. In the second dream spin, four lone wilds and an Announcer x 3 give (4 x
// 2 + 15) x 2 = 46, plus 5 x 30 = 150 for the scatters: 196 in all.
TEST_F(PolloLocoRules, GoldenSpins) {
    const GoldenSpin spins[] = {
        {"bad roosters, prizes and a lone scatter",
         0,
         {61, 41, 13, 3, 49},
         {{3, 1, 8}, {3, 8, 9}, {6, 13, 10}, {2, 1, 4}, {12, 5, 8}},
         {{6, {15, 3, 3}}, {10, {15, 3, 3}}, {15, {10, 8, 3}}},
         0,
         0,
         0,
         false},
        {"three scatters and an 11 without bad roosters",
         0,
         {45, 44, 35, 44, 52},
         {{10, 8, 6}, {6, 10, 8}, {12, 5, 6}, {6, 10, 8}, {9, 7, 11}},
         {},
         5,
         0,
         0,
         false},
        {"in-reel fights: an 11 and three bad roosters",
         0,
         {39, 2, 35, 61, 54},
         {{12, 8, 3}, {1, 2, 1}, {12, 5, 6}, {3, 1, 8}, {11, 9, 7}},
         {},
         0,
         0,
         0,
         true},
        {"two Bonus lines: the longer kept",
         0,
         {20, 47, 7, 12, 16},
         {{2, 9, 12}, {13, 7, 12}, {1, 12, 4}, {12, 6, 1}, {9, 2, 12}},
         {},
         0,
         7,
         4,
         false},
        {"dream: wilds help a Hen and a GoodCock",
         1,
         {9, 4, 11, 38, 44},
         {{4, 7, 5}, {1, 4, 5}, {5, 3, 13}, {9, 12, 13}, {6, 10, 8}},
         {{3, {30, 5, 4}}, {4, {40, 4, 3}}, {14, {5, 4, 2}}},
         0,
         0,
         0,
         false},
        {"dream: three scatters, an Announcer line and lone wilds",
         1,
         {14, 61, 45, 25, 43},
         {{13, 10, 9}, {3, 1, 8}, {10, 8, 13}, {7, 6, 2}, {9, 6, 10}},
         {{2, {2, 13, 1}}, {4, {15, 1, 3}}, {6, {2, 13, 1}}, {10, {2, 13, 1}}, {14, {2, 13, 1}}},
         5,
         0,
         0,
         false},
        {"dream: a Bonus run of five beside a run of three",
         1,
         {33, 6, 27, 12, 49},
         {{13, 1, 12}, {5, 1, 12}, {2, 12, 4}, {12, 6, 1}, {12, 5, 8}},
         {{2, {2, 13, 1}}, {4, {2, 13, 1}}, {6, {2, 13, 1}}, {10, {2, 13, 1}}, {14, {2, 13, 1}}},
         0,
         7,
         5,
         false},
    };
    for (const GoldenSpin& spin : spins) {
        SCOPED_TRACE(spin.name);
        TestPolloLoco machine(nullptr, 0);
        // balanceMode is set before InitReelStrips because the strips are built from it.
        machine.balanceMode = spin.dreamWorld;
        machine.InitReelStrips();
        machine.SetBet(15, 2);
        machine.ShowStops(spin.stops);
        // The window is checked before evaluating, so a mismatch points to the stops or the strips
        // rather than to the pay rules.
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                EXPECT_EQ(machine.reelWindow[reel][row], spin.window[reel][row]) << reel << "," << row;
        machine.Evaluate();
        int32_t total = spin.scatterTimesTotalBet * 30;
        for (int32_t line = 1; line <= 15; ++line) {
            SCOPED_TRACE("line " + std::to_string(line));
            const auto found = spin.lines.find(line);
            if (found == spin.lines.end()) {
                EXPECT_EQ(machine.lineWins[line - 1], 0);
                if (line != spin.bonusLine) {
                    EXPECT_NE(machine.lineSymbol[line - 1], 12);
                }
                continue;
            }
            const auto& [pay, symbol, run] = found->second;
            EXPECT_EQ(machine.lineWins[line - 1], pay * 2);
            EXPECT_EQ(machine.lineSymbol[line - 1], symbol);
            EXPECT_EQ(machine.lineRunLength[line - 1], run);
            total += pay * 2;
        }
        EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], spin.scatterTimesTotalBet * 30);
        EXPECT_EQ(machine.spinWin, total);
        EXPECT_EQ(machine.bonusTriggered != 0, spin.bonusLine != 0);
        if (spin.bonusLine) {
            EXPECT_EQ(machine.lineSymbol[spin.bonusLine - 1], 12);
            EXPECT_EQ(machine.featureTriggerCount, spin.bonusRun);
        }
        EXPECT_EQ(machine.inGameBonusTriggered != 0, spin.inGameTrigger);
    }
}

// At 1 per line on 15 lines the total bet is 15. Each of the first count reels gets one 10, at row
// reel mod 3. One scatter pays nothing, and three pay 5 x 15 = 75.
TEST_F(PolloLocoRules, ScattersPayTimesTheTotalBet) {
    TestPolloLoco machine(nullptr, 0);
    machine.SetBet(15, 1);
    for (const auto& [count, times] :
         {std::pair{1, 0}, std::pair{2, 2}, std::pair{3, 5}, std::pair{4, 10}, std::pair{5, 50}}) {
        SCOPED_TRACE(count);
        int32_t columns[ReelCount][RowCount] = {{7, 8, 9}, {9, 7, 8}, {8, 9, 7}, {7, 9, 8}, {9, 8, 7}};
        for (int32_t reel = 0; reel < count; ++reel)
            columns[reel][reel % RowCount] = 10;
        machine.SetWindow(columns);
        machine.Evaluate();
        EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], times * 15);
        EXPECT_EQ(machine.spinWin, times * 15);
    }
}

// Bad roosters are symbols 2 and 3. The fights need three of them in the window, reel 5 included,
// and an 11 on reel 5 in any row. Three 2s on one reel count as three.
TEST_F(PolloLocoRules, InReelFightsNeedAnElevenOnReelFiveAndThreeBadRoosters) {
    TestPolloLoco machine(nullptr, 0);
    machine.SetBet(15, 1);
    struct Case {
        const char* name;
        int32_t window[ReelCount][RowCount];
        bool triggers;
    };
    const Case cases[] = {
        {"two bad roosters", {{2, 7, 8}, {9, 3, 7}, {8, 9, 7}, {7, 8, 9}, {9, 11, 8}}, false},
        {"three, one beside the 11", {{2, 7, 8}, {9, 3, 7}, {8, 9, 7}, {7, 8, 9}, {3, 11, 8}}, true},
        {"three without an 11", {{2, 7, 8}, {9, 3, 7}, {8, 9, 2}, {7, 8, 9}, {9, 7, 8}}, false},
        {"an 11 off reel 5 counts for nothing",
         {{2, 7, 8}, {9, 3, 7}, {8, 9, 2}, {7, 11, 9}, {9, 7, 8}},
         false},
        {"11 on the bottom row", {{2, 2, 2}, {9, 7, 7}, {8, 9, 7}, {7, 8, 9}, {9, 8, 11}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        machine.SetWindow(c.window);
        machine.Evaluate();
        EXPECT_EQ(machine.inGameBonusTriggered != 0, c.triggers);
    }
}

TEST_F(PolloLocoRules, ForcedStopsAlternateBetweenTheBonusAndTheElevenInBothSets) {
    // The test runs in both strip sets. Each ChooseReelStops with the flag uses it up, and
    // forcedOutcome goes 0, 1, 0. Outcome 0 brings a 12 into every reel's middle row at stop 7;
    // outcome 1 moves reel 5 to 53.
    for (uint8_t mode : {0, 1}) {
        SCOPED_TRACE(static_cast<int>(mode));
        TestPolloLoco machine(nullptr, 0);
        machine.balanceMode = mode;
        machine.InitReelStrips();
        machine.SetBet(15, 1);
        machine.forcedOutcome = 0;
        // Outcome 0: reels 1 to 3 at 7, reels 4 and 5 each on an even draw; five draws of the stops come
        // first.
        SeedSoNextDrawsAre({[](uint32_t) { return true; }, [](uint32_t) { return true; },
                            [](uint32_t) { return true; }, [](uint32_t) { return true; },
                            [](uint32_t v) { return (v & 63) != 7; }, [](uint32_t v) { return (v & 1) == 0; },
                            [](uint32_t v) { return (v & 1) == 1; }});
        machine.forceFeature = 1;
        machine.ChooseReelStops();
        EXPECT_EQ(machine.forceFeature, 0);
        EXPECT_EQ(machine.forcedOutcome, 1);
        for (int32_t reel = 0; reel < 4; ++reel)
            EXPECT_EQ(machine.stopTargets[reel], 7) << reel;
        EXPECT_NE(machine.stopTargets[4], 7); // an odd draw keeps reel 5's own stop
        machine.ShowStops({7, 7, 7, 7, 7});
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            EXPECT_EQ(machine.reelWindow[reel][1], 12) << reel;
        // Outcome 1: reel 5 at 53, its 11 in the middle row; then back to 0.
        machine.forceFeature = 1;
        machine.ChooseReelStops();
        EXPECT_EQ(machine.stopTargets[4], 53);
        EXPECT_EQ(machine.forcedOutcome, 0);
        machine.ShowStops({1, 1, 1, 1, 53});
        EXPECT_EQ(machine.reelWindow[4][1], 11);
        // Without the flag nothing is forced and the index stays.
        machine.ChooseReelStops();
        EXPECT_EQ(machine.forcedOutcome, 0);
    }
}

TEST_F(PolloLocoRules, KeptBonusLineAndItsRunAcrossTheWindow) {
    TestPolloLoco machine(nullptr, 0);
    machine.SetBet(15, 1);
    // Line 2 (top row) holds a run of 3, line 1 (middle row) a run of 5; the longer is kept.
    machine.SetWindow({{12, 12, 4}, {12, 12, 4}, {12, 12, 4}, {5, 12, 4}, {6, 12, 4}});
    machine.Evaluate();
    EXPECT_EQ(machine.bonusTriggered, 1);
    EXPECT_EQ(machine.featureTriggerCount, 5);
    EXPECT_EQ(machine.lineSymbol[0], 12);
    EXPECT_EQ(machine.lineRunLength[0], 5);
    EXPECT_NE(machine.lineSymbol[1], 12);
    EXPECT_EQ(machine.lineRunLength[1], 0);
}

} // namespace

// Writes each sound the tests use into the machine's sound folder before LoadSounds. TearDown
// unloads the sounds before the base teardown runs.
class PolloLocoSounds : public PolloLocoTest {
  protected:
    void SetUp() override {
        PolloLocoTest::SetUp();
        for (const char* name : {"PLCounterLoop.wav", "PLStinger.wav", "PLInGameTrig.mp3", "PLBonusTrig1.mp3",
                                 "PLInGameBonus.mp3", "PLBonus.mp3", "PLAnnouncer2.mp3", "PLGoodCock3.mp3",
                                 "PLHens.mp3", "PLWild.mp3"})
            WriteMachineSoundFile(name);
        machine.LoadSounds();
    }
    void TearDown() override {
        machine.UnloadSounds();
        PolloLocoTest::TearDown();
    }
    TestPolloLoco machine{nullptr, 0};
};

// The loop period is 370 ms. Stopped at 1000 ms, the stinger waits for the end of the third period
// at 3 x 370 = 1110 ms. The loop is gone once its 100 ms fade has passed, checked at 1211 ms.
TEST_F(PolloLocoSounds, StingerWaitsForTheEndOfTheLoopPeriod) {
    ZandorSample& loop = *machine.countUpLoopSample;
    ZandorSample& stinger = *machine.countUpStingerSample;
    EXPECT_TRUE(machine.UsesCountUpLoopSound());
    machine.StartCountUpLoopSound();
    Frame(1000);
    machine.StopCountUpLoopSound();
    Frame(109);
    machine.UpdateSounds();
    EXPECT_FALSE(stinger.IsPlaying());
    Frame(1); // 1110 ms: the third period is over
    machine.UpdateSounds();
    EXPECT_TRUE(stinger.IsPlaying());
    Frame(101);
    machine.UpdateSounds();
    EXPECT_FALSE(loop.IsPlaying());
}

// The in-reel anticipation sound plays for reel index 4 showing an 11, but not for reel index 3
// without one. The feature sound is PLInGameBonus.mp3 while inGameBonusTriggered is set and
// PLBonus.mp3 otherwise.
TEST_F(PolloLocoSounds, ReelFiveElevenAndTheFeatureSound) {
    machine.SetBet(15, 1);
    machine.SetWindow({{7, 8, 9}, {7, 8, 9}, {7, 8, 9}, {7, 8, 9}, {7, 11, 9}});
    machine.ResetAnticipation();
    const int32_t reel5[RowCount] = {7, 11, 9};
    machine.PlayAnticipationSound(4, reel5);
    EXPECT_TRUE(machine.inGameAnticipationSample->IsPlaying());
    const int32_t none[RowCount] = {7, 8, 9};
    machine.inGameAnticipationSample->Stop();
    machine.PlayAnticipationSound(3, none);
    EXPECT_FALSE(machine.inGameAnticipationSample->IsPlaying());

    machine.inGameBonusTriggered = 1;
    machine.PlayFeatureTriggerSound();
    EXPECT_EQ(machine.featureTriggerSample->Path(), "..\\Sounds\\SlotGames\\PolloLoco\\PLInGameBonus.mp3");
    machine.inGameBonusTriggered = 0;
    machine.PlayFeatureTriggerSound();
    EXPECT_EQ(machine.featureTriggerSample->Path(), "..\\Sounds\\SlotGames\\PolloLoco\\PLBonus.mp3");
}

TEST_F(PolloLocoSounds, TheAnnouncerAndTheGoodRoosterDrawTheirLineOnlyWhenTheySpeak) {
    const std::string folder = "..\\Sounds\\SlotGames\\PolloLoco\\";
    machine.SetBet(15, 1);
    struct Case {
        int32_t symbol;
        std::function<bool(uint32_t)> draw;
        const char* file;
    };
    const Case cases[] = {
        {1, [](uint32_t v) { return v % 3 == 1; }, "PLAnnouncer2.mp3"},
        {4, [](uint32_t v) { return (v & 3) == 2; }, "PLGoodCock3.mp3"},
        {5, [](uint32_t) { return true; }, "PLHens.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const int32_t s = c.symbol;
        machine.SetWindow({{7, s, 8}, {8, s, 9}, {9, s, 7}, {7, 8, 9}, {8, 9, 7}});
        machine.Evaluate();
        SeedSoNextDrawsAre({c.draw});
        machine.PlayWinSound();
        EXPECT_EQ(machine.winSample->Path(), folder + c.file);
        EXPECT_EQ(machine.winSoundChosen, 1);
    }
    // A Hen's win draws nothing: the generator's next draw is still the first after the seed.
    machine.SetWindow({{7, 5, 8}, {8, 5, 9}, {9, 5, 7}, {7, 8, 9}, {8, 9, 7}});
    machine.Evaluate();
    // A mirror generator seeded alike supplies the value expected next. If PlayWinSound had taken
    // a draw, the machine's next value would come later in the sequence.
    SeedRandom(12);
    RandomGenerator mirror;
    mirror.Seed(12);
    machine.PlayWinSound();
    EXPECT_EQ(RandomUInt32(), mirror.NextUInt32());
}
