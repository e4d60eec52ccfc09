// The rules of "Zire Duzor" worked out by hand from its tables: the line rule, a golden spin, the
// strip sets, the three triggers, the feature delays and the developer's forced stops.
#include <array>
#include <string>

#include "engine/FiveReelStatistics.h"
#include "machines/ZuzaRerir/ZuzaRerirTables.h"
#include "tests/machines/ZuzaRerir/ZuzaRerirFixture.h"
#include "tests/support/LineCases.h"

namespace {

using ZuzaRerirRules = ZuzaRerirTest;
using M = ZuzaRerirSlotGameClass;

// Pins the constants the machine sets up at construction: its identity, the line indices and
// symbols the engine reads, the idle movie and both marquee texts.
TEST_F(ZuzaRerirRules, IdentityAndSettings) {
    TestZuzaRerir machine(nullptr, 0);
    EXPECT_EQ(machine.gameId, 38);
    EXPECT_STREQ(machine.GetTitle(), "Zire Duzor");
    EXPECT_EQ(machine.lineCount, 9);
    // The four pseudo-lines take indices 9 to 12, directly after the nine paylines 0 to 8, so the
    // scatter, bonus, in-game bonus and free-spin results each have their own slot in lineWins.
    EXPECT_EQ(machine.scatterLineIndex, 9);
    EXPECT_EQ(machine.bonusLineIndex, 10);
    EXPECT_EQ(machine.inGameBonusLineIndex, 11);
    EXPECT_EQ(machine.freeSpinLineIndex, 12);
    EXPECT_EQ(machine.payTablePageCount, 3);
    // Symbol 10 serves as both bonus and free-spin symbol, 9 as scatter and 11 as wild; these
    // match the Logo, QuickBonus and Wild rows of the pay table.
    EXPECT_EQ(machine.bonusSymbol, 10);
    EXPECT_EQ(machine.inGameBonusSymbol, 8);
    EXPECT_EQ(machine.freeSpinSymbol, 10);
    EXPECT_EQ(machine.scatterSymbol, 9);
    EXPECT_EQ(machine.wildSymbol, 11);
    EXPECT_TRUE(machine.UsesLongPaylineArt());
    EXPECT_EQ(machine.zapBallCount, 0);
    EXPECT_EQ(machine.electrodePositions[0].x, 12);
    EXPECT_EQ(machine.electrodePositions[1].x, 689);
    // Both session statistics blocks are stamped with the game id, so whichever block is current
    // reports 38.
    for (int32_t block = 0; block < 2; ++block)
        EXPECT_EQ(machine.sessionStats[block].words[StatisticsWord::GameId], 38u);
    // The idle movie is armed on a symbol in view.
    EXPECT_EQ(machine.symbolMoviesOn, 1);
    // CountInView counts matching cells over all fifteen positions, so a result above 0 means the
    // movie symbol stands in at least one cell.
    EXPECT_GT(machine.CountInView(machine.movieSymbol), 0);

    // The buffer size goes with the call; the last argument picks the message: 1 gives the
    // tagline, 0 the title in capitals.
    char text[64];
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "ELECTRIFYING WINS!");
    machine.GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "ZIRE DUZOR!");
}

// Row index 0 of payTable is symbol 1 (Jack) and column 0 is one of a kind, which is why the
// failure message adds 1 to both.
TEST_F(ZuzaRerirRules, PayTableAsPrinted) {
    TestZuzaRerir machine(nullptr, 0);
    const int32_t expected[11][5] = {
        {0, 0, 5, 20, 100},   {0, 0, 10, 20, 150},  {0, 0, 10, 30, 200},     {0, 0, 15, 50, 250},
        {0, 0, 15, 100, 350}, {0, 3, 20, 100, 400}, {0, 5, 50, 200, 500},    {0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0},      {0, 0, 0, 0, 0},      {0, 10, 100, 500, 3000},
    };
    // Rows 11 to 39 must all be zero, so no symbol outside the eleven printed ones can pay.
    for (int32_t symbol = 0; symbol < 40; ++symbol)
        for (int32_t count = 0; count < 5; ++count)
            EXPECT_EQ(machine.payTable[symbol][count], symbol < 11 ? expected[symbol][count] : 0)
                << "symbol " << symbol + 1 << " count " << count + 1;
}

// Each strip set by trigger and mode; on every strip the stops of 8, 9 and 10 lie at least three apart,
// so a reel never shows two of one; the DreamWorld free-spin strips differ in two stops.
TEST_F(ZuzaRerirRules, StripSets) {
    // One strip set per combination of mode and phase; strips points at ReelCount rows of
    // StripLength stops, indexed by reel.
    struct Set {
        uint8_t dreamWorld;
        bool freeSpins;
        const int32_t (*strips)[StripLength];
    };
    const Set sets[] = {
        {0, false, ZuzaRerir::BaseRealWorldStrips},
        {1, false, ZuzaRerir::BaseDreamWorldStrips},
        {0, true, ZuzaRerir::FreeRealWorldStrips},
        {1, true, ZuzaRerir::FreeDreamWorldStrips},
    };
    for (const Set& set : sets) {
        TestZuzaRerir machine(nullptr, 0);
        // balanceMode 1 selects DreamWorld and 0 RealWorld; freeSpinsTriggered selects the
        // free-spin strips, and InitReelStrips must return 1 for all four combinations.
        machine.balanceMode = set.dreamWorld;
        machine.freeSpinsTriggered = set.freeSpins ? 1 : 0;
        EXPECT_EQ(machine.InitReelStrips(), 1);
        const std::string name =
            std::string(set.freeSpins ? "free " : "base ") + (set.dreamWorld ? "DW" : "RW");
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t stop = 0; stop < StripLength; ++stop) {
                EXPECT_EQ(machine.reelStrips[reel][stop], set.strips[reel][stop]) << name;
                const int32_t symbol = set.strips[reel][stop];
                // Only symbols 8, 9 and 10 are checked, against the next two stops with
                // wrap-around, so a three-row window starting anywhere cannot show two of one; a
                // symbol at the last stop is compared with stops 0 and 1.
                if (symbol < 8 || symbol > 10) continue;
                for (int32_t step = 1; step < RowCount; ++step)
                    EXPECT_NE(set.strips[reel][(stop + step) % StripLength], symbol)
                        << name << " reel " << reel << " stop " << stop;
            }
        // Symbol 8 only ever stands on the free-spin strips of reel 5.
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t stop = 0; stop < StripLength; ++stop)
                if (set.strips[reel][stop] == M::FreeSpin) {
                    // Index 4 is reel 5; any FreeSpin symbol on a base strip or on reels 1 to 4
                    // fails here.
                    EXPECT_TRUE(set.freeSpins && reel == 4) << name;
                }
    }
    // Counts the stops where the two free-spin sets differ across all reels; exactly two, and the
    // two lines below pin what DreamWorld puts there.
    int32_t differences = 0;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t stop = 0; stop < StripLength; ++stop)
            differences +=
                ZuzaRerir::FreeRealWorldStrips[reel][stop] != ZuzaRerir::FreeDreamWorldStrips[reel][stop];
    EXPECT_EQ(differences, 2);
    EXPECT_EQ(ZuzaRerir::FreeDreamWorldStrips[2][21], 10);
    EXPECT_EQ(ZuzaRerir::FreeDreamWorldStrips[4][34], 8);
}

// At 9 lines and 2 per line every pay is the table value doubled: four cherries 200 x 2 = 400 beat
// two wilds 10 x 2 = 20, five wilds 3000 x 2 = 6000, three wilds 100 x 2 = 200 beat three jacks 5
// x 2 = 10; the cases marked true are those where a wild stands in for another symbol.
TEST_F(ZuzaRerirRules, LineRule) {
    TestZuzaRerir machine(nullptr, 0);
    machine.SetBet(9, 2);
    constexpr int32_t W = M::Wild;
    const LineCase cases[] = {
        {"four cherries beat two wilds", {W, W, 7, 7, 6}, 400, 7, 4, true},
        {"the 9 ends the wild run", {W, 9, 1, 1, 1}, 0, 0, 0, false},
        {"five wilds", {W, W, W, W, W}, 6000, W, 5, false},
        {"the logo ends a run", {7, 7, 10, 7, 7}, 10, 7, 2, false},
        {"three bells through a wild", {6, W, 6, 2, 2}, 40, 6, 3, true},
        {"two jacks pay nothing", {1, 1, 2, 3, 4}, 0, 0, 0, false},
        {"three wilds beat three jacks", {W, W, W, 1, 2}, 200, W, 3, false},
        {"free-spin symbols never pay", {8, 8, 8, 8, 8}, 0, 0, 0, false},
    };
    ExpectLineCases(machine, cases);
}

// RealWorld at 12, 33, 42, 27, 23 at 9 x 1 shows 3 5 11 | 9 4 7 | 10 2 7 | 6 2 10 | 5 3 4: line 3
// reads Wild Cherry Cherry (50), line 7 Wild Cherry (5); the logos of reels 3 and 4 start nothing.
TEST_F(ZuzaRerirRules, GoldenSpin) {
    TestZuzaRerir machine(nullptr, 0);
    machine.SetBet(9, 1);
    machine.creditMeter = 100;
    SpinTo(machine, {12, 33, 42, 27, 23});
    // SpinTo stops at the first state at or past ShowWins; anything else means a feature began
    // instead.
    ASSERT_EQ(machine.spinState, SpinState::ShowWins);
    const int32_t window[ReelCount][RowCount] = {{3, 5, 11}, {9, 4, 7}, {10, 2, 7}, {6, 2, 10}, {5, 3, 4}};
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            EXPECT_EQ(machine.reelWindow[reel][row], window[reel][row]) << reel << "," << row;
    for (int32_t line = 0; line < 9; ++line)
        EXPECT_EQ(machine.lineWins[line], line == 2 ? 50 : line == 6 ? 5 : 0) << "line " << line + 1;
    EXPECT_EQ(machine.lineSymbol[2], M::Cherry);
    EXPECT_EQ(machine.lastWin, 55);
    EXPECT_EQ(machine.spinWin, 55);
    EXPECT_EQ(machine.freeSpinsTriggered, 0);
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    // A single logo on reel 3 is not part of any win, so its cell stays unmarked.
    EXPECT_EQ(machine.winCells[2][0], 0); // the logo of reel 3
    // 100 - 9 = 91: the 9-credit bet is taken at the spin, and the 55 won is not yet on the meter
    // while the wins are on show.
    EXPECT_EQ(machine.creditMeter, 91);
}

// Logos must stand on three or more adjacent reels, and the run need not start at reel 1: three
// give 6 spins, four 9 and five 12; a gap leaves only the run of three before it marked.
TEST_F(ZuzaRerirRules, FreeSpinTriggerByAdjacentReels) {
    struct Case {
        const char* name;
        std::array<bool, ReelCount> logos;
        int32_t spins;
        std::array<bool, ReelCount> marked;
    };
    const Case cases[] = {
        {"reels 1, 2, 4, 5", {true, true, false, true, true}, 0, {}},
        {"reels 1, 2, 3, 5", {true, true, true, false, true}, 6, {true, true, true, false, false}},
        {"reels 2 to 4", {false, true, true, true, false}, 6, {false, true, true, true, false}},
        {"reels 2 to 5", {false, true, true, true, true}, 9, {false, true, true, true, true}},
        {"all five", {true, true, true, true, true}, 12, {true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        TestZuzaRerir machine(nullptr, 0);
        machine.SetBet(9, 1);
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                machine.reelWindow[reel][row] = row == 1 && c.logos[reel] ? M::Logo : M::Jack + reel;
        machine.Evaluate();
        EXPECT_EQ(machine.freeSpinsTriggered, c.spins > 0 ? 1 : 0) << c.name;
        if (c.spins > 0) {
            EXPECT_EQ(machine.freeSpinsLeft, c.spins) << c.name;
        }
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            EXPECT_EQ(machine.winCells[reel][1], c.marked[reel] ? 1 : 0) << c.name << " reel " << reel;
    }
    // During free spins the logos collect zap balls instead: the round never retriggers.
    TestZuzaRerir machine(nullptr, 0);
    // Five logos in free spins add five zap balls and pick the zap; freeSpinsLeft stays at 3.
    machine.EnterFreeSpins(3);
    machine.SetWindow({{10, 1, 2}, {10, 1, 2}, {10, 1, 2}, {10, 1, 2}, {10, 1, 2}});
    machine.Evaluate();
    EXPECT_EQ(machine.freeSpinsTriggered, 0);
    EXPECT_EQ(machine.freeSpinsLeft, 3);
    EXPECT_EQ(machine.zapBallCount, 5);
    EXPECT_EQ(machine.inGameBonusTriggered, 1);
    EXPECT_EQ(machine.inGameBonusKind, M::ZapKind);
}

// The quick-bonus symbol pays as a scatter in any row: three on reels 1, 3 and 5 in different rows
// start the bonus and mark all three cells, but the scatter line itself pays 0.
TEST_F(ZuzaRerirRules, QuickBonusTrigger) {
    TestZuzaRerir machine(nullptr, 0);
    machine.SetBet(9, 1);
    machine.SetWindow({{9, 1, 2}, {3, 4, 5}, {1, 9, 2}, {3, 4, 5}, {1, 2, 9}});
    machine.Evaluate();
    EXPECT_EQ(machine.inGameBonusTriggered, 1);
    EXPECT_EQ(machine.inGameBonusKind, M::QuickBonusKind);
    EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], 0);
    EXPECT_EQ(machine.winCells[0][0] + machine.winCells[2][1] + machine.winCells[4][2], 3);
    machine.SetFeatureStartDelay();
    EXPECT_EQ(machine.featureStartDelay, 3000);

    // Two are not enough.
    machine.reelWindow[4][2] = 3;
    machine.Evaluate();
    EXPECT_EQ(machine.inGameBonusTriggered, 0);

    // During free spins it starts too, and the free spin's logos wait for its end.
    machine.reelWindow[4][2] = 9;
    // Restores the third symbol and adds a logo on reel 2; in free spins the quick bonus is chosen
    // and the logo adds no zap ball yet.
    machine.reelWindow[1][0] = 10;
    machine.EnterFreeSpins();
    machine.Evaluate();
    EXPECT_EQ(machine.inGameBonusKind, M::QuickBonusKind);
    EXPECT_EQ(machine.zapBallCount, 0);
    // The evaluation after a zap never starts it again.
    machine.zapReevaluated = 1;
    machine.zapBallCount = 0;
    machine.Evaluate();
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
}

// Both triggers on one base spin: the free spins start and the quick bonus is dropped with the spin's
// other results before the first free spin.
TEST_F(ZuzaRerirRules, BothTriggersOnABaseSpinPlayTheFreeSpins) {
    // Logos on reels 1 to 3 start free spins and the 9s under them start the quick bonus; together
    // the delay is 3250 ms instead of 3000.
    TestZuzaRerir machine(nullptr, 0);
    machine.SetBet(9, 1);
    machine.SetWindow({{10, 9, 1}, {10, 9, 2}, {10, 9, 3}, {1, 2, 3}, {4, 5, 6}});
    machine.Evaluate();
    EXPECT_EQ(machine.freeSpinsTriggered, 1);
    EXPECT_EQ(machine.inGameBonusTriggered, 1);
    machine.SetFeatureStartDelay();
    EXPECT_EQ(machine.featureStartDelay, 3250);
    // The state and start time are set by hand, so one 4000 ms frame passes the 3250 ms delay in a
    // single update.
    machine.spinState = SpinState::FeaturePending;
    machine.featureStartTime = 0;
    Frame(4000);
    machine.UpdateSpin();
    EXPECT_EQ(machine.freeSpinsRunning, 1);
    EXPECT_EQ(machine.spinState, SpinState::Idle);
    // Clearing the spin's results drops the quick-bonus trigger before the first free spin.
    machine.ClearSpinResults();
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    // The free-spin strips are in place.
    EXPECT_EQ(machine.reelStrips[4][16], M::FreeSpin);
}

// Each logo in a free spin adds one ball, capped at 10 (8 + 3 gives 10); once a ball is held,
// every spin zaps even without a logo, and the zap starts with no delay.
TEST_F(ZuzaRerirRules, ZapBallsCollectDuringTheRound) {
    struct Case {
        const char* name;
        int32_t ballsBefore;
        int32_t logos;
        int32_t ballsAfter;
        bool zap;
    };
    const Case cases[] = {
        {"no ball and no logo", 0, 0, 0, false},
        {"a first logo", 0, 1, 1, true},
        {"two more", 3, 2, 5, true},
        {"capped at ten", 8, 3, 10, true},
        {"ten stays ten", 10, 1, 10, true},
        {"a spin without a logo after one ball", 1, 0, 1, true},
    };
    for (const Case& c : cases) {
        TestZuzaRerir machine(nullptr, 0);
        machine.SetBet(9, 1);
        machine.EnterFreeSpins();
        machine.zapBallCount = c.ballsBefore;
        machine.SetWindow({{1, 2, 3}, {4, 5, 6}, {1, 2, 3}, {4, 5, 6}, {1, 2, 3}});
        // Logos go on the top row of the first `logos` reels of a window that pays nothing on its
        // own.
        for (int32_t reel = 0; reel < c.logos; ++reel)
            machine.reelWindow[reel][0] = M::Logo;
        machine.Evaluate();
        EXPECT_EQ(machine.zapBallCount, c.ballsAfter) << c.name;
        EXPECT_EQ(machine.inGameBonusTriggered, c.zap ? 1 : 0) << c.name;
        if (!c.zap) continue;
        EXPECT_EQ(machine.inGameBonusKind, M::ZapKind) << c.name;
        machine.SetFeatureStartDelay();
        EXPECT_EQ(machine.featureStartDelay, 0) << c.name;
    }
}

// Symbol 8 on reel 5 adds a free spin on a spin without a zap, shown in the in-game pseudo-line.
TEST_F(ZuzaRerirRules, FreeSpinSymbolAddsItsSpin) {
    // The FreeSpin symbol in the middle row of reel 5 raises freeSpinsLeft from 2 to 3, and the
    // in-game pseudo-line shows the 1 spin added.
    TestZuzaRerir machine(nullptr, 0);
    machine.SetBet(9, 1);
    machine.EnterFreeSpins(2);
    machine.SetWindow({{1, 2, 3}, {4, 5, 6}, {1, 2, 3}, {4, 5, 6}, {1, 8, 3}});
    machine.Evaluate();
    EXPECT_EQ(machine.freeSpinsLeft, 3);
    EXPECT_EQ(machine.lineWins[machine.inGameBonusLineIndex], 1);
    EXPECT_EQ(machine.winCells[4][1], 1);
    // Outside free spins it does nothing.
    machine.freeSpinsRunning = 0;
    machine.Evaluate();
    EXPECT_EQ(machine.freeSpinsLeft, 3);
    EXPECT_EQ(machine.lineWins[machine.inGameBonusLineIndex], 0);
}

// The developer's forced stops in all four strip sets: three logos (base: six free spins), three
// quick-bonus symbols, and in free spins the free-spin symbol on reel 5; outcomes 0 and 1 alternate.
TEST_F(ZuzaRerirRules, DeveloperOutcomes) {
    // All four strip sets share the forced stop numbers: outcome 0 gives stop 17 on reels 1 to 3,
    // outcome 1 stop 14, and ChooseReelStops clears forceFeature after each forced spin.
    for (uint8_t dreamWorld : {0, 1})
        for (bool freeSpins : {false, true}) {
            TestZuzaRerir machine(nullptr, 0);
            machine.SetBet(9, 1);
            machine.balanceMode = dreamWorld;
            if (freeSpins) machine.EnterFreeSpins(5);
            machine.InitReelStrips();
            const std::string name = std::string(freeSpins ? "free " : "base ") + (dreamWorld ? "DW" : "RW");
            // ShowStops puts the chosen stops into the window, so the symbols can be checked
            // without running a spin.
            const auto force = [&](int32_t outcome) {
                machine.forceFeature = 1;
                machine.forcedOutcome = outcome;
                machine.ChooseReelStops();
                EXPECT_EQ(machine.forceFeature, 0) << name;
                machine.ShowStops(machine.stopTargets);
            };
            force(0);
            for (int32_t reel = 0; reel < 3; ++reel) {
                EXPECT_EQ(machine.stopTargets[reel], 17) << name;
                // The window is checked only on the base strips; in free spins only the stop
                // numbers are pinned.
                if (!freeSpins) {
                    EXPECT_EQ(machine.reelWindow[reel][1], M::Logo) << name;
                }
            }
            // Outcome 0 moves the next forced outcome to 1, and outcome 1 moves it back to 0.
            EXPECT_EQ(machine.forcedOutcome, 1) << name;
            if (!freeSpins) {
                machine.Evaluate();
                EXPECT_EQ(machine.freeSpinsTriggered, 1) << name;
                EXPECT_EQ(machine.freeSpinsLeft, 6) << name;
            }
            force(machine.forcedOutcome);
            for (int32_t reel = 0; reel < 3; ++reel) {
                EXPECT_EQ(machine.stopTargets[reel], 14) << name;
                if (!freeSpins) {
                    EXPECT_EQ(machine.reelWindow[reel][1], M::QuickBonus) << name;
                }
            }
            EXPECT_EQ(machine.forcedOutcome, 0) << name;
            // Outcome 2 also leaves the next forced outcome at 0; in free spins it puts stop 17 on
            // reel 5, showing the FreeSpin symbol in its middle row.
            force(2);
            EXPECT_EQ(machine.forcedOutcome, 0) << name;
            if (freeSpins) {
                EXPECT_EQ(machine.stopTargets[4], 17) << name;
                EXPECT_EQ(machine.reelWindow[4][1], M::FreeSpin) << name;
            }
        }
}

} // namespace
