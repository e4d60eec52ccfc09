// "Dezov Izevo" rules: identity, the line rule with its three wilds, the five-wild count, scatters,
// the strip sets, golden spins worked out by hand on each set, the triggers and the developer force.
#include <map>
#include <tuple>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "tests/machines/DezovIzevo/DezovIzevoFixture.h"

namespace {

using DezovIzevoRules = DezovIzevoTest;
using M = DezovIzevoSlotGameClass;

// Checks fixed identity values and settings on a fresh machine, with no sounds loaded.
TEST_F(DezovIzevoRules, IdentityAndSettings) {
    TestDezovIzevo machine(nullptr, 0);
    EXPECT_STREQ(machine.GetTitle(), "Dezov Izevo");
    EXPECT_EQ(machine.gameId, 67);
    EXPECT_EQ(machine.lineCount, 25);
    // The 25 lines use lineWins slots 0 to 24, so the scatter, bonus, in-game bonus and free-spin
    // totals take the next four slots, 25 to 28, which is how later tests read them.
    EXPECT_EQ(machine.scatterLineIndex, 25);
    EXPECT_EQ(machine.bonusLineIndex, 26);
    EXPECT_EQ(machine.inGameBonusLineIndex, 27);
    EXPECT_EQ(machine.freeSpinLineIndex, 28);
    EXPECT_EQ(machine.payTablePageCount, 4);
    EXPECT_EQ(machine.scatterSymbol, 10);
    EXPECT_EQ(machine.bonusSymbol, 11);
    // Symbol 11 is both the bonus and the free-spin symbol: TriggersAndTheirDelays shows three of
    // them on reels 2 to 4 starting five free spins.
    EXPECT_EQ(machine.freeSpinSymbol, 11);
    // 12 is the special wild and in-game bonus symbol, 14 the plain wild; LineRule also pays 15 as
    // a double wild during free spins.
    EXPECT_EQ(machine.inGameBonusSymbol, 12);
    EXPECT_EQ(machine.wildSymbol, 14);
    EXPECT_EQ(machine.multiplier, 1);
    EXPECT_EQ(machine.logoBoxPlaying, 1);
    EXPECT_EQ(machine.logoBoxInterval, 25000);
    EXPECT_TRUE(machine.UsesLongPaylineArt());
    EXPECT_EQ(machine.countUpLoopPeriodMs, 500.0);
    // Every session statistics block is stamped with the same game id 67.
    for (const SlotStatisticsBlock& block : machine.sessionStats)
        EXPECT_EQ(block.words[StatisticsWord::GameId], 67u);
    char text[32];
    // The flag picks between the two marquee texts; the 32-byte buffer holds either one, the
    // longer being 19 characters plus its terminator.
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "BRING ON THE BLING!");
    machine.GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "DEZOV IZEVO!");
}

// Each case is evaluated alone on line index 4, so the pay, symbol and run checked belong to that
// one line.
TEST_F(DezovIzevoRules, LineRule) {
    TestDezovIzevo machine(nullptr, 0);
    struct Case {
        PaylineSymbols symbols;
        bool freeSpins;
        int32_t multiplier;
        int32_t pay; // per credit bet per line
        int32_t symbol;
        int32_t run;
        bool wildInWin;
    };
    for (const Case& c : {
             // Three 3s (8) lose to two wilds (10); four 3s (20) beat them.
             Case{{14, 14, 3, 1, 1}, false, 1, 10, 14, 2, false},
             Case{{14, 14, 3, 3, 1}, false, 1, 20, 3, 4, true},
             // The special wild stands in for the 5s and joins the win.
             Case{{12, 5, 5, 5, 2}, false, 1, 100, 5, 4, true},
             // A 10 ends the run of 5s; a line led by 10 pays nothing whatever follows.
             Case{{5, 10, 5, 5, 5}, false, 1, 0, 0, 0, false},
             Case{{10, 14, 14, 10, 10}, false, 1, 0, 0, 0, false},
             // No wild extends the bonus symbol.
             Case{{11, 14, 11, 1, 1}, false, 1, 0, 0, 0, false},
             // A 12 followed by wilds alone pays nothing: its row is empty and the wild run is the 12.
             Case{{12, 14, 14, 14, 14}, false, 1, 0, 0, 0, false},
             // Five wilds.
             Case{{14, 14, 14, 14, 14}, false, 1, 2500, 14, 5, false},
             // Teal pays from two.
             Case{{6, 6, 2, 2, 2}, false, 1, 2, 6, 2, false},
             // Free spins: a double wild doubles both pays, then the multiplier.
             Case{{15, 4, 4, 1, 1}, true, 3, 10 * 2 * 3, 4, 3, true},
             Case{{4, 4, 4, 1, 1}, true, 3, 10 * 3, 4, 3, false},
             Case{{14, 15, 14, 5, 5}, true, 1, 500 * 2, 5, 5, true},
             // Leading double wilds are paid on the wild's row, as the wild.
             Case{{15, 15, 10, 1, 1}, true, 2, 10 * 2 * 2, 14, 2, false},
             // Scatters on a line pay nothing, multiplied or not.
             Case{{10, 10, 10, 1, 1}, true, 4, 0, 0, 0, false},
         }) {
        SCOPED_TRACE(::testing::PrintToString(c.symbols));
        // 25 lines at 3 credits each, so every expected amount is the per-credit pay times 3: the
        // five-wild line pays 2500 × 3 = 7500.
        machine.SetBet(25, 3);
        // Cleared for each case so that the spin and free-spin totals checked below hold only this
        // case's line.
        machine.ClearWins();
        machine.freeSpinsRunning = c.freeSpins ? 1 : 0;
        machine.multiplier = c.multiplier;
        // EvaluatePayline returns the length of the paid run; a losing line returns 0 and leaves
        // the line's symbol at 0.
        EXPECT_EQ(machine.EvaluatePayline(c.symbols, 4), c.run);
        EXPECT_EQ(machine.lineWins[4], c.pay * 3);
        // Base-game wins are added to spinWin, free-spin wins to freeSpinWin.
        EXPECT_EQ(c.freeSpins ? machine.freeSpinWin : machine.spinWin, c.pay * 3);
        EXPECT_EQ(machine.lineSymbol[4], c.symbol);
        // wildInWin is set only when a wild stands in within another symbol's run; a pure wild win
        // such as five 14s, or the leading 15s paid as 14, leaves it clear.
        EXPECT_EQ(machine.wildInWin != 0, c.wildInWin);
    }
}

TEST_F(DezovIzevoRules, FiveWildsCountOnlyForThePlainWildAtTheMaximumBet) {
    TestDezovIzevo machine(nullptr, 0);
    auto fiveWildLines = [&] { return machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines]; };
    struct Case {
        PaylineSymbols symbols;
        int32_t bet;
        int32_t pay; // per credit bet per line
        uint32_t counted;
    };
    // Every case runs during free spins, where 15 counts as the double wild.
    machine.freeSpinsRunning = 1;
    // The wild run counts only the leading wild's own kind, and one wild pays nothing: a line of
    // mixed wilds pays nothing (as a 12 followed by wilds), though a line led by 14 still counts.
    for (const Case& c : {Case{{14, 14, 14, 14, 14}, 5, 2500, 1}, Case{{14, 14, 14, 14, 14}, 4, 2500, 0},
                          Case{{14, 15, 15, 15, 15}, 5, 0, 1}, Case{{15, 14, 14, 14, 14}, 5, 0, 0}}) {
        SCOPED_TRACE(::testing::PrintToString(c.symbols));
        // The session counter keeps growing across cases, so each case checks the difference from
        // the value read before it.
        const uint32_t before = fiveWildLines();
        machine.SetBet(25, c.bet);
        machine.ClearWins();
        machine.EvaluatePayline(c.symbols, 0);
        // At bet 5 the five plain wilds pay 2500 × 5 = 12500 and count once; at bet 4 they pay
        // 10000 and do not count.
        EXPECT_EQ(machine.lineWins[0], c.pay * c.bet);
        EXPECT_EQ(fiveWildLines() - before, c.counted);
    }
}

// The scatter pay is a multiple of the total bet: 25 lines at 2 credits is 50, so three scatters
// pay 2 × 50 = 100 in both modes, with the multiplier of 3 ignored.
TEST_F(DezovIzevoRules, ScattersPayTimesTheTotalBetNeverMultiplied) {
    TestDezovIzevo machine(nullptr, 0);
    machine.SetBet(25, 2);
    // The filler holds no scatter (10), so the only scatters counted are the ones placed below.
    const int32_t filler[ReelCount][RowCount] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 2, 3}, {4, 5, 6}};
    for (const bool freeSpins : {false, true})
        for (const auto& [count, times] :
             {std::pair{2, 0}, std::pair{3, 2}, std::pair{4, 20}, std::pair{5, 100}}) {
            SCOPED_TRACE(::testing::Message() << count << (freeSpins ? " in free spins" : ""));
            machine.ClearWins();
            machine.freeSpinsRunning = freeSpins ? 1 : 0;
            machine.multiplier = 3;
            machine.SetWindow(filler);
            // Scatters go one per reel on a diagonal (rows 0, 1, 2, 0, 1), which shows that they
            // count in any row and need not share a line.
            for (int32_t reel = 0; reel < count; ++reel)
                machine.reelWindow[reel][reel % RowCount] = DezovIzevo::ScatterSymbol;
            machine.PayScatters();
            EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], times * 50);
            EXPECT_EQ(freeSpins ? machine.freeSpinWin : machine.spinWin, times * 50);
        }
}

TEST_F(DezovIzevoRules, StripSetByBalanceModeAndFreeSpins) {
    TestDezovIzevo machine(nullptr, 0);
    struct Case {
        uint8_t mode;
        uint8_t triggered;
        uint8_t running;
        const int32_t (*strips)[StripLength];
    };
    // Mode 0 selects the RealWorld strips and mode 1 the DreamWorld strips; a pending or running
    // free-spin round selects the free-spin strips in either mode.
    for (const Case& c :
         {Case{0, 0, 0, DezovIzevo::RealWorldStrips}, Case{1, 0, 0, DezovIzevo::DreamWorldStrips},
          Case{0, 1, 0, DezovIzevo::FreeSpinStrips}, Case{1, 0, 1, DezovIzevo::FreeSpinStrips}}) {
        machine.balanceMode = c.mode;
        machine.freeSpinsTriggered = c.triggered;
        machine.freeSpinsRunning = c.running;
        // InitReelStrips copies the chosen table into reelStrips, which is then compared with it
        // position by position.
        machine.InitReelStrips();
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t position = 0; position < StripLength; ++position)
                ASSERT_EQ(machine.reelStrips[reel][position], c.strips[reel][position])
                    << reel << "," << position;
    }
    // Spot checks against the written tables: where the sets differ, and the last positions.
    EXPECT_EQ(DezovIzevo::RealWorldStrips[0][22], 2);
    EXPECT_EQ(DezovIzevo::DreamWorldStrips[0][22], 5);
    EXPECT_EQ(DezovIzevo::RealWorldStrips[1][30], 1);
    EXPECT_EQ(DezovIzevo::DreamWorldStrips[1][30], 14);
    EXPECT_EQ(DezovIzevo::FreeSpinStrips[4][50], 2);
    EXPECT_EQ(DezovIzevo::FreeSpinStrips[2][63], 2);
}

// One spin evaluated on a window set from stop targets, with what the tables say it pays.
struct GoldenSpin {
    const char* name;
    uint8_t mode;
    // Nonzero selects the free-spin strips; it is set only while the strips are loaded.
    uint8_t freeSpinSet;
    int32_t stops[ReelCount];
    int32_t window[ReelCount][RowCount];                  // top to bottom, as read off the strips
    // The keys are 1-based line numbers; each value holds the pay per credit bet and the paying
    // symbol, and the test doubles the pay for its bet of 2.
    std::map<int32_t, std::pair<int32_t, int32_t>> lines; // line number: credits per bet, symbol
    // A multiple of the total bet of 50.
    int32_t scatterTimesTotalBet;
    bool freeSpins;
    bool fullReelWilds;
};

// Each spin runs on its own machine, so its strips, statistics and triggers start fresh.
TEST_F(DezovIzevoRules, GoldenSpins) {
    const std::vector<GoldenSpin> spins = {
        {"real: three 9s on line 21, two scatters",
         0,
         0,
         {10, 20, 30, 40, 50},
         {{10, 4, 9}, {4, 9, 4}, {8, 10, 9}, {2, 5, 9}, {6, 3, 1}},
         {{21, {15, 9}}},
         0,
         false,
         false},
        {"real: the special wild joins three 9s",
         0,
         0,
         {4, 40, 30, 17, 9},
         {{1, 12, 9}, {11, 1, 9}, {8, 10, 9}, {6, 2, 4}, {2, 10, 6}},
         {{3, {15, 9}}, {13, {15, 9}}},
         0,
         false,
         false},
        {"dream: the forced window of both features",
         1,
         0,
         {3, 3, 3, 3, 5},
         {{3, 1, 12}, {3, 1, 11}, {3, 1, 11}, {3, 1, 11}, {12, 9, 7}},
         {{1, {60, 1}},
          {2, {75, 3}},
          {6, {2, 3}},
          {10, {2, 3}},
          {15, {60, 1}},
          {17, {2, 3}},
          {23, {20, 3}},
          {24, {20, 1}},
          {25, {20, 1}}},
         0,
         true,
         true},
        {"free: three 3s and two pairs",
         0,
         1,
         {5, 10, 15, 20, 25},
         {{1, 9, 3}, {10, 3, 9}, {3, 1, 6}, {4, 9, 6}, {9, 9, 7}},
         {{5, {8, 3}}, {15, {2, 3}}, {21, {2, 3}}},
         0,
         false,
         false},
        {"free: five scatters",
         1,
         1,
         {9, 9, 9, 9, 9},
         {{2, 10, 4}, {2, 10, 3}, {1, 10, 8}, {1, 10, 8}, {2, 10, 6}},
         {},
         100,
         false,
         false},
    };
    for (const GoldenSpin& spin : spins) {
        SCOPED_TRACE(spin.name);
        TestDezovIzevo machine(nullptr, 0);
        machine.balanceMode = spin.mode;
        machine.freeSpinsTriggered = spin.freeSpinSet;
        machine.InitReelStrips();
        // Cleared after the strips are chosen so that the trigger checked at the end comes only
        // from EvaluateWins.
        machine.freeSpinsTriggered = 0;
        machine.RestOn(spin.stops);
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                ASSERT_EQ(machine.reelWindow[reel][row], spin.window[reel][row]) << reel << "," << row;
        machine.SetBet(25, 2);
        machine.ClearWins();
        machine.EvaluateWins();
        int32_t total = 0;
        for (int32_t line = 0; line < 25; ++line) {
            const auto found = spin.lines.find(line + 1);
            const int32_t pay = found == spin.lines.end() ? 0 : found->second.first * 2;
            const int32_t symbol = found == spin.lines.end() ? 0 : found->second.second;
            EXPECT_EQ(machine.lineWins[line], pay) << "line " << line + 1;
            EXPECT_EQ(machine.lineSymbol[line], symbol) << "line " << line + 1;
            total += pay;
        }
        EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], spin.scatterTimesTotalBet * 50);
        EXPECT_EQ(machine.spinWin, total + spin.scatterTimesTotalBet * 50);
        EXPECT_EQ(machine.freeSpinsTriggered != 0, spin.freeSpins);
        // A free-spin trigger always sets five spins.
        EXPECT_EQ(machine.freeSpinsLeft, spin.freeSpins ? 5 : 0);
        EXPECT_EQ(machine.inGameBonusTriggered != 0, spin.fullReelWilds);
    }
}

TEST_F(DezovIzevoRules, TriggersAndTheirDelays) {
    TestDezovIzevo machine(nullptr, 0);
    // The plain window has no 11 or 12, so only the cells placed in each case can trigger.
    const int32_t plain[ReelCount][RowCount] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 2, 3}, {4, 5, 6}};
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, int32_t>> cells; // reel, row
        int32_t symbol;
        bool freeSpins;
        bool freeSpinsTriggered;
        bool fullReelWilds;
    };
    for (const Case& c : {
             Case{"11 on reels 2 to 4 in any rows", {{1, 0}, {2, 2}, {3, 1}}, 11, false, true, false},
             Case{"11 on reels 2 and 3 only", {{1, 0}, {2, 2}}, 11, false, false, false},
             Case{"11 on reels 1, 2 and 3", {{0, 0}, {1, 1}, {2, 2}}, 11, false, false, false},
             Case{"11 on reels 2 to 4 in free spins", {{1, 0}, {2, 2}, {3, 1}}, 11, true, false, false},
             Case{"12 on reels 1 and 5", {{0, 2}, {4, 0}}, 12, false, false, true},
             Case{"12 on reel 1 only", {{0, 1}}, 12, false, false, false},
             Case{"12 on reel 5 only", {{4, 1}}, 12, false, false, false},
         }) {
        SCOPED_TRACE(c.name);
        machine.ClearWins();
        machine.ClearMarks();
        // The flags are reset for each case because the machine is reused, and a set
        // outerReelsWild would block the 12 trigger.
        machine.freeSpinsRunning = c.freeSpins ? 1 : 0;
        machine.gemsDone = 0;
        machine.outerReelsWild = 0;
        machine.freeSpinsLeft = 0;
        machine.SetWindow(plain);
        for (const auto& [reel, row] : c.cells)
            machine.reelWindow[reel][row] = c.symbol;
        // Both checks run in every case, so each one is also shown not to fire on the other's
        // symbol.
        machine.CheckInGameBonusTrigger();
        machine.CheckBonusTrigger();
        EXPECT_EQ(machine.freeSpinsTriggered != 0, c.freeSpinsTriggered);
        EXPECT_EQ(machine.freeSpinsLeft, c.freeSpinsTriggered ? 5 : 0);
        EXPECT_EQ(machine.inGameBonusTriggered != 0, c.fullReelWilds);
        if (c.freeSpinsTriggered) {
            for (const auto& [reel, row] : c.cells)
                EXPECT_EQ(machine.winCells[reel][row], 1);
        }
        machine.SetFeatureStartDelay();
        // Only the full-reel wilds start at once; the free spins, and a spin with no trigger, wait
        // 3000 ms.
        EXPECT_EQ(machine.featureStartDelay, c.fullReelWilds ? 0 : 3000);
    }
    // The re-payment with wild reels cannot start them again.
    machine.ClearWins();
    machine.freeSpinsRunning = 0;
    // With reel 1's top cell set, reels 1 and 5 both show a 12, which would trigger if the reels
    // were not already wild.
    machine.reelWindow[0][0] = 12;
    machine.reelWindow[4][0] = 12;
    machine.outerReelsWild = 1;
    machine.CheckInGameBonusTrigger();
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    // Both features pending: the free spins come first, after the usual delay.
    machine.freeSpinsTriggered = 1;
    machine.inGameBonusTriggered = 1;
    machine.SetFeatureStartDelay();
    EXPECT_EQ(machine.featureStartDelay, 3000);
}

// In both modes each forced outcome must set up its features and move the next outcome on: 0 gives
// free spins and then 1, 1 gives full-reel wilds and then 0, 2 gives both and then 0.
TEST_F(DezovIzevoRules, DeveloperKeyForcesTheFeaturesInTurn) {
    TestDezovIzevo machine(nullptr, 0);
    struct Case {
        int32_t outcome;
        int32_t next;
        bool freeSpins;
        bool fullReelWilds;
    };
    for (const uint8_t mode : {0, 1})
        for (const Case& c : {Case{0, 1, true, false}, Case{1, 0, false, true}, Case{2, 0, true, true}}) {
            SCOPED_TRACE(::testing::Message() << "mode " << int{mode} << " outcome " << c.outcome);
            machine.ClearWins();
            machine.balanceMode = mode;
            machine.freeSpinsRunning = 0;
            machine.InitReelStrips();
            machine.forceFeature = 1;
            machine.forcedOutcome = c.outcome;
            // The qualified call runs DezovIzevoSlotGameClass's own version, not any override in
            // TestDezovIzevo.
            machine.DezovIzevoSlotGameClass::ChooseReelStops();
            // A single call uses up the force flag.
            EXPECT_EQ(machine.forceFeature, 0);
            EXPECT_EQ(machine.forcedOutcome, c.next);
            int32_t stops[ReelCount];
            // The chosen stop targets are copied into a plain array so that RestOn can show the
            // window they give.
            std::copy(std::begin(machine.stopTargets), std::end(machine.stopTargets), stops);
            machine.RestOn(stops);
            machine.ClearWins();
            // Cleared so that a full-reel wild state left over from an earlier case cannot block
            // the 12 trigger.
            machine.outerReelsWild = 0;
            machine.CheckInGameBonusTrigger();
            machine.CheckBonusTrigger();
            EXPECT_EQ(machine.freeSpinsTriggered != 0, c.freeSpins);
            EXPECT_EQ(machine.inGameBonusTriggered != 0, c.fullReelWilds);
        }
    // On the free-spin strips the forced stops show nothing.
    machine.freeSpinsRunning = 1;
    machine.InitReelStrips();
    // These stops sit near the forced ones, and on the free-spin strips they show no bonus or
    // special wild symbol.
    machine.RestOn({4, 3, 3, 3, 5});
    for (const auto& reel : machine.reelWindow)
        for (const int32_t symbol : reel) {
            EXPECT_NE(symbol, 11);
            EXPECT_NE(symbol, 12);
        }
}

} // namespace
