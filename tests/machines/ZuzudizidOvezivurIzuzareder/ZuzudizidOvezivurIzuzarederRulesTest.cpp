// The rules of "Zivozazuv Uzedivod Eruzidovor" on the reels: the line rule, golden spins on both strip
// sets, the triggers of its two bonuses and the developer's forced outcomes.
#include <array>
#include <utility>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "tests/machines/ZuzudizidOvezivurIzuzareder/ZuzudizidOvezivurIzuzarederFixture.h"

namespace {

using ZuzudizidRules = ZuzudizidTest;
using M = ZuzudizidOvezivurIzuzarederSlotGameClass;

constexpr int32_t W = M::Wild;
constexpr int32_t S = M::Scatter;
constexpr int32_t B1 = M::Bonus1;
constexpr int32_t B2 = M::Bonus2;

TEST_F(ZuzudizidRules, LineRule) {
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
        {"wild wild scatter", {W, W, S, M::Keg, M::Keg}, 1, 10, W, 2, 0, 0},
        {"scatter wild", {S, W, W, W, W}, 1, 0, 0, 0, 0, 0},
        // Four Dark beers (75) beat two Wilds (10).
        {"wild wild dark dark keg", {W, W, M::DarkBeer, M::DarkBeer, M::Keg}, 1, 75, M::DarkBeer, 4, 1, 0},
        {"single wild then keg", {W, M::Keg, M::Wine, M::Pints, M::Pints}, 3, 6, W, 1, 0, 0},
        {"five wilds", {W, W, W, W, W}, 2, 5000, W, 5, 0, 0},
        {"symbol then wilds", {M::Stout, W, W, W, W}, 1, 500, M::Stout, 5, 1, 0},
        // Bonus2 lines pay nothing and start Foo Foo; a Wild never extends them, nor turns into them.
        {"three bonus2", {B2, B2, B2, M::Keg, M::Wine}, 1, 0, B2, 3, 0, 1},
        {"bonus2 wild bonus2", {B2, W, B2, B2, B2}, 1, 0, 0, 0, 0, 0},
        {"bonus2 bonus2 wild", {B2, B2, W, M::Keg, M::Keg}, 1, 0, 0, 0, 0, 0},
        {"wilds before bonus2", {W, B2, B2, B2, M::Keg}, 1, 2, W, 1, 0, 0},
        {"bonus1 line", {B1, B1, B1, M::Keg, M::Keg}, 1, 0, 0, 0, 0, 0},
        // Rows of the pay table.
        {"two dark beers", {M::DarkBeer, M::DarkBeer, M::Keg, M::Wine, M::Wine}, 5, 10, M::DarkBeer, 2, 0, 0},
        {"two kegs pay nothing", {M::Keg, M::Keg, M::Wine, M::Wine, M::Wine}, 1, 0, 0, 0, 0, 0},
        {"three light beers",
         {M::LightBeer, M::LightBeer, M::LightBeer, M::Keg, M::Keg},
         2,
         20,
         M::LightBeer,
         3,
         0,
         0},
        {"four pints", {M::Pints, M::Pints, M::Pints, M::Pints, M::Keg}, 1, 200, M::Pints, 4, 0, 0},
        {"five pale beers",
         {M::PaleBeer, M::PaleBeer, M::PaleBeer, M::PaleBeer, M::PaleBeer},
         1,
         250,
         M::PaleBeer,
         5,
         0,
         0},
        {"five mugs",
         {M::BeerBottleMug, M::BeerBottleMug, M::BeerBottleMug, M::BeerBottleMug, M::BeerBottleMug},
         1,
         150,
         M::BeerBottleMug,
         5,
         0,
         0},
        {"four wines", {M::Wine, M::Wine, M::Wine, M::Wine, M::Keg}, 1, 50, M::Wine, 4, 0, 0},
    };
    for (const Case& c : cases) {
        TestZuzudizid machine(nullptr, 0);
        machine.SetBet(20, c.betPerLine);
        EXPECT_EQ(machine.EvaluatePayline(c.symbols, 4), c.run) << c.name;
        EXPECT_EQ(machine.lineWins[4], c.pay) << c.name;
        EXPECT_EQ(machine.spinWin, c.pay) << c.name;
        EXPECT_EQ(machine.lineSymbol[4], c.symbol) << c.name;
        EXPECT_EQ(machine.wildInWin, c.wildInWin) << c.name;
        EXPECT_EQ(machine.bonusTriggered, c.bonus) << c.name;
    }
}

TEST_F(ZuzudizidRules, FiveWildsCountOnlyAtTwentyLinesOfFive) {
    struct Case {
        int32_t lines;
        int32_t bet;
        uint32_t counted;
    };
    for (const Case c : {Case{20, 5, 1}, Case{20, 4, 0}, Case{19, 5, 0}}) {
        TestZuzudizid machine(nullptr, 0);
        machine.SetBet(c.lines, c.bet);
        machine.EvaluatePayline({W, W, W, W, W}, 0);
        EXPECT_EQ(machine.lineWins[0], 2500 * c.bet);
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
    int32_t bonus; // -1 none, else the bonus kind
    int32_t fooFooLine;
};

TEST_F(ZuzudizidRules, GoldenSpins) {
    const Golden spins[] = {
        // Columns 2 11 4 / 3 11 4 / 2 10 4 x 3: Light beers along the bottom (100) and Bonus1 in the
        // middle of reels 3 to 5.
        {"speed pour", 0, {13, 13, 13, 13, 13}, {{0, 0}, {2, 100}}, 0, 100, M::SpeedPour, -1},
        // DreamWorld reel 2 shows a Dark beer on top: five of them along the top (250) and two on the
        // zigzags of lines 6 and 10.
        {"speed pour dream world",
         1,
         {13, 13, 13, 13, 13},
         {{1, 250}, {2, 100}, {5, 2}, {9, 2}},
         0,
         354,
         M::SpeedPour,
         -1},
        // Every reel shows 4 3 11/10 from the top: Kegs in the middle (200), Light beers on top (100),
        // three Bonus2 along the bottom start Foo Foo over the two Bonus1.
        {"foo foo", 0, {3, 3, 3, 3, 3}, {{0, 200}, {1, 100}, {2, 0}}, 0, 300, M::FooFoo, 2},
        {"foo foo dream world", 1, {3, 3, 3, 3, 3}, {{0, 200}, {1, 100}, {2, 0}}, 0, 300, M::FooFoo, 2},
        // Five Scatters (100 x 20) and Pale beer pairs on lines 2, 6 and 10.
        {"five scatters", 0, {9, 9, 10, 8, 9}, {{1, 2}, {5, 2}, {9, 2}}, 2000, 2006, -1, -1},
        // Five Wilds in the middle and eleven lines among them: a single Wild then a Keg (line 12) and a
        // single Wild then a Mug on line 13 pay 2 each.
        {"wilds",
         0,
         {28, 32, 26, 10, 10},
         {{0, 2500},
          {3, 40},
          {4, 2},
          {7, 20},
          {8, 10},
          {11, 2},
          {12, 2},
          {13, 40},
          {14, 250},
          {17, 150},
          {18, 150}},
         0,
         3166,
         -1,
         -1},
        // Nothing in RealWorld; DreamWorld's Wilds on four reels make eight lines.
        {"real world", 0, {35, 26, 17, 28, 20}, {}, 0, 0, -1, -1},
        {"dream world wilds",
         1,
         {35, 26, 17, 28, 20},
         {{0, 2}, {1, 150}, {7, 25}, {8, 2}, {11, 100}, {12, 2}, {17, 75}, {18, 2}},
         0,
         358,
         -1,
         -1},
    };
    for (const Golden& g : spins) {
        TestZuzudizid machine(nullptr, 0);
        machine.balanceMode = g.dreamWorld;
        machine.InitReelStrips();
        machine.SetBet(20, 1);
        machine.ShowStops(g.stops);
        machine.EvaluateWins();
        for (const auto& [line, credits] : g.lines)
            EXPECT_EQ(machine.lineWins[line], credits) << g.name << " line " << line + 1;
        EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], g.scatter) << g.name;
        EXPECT_EQ(machine.spinWin, g.spinWin) << g.name;
        EXPECT_EQ(machine.bonusTriggered, g.bonus >= 0 ? 1 : 0) << g.name;
        if (g.bonus >= 0) {
            EXPECT_EQ(machine.bonusKind, g.bonus) << g.name;
        }
        for (int32_t line = 0; line < 20; ++line)
            EXPECT_EQ(machine.lineSymbol[line] == B2, line == g.fooFooLine) << g.name << " line " << line + 1;
    }
}

TEST_F(ZuzudizidRules, Triggers) {
    struct Case {
        const char* name;
        int32_t columns[ReelCount][RowCount];
        int32_t lines;
        int32_t bonus; // -1 none
        int32_t keptLine;
        int32_t run;
    };
    constexpr int32_t K = M::Keg, N = M::Wine, D = M::DarkBeer;
    const Case cases[] = {
        {"two bonus1", {{K, N, D}, {N, K, D}, {B1, K, N}, {K, B1, N}, {K, N, D}}, 20, -1, -1, 0},
        {"three bonus1 off the lines",
         {{K, N, D}, {N, K, D}, {B1, K, N}, {K, N, B1}, {B1, N, D}},
         1,
         M::SpeedPour,
         -1,
         0},
        // The middle line is line 1: not played with no lines, played with one.
        {"bonus2 line not played", {{N, B2, D}, {K, B2, D}, {K, B2, N}, {K, N, D}, {K, N, D}}, 0, -1, -1, 0},
        {"bonus2 line played",
         {{N, B2, D}, {K, B2, D}, {K, B2, N}, {K, N, D}, {K, N, D}},
         1,
         M::FooFoo,
         0,
         3},
        // Bonus2 from reel 2 only.
        {"not from reel 1", {{N, K, D}, {K, B2, D}, {K, B2, N}, {K, B2, D}, {K, N, D}}, 20, -1, -1, 0},
        {"a wild ends the run", {{N, B2, D}, {K, W, D}, {K, B2, N}, {K, N, D}, {K, N, D}}, 20, -1, -1, 0},
        {"both triggers", {{N, B2, D}, {K, B2, D}, {B1, B2, N}, {K, B1, D}, {B1, N, D}}, 20, M::FooFoo, 0, 3},
        // Top row (line 2) runs 3, the middle row (line 1) runs 4: line 1 is kept.
        {"longer line kept",
         {{B2, B2, D}, {B2, B2, D}, {B2, B2, N}, {K, B2, D}, {K, N, D}},
         20,
         M::FooFoo,
         0,
         4},
        // Top and middle both run 3: the lower index, line 1, is kept.
        {"equal runs keep the first",
         {{B2, B2, D}, {B2, B2, D}, {B2, B2, N}, {K, N, D}, {K, N, D}},
         20,
         M::FooFoo,
         0,
         3},
    };
    for (const Case& c : cases) {
        TestZuzudizid machine(nullptr, 0);
        machine.SetBet(c.lines, 1);
        machine.SetWindow(c.columns);
        machine.EvaluateWins();
        EXPECT_EQ(machine.bonusTriggered, c.bonus >= 0 ? 1 : 0) << c.name;
        if (c.bonus < 0) continue;
        EXPECT_EQ(machine.bonusKind, c.bonus) << c.name;
        int32_t fooFooLines = 0;
        for (int32_t line = 0; line < 20; ++line)
            fooFooLines += machine.lineSymbol[line] == B2;
        EXPECT_EQ(fooFooLines, c.keptLine >= 0 ? 1 : 0) << c.name;
        if (c.keptLine >= 0) {
            EXPECT_EQ(machine.lineSymbol[c.keptLine], B2) << c.name;
            EXPECT_EQ(machine.featureTriggerCount, c.run) << c.name;
            for (int32_t reel = 0; reel < c.run; ++reel)
                EXPECT_EQ(machine.winCells[reel][machine.paylines[c.keptLine][reel]], 1) << c.name;
        } else {
            // Speed Pour flags its three Bonus1 cells.
            int32_t flagged = 0;
            for (int32_t reel = 0; reel < ReelCount; ++reel)
                for (int32_t row = 0; row < RowCount; ++row)
                    flagged += machine.winCells[reel][row] && machine.reelWindow[reel][row] == B1;
            EXPECT_EQ(flagged, 3) << c.name;
        }
    }
}

TEST_F(ZuzudizidRules, ForcedOutcomes) {
    struct Case {
        int32_t outcome;
        uint8_t dreamWorld;
        int32_t bonus; // -1 none
        int32_t scatterPay;
        int32_t nextOutcome;
    };
    const Case cases[] = {
        {0, 0, M::SpeedPour, 0, 1}, {0, 1, M::SpeedPour, 0, 1}, {1, 0, M::FooFoo, 0, 0},
        {1, 1, M::FooFoo, 0, 0},    {2, 0, -1, 2000, 0},        {2, 1, -1, 2000, 0},
    };
    for (const Case& c : cases) {
        TestZuzudizid machine(nullptr, 0);
        machine.balanceMode = c.dreamWorld;
        machine.InitReelStrips();
        machine.SetBet(20, 1);
        machine.forceFeature = 1;
        machine.forcedOutcome = c.outcome;
        machine.ChooseReelStops();
        EXPECT_EQ(machine.forceFeature, 0);
        EXPECT_EQ(machine.forcedOutcome, c.nextOutcome) << c.outcome;
        machine.ShowStops(machine.stopTargets);
        machine.EvaluateWins();
        EXPECT_EQ(machine.bonusTriggered, c.bonus >= 0 ? 1 : 0) << c.outcome;
        if (c.bonus >= 0) {
            EXPECT_EQ(machine.bonusKind, c.bonus) << c.outcome;
        }
        EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], c.scatterPay) << c.outcome;
    }
}

} // namespace
