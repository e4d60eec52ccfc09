// The rules of "Vudi Dor Iroz Irera" worked out by hand from its tables: the strips, the wild line
// rule, golden spins, the Bonus trigger, the added spins, the forced stops and the sounds they choose.
#include <set>
#include <string>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "tests/machines/RockAndRollDiner/RockAndRollDinerFixture.h"
#include "tests/support/LineCases.h"
#include "tests/support/ScriptedDraws.h"

namespace {

using RockAndRollDinerRules = RockAndRollDinerTest;
using M = RockAndRollDinerSlotGameClass;

// The nine paylines take indexes 0 to 8, and the feature pays sit just past them at 9 to 12.
TEST_F(RockAndRollDinerRules, IdentityAndSettings) {
    TestRockAndRollDiner machine(nullptr, 0);
    EXPECT_EQ(machine.gameId, 27);
    EXPECT_STREQ(machine.GetTitle(), "Vudi Dor Iroz Irera");
    EXPECT_EQ(machine.lineCount, 9);
    EXPECT_EQ(machine.scatterLineIndex, 9);
    EXPECT_EQ(machine.bonusLineIndex, 10);
    EXPECT_EQ(machine.inGameBonusLineIndex, 11);
    EXPECT_EQ(machine.freeSpinLineIndex, 12);
    EXPECT_EQ(machine.payTablePageCount, 3);
    EXPECT_EQ(machine.scatterSymbol, 9);
    EXPECT_EQ(machine.bonusSymbol, 10);
    EXPECT_EQ(machine.freeSpinSymbol, 10);
    EXPECT_EQ(machine.inGameBonusSymbol, 8);
    EXPECT_EQ(machine.wildSymbol, 11);
    EXPECT_TRUE(machine.UsesLongPaylineArt());
    EXPECT_EQ(machine.freeSpinMultiplier, 1);
    EXPECT_EQ(machine.countUpLoopPeriodMs, 400.0);
    EXPECT_EQ(machine.countUpLoopFadeMs, 100.0);
    // The sleeves are 150 px squares 166 px apart, at x = 77, 243, 409 and 575.
    for (int32_t sleeve = 0; sleeve < 4; ++sleeve) {
        EXPECT_EQ(machine.sleeveRects[sleeve].x, 77 + 166 * sleeve);
        EXPECT_EQ(machine.sleeveRects[sleeve].y, 432);
        EXPECT_EQ(machine.sleeveRects[sleeve].width, 150);
        EXPECT_EQ(machine.sleeveRects[sleeve].height, 150);
    }
    // Both session statistics blocks carry the game id.
    for (int32_t block = 0; block < 2; ++block)
        EXPECT_EQ(machine.sessionStats[block].words[StatisticsWord::GameId], 27u);

    char text[64];
    machine.GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "CRUISIN' FOR JACKPOTS!");
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "SLOT SOCK HOP!");
}

TEST_F(RockAndRollDinerRules, PayTableAsPrinted) {
    TestRockAndRollDiner machine(nullptr, 0);
    // Row i holds symbol i + 1 for runs of 1 to 5. Rows 8 to 10 pay nothing on a line, row 11 is
    // the wild, and the loop checks that symbols 12 to 40 are zero.
    const int32_t expected[11][5] = {
        {0, 0, 15, 100, 350}, {0, 0, 5, 20, 100},  {0, 0, 10, 20, 150},     {0, 3, 20, 100, 400},
        {0, 0, 15, 50, 250},  {0, 0, 10, 30, 200}, {0, 5, 50, 200, 500},    {0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0},      {0, 0, 0, 0, 0},     {0, 10, 100, 500, 3000},
    };
    for (int32_t symbol = 0; symbol < 40; ++symbol)
        for (int32_t count = 0; count < 5; ++count)
            EXPECT_EQ(machine.payTable[symbol][count], symbol < 11 ? expected[symbol][count] : 0)
                << "symbol " << symbol + 1 << " count " << count + 1;
}

TEST_F(RockAndRollDinerRules, StripSets) {
    TestRockAndRollDiner machine(nullptr, 0);
    // DreamWorld differs from RealWorld only by its sixteen wilds.
    machine.balanceMode = 0;
    machine.InitReelStrips();
    // Keeps a copy of the mode 0 strips so that the mode 1 strips can be compared with them cell
    // by cell.
    int32_t real[ReelCount][StripLength];
    std::copy(&machine.reelStrips[0][0], &machine.reelStrips[0][0] + ReelCount * StripLength, &real[0][0]);
    machine.balanceMode = 1;
    machine.InitReelStrips();
    std::set<std::pair<int32_t, int32_t>> changed;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t stop = 0; stop < StripLength; ++stop)
            if (machine.reelStrips[reel][stop] != real[reel][stop]) {
                EXPECT_EQ(machine.reelStrips[reel][stop], M::Wild);
                changed.insert({reel, stop});
            }
    // Exactly these sixteen positions differ, and each of them now holds a wild.
    const std::set<std::pair<int32_t, int32_t>> wilds = {{0, 17}, {0, 38}, {0, 46}, {1, 11}, {1, 20}, {1, 25},
                                                         {2, 15}, {2, 22}, {2, 37}, {2, 44}, {3, 23}, {3, 32},
                                                         {3, 36}, {4, 10}, {4, 21}, {4, 38}};
    EXPECT_EQ(changed, wilds);
    // The wilds cover ordinary symbols, for example a Ketchup (5) at reel 1 stop 20 and a Burger
    // (1) at reel 4 stop 21.
    EXPECT_EQ(real[1][20], 5);
    EXPECT_EQ(real[4][21], 1);

    // The free-spin strip on every reel while the trigger is set, in both modes; then the base again.
    for (uint8_t mode : {0, 1}) {
        machine.balanceMode = mode;
        machine.freeSpinsTriggered = 1;
        machine.InitReelStrips();
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            const int32_t* strip = machine.reelStrips[reel];
            EXPECT_EQ(std::count(strip, strip + StripLength, M::Bonus), 0);
            EXPECT_EQ(std::count(strip, strip + StripLength, M::FreeSpin), 1);
            // Every free-spin strip has its only FreeSpin at stop 34, a Wild at 16 and a Scatter
            // at 13, and holds no Bonus at all.
            EXPECT_EQ(strip[34], M::FreeSpin);
            EXPECT_EQ(strip[16], M::Wild);
            EXPECT_EQ(strip[13], M::Scatter);
        }
        machine.freeSpinsTriggered = 0;
        machine.InitReelStrips();
        // Once the trigger is cleared the base strips return, with the Bonus back at reel 2 stop
        // 16, where the free-spin strip had its Wild.
        EXPECT_EQ(machine.reelStrips[2][16], M::Bonus);
    }
}

// ----- The line rule -----

TEST_F(RockAndRollDinerRules, LineRule) {
    TestRockAndRollDiner machine(nullptr, 0);
    // One credit a line, so each expected win is the table value itself. The cases show ties going
    // to the other symbol: Wild ×2 and Dime ×3 both pay 10, and Wild ×4 and Guitar ×5 both pay
    // 500.
    machine.SetBet(9, 1);
    const LineCase cases[] = {
        {"two wilds and a Dime: the tie goes to the Dime", {11, 11, 3, 1, 2}, 10, M::Dime, 3, true},
        {"a wild before a FreeSpin pays nothing", {11, 8, 1, 1, 1}, 0, 0, 0, false},
        {"a wild before a Scatter pays nothing", {11, 9, 9, 9, 1}, 0, 0, 0, false},
        {"a wild before a Bonus pays nothing", {11, 10, 10, 10, 2}, 0, 0, 0, false},
        {"five wilds", {11, 11, 11, 11, 11}, 3000, M::Wild, 5, false},
        {"three wilds beat Car x4", {11, 11, 11, 2, 1}, 100, M::Wild, 3, false},
        {"four wilds lose to Guitar x5", {11, 11, 11, 11, 7}, 500, M::Guitar, 5, true},
        {"two JukeBoxes", {4, 4, 1, 2, 3}, 3, M::JukeBox, 2, false},
        {"Burger x4 through a wild", {1, 11, 1, 1, 5}, 100, M::Burger, 4, true},
        {"a run of scatters pays nothing", {9, 9, 9, 9, 9}, 0, 0, 0, false},
        {"a wild does not extend a Bonus run", {10, 11, 10, 1, 1}, 0, 0, 0, false},
        {"two Cars pay nothing", {2, 2, 3, 2, 2}, 0, 0, 0, false},
    };
    ExpectLineCases(machine, cases);
}

// Five wilds pay 3000 a credit at either bet, 15000 or 12000, but only the line at 5 a line adds
// to the FiveWildLines counter.
TEST_F(RockAndRollDinerRules, FiveWildsCountOnlyAtFivePerLine) {
    for (int32_t bet : {5, 4}) {
        TestRockAndRollDiner machine(nullptr, 0);
        machine.SetBet(9, bet);
        machine.EvaluatePayline({11, 11, 11, 11, 11}, 3);
        EXPECT_EQ(machine.lineWins[3], 3000 * bet);
        EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines], bet == 5 ? 1u : 0u);
    }
}

// The lines are 9 × 2, and Guitar ×3 pays 50 a credit, so the line is worth 100.
TEST_F(RockAndRollDinerRules, TheMultiplierAppliesOnlyDuringFreeSpins) {
    TestRockAndRollDiner machine(nullptr, 0);
    machine.SetBet(9, 2);
    machine.freeSpinMultiplier = 3;
    // Burger x5 at 2 a line would pay 700; Guitar x3 pays 100 at 2 a line.
    machine.EvaluatePayline({7, 7, 7, 1, 1}, 0);
    EXPECT_EQ(machine.lineWins[0], 100);
    EXPECT_EQ(machine.spinWin, 100);
    // With free spins running the same line pays 100 × 3 = 300, and it goes to the free-spin win,
    // leaving the spin win at 100.
    machine.freeSpinsRunning = 1;
    machine.EvaluatePayline({7, 7, 7, 1, 1}, 1);
    EXPECT_EQ(machine.lineWins[1], 300);
    EXPECT_EQ(machine.freeSpinWin, 300);
    EXPECT_EQ(machine.spinWin, 100);
}

// ----- Golden spins -----

TEST_F(RockAndRollDinerRules, GoldenSpinOnTheRealWorldStrips) {
    TestRockAndRollDiner machine(nullptr, 0);
    machine.balanceMode = 0;
    machine.InitReelStrips();
    machine.SetBet(9, 1);
    // These RealWorld stops must give the window below, which the test checks before evaluating.
    machine.ShowStops({21, 53, 53, 36, 61});
    const int32_t window[ReelCount][RowCount] = {{7, 3, 2}, {11, 5, 3}, {11, 5, 3}, {10, 3, 4}, {1, 5, 2}};
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            ASSERT_EQ(machine.reelWindow[reel][row], window[reel][row]) << reel << " " << row;
    machine.Evaluate();
    for (int32_t line = 0; line < 9; ++line) {
        const int32_t expected = line == 1 ? 50 : line == 5 ? 5 : 0;
        EXPECT_EQ(machine.lineWins[line], expected) << "line " << line + 1;
    }
    EXPECT_EQ(machine.lineSymbol[1], M::Guitar);
    EXPECT_EQ(machine.lineRunLength[1], 3); // the wild never stands for the Bonus after it
    EXPECT_EQ(machine.lineSymbol[5], M::Guitar);
    EXPECT_EQ(machine.spinWin, 55);
    EXPECT_EQ(machine.bonusTriggered, 0);
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
}

TEST_F(RockAndRollDinerRules, GoldenFreeSpinWithTwoAddedSpins) {
    TestRockAndRollDiner machine(nullptr, 0);
    machine.LoadSounds();
    // The trigger is set only long enough to load the free-spin strips, then cleared so that only
    // freeSpinsRunning stays set.
    machine.freeSpinsTriggered = 1;
    machine.InitReelStrips();
    machine.freeSpinsTriggered = 0;
    machine.freeSpinsRunning = 1;
    machine.freeSpinMultiplier = 3;
    machine.freeSpinsLeft = 4;
    machine.SetBet(9, 1);
    machine.ShowStops({21, 50, 3, 34, 34});
    machine.Evaluate();
    // Each line is 5 × the multiplier 3 = 15, and 30 in all goes to the free-spin win.
    EXPECT_EQ(machine.lineWins[1], 15);
    EXPECT_EQ(machine.lineWins[5], 15);
    EXPECT_EQ(machine.freeSpinWin, 30);
    EXPECT_EQ(machine.spinWin, 0);
    // The two FreeSpin symbols: a count of spins, never credits.
    EXPECT_EQ(machine.lineWins[machine.inGameBonusLineIndex], 2);
    // The two FreeSpin symbols on reels 3 and 4 add 2 to the 4 spins left, giving 6, and both
    // cells are marked.
    EXPECT_EQ(machine.freeSpinsLeft, 6);
    EXPECT_EQ(machine.winCells[3][2] + machine.winCells[4][2], 2);

    // The added-spin voice waits for the last reel (index 4). Reel 3 stopping plays nothing.
    machine.PlayAnticipationSound(3, nullptr);
    EXPECT_FALSE(machine.OwnSample(RockAndRollDiner::TwoFreeSpins)->IsPlaying());
    machine.PlayAnticipationSound(4, nullptr);
    EXPECT_TRUE(machine.OwnSample(RockAndRollDiner::TwoFreeSpins)->IsPlaying());
    EXPECT_EQ(machine.OwnSample(RockAndRollDiner::TwoFreeSpins)->Path().find("RRDTwoFreeSpins.mp3") !=
                  std::string::npos,
              true);
}

TEST_F(RockAndRollDinerRules, AddedSpinVoicesByCount) {
    TestRockAndRollDiner machine(nullptr, 0);
    machine.LoadSounds();
    machine.freeSpinsRunning = 1;
    using namespace RockAndRollDiner;
    for (int32_t count = 1; count <= 5; ++count) {
        // Every sample is stopped first, so a voice left over from the previous count cannot be
        // counted.
        for (auto& sample : machine.ownSamples)
            sample->Stop();
        int32_t columns[ReelCount][RowCount] = {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}};
        for (int32_t reel = 0; reel < count; ++reel)
            columns[reel][1] = M::FreeSpin;
        machine.SetWindow(columns);
        machine.PlayAnticipationSound(4, nullptr);
        int32_t playing = 0;
        // Exactly one voice in this range plays. A single symbol plays one of the first three
        // voices, and n symbols play TwoFreeSpins + n − 2, so 5 plays FiveFreeSpins.
        for (int32_t sound = FreeSpinVoice1; sound <= FiveFreeSpins; ++sound)
            if (machine.ownSamples[sound]->IsPlaying()) {
                ++playing;
                if (count == 1)
                    EXPECT_LE(sound, FreeSpinVoice3);
                else
                    EXPECT_EQ(sound, TwoFreeSpins + count - 2);
            }
        EXPECT_EQ(playing, 1) << count;
    }
}

// ----- Triggers -----

TEST_F(RockAndRollDinerRules, BonusOnAdjacentReels) {
    // Bonus symbols sit in row reel % 3, so the row differs from reel to reel. Three adjacent
    // reels give 7 spins, four give 10 and five give 15, and only the adjacent run is marked.
    struct Case {
        const char* name;
        bool reels[ReelCount];
        int32_t spins; // 0: no trigger
        bool marked[ReelCount];
    };
    const Case cases[] = {
        {"reels 1, 2, 4 and 5", {1, 1, 0, 1, 1}, 0, {0, 0, 0, 0, 0}},
        {"reels 1 and 2", {1, 1, 0, 0, 0}, 0, {0, 0, 0, 0, 0}},
        {"reels 1 to 3", {1, 1, 1, 0, 0}, 7, {1, 1, 1, 0, 0}},
        {"reels 2 to 4", {0, 1, 1, 1, 0}, 7, {0, 1, 1, 1, 0}},
        {"reels 3 to 5", {0, 0, 1, 1, 1}, 7, {0, 0, 1, 1, 1}},
        {"reels 1 to 3 and 5", {1, 1, 1, 0, 1}, 7, {1, 1, 1, 0, 0}},
        {"reels 1 to 4", {1, 1, 1, 1, 0}, 10, {1, 1, 1, 1, 0}},
        {"reels 2 to 5", {0, 1, 1, 1, 1}, 10, {0, 1, 1, 1, 1}},
        {"all five", {1, 1, 1, 1, 1}, 15, {1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        TestRockAndRollDiner machine(nullptr, 0);
        machine.SetBet(1, 1);
        // Starting from 0 spins, the count left equals the award.
        machine.freeSpinsLeft = 0;
        int32_t columns[ReelCount][RowCount] = {{1, 2, 3}, {4, 5, 6}, {1, 2, 3}, {4, 5, 6}, {1, 2, 3}};
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            if (c.reels[reel]) columns[reel][reel % 3] = M::Bonus;
        machine.SetWindow(columns);
        machine.Evaluate();
        EXPECT_EQ(machine.bonusTriggered, c.spins ? 1 : 0) << c.name;
        EXPECT_EQ(machine.freeSpinsLeft, c.spins) << c.name;
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            EXPECT_EQ(machine.winCells[reel][reel % 3], c.marked[reel] ? 1 : 0) << c.name << " reel " << reel;
    }
    // Nothing during free spins (their strips hold no Bonus anyway).
    TestRockAndRollDiner machine(nullptr, 0);
    // With free spins running, even a Bonus on all five reels sets no trigger.
    machine.freeSpinsRunning = 1;
    const int32_t all[ReelCount][RowCount] = {{10, 2, 3}, {10, 5, 6}, {10, 2, 3}, {10, 5, 6}, {10, 2, 3}};
    machine.SetWindow(all);
    machine.Evaluate();
    EXPECT_EQ(machine.bonusTriggered, 0);
}

TEST_F(RockAndRollDinerRules, ThreeScattersStartTheRecordsTwoDoNot) {
    for (int32_t scatters : {2, 3, 4}) {
        TestRockAndRollDiner machine(nullptr, 0);
        machine.SetBet(1, 1);
        int32_t columns[ReelCount][RowCount] = {{1, 2, 3}, {4, 5, 6}, {1, 2, 3}, {4, 5, 6}, {1, 2, 3}};
        // reel * 2 % 5 places the scatters on reels {0, 2}, {0, 2, 4} and {0, 2, 4, 1}.
        for (int32_t reel = 0; reel < scatters; ++reel)
            columns[reel * 2 % 5][1] = M::Scatter;
        machine.SetWindow(columns);
        machine.Evaluate();
        EXPECT_EQ(machine.inGameBonusTriggered, scatters >= 3 ? 1 : 0) << scatters;
        // Nothing is paid or marked before the records.
        EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], 0);
        EXPECT_EQ(machine.spinWin, 0);
        for (const auto& reel : machine.winCells)
            for (int32_t cell : reel)
                EXPECT_EQ(cell, 0);
    }
}

// forceFeature alternates its target. Turns 0 and 2 put reels 1 to 3 on stop 16 (the Bonus), for 7
// spins. Turns 1 and 3 put reels 0 to 2 on stop 13 (the Scatter), which starts the records. Each
// call clears forceFeature.
TEST_F(RockAndRollDinerRules, ForcedStopsAlternateInBothSets) {
    for (uint8_t mode : {0, 1}) {
        TestRockAndRollDiner machine(nullptr, 0);
        machine.balanceMode = mode;
        machine.InitReelStrips();
        machine.SetBet(9, 1);
        for (int32_t turn = 0; turn < 4; ++turn) {
            machine.forceFeature = 1;
            machine.ChooseReelStops();
            EXPECT_EQ(machine.forceFeature, 0);
            const bool bonus = turn % 2 == 0;
            for (int32_t reel = 0; reel < ReelCount; ++reel) {
                const bool forced = bonus ? reel >= 1 && reel <= 3 : reel <= 2;
                if (forced) {
                    EXPECT_EQ(machine.stopTargets[reel], bonus ? 16 : 13) << reel;
                }
                // The reels left to chance stop where they show neither feature symbol.
                if (!forced) machine.stopTargets[reel] = 5;
            }
            machine.ShowStops(machine.stopTargets);
            machine.Evaluate();
            if (bonus) {
                EXPECT_EQ(machine.bonusTriggered, 1) << int(mode) << " turn " << turn;
                EXPECT_EQ(machine.freeSpinsLeft, 7) << int(mode) << " turn " << turn;
            } else {
                EXPECT_EQ(machine.inGameBonusTriggered, 1) << int(mode) << " turn " << turn;
            }
        }
        // Any other index forces nothing and hands over to the free spins again.
        machine.forcedOutcome = 4;
        machine.forceFeature = 1;
        machine.ChooseReelStops();
        // The out-of-range index 4 comes back as 0.
        EXPECT_EQ(machine.forcedOutcome, 0);
    }
}

// ----- Sounds -----

TEST_F(RockAndRollDinerRules, BonusAnticipationByReel) {
    struct Case {
        const char* name;
        bool bonus[ReelCount];
        bool plays[ReelCount];
    };
    // The Bonus goes in row 2. Reels 1 to 3 play whenever they show one, reel 4 only after a Bonus
    // on reel 3, and reel 5 only after reels 3 and 4, so {1, 1, 1, 0, 1} leaves reel 5 silent.
    const Case cases[] = {
        {"every reel", {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}},
        {"reels 1 to 3 whatever came before", {0, 1, 1, 0, 0}, {0, 1, 1, 0, 0}},
        {"reel 4 needs reel 3", {0, 0, 0, 1, 1}, {0, 0, 0, 0, 0}},
        {"reel 5 needs reels 3 and 4", {1, 1, 1, 0, 1}, {1, 1, 1, 0, 0}},
        {"reels 3 to 5", {0, 0, 1, 1, 1}, {0, 0, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        TestRockAndRollDiner machine(nullptr, 0);
        machine.LoadSounds();
        int32_t columns[ReelCount][RowCount] = {{1, 2, 3}, {4, 5, 6}, {1, 2, 3}, {4, 5, 6}, {1, 2, 3}};
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            if (c.bonus[reel]) columns[reel][2] = M::Bonus;
        machine.SetWindow(columns);
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            machine.PlayAnticipationSound(reel, nullptr);
            EXPECT_EQ(machine.anticipationSamples[reel]->IsPlaying(), c.plays[reel]) << c.name << " " << reel;
        }
    }
}

// A Bonus trigger opens RRDBonus, and a free-spin trigger opens the good-luck voice.
TEST_F(RockAndRollDinerRules, FeatureTriggerSounds) {
    TestRockAndRollDiner machine(nullptr, 0);
    machine.LoadSounds();
    machine.bonusTriggered = 1;
    machine.PlayFeatureTriggerSound();
    EXPECT_NE(machine.featureTriggerSample->Path().find("RRDBonus.mp3"), std::string::npos);
    machine.bonusTriggered = 0;
    machine.freeSpinsTriggered = 1;
    machine.PlayFeatureTriggerSound();
    EXPECT_NE(machine.featureTriggerSample->Path().find("Bonus\\Werewolf\\RRDGoodLuck"), std::string::npos);
}

// A records trigger leaves the trigger silent and frees the sample it replaces: a hundred of them
// leave nothing behind for the leak checker.
TEST_F(RockAndRollDinerRules, RecordsTriggersLeaveNoSampleBehind) {
    TestRockAndRollDiner machine(nullptr, 0);
    machine.LoadSounds();
    machine.inGameBonusTriggered = 1;
    // Over all 100 triggers the sample stays present, with an empty path, and never plays.
    for (int32_t trigger = 0; trigger < 100; ++trigger) {
        machine.PlayFeatureTriggerSound();
        ASSERT_NE(machine.featureTriggerSample.get(), nullptr);
        EXPECT_TRUE(machine.featureTriggerSample->Path().empty());
        EXPECT_FALSE(machine.featureTriggerSample->IsPlaying());
    }
    // The next bonus trigger opens its sound into the silent sample.
    machine.inGameBonusTriggered = 0;
    machine.bonusTriggered = 1;
    machine.PlayFeatureTriggerSound();
    EXPECT_NE(machine.featureTriggerSample->Path().find("RRDBonus.mp3"), std::string::npos);
}

// The loop period is 400 ms. Stopping at 1000 ms counts 2 whole periods, and the stinger waits for
// the boundary at 1200 ms: at 1150 it is still silent, and at 1210 it plays.
TEST_F(RockAndRollDinerRules, StingerWaitsForTheEndOfTheLoopPeriod) {
    TestRockAndRollDiner machine(nullptr, 0);
    machine.LoadSounds();
    EXPECT_TRUE(machine.UsesCountUpLoopSound());
    machine.StartCountUpLoopSound();
    Frame(1000);
    machine.StopCountUpLoopSound();
    EXPECT_EQ(machine.countUpLoopPeriods, 2);
    Frame(150);
    machine.UpdateSounds();
    EXPECT_FALSE(machine.countUpStingerSample->IsPlaying());
    Frame(60);
    machine.UpdateSounds();
    EXPECT_TRUE(machine.countUpStingerSample->IsPlaying());
    // During free spins the count-up loop sound is not used.
    machine.freeSpinsRunning = 1;
    EXPECT_FALSE(machine.UsesCountUpLoopSound());
}

TEST_F(RockAndRollDinerRules, WinSoundPicksTheLargestWin) {
    TestRockAndRollDiner machine(nullptr, 0);
    machine.LoadSounds();
    machine.SetBet(9, 1);
    // Two lines of 15 each; the Burger's sample is the one picked between them.
    machine.lineSymbol[0] = M::Burger;
    machine.lineWins[0] = 15;
    machine.lineSymbol[2] = M::Guitar;
    machine.lineWins[2] = 15;
    machine.PlayWinSound();
    EXPECT_NE(machine.winSample->Path().find("RRDHamburger.mp3"), std::string::npos);
    // A scatter win of 16 is now the largest, so the scatter sample replaces the Burger's.
    machine.lineWins[machine.scatterLineIndex] = 16;
    machine.PlayWinSound();
    EXPECT_NE(machine.winSample->Path().find("RRDScatter.mp3"), std::string::npos);
    EXPECT_EQ(machine.winSoundChosen, 1);
}

} // namespace
