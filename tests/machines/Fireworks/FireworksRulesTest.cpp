// The rules of "Rovurozoz" worked out by hand from its tables: the line reading with the wild 12 that
// never joins the bonus symbols, the golden windows of both strip sets, the two triggers and their tie,
// the developer keys, and the machine's identity and statistics.
#include <string>
#include <tuple>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "tests/machines/Fireworks/FireworksFixture.h"

namespace {

using FireworksRules = FireworksTest;
using Machine = FireworksSlotGameClass;

TEST_F(FireworksRules, IdentityAndSettings) {
    auto machine = MakeMachine();
    EXPECT_EQ(machine->gameId, 33);
    EXPECT_STREQ(machine->GetTitle(), "Rovurozoz");
    EXPECT_EQ(machine->lineCount, 9);
    EXPECT_EQ(machine->scatterLineIndex, 9);
    EXPECT_EQ(machine->bonusLineIndex, 10);
    EXPECT_EQ(machine->payTablePageCount, 3);
    EXPECT_EQ(machine->bonusSymbol, 9);
    EXPECT_EQ(machine->scatterSymbol, 11);
    EXPECT_EQ(machine->wildSymbol, 12);
    EXPECT_TRUE(machine->UsesLongPaylineArt());
    EXPECT_EQ(machine->sessionStats[0].words[StatisticsWord::GameId], 33u);
    EXPECT_EQ(machine->sessionStats[1].words[StatisticsWord::GameId], 33u);
    // The bonus screens' layout is in place from construction.
    EXPECT_EQ(machine->plungerRects[2].x, 450);
    EXPECT_EQ(machine->launchPoints[3].x, 565);
    EXPECT_EQ(machine->blastOffX[1], 250);
    EXPECT_EQ(machine->containerPoints[18].x, 524);
    EXPECT_EQ(machine->gaugePoints[2].x, 733);

    char text[64];
    machine->GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "THE ROCKETS RED GLARE!");
    for (int32_t index : {1, 2, -1}) {
        machine->GetMarqueeText(text, sizeof text, index);
        EXPECT_STREQ(text, "EXPLOSIVE WINNINGS!");
    }
}

TEST_F(FireworksRules, PayTableAsPrinted) {
    auto machine = MakeMachine();
    const int32_t expected[12][5] = {
        {0, 0, 30, 100, 1000}, {0, 0, 50, 100, 2500}, {0, 0, 10, 40, 200}, {0, 2, 5, 20, 100},
        {0, 5, 10, 20, 100},   {0, 0, 20, 50, 300},   {0, 0, 10, 30, 150}, {0, 0, 25, 70, 500},
        {0, 0, 0, 0, 0},       {0, 0, 0, 0, 0},       {0, 0, 0, 0, 0},     {0, 10, 100, 2000, 5000},
    };
    for (int32_t symbol = 0; symbol < MaxSymbols; ++symbol)
        for (int32_t count = 0; count < 5; ++count)
            EXPECT_EQ(machine->payTable[symbol][count], symbol < 12 ? expected[symbol][count] : 0)
                << "symbol " << symbol + 1 << " count " << count + 1;
}

// Lines read from reel 1; the wild 12 stands for 1 to 8 and pays on its own, never joins 9, 10 or 11.
TEST_F(FireworksRules, LineRule) {
    struct Case {
        PaylineSymbols symbols;
        int32_t result;
        int32_t symbol;
        int32_t pay; // x bet per line
        bool wildHelped;
    };
    const Case cases[] = {
        {{12, 12, 3, 3, 3}, 5, 3, 200, true},   // five 3s beat the two wilds' 10
        {{12, 12, 5, 1, 1}, 3, 5, 10, true},    // three 5s tie the two wilds: the line wins
        {{12, 12, 4, 8, 8}, 2, 12, 10, false},  // two wilds beat three 4s (5)
        {{12, 12, 9, 9, 9}, 2, 12, 10, false},  // the 9s do not join the wilds
        {{9, 12, 12, 12, 12}, 0, 0, 0, false},  // a wild never extends a run of 9
        {{10, 12, 10, 10, 10}, 0, 0, 0, false}, // nor of 10
        {{11, 11, 11, 11, 11}, 0, 0, 0, false}, // 11 pays nothing
        {{12, 12, 12, 12, 12}, 5, 12, 5000, false}, {{1, 1, 1, 2, 3}, 3, 1, 30, false},
        {{4, 4, 2, 2, 2}, 2, 4, 2, false},          {{7, 12, 7, 12, 7}, 5, 7, 150, true},
        {{5, 5, 12, 9, 5}, 3, 5, 10, true},         {{2, 2, 2, 2, 2}, 5, 2, 2500, false},
        {{6, 6, 1, 6, 6}, 0, 0, 0, false},   // two 6s pay nothing
        {{12, 11, 3, 3, 3}, 1, 0, 0, false}, // one wild pays nothing, and 11 ends it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.symbols));
        auto machine = MakeMachine(3);
        machine->wildInWin = 0;
        const int32_t result = machine->EvaluatePayline(c.symbols, 0);
        EXPECT_EQ(result, c.pay > 0 ? c.result : 0);
        EXPECT_EQ(machine->lineWins[0], c.pay * 3);
        EXPECT_EQ(machine->spinWin, c.pay * 3);
        EXPECT_EQ(machine->lineSymbol[0], c.symbol);
        EXPECT_EQ(machine->wildInWin != 0, c.wildHelped);
    }
}

// Five wilds count in word 58 only at the maximum bet of 9 lines x 5.
TEST_F(FireworksRules, FiveWildsCountOnlyAtTheMaximumBet) {
    for (const auto& [bet, counted] : {std::pair{5, 1u}, std::pair{4, 0u}, std::pair{1, 0u}}) {
        SCOPED_TRACE(bet);
        auto machine = MakeMachine(bet);
        EXPECT_EQ(machine->EvaluatePayline({12, 12, 12, 12, 12}, 0), 5);
        EXPECT_EQ(machine->lineWins[0], 5000 * bet);
        EXPECT_EQ(machine->CurrentSessionBlock().words[StatisticsWord::FiveWildLines], counted);
    }
}

// Whole windows of both strip sets at 9 lines x 2, worked out by hand: each paying line with its symbol
// and run, the spin's win and the triggers.
TEST_F(FireworksRules, GoldenWindows) {
    struct Line {
        int32_t line; // 1 to 9
        int32_t symbol;
        int32_t run;
        int32_t pay; // x bet per line
    };
    struct Case {
        uint8_t mode;
        std::array<int32_t, ReelCount> stops;
        std::vector<Line> lines;
        int32_t bonus; // -1 none, else the kind
    };
    const Case cases[] = {
        // The forced Plunger stops: a 9 on each bottom row of reels 1 to 3.
        {0, {3, 3, 3, 10, 10}, {{1, 6, 3, 20}, {2, 4, 4, 20}, {6, 4, 2, 2}}, Machine::Plunger},
        // The forced Recipe stops: a 10 on each bottom row of reels 3 to 5, nothing paid.
        {0, {10, 10, 28, 28, 28}, {}, Machine::Recipe},
        {1, {10, 10, 28, 28, 28}, {}, Machine::Recipe},
        {0, {0, 0, 0, 0, 0}, {{1, 8, 3, 25}, {2, 7, 5, 150}, {3, 2, 5, 2500}}, -1},
        {0, {15, 22, 9, 9, 15}, {{3, 1, 5, 1000}}, -1},
        // A bottom row of five wilds, and two wilds beating two 5s.
        {0, {60, 38, 32, 5, 3}, {{3, 12, 5, 5000}, {5, 5, 2, 5}, {7, 12, 2, 10}}, -1},
        // Wilds only the DreamWorld strips hold.
        {0, {44, 12, 7, 33, 61}, {{2, 4, 2, 2}, {6, 4, 3, 5}}, -1},
        {1, {44, 12, 7, 33, 61}, {{2, 4, 2, 2}, {6, 4, 3, 5}, {7, 3, 3, 10}, {9, 6, 3, 20}}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::tuple{c.mode, c.stops}));
        auto machine = MakeMachine(2);
        machine->balanceMode = c.mode;
        machine->InitReelStrips();
        const int32_t stops[ReelCount] = {c.stops[0], c.stops[1], c.stops[2], c.stops[3], c.stops[4]};
        machine->ShowStops(stops);
        machine->Evaluate();
        int32_t total = 0;
        int32_t expectedWins[9] = {};
        for (const Line& line : c.lines) {
            expectedWins[line.line - 1] = line.pay * 2;
            EXPECT_EQ(machine->lineSymbol[line.line - 1], line.symbol) << "line " << line.line;
            EXPECT_EQ(machine->lineRunLength[line.line - 1], line.run) << "line " << line.line;
            total += line.pay * 2;
        }
        for (int32_t line = 0; line < 9; ++line)
            EXPECT_EQ(machine->lineWins[line], expectedWins[line]) << "line " << line + 1;
        EXPECT_EQ(machine->spinWin, total);
        EXPECT_EQ(machine->bonusTriggered, c.bonus >= 0 ? 1 : 0);
        if (c.bonus >= 0) {
            EXPECT_EQ(machine->bonusKind, c.bonus);
        }
    }
}

// Three 9s on reels 1 to 3 start the Plunger bonus and mark every 9 of the window; three 10s on reels 3
// to 5 the Recipe bonus; two of either start nothing, and the Plunger bonus wins a tie.
TEST_F(FireworksRules, Triggers) {
    struct Case {
        int32_t columns[ReelCount][RowCount];
        int32_t triggered;
        int32_t kind;
        int32_t marked; // cells marked
    };
    const Case cases[] = {
        {{{9, 1, 2}, {3, 9, 4}, {5, 6, 9}, {9, 1, 2}, {1, 2, 3}}, 1, Machine::Plunger, 4},
        {{{9, 1, 2}, {3, 9, 4}, {5, 6, 7}, {1, 1, 2}, {1, 2, 3}}, 0, -1, 0},
        {{{9, 9, 2}, {3, 1, 4}, {5, 6, 7}, {1, 1, 2}, {1, 2, 3}}, 0, -1, 0}, // two cells of reel 1
        {{{9, 9, 9}, {3, 1, 4}, {5, 6, 7}, {1, 1, 2}, {1, 2, 3}}, 1, Machine::Plunger, 3},
        {{{1, 2, 3}, {3, 1, 4}, {10, 6, 7}, {1, 10, 2}, {1, 2, 10}}, 1, Machine::Recipe, 3},
        {{{10, 2, 3}, {10, 1, 4}, {5, 6, 7}, {1, 10, 2}, {1, 2, 10}}, 0, -1, 0}, // reels 1 and 2 do not count
        {{{1, 2, 3}, {3, 1, 4}, {5, 6, 7}, {1, 10, 2}, {1, 2, 10}}, 0, -1, 0},
        // Both at once: the Plunger bonus, with only its 9s marked.
        {{{9, 2, 3}, {3, 9, 4}, {9, 10, 7}, {1, 10, 2}, {1, 2, 10}}, 1, Machine::Plunger, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.columns));
        auto machine = MakeMachine();
        machine->bonusKind = -1;
        machine->SetWindow(c.columns);
        machine->Evaluate();
        EXPECT_EQ(machine->bonusTriggered, c.triggered);
        EXPECT_EQ(machine->bonusKind, c.kind);
        int32_t marked = 0;
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                if (machine->winCells[reel][row]) {
                    ++marked;
                    EXPECT_EQ(machine->reelWindow[reel][row], c.kind == Machine::Plunger ? 9 : 10);
                }
        EXPECT_EQ(marked, c.marked);
    }
}

// Forced spins alternate from the first: the Plunger stops, then the Recipe stops, then the Plunger
// stops again; an unforced spin keeps the generator's stops.
TEST_F(FireworksRules, DeveloperKeysAlternateTheBonusGames) {
    auto machine = MakeMachine();
    for (int32_t spin = 0; spin < 4; ++spin) {
        SCOPED_TRACE(spin);
        machine->forceFeature = 1;
        machine->ChooseReelStops();
        EXPECT_EQ(machine->forceFeature, 0);
        const bool plunger = spin % 2 == 0;
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            if (plunger && reel <= 2) {
                EXPECT_EQ(machine->stopTargets[reel], 3);
            } else if (!plunger && reel >= 2) {
                EXPECT_EQ(machine->stopTargets[reel], 28);
            }
        }
        EXPECT_EQ(machine->forcedOutcome, plunger ? 1 : 0);
    }
    RandomGenerator mirror;
    mirror.Seed(77);
    SeedRandom(77);
    machine->ChooseReelStops();
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        EXPECT_EQ(machine->stopTargets[reel], static_cast<int32_t>(mirror.NextUInt32() & 63));
}

// A forced spin played through starts the Plunger bonus after the feature delay, then the Recipe one.
TEST_F(FireworksRules, ForcedSpinsStartBothBonusGamesInTurn) {
    auto machine = MakeMachine();
    machine->forceFeature = 1;
    machine->Spin();
    ASSERT_TRUE(RunUntil(*machine, SpinState::FeaturePending, 20000));
    EXPECT_EQ(machine->bonusKind, Machine::Plunger);
    ASSERT_TRUE(RunUntil(*machine, Machine::PlungerInstructions, 10000));
    EXPECT_EQ(machine->bonusWin, 0);
    EXPECT_EQ(machine->chosenPlunger, -1);

    auto second = MakeMachine();
    second->forcedOutcome = 1;
    second->forceFeature = 1;
    second->Spin();
    ASSERT_TRUE(RunUntil(*second, SpinState::FeaturePending, 20000));
    EXPECT_EQ(second->bonusKind, Machine::Recipe);
    ASSERT_TRUE(RunUntil(*second, Machine::RecipeInstructions, 10000));
}

// The DreamWorld strips are in force as soon as the balance mode is switched, and the RealWorld strips
// again after switching back.
TEST_F(FireworksRules, StripSetFollowsTheBalanceMode) {
    auto machine = MakeMachine();
    for (uint8_t mode : {uint8_t{1}, uint8_t{0}, uint8_t{1}}) {
        machine->balanceMode = mode;
        machine->InitReelStrips();
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t position = 0; position < StripLength; ++position)
                ASSERT_EQ(machine->reelStrips[reel][position],
                          mode ? Fireworks::DreamWorldStrips[reel][position]
                               : Fireworks::RealWorldStrips[reel][position]);
    }
}

// A finished bonus game counts in group 18 (Plunger) or 24 (Recipe) of the current mode's block.
TEST_F(FireworksRules, BonusStatisticsByKind) {
    auto machine = MakeMachine();
    machine->denomination = 25;
    struct Round {
        int32_t kind;
        uint8_t mode;
        int32_t win;
    };
    for (const Round& round : {Round{Machine::Plunger, 0, 40}, Round{Machine::Plunger, 0, 12},
                               Round{Machine::Recipe, 0, 300}, Round{Machine::Recipe, 1, 7}}) {
        machine->bonusKind = round.kind;
        machine->balanceMode = round.mode;
        machine->bonusWin = round.win;
        machine->RecordBonusStatistics();
    }
    const SlotStatisticsBlock& real = machine->sessionStats[1];
    const SlotStatisticsBlock& dream = machine->sessionStats[0];
    EXPECT_EQ(real.words[18], 2u);
    EXPECT_EQ(real.Get64(18 + FeatureGroupWord::Largest), 40 * 25);
    EXPECT_EQ(real.Get64(18 + FeatureGroupWord::Total), 52 * 25);
    EXPECT_EQ(real.words[24], 1u);
    EXPECT_EQ(real.Get64(24 + FeatureGroupWord::Total), 300 * 25);
    EXPECT_EQ(dream.words[24], 1u);
    EXPECT_EQ(dream.Get64(24 + FeatureGroupWord::Largest), 7 * 25);
    EXPECT_EQ(dream.words[18], 0u);
}

} // namespace
