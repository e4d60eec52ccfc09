// "Riv Iduvu" rules: the line reading with the wild and the standing prisoner, golden spins in the four
// strip sets worked out by hand from the machine's tables, the triggers and the developer force.
#include <iterator>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "tests/machines/RivIduvu/RivIduvuFixture.h"

namespace {

using RivIduvuRules = RivIduvuTest;
using M = RivIduvuSlotGameClass;
// Short for the prisoner symbol in the payline cases.
constexpr int32_t P = M::Prisoner;

// The four extra line indexes, 15 to 18, follow the 15 paylines.
TEST_F(RivIduvuRules, IdentityAndSettings) {
    TestRivIduvu machine(nullptr, 0);
    EXPECT_STREQ(machine.GetTitle(), "Riv Iduvu");
    EXPECT_EQ(machine.gameId, 69);
    EXPECT_EQ(machine.lineCount, 15);
    EXPECT_EQ(machine.scatterLineIndex, 15);
    EXPECT_EQ(machine.bonusLineIndex, 16);
    EXPECT_EQ(machine.inGameBonusLineIndex, 17);
    EXPECT_EQ(machine.freeSpinLineIndex, 18);
    EXPECT_EQ(machine.payTablePageCount, 3);
    EXPECT_EQ(machine.bonusSymbol, 10);
    EXPECT_EQ(machine.freeSpinSymbol, 13);
    EXPECT_EQ(machine.scatterSymbol, 15);
    EXPECT_EQ(machine.inGameBonusSymbol, 15);
    EXPECT_EQ(machine.wildSymbol, 16);
    EXPECT_EQ(machine.freeSpinTriggerEnabled, 1);
    EXPECT_EQ(machine.prisonerMultiplier, 2);
    EXPECT_EQ(machine.prisonerReel, -1);
    EXPECT_EQ(machine.prisonerRow, -1);
    EXPECT_EQ(machine.prisonerInPlace, 0);
    EXPECT_TRUE(machine.UsesLongPaylineArt());
    EXPECT_EQ(machine.countUpLoopPeriodMs, 444.0);
    EXPECT_EQ(machine.sessionStats[0].words[StatisticsWord::GameId], 69);
    EXPECT_EQ(machine.sessionStats[1].words[StatisticsWord::GameId], 69);
    // 32 bytes hold the longest marquee, 23 characters plus its terminator.
    char text[32];
    const char* marquees[] = {"RIV IDUVU!", "SLAMMER!", "SLOT-ITARY CONFINEMENT!"};
    for (int i = 0; i < 3; ++i) {
        machine.GetMarqueeText(text, sizeof text, i);
        EXPECT_STREQ(text, marquees[i]);
    }
}

// Pays are per credit, and lines are evaluated at 2 credits per line, so each expected win is pay
// × 2.
TEST_F(RivIduvuRules, LineRule) {
    TestRivIduvu machine(nullptr, 0);
    struct Case {
        PaylineSymbols symbols;
        bool freeSpins;
        int32_t pay; // per credit bet per line
        int32_t symbol;
        int32_t run;
        bool wildInWin;
    };
    // For {16, 16, 16, 1, 7} the three wilds pay 75 and the four 1s pay 50. Weighed before the
    // doubling, the wild run wins, so 75 stands where the 1s doubled would have made 100. For {16,
    // 16, 1, 1, 1}, the five 1s' 200 beats the two wilds' 5 and is doubled to 400.
    for (const Case& c : {
             // A wild doubles outside free spins; the wild run is weighed before the doubling.
             Case{{16, 16, 1, 1, 1}, false, 400, 1, 5, true},
             Case{{16, 16, 16, 16, 9}, false, 500, 16, 4, false},
             Case{{16, 16, 16, 1, 7}, false, 75, 16, 3, false},
             Case{{16, 16, 16, 16, 16}, false, 2500, 16, 5, false},
             Case{{5, 5, 16, 5, 2}, false, 500, 5, 4, true},
             // Towers and Scatters end runs and pay nothing.
             Case{{10, 16, 16, 16, 16}, false, 0, 0, 0, false},
             Case{{16, 15, 1, 1, 1}, false, 0, 0, 0, false},
             Case{{1, 16, 12, 1, 1}, false, 0, 0, 0, false},
             Case{{15, 15, 15, 15, 15}, false, 0, 0, 0, false},
             // Rows of the pay table.
             Case{{6, 6, 2, 2, 2}, false, 2, 6, 2, false},
             Case{{8, 8, 8, 8, 8}, false, 2500, 8, 5, false},
             Case{{2, 2, 2, 3, 3}, false, 50, 2, 3, false},
             Case{{7, 7, 7, 7, 9}, false, 25, 7, 4, false},
             Case{{3, 3, 3, 3, 3}, false, 500, 3, 5, false},
             Case{{4, 4, 4, 9, 9}, false, 15, 4, 3, false},
             Case{{9, 9, 9, 9, 9}, false, 100, 9, 5, false},
             Case{{1, 1, 2, 2, 2}, false, 0, 0, 0, false},
             // Free spins double every line; the prisoner's cell adds his multiplier, a real wild 2 more.
             Case{{7, P, 7, 1, 1}, true, 40, 7, 3, false},
             Case{{7, P, 16, 1, 1}, true, 60, 7, 3, true},
             Case{{P, 7, 7, 2, 2}, true, 40, 7, 3, false},
             Case{{16, P, 7, 2, 2}, true, 60, 7, 3, true},
             Case{{1, 1, 1, 2, 2}, true, 30, 1, 3, false},
             Case{{16, 16, 1, 1, 1}, true, 800, 1, 5, true},
             // The prisoner followed only by wilds is no run; five wilds pay their row doubled.
             Case{{P, 16, 16, 16, 16}, true, 0, 0, 0, false},
             Case{{16, 16, 16, 16, 16}, true, 5000, 16, 5, false},
             // Wilds after the prisoner still count while the run is wild: four wilds with him.
             Case{{16, 16, P, 16, 16}, true, 2000, 16, 4, false},
         }) {
        // In free spins the factors add. {7, P, 7} pays 10 × (2 + 2) = 40, and with a real wild it
        // pays 10 × (2 + 2 + 2) = 60. {16, 16, P, 16, 16} counts as four wilds: 500 × 4 = 2000.
        SCOPED_TRACE(::testing::PrintToString(c.symbols) + (c.freeSpins ? " free" : ""));
        machine.SetBet(15, 2);
        machine.freeSpinsRunning = c.freeSpins;
        machine.prisonerMultiplier = 2;
        machine.ClearWins();
        // EvaluatePayline returns the run length and writes line index 4.
        EXPECT_EQ(machine.EvaluatePayline(c.symbols, 4), c.run);
        EXPECT_EQ(machine.lineWins[4], c.pay * 2);
        // The win goes to freeSpinWin in free spins and to spinWin otherwise.
        EXPECT_EQ(c.freeSpins ? machine.freeSpinWin : machine.spinWin, c.pay * 2);
        // The line's symbol is checked only when the line pays.
        if (c.pay) {
            EXPECT_EQ(machine.lineSymbol[4], c.symbol);
        }
        EXPECT_EQ(machine.wildInWin != 0, c.wildInWin);
    }
}

// Five wilds count only at 15 lines with 5 per line; 15 lines at 1 and 14 lines at 5 do not.
TEST_F(RivIduvuRules, FiveWildsAtTheMaximumBetAreCounted) {
    TestRivIduvu machine(nullptr, 0);
    const PaylineSymbols wilds{16, 16, 16, 16, 16};
    struct Case {
        int32_t lines, bet, counted;
    };
    for (const Case& c : {Case{15, 5, 1}, Case{15, 1, 0}, Case{14, 5, 0}}) {
        SCOPED_TRACE(c.lines * 10 + c.bet);
        // The counter is zeroed before each case, so each count comes from one evaluation.
        machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines] = 0;
        machine.SetBet(c.lines, c.bet);
        machine.ClearWins();
        machine.EvaluatePayline(wilds, 0);
        EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines], c.counted);
    }
}

// Win lines are 0-based and credits are at a 1-credit bet. Symbol 6 pays 2 for two and 5 for
// three: in the third case 8 and 20 are each times 4, and in the second the wild doubles them to 4
// and 10. In the fourth case, symbol 1's 15 for three becomes 60.
TEST_F(RivIduvuRules, GoldenSpins) {
    struct Win {
        int32_t line, credits, symbol;
    };
    struct Case {
        uint8_t dreamWorld;
        bool freeSpins;
        int32_t stops[ReelCount];
        int32_t prisonerReel, prisonerRow;
        std::vector<Win> wins;
    };
    const std::vector<Case> cases = {
        // Jacks on lines 8 and 12 and Kings on line 14 (line numbers from 1).
        {0, false, {55, 30, 38, 55, 33}, -1, -1, {{7, 2, 6}, {11, 2, 6}, {13, 10, 7}}},
        // Reel 3 carries a DreamWorld Wild under two Jack lines: each doubled.
        {1, false, {23, 19, 26, 49, 3}, -1, -1, {{8, 4, 6}, {12, 10, 6}}},
        // Free spins, the prisoner on reel 2's middle: Jack lines through him pay x 4.
        {0, true, {44, 23, 11, 62, 14}, 1, 1, {{3, 20, 6}, {13, 8, 6}}},
        // DreamWorld free spins, the prisoner on reel 3's middle: only the Ace line runs through him.
        {1, true, {32, 45, 3, 59, 31}, 2, 1, {{7, 40, 9}, {11, 20, 9}, {14, 60, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.stops));
        // A fresh machine per case keeps the mode and prisoner from carrying over; both are set
        // before InitReelStrips so the strips follow them.
        TestRivIduvu machine(nullptr, 0);
        machine.balanceMode = c.dreamWorld;
        if (c.freeSpins) machine.StandPrisoner(c.prisonerReel, c.prisonerRow);
        machine.InitReelStrips();
        machine.SetBet(15, 1);
        machine.ShowStops(c.stops);
        machine.ClearWins();
        machine.EvaluateWins();
        int32_t total = 0;
        for (const Win& win : c.wins) {
            EXPECT_EQ(machine.lineWins[win.line], win.credits) << win.line;
            EXPECT_EQ(machine.lineSymbol[win.line], win.symbol) << win.line;
            total += win.credits;
        }
        // The fifteen paylines must add to exactly the listed wins, so no other line paid.
        int32_t paid = 0;
        for (int32_t line = 0; line < 15; ++line)
            paid += machine.lineWins[line];
        EXPECT_EQ(paid, total);
        EXPECT_EQ(c.freeSpins ? machine.freeSpinWin : machine.spinWin, total);
        EXPECT_EQ(machine.inGameBonusTriggered, 0);
    }
}

// The free-spin set is taken when free spins are triggered or running. DreamWorld with free spins
// running takes the DreamWorld free set.
TEST_F(RivIduvuRules, StripSetsFollowTheModeAndTheFreeSpins) {
    TestRivIduvu machine(nullptr, 0);
    struct Case {
        uint8_t dreamWorld;
        uint8_t triggered, running;
        const int32_t (*strips)[StripLength];
    };
    for (const Case& c : {Case{0, 0, 0, RivIduvu::RealWorldStrips}, Case{1, 0, 0, RivIduvu::DreamWorldStrips},
                          Case{0, 1, 0, RivIduvu::FreeSpinStrips}, Case{0, 0, 1, RivIduvu::FreeSpinStrips},
                          Case{1, 0, 1, RivIduvu::DreamWorldFreeSpinStrips.reels}}) {
        machine.balanceMode = c.dreamWorld;
        machine.freeSpinsTriggered = c.triggered;
        machine.freeSpinsRunning = c.running;
        machine.InitReelStrips();
        for (int reel = 0; reel < ReelCount; ++reel)
            for (int position = 0; position < StripLength; ++position)
                ASSERT_EQ(machine.reelStrips[reel][position], c.strips[reel][position])
                    << reel << ":" << position;
    }
    // The DreamWorld free set is the free set with two more Wilds.
    int differences = 0;
    // Counts every position where the two free sets differ.
    for (int reel = 0; reel < ReelCount; ++reel)
        for (int position = 0; position < StripLength; ++position)
            differences += RivIduvu::DreamWorldFreeSpinStrips.reels[reel][position] !=
                           RivIduvu::FreeSpinStrips[reel][position];
    EXPECT_EQ(differences, 2);
    EXPECT_EQ(RivIduvu::DreamWorldFreeSpinStrips.reels[1][27], 16);
    EXPECT_EQ(RivIduvu::DreamWorldFreeSpinStrips.reels[3][15], 16);
}

// litCells counts win cells set to 1. The towers light 3, an escape over three scatters lights 6
// because the scatters stay lit, and the free-spin pair lights 2.
TEST_F(RivIduvuRules, Triggers) {
    TestRivIduvu machine(nullptr, 0);
    machine.SetBet(15, 1);
    struct Case {
        const char* name;
        int32_t window[ReelCount][RowCount];
        bool freeSpins;
        uint8_t freeSpinTriggerEnabled;
        int32_t triggered; // -1 none, else the feature
        int32_t litCells;
    };
    const Case cases[] = {
        {"towers in any rows",
         {{1, 2, 10}, {1, 2, 3}, {11, 2, 3}, {1, 2, 3}, {4, 12, 5}},
         false,
         1,
         RivIduvu::Escape,
         3},
        {"towers in other rows",
         {{10, 2, 3}, {1, 2, 3}, {1, 11, 3}, {1, 2, 3}, {4, 5, 12}},
         false,
         1,
         RivIduvu::Escape,
         3},
        {"escape over the free-spin pair",
         {{10, 14, 3}, {1, 2, 3}, {1, 11, 3}, {1, 2, 3}, {13, 5, 12}},
         false,
         1,
         RivIduvu::Escape,
         3},
        {"escape over three scatters, which stay lit",
         {{10, 15, 3}, {1, 15, 3}, {11, 2, 15}, {1, 2, 3}, {4, 12, 5}},
         false,
         1,
         RivIduvu::Escape,
         6},
        {"free-spin pair",
         {{1, 14, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {4, 5, 13}},
         false,
         1,
         RivIduvu::FreeSpinTrigger,
         2},
        {"free-spin pair while disabled",
         {{1, 14, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {4, 5, 13}},
         false,
         0,
         -1,
         0},
        {"free-spin pair in free spins",
         {{1, 14, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {4, 5, 13}},
         true,
         1,
         -1,
         0},
        {"two towers", {{10, 2, 3}, {1, 2, 3}, {1, 11, 3}, {1, 2, 3}, {4, 5, 6}}, false, 1, -1, 0},
        {"three scatters",
         {{15, 2, 3}, {1, 2, 3}, {1, 15, 3}, {1, 2, 3}, {4, 5, 15}},
         false,
         1,
         RivIduvu::ScatterPick,
         3},
        {"two scatters", {{15, 2, 3}, {1, 2, 3}, {1, 5, 3}, {1, 2, 3}, {4, 5, 15}}, false, 1, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        machine.ClearWins();
        // Setting -1 stops a kind left by the previous case from passing the check.
        machine.featureKind = -1;
        machine.freeSpinTriggerEnabled = c.freeSpinTriggerEnabled;
        // In free spins the prisoner stands on a cell that shows nothing of these.
        if (c.freeSpins)
            machine.StandPrisoner(1, 0);
        else
            machine.freeSpinsRunning = 0;
        machine.SetWindow(c.window);
        machine.PayScatters();
        machine.CheckInGameBonusTrigger();
        EXPECT_EQ(machine.inGameBonusTriggered, c.triggered >= 0 ? 1 : 0);
        if (c.triggered >= 0) {
            EXPECT_EQ(machine.featureKind, c.triggered);
        }
        EXPECT_EQ(machine.LitCells(), c.litCells);
    }
}

// The window holds scatters on reels 1, 3 and 5. The one under the prisoner at reel 3's middle is
// dropped while he stands in place, which leaves two. With him on reel 4's middle, over a 2, or
// not in place, all three count.
TEST_F(RivIduvuRules, TheStandingPrisonersScatterDoesNotCount) {
    TestRivIduvu machine(nullptr, 0);
    const int32_t window[ReelCount][RowCount] = {{15, 2, 3}, {1, 2, 3}, {1, 15, 3}, {1, 2, 3}, {4, 5, 15}};
    machine.SetWindow(window);
    struct Case {
        int32_t reel, row;
        uint8_t inPlace;
        bool triggers;
    };
    for (const Case& c : {Case{2, 1, 1, false}, Case{3, 1, 1, true}, Case{2, 1, 0, true}}) {
        // The trace reads reel × 10 + row, plus 100 when he is in place: 121, 131, 21.
        SCOPED_TRACE(c.reel * 10 + c.row + c.inPlace * 100);
        machine.ClearWins();
        machine.StandPrisoner(c.reel, c.row);
        machine.prisonerInPlace = c.inPlace;
        machine.PayScatters();
        EXPECT_EQ(machine.inGameBonusTriggered != 0, c.triggers);
    }
    // The line reading sees the prisoner on his cell in free spins only.
    machine.StandPrisoner(2, 1);
    // StandPrisoner also turns free spins on, which is when the reading shows him. The cell above
    // his reads the window's 1, and with free spins off his cell reads its 15 again.
    EXPECT_EQ(machine.LineCellSymbol(2, 1), M::Prisoner);
    EXPECT_EQ(machine.LineCellSymbol(2, 0), 1);
    machine.freeSpinsRunning = 0;
    EXPECT_EQ(machine.LineCellSymbol(2, 1), 15);
}

// A fresh machine per set makes the forced cycle start at ScatterPick each time. Five forced spins
// go ScatterPick, Escape, FreeSpinTrigger, and round again.
TEST_F(RivIduvuRules, ForcedStopsCycleThroughTheFeaturesOnBothBaseSets) {
    for (uint8_t dreamWorld : {0, 1}) {
        SCOPED_TRACE(dreamWorld);
        TestRivIduvu machine(nullptr, 0);
        machine.balanceMode = dreamWorld;
        machine.InitReelStrips();
        machine.SetBet(15, 1);
        for (int32_t expected : {RivIduvu::ScatterPick, RivIduvu::Escape, RivIduvu::FreeSpinTrigger,
                                 RivIduvu::ScatterPick, RivIduvu::Escape}) {
            // The flag serves one spin: ChooseReelStops clears it, and the stops it picks are
            // shown and evaluated as a normal spin.
            machine.forceFeature = 1;
            machine.ChooseReelStops();
            EXPECT_EQ(machine.forceFeature, 0);
            machine.ShowStops(machine.stopTargets);
            machine.ClearWins();
            machine.EvaluateWins();
            EXPECT_EQ(machine.inGameBonusTriggered, 1);
            EXPECT_EQ(machine.featureKind, expected);
        }
        // Without the flag the stops are the generator's and nothing moves on.
        const int32_t outcome = machine.forcedOutcome;
        // Without the flag, forcedOutcome stays where the cycle left it.
        machine.ChooseReelStops();
        EXPECT_EQ(machine.forcedOutcome, outcome);
    }
}

TEST_F(RivIduvuRules, FeatureStartDelays) {
    TestRivIduvu machine(nullptr, 0);
    struct Case {
        uint8_t freeSpinsTriggered;
        int32_t inGameBonus, kind, delay;
    };
    for (const Case& c : {Case{0, 1, RivIduvu::ScatterPick, 3000}, Case{0, 1, RivIduvu::Escape, 3000},
                          Case{0, 1, RivIduvu::FreeSpinTrigger, 3000}, Case{1, 0, RivIduvu::ScatterPick, 0},
                          Case{0, 1, RivIduvu::PrisonerRun, 0}, Case{0, 1, RivIduvu::CopRun, 0}}) {
        // Each case sets all three inputs, so nothing carries over on the reused machine.
        // Triggered features wait 3000 ms, while free spins triggered alone and the PrisonerRun
        // and CopRun kinds start at once.
        machine.freeSpinsTriggered = c.freeSpinsTriggered;
        machine.inGameBonusTriggered = c.inGameBonus;
        machine.featureKind = c.kind;
        machine.SetFeatureStartDelay();
        EXPECT_EQ(machine.featureStartDelay, c.delay) << c.kind;
    }
}

} // namespace
