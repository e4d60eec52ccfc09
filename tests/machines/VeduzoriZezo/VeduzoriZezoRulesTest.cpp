// The rules of "Veduzori Zezo" worked out by hand from its tables: the line reading with its lone
// orange, the scatter, the fruit counters and the bonus trigger at a total bet of 100 only, the strip
// sets and the developer keys, and the machine's identity and statistics.
#include <string>
#include <tuple>
#include <vector>

#include "media/RandomGenerator.h"

#include "engine/FiveReelStatistics.h"
#include "tests/machines/VeduzoriZezo/VeduzoriZezoFixture.h"

namespace {

using VeduzoriZezoRules = VeduzoriZezoTest;
using Machine = VeduzoriZezoSlotGameClass;

TEST_F(VeduzoriZezoRules, IdentityAndSettings) {
    auto machine = MakeMachine();
    EXPECT_EQ(machine->gameId, 24);
    EXPECT_STREQ(machine->GetTitle(), "Veduzori Zezo");
    EXPECT_EQ(machine->lineCount, 20);
    EXPECT_EQ(machine->scatterLineIndex, 20);
    EXPECT_EQ(machine->bonusLineIndex, 21);
    EXPECT_EQ(machine->inGameBonusLineIndex, 22);
    EXPECT_EQ(machine->payTablePageCount, 4);
    EXPECT_EQ(machine->scatterSymbol, 10);
    EXPECT_EQ(machine->bonusSymbol, 9);
    EXPECT_EQ(machine->inGameBonusSymbol, 11);
    EXPECT_EQ(machine->wildSymbol, 14);
    EXPECT_FALSE(machine->UsesLongPaylineArt());
    EXPECT_EQ(machine->appleCount, 1);
    EXPECT_EQ(machine->strawberryCount, 1);
    EXPECT_EQ(machine->watermelonCount, 1);
    EXPECT_EQ(machine->chosenFruit, -1);
    EXPECT_EQ(machine->sessionStats[0].words[StatisticsWord::GameId], 24u);
    EXPECT_EQ(machine->sessionStats[1].words[StatisticsWord::GameId], 24u);
    // The plate hot spots, 63 apart.
    EXPECT_EQ(machine->plateRects[0].left, 214);
    EXPECT_EQ(machine->plateRects[0].right, 272);
    EXPECT_EQ(machine->plateRects[5].left, 529);
    EXPECT_EQ(machine->plateRects[5].right, 587);
    EXPECT_EQ(machine->plateRects[5].top, 179);
    EXPECT_EQ(machine->plateRects[5].bottom, 231);

    const char* texts[] = {"SLICE UP SOME WINNINGS!!", "NO SOUR GRAPES!", "FRESH FRUIT!", "NICE MELONS!"};
    char text[64];
    for (int32_t index = 0; index < 4; ++index) {
        machine->GetMarqueeText(text, sizeof text, index);
        EXPECT_STREQ(text, texts[index]);
    }
    // The marquee's choice is the generator's next output & 3.
    for (int i = 0; i < 20; ++i) {
        RandomGenerator mirror;
        const uint32_t seed = 100 + i;
        mirror.Seed(seed);
        SeedRandom(seed);
        EXPECT_EQ(machine->ChooseMarqueeText(), static_cast<int32_t>(mirror.NextUInt32() & 3));
    }
}

TEST_F(VeduzoriZezoRules, PayTableAsPrinted) {
    auto machine = MakeMachine();
    const int32_t expected[10][5] = {
        {0, 5, 10, 80, 400},    {0, 2, 5, 40, 250},    {0, 5, 15, 100, 500},  {0, 2, 5, 15, 100},
        {2, 5, 100, 500, 4000}, {0, 5, 25, 200, 1000}, {0, 2, 25, 200, 1000}, {0, 0, 5, 10, 50},
        {0, 0, 0, 0, 0},        {0, 0, 2, 25, 100},
    };
    for (int32_t symbol = 0; symbol < MaxSymbols; ++symbol)
        for (int32_t count = 0; count < 5; ++count)
            EXPECT_EQ(machine->payTable[symbol][count], symbol < 10 ? expected[symbol][count] : 0)
                << "symbol " << symbol + 1 << " count " << count + 1;
}

// Lines read from reel 1; a lone orange already pays, the wild 14 (on no strip) stands in for fruit but
// not for the scatter or the bonus apple.
TEST_F(VeduzoriZezoRules, LineRule) {
    auto machine = MakeMachine(5);
    struct Case {
        PaylineSymbols symbols;
        int32_t result;
        int32_t symbol;
        int32_t credits; // at 5 a line
    };
    const Case cases[] = {
        {{5, 3, 3, 3, 3}, 1, 5, 10},     // one orange: 2 x
        {{3, 3, 3, 5, 5}, 3, 3, 75},     // three pineapples: 15 x
        {{5, 5, 5, 5, 5}, 5, 5, 20000},  // five oranges: 4000 x
        {{1, 1, 2, 1, 1}, 2, 1, 25},     // two banana peels: 5 x
        {{8, 8, 1, 1, 1}, 0, 0, 0},      // two wormy apples pay nothing
        {{10, 10, 10, 1, 1}, 0, 0, 0},   // scatters are paid only as scatters
        {{11, 11, 11, 1, 1}, 0, 0, 0},   // counters never pay
        {{1, 9, 9, 9, 1}, 0, 0, 0},      // one banana peel pays nothing
        {{14, 14, 2, 2, 1}, 4, 2, 200},  // leading wilds take the cherries: 40 x
        {{6, 14, 6, 14, 7}, 4, 6, 1000}, // wilds inside a run: 200 x
        {{14, 10, 10, 1, 1}, 0, 0, 0},   // no wild stands in for the scatter
        {{7, 14, 9, 7, 7}, 2, 7, 10},    // nor for the bonus apple: two watermelons, 2 x
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.symbols));
        machine->spinWin = 0;
        machine->lineWins[0] = 0;
        machine->lineSymbol[0] = 0;
        EXPECT_EQ(machine->EvaluatePayline(c.symbols, 0), c.result);
        EXPECT_EQ(machine->lineSymbol[0], c.symbol);
        EXPECT_EQ(machine->lineWins[0], c.credits);
        EXPECT_EQ(machine->spinWin, c.credits);
    }
}

TEST_F(VeduzoriZezoRules, ScattersPayTimesTheTotalBetAtAnyBet) {
    auto machine = MakeMachine(1);
    struct Case {
        int32_t scatters;
        int32_t multiple;
    };
    for (const Case c : {Case{2, 0}, Case{3, 2}, Case{4, 25}, Case{5, 100}}) {
        SCOPED_TRACE(c.scatters);
        int32_t window[ReelCount][RowCount] = {{8, 7, 8}, {1, 3, 4}, {6, 7, 1}, {2, 3, 4}, {1, 2, 3}};
        for (int32_t reel = 0; reel < c.scatters; ++reel)
            window[reel][reel % 3] = Machine::Scatter;
        machine->SetWindow(window);
        machine->Evaluate();
        EXPECT_EQ(machine->lineWins[20], c.multiple * 20);
        EXPECT_EQ(machine->spinWin, c.multiple * 20);
        EXPECT_EQ(machine->winCells[0][0], c.multiple > 0 ? 1 : 0);
    }
}

// Reel 1 at the counter symbols, the rest of the window paying nothing.
void ShowCounterOnReel1(TestVeduzoriZezo& machine, int32_t counter) {
    // No line of this window pays.
    const int32_t window[ReelCount][RowCount] = {{8, counter, 8}, {1, 3, 4}, {6, 7, 1}, {2, 3, 4}, {1, 2, 3}};
    machine.SetWindow(window);
}

TEST_F(VeduzoriZezoRules, CountersCountOnlyAtTotalBet100UpToTheirCaps) {
    struct Case {
        int32_t counter;
        int32_t* (*field)(TestVeduzoriZezo&);
        int32_t cap;
    };
    const Case cases[] = {
        {Machine::AppleCounter, [](TestVeduzoriZezo& m) { return &m.appleCount; }, 15},
        {Machine::StrawberryCounter, [](TestVeduzoriZezo& m) { return &m.strawberryCount; }, 20},
        {Machine::WatermelonCounter, [](TestVeduzoriZezo& m) { return &m.watermelonCount; }, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        auto machine = MakeMachine(5);
        int32_t& count = *c.field(*machine);
        ShowCounterOnReel1(*machine, c.counter);

        // Below the feature bet nothing moves and nothing is marked.
        machine->totalBet = 99;
        count = c.cap - 1;
        machine->Evaluate();
        EXPECT_EQ(count, c.cap - 1);
        EXPECT_EQ(machine->winCells[0][1], 0);
        EXPECT_EQ(machine->lineWins[22], 0);

        machine->SetBet(20, 5);
        for (int32_t expected : {c.cap, c.cap}) {
            machine->Evaluate();
            EXPECT_EQ(count, expected);
            // Marked also at the cap; the pseudo-line holds one cell and no credits.
            EXPECT_EQ(machine->winCells[0][1], 1);
            EXPECT_EQ(machine->lineWins[22], 1);
            EXPECT_EQ(machine->spinWin, 0);
            EXPECT_EQ(machine->inGameBonusTriggered, 0);
        }
    }
}

TEST_F(VeduzoriZezoRules, ThreeBonusApplesOnReels2To4TriggerAtTotalBet100Only) {
    struct Case {
        int32_t lines;
        int32_t bet;
        int32_t applesOnReels; // 2 to 4, from reel 2
        int32_t triggered;
    };
    for (const Case c : {Case{20, 5, 3, 1}, Case{20, 4, 3, 0}, Case{10, 5, 3, 0}, Case{20, 5, 2, 0}}) {
        SCOPED_TRACE(::testing::PrintToString(std::tuple{c.lines, c.bet, c.applesOnReels}));
        auto machine = MakeMachine();
        machine->SetBet(c.lines, c.bet);
        int32_t window[ReelCount][RowCount] = {{2, 4, 6}, {4, 8, 2}, {6, 2, 4}, {8, 4, 2}, {4, 6, 8}};
        for (int32_t k = 0; k < c.applesOnReels; ++k)
            window[1 + k][2 - k] = Machine::BonusApple;
        machine->SetWindow(window);
        machine->chosenFruit = 3;
        machine->Evaluate();
        EXPECT_EQ(machine->inGameBonusTriggered, c.triggered);
        EXPECT_EQ(machine->winCells[1][2], c.triggered);
        EXPECT_EQ(machine->winCells[3][0], c.triggered);
        EXPECT_EQ(machine->chosenFruit, c.triggered ? -1 : 3);
    }
}

// Golden spins by hand: each developer key's stops show its feature in both strip sets, and the key is
// spent after one spin.
TEST_F(VeduzoriZezoRules, DeveloperKeysShowTheirFeatureInBothStripSets) {
    for (uint8_t mode : {uint8_t{0}, uint8_t{1}}) {
        SCOPED_TRACE(static_cast<int>(mode));
        auto machine = MakeMachine();
        machine->balanceMode = mode;
        machine->InitReelStrips();
        struct Case {
            int32_t outcome;
            int32_t reel;
            int32_t stop;
            int32_t bottomSymbol;
        };
        for (const Case c : {Case{1, 0, 9, Machine::AppleCounter}, Case{2, 0, 54, Machine::StrawberryCounter},
                             Case{3, 0, 48, Machine::WatermelonCounter}}) {
            machine->forceFeature = 1;
            machine->forcedOutcome = c.outcome;
            machine->Machine::ChooseReelStops();
            EXPECT_EQ(machine->stopTargets[c.reel], c.stop);
            EXPECT_EQ(machine->reelStrips[c.reel][c.stop], c.bottomSymbol);
            EXPECT_EQ(machine->forceFeature, 0);
            EXPECT_EQ(machine->forcedOutcome, 0);
        }
        machine->forceFeature = 1;
        machine->forcedOutcome = 0;
        machine->Machine::ChooseReelStops();
        EXPECT_EQ(machine->stopTargets[1], 3);
        EXPECT_EQ(machine->stopTargets[2], 3);
        EXPECT_EQ(machine->stopTargets[3], 21);
        int32_t stops[ReelCount];
        std::copy(std::begin(machine->stopTargets), std::end(machine->stopTargets), stops);
        machine->ShowStops(stops);
        for (int32_t reel = 1; reel <= 3; ++reel)
            EXPECT_EQ(machine->reelWindow[reel][2], Machine::BonusApple) << "reel " << reel + 1;
        machine->Evaluate();
        EXPECT_EQ(machine->inGameBonusTriggered, 1);
    }
}

// Whole spins at 20 lines of 5 on stops worked out by hand, in each strip set.
TEST_F(VeduzoriZezoRules, GoldenSpins) {
    struct LineWin {
        int32_t line; // from 1
        int32_t symbol;
        int32_t credits;
    };
    struct Case {
        uint8_t mode;
        std::array<int32_t, ReelCount> stops;
        int32_t lastWin;
        int32_t scatterWin;
        std::vector<LineWin> someLines;
        int32_t appleCount;
        int32_t watermelonCount;
        int32_t state;
    };
    const Case cases[] = {
        // Every reel shows 5 8 3: five oranges on line 2 (4000 x), five wormy apples on line 1 (50 x),
        // five pineapples on line 3 (500 x), lone oranges on lines 4, 14, 16 and 20 (2 x), pairs.
        {0,
         {2, 2, 2, 2, 2},
         22890,
         0,
         {{2, 5, 20000}, {1, 8, 250}, {3, 3, 2500}, {4, 5, 10}, {6, 5, 25}},
         1,
         1,
         SpinState::ShowWins},
        // Three scatters pay 2 x the total bet; line 17 pays two watermelons.
        {0, {15, 17, 18, 14, 14}, 210, 200, {{17, 7, 10}, {1, 0, 0}}, 1, 1, SpinState::ShowWins},
        // Five strawberry swirls on line 2 and an apple counter on reel 1.
        {1, {9, 9, 9, 9, 9}, 5050, 0, {{2, 6, 5000}, {6, 6, 25}, {10, 6, 25}}, 2, 1, SpinState::ShowWins},
        // A watermelon counter and three bonus apples: seven lone oranges, then the bonus waits.
        {1, {48, 3, 3, 21, 14}, 70, 0, {{1, 5, 10}, {19, 5, 10}}, 1, 2, SpinState::FeaturePending},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.stops));
        auto machine = MakeMachine(5);
        machine->balanceMode = c.mode;
        machine->InitReelStrips();
        SpinOn(*machine, c.stops);
        EXPECT_EQ(machine->spinState, c.state);
        EXPECT_EQ(machine->lastWin, c.lastWin);
        EXPECT_EQ(machine->lineWins[20], c.scatterWin);
        for (const LineWin& line : c.someLines) {
            EXPECT_EQ(machine->lineSymbol[line.line - 1], line.symbol) << "line " << line.line;
            EXPECT_EQ(machine->lineWins[line.line - 1], line.credits) << "line " << line.line;
        }
        EXPECT_EQ(machine->appleCount, c.appleCount);
        EXPECT_EQ(machine->watermelonCount, c.watermelonCount);
    }
}

TEST_F(VeduzoriZezoRules, BonusRoundStatisticsInTheFirstFeatureGroup) {
    auto machine = MakeMachine();
    machine->denomination = 25;
    machine->bonusWin = 480;
    machine->RecordBonusStatistics();
    machine->bonusWin = 120;
    machine->RecordBonusStatistics();
    const SlotStatisticsBlock& block = machine->CurrentSessionBlock();
    EXPECT_EQ(block.words[StatisticsWord::FeatureGroupA], 2u);
    EXPECT_EQ(block.Get64(StatisticsWord::FeatureGroupA + int32_t{FeatureGroupWord::Largest}), 480 * 25);
    EXPECT_EQ(block.Get64(StatisticsWord::FeatureGroupA + int32_t{FeatureGroupWord::Total}), 600 * 25);
}

} // namespace
