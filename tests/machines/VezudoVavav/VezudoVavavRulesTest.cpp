// The rules of "Vezudo Vavav": the line reading and its pay step, the scatter pay, the triggers of both
// kinds of round, the strips of both balance modes and the developer keys.
#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "tests/machines/VezudoVavav/VezudoVavavFixture.h"

namespace {

using namespace VezudoVavav;
using VezudoVavavRules = VezudoVavavTest;

// One-letter alias so each case's five-symbol line fits on one row.
constexpr int32_t W = WildSymbol;

// One line read at 20 lines × 1. pay is what lineWins[0] and spinWin must hold. run is the length
// EvaluatePayline returns, and symbol is checked only when the line pays.
struct LineCase {
    PaylineSymbols symbols;
    int32_t pay;
    int32_t symbol;
    int32_t run;
    uint8_t wildInWin;
};

TEST_F(VezudoVavavRules, LineReadingPaysTheBetterOfSymbolAndWild) {
    const LineCase cases[] = {
        {{W, 1, 5, 2, 3}, 2, W, 1, 0},    // one wild beats nothing
        {{W, 3, 5, 2, 4}, 2, 3, 2, 1},    // a tie goes to the symbol, helped by the wild
        {{W, W, 9, 1, 2}, 10, W, 2, 0},   // the scatter ends the run of wilds
        {{9, 9, 9, 1, 2}, 0, 0, 0, 0},    // the scatter pays nothing on a line
        {{8, W, 8, 8, 1}, 300, 8, 4, 1},  // the wild stands for the flower
        {{11, 11, 11, 1, 2}, 0, 0, 0, 0}, // the free-spin symbol pays nothing
        {{1, 10, W, 1, 1}, 0, 0, 0, 0},   // the special ends a run
    };
    TestVezudoVavav machine(nullptr, 0);
    machine.Ready(1000, 20, 1);
    for (const LineCase& c : cases) {
        machine.ClearWins();
        const int32_t run = machine.EvaluatePayline(c.symbols, 0);
        EXPECT_EQ(machine.lineWins[0], c.pay) << c.symbols[0] << " " << c.symbols[1] << " " << c.symbols[2];
        EXPECT_EQ(machine.spinWin, c.pay);
        EXPECT_EQ(run, c.run);
        if (c.pay > 0) {
            EXPECT_EQ(machine.lineSymbol[0], c.symbol);
        }
        EXPECT_EQ(machine.wildInWin, c.wildInWin);
    }
}

// Five wilds pay 4000 per line at any bet, for example 20000 at bet 5. The FiveWildLines counter
// rises only at bet 5. The counter is zeroed before each bet, so each reading stands alone.
TEST_F(VezudoVavavRules, FiveWildsCountOnlyAtTheMaximumBet) {
    TestVezudoVavav machine(nullptr, 0);
    for (const auto& [bet, counted] : {std::pair{5, 1u}, std::pair{4, 0u}, std::pair{1, 0u}}) {
        machine.Ready(100000, 20, bet);
        machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines] = 0;
        machine.ClearWins();
        machine.EvaluatePayline({W, W, W, W, W}, 0);
        EXPECT_EQ(machine.lineWins[0], 4000 * bet);
        EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines], counted) << bet;
    }
}

// The symbol 3 with a wild pays 2. At bet 2 with multiplier 3 the line pays 2 × 2 × 3 = 12. That
// goes to freeSpinWin and not spinWin.
TEST_F(VezudoVavavRules, FreeSpinLinesAndScattersTakeTheSpinMultiplier) {
    TestVezudoVavav machine(nullptr, 0);
    machine.Ready(1000, 20, 2);
    machine.freeSpinsRunning = 1;
    machine.freeSpinKind = VezudoVavavSlotGameClass::FreeSpins;
    machine.spinMultiplier = 3;
    machine.ClearWins();
    machine.EvaluatePayline({W, 3, 5, 2, 4}, 0);
    EXPECT_EQ(machine.lineWins[0], 2 * 2 * 3);
    EXPECT_EQ(machine.freeSpinWin, 12);
    EXPECT_EQ(machine.spinWin, 0);

    machine.ClearWins();
    machine.SetWindow({{9, 1, 2}, {1, 2, 3}, {9, 1, 2}, {1, 2, 3}, {1, 2, 3}});
    // Two scatters pay 3 × the total bet of 40 (20 lines × 2), times 3, which is 360.
    machine.PayScatters();
    EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], 3 * 40 * 3);

    // A ScatterSpin round pays no scatter and no multiplier.
    machine.freeSpinKind = VezudoVavavSlotGameClass::ScatterSpin;
    machine.ClearWins();
    machine.PayScatters();
    EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], 0);
    EXPECT_EQ(machine.freeSpinWin, 0);
}

// The first `count` reels get a scatter in row 1. At a total bet of 20, two scatters pay 3 × 20 =
// 60 and three pay 7 × 20 = 140. One, four and five pay 0, and scatterPaid follows whether
// anything was paid.
TEST_F(VezudoVavavRules, ScattersPayByCountTimesTotalBet) {
    TestVezudoVavav machine(nullptr, 0);
    machine.Ready(1000, 20, 1);
    const std::pair<int32_t, int32_t> cases[] = {{1, 0}, {2, 60}, {3, 140}, {4, 0}, {5, 0}};
    for (const auto& [count, pay] : cases) {
        machine.ClearWins();
        int32_t window[ReelCount][RowCount] = {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}};
        for (int32_t reel = 0; reel < count; ++reel)
            window[reel][1] = ScatterSymbol;
        machine.SetWindow(window);
        machine.PayScatters();
        EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], pay) << count;
        EXPECT_EQ(machine.scatterPaid, pay > 0 ? 1 : 0) << count;
    }
}

struct TriggerCase {
    std::array<bool, ReelCount> freeSpinReels;
    int32_t spins;
};

// The free-spin symbol goes in row reel % 3 of each marked reel. Three reels in a row win 5 spins,
// even in the middle (reels 2 to 4). Four win 10 and five win 20. A split of 2 + 2, or only 2,
// wins nothing.
TEST_F(VezudoVavavRules, FreeSpinSymbolOnConsecutiveReelsWinsSpins) {
    const TriggerCase cases[] = {
        {{true, true, false, true, true}, 0},  {{true, true, true, false, true}, 5},
        {{false, true, true, true, false}, 5}, {{false, false, true, true, true}, 5},
        {{true, true, true, true, false}, 10}, {{false, true, true, true, true}, 10},
        {{true, true, true, true, true}, 20},  {{true, true, false, false, false}, 0},
    };
    TestVezudoVavav machine(nullptr, 0);
    machine.Ready();
    for (const TriggerCase& c : cases) {
        machine.ClearWins();
        int32_t window[ReelCount][RowCount] = {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}};
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            if (c.freeSpinReels[reel]) window[reel][reel % 3] = FreeSpinSymbol;
        machine.SetWindow(window);
        machine.CheckBonusTrigger();
        EXPECT_EQ(machine.freeSpinsTriggered, c.spins > 0 ? 1 : 0);
        EXPECT_EQ(machine.freeSpinsLeft, c.spins);
        if (c.spins > 0) {
            EXPECT_EQ(machine.freeSpinKind, VezudoVavavSlotGameClass::FreeSpins);
        }
    }
}

// Scatters on reels 1, 3 and 5 pay 7 × 20 = 140. They also start a 5-spin ScatterSpin round, and
// winCells marks the middle scatter at [2][1].
TEST_F(VezudoVavavRules, ScattersOnReelsOneThreeFivePayAndWinAScatterSpinRound) {
    TestVezudoVavav machine(nullptr, 0);
    machine.Ready(1000, 20, 1);
    machine.ClearWins();
    machine.SetWindow({{9, 1, 2}, {1, 2, 3}, {4, 9, 2}, {1, 2, 3}, {1, 2, 9}});
    machine.EvaluateWins();
    EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], 7 * 20);
    EXPECT_EQ(machine.freeSpinsTriggered, 1);
    EXPECT_EQ(machine.freeSpinKind, VezudoVavavSlotGameClass::ScatterSpin);
    EXPECT_EQ(machine.freeSpinsLeft, 5);
    EXPECT_EQ(machine.winCells[2][1], 1);

    // Inside a round neither trigger is looked at.
    machine.ClearWins();
    machine.freeSpinsRunning = 1;
    machine.freeSpinKind = VezudoVavavSlotGameClass::FreeSpins;
    // This window holds free-spin symbols on reels 1 to 3 and scatters on reels 1, 3 and 5. Inside
    // a running round, neither of them starts anything.
    machine.SetWindow({{9, 11, 2}, {11, 2, 3}, {9, 11, 2}, {1, 2, 3}, {1, 2, 9}});
    machine.CheckBonusTrigger();
    EXPECT_EQ(machine.freeSpinsTriggered, 0);
    EXPECT_EQ(machine.freeSpinsLeft, 0);
}

TEST_F(VezudoVavavRules, DreamWorldStripsChangeTheCellsNamed) {
    TestVezudoVavav machine(nullptr, 0);
    // With balanceMode 0 the strips are the RealWorld table, each named stop included. With
    // balanceMode 1 exactly the named stops differ, and each shows its DreamWorld symbol.
    // change.reel counts from 1, hence the - 1.
    auto check = [&](std::span<const StripChange> changes, const int32_t(&real)[ReelCount][StripLength]) {
        machine.balanceMode = 0;
        machine.InitReelStrips();
        for (const StripChange& change : changes) {
            EXPECT_EQ(real[change.reel - 1][change.stop], change.realWorld);
            EXPECT_EQ(machine.reelStrips[change.reel - 1][change.stop], change.realWorld);
        }
        machine.balanceMode = 1;
        machine.InitReelStrips();
        int32_t differing = 0;
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t stop = 0; stop < StripLength; ++stop)
                differing += machine.reelStrips[reel][stop] != real[reel][stop];
        EXPECT_EQ(differing, static_cast<int32_t>(changes.size()));
        for (const StripChange& change : changes)
            EXPECT_EQ(machine.reelStrips[change.reel - 1][change.stop], change.dreamWorld);
    };
    check(DreamWorldBaseChanges, BaseStrips);
    // With a FreeSpins round triggered, InitReelStrips loads the free-spin strips instead, and
    // their DreamWorld changes are checked the same way.
    machine.freeSpinsTriggered = 1;
    machine.freeSpinKind = VezudoVavavSlotGameClass::FreeSpins;
    check(DreamWorldFreeSpinChanges, FreeSpinStrips);
}

// ChooseReelStops clears forceFeature and picks stops that ShowStops puts in the window.
// Successive forced triggers go FreeSpins, then ScatterSpin, then FreeSpins, each worth 5 spins.
TEST_F(VezudoVavavRules, ForcedSpinsAlternateAndStopWhereTheFeatureShows) {
    TestVezudoVavav machine(nullptr, 0);
    machine.Ready();
    // Free spins, then a ScatterSpin round, then free spins again.
    for (int32_t round = 0; round < 3; ++round) {
        machine.forceFeature = 1;
        machine.ChooseReelStops();
        EXPECT_EQ(machine.forceFeature, 0);
        machine.ShowStops(machine.stopTargets);
        machine.ClearWins();
        machine.CheckBonusTrigger();
        EXPECT_EQ(machine.freeSpinsTriggered, 1) << round;
        EXPECT_EQ(machine.freeSpinKind,
                  round == 1 ? VezudoVavavSlotGameClass::ScatterSpin : VezudoVavavSlotGameClass::FreeSpins);
        EXPECT_EQ(machine.freeSpinsLeft, round == 1 ? 5 : 5);
    }
    // In a free-spin round outcome 0 shows the special on reel 1 and a wild on reel 3.
    machine.freeSpinsTriggered = 1;
    machine.freeSpinKind = VezudoVavavSlotGameClass::FreeSpins;
    machine.InitReelStrips();
    machine.freeSpinsTriggered = 0;
    machine.freeSpinsRunning = 1;
    machine.forcedOutcome = 0;
    machine.forceFeature = 1;
    machine.ChooseReelStops();
    machine.ShowStops(machine.stopTargets);
    EXPECT_NE(std::find(std::begin(machine.reelWindow[0]), std::end(machine.reelWindow[0]), SpecialSymbol),
              std::end(machine.reelWindow[0]));
    EXPECT_NE(std::find(std::begin(machine.reelWindow[2]), std::end(machine.reelWindow[2]), W),
              std::end(machine.reelWindow[2]));
    // Outcomes 2 to 6 force nothing.
    machine.forcedOutcome = 4;
    machine.forceFeature = 1;
    machine.ChooseReelStops();
    EXPECT_EQ(machine.forcedOutcome, 0);
}

TEST_F(VezudoVavavRules, IdentityAndMarquee) {
    TestVezudoVavav machine(nullptr, 0);
    EXPECT_STREQ(machine.GetTitle(), "Vezudo Vavav");
    EXPECT_EQ(machine.gameId, 53);
    EXPECT_EQ(machine.lineCount, 20);
    char text[64];
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "BLOSSOMING BANKROLLS!");
    machine.GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "VEZUDO VAVAV!");
}

} // namespace
