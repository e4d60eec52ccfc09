// "Ridid Odidir" rules: the line rule, the five-Wild counter, the scatter, both triggers, golden spins
// worked out from the tables, the developer's forced stops and the anticipation sounds.
#include <map>
#include <string>
#include <tuple>

#include "engine/FiveReelStatistics.h"
#include "tests/machines/DepthCharge/DepthChargeFixture.h"

namespace {

using DepthChargeRules = DepthChargeTest;
using M = DepthChargeSlotGameClass;

TEST_F(DepthChargeRules, IdentityAndSettings) {
    TestDepthCharge machine(nullptr, 0);
    EXPECT_STREQ(machine.GetTitle(), "Ridid Odidir");
    EXPECT_EQ(machine.gameId, 34);
    EXPECT_EQ(machine.lineCount, 9);
    EXPECT_EQ(machine.scatterLineIndex, 9);
    EXPECT_EQ(machine.bonusLineIndex, 10);
    EXPECT_EQ(machine.inGameBonusLineIndex, 11);
    EXPECT_EQ(machine.payTablePageCount, 4);
    EXPECT_EQ(machine.bonusSymbol, 11);
    EXPECT_EQ(machine.inGameBonusSymbol, 10);
    EXPECT_EQ(machine.scatterSymbol, 9);
    EXPECT_TRUE(machine.UsesLongPaylineArt());
    EXPECT_EQ(machine.sessionStats[0].words[StatisticsWord::GameId], 34);
    EXPECT_EQ(machine.sessionStats[1].words[StatisticsWord::GameId], 34);
    char text[32];
    machine.GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "SINK THE SUB!");
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "SONAR!");
}

struct LineCase {
    PaylineSymbols symbols;
    int32_t pay; // per credit bet on the line
    int32_t symbol;
    int32_t run;
    bool wildInWin;
};

const LineCase LineCases[] = {
    // Four Wilds pay more than the CaptainsPin they lead into.
    {{12, 12, 12, 12, 3}, 500, 12, 4, false},
    // Two Wilds lead into four Periscopes.
    {{12, 12, 4, 4, 1}, 200, 4, 4, true},
    // Three TorpedoTubes tie two Wilds at 10: the symbol run takes it.
    {{12, 12, 8, 1, 2}, 10, 8, 3, true},
    // Trailing Wilds join the CaptainsPin; they make no wild run of their own.
    {{3, 12, 12, 12, 12}, 200, 3, 5, true},
    // The Scatter and the Bonus end a run of Wilds; one Wild pays nothing.
    {{12, 9, 4, 4, 4}, 0, 0, 0, false},
    {{12, 12, 9, 4, 4}, 10, 12, 2, false},
    {{12, 11, 4, 4, 4}, 0, 0, 0, false},
    {{9, 9, 9, 9, 9}, 0, 0, 0, false},
    // Bonus and RedCharge runs pay nothing, and a Wild never extends a Bonus.
    {{11, 11, 11, 11, 11}, 0, 0, 0, false},
    {{11, 12, 12, 12, 12}, 0, 0, 0, false},
    {{10, 10, 10, 1, 1}, 0, 0, 0, false},
    {{12, 12, 12, 12, 12}, 2500, 12, 5, false},
    // Rows of the pay table.
    {{1, 1, 1, 2, 2}, 35, 1, 3, false},
    {{2, 2, 1, 1, 1}, 2, 2, 2, false},
    {{3, 3, 1, 1, 1}, 0, 0, 0, false},
    {{4, 4, 1, 2, 2}, 5, 4, 2, false},
    {{5, 5, 5, 5, 1}, 75, 5, 4, false},
    {{6, 6, 6, 6, 6}, 150, 6, 5, false},
    {{7, 7, 1, 1, 1}, 5, 7, 2, false},
    {{8, 8, 8, 8, 1}, 25, 8, 4, false},
    {{1, 1, 1, 1, 1}, 300, 1, 5, false},
};

TEST_F(DepthChargeRules, LineRule) {
    TestDepthCharge machine(nullptr, 0);
    for (const LineCase& c : LineCases) {
        SCOPED_TRACE(::testing::PrintToString(c.symbols));
        machine.SetBet(9, 3);
        machine.ClearWins();
        EXPECT_EQ(machine.EvaluatePayline(c.symbols, 4), c.run);
        EXPECT_EQ(machine.lineWins[4], c.pay * 3);
        EXPECT_EQ(machine.spinWin, c.pay * 3);
        if (c.pay) {
            EXPECT_EQ(machine.lineSymbol[4], c.symbol);
        }
        EXPECT_EQ(machine.wildInWin != 0, c.wildInWin);
    }
}

TEST_F(DepthChargeRules, FiveWildsCountOnlyAtFortyFiveCredits) {
    TestDepthCharge machine(nullptr, 0);
    auto fiveWildLines = [&] { return machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines]; };
    for (const auto& [lines, bet, counted] :
         {std::tuple{9, 5, 1}, std::tuple{9, 4, 0}, std::tuple{8, 5, 0}}) {
        SCOPED_TRACE(std::to_string(lines) + " x " + std::to_string(bet));
        const uint32_t before = fiveWildLines();
        machine.SetBet(lines, bet);
        machine.ClearWins();
        machine.EvaluatePayline({12, 12, 12, 12, 12}, 0);
        EXPECT_EQ(machine.lineWins[0], 2500 * bet);
        EXPECT_EQ(fiveWildLines() - before, static_cast<uint32_t>(counted));
    }
}

TEST_F(DepthChargeRules, ScattersPayTheTotalBetFromThree) {
    TestDepthCharge machine(nullptr, 0);
    machine.SetBet(9, 2);
    for (const auto& [count, pay] : {std::pair{2, 0}, std::pair{3, 2}, std::pair{4, 15}, std::pair{5, 75}}) {
        SCOPED_TRACE(count);
        // Scatters on the top row of the first reels, nothing else that pays.
        int32_t window[ReelCount][RowCount] = {{1, 3, 5}, {2, 5, 6}, {3, 6, 1}, {5, 1, 2}, {6, 2, 3}};
        for (int32_t reel = 0; reel < count; ++reel)
            window[reel][0] = M::Scatter;
        machine.SetWindow(window);
        machine.Evaluate();
        EXPECT_EQ(machine.lineWins[9], pay * 18);
        EXPECT_EQ(machine.scatterPaid != 0, pay > 0);
        EXPECT_EQ(machine.spinWin, pay * 18);
        EXPECT_EQ(machine.winCells[0][0] != 0, pay > 0);
    }
}

TEST_F(DepthChargeRules, SonarNeedsRedChargeOnReelsOneAndFiveAndComesBeforeTheBonus) {
    TestDepthCharge machine(nullptr, 0);
    machine.SetBet(9, 1);
    struct Case {
        const char* name;
        int32_t window[ReelCount][RowCount];
        bool sonar;
        bool bonus;
    };
    const Case cases[] = {
        {"reel 1 alone", {{1, 10, 3}, {2, 5, 6}, {3, 6, 1}, {5, 1, 2}, {6, 2, 3}}, false, false},
        {"reel 5 alone", {{1, 3, 3}, {2, 5, 6}, {3, 6, 1}, {5, 1, 2}, {6, 2, 10}}, false, false},
        {"both", {{10, 3, 3}, {2, 5, 6}, {3, 6, 1}, {5, 1, 2}, {6, 2, 10}}, true, false},
        {"both and three Bonus", {{10, 11, 3}, {2, 11, 6}, {3, 11, 1}, {5, 1, 2}, {6, 2, 10}}, true, true},
        {"two Bonus", {{1, 11, 3}, {2, 11, 6}, {3, 6, 1}, {5, 1, 2}, {6, 2, 3}}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        machine.SetWindow(c.window);
        machine.Evaluate();
        EXPECT_EQ(machine.inGameBonusTriggered != 0, c.sonar);
        EXPECT_EQ(machine.bonusTriggered != 0, c.bonus);
        if (c.sonar) {
            EXPECT_EQ(machine.winCells[0][0], 1);
            EXPECT_EQ(machine.winCells[4][2], 1);
        }
        // Once a sonar has run on the spin, its evaluation does not trigger another.
        machine.sonarFinished = 1;
        machine.Evaluate();
        EXPECT_EQ(machine.inGameBonusTriggered, 0);
        EXPECT_EQ(machine.bonusTriggered != 0, c.bonus);
        machine.sonarFinished = 0;
    }
}

struct GoldenSpin {
    const char* name;
    uint8_t dreamWorld;
    Stops stops;
    int32_t window[ReelCount][RowCount];
    std::map<int32_t, std::pair<int32_t, int32_t>> lines; // line number: credits, symbol
    int32_t scatter;
    int32_t total;
};

TEST_F(DepthChargeRules, GoldenSpins) {
    const GoldenSpin spins[] = {
        {"real, a Wild helps one of two CaptainsHat lines",
         0,
         {60, 60, 50, 19, 29},
         {{5, 7, 2}, {5, 6, 2}, {8, 2, 12}, {8, 5, 3}, {10, 1, 2}},
         {{3, {10, 2}}, {7, {10, 2}}},
         0,
         20},
        {"real, three Scatters",
         0,
         {13, 14, 49, 55, 19},
         {{3, 7, 9}, {7, 9, 5}, {7, 8, 2}, {8, 9, 6}, {6, 5, 3}},
         {{8, {5, 7}}},
         18,
         23},
        {"dream, Wilds on reels 2, 3 and 5",
         1,
         {30, 8, 42, 22, 18},
         {{1, 7, 3}, {12, 1, 3}, {2, 7, 12}, {6, 11, 3}, {4, 12, 5}},
         {{3, {75, 3}}, {4, {35, 1}}, {8, {50, 7}}},
         0,
         160},
        {"dream, three Scatters",
         1,
         {14, 17, 33, 54, 55},
         {{7, 9, 5}, {7, 1, 7}, {8, 11, 6}, {5, 8, 9}, {8, 9, 8}},
         {{2, {5, 7}}, {6, {5, 7}}},
         18,
         28},
    };
    for (const GoldenSpin& spin : spins) {
        SCOPED_TRACE(spin.name);
        TestDepthCharge machine(nullptr, 0);
        machine.Ready(1000, 9, 1, spin.dreamWorld);
        machine.RestOn(spin.stops);
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                EXPECT_EQ(machine.reelWindow[reel][row], spin.window[reel][row]) << reel << " " << row;
        machine.Evaluate();
        for (int32_t line = 0; line < 9; ++line) {
            const auto found = spin.lines.find(line + 1);
            const int32_t credits = found == spin.lines.end() ? 0 : found->second.first;
            EXPECT_EQ(machine.lineWins[line], credits) << "line " << line + 1;
            if (credits) {
                EXPECT_EQ(machine.lineSymbol[line], found->second.second) << "line " << line + 1;
            }
        }
        EXPECT_EQ(machine.lineWins[9], spin.scatter);
        EXPECT_EQ(machine.spinWin, spin.total);
        EXPECT_EQ(machine.bonusTriggered, 0);
        EXPECT_EQ(machine.inGameBonusTriggered, 0);
    }
}

// Forced index 0 shows Bonus on the middle row of every reel, index 1 RedCharge on the middle rows of
// reels 1 and 5, in both strip sets; repeated forcing alternates.
TEST_F(DepthChargeRules, ForcedOutcomesAlternateBonusAndSonarInBothSets) {
    for (const uint8_t mode : {uint8_t{0}, uint8_t{1}}) {
        SCOPED_TRACE(mode ? "DreamWorld" : "RealWorld");
        TestDepthCharge machine(nullptr, 0);
        machine.Ready(1000, 9, 1, mode);
        machine.forcedOutcome = 0;
        for (int round = 0; round < 2; ++round) {
            machine.forceFeature = 1;
            machine.ChooseReelStops();
            EXPECT_EQ(machine.forceFeature, 0);
            Stops stops;
            std::copy(std::begin(machine.stopTargets), std::end(machine.stopTargets), stops.begin());
            EXPECT_EQ(stops, (Stops{38, 39, 33, 39, 38}));
            machine.RestOn(stops);
            for (int32_t reel = 0; reel < ReelCount; ++reel)
                EXPECT_EQ(machine.reelWindow[reel][1], M::Bonus) << reel;
            machine.Evaluate();
            EXPECT_EQ(machine.bonusTriggered, 1);
            EXPECT_EQ(machine.forcedOutcome, 1);

            machine.forceFeature = 1;
            machine.ChooseReelStops();
            EXPECT_EQ(machine.stopTargets[0], 41);
            EXPECT_EQ(machine.stopTargets[4], 41);
            std::copy(std::begin(machine.stopTargets), std::end(machine.stopTargets), stops.begin());
            machine.RestOn(stops);
            EXPECT_EQ(machine.reelWindow[0][1], M::RedCharge);
            EXPECT_EQ(machine.reelWindow[4][1], M::RedCharge);
            machine.Evaluate();
            EXPECT_EQ(machine.inGameBonusTriggered, 1);
            EXPECT_EQ(machine.forcedOutcome, 0);
        }
        // Without the forcing byte the draw stands.
        machine.forcedOutcome = 1;
        machine.ChooseReelStops();
        EXPECT_EQ(machine.forcedOutcome, 1);
    }
}

// A Bonus on reel 4 sounds only after one earlier Bonus reel, on reel 5 only after two; the RedCharge
// sounds on reel 1, and on reel 5 when reel 1 shows one too.
TEST_F(DepthChargeRules, AnticipationSounds) {
    WriteAllSounds();
    TestDepthCharge machine(nullptr, 0);
    machine.LoadSounds();
    const int32_t bonus[RowCount] = {1, 11, 2};
    const int32_t plain[RowCount] = {1, 3, 2};
    const int32_t charge[RowCount] = {10, 3, 2};
    struct Case {
        const char* name;
        int32_t counter;
        int32_t reel;
        const int32_t* symbols;
        int32_t sample; // anticipation sample that plays, -1 none
        int32_t counterAfter;
    };
    const Case cases[] = {
        {"reel 1 Bonus", 0, 0, bonus, 0, 1},
        {"reel 3 Bonus after one", 1, 2, bonus, 1, 2},
        {"reel 4 Bonus, none before", 0, 3, bonus, -1, 0},
        {"reel 4 Bonus after one", 1, 3, bonus, 1, 2},
        {"reel 5 Bonus after one", 1, 4, bonus, -1, 1},
        {"reel 5 Bonus after two", 2, 4, bonus, 2, 3},
        {"reel 5 Bonus after four", 4, 4, bonus, 4, 5},
        {"no Bonus", 2, 1, plain, -1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (Owned<ZandorSample>& sample : machine.anticipationSamples)
            sample->Stop();
        machine.anticipationCounter = c.counter;
        machine.PlayAnticipationSound(c.reel, c.symbols);
        for (int32_t i = 0; i < ReelCount; ++i)
            EXPECT_EQ(machine.anticipationSamples[i]->IsPlaying(), i == c.sample) << i;
        EXPECT_EQ(machine.anticipationCounter, c.counterAfter);
    }

    machine.PlayAnticipationSound(0, charge);
    EXPECT_TRUE(machine.sonarTriggerSamples[0]->IsPlaying());
    EXPECT_FALSE(machine.sonarTriggerSamples[1]->IsPlaying());
    machine.sonarTriggerSamples[0]->Stop();
    machine.SetWindow({{1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {10, 2, 3}});
    machine.PlayAnticipationSound(4, charge);
    EXPECT_FALSE(machine.sonarTriggerSamples[1]->IsPlaying());
    machine.SetWindow({{1, 10, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {10, 2, 3}});
    machine.PlayAnticipationSound(4, charge);
    EXPECT_TRUE(machine.sonarTriggerSamples[1]->IsPlaying());
    EXPECT_FALSE(machine.sonarTriggerSamples[0]->IsPlaying());
    machine.UnloadSounds();
}

// A full spin on the forced Bonus stops: the reels stop on the anticipation, the spin ends pending the
// bonus game, and the feature-trigger sample is the Bonus sound.
TEST_F(DepthChargeRules, ForcedBonusSpinEndsPendingTheBonusGame) {
    WriteAllSounds();
    TestDepthCharge machine(nullptr, 0);
    machine.LoadSounds();
    machine.Ready();
    machine.scriptedStops.push_back({38, 39, 33, 39, 38});
    machine.Spin();
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinState == SpinState::FeaturePending; }, 20000));
    EXPECT_EQ(machine.bonusTriggered, 1);
    EXPECT_EQ(machine.CountOnWindow(M::Bonus), 5);
    // Reels 1, 2 and 3 sounded; reel 4 after one and reel 5 after two.
    EXPECT_EQ(machine.anticipationCounter, 5);
    EXPECT_NE(machine.featureTriggerSample->Path().find("DCBonus.mp3"), std::string::npos);
    machine.UnloadSounds();
}

} // namespace
