// The rules of "Ridiv Ivuvurozid" on the reels: the line rule, golden spins on both strip sets, the
// bonus trigger, the scatter pay multiplied by the dice and the developer's forced outcomes.
#include <utility>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "tests/machines/RidivIvuvurozid/RidivIvuvurozidFixture.h"
#include "tests/support/LineCases.h"
#include "tests/support/ScriptedDraws.h"

namespace {

using RidivIvuvurozidRules = RidivIvuvurozidTest;

// Short names for the wild, scatter and bonus symbols used in the windows below.
constexpr int32_t W = RidivIvuvurozidSlotGameClass::Twins;
constexpr int32_t S = RidivIvuvurozidSlotGameClass::Scatter;
constexpr int32_t B = RidivIvuvurozidSlotGameClass::Bonus;

// Each case is a single payline at 20 lines of 1 credit; where wilds and a symbol both form a run,
// the larger pay wins: W W W Wings Wings pays Wings x5 = 400 over wilds x3 = 100, while W W W W
// Shoes pays wilds x4 = 500 over Shoes x5 = 100.
TEST_F(RidivIvuvurozidRules, LineRuleAndPayTableRows) {
    TestRidivIvuvurozid machine(nullptr, 0);
    machine.SetBet(20, 1);
    const LineCase cases[] = {
        {"wilds before a scatter pay as wilds", {W, W, W, S, M::Aces}, 100, W, 3, false},
        {"wilds before a bonus symbol", {W, W, W, B, B}, 100, W, 3, false},
        {"two wilds before a bonus pay nothing", {W, W, B, M::Aces, M::Aces}, 0, 0, 0, false},
        {"five wilds", {W, W, W, W, W}, 2500, W, 5, false},
        {"four wilds beat their symbol", {W, W, W, W, M::Shoes}, 500, W, 4, false},
        {"wilds complete aces", {W, M::Aces, M::Aces, M::Aces, M::Guns}, 200, M::Aces, 4, true},
        {"a tie goes to the symbol", {W, W, W, M::Wings, M::Wings}, 400, M::Wings, 5, true},
        {"scatters never pay on a line", {S, S, S, S, S}, 0, 0, 0, false},
        {"bonus symbols never pay on a line", {B, B, B, B, B}, 0, 0, 0, false},
        {"two aces", {M::Aces, M::Aces, M::Guns, M::Shoes, M::Shoes}, 5, M::Aces, 2, false},
        {"five aces", {M::Aces, M::Aces, M::Aces, M::Aces, M::Aces}, 400, M::Aces, 5, false},
        {"three chess pieces",
         {M::ChessPieces, M::ChessPieces, M::ChessPieces, M::Aces, M::Aces},
         35,
         M::ChessPieces,
         3,
         false},
        {"four earrings",
         {M::Earrings, M::Earrings, M::Earrings, M::Earrings, M::Aces},
         75,
         M::Earrings,
         4,
         false},
        {"five eyeglasses",
         {M::Eyeglasses, M::Eyeglasses, M::Eyeglasses, M::Eyeglasses, M::Eyeglasses},
         200,
         M::Eyeglasses,
         5,
         false},
        {"four goblets", {M::Goblets, M::Goblets, M::Goblets, M::Goblets, M::Aces}, 50, M::Goblets, 4, false},
        {"three guns", {M::Guns, M::Guns, M::Guns, M::Aces, M::Aces}, 10, M::Guns, 3, false},
        {"two shoes", {M::Shoes, M::Shoes, M::Aces, M::Guns, M::Guns}, 2, M::Shoes, 2, false},
        {"two wings pay nothing", {M::Wings, M::Wings, M::Aces, M::Guns, M::Guns}, 0, 0, 0, false},
        {"three wings", {M::Wings, M::Wings, M::Wings, M::Aces, M::Aces}, 50, M::Wings, 3, false},
    };
    ExpectLineCases(machine, cases);
}

// Five wilds always pay 2500 x the bet, but the statistics word is counted only at 20 lines and a
// bet of 5; 20 lines of 4 pays 10000 and counts nothing.
TEST_F(RidivIvuvurozidRules, FiveWildsCountOnlyAtTwentyLinesOfFive) {
    const PaylineSymbols wilds = {W, W, W, W, W};
    struct Case {
        int32_t lines;
        int32_t bet;
        uint32_t counted;
    };
    for (const Case c : {Case{20, 5, 1}, Case{20, 4, 0}, Case{19, 5, 0}}) {
        TestRidivIvuvurozid machine(nullptr, 0);
        machine.SetBet(c.lines, c.bet);
        machine.EvaluatePayline(wilds, 0);
        EXPECT_EQ(machine.lineWins[0], 2500 * c.bet);
        // The count is read straight from the session block the fixture makes visible.
        EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines], c.counted)
            << c.lines << " x " << c.bet;
    }
}

// Spins worked out from the strips and the pay table at 20 lines of 1 credit. A stop target puts that
// strip position on the bottom row, the one before it in the middle and the one before that on top.
struct Golden {
    const char* name;
    uint8_t dreamWorld;
    // One target per reel, as the comment above the struct describes.
    int32_t stops[ReelCount];
    std::vector<std::pair<int32_t, int32_t>> lines; // (line index, credits)
    int32_t lineTotal;
    uint8_t bonus;
    uint8_t scatters; // three scatters: the dice
};

// Every spin builds a fresh machine on the strip set of its balance mode, shows the stops and
// evaluates the whole spin with the dice fixed at roll 0.
TEST_F(RidivIvuvurozidRules, GoldenSpins) {
    const Golden spins[] = {
        // The first forced outcome: bonus symbols in the middle rows of reels 1 and 5, and 4 5 5 5 4
        // along line 15 (Goblets x 3).
        {"forced bonus", 0, {7, 20, 30, 40, 7}, {{14, 15}}, 15, 1, 0},
        {"forced bonus dream world", 1, {7, 20, 30, 40, 7}, {{14, 15}}, 15, 1, 0},
        // The second: symbol 9 on the bottom rows of reels 1 to 3.
        {"forced scatters", 0, {13, 13, 25, 5, 9}, {}, 0, 0, 1},
        {"forced scatters dream world", 1, {13, 13, 25, 5, 9}, {}, 0, 0, 1},
        // The third: Chess pieces, Earrings and Wings along the three rows.
        {"forced plain", 0, {1, 1, 1, 1, 1}, {{0, 250}, {1, 300}, {2, 400}}, 950, 0, 0},
        {"mixed", 0, {20, 21, 22, 23, 24}, {{0, 2}, {8, 50}, {17, 5}, {18, 2}}, 59, 0, 0},
        {"mixed dream world", 1, {20, 21, 22, 23, 24}, {{0, 2}, {8, 50}, {17, 5}, {18, 2}}, 59, 0, 0},
        // Four wilds along the top in both sets.
        {"wilds",
         0,
         {21, 8, 8, 8, 21},
         {{1, 500}, {3, 5}, {5, 75}, {9, 200}, {11, 250}, {13, 200}, {15, 100}, {19, 200}},
         1530,
         0,
         0},
        // Nothing in RealWorld; DreamWorld's own wilds fill the top row and reel 3's middle.
        {"dream world wilds", 0, {28, 16, 42, 14, 16}, {}, 0, 0, 0},
        {"dream world wilds",
         1,
         {28, 16, 42, 14, 16},
         {{1, 2500}, {5, 100}, {7, 10}, {9, 2500}, {11, 25}, {13, 50}, {15, 15}, {19, 50}},
         5250,
         0,
         0},
    };
    for (const Golden& g : spins) {
        TestRidivIvuvurozid machine(nullptr, 0);
        machine.balanceMode = g.dreamWorld;
        machine.InitReelStrips();
        machine.SetBet(20, 1);
        machine.ShowStops(g.stops);
        // Roll 0: the dice double a scatter pay.
        SeedSoNextDrawsAre({[](uint32_t r) { return r % 11 == 0; }});
        machine.EvaluateWins();
        int32_t total = 0;
        // Only slots 0 to 19 are paylines; slot 20, the scatter, is checked on its own.
        for (int32_t line = 0; line < 20; ++line)
            total += machine.lineWins[line];
        for (const auto& [line, credits] : g.lines)
            EXPECT_EQ(machine.lineWins[line], credits) << g.name << " line " << line + 1;
        EXPECT_EQ(total, g.lineTotal) << g.name;
        // Three scatters pay 1 x the total bet of 20 x (0 + 2) = 40.
        EXPECT_EQ(machine.lineWins[20], g.scatters ? 40 : 0) << g.name;
        // The spin's win is the sum of the lines and the scatter pay.
        EXPECT_EQ(machine.spinWin, g.lineTotal + machine.lineWins[20]) << g.name;
        EXPECT_EQ(machine.bonusTriggered, g.bonus) << g.name;
        EXPECT_EQ(machine.inGameBonusTriggered, g.scatters) << g.name;
    }
}

// Any two bonus symbols anywhere in the window trigger; on a trigger exactly the bonus cells are
// marked, and with one symbol no cell is marked.
TEST_F(RidivIvuvurozidRules, TwoBonusSymbolsAnywhereStartTheBonusGame) {
    struct Case {
        const char* name;
        int32_t window[ReelCount][RowCount];
        uint8_t triggered;
    };
    const Case cases[] = {
        {"reels 1 and 5", {{1, B, 2}, {3, 4, 5}, {6, 7, 8}, {1, 2, 3}, {4, 5, B}}, 1},
        {"any two cells", {{1, 2, 3}, {B, 4, 5}, {6, 7, 8}, {1, B, 3}, {4, 5, 6}}, 1},
        {"one alone", {{B, 2, 3}, {1, 4, 5}, {6, 7, 8}, {1, 2, 3}, {4, 5, 6}}, 0},
    };
    for (const Case& c : cases) {
        TestRidivIvuvurozid machine(nullptr, 0);
        machine.SetBet(20, 1);
        machine.SetWindow(c.window);
        machine.CheckBonusTrigger();
        EXPECT_EQ(machine.bonusTriggered, c.triggered) << c.name;
        // Every cell is compared, so a stray mark on a non-bonus cell fails too.
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                EXPECT_EQ(machine.winCells[reel][row], c.triggered && c.window[reel][row] == B)
                    << c.name << " " << reel << "," << row;
    }
}

// At 20 lines of 2 the total bet is 40; three scatters with roll 10 pay 1 x 12 = 12 bets, four
// with roll 4 pay 3 x 6 = 18, five with roll 0 pay 15 x 2 = 30.
TEST_F(RidivIvuvurozidRules, ScatterPayTimesTheDice) {
    struct Case {
        const char* name;
        int32_t scatters;
        uint32_t roll; // unused without a pay
        int32_t pay;   // times the total bet
        bool dice;
    };
    const Case cases[] = {
        {"none", 0, 0, 0, false},
        {"one", 1, 0, 0, false},
        {"two", 2, 0, 0, false},
        {"three with roll 10", 3, 10, 12, true},
        {"four with roll 4", 4, 4, 18, true},
        {"five with roll 0", 5, 0, 30, true},
    };
    for (const Case& c : cases) {
        TestRidivIvuvurozid machine(nullptr, 0);
        machine.SetBet(20, 2);
        int32_t window[ReelCount][RowCount] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 1}, {2, 3, 4}, {5, 6, 7}};
        // One scatter per reel in row reel % 3, so the count of reels equals the count of
        // scatters.
        for (int32_t reel = 0; reel < c.scatters; ++reel)
            window[reel][reel % RowCount] = S;
        machine.SetWindow(window);
        const uint32_t roll = c.roll;
        // The draw after the roll marks whether the roll took one draw, or none without a pay.
        SeedSoNextDrawsAre(
            {[roll](uint32_t r) { return r % 11 == roll; }, [](uint32_t r) { return r % 7 == 3; }});
        machine.PayScatters();
        EXPECT_EQ(machine.lineWins[20], c.pay * 40) << c.name;
        EXPECT_EQ(machine.spinWin, c.pay * 40) << c.name;
        EXPECT_EQ(machine.inGameBonusTriggered, c.dice ? 1 : 0) << c.name;
        EXPECT_EQ(machine.scatterPaid, c.dice ? 1 : 0) << c.name;
        if (c.dice) {
            // The roll is the draw modulo 11, 0 to 10, and its multiplier is roll + 2.
            EXPECT_EQ(machine.diceRoll, static_cast<int32_t>(c.roll)) << c.name;
        }
        // The next draw tells how many the payout used: after a dice roll it is the second draw (3
        // modulo 7), without a pay it is still the first (the roll modulo 11).
        EXPECT_EQ(RandomUInt32() % (c.dice ? 7 : 11), c.dice ? 3u : c.roll) << c.name;
    }
}

// Rolls 0 to 2 use award 1, after that each pair of rolls moves up one award; roll 5, a multiplier
// of 7, uses award 3.
TEST_F(RidivIvuvurozidRules, AwardSoundByMultiplier) {
    const int32_t expected[11] = {1, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5}; // multipliers 2 to 12
    for (int32_t roll = 0; roll < 11; ++roll)
        EXPECT_EQ(M::GetAwardSoundIndex(roll), expected[roll]) << "x" << roll + 2;
}

// Each forced call sets its stops, advances the index 0, 1, 2 and back to 0, and clears
// forceFeature; indices 4 and 6 force nothing and fall back to 0 with the generator's stops.
TEST_F(RidivIvuvurozidRules, ForcedOutcomesCycleAndClearTheFlag) {
    TestRidivIvuvurozid machine(nullptr, 0);
    struct Step {
        int32_t index;
        int32_t reel;
        int32_t stop; // -1: the generator's own
        int32_t next;
    };
    const Step steps[] = {{0, 0, 7, 1}, {1, 2, 25, 0}, {2, 3, 1, 0}, {4, 0, -1, 0}, {6, 0, -1, 0}};
    for (const Step& s : steps) {
        machine.forceFeature = 1;
        machine.forcedOutcome = s.index;
        SeedRandom(99);
        machine.ChooseReelStops();
        if (s.stop >= 0) {
            EXPECT_EQ(machine.stopTargets[s.reel], s.stop) << s.index;
        } else {
            // Reseeding replays the same first draw, so equality shows reel 1 took that draw's low
            // six bits, 0 to 63.
            SeedRandom(99);
            EXPECT_EQ(machine.stopTargets[s.reel], static_cast<int32_t>(RandomUInt32() & 63)) << s.index;
        }
        EXPECT_EQ(machine.forcedOutcome, s.next) << s.index;
        EXPECT_EQ(machine.forceFeature, 0) << s.index;
    }
    // Index 0 forces reels 1 and 5, index 1 reels 1 to 3, index 2 all five.
    machine.forceFeature = 1;
    machine.forcedOutcome = 0;
    machine.ChooseReelStops();
    EXPECT_EQ(machine.stopTargets[4], 7);
    machine.forceFeature = 1;
    machine.ChooseReelStops();
    EXPECT_EQ(machine.stopTargets[0], 13);
    EXPECT_EQ(machine.stopTargets[1], 13);
    machine.forceFeature = 1;
    machine.forcedOutcome = 2;
    machine.ChooseReelStops();
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        EXPECT_EQ(machine.stopTargets[reel], 1);
}

// Beyond the title and both marquee texts, the 20 paylines leave slot 20 for the scatter and 21
// for the bonus, and the scatter symbol is also the in-game bonus symbol.
TEST_F(RidivIvuvurozidRules, TitleMarqueeAndEngineSettings) {
    TestRidivIvuvurozid machine(nullptr, 0);
    EXPECT_STREQ(machine.GetTitle(), "Ridiv Ivuvurozid");
    char text[32];
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "MATCH THEM UP!");
    machine.GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "PAIRS!");
    EXPECT_EQ(machine.lineCount, 20);
    EXPECT_EQ(machine.scatterLineIndex, 20);
    EXPECT_EQ(machine.bonusLineIndex, 21);
    EXPECT_EQ(machine.payTablePageCount, 3);
    EXPECT_EQ(machine.bonusSymbol, B);
    EXPECT_EQ(machine.inGameBonusSymbol, S);
    EXPECT_EQ(machine.scatterSymbol, S);
    EXPECT_EQ(machine.wildSymbol, W);
    // The board: five columns of three, hit boxes inset in the pictures.
    EXPECT_EQ(machine.cards[0].position.x, 2);
    EXPECT_EQ(machine.cards[0].position.y, 37);
    EXPECT_EQ(machine.cards[14].position.x, 562);
    EXPECT_EQ(machine.cards[14].position.y, 393);
    // A hit box lies inset within its card's picture, so a click on the picture's edge misses the
    // card.
    EXPECT_EQ(machine.cards[4].hitBox.x, 190);
    EXPECT_EQ(machine.cards[4].hitBox.y, 247);
    EXPECT_EQ(machine.cards[4].hitBox.width, 131);
    EXPECT_EQ(machine.cards[4].hitBox.height, 169);
}

} // namespace
