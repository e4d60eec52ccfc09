// "Zezod Azuvuzuv" rules: the line rule with and without the Album multiplier, the scatter, the
// trigger of both rounds, the strip sets and their DreamWorld changes, golden spins worked out from
// the tables, and the developer's forced stops.
#include <map>
#include <string>
#include <tuple>

#include "engine/FiveReelStatistics.h"
#include "tests/machines/ZezodAzuvuzuv/ZezodAzuvuzuvFixture.h"

namespace {

using ZezodRules = ZezodTest;
using M = ZezodAzuvuzuvSlotGameClass;
using namespace ZezodAzuvuzuv;

TEST_F(ZezodRules, IdentityAndSettings) {
    TestZezod machine(nullptr, 0);
    EXPECT_STREQ(machine.GetTitle(), "Zezod Azuvuzuv");
    EXPECT_EQ(machine.gameId, 36);
    EXPECT_EQ(machine.lineCount, 9);
    EXPECT_EQ(machine.scatterLineIndex, 9);
    EXPECT_EQ(machine.bonusLineIndex, 10);
    EXPECT_EQ(machine.freeSpinLineIndex, 11);
    EXPECT_EQ(machine.payTablePageCount, 3);
    EXPECT_EQ(machine.scatterSymbol, 9);
    EXPECT_EQ(machine.bonusSymbol, 13);
    EXPECT_EQ(machine.freeSpinSymbol, 10);
    EXPECT_EQ(machine.wildSymbol, 14);
    EXPECT_EQ(machine.featureStartDelay, 3000);
    EXPECT_EQ(machine.multiplier, 1);
    EXPECT_TRUE(machine.UsesLongPaylineArt());
    EXPECT_EQ(machine.sessionStats[0].words[StatisticsWord::GameId], 36);
    EXPECT_EQ(machine.sessionStats[1].words[StatisticsWord::GameId], 36);
    char text[32];
    machine.GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "ZEZOD AZUVUZUV!");
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "CLUB MUSIC!");
}

// One payline and what the machine should make of it. The test scales pay by the credits bet per
// line it sets. run is what EvaluatePayline returns, and symbol is checked only when pay is
// nonzero.
struct LineCase {
    PaylineSymbols symbols;
    int32_t pay; // per credit bet per line, before any multiplier
    int32_t symbol;
    int32_t run;
    bool wildInWin;
};

// The same rows feed both the plain line test and the Album test, so each must hold at any bet and
// factor. For example, {14,14,14,6,3} is a four-run of 6 paying 250, which beats the 50 the next
// row shows for three Wilds, so symbol 6 wins and the Wild counts as helping.
const LineCase LineCases[] = {
    // The Turntable alone pays one and two of a kind.
    {{6, 1, 2, 3, 4}, 2, 6, 1, false},
    {{6, 14, 1, 2, 3}, 5, 6, 2, true},
    // Three Spotlights tie two Wilds: the symbol run takes it and the Wild counts as helping.
    {{14, 14, 5, 3, 3}, 10, 5, 3, true},
    {{14, 14, 4, 4, 3}, 150, 4, 4, true},
    {{14, 14, 14, 6, 3}, 250, 6, 4, true},
    {{14, 14, 14, 8, 3}, 50, 14, 3, false},
    {{14, 14, 14, 14, 14}, 5000, 14, 5, false},
    // The Scatter and the Bonus end a run of Wilds; one Wild pays nothing.
    {{14, 9, 5, 5, 5}, 0, 0, 0, false},
    {{14, 14, 10, 1, 1}, 10, 14, 2, false},
    {{10, 14, 1, 1, 1}, 0, 0, 0, false},
    {{9, 9, 9, 9, 9}, 0, 0, 0, false},
    {{14, 11, 11, 1, 1}, 0, 0, 0, false},
    // Rows of the pay table.
    {{1, 1, 1, 2, 2}, 5, 1, 3, false},
    {{2, 2, 2, 2, 1}, 75, 2, 4, false},
    {{3, 3, 3, 3, 3}, 130, 3, 5, false},
    {{4, 4, 4, 1, 1}, 20, 4, 3, false},
    {{5, 5, 5, 5, 1}, 35, 5, 4, false},
    {{6, 6, 6, 6, 6}, 1000, 6, 5, false},
    {{7, 7, 7, 1, 1}, 10, 7, 3, false},
    {{8, 8, 8, 8, 8}, 120, 8, 5, false},
    {{7, 7, 1, 1, 1}, 0, 0, 0, false},
};

// Every case is weighed on payline slot 4 at 9 lines of 3 credits, so a table pay of 150 must read
// 450 in both lineWins[4] and spinWin. ClearWins before each case keeps spinWin from carrying over
// from earlier rows.
TEST_F(ZezodRules, LineRule) {
    TestZezod machine(nullptr, 0);
    for (const LineCase& c : LineCases) {
        SCOPED_TRACE(::testing::PrintToString(c.symbols));
        machine.SetBet(9, 3);
        machine.ClearWins();
        // The return is the run that was paid, and 0 when the line pays nothing.
        EXPECT_EQ(machine.EvaluatePayline(c.symbols, 4), c.run);
        EXPECT_EQ(machine.lineWins[4], c.pay * 3);
        EXPECT_EQ(machine.spinWin, c.pay * 3);
        // A losing line has no winning symbol, so lineSymbol is only checked when something pays.
        if (c.pay) {
            EXPECT_EQ(machine.lineSymbol[4], c.symbol);
        }
        // Only whether wildInWin is zero or nonzero matters here.
        EXPECT_EQ(machine.wildInWin != 0, c.wildInWin);
    }
}

// In an Album round both pays are multiplied before they are weighed, and go to the round's pending
// win; a Performance round never multiplies.
TEST_F(ZezodRules, AlbumMultipliesBothPays) {
    // With a round running, line pays go to freeSpinWin, and spinWin must stay 0.
    TestZezod machine(nullptr, 0);
    machine.freeSpinsRunning = 1;
    // The multiplier is set once and stays 3 for both modes. Album is expected to apply it and
    // Performance is not, so the mode decides, not the field.
    machine.multiplier = 3;
    for (const auto& [mode, factor] : {std::pair{M::Album, 3}, std::pair{M::Performance, 1}}) {
        machine.featureMode = mode;
        for (const LineCase& c : LineCases) {
            SCOPED_TRACE(::testing::PrintToString(c.symbols) + " mode " + std::to_string(mode));
            machine.SetBet(9, 1);
            machine.ClearWins();
            // Slot 2 at 9 lines of 1 credit. For example, five Wilds read 5000 × 3 = 15000 in
            // Album and 5000 in Performance.
            EXPECT_EQ(machine.EvaluatePayline(c.symbols, 2), c.run);
            EXPECT_EQ(machine.lineWins[2], c.pay * factor);
            EXPECT_EQ(machine.freeSpinWin, c.pay * factor);
            EXPECT_EQ(machine.spinWin, 0);
            if (c.pay) {
                EXPECT_EQ(machine.lineSymbol[2], c.symbol);
            }
        }
    }
}

// The five-Wild counter moves only at 9 lines of 5 credits. At 4 credits, or at 8 lines, the line
// still pays 5000 per credit bet, but the count stays put.
TEST_F(ZezodRules, FiveWildsCountOnlyAtTheMaximumBet) {
    TestZezod machine(nullptr, 0);
    // The counter is read from whichever session block is current. Only its change across one
    // evaluation is compared, so earlier counts don't matter.
    auto fiveWildLines = [&] { return machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines]; };
    for (const auto& [lines, bet, counted] :
         {std::tuple{9, 5, 1}, std::tuple{9, 4, 0}, std::tuple{8, 5, 0}}) {
        SCOPED_TRACE(std::to_string(lines) + " x " + std::to_string(bet));
        const uint32_t before = fiveWildLines();
        machine.SetBet(lines, bet);
        machine.ClearWins();
        machine.EvaluatePayline({14, 14, 14, 14, 14}, 0);
        // The pay grows with the bet per line: 25000 at 5 credits, 20000 at 4.
        EXPECT_EQ(machine.lineWins[0], 5000 * bet);
        EXPECT_EQ(fiveWildLines() - before, static_cast<uint32_t>(counted));
    }
}

// Scatter pays here are multiples of the total bet, 9 × 2 = 18 credits: 3, 15 and 70 times it for
// three, four and five Scatters, and nothing for one or two.
TEST_F(ZezodRules, ScatterPaysTheTotalBetFromThreeAndTheAlbumMultiplierScalesIt) {
    TestZezod machine(nullptr, 0);
    struct Case {
        int32_t scatters;
        uint8_t album;
        int32_t pay; // x total bet
    };
    for (const Case& c : {Case{1, 0, 0}, Case{2, 0, 0}, Case{3, 0, 3}, Case{4, 0, 15}, Case{5, 0, 70},
                          Case{3, 1, 3 * 4}, Case{5, 1, 70 * 4}}) {
        SCOPED_TRACE(std::to_string(c.scatters) + (c.album ? " album" : ""));
        // The starting window holds only symbols 1 to 8, so the Scatters placed below are the only
        // ones.
        int32_t columns[ReelCount][RowCount] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 1}, {2, 3, 4}, {5, 6, 7}};
        // Scatters go on the first c.scatters reels, on row reel % 3: top, middle, bottom, then
        // top again. So scatters on any of the three rows are counted.
        for (int32_t reel = 0; reel < c.scatters; ++reel)
            columns[reel][reel % RowCount] = M::Scatter;
        machine.SetWindow(columns);
        machine.SetBet(9, 2);
        machine.ClearWins();
        // The multiplier of 4 and the Album mode are set every time, but they apply only when a
        // round is running. Five Scatters pay 70 × 18 = 1260 outside the round and 70 × 4 × 18 =
        // 5040 in it.
        machine.freeSpinsRunning = c.album;
        machine.featureMode = M::Album;
        machine.multiplier = 4;
        machine.PayScatters();
        EXPECT_EQ(machine.lineWins[9], c.pay * 18);
        EXPECT_EQ(c.album ? machine.freeSpinWin : machine.spinWin, c.pay * 18);
        // Reel 1's top cell always holds the first Scatter, and it is marked exactly when the
        // scatter pays.
        EXPECT_EQ(machine.winCells[0][0], c.pay > 0 ? 1 : 0);
    }
}

// Symbol 10 must show on reels 1 and 5. Symbol 11 on reel 3 then starts Album with 10 spins at
// multiplier 2, and symbol 12 starts Performance with 1 spin at multiplier 1. With both on reel 3,
// Album is chosen. Nothing triggers while free spins are running.
TEST_F(ZezodRules, TriggerChoosesTheRoundByTheSymbolOnReel3) {
    TestZezod machine(nullptr, 0);
    struct Case {
        const char* name;
        int32_t window[ReelCount][RowCount];
        uint8_t freeSpins;
        uint8_t triggered;
        int32_t mode;
        int32_t spins;
        int32_t multiplier;
    };
    const Case cases[] = {
        {"Album", {{1, 10, 2}, {3, 4, 5}, {11, 1, 2}, {3, 4, 5}, {1, 2, 10}}, 0, 1, M::Album, 10, 2},
        {"Performance",
         {{10, 1, 2}, {3, 4, 5}, {1, 2, 12}, {3, 4, 5}, {10, 2, 3}},
         0,
         1,
         M::Performance,
         1,
         1},
        {"both on reel 3",
         {{10, 1, 2}, {3, 4, 5}, {12, 2, 11}, {3, 4, 5}, {10, 2, 3}},
         0,
         1,
         M::Album,
         10,
         2},
        {"neither", {{10, 1, 2}, {3, 4, 5}, {1, 2, 3}, {3, 4, 5}, {10, 2, 3}}, 0, 0, -1, 0, 1},
        {"no Bonus on reel 5", {{10, 1, 2}, {3, 4, 5}, {11, 2, 3}, {3, 4, 5}, {1, 2, 3}}, 0, 0, -1, 0, 1},
        {"in free spins", {{1, 10, 2}, {3, 4, 5}, {11, 1, 2}, {3, 4, 5}, {1, 2, 10}}, 1, 0, -1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        machine.SetWindow(c.window);
        machine.SetBet(9, 1);
        machine.ClearWins();
        machine.freeSpinsRunning = c.freeSpins;
        // Each case starts in the other mode from the one it expects, or in Performance when none
        // is expected. A trigger must then overwrite featureMode, and a miss must leave it alone.
        machine.featureMode = M::Performance == c.mode ? M::Album : M::Performance;
        const int32_t modeBefore = machine.featureMode;
        machine.freeSpinsLeft = 0;
        machine.multiplier = 1;
        // A nonzero losingSpins shows that a trigger resets it to 0 and a miss keeps it.
        machine.losingSpins = 3;
        machine.CheckBonusTrigger();
        EXPECT_EQ(machine.freeSpinsTriggered, c.triggered);
        EXPECT_EQ(machine.featureMode, c.triggered ? c.mode : modeBefore);
        EXPECT_EQ(machine.freeSpinsLeft, c.spins);
        EXPECT_EQ(machine.multiplier, c.multiplier);
        EXPECT_EQ(machine.losingSpins, c.triggered ? 0 : 3);
        // bonusTriggered stays 0 in every case, so this trigger is reported through
        // freeSpinsTriggered alone.
        EXPECT_EQ(machine.bonusTriggered, 0);
        // Summing every marked cell checks that exactly the three trigger symbols are marked, and
        // nothing else.
        int32_t marked = 0;
        for (const auto& reel : machine.winCells)
            for (int32_t cell : reel)
                marked += cell;
        // Bonus on reels 1 and 5 and the chosen symbol on reel 3; nothing is paid for them.
        EXPECT_EQ(marked, c.triggered ? 3 : 0);
        EXPECT_EQ(machine.spinWin, 0);
    }
}

// One window per set, worked out from the strips and the pay table: the bottom row of each reel on
// its stop.
struct GoldenSpin {
    const char* name;
    uint8_t dreamWorld;
    uint8_t freeSpinsTriggered;
    int32_t mode;
    // One stop index per reel, given to ShowStops.
    int32_t stops[ReelCount];
    // The window the stops must produce, checked before any win is weighed, so a wrong strip set
    // fails here first.
    int32_t window[ReelCount][RowCount];
    // Keys are line numbers from 1, while lineWins is indexed from 0.
    std::map<int32_t, std::pair<int32_t, int32_t>> lines; // line number: credits, symbol
    // Credits expected in the scatter slot, lineWins[9].
    int32_t scatter;
    // Expected spinWin: the line pays plus the scatter pay.
    int32_t total;
};

// The pays are in credits at 9 lines of 1 credit, so they are table pays. "base with three
// Scatters" sums three lines of 2 with 3 × 9 for the Scatters, giving 33. Album and Performance
// windows are checked in spinWin with no multiplier.
TEST_F(ZezodRules, GoldenSpins) {
    const GoldenSpin spins[] = {
        {"base, real",
         0,
         0,
         M::Album,
         {31, 48, 13, 31, 1},
         {{14, 5, 9}, {5, 6, 8}, {5, 3, 9}, {8, 5, 3}, {2, 7, 4}},
         {{2, {10, 5}}, {4, {5, 6}}},
         0,
         15},
        {"base, dream",
         1,
         0,
         M::Album,
         {20, 9, 17, 56, 16},
         {{4, 6, 14}, {6, 3, 5}, {4, 11, 8}, {5, 7, 4}, {14, 4, 10}},
         {{1, {2, 6}}, {8, {5, 6}}, {9, {2, 6}}},
         0,
         9},
        {"base with three Scatters",
         0,
         0,
         M::Album,
         {8, 14, 44, 43, 32},
         {{1, 6, 5}, {1, 9, 5}, {3, 9, 1}, {4, 3, 9}, {5, 3, 7}},
         {{1, {2, 6}}, {8, {2, 6}}, {9, {2, 6}}},
         3 * 9,
         6 + 27},
        {"Album, real",
         0,
         1,
         M::Album,
         {21, 21, 37, 40, 25},
         {{6, 3, 5}, {6, 1, 8}, {2, 4, 5}, {8, 2, 1}, {7, 2, 1}},
         {{2, {5, 6}}, {4, {2, 6}}, {6, {5, 6}}},
         0,
         12},
        {"Album, dream",
         1,
         1,
         M::Album,
         {22, 7, 32, 2, 45},
         {{3, 5, 6}, {3, 8, 1}, {5, 9, 7}, {7, 4, 7}, {9, 8, 7}},
         {{3, {2, 6}}, {5, {2, 6}}, {7, {2, 6}}},
         0,
         6},
        {"Performance",
         1,
         1,
         M::Performance,
         {51, 2, 53, 46, 48},
         {{5, 2, 14}, {7, 1, 6}, {14, 8, 3}, {8, 7, 9}, {4, 6, 14}},
         {{3, {5, 6}}, {5, {5, 1}}, {7, {5, 6}}},
         0,
         15},
    };
    for (const GoldenSpin& spin : spins) {
        SCOPED_TRACE(spin.name);
        // A new machine for each spin keeps state from the previous spin out.
        TestZezod machine(nullptr, 0);
        machine.featureMode = spin.mode;
        // featureMode and freeSpinsTriggered are set before Ready. These are the flags the strip
        // test shows choose the Album and Performance strips. The flag must still read 0 once the
        // wins are weighed.
        machine.freeSpinsTriggered = spin.freeSpinsTriggered;
        // The last argument carries the spin's DreamWorld flag, which picks between the RealWorld
        // and DreamWorld strips.
        machine.Ready(1000, 9, 1, spin.dreamWorld);
        machine.ShowStops(spin.stops);
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                EXPECT_EQ(machine.reelWindow[reel][row], spin.window[reel][row]) << reel << " " << row;
        machine.ClearWins();
        machine.EvaluateWins();
        for (int32_t line = 1; line <= 9; ++line) {
            const auto found = spin.lines.find(line);
            EXPECT_EQ(machine.lineWins[line - 1], found == spin.lines.end() ? 0 : found->second.first)
                << line;
            if (found != spin.lines.end()) {
                EXPECT_EQ(machine.lineSymbol[line - 1], found->second.second);
            }
        }
        EXPECT_EQ(machine.lineWins[9], spin.scatter);
        EXPECT_EQ(machine.spinWin, spin.total);
        // None of these windows starts a round, and no round starts inside one.
        EXPECT_EQ(machine.freeSpinsTriggered, 0);
    }
}

TEST_F(ZezodRules, StripSetsFollowTheFlagsAndTheDreamWorldChanges) {
    TestZezod machine(nullptr, 0);
    auto differences = [](const int32_t(&a)[ReelCount][StripLength],
                          const int32_t(&b)[ReelCount][StripLength]) {
        int32_t count = 0;
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t position = 0; position < StripLength; ++position)
                count += a[reel][position] != b[reel][position];
        return count;
    };
    // The DreamWorld base strips differ from the RealWorld ones in 16 places, and the Album strips
    // in 7. Each listed change must match both tables at its place.
    EXPECT_EQ(differences(BaseStrips, BaseDreamWorldStrips.reels), 16);
    EXPECT_EQ(differences(AlbumStrips, AlbumDreamWorldStrips.reels), 7);
    for (const StripChange& change : BaseDreamWorldChanges) {
        // change.reel counts from 1, so it is lowered to index the arrays.
        EXPECT_EQ(BaseStrips[change.reel - 1][change.position], change.realWorld);
        EXPECT_EQ(BaseDreamWorldStrips.reels[change.reel - 1][change.position], change.dreamWorld);
    }
    for (const StripChange& change : AlbumDreamWorldChanges) {
        EXPECT_EQ(AlbumStrips[change.reel - 1][change.position], change.realWorld);
        EXPECT_EQ(AlbumDreamWorldStrips.reels[change.reel - 1][change.position], change.dreamWorld);
    }
    // The DreamWorld Album reel 5 keeps its Multipliers at 7 and 34 only; no other reel has any.
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t position = 0; position < StripLength; ++position) {
            // Reel index 4 is reel 5.
            const bool multiplierHere = reel == 4 && (position == 7 || position == 34);
            EXPECT_EQ(AlbumDreamWorldStrips.reels[reel][position] == M::Multiplier, multiplierHere);
        }

    // mode goes into balanceMode. expected points at the full reel table the strips must equal.
    struct Case {
        uint8_t mode;
        uint8_t triggered;
        uint8_t running;
        int32_t featureMode;
        const int32_t (*expected)[StripLength];
    };
    // Outside a round, balanceMode alone picks the base or DreamWorld base strips, even with
    // featureMode set. Either freeSpinsTriggered or freeSpinsRunning brings in the round's strips.
    // Album uses a RealWorld and a DreamWorld set, while Performance uses one set in both modes.
    for (const Case& c : {
             Case{0, 0, 0, M::Performance, BaseStrips},
             Case{1, 0, 0, M::Performance, BaseDreamWorldStrips.reels},
             Case{0, 1, 0, M::Album, AlbumStrips},
             Case{1, 0, 1, M::Album, AlbumDreamWorldStrips.reels},
             Case{0, 1, 0, M::Performance, PerformanceStrips},
             Case{1, 0, 1, M::Performance, PerformanceStrips},
         }) {
        SCOPED_TRACE(std::to_string(c.mode) + std::to_string(c.triggered) + std::to_string(c.running) +
                     std::to_string(c.featureMode));
        machine.balanceMode = c.mode;
        machine.freeSpinsTriggered = c.triggered;
        machine.freeSpinsRunning = c.running;
        machine.featureMode = c.featureMode;
        // Rebuilds reelStrips from the flags just set. The table is compared cell by cell with the
        // expected set.
        machine.InitReelStrips();
        int32_t mismatches = 0;
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t position = 0; position < StripLength; ++position)
                mismatches += machine.reelStrips[reel][position] != c.expected[reel][position];
        EXPECT_EQ(mismatches, 0);
    }
}

// A forced spin puts reels 1 and 5 on stop 17, and reel 3 on stop 17 or 28 for index 0 or 1. That
// lands Bonus on the middle rows of reels 1 and 5, with symbol 11 or 12 on reel 3. The same stops
// give the same symbols under both strip sets, and the index toggles 0, 1, 0.
TEST_F(ZezodRules, DeveloperForceAlternatesAlbumAndPerformanceInBothModes) {
    for (const uint8_t mode : {0, 1}) {
        SCOPED_TRACE(mode ? "DreamWorld" : "RealWorld");
        TestZezod machine(nullptr, 0);
        machine.Ready(1000, 9, 1, mode);
        machine.forcedOutcome = 0;
        for (const auto& [index, reel3, symbol, next] :
             {std::tuple{0, 17, 11, 1}, std::tuple{1, 28, 12, 0}, std::tuple{0, 17, 11, 1}}) {
            machine.forceFeature = 1;
            // ASSERT stops the loop at the first wrong index, so later rounds don't report
            // knock-on failures.
            ASSERT_EQ(machine.forcedOutcome, index);
            machine.ChooseReelStops();
            EXPECT_EQ(machine.stopTargets[0], 17);
            EXPECT_EQ(machine.stopTargets[2], reel3);
            EXPECT_EQ(machine.stopTargets[4], 17);
            EXPECT_EQ(machine.forcedOutcome, next);
            EXPECT_EQ(machine.forceFeature, 0);
            // Shows the chosen targets, so the window proves which symbols those stops land.
            machine.ShowStops(machine.stopTargets);
            EXPECT_EQ(machine.reelWindow[0][1], M::Bonus);
            EXPECT_EQ(machine.reelWindow[2][1], symbol);
            EXPECT_EQ(machine.reelWindow[4][1], M::Bonus);
        }
        // Any other index forces nothing and goes back to 0.
        machine.forcedOutcome = 5;
        machine.forceFeature = 1;
        machine.ChooseReelStops();
        EXPECT_EQ(machine.forcedOutcome, 0);
        EXPECT_EQ(machine.forceFeature, 0);
        // During free spins the byte waits for the first spin after the round.
        machine.freeSpinsRunning = 1;
        machine.forceFeature = 1;
        // Inside a round, ChooseReelStops leaves both forceFeature and forcedOutcome as they were.
        machine.ChooseReelStops();
        EXPECT_EQ(machine.forceFeature, 1);
        EXPECT_EQ(machine.forcedOutcome, 0);
    }
}

} // namespace
