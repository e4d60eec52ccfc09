// The rules of "Zadari Zirad" worked out by hand from its tables: the narrow wild and any fruit, the two
// triggers, the strip sets, golden spins, the developer outcomes and the feature delays.
#include <set>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "tests/machines/Picnic/PicnicFixture.h"
#include "tests/support/LineCases.h"

namespace {

using PicnicRules = PicnicTest;
using M = PicnicSlotGameClass;

// Pins the fixed identity: game 11 with nine paylines, then the scatter, bonus and in-game bonus
// pseudo-lines at 9, 10 and 11, and symbol 9 serving as both the in-game bonus and the scatter
// symbol.
TEST_F(PicnicRules, IdentityAndSettings) {
    TestPicnic machine(nullptr, 0);
    EXPECT_EQ(machine.gameId, 11);
    EXPECT_STREQ(machine.GetTitle(), "Zadari Zirad");
    EXPECT_EQ(machine.lineCount, 9);
    EXPECT_EQ(machine.scatterLineIndex, 9);
    EXPECT_EQ(machine.bonusLineIndex, 10);
    EXPECT_EQ(machine.inGameBonusLineIndex, 11);
    EXPECT_EQ(machine.payTablePageCount, 3);
    EXPECT_EQ(machine.bonusSymbol, 8);
    EXPECT_EQ(machine.inGameBonusSymbol, 9);
    EXPECT_EQ(machine.scatterSymbol, 9);
    EXPECT_EQ(machine.wildSymbol, 10);
    EXPECT_FALSE(machine.UsesLongPaylineArt());
    EXPECT_EQ(machine.lineBetOverlayLeftPos.x, 47);
    EXPECT_EQ(machine.lineBetOverlayLeftPos.y, 6);
    EXPECT_EQ(machine.lineBetOverlayRightPos.x, 721);
    EXPECT_EQ(machine.lineBetOverlayRightPos.y, 6);
    EXPECT_EQ(machine.scatterCount, 0);
    // Both session blocks, one per balance mode, carry the game id straight after construction.
    for (int32_t block = 0; block < 2; ++block)
        EXPECT_EQ(machine.sessionStats[block].words[StatisticsWord::GameId], 11u);

    char text[64];
    // The third argument picks the message: 1 gives the tagline, 0 the title in capitals.
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "GET CARRIED AWAY!");
    machine.GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "ZADARI ZIRAD!");

    // Line 5's text has the machine's own colour; the others keep the engine's.
    EXPECT_EQ(machine.PaylineWinColour(4).r, 100);
    EXPECT_EQ(machine.PaylineWinColour(4).g, 18);
    EXPECT_EQ(machine.PaylineWinColour(4).b, 252);
    EXPECT_EQ(machine.PaylineWinColour(3).r, machine.FiveReelSlotGameClass::PaylineWinColour(3).r);

    // The food table as the machine is made: keys 254 down to 226 and the three points of each food.
    EXPECT_EQ(machine.foods[0].key, 254);
    // Index 28 holds the last key, so the table has 29 entries.
    EXPECT_EQ(machine.foods[28].key, 226);
    // Point coordinates can be negative, so they must stay signed.
    EXPECT_EQ(machine.foods[22].a.x, -5);
    EXPECT_EQ(machine.foods[22].b.y, 297);
    EXPECT_EQ(machine.foods[14].c.x, 124);
}

TEST_F(PicnicRules, PayTableAsPrinted) {
    TestPicnic machine(nullptr, 0);
    // Row n-1 holds symbol n's pay for one to five of a kind. Symbol 8 pays nothing on a line, and
    // symbol 9's row is the ants' scatter pay, which only the carriers pay out.
    const int32_t expected[10][5] = {
        {0, 0, 25, 75, 500}, {0, 0, 10, 25, 150}, {0, 0, 5, 10, 50}, {0, 0, 5, 10, 50}, {0, 0, 20, 50, 200},
        {0, 0, 25, 50, 250}, {0, 0, 10, 25, 150}, {0, 0, 0, 0, 0},   {0, 2, 3, 10, 50}, {2, 5, 25, 100, 2500},
    };
    // Both balance modes must build the same table, so InitPayTable is rerun after each switch.
    for (uint8_t dreamWorld : {0, 1}) {
        machine.balanceMode = dreamWorld;
        machine.InitPayTable();
        // The table has 40 symbol rows; each row past the tenth must stay zero.
        for (int32_t symbol = 0; symbol < 40; ++symbol)
            for (int32_t count = 0; count < 5; ++count)
                EXPECT_EQ(machine.payTable[symbol][count], symbol < 10 ? expected[symbol][count] : 0)
                    << "symbol " << symbol + 1 << " count " << count + 1;
    }
}

TEST_F(PicnicRules, StripSetsAndTheirFacts) {
    TestPicnic machine(nullptr, 0);
    // One copy per set, because InitReelStrips refills the same reelStrips for whichever
    // balanceMode is set.
    int32_t strips[2][ReelCount][StripLength];
    for (uint8_t dreamWorld : {0, 1}) {
        machine.balanceMode = dreamWorld;
        machine.InitReelStrips();
        std::copy(&machine.reelStrips[0][0], &machine.reelStrips[0][0] + ReelCount * StripLength,
                  &strips[dreamWorld][0][0]);
    }
    // A few positions as printed.
    EXPECT_EQ(strips[0][0][16], 10);
    EXPECT_EQ(strips[0][4][13], 10);
    EXPECT_EQ(strips[1][0][2], 10);
    EXPECT_EQ(strips[1][3][63], 5);
    int32_t differences = 0;
    for (int32_t set = 0; set < 2; ++set)
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t position = 0; position < StripLength; ++position) {
                // This is counted on the first pass only, so each position is compared once; 117
                // positions differ between the sets.
                if (set == 0) differences += strips[0][reel][position] != strips[1][reel][position];
                // No window shows 8 and 9 together, nor two of either; 8 only on reels 1, 3 and 5.
                int32_t eights = 0;
                int32_t nines = 0;
                for (int32_t row = 0; row < RowCount; ++row) {
                    // The modulo wraps a window that runs past the strip's end back to its start,
                    // just as the reels do.
                    const int32_t symbol = strips[set][reel][(position + row) % StripLength];
                    eights += symbol == M::Bonus;
                    nines += symbol == M::Scatter;
                }
                // A reel shows at most one trigger symbol in view, so each reel adds at most one
                // to a trigger count.
                EXPECT_LE(eights + nines, 1) << set << " " << reel << " " << position;
                // Reels 2 and 4 (indices 1 and 3) must never show an 8.
                if (reel % 2 == 1) {
                    EXPECT_EQ(eights, 0) << set << " " << reel;
                }
            }
    EXPECT_EQ(differences, 117);
}

TEST_F(PicnicRules, ConstructionAndModeSwitchFillTheirSet) {
    Preferences.startInDreamWorld = 1;
    TestPicnic dreamWorld(nullptr, 0);
    // Position 2 of reel 1 tells the sets apart (10 in DreamWorld, 2 in RealWorld), so a
    // constructor that ignored the preference fails one of the two.
    EXPECT_EQ(dreamWorld.reelStrips[0][2], 10);
    Preferences.startInDreamWorld = 0;
    TestPicnic realWorld(nullptr, 0);
    EXPECT_EQ(realWorld.reelStrips[0][2], 2);
}

// ----- The line rule -----

TEST_F(PicnicRules, LineRule) {
    // Each case gives the line's symbols, the credits at 2 a line, the symbol and run credited,
    // and whether a wild took part. The wild does not stand in for berries, melons or the bonus
    // symbol. Any fruit (1, 5 and 6 mixed) pays 5, 40 and 100 for three, four and five, and it
    // credits the line's first symbol. The better of it and a single fruit's run wins: oranges x5
    // at 250 beat any fruit's 100.
    const LineCase cases[] = {
        // The worked cases.
        {"wilds stand in for Chomp x5", {10, 10, 3, 3, 10}, 100, M::Chomp, 5, true},
        {"one wild before berries", {10, 1, 1, 1, 1}, 4, M::Wild, 1, true},
        {"any fruit of four", {1, 5, 6, 1, 2}, 80, M::Berry, 4, false},
        {"oranges x5 beat any fruit", {6, 6, 6, 6, 6}, 500, M::Orange, 5, false},
        {"any fruit beats melons x3", {5, 5, 5, 1, 4}, 80, M::Melon, 4, false},
        {"two CakeWalks and a berry pay nothing", {2, 2, 1, 4, 4}, 0, 0, 0, false},
        // By hand.
        {"the wild does not stand in for berries", {1, 10, 1, 1, 1}, 0, 0, 0, false},
        {"the wild does not stand in for the bonus", {8, 10, 8, 8, 2}, 0, 0, 0, false},
        {"Piehill x4 through a wild", {7, 10, 7, 7, 1}, 50, M::Piehill, 4, true},
        {"three wilds beat CakeWalk x4", {10, 10, 10, 2, 5}, 50, M::CakeWalk, 4, true},
        {"four wilds beat ham x5", {10, 10, 10, 10, 4}, 200, M::Wild, 4, false},
        {"three wilds before a melon", {10, 10, 10, 5, 5}, 50, M::Wild, 3, true},
        {"two wilds alone", {10, 10, 9, 3, 3}, 10, M::Wild, 2, true},
        {"ants pay nothing on a line", {9, 9, 9, 9, 9}, 0, 0, 0, false},
        {"the bonus symbol pays nothing", {8, 8, 8, 1, 1}, 0, 0, 0, false},
        {"any fruit of three", {6, 1, 5, 9, 1}, 10, M::Orange, 3, false},
        {"any fruit of five", {1, 6, 5, 6, 1}, 200, M::Berry, 5, false},
        {"berries x3 beat any fruit", {1, 1, 1, 2, 2}, 50, M::Berry, 3, false},
        {"two fruits pay nothing", {5, 6, 2, 2, 2}, 0, 0, 0, false},
        {"ham x3", {4, 4, 4, 7, 7}, 10, M::Ham, 3, false},
    };
    // Leading wilds pay their own run when it beats the run they help. Four wilds (100) beat ham
    // x5 (50), giving 200 at 2 a line, while wild x3 ties CakeWalk x4 at 25 and the tie goes to
    // CakeWalk.
    TestPicnic machine(nullptr, 0);
    machine.SetBet(9, 2);
    ExpectLineCases(machine, cases);
}

TEST_F(PicnicRules, FiveWildsAreCountedOnlyAtNineLinesOfFive) {
    struct Case {
        int32_t lines;
        int32_t bet;
        uint32_t counted;
    };
    const PaylineSymbols fiveWilds = {10, 10, 10, 10, 10};
    // Only the maximum stake of nine lines at five counts a five-wild line. One line less or one
    // credit less still pays 2500 a credit but counts nothing.
    for (const Case& c : {Case{9, 5, 1}, Case{9, 4, 0}, Case{8, 5, 0}}) {
        for (uint8_t dreamWorld : {0, 1}) {
            TestPicnic machine(nullptr, 0);
            machine.balanceMode = dreamWorld;
            machine.SetBet(c.lines, c.bet);
            EXPECT_EQ(machine.EvaluatePayline(fiveWilds, 0), 5);
            EXPECT_EQ(machine.lineWins[0], 2500 * c.bet);
            EXPECT_EQ(machine.lineSymbol[0], M::Wild);
            // Block 0 is DreamWorld's and block 1 RealWorld's; the count must land only in the
            // active mode's block.
            EXPECT_EQ(machine.sessionStats[dreamWorld ? 0 : 1].words[StatisticsWord::FiveWildLines],
                      c.counted)
                << c.lines << "x" << c.bet;
            EXPECT_EQ(machine.sessionStats[dreamWorld ? 1 : 0].words[StatisticsWord::FiveWildLines], 0u);
        }
    }
}

// ----- Golden spins: fixed stops in each set, at 9 lines and 1 credit a line -----

struct ExpectedLine {
    // Payline number from 1; the test subtracts one to index lineWins.
    int32_t line; // from 1
    int32_t symbol;
    int32_t credits;
    // Length of the paying run, checked against lineRunLength.
    int32_t run;
};

struct GoldenSpin {
    const char* name;
    uint8_t dreamWorld;
    int32_t stops[ReelCount];
    int32_t window[ReelCount][RowCount]; // each reel top to bottom
    std::vector<ExpectedLine> lines;
    // 1 when the window starts the food pick.
    int32_t bonusTriggered;
    int32_t scatterCount; // 0: no carriers
    bool wildInWin;
};

TEST_F(PicnicRules, GoldenSpins) {
    // Stops land in one set at 1 credit a line, so the credits are the printed pays. In the first
    // spin, CakeWalk x3 through a wild pays 10, each lone leading wild pays 2 and any fruit of
    // three pays 5, for a spin win of 19.
    const GoldenSpin spins[] = {
        {"RealWorld any fruit, a wild-helped CakeWalk and lone wilds",
         0,
         {16, 19, 2, 21, 6},
         {{1, 4, 10}, {1, 5, 2}, {3, 5, 2}, {5, 4, 9}, {2, 3, 4}},
         {{3, 2, 10, 3}, {5, 10, 2, 1}, {6, 1, 5, 3}, {7, 10, 2, 1}},
         0,
         0,
         true},
        {"RealWorld food pick and a wild-helped ham",
         0,
         {55, 43, 62, 56, 43},
         {{4, 8, 7}, {10, 3, 4}, {8, 4, 3}, {3, 7, 6}, {5, 7, 8}},
         {{6, 4, 5, 3}},
         1,
         0,
         true},
        {"RealWorld three ants and any fruit of four",
         0,
         {14, 23, 3, 23, 51},
         {{7, 9, 1}, {9, 5, 6}, {5, 2, 8}, {9, 5, 6}, {7, 5, 3}},
         {{5, 1, 40, 4}},
         0,
         3,
         false},
        {"RealWorld four ants and a wild-helped Piehill",
         0,
         {32, 43, 13, 34, 21},
         {{7, 4, 9}, {10, 3, 4}, {3, 7, 9}, {9, 4, 3}, {2, 7, 9}},
         {{6, 7, 10, 3}},
         0,
         4,
         true},
        {"DreamWorld five fruits and lone wilds",
         1,
         {3, 60, 33, 51, 58},
         {{5, 10, 8}, {1, 6, 7}, {4, 5, 10}, {7, 6, 5}, {6, 3, 1}},
         {{1, 10, 2, 1}, {6, 5, 100, 5}, {8, 10, 2, 1}, {9, 10, 2, 1}},
         0,
         0,
         true},
        {"DreamWorld Chomp x5 through wilds",
         1,
         {4, 30, 2, 55, 4},
         {{10, 8, 2}, {7, 3, 6}, {3, 5, 10}, {4, 3, 7}, {10, 8, 2}},
         {{2, 10, 2, 1}, {4, 3, 50, 5}, {6, 10, 2, 1}},
         0,
         0,
         true},
        {"DreamWorld five ants",
         1,
         {38, 22, 15, 39, 22},
         {{5, 9, 1}, {6, 9, 2}, {9, 1, 7}, {9, 1, 7}, {7, 9, 2}},
         {{6, 5, 5, 3}},
         0,
         5,
         false},
        {"DreamWorld food pick with fruit and Piehill",
         1,
         {3, 21, 56, 60, 54},
         {{5, 10, 8}, {10, 6, 9}, {8, 7, 6}, {1, 6, 7}, {2, 4, 8}},
         {{1, 10, 2, 1}, {4, 5, 40, 4}, {8, 7, 25, 4}, {9, 10, 2, 1}},
         1,
         0,
         true},
    };
    for (const GoldenSpin& spin : spins) {
        TestPicnic machine(nullptr, 0);
        machine.balanceMode = spin.dreamWorld;
        // Strips are rebuilt after balanceMode is set, because the stops index the chosen set.
        machine.InitReelStrips();
        machine.SetBet(9, 1);
        machine.ShowStops(spin.stops);
        // ASSERT rather than EXPECT: with a wrong window, every later check would only repeat the
        // mismatch.
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                ASSERT_EQ(machine.reelWindow[reel][row], spin.window[reel][row])
                    << spin.name << " reel " << reel + 1 << " row " << row;
        machine.Evaluate();
        int32_t total = 0;
        std::set<int32_t> paid;
        for (const ExpectedLine& line : spin.lines) {
            EXPECT_EQ(machine.lineWins[line.line - 1], line.credits) << spin.name << " line " << line.line;
            EXPECT_EQ(machine.lineSymbol[line.line - 1], line.symbol) << spin.name << " line " << line.line;
            EXPECT_EQ(machine.lineRunLength[line.line - 1], line.run) << spin.name << " line " << line.line;
            total += line.credits;
            paid.insert(line.line - 1);
        }
        // Every line not listed must pay nothing.
        for (int32_t line = 0; line < 9; ++line)
            if (!paid.count(line)) {
                EXPECT_EQ(machine.lineWins[line], 0) << spin.name << " line " << line + 1;
            }
        // The ants pay nothing when they land: only the carriers pay them.
        EXPECT_EQ(machine.lineWins[9], 0) << spin.name;
        // The spin win is just the listed line wins, because landing ants add nothing.
        EXPECT_EQ(machine.spinWin, total) << spin.name;
        EXPECT_EQ(machine.bonusTriggered, spin.bonusTriggered) << spin.name;
        // Three or more ants start the carriers, and the ant count is kept for them.
        EXPECT_EQ(machine.inGameBonusTriggered, spin.scatterCount > 0 ? 1 : 0) << spin.name;
        EXPECT_EQ(machine.scatterCount, spin.scatterCount) << spin.name;
        EXPECT_EQ(machine.wildInWin != 0, spin.wildInWin) << spin.name;
        // Each trigger symbol that started its feature must be marked as a winning cell.
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row) {
                const int32_t symbol = spin.window[reel][row];
                if ((symbol == M::Bonus && spin.bonusTriggered) ||
                    (symbol == M::Scatter && spin.scatterCount)) {
                    EXPECT_EQ(machine.winCells[reel][row], 1) << spin.name << " reel " << reel + 1;
                }
            }
    }
}

TEST_F(PicnicRules, OneOrTwoOfATriggerSymbolStartNothingAndMarkNothing) {
    TestPicnic machine(nullptr, 0);
    machine.SetBet(9, 1);
    // Two 9s (reels 1 and 2) and two 8s (reels 3 and 5) are each one short of a trigger, so
    // neither feature starts and none of the four cells is marked.
    const int32_t window[ReelCount][RowCount] = {{9, 2, 3}, {4, 9, 3}, {8, 2, 3}, {4, 7, 3}, {8, 2, 7}};
    machine.SetWindow(window);
    machine.Evaluate();
    EXPECT_EQ(machine.bonusTriggered, 0);
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    EXPECT_EQ(machine.scatterCount, 0);
    EXPECT_EQ(
        machine.winCells[0][0] + machine.winCells[1][1] + machine.winCells[2][0] + machine.winCells[4][0], 0);
}

TEST_F(PicnicRules, DeveloperOutcomesCycle) {
    struct Expected {
        int32_t stops[ReelCount]; // -1: the drawn stop
        bool foodPick;
        int32_t scatters[2]; // RealWorld, DreamWorld
    };
    // Outcome 0 fixes reels 1, 3 and 5 at stop 3 and leaves reels 2 and 4 to the draw. The others
    // fix every reel, and the same stops can give each set a different ant count: outcome 2 gives
    // 3 in RealWorld and 4 in DreamWorld.
    const Expected outcomes[4] = {
        {{3, -1, 3, -1, 3}, true, {0, 0}},
        {{14, 14, 14, 2, 5}, false, {3, 3}},
        {{14, 14, 14, 14, 5}, false, {3, 4}},
        {{22, 22, 22, 22, 22}, false, {5, 5}},
    };
    for (uint8_t dreamWorld : {0, 1}) {
        TestPicnic machine(nullptr, 0);
        machine.balanceMode = dreamWorld;
        machine.InitReelStrips();
        machine.SetBet(9, 1);
        // Eight rounds run the cycle of four twice, so the wrap from 3 back to 0 is checked.
        for (int32_t round = 0; round < 8; ++round) {
            const int32_t outcome = round % 4;
            EXPECT_EQ(machine.forcedOutcome, outcome);
            machine.forceFeature = 1;
            // The qualified call runs the machine's own stop choice. That choice clears
            // forceFeature and moves forcedOutcome on.
            machine.PicnicSlotGameClass::ChooseReelStops();
            EXPECT_EQ(machine.forceFeature, 0);
            const Expected& expected = outcomes[outcome];
            int32_t stops[ReelCount];
            for (int32_t reel = 0; reel < ReelCount; ++reel) {
                if (expected.stops[reel] >= 0) {
                    EXPECT_EQ(machine.stopTargets[reel], expected.stops[reel]);
                }
                // Reels left to the draw are shown at position 6, which holds no 8 or 9 in view.
                stops[reel] = expected.stops[reel] >= 0 ? machine.stopTargets[reel] : 6;
            }
            machine.ShowStops(stops);
            machine.Evaluate();
            EXPECT_EQ(machine.bonusTriggered, expected.foodPick ? 1 : 0) << int(dreamWorld) << outcome;
            EXPECT_EQ(machine.scatterCount, expected.scatters[dreamWorld]) << int(dreamWorld) << outcome;
            // The food-pick outcome puts the bonus symbol on the bottom row of reels 1, 3 and 5.
            if (outcome == 0) {
                for (int32_t reel : {0, 2, 4})
                    EXPECT_EQ(machine.reelWindow[reel][2], M::Bonus) << int(dreamWorld);
            }
        }
    }
    // An index of 4 or more forces nothing and starts the cycle again.
    TestPicnic machine(nullptr, 0);
    // 4 is one past the last outcome index.
    machine.forcedOutcome = 4;
    machine.forceFeature = 1;
    machine.PicnicSlotGameClass::ChooseReelStops();
    EXPECT_EQ(machine.forcedOutcome, 0);
    EXPECT_EQ(machine.forceFeature, 0);
}

TEST_F(PicnicRules, FeatureStartDelays) {
    TestPicnic machine(nullptr, 0);
    struct Case {
        int32_t bonus;
        int32_t inGame;
        int32_t delay;
    };
    // The delay is preset to 777 each time, so the no-feature case shows it is left alone. The
    // food pick sets 3000 and the carriers 0.
    for (const Case& c : {Case{1, 0, 3000}, Case{0, 1, 0}, Case{0, 0, 777}}) {
        machine.featureStartDelay = 777;
        machine.bonusTriggered = c.bonus;
        machine.inGameBonusTriggered = c.inGame;
        machine.SetFeatureStartDelay();
        EXPECT_EQ(machine.featureStartDelay, c.delay) << c.bonus << c.inGame;
    }
}

TEST_F(PicnicRules, TheCarriersStartInSilenceAndTheFoodPickWithItsSound) {
    TestPicnic machine(nullptr, 0);
    machine.LoadSounds();
    machine.inGameBonusTriggered = 1;
    // The old pointer is kept so the test can see that a new sample replaced it.
    ZandorSample* before = machine.featureTriggerSample;
    machine.PlayFeatureTriggerSound();
    ASSERT_NE(machine.featureTriggerSample.get(), nullptr);
    EXPECT_NE(machine.featureTriggerSample.get(), before);
    // An empty path marks a sample with no file behind it, so the carriers start silent.
    EXPECT_TRUE(machine.featureTriggerSample->Path().empty());

    machine.inGameBonusTriggered = 0;
    machine.bonusTriggered = 1;
    machine.PlayFeatureTriggerSound();
    EXPECT_NE(machine.featureTriggerSample->Path().find("PPBonus.mp3"), std::string::npos);
    // Unloads the sounds that LoadSounds brought in.
    machine.UnloadSounds();
}

} // namespace
