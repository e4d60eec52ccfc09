// "Dereriro" rules: the line rule, golden spins worked out by hand from the machine's tables, the
// reel-1 rewrite, both triggers, the look-ahead anticipation with the in-game calls, the developer
// force, and the sounds the machine chooses.
#include <iterator>
#include <map>
#include <string>
#include <tuple>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"
#include "tests/machines/CarnivalRemastered/CarnivalRemasteredFixture.h"

namespace {

using CarnivalRules = CarnivalTest;
using M = CarnivalRemasteredSlotGameClass;

TEST_F(CarnivalRules, IdentityAndSettings) {
    TestCarnival machine(nullptr, 0);
    EXPECT_STREQ(machine.GetTitle(), "Dereriro Remastered");
    EXPECT_EQ(machine.gameId, 45);
    EXPECT_EQ(machine.lineCount, 25);
    EXPECT_EQ(machine.scatterLineIndex, 25);
    EXPECT_EQ(machine.bonusLineIndex, 26);
    EXPECT_EQ(machine.inGameBonusLineIndex, 27);
    EXPECT_EQ(machine.freeSpinLineIndex, 28);
    EXPECT_EQ(machine.payTablePageCount, 3);
    EXPECT_EQ(machine.bonusSymbol, 10);
    EXPECT_EQ(machine.inGameBonusSymbol, 8);
    EXPECT_EQ(machine.scatterSymbol, 9);
    EXPECT_EQ(machine.wildSymbol, 11);
    EXPECT_TRUE(machine.UsesLongPaylineArt());
    EXPECT_EQ(machine.countUpLoopPeriodMs, 500.0);
    EXPECT_EQ(machine.countUpLoopFadeMs, 100.0);
    EXPECT_EQ(machine.sessionStats[0].words[StatisticsWord::GameId], 45);
    EXPECT_EQ(machine.sessionStats[1].words[StatisticsWord::GameId], 45);
    char text[32];
    machine.GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "THE CARNIVAL IS IN TOWN!");
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "STEP RIGHT UP!");
    // The rows of the four target rows are set with the game.
    EXPECT_EQ(machine.targetY[0], 366.0f);
    EXPECT_EQ(machine.targetY[19], 291.0f);
    EXPECT_EQ(machine.targetY[20], 215.0f);
    EXPECT_EQ(machine.targetY[39], 109.0f);
}

// The reset before each spin clears the machine's anticipation step.
TEST_F(CarnivalRules, ResettingTheAnticipationClearsItsCounter) {
    TestCarnival machine(nullptr, 0);
    machine.anticipationCounter = 3;
    machine.ResetAnticipation();
    EXPECT_EQ(machine.anticipationCounter, 0);
}

TEST_F(CarnivalRules, LineRule) {
    TestCarnival machine(nullptr, 0);
    struct Case {
        PaylineSymbols symbols;
        int32_t pay; // per credit bet per line
        int32_t symbol;
        bool wildInWin;
    };
    for (const Case& c : {
             // One Ferris Wheel pays; two Popcorn do not.
             Case{{3, 6, 6, 1, 1}, 2, 3, false},
             // The one-wild pay beats two Popcorn, which pay nothing.
             Case{{11, 6, 4, 1, 1}, 2, 11, false},
             // Four Strongmen beat two wilds.
             Case{{11, 11, 7, 7, 1}, 100, 7, true},
             Case{{11, 11, 11, 11, 11}, 2500, 11, false},
             // A wild stands in for the In-Game-Bonus symbol, which pays nothing, so the wild pays.
             Case{{11, 8, 8, 2, 2}, 2, 11, false},
             // Scatters and Bonus symbols end runs; a line of Scatters pays nothing.
             Case{{11, 9, 1, 1, 1}, 2, 11, false},
             Case{{9, 9, 9, 9, 9}, 0, 0, false},
             Case{{10, 10, 10, 1, 1}, 0, 0, false},
             Case{{5, 10, 5, 5, 5}, 2, 5, false},
             // Rows of the pay table, by hand.
             Case{{1, 1, 1, 2, 2}, 25, 1, false},
             Case{{2, 2, 2, 2, 1}, 40, 2, false},
             Case{{4, 4, 11, 4, 4}, 150, 4, true},
             Case{{5, 5, 5, 5, 5}, 500, 5, false},
             Case{{6, 11, 6, 6, 2}, 20, 6, true},
             Case{{7, 7, 7, 1, 1}, 25, 7, false},
             Case{{3, 3, 1, 1, 1}, 10, 3, false},
         }) {
        SCOPED_TRACE(::testing::PrintToString(c.symbols));
        machine.SetBet(25, 3);
        machine.ClearWins();
        machine.EvaluatePayline(c.symbols, 4);
        EXPECT_EQ(machine.lineWins[4], c.pay * 3);
        if (c.pay) {
            EXPECT_EQ(machine.lineSymbol[4], c.symbol);
        }
        EXPECT_EQ(machine.wildInWin != 0, c.wildInWin);
    }
}

// One spin evaluated on a window set from stop targets, with what the tables say it pays.
struct GoldenSpin {
    const char* name;
    uint8_t dreamWorld;
    int32_t stops[ReelCount];
    int32_t window[ReelCount][RowCount];                  // top to bottom, as read off the strips
    std::map<int32_t, std::pair<int32_t, int32_t>> lines; // line number: credits per bet, symbol
    int32_t scatterTimesTotalBet;
    int32_t bonusRun; // 0: no bonus
    bool inGameBonus;
};

TEST_F(CarnivalRules, GoldenSpins) {
    const GoldenSpin spins[] = {
        {"the first forced outcome, real",
         0,
         {7, 7, 7, 10, 10},
         {{1, 10, 5}, {1, 10, 5}, {1, 10, 5}, {2, 4, 5}, {2, 4, 1}},
         {{2, {25, 1}},
          {3, {100, 5}},
          {5, {2, 5}},
          {7, {10, 5}},
          {11, {10, 5}},
          {15, {2, 5}},
          {17, {2, 5}},
          {21, {2, 5}},
          {23, {2, 5}}},
         0,
         3,
         false},
        {"the first forced outcome, dream",
         1,
         {7, 7, 7, 10, 10},
         {{1, 10, 5}, {1, 10, 6}, {1, 10, 5}, {2, 4, 5}, {2, 4, 1}},
         {{2, {25, 1}},
          {3, {2, 5}},
          {5, {2, 5}},
          {7, {2, 5}},
          {11, {2, 5}},
          {15, {2, 5}},
          {17, {2, 5}},
          {21, {2, 5}},
          {23, {2, 5}}},
         0,
         3,
         false},
        {"the second forced outcome, real",
         0,
         {57, 20, 30, 40, 60},
         {{6, 8, 5}, {2, 7, 10}, {7, 6, 4}, {6, 7, 3}, {2, 8, 1}},
         {{3, {2, 5}},
          {5, {2, 5}},
          {7, {2, 5}},
          {11, {2, 5}},
          {15, {2, 5}},
          {17, {2, 5}},
          {21, {2, 5}},
          {23, {2, 5}}},
         0,
         0,
         true},
        {"five scatters",
         0,
         {14, 14, 28, 14, 14},
         {{4, 9, 6}, {4, 9, 6}, {9, 5, 7}, {4, 9, 6}, {4, 9, 5}},
         {},
         100,
         0,
         false},
        {"dream-only wilds",
         1,
         {30, 14, 17, 30, 23},
         {{7, 11, 4}, {4, 11, 6}, {7, 11, 6}, {7, 11, 4}, {2, 11, 6}},
         {{1, {2500, 11}},
          {8, {150, 4}},
          {9, {5, 6}},
          {12, {2, 11}},
          {13, {5, 6}},
          {14, {100, 7}},
          {15, {60, 4}},
          {18, {250, 7}},
          {19, {50, 6}},
          {20, {100, 7}},
          {24, {100, 7}},
          {25, {100, 11}}},
         0,
         0,
         false},
    };
    for (const GoldenSpin& spin : spins) {
        SCOPED_TRACE(spin.name);
        TestCarnival machine(nullptr, 0);
        machine.balanceMode = spin.dreamWorld;
        machine.InitReelStrips();
        machine.SetBet(25, 1);
        machine.ClearWins();
        machine.ShowStops(spin.stops);
        for (int reel = 0; reel < ReelCount; ++reel)
            for (int row = 0; row < RowCount; ++row)
                ASSERT_EQ(machine.reelWindow[reel][row], spin.window[reel][row]) << reel << "," << row;
        machine.EvaluateWins();
        int32_t expected = 0;
        for (int32_t line = 1; line <= 25; ++line) {
            const auto found = spin.lines.find(line);
            const int32_t pay = found == spin.lines.end() ? 0 : found->second.first;
            EXPECT_EQ(machine.lineWins[line - 1], pay) << "line " << line;
            if (pay) {
                EXPECT_EQ(machine.lineSymbol[line - 1], found->second.second) << "line " << line;
            }
            expected += pay;
        }
        EXPECT_EQ(machine.lineWins[25], spin.scatterTimesTotalBet * 25);
        expected += spin.scatterTimesTotalBet * 25;
        EXPECT_EQ(machine.spinWin, expected);
        EXPECT_EQ(machine.bonusTriggered, spin.bonusRun ? 1 : 0);
        EXPECT_EQ(machine.featureTriggerCount, spin.bonusRun);
        EXPECT_EQ(machine.inGameBonusTriggered, spin.inGameBonus ? 1 : 0);
    }
}

TEST_F(CarnivalRules, RealWorldSpinRewritesReelOnePositionOneAndDreamWorldKeepsTheWild) {
    TestCarnival machine(nullptr, 0);
    machine.balanceMode = 0;
    machine.InitReelStrips();
    machine.SetBet(25, 1);
    // Stop 2 shows positions 0 to 2 on every reel: Big Betty, Wild, Big Betty.
    auto spinOnStopTwo = [&] {
        machine.ClearWins();
        machine.ShowStops({2, 2, 2, 2, 2});
        machine.EvaluateWins();
        return machine.spinWin;
    };
    // Before any rewrite: the middle line is five wilds, every other line five Bettys.
    EXPECT_EQ(spinOnStopTwo(), 2500 + 24 * 200);

    int seen[2] = {};
    for (uint32_t seed = 1; seed <= 16; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        RandomGenerator twin;
        twin.Seed(seed);
        for (int reel = 0; reel < ReelCount; ++reel)
            twin.NextUInt32(); // the engine's stops
        const bool odd = (twin.NextUInt32() & 1) != 0;
        machine.M::ChooseReelStops();
        EXPECT_EQ(machine.reelStrips[0][1], odd ? 1 : 11);
        ++seen[odd ? 1 : 0];
        // With Big Betty there, the middle line pays five Bettys instead of five wilds.
        EXPECT_EQ(spinOnStopTwo(), odd ? 25 * 200 : 2500 + 24 * 200);
        // Only position 1 of reel 1 changes.
        for (int reel = 0; reel < ReelCount; ++reel)
            for (int position = 0; position < StripLength; ++position)
                if (reel != 0 || position != 1) {
                    ASSERT_EQ(machine.reelStrips[reel][position],
                              CarnivalRemastered::RealWorldStrips[reel][position]);
                }
    }
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);

    machine.balanceMode = 1;
    machine.InitReelStrips();
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        SeedRandom(seed);
        machine.M::ChooseReelStops();
        EXPECT_EQ(machine.reelStrips[0][1], 11);
    }
}

TEST_F(CarnivalRules, DeveloperKeyAlternatesTheTwoFeatures) {
    TestCarnival machine(nullptr, 0);
    machine.balanceMode = 1; // no rewrite draw, so the engine's stops are the first five draws
    machine.InitReelStrips();
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        RandomGenerator twin;
        twin.Seed(100 + round);
        SeedRandom(100 + round);
        int32_t drawn[ReelCount];
        for (int32_t& stop : drawn)
            stop = static_cast<int32_t>(twin.NextUInt32() & 63);
        machine.forceFeature = 1;
        machine.M::ChooseReelStops();
        EXPECT_EQ(machine.forceFeature, 0);
        const int32_t expected[2][ReelCount] = {{7, 7, 7, drawn[3], drawn[4]},
                                                {57, drawn[1], drawn[2], drawn[3], 60}};
        for (int reel = 0; reel < ReelCount; ++reel)
            EXPECT_EQ(machine.stopTargets[reel], expected[round % 2][reel]) << reel;
        EXPECT_EQ(machine.forcedOutcome, (round + 1) % 2);
    }
}

TEST_F(CarnivalRules, BonusOnAdjacentReelsAndTheInGameTrigger) {
    TestCarnival machine(nullptr, 0);
    machine.SetBet(25, 1);
    struct Case {
        const char* name;
        bool bonusOn[ReelCount];
        int32_t run; // 0: no bonus
    };
    for (const Case& c : {
             Case{"all five", {true, true, true, true, true}, 5},
             Case{"reels 1 to 4", {true, true, true, true, false}, 4},
             Case{"reels 2 to 5", {false, true, true, true, true}, 4},
             Case{"reels 1, 2, 3 and 5", {true, true, true, false, true}, 3},
             Case{"reels 1, 3, 4 and 5", {true, false, true, true, true}, 3},
             Case{"reels 2 to 4", {false, true, true, true, false}, 3},
             Case{"reels 1, 2 and 4", {true, true, false, true, false}, 0},
             Case{"reels 1, 2, 4 and 5", {true, true, false, true, true}, 0},
         }) {
        SCOPED_TRACE(c.name);
        int32_t columns[ReelCount][RowCount];
        for (int reel = 0; reel < ReelCount; ++reel) {
            // The Bonus on a different row on every reel: no line reads it, the trigger still does.
            columns[reel][0] = 2;
            columns[reel][1] = 4;
            columns[reel][2] = 6;
            if (c.bonusOn[reel]) columns[reel][reel % RowCount] = 10;
        }
        machine.ClearWins();
        machine.SetWindow(columns);
        machine.EvaluateWins();
        EXPECT_EQ(machine.bonusTriggered, c.run ? 1 : 0);
        EXPECT_EQ(machine.featureTriggerCount, c.run);
        EXPECT_EQ(machine.inGameBonusTriggered, 0);
    }

    // The In-Game-Bonus symbol on reels 1 and 5, in any rows, marks both cells.
    machine.ClearWins();
    machine.SetWindow({{1, 8, 2}, {3, 4, 5}, {6, 7, 1}, {2, 3, 4}, {8, 5, 6}});
    machine.EvaluateWins();
    EXPECT_EQ(machine.inGameBonusTriggered, 1);
    EXPECT_EQ(machine.winCells[0][1], 1);
    EXPECT_EQ(machine.winCells[4][0], 1);
    machine.ClearWins();
    machine.SetWindow({{1, 8, 2}, {3, 4, 5}, {6, 7, 1}, {2, 3, 4}, {1, 5, 6}});
    machine.EvaluateWins();
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
}

class CarnivalSounds : public CarnivalTest {
  protected:
    void SetUp() override {
        CarnivalTest::SetUp();
        for (int i = 1; i <= 5; ++i)
            WriteMachineSoundFile("CBonusTrig" + std::to_string(i) + ".mp3");
        WriteMachineSoundFile("CInGameTrig1.mp3");
        WriteMachineSoundFile("CInGameTrig2.mp3");
    }
};

TEST_F(CarnivalSounds, AnticipationPlansTheBonusAndElseCallsTheInGameBonus) {
    TestCarnival machine(nullptr, 0);
    machine.LoadSounds();
    // The sample each reel stop plays: 1 to 5 the bonus trigger samples, 6 and 7 the in-game calls.
    auto playing = [&] {
        int sample = 0;
        for (int k = 0; k < ReelCount; ++k)
            if (machine.anticipationSamples[k]->IsPlaying()) sample = k + 1;
        for (int k = 0; k < 2; ++k)
            if (machine.inGameTriggerSamples[k]->IsPlaying()) sample = 6 + k;
        for (ZandorSample* s : machine.anticipationSamples)
            s->Stop();
        // The call of reel 1 sounds on until reel 5 stops it, so it is read only once.
        for (ZandorSample* s : machine.inGameTriggerSamples)
            s->Stop();
        return sample;
    };
    struct Case {
        const char* name;
        int32_t stops[ReelCount];
        int samples[ReelCount];
    };
    // Stop 7 shows the Bonus (position 6) on reels 1 to 4, stop 39 on reel 5 (position 37); stop 12
    // shows none. Stop 57 shows the In-Game-Bonus on reel 1 (position 56), stop 60 on reel 5 (59).
    for (const Case& c : {
             Case{"all five", {7, 7, 7, 7, 39}, {1, 2, 3, 4, 5}},
             Case{"reels 1 to 4", {7, 7, 7, 7, 12}, {1, 2, 3, 5, 0}},
             Case{"reels 2 to 5", {12, 7, 7, 7, 39}, {0, 1, 2, 4, 5}},
             Case{"reels 1 to 3", {7, 7, 7, 12, 12}, {1, 3, 5, 0, 0}},
             Case{"reels 3 to 5", {12, 12, 7, 7, 39}, {0, 0, 1, 3, 5}},
             Case{"reels 1, 2 and 4", {7, 7, 12, 7, 12}, {1, 1, 0, 0, 0}},
             Case{"reels 3 and 4 only", {12, 12, 7, 7, 12}, {0, 0, 1, 3, 0}},
             Case{"in-game bonus on reels 1 and 5", {57, 12, 12, 12, 60}, {6, 0, 0, 0, 7}},
             Case{"in-game bonus on reel 1 only", {57, 12, 12, 12, 12}, {6, 0, 0, 0, 0}},
             // The bonus plan wins over the in-game calls on the reels that have an entry.
             Case{"both", {57, 7, 7, 7, 60}, {6, 1, 3, 5, 7}},
         }) {
        SCOPED_TRACE(c.name);
        std::copy(std::begin(c.stops), std::end(c.stops), machine.stopTargets);
        machine.ShowStops(c.stops);
        for (int reel = 0; reel < ReelCount; ++reel) {
            machine.PlayAnticipationSound(reel, machine.reelWindow[reel]);
            EXPECT_EQ(playing(), c.samples[reel]) << "reel " << reel + 1;
        }
    }
    machine.UnloadSounds();
}

TEST_F(CarnivalRules, JinglesOpenTheMachinesFilesWithTheJackpotsSwapped) {
    TestCarnival machine(nullptr, 0);
    machine.LoadSounds();
    for (const auto& [kind, file] :
         {std::pair{5, "CLargeJack.mp3"}, std::pair{6, "CSmallJack.mp3"}, std::pair{1, "CIntro.mp3"},
          std::pair{8, "CBullets.mp3"}, std::pair{15, "CMiss.mp3"}, std::pair{16, "CShootin.mp3"}}) {
        SCOPED_TRACE(kind);
        machine.PlayJingle(kind, 0);
        EXPECT_EQ(machine.lastJingleKind, kind);
        EXPECT_NE(CarnivalRemastered::JingleFiles[kind], nullptr);
        EXPECT_NE(std::string(CarnivalRemastered::JingleFiles[kind]).find(file), std::string::npos);
    }
    machine.UnloadSounds();
}

TEST_F(CarnivalRules, FeatureTriggerSoundFollowsTheTrigger) {
    WriteMachineSoundFile("CBonus.mp3");
    WriteMachineSoundFile("CInGameBonus.mp3");
    TestCarnival machine(nullptr, 0);
    machine.LoadSounds();
    for (const auto& [inGame, file] : {std::pair{0, "CBonus.mp3"}, std::pair{1, "CInGameBonus.mp3"}}) {
        machine.inGameBonusTriggered = inGame;
        machine.PlayFeatureTriggerSound();
        EXPECT_NE(machine.featureTriggerSample->Path().find(file), std::string::npos) << file;
    }
    machine.UnloadSounds();
}

TEST_F(CarnivalSounds, StingerWaitsForTheEndOfTheCountUpBar) {
    WriteMachineSoundFile("CCounterLoop.wav");
    WriteMachineSoundFile("CStinger.wav");
    TestCarnival machine(nullptr, 0);
    machine.LoadSounds();
    machine.StartCountUpLoopSound();
    Frame(1200);
    machine.StopCountUpLoopSound();
    Frame(299);
    machine.UpdateSounds();
    EXPECT_FALSE(machine.countUpStingerSample->IsPlaying());
    Frame(1);
    machine.UpdateSounds();
    EXPECT_TRUE(machine.countUpStingerSample->IsPlaying());
    machine.UnloadSounds();
}

} // namespace
