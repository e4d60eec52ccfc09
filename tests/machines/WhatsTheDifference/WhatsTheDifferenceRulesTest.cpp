// The rules of "Davu'r Uze Zeruvidozu" worked out by hand from its tables: the two wilds' line rule, the
// scatter pay, the trigger on reels 1, 3 and 5, golden spins in both strip sets and the forced stops.
#include <algorithm>
#include <set>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "tests/machines/WhatsTheDifference/WhatsTheDifferenceFixture.h"
#include "tests/support/LineCases.h"

namespace {

using WhatsTheDifferenceRules = WhatsTheDifferenceTest;
using M = WhatsTheDifferenceSlotGameClass;

// Besides the identity, this fixes where the two extra pay slots sit: the scatter at index 20 and
// the bonus at 21, just past the 20 paylines, which is why later tests read the scatter pay from
// lineWins[20].
TEST_F(WhatsTheDifferenceRules, IdentityAndSettings) {
    TestWhatsTheDifference machine(nullptr, 0);
    EXPECT_EQ(machine.gameId, 72);
    EXPECT_STREQ(machine.GetTitle(), "Davu'r Uze Zeruvidozu");
    EXPECT_EQ(machine.lineCount, 20);
    EXPECT_EQ(machine.scatterLineIndex, 20);
    EXPECT_EQ(machine.bonusLineIndex, 21);
    EXPECT_EQ(machine.payTablePageCount, 3);
    EXPECT_EQ(machine.scatterSymbol, 9);
    EXPECT_EQ(machine.bonusSymbol, 10);
    EXPECT_EQ(machine.wildSymbol, 12);
    EXPECT_EQ(machine.featureStartDelay, 3000);
    EXPECT_TRUE(machine.UsesLongPaylineArt());
    EXPECT_TRUE(machine.UsesCountUpLoopSound());
    EXPECT_EQ(machine.countUpLoopPeriodMs, 500.0);
    EXPECT_EQ(machine.countUpLoopFadeMs, 100.0);
    // A new machine has none of the count-up loop's running, ended or fading flags set.
    EXPECT_EQ(machine.countUpLoopRunning + machine.countUpLoopEnded + machine.countUpLoopFading, 0);
    // Both session statistics blocks, 0 and 1, carry the game id from construction, before any
    // spin.
    for (int32_t block = 0; block < 2; ++block)
        EXPECT_EQ(machine.sessionStats[block].words[StatisticsWord::GameId], 72u);
    // The pick icons stand where the layout puts them from the start.
    EXPECT_EQ(machine.pickIconPoints[0].x, -4);
    EXPECT_EQ(machine.pickIconPoints[9].y, 25);

    // The buffer goes in with its size so GetMarqueeText can bound its write; index 0 and 1 pick
    // the two marquee lines.
    char text[64];
    machine.GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "WHAT'S THE DIFF!");
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "FIND THE DIFFERENCE!");
}

// The table is indexed from symbol 0, so expected[8] is symbol 9, the scatter, whose pay starts at
// a count of two (count index 1) rather than three.
TEST_F(WhatsTheDifferenceRules, PayTableAsPrinted) {
    TestWhatsTheDifference machine(nullptr, 0);
    const int32_t expected[12][5] = {
        {0, 0, 50, 100, 1000}, {0, 0, 20, 50, 150},  {0, 0, 5, 10, 50}, {0, 0, 10, 40, 100},
        {0, 0, 20, 70, 400},   {0, 0, 30, 100, 750}, {0, 0, 5, 15, 75}, {0, 0, 75, 250, 1500},
        {0, 1, 3, 20, 100},    {0, 0, 0, 0, 0},      {0, 0, 0, 0, 0},   {0, 25, 100, 1000, 5000},
    };
    // Every one of the 40 symbol rows is read; rows 12 to 39 must be all zeros, and the message
    // numbers symbols and counts from 1.
    for (int32_t symbol = 0; symbol < 40; ++symbol)
        for (int32_t count = 0; count < 5; ++count)
            EXPECT_EQ(machine.payTable[symbol][count], symbol < 12 ? expected[symbol][count] : 0)
                << "symbol " << symbol + 1 << " count " << count + 1;
}

// Two machines build their strips, one with balanceMode 0 and one with 1, so the two strip sets
// can be compared position by position.
TEST_F(WhatsTheDifferenceRules, StripSetsDifferInEightPlacesAndNeverShowTwoOfAKind) {
    TestWhatsTheDifference real(nullptr, 0);
    TestWhatsTheDifference dream(nullptr, 0);
    real.balanceMode = 0;
    real.InitReelStrips();
    dream.balanceMode = 1;
    dream.InitReelStrips();
    // Each pair is the reel numbered from 1 and the strip position from 0.
    std::vector<std::pair<int32_t, int32_t>> differing;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t position = 0; position < StripLength; ++position)
            if (real.reelStrips[reel][position] != dream.reelStrips[reel][position])
                differing.emplace_back(reel + 1, position);
    const std::vector<std::pair<int32_t, int32_t>> expected = {{1, 31}, {2, 27}, {2, 32}, {3, 32},
                                                               {3, 37}, {4, 27}, {4, 32}, {5, 30}};
    EXPECT_EQ(differing, expected);
    // Reel indexes here are from 0, so reelStrips[1][32] is reel 2 at position 32, one of the
    // eight expected places.
    EXPECT_EQ(dream.reelStrips[1][32], M::Camera);
    EXPECT_EQ(dream.reelStrips[3][32], M::Glasses3D);
    EXPECT_EQ(dream.reelStrips[2][37], M::DoublingWild);
    // Every stop of every reel in both sets is checked by counting what the three rows from that
    // position show.
    for (const TestWhatsTheDifference* machine : {&real, &dream})
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t position = 0; position < StripLength; ++position) {
                int32_t scatters = 0, bonuses = 0, wilds = 0;
                for (int32_t row = 0; row < RowCount; ++row) {
                    // The modulo wraps the window past the strip's end, so a window starting at
                    // the last position shows it and then positions 0 and 1.
                    const int32_t symbol = machine->reelStrips[reel][(position + row) % StripLength];
                    scatters += symbol == M::Scatter;
                    bonuses += symbol == M::Bonus;
                    // The two wild kinds are counted together, so a reel never shows a wild and a
                    // doubling wild in one window.
                    wilds += symbol == M::Wild || symbol == M::DoublingWild;
                    // The doubling wild stands on reel 3 only, the bonus symbol on reels 1, 3 and 5.
                    if (symbol == M::DoublingWild) {
                        EXPECT_EQ(reel, 2);
                    }
                    if (symbol == M::Bonus) {
                        // Even reel indexes 0, 2 and 4 are reels 1, 3 and 5.
                        EXPECT_EQ(reel % 2, 0);
                    }
                }
                // At most one scatter, one bonus symbol and one wild of either kind may show on a
                // reel at once.
                EXPECT_LE(scatters, 1);
                EXPECT_LE(bonuses, 1);
                EXPECT_LE(wilds, 1);
            }
}

// ----- The line rule, at 1 credit a line -----

TEST_F(WhatsTheDifferenceRules, LineRule) {
    // Worked pays at 1 credit: two wilds pay 25 but five mascots pay 400, so the mascot wins;
    // three wilds pay 100 against five jacks' 50; in 7,12,11,7 the queens run four long for 15,
    // doubled to 30; three wilds and five kings both pay 100 and the tie goes to the king.
    const LineCase cases[] = {
        {"five wilds", {12, 12, 12, 12, 12}, 5000, M::Wild, 5, false},
        {"five wilds with the doubling wild among them", {12, 12, 11, 12, 12}, 10000, M::Wild, 5, false},
        {"two wilds lose to five mascots", {12, 12, 5, 5, 5}, 400, M::Mascot, 5, true},
        {"three wilds beat five jacks", {12, 12, 12, 3, 3}, 100, M::Wild, 3, false},
        {"four queens doubled", {7, 12, 11, 7, 2}, 30, M::Queen, 4, true},
        {"wilds before a scatter pay alone", {12, 12, 9, 1, 1}, 25, M::Wild, 2, false},
        {"wilds before a bonus symbol pay alone", {12, 12, 10, 1, 1}, 25, M::Wild, 2, false},
        {"one wild alone pays nothing", {12, 9, 9, 1, 1}, 0, 0, 0, false},
        {"a scatter first pays nothing", {9, 12, 12, 12, 12}, 0, 0, 0, false},
        {"the bonus symbol pays nothing", {10, 12, 10, 12, 10}, 0, 0, 0, false},
        {"the doubling wild joins the wilds' own run", {12, 12, 11, 3, 4}, 200, M::Wild, 3, false},
        {"the doubling wild doubles a symbol run", {2, 12, 11, 3, 7}, 40, M::Ace, 3, true},
        {"equal pays go to the symbol", {12, 12, 12, 4, 4}, 100, M::King, 5, true},
        {"a wild and the doubling wild before a camera pair", {12, 8, 11, 2, 4}, 150, M::Camera, 3, true},
        {"three of a kind without wilds", {6, 6, 6, 1, 6}, 30, M::Mask, 3, false},
        {"two of a kind pay nothing", {1, 1, 2, 1, 1}, 0, 0, 0, false},
    };
    // The doubling wild doubles whichever run it falls in: 12,12,11 makes three wilds, 100 doubled
    // to 200, and 12,8,11 makes three cameras, 75 doubled to 150.
    TestWhatsTheDifference machine(nullptr, 0);
    // At 1 credit a line the expected pays are the table's values unscaled.
    machine.SetBet(20, 1);
    ExpectLineCases(machine, cases);
}

// Only the 20 lines at 5 credits a line case counts a five-wild line; 20 at 4 and 19 at 5 leave
// the statistic at zero, in either strip set.
TEST_F(WhatsTheDifferenceRules, FiveWildsAreCountedOnlyAtTwentyLinesOfFive) {
    struct Case {
        int32_t lines;
        int32_t bet;
        uint32_t counted;
    };
    for (const PaylineSymbols& line :
         {PaylineSymbols{12, 12, 12, 12, 12}, PaylineSymbols{12, 12, 11, 12, 12}})
        for (const Case& c : {Case{20, 5, 1}, Case{20, 4, 0}, Case{19, 5, 0}})
            for (uint8_t dreamWorld : {0, 1}) {
                TestWhatsTheDifference machine(nullptr, 0);
                machine.balanceMode = dreamWorld;
                machine.SetBet(c.lines, c.bet);
                // Both lines evaluate to 5 whatever the bet, so only the statistic depends on it.
                EXPECT_EQ(machine.EvaluatePayline(line, 0), 5);
                // balanceMode 1 counts into block 0 and balanceMode 0 into block 1; the other
                // block must stay zero.
                EXPECT_EQ(machine.sessionStats[dreamWorld ? 0 : 1].words[StatisticsWord::FiveWildLines],
                          c.counted)
                    << c.lines << "x" << c.bet;
                EXPECT_EQ(machine.sessionStats[dreamWorld ? 1 : 0].words[StatisticsWord::FiveWildLines], 0u);
            }
}

// ----- Golden spins: fixed stops in each set, at 20 lines and 1 credit a line -----

struct ExpectedLine {
    int32_t line; // from 1
    int32_t symbol;
    int32_t credits;
    // The length of the run that pays.
    int32_t run;
};

struct GoldenSpin {
    const char* name;
    uint8_t dreamWorld;
    // The stop of each reel, passed to ShowStops.
    int32_t stops[ReelCount];
    int32_t window[ReelCount][RowCount]; // each reel top to bottom
    std::vector<ExpectedLine> lines;
    // The scatter pay in credits, 0 when the spin has none.
    int32_t scatterPay;
    int32_t bonusTriggered;
};

TEST_F(WhatsTheDifferenceRules, GoldenSpins) {
    const GoldenSpin spins[] = {
        {"RealWorld doubled Mask and 3-D glasses lines",
         0,
         {20, 51, 17, 42, 47},
         {{5, 12, 3}, {4, 1, 6}, {7, 2, 11}, {7, 12, 8}, {4, 7, 8}},
         {{13, M::Mask, 60, 3}, {19, M::Glasses3D, 200, 4}},
         0,
         0},
        {"RealWorld two scatters and four jacks",
         0,
         {33, 15, 59, 15, 48},
         {{3, 5, 6}, {9, 3, 7}, {3, 8, 1}, {9, 3, 7}, {7, 8, 5}},
         {{20, M::Jack, 10, 4}},
         20,
         0},
        {"DreamWorld wild runs through the doubling wild",
         1,
         {32, 43, 19, 45, 26},
         {{2, 12, 5}, {12, 8, 3}, {11, 5, 2}, {3, 2, 4}, {7, 4, 7}},
         {{2, M::Ace, 40, 3}, {8, M::Wild, 25, 2}, {12, M::Wild, 200, 3}, {18, M::Camera, 150, 3}},
         0,
         0},
        {"RealWorld forced stops",
         0,
         {3, 10, 3, 20, 3},
         {{2, 8, 10}, {3, 2, 7}, {6, 5, 10}, {5, 3, 5}, {2, 8, 10}},
         {},
         0,
         1},
        {"DreamWorld forced stops",
         1,
         {3, 10, 3, 20, 3},
         {{2, 8, 10}, {3, 2, 7}, {6, 5, 10}, {5, 3, 5}, {2, 8, 10}},
         {},
         0,
         1},
    };
    // Each spin uses a new machine, and balanceMode is set before InitReelStrips because it picks
    // the strip set that gets built.
    for (const GoldenSpin& spin : spins) {
        TestWhatsTheDifference machine(nullptr, 0);
        machine.balanceMode = spin.dreamWorld;
        machine.InitReelStrips();
        machine.SetBet(20, 1);
        machine.ShowStops(spin.stops);
        // ASSERT leaves the whole test on a wrong window, since a wrong window makes every pay
        // check that follows meaningless.
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                ASSERT_EQ(machine.reelWindow[reel][row], spin.window[reel][row])
                    << spin.name << " reel " << reel + 1 << " row " << row;
        // Evaluate clears the results left by ShowStops before evaluating the window.
        machine.Evaluate();
        // The expected spin win starts from the scatter pay and adds each paying line, so it must
        // equal spinWin exactly.
        int32_t total = spin.scatterPay;
        std::set<int32_t> paid;
        for (const ExpectedLine& line : spin.lines) {
            EXPECT_EQ(machine.lineWins[line.line - 1], line.credits) << spin.name << " line " << line.line;
            EXPECT_EQ(machine.lineSymbol[line.line - 1], line.symbol) << spin.name << " line " << line.line;
            EXPECT_EQ(machine.lineRunLength[line.line - 1], line.run) << spin.name << " line " << line.line;
            total += line.credits;
            paid.insert(line.line - 1);
        }
        // Every one of the 20 paylines not listed must pay nothing.
        for (int32_t line = 0; line < 20; ++line)
            if (!paid.count(line)) {
                EXPECT_EQ(machine.lineWins[line], 0) << spin.name << " line " << line + 1;
            }
        EXPECT_EQ(machine.lineWins[20], spin.scatterPay) << spin.name;
        EXPECT_EQ(machine.scatterPaid, spin.scatterPay > 0 ? 1 : 0) << spin.name;
        EXPECT_EQ(machine.spinWin, total) << spin.name;
        EXPECT_EQ(machine.bonusTriggered, spin.bonusTriggered) << spin.name;
        // Bonus cells are marked only when the bonus triggers, and scatter cells only when the
        // scatter pays.
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row) {
                const int32_t symbol = machine.reelWindow[reel][row];
                if (symbol == M::Bonus && spin.bonusTriggered) {
                    EXPECT_EQ(machine.winCells[reel][row], 1);
                }
                if (symbol == M::Scatter) {
                    EXPECT_EQ(machine.winCells[reel][row], spin.scatterPay > 0 ? 1 : 0);
                }
            }
    }
}

// The scatter pays a multiple of the total bet: at 20 lines and 2 credits the total is 40, so four
// scatters pay 20 times 40, 800.
TEST_F(WhatsTheDifferenceRules, ScattersPayOnTheTotalBet) {
    struct Case {
        int32_t count;
        int32_t pay; // x the total bet
    };
    for (const Case& c : {Case{1, 0}, Case{2, 1}, Case{3, 3}, Case{4, 20}, Case{5, 100}}) {
        TestWhatsTheDifference machine(nullptr, 0);
        machine.SetBet(20, 2);
        // The base window holds only symbols 1 to 8, with no scatter, bonus or wild, so only the
        // placed scatters count.
        machine.SetWindow({{1, 2, 3}, {4, 5, 6}, {7, 8, 1}, {2, 3, 4}, {5, 6, 7}});
        for (int32_t reel = 0; reel < c.count; ++reel)
            machine.reelWindow[reel][reel % 3] = M::Scatter;
        machine.Evaluate();
        EXPECT_EQ(machine.lineWins[20], c.pay * 40) << c.count;
        EXPECT_EQ(machine.scatterPaid, c.pay > 0 ? 1 : 0) << c.count;
    }
}

TEST_F(WhatsTheDifferenceRules, TheBonusNeedsReels135Together) {
    struct Case {
        const char* name;
        std::vector<int32_t> reels;
        int32_t triggered;
    };
    const Case cases[] = {
        {"reels 1 and 3 only", {0, 2}, 0},
        {"reels 3 and 5 only", {2, 4}, 0},
        {"reels 1, 3 and 5 in any rows", {0, 2, 4}, 1},
    };
    for (const Case& c : cases) {
        TestWhatsTheDifference machine(nullptr, 0);
        machine.SetBet(1, 1); // any bet
        machine.SetWindow({{1, 2, 3}, {4, 5, 6}, {7, 8, 1}, {2, 3, 4}, {5, 6, 7}});
        int32_t row = 0;
        for (int32_t reel : c.reels)
            machine.reelWindow[reel][row++] = M::Bonus;
        machine.Evaluate();
        EXPECT_EQ(machine.bonusTriggered, c.triggered) << c.name;
        // row has moved one past the last placement, so row - 1 is the last bonus cell, for
        // example reel 5 row 2 in the third case; it is marked only when the bonus triggers.
        EXPECT_EQ(machine.winCells[c.reels.back()][row - 1], c.triggered) << c.name;
    }
}

// outcome 0 and outcome 3 give the same stops, and forceFeature is cleared after a single use.
TEST_F(WhatsTheDifferenceRules, ForcedStopsShowTheBonusOnReels135InBothSets) {
    for (uint8_t dreamWorld : {0, 1}) {
        TestWhatsTheDifference machine(nullptr, 0);
        machine.balanceMode = dreamWorld;
        machine.InitReelStrips();
        for (int32_t outcome : {0, 3}) {
            machine.forceFeature = 1;
            machine.forcedOutcome = outcome;
            // The qualified call uses the class's own ChooseReelStops and skips virtual dispatch
            // to any override.
            machine.WhatsTheDifferenceSlotGameClass::ChooseReelStops();
            EXPECT_EQ(machine.forceFeature, 0);
            for (int32_t reel : {0, 2, 4}) {
                // Stop 3 on reels 1, 3 and 5 lands on strip position 3, which holds the bonus
                // symbol in both sets.
                EXPECT_EQ(machine.stopTargets[reel], 3);
                EXPECT_EQ(machine.reelStrips[reel][3], M::Bonus);
            }
        }
    }
}

} // namespace
