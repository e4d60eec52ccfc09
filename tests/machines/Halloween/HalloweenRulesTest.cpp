// The rules of "Ravazizad" on the reels: the line rule (doubled in free spins), the scatter pay and the
// two triggers, golden spins on the three strip sets and the developer key.
#include <string>
#include <utility>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "tests/machines/Halloween/HalloweenFixture.h"

namespace {

using HalloweenRules = HalloweenTest;
using M = HalloweenSlotGameClass;

// Short aliases for the machine's wild, scatter and Group of Pumpkins symbols, so each case below
// fits on one line.
constexpr int32_t W = M::Wild;
constexpr int32_t S = M::Scatter;
constexpr int32_t P = M::GroupOfPumpkins;

// Every case runs twice, first outside and then inside free spins, on line slot 4 at 20 lines of 1
// credit. Wilds take the better of their own pay and the run they complete. Three wilds and two
// crows pay 100 as five crows rather than 25 as three wilds. Four wilds pay 1000, which beats the
// 800 of five houses. Two wilds pay 10, which loses to the 400 of five bags.
TEST_F(HalloweenRules, LineRuleAndItsDoublingInFreeSpins) {
    struct Case {
        const char* name;
        PaylineSymbols symbols;
        int32_t pay; // at one credit a line, outside free spins
        int32_t symbol;
        int32_t run;
        // 1 only when a wild helped another symbol's run. A win made of wilds alone reports 0.
        int32_t wildInWin;
    };
    const Case cases[] = {
        {"two wilds before a scatter", {W, W, S, 1, 1}, 10, W, 2, 0},
        {"scatter-led line", {S, W, W, 1, 1}, 0, 0, 0, 0},
        {"three wilds become five crows", {W, W, W, 3, 3}, 100, 3, 5, 1},
        {"five wilds", {W, W, W, W, W}, 5000, W, 5, 0},
        {"four wilds beat five houses", {W, W, W, W, 7}, 1000, W, 4, 0},
        {"two wilds lose to five bags", {W, W, 1, 1, 1}, 400, 1, 5, 1},
        {"pumpkin-led line", {P, P, P, P, P}, 0, 0, 0, 0},
        {"no wild after a pumpkin", {P, W, W, W, W}, 0, 0, 0, 0},
        {"wilds end at a pumpkin", {W, P, 1, 1, 1}, 0, 0, 0, 0},
        {"two houses", {7, 7, 1, 2, 3}, 5, 7, 2, 0},
        {"three bags", {1, 1, 1, 2, 2}, 15, 1, 3, 0},
        {"ghosts completed by a wild", {4, 4, 4, 4, W}, 250, 4, 5, 1},
        {"four black cats", {2, W, 2, 2, 5}, 50, 2, 4, 1},
        {"three graveyards", {5, 5, 5, 6, 6}, 5, 5, 3, 0},
        {"four hands", {6, 6, 6, 6, 1}, 50, 6, 4, 0},
        {"five witches", {8, 8, 8, 8, 8}, 100, 8, 5, 0},
        {"two bags pay nothing", {1, 1, 2, 2, 2}, 0, 0, 0, 0},
    };
    // 0 is a base spin and 1 a free spin; the expected pay is doubled for the second.
    for (uint8_t freeSpins : {0, 1}) {
        for (const Case& c : cases) {
            // A fresh machine per case keeps lineWins, the win totals and wildInWin from carrying
            // over between cases.
            TestHalloween machine(nullptr, 0);
            machine.SetBet(20, 1);
            machine.freeSpinsRunning = freeSpins;
            // The return value is the run length counted for the paying symbol, and 0 when the
            // line pays nothing.
            const int32_t run = machine.EvaluatePayline(c.symbols, 4);
            const int32_t pay = c.pay * (freeSpins ? 2 : 1);
            const std::string name = std::string(c.name) + (freeSpins ? " (free spin)" : "");
            EXPECT_EQ(run, c.run) << name;
            EXPECT_EQ(machine.lineWins[4], pay) << name;
            // The pay lands in freeSpinWin during free spins and in spinWin otherwise; the other
            // total must stay 0.
            EXPECT_EQ(freeSpins ? machine.freeSpinWin : machine.spinWin, pay) << name;
            EXPECT_EQ(freeSpins ? machine.spinWin : machine.freeSpinWin, 0) << name;
            EXPECT_EQ(machine.lineSymbol[4], c.symbol) << name;
            EXPECT_EQ(machine.wildInWin, c.wildInWin) << name;
        }
    }
}

// The line always pays 5000 times the bet per line, but the FiveWildLines counter rises only at
// exactly 20 lines of 5. At 20 lines of 4 it pays 20000 and counts 0; at 19 lines of 5 it pays
// 25000 and counts 0.
TEST_F(HalloweenRules, FiveWildsCountOnlyAtTwentyLinesOfFive) {
    struct Case {
        int32_t lines;
        int32_t bet;
        uint32_t counted;
    };
    for (const Case c : {Case{20, 5, 1}, Case{20, 4, 0}, Case{19, 5, 0}}) {
        TestHalloween machine(nullptr, 0);
        machine.SetBet(c.lines, c.bet);
        machine.EvaluatePayline({W, W, W, W, W}, 0);
        EXPECT_EQ(machine.lineWins[0], 5000 * c.bet);
        // CurrentSessionBlock is reachable because TestHalloween re-exports it.
        EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines], c.counted)
            << c.lines << " x " << c.bet;
    }
}

// Scatter pays are multiples of the total bet of 20. Two pay 1x (20), three 2x (40) and five 10x
// (200). In a free spin, three pay double (80) and offer no pumpkin choice. The choice comes only
// through inGameBonusTriggered, never through bonusTriggered or freeSpinsTriggered.
TEST_F(HalloweenRules, ScattersPayAndTrigger) {
    struct Case {
        const char* name;
        int32_t scatters;
        uint8_t freeSpins;
        int32_t pay; // at a total bet of 20
        int32_t choice;
    };
    const Case cases[] = {
        {"one", 1, 0, 0, 0},
        {"two", 2, 0, 20, 0},
        {"three", 3, 0, 40, 1},
        {"five", 5, 0, 200, 1},
        {"three in a free spin", 3, 1, 80, 0},
    };
    for (const Case& c : cases) {
        TestHalloween machine(nullptr, 0);
        machine.SetBet(20, 1);
        machine.freeSpinsRunning = c.freeSpins;
        // The base window holds only symbols 1 to 8. The loop then sets reel n's row n mod 3: rows
        // 0, 1, 2, 0, 1 for reels 1 to 5.
        int32_t window[ReelCount][RowCount] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 1}, {2, 3, 4}, {5, 6, 7}};
        for (int32_t reel = 0; reel < c.scatters; ++reel)
            window[reel][reel % RowCount] = S;
        machine.SetWindow(window);
        machine.EvaluateWins();
        // scatterLineIndex is the lineWins slot that holds the scatter pay.
        EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], c.pay) << c.name;
        EXPECT_EQ(machine.scatterPaid, c.pay > 0 ? 1 : 0) << c.name;
        EXPECT_EQ(machine.inGameBonusTriggered, c.choice) << c.name;
        EXPECT_EQ(machine.featureKind, c.choice ? M::PumpkinChoice : M::NoFeature) << c.name;
        EXPECT_EQ(machine.bonusTriggered, 0) << c.name;
        EXPECT_EQ(machine.freeSpinsTriggered, 0) << c.name;
    }
}

// One pumpkin in the middle of reel 2 marks its cell and starts All Hallow's Eve only in free
// spins. The start delay is then expected to be 0, against 3000 when no feature was chosen.
TEST_F(HalloweenRules, AGroupOfPumpkinsStartsAllHallowsEveOnlyInFreeSpins) {
    for (uint8_t freeSpins : {0, 1}) {
        TestHalloween machine(nullptr, 0);
        machine.SetBet(20, 1);
        machine.freeSpinsRunning = freeSpins;
        machine.SetWindow({{1, 2, 3}, {4, P, 6}, {7, 8, 1}, {2, 3, 4}, {5, 6, 7}});
        machine.EvaluateWins();
        EXPECT_EQ(machine.inGameBonusTriggered, freeSpins);
        EXPECT_EQ(machine.winCells[1][1], freeSpins);
        EXPECT_EQ(machine.featureKind, freeSpins ? M::AllHallowsEve : M::NoFeature);
        machine.SetFeatureStartDelay();
        EXPECT_EQ(machine.featureStartDelay, freeSpins ? 0 : 3000);
    }
}

// Spins worked out from the strips and the pay table at 20 lines of 1 credit. A stop target puts that
// strip position on the bottom row.
TEST_F(HalloweenRules, GoldenSpins) {
    // Each spin lists only the lines worth checking; the win is the sum of those lines and the
    // scatter. For example, 5 + 15 + 40 = 60 when forced, 10 + 0 + 80 = 90 in a free spin, and 5 +
    // 5000 + … + 5 = 5340 for the wild row. So no unlisted line may pay.
    struct Golden {
        const char* name;
        uint8_t dreamWorld;
        uint8_t freeSpins;
        int32_t stops[ReelCount];
        std::vector<std::pair<int32_t, int32_t>> lines; // (line index, credits)
        int32_t scatter;
        int32_t win; // spinWin, or freeSpinWin in free spins
        int32_t feature;
    };
    const Golden spins[] = {
        // Bags along the top, crows in the middle, scatters along the bottom of reels 1 to 3.
        {"forced real world", 0, 0, {27, 27, 27, 5, 9}, {{0, 5}, {1, 15}}, 40, 60, M::PumpkinChoice},
        {"forced dream world", 1, 0, {27, 27, 27, 5, 9}, {{0, 5}, {1, 15}}, 40, 60, M::PumpkinChoice},
        // Free strips: reel 1 differs at position 25; doubled, and no choice in free spins.
        {"forced free spin", 0, 1, {27, 27, 27, 5, 9}, {{0, 10}, {1, 0}}, 80, 90, M::NoFeature},
        // Line 8 reads bag, wild, bag, then a graveyard (RealWorld) or a DreamWorld wild and a witch.
        {"real world", 0, 0, {10, 20, 30, 40, 50}, {{7, 15}, {16, 10}}, 0, 25, M::NoFeature},
        {"dream world", 1, 0, {10, 20, 30, 40, 50}, {{7, 150}, {16, 10}}, 0, 160, M::NoFeature},
        // Five wilds along the top, and eleven more lines through them.
        {"wild row",
         0,
         0,
         {9, 9, 9, 20, 20},
         {{0, 5},
          {1, 5000},
          {2, 15},
          {5, 10},
          {7, 5},
          {9, 100},
          {11, 25},
          {13, 5},
          {15, 15},
          {16, 150},
          {17, 5},
          {19, 5}},
         0,
         5340,
         M::NoFeature},
        // A Group of Pumpkins on every reel's top row: All Hallow's Eve, nothing on the lines.
        {"pumpkin row", 0, 1, {5, 4, 17, 10, 5}, {{1, 0}}, 0, 0, M::AllHallowsEve},
    };
    for (const Golden& g : spins) {
        TestHalloween machine(nullptr, 0);
        // Strips are picked from balanceMode and the free-spin flags, so both must be set before
        // InitReelStrips.
        machine.balanceMode = g.dreamWorld;
        machine.freeSpinsRunning = g.freeSpins;
        machine.InitReelStrips();
        machine.SetBet(20, 1);
        machine.ShowStops(g.stops);
        machine.EvaluateWins();
        for (const auto& [line, credits] : g.lines)
            EXPECT_EQ(machine.lineWins[line], credits) << g.name << " line " << line + 1;
        EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], g.scatter) << g.name;
        EXPECT_EQ(g.freeSpins ? machine.freeSpinWin : machine.spinWin, g.win) << g.name;
        EXPECT_EQ(machine.featureKind, g.feature) << g.name;
        // The in-game bonus flag must agree with whether any feature was chosen.
        EXPECT_EQ(machine.inGameBonusTriggered, g.feature != M::NoFeature ? 1 : 0) << g.name;
    }
}

// A pending free-spin trigger already selects the free strips, even in DreamWorld. The two base
// sets differ at reel 1, position 15: a wild in DreamWorld and a crow (3) in RealWorld.
TEST_F(HalloweenRules, FreeStripsWheneverFreeSpinsAreTriggeredOrRunning) {
    TestHalloween machine(nullptr, 0);
    machine.balanceMode = 1;
    machine.freeSpinsTriggered = 1;
    machine.InitReelStrips();
    EXPECT_EQ(machine.reelStrips[0][3], P);
    machine.freeSpinsTriggered = 0;
    machine.InitReelStrips();
    EXPECT_EQ(machine.reelStrips[0][15], W); // a DreamWorld wild
    machine.balanceMode = 0;
    machine.InitReelStrips();
    EXPECT_EQ(machine.reelStrips[0][15], 3);
}

// Whatever forcedOutcome holds, forceFeature stops reels 1 to 3 at position 27 and is cleared
// after one spin. A generator seeded the same predicts the rest. One draw per reel, masked to 0 to
// 63, is taken even for the forced reels, so reel 4 matches the fourth draw.
TEST_F(HalloweenRules, AnyDeveloperKeyStopsReelsOneToThreeOnAScatter) {
    TestHalloween machine(nullptr, 0);
    for (int32_t outcome : {0, 3, 6}) {
        machine.forceFeature = 1;
        machine.forcedOutcome = outcome;
        SeedRandom(11);
        RandomGenerator replay;
        replay.Seed(11);
        // The qualified call runs the machine's own ChooseReelStops and skips any override in the
        // test wrapper.
        machine.HalloweenSlotGameClass::ChooseReelStops();
        EXPECT_EQ(machine.forceFeature, 0);
        for (int32_t reel = 0; reel < 3; ++reel)
            EXPECT_EQ(machine.stopTargets[reel], 27) << outcome;
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            const auto drawn = static_cast<int32_t>(replay.NextUInt32() & 63);
            if (reel >= 3) {
                EXPECT_EQ(machine.stopTargets[reel], drawn) << outcome;
            }
        }
    }
    // The next spin is the generator's own again.
    SeedRandom(12);
    RandomGenerator replay;
    replay.Seed(12);
    machine.HalloweenSlotGameClass::ChooseReelStops();
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        EXPECT_EQ(machine.stopTargets[reel], static_cast<int32_t>(replay.NextUInt32() & 63));
}

TEST_F(HalloweenRules, MarqueeTexts) {
    TestHalloween machine(nullptr, 0);
    // 32 bytes hold both marquee texts and their terminators.
    char text[32];
    machine.GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "PUMPKIN PATCH!");
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "ALL HALLOW'S EVE!");
    EXPECT_STREQ(machine.GetTitle(), "Ravazizad");
}

} // namespace
