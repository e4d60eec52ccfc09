// The base game of "Vuzu Vivi": the line rule with its doubled wild help, the scatter, the strip sets,
// the developer stops and whole spins on scripted stops.
#include <algorithm>
#include <array>
#include <tuple>

#include "engine/FiveReelStatistics.h"
#include "tests/machines/VuzuVivi/VuzuViviFixture.h"

namespace {

using M = VuzuViviSlotGameClass;
using VuzuViviRules = VuzuViviTest;

constexpr int32_t W = M::Wild;

TEST_F(VuzuViviRules, LineRuleDoublesOnlyTheSymbolPayAWildHelped) {
    TestVuzuVivi machine(nullptr, 0);
    struct Case {
        PaylineSymbols symbols;
        int32_t run;
        int32_t pay; // x bet per line
        int32_t symbol;
        bool wildInWin;
    };
    for (const Case& c : {
             Case{{5, W, 5, 5, 4}, 4, 200, 5, true},     // four Iced coffees, doubled
             Case{{W, W, 5, 8, 8}, 3, 50, 5, true},      // Iced three (25) beats two wilds (10), doubled
             Case{{W, W, W, 1, 4}, 3, 200, W, false},    // three wilds (200) beat Cappi four, undoubled
             Case{{W, W, W, W, W}, 5, 5000, W, false},   // five wilds, undoubled
             Case{{W, W, 10, 5, 5}, 2, 10, W, false},    // the scatter ends the wilds' run
             Case{{W, W, 11, 5, 5}, 2, 10, W, false},    // so does the Bonus
             Case{{1, 1, 1, 2, 2}, 3, 10, 1, false},     // a plain run
             Case{{4, 4, 1, 1, 1}, 2, 2, 4, false},      // Grinder pays from two
             Case{{1, 1, 3, 3, 3}, 0, 0, 0, false},      // Cappi two pays nothing
             Case{{10, 10, 10, 10, 10}, 0, 0, 0, false}, // scatters pay only anywhere
             Case{{11, 11, 11, 1, 1}, 0, 0, 0, false},
         }) {
        SCOPED_TRACE(::testing::PrintToString(c.symbols));
        machine.SetBet(20, 3);
        machine.ClearWins();
        EXPECT_EQ(machine.EvaluatePayline(c.symbols, 2), c.run);
        EXPECT_EQ(machine.lineWins[2], c.pay * 3);
        EXPECT_EQ(machine.spinWin, c.pay * 3);
        if (c.pay > 0) {
            EXPECT_EQ(machine.lineSymbol[2], c.symbol);
        }
        EXPECT_EQ(machine.wildInWin != 0, c.wildInWin);
    }
}

TEST_F(VuzuViviRules, FiveWildsCountOnlyAtTwentyLinesOfFive) {
    TestVuzuVivi machine(nullptr, 0);
    auto fiveWildLines = [&] { return machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines]; };
    for (const auto& [lines, bet, counted] :
         {std::tuple{20, 5, 1u}, std::tuple{20, 4, 0u}, std::tuple{19, 5, 0u}}) {
        SCOPED_TRACE(::testing::PrintToString(std::tuple{lines, bet}));
        const uint32_t before = fiveWildLines();
        machine.SetBet(lines, bet);
        machine.ClearWins();
        machine.EvaluatePayline({W, W, W, W, W}, 0);
        EXPECT_EQ(machine.lineWins[0], 5000 * bet);
        EXPECT_EQ(fiveWildLines() - before, counted);
    }
}

TEST_F(VuzuViviRules, ScattersPayOnTheTotalBetFromTwo) {
    TestVuzuVivi machine(nullptr, 0);
    for (const auto& [scatters, pay] :
         {std::pair{1, 0}, std::pair{2, 2}, std::pair{3, 5}, std::pair{4, 20}, std::pair{5, 200}}) {
        SCOPED_TRACE(scatters);
        int32_t columns[ReelCount][RowCount] = {{1, 2, 3}, {2, 3, 4}, {3, 4, 5}, {4, 5, 7}, {5, 7, 8}};
        for (int32_t reel = 0; reel < scatters; ++reel)
            columns[reel][1] = M::Scatter;
        machine.SetWindow(columns);
        machine.SetBet(20, 2);
        machine.ClearWins();
        machine.PayScatters();
        EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], pay * 40);
        EXPECT_EQ(machine.spinWin, pay * 40);
        EXPECT_EQ(machine.winCells[0][1], pay > 0 ? 1 : 0);
    }
}

TEST_F(VuzuViviRules, StripSetsFollowTheMode) {
    TestVuzuVivi machine(nullptr, 0);
    machine.balanceMode = 0;
    machine.InitReelStrips();
    // Reel 2 differs between the sets at stop 18.
    EXPECT_EQ(machine.reelStrips[1][18], 3);
    EXPECT_EQ(machine.reelStrips[3][12], 4);
    machine.balanceMode = 1;
    machine.InitReelStrips();
    EXPECT_EQ(machine.reelStrips[1][18], 2);
    EXPECT_EQ(machine.reelStrips[3][12], 8);
}

TEST_F(VuzuViviRules, ForcedStopsShowTheBonusOnReelsOneToThreeInBothSets) {
    TestVuzuVivi machine(nullptr, 0);
    for (int32_t mode : {0, 1}) {
        machine.balanceMode = mode;
        machine.InitReelStrips();
        machine.forcedOutcome = 0;
        machine.forceFeature = 1;
        machine.VuzuViviSlotGameClass::ChooseReelStops();
        EXPECT_EQ(machine.forceFeature, 0);
        for (int32_t reel = 0; reel < 3; ++reel) {
            EXPECT_EQ(machine.stopTargets[reel], 3);
            EXPECT_EQ(machine.reelStrips[reel][3], M::Bonus) << mode << " reel " << reel;
        }
    }
    // Any other outcome forces nothing but still clears the flag.
    machine.forcedOutcome = 2;
    machine.forceFeature = 1;
    std::fill(std::begin(machine.stopTargets), std::end(machine.stopTargets), 40);
    machine.VuzuViviSlotGameClass::ChooseReelStops();
    EXPECT_EQ(machine.forceFeature, 0);
}

TEST_F(VuzuViviRules, GoldenSpinsOnEachBaseSet) {
    struct Case {
        int32_t mode;
        std::array<int32_t, ReelCount> stops;
        int32_t win; // three lines of 1
    };
    // Mode 0, stops 0: middle row five Cappi (250), top Sign three (5), bottom five Iced (800).
    // Mode 1, stops 3: middle row five Espresso (125), top Mocha three (15), bottom the Bonus (nothing).
    for (const Case& c : {Case{0, {0, 0, 0, 0, 0}, 1055}, Case{1, {3, 3, 3, 3, 3}, 140}}) {
        SCOPED_TRACE(c.mode);
        TestVuzuVivi machine(nullptr, 0);
        machine.soundOn = 0;
        machine.balanceMode = c.mode;
        machine.InitReelStrips();
        machine.creditMeter = 1000;
        machine.SetBet(3, 1);
        PlaySpin(machine, &c.stops);
        ASSERT_EQ(machine.spinState, SpinState::ShowWins);
        EXPECT_EQ(machine.lastWin, c.win);
        EXPECT_EQ(machine.bonusTriggered, 0);
    }
}

TEST_F(VuzuViviRules, TitleMarqueeAndLogo) {
    TestVuzuVivi machine(nullptr, 0);
    EXPECT_STREQ(machine.GetTitle(), "Vuzu Vivi");
    char text[64];
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "BREW UP SOME WINNINGS!");
    EXPECT_EQ(machine.lineCount, 20);
    EXPECT_EQ(machine.scatterLineIndex, 20);
    EXPECT_EQ(machine.bonusLineIndex, 21);
}

} // namespace
