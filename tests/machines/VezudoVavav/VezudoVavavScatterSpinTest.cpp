// The ScatterSpin round of "Vezudo Vavav": strips drawn once a round, every symbol paid by its count
// with the wilds, sticky wilds, the extra spins and the message cycle, and the round's statistics.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"
#include "tests/machines/VezudoVavav/VezudoVavavFixture.h"

namespace {

using namespace VezudoVavav;
using VezudoVavavScatterSpin = VezudoVavavTest;

// One-letter alias so each reel's three rows fit in the window literals.
constexpr int32_t W = WildSymbol;

// A machine inside a ScatterSpin round at 20 lines x 1.
void EnterScatterSpinRound(TestVezudoVavav& machine) {
    // Ready and ClearWins come first, then the round flags, so EvaluateWins takes the ScatterSpin
    // path.
    machine.Ready(1000, 20, 1);
    machine.ClearWins();
    machine.freeSpinsRunning = 1;
    machine.freeSpinKind = VezudoVavavSlotGameClass::ScatterSpin;
}

// Both generators are seeded with 77, so the strips can be replayed draw by draw. Each cell takes
// one draw whose low 3 bits + 1 give a symbol from 1 to 8. On reels 0, 2 and 4, stops 4, 25, 33,
// 54 and 60 become scatters with no second draw. Every other cell takes a second draw and becomes
// a wild when its low 5 bits are 0, about 1 cell in 32.
TEST_F(VezudoVavavScatterSpin, StripsAreDrawnCellByCellInReelOrder) {
    TestVezudoVavav machine(nullptr, 0);
    machine.Ready();
    machine.freeSpinsTriggered = 1;
    machine.freeSpinKind = VezudoVavavSlotGameClass::ScatterSpin;
    SeedRandom(77);
    machine.InitReelStrips();

    RandomGenerator replay;
    replay.Seed(77);
    int32_t wilds = 0;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t stop = 0; stop < StripLength; ++stop) {
            int32_t expected = static_cast<int32_t>(replay.NextUInt32() & 7) + 1;
            const bool scatterCell =
                reel % 2 == 0 && (stop == 4 || stop == 25 || stop == 33 || stop == 54 || stop == 60);
            if (scatterCell)
                expected = ScatterSymbol;
            else if ((replay.NextUInt32() & 31) == 0)
                expected = W;
            wilds += expected == W;
            ASSERT_EQ(machine.reelStrips[reel][stop], expected) << reel << " " << stop;
        }
    EXPECT_GT(wilds, 0);
    // No free-spin symbol or special on these strips, and the round's draw is not repeated by a spin.
    for (const auto& strip : machine.reelStrips)
        for (int32_t symbol : strip)
            EXPECT_TRUE(symbol != SpecialSymbol && symbol != FreeSpinSymbol);
}

struct PayCase {
    const char* name;
    int32_t window[ReelCount][RowCount];
    int32_t total;
    std::vector<std::string> texts;
    std::vector<int32_t> firstSymbols; // symbols of the first message
};

// Each symbol counts its cells plus every wild. At a total bet of 20, 3 pays 1×, 4 pays 2×, 5 pays
// 3× and 7 or more pay 8×. With three wilds, symbol 1 shows twice, so 2 + 3 = 5 pays 60, while the
// symbols 5 to 8 show once, so 4 each pays 40. Fifteen 6s pay the 8× top of 160.
TEST_F(VezudoVavavScatterSpin, EverySymbolPaysByItsCountWithTheWilds) {
    const PayCase cases[] = {
        {"three wilds",
         {{W, W, W}, {1, 2, 3}, {4, 5, 6}, {7, 8, 1}, {2, 3, 4}},
         // 1: 5 with the wilds (3x); 2, 3, 4: 5 (3x each); 5 to 8: 4 (2x each)
         20 * (3 * 4 + 2 * 4),
         {"5 Symbols Paid: 60", "5 Symbols Paid: 60", "5 Symbols Paid: 60", "5 Symbols Paid: 60",
          "4 Symbols Paid: 40", "4 Symbols Paid: 40", "4 Symbols Paid: 40", "4 Symbols Paid: 40"},
         {W, 1}},
        {"fifteen of one flower",
         {{6, 6, 6}, {6, 6, 6}, {6, 6, 6}, {6, 6, 6}, {6, 6, 6}},
         160,
         {"15 Symbols Paid: 160"},
         {6}},
        {"two wilds and singles",
         {{W, 1, 2}, {3, 4, 5}, {6, 7, 8}, {W, 1, 2}, {3, 4, 5}},
         // 1 to 5 twice: 4 with the wilds (2x); 6, 7, 8 once: 3 (1x)
         20 * (2 * 5 + 1 * 3),
         {"4 Symbols Paid: 40", "4 Symbols Paid: 40", "4 Symbols Paid: 40", "4 Symbols Paid: 40",
          "4 Symbols Paid: 40", "3 Symbols Paid: 20", "3 Symbols Paid: 20", "3 Symbols Paid: 20"},
         {W, 1}},
        {"seven or more pay eight times",
         {{1, 1, 1}, {1, 1, 1}, {1, 2, 3}, {4, 5, 6}, {7, 8, 2}},
         160,
         {"7 Symbols Paid: 160"},
         {1}},
        {"nothing", {{1, 2, 3}, {4, 5, 6}, {7, 8, 1}, {2, 3, 4}, {5, 6, 7}}, 0, {}, {}},
    };
    TestVezudoVavav machine(nullptr, 0);
    for (const PayCase& c : cases) {
        EnterScatterSpinRound(machine);
        // The machine is reused and wilds stay stuck for the round, so the sticky cells are
        // cleared before each case.
        for (auto& reel : machine.stickyWild)
            std::fill(std::begin(reel), std::end(reel), uint8_t{0});
        machine.SetWindow(c.window);
        machine.EvaluateWins();
        EXPECT_EQ(machine.freeSpinWin, c.total) << c.name;
        std::vector<std::string> texts;
        for (const auto& message : machine.scatterSpinMessages)
            texts.push_back(message.text);
        EXPECT_EQ(texts, c.texts) << c.name;
        if (!c.firstSymbols.empty()) {
            EXPECT_EQ(machine.scatterSpinMessages.front().symbols, c.firstSymbols) << c.name;
        }
        // No line and no scatter is paid in this round.
        EXPECT_EQ(machine.lineWins[0], 0) << c.name;
        EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], 0) << c.name;
    }
}

// The wild at reel 0 row 1 is remembered. On the next spin EvaluateWins writes W back into that
// cell. Together with the new wild at [3][0] that makes two wilds, so every symbol shown once
// reaches 3.
TEST_F(VezudoVavavScatterSpin, WildsStickUntilTheRoundCloses) {
    TestVezudoVavav machine(nullptr, 0);
    EnterScatterSpinRound(machine);
    machine.SetWindow({{1, W, 2}, {3, 4, 5}, {6, 7, 8}, {1, 2, 3}, {4, 5, 6}});
    machine.EvaluateWins();
    EXPECT_EQ(machine.stickyWild[0][1], 1);

    // The next spin shows no wild there, yet the cell counts as one.
    machine.ClearWins();
    machine.SetWindow({{1, 2, 3}, {4, 5, 6}, {7, 8, 1}, {W, 3, 4}, {5, 6, 7}});
    machine.EvaluateWins();
    EXPECT_EQ(machine.reelWindow[0][1], W);
    EXPECT_EQ(machine.stickyWild[3][0], 1);
    // Two wilds: every symbol shown at least once pays.
    EXPECT_GT(machine.freeSpinWin, 0);
    EXPECT_EQ(machine.scatterSpinMessages.front().symbols, (std::vector<int32_t>{W, 1}));

    // The round's close clears them.
    machine.StopFreeSpinMusic();
    for (const auto& reel : machine.stickyWild)
        for (uint8_t cell : reel)
            EXPECT_EQ(cell, 0);
}

// Three scatters add 3 spins, taking 2 to 5, and add a last message that pays 0. They are also
// counted as a symbol first: 3 of them pay 1 × 20. No new round is triggered.
TEST_F(VezudoVavavScatterSpin, ThreeScattersAddSpinsAfterThePayingMessages) {
    TestVezudoVavav machine(nullptr, 0);
    EnterScatterSpinRound(machine);
    machine.freeSpinsLeft = 2;
    machine.SetWindow({{9, 1, 2}, {3, 9, 5}, {6, 7, 8}, {1, 2, 9}, {4, 5, 6}});
    machine.EvaluateWins();
    EXPECT_EQ(machine.freeSpinsLeft, 5);
    ASSERT_FALSE(machine.scatterSpinMessages.empty());
    const auto& last = machine.scatterSpinMessages.back();
    EXPECT_EQ(last.text, "3 Additional Spins");
    EXPECT_EQ(last.symbols, std::vector<int32_t>{ScatterSymbol});
    EXPECT_EQ(last.amount, 0);
    // The scatters paid as a symbol first (three of them: 1 x total bet).
    EXPECT_EQ(machine.scatterSpinMessages.front().text, "3 Symbols Paid: 20");
    EXPECT_EQ(machine.freeSpinsTriggered, 0);
}

// AdvanceShownLine steps through the messages. When it wraps from the last back to 0 it sets
// winCycleDone. With no messages at all it sets winCycleDone on the first call.
TEST_F(VezudoVavavScatterSpin, MessagesCycleAndAnEmptySpinWaitsBeforeTheNext) {
    TestVezudoVavav machine(nullptr, 0);
    EnterScatterSpinRound(machine);
    machine.scatterSpinMessages = {{{1}, 20, "a"}, {{2}, 20, "b"}};
    machine.shownLine = 0;
    machine.winCycleDone = 0;
    machine.AdvanceShownLine();
    EXPECT_EQ(machine.shownLine, 1);
    EXPECT_EQ(machine.winCycleDone, 0);
    machine.AdvanceShownLine();
    EXPECT_EQ(machine.shownLine, 0);
    EXPECT_EQ(machine.winCycleDone, 1);

    machine.scatterSpinMessages.clear();
    machine.winCycleDone = 0;
    machine.AdvanceShownLine();
    EXPECT_EQ(machine.winCycleDone, 1);
}

// Each round total is read from the free-spin line. The word 4 past a group's start holds total ×
// denomination: 40 × 25 = 1000 for ScatterSpin in group B, and 12 × 25 = 300 for FreeSpins in
// group A.
TEST_F(VezudoVavavScatterSpin, RoundsAreCountedInTheirOwnGroup) {
    TestVezudoVavav machine(nullptr, 0);
    machine.Ready();
    machine.denomination = 25;
    SlotStatisticsBlock& block = machine.CurrentSessionBlock();
    for (const auto& [kind, total] : {std::pair{VezudoVavavSlotGameClass::ScatterSpin, 40},
                                      std::pair{VezudoVavavSlotGameClass::FreeSpins, 12}}) {
        machine.freeSpinKind = kind;
        machine.lineWins[machine.freeSpinLineIndex] = total;
        machine.RecordFreeSpinStatistics();
    }
    EXPECT_EQ(block.words[StatisticsWord::FeatureGroupB], 1u);
    EXPECT_EQ(block.words[StatisticsWord::FeatureGroupB + 4], 1000u);
    EXPECT_EQ(block.words[StatisticsWord::FeatureGroupA], 1u);
    EXPECT_EQ(block.words[StatisticsWord::FeatureGroupA + 4], 300u);
}

} // namespace
