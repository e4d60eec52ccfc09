// The reels, pays and triggers of "Zuvuzadod": the line rule with its Special, multiplier and doubling;
// the strip sets; golden spins on each set; the Wild scatter; the trigger and the forced outcomes.
#include <array>
#include <set>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "tests/machines/Dinosaurs/DinosaursFixture.h"

namespace {

using DinosaursRules = DinosaursTest;
using M = DinosaursSlotGameClass;

// Each case sets the free-spin flag, multiplier and doubling, then reads back the run length
// EvaluatePayline returns with the pay and symbol it leaves in slot 0. A Wild run and a symbol run
// are both priced, and the larger pay wins. For example, Wild three (300) beats Nest five (15),
// and Trike five (450) beats Wild three. A tie goes to the symbol: Trike four and Wild three both
// pay 300, and Trike with a run of 4 is recorded.
TEST_F(DinosaursRules, TheLineRuleWeighsTheWildRunAgainstTheSymbolRun) {
    struct Case {
        const char* name;
        PaylineSymbols symbols;
        uint8_t freeSpins;
        int32_t multiplier;
        uint8_t doubled;
        int32_t pays;
        int32_t symbol;
        int32_t run;
    };
    // Unpaid cases expect symbol 0 and run 0. Doubling and the multiplier scale the winning pay,
    // for example 300 x 2 = 600 and 150 x 5 = 750. The multiplier counts only while free spins
    // run, so Trike three at multiplier 5 outside them stays 150.
    const Case cases[] = {
        {"Wild, Wild, Special ends the run unpaid",
         {M::Wild, M::Wild, M::Special, M::Bronto, M::Bronto},
         0,
         1,
         1,
         0,
         0,
         0},
        {"three Wilds beat Nest five",
         {M::Wild, M::Wild, M::Wild, M::Nest, M::Nest},
         0,
         1,
         0,
         300,
         M::Wild,
         3},
        {"Trike five beats three Wilds",
         {M::Wild, M::Wild, M::Wild, M::Trike, M::Trike},
         0,
         1,
         0,
         450,
         M::Trike,
         5},
        {"Trike four ties three Wilds",
         {M::Wild, M::Wild, M::Wild, M::Trike, M::Bronto},
         0,
         1,
         0,
         300,
         M::Trike,
         4},
        {"the Special blocks a Bronto line",
         {M::Bronto, M::Bronto, M::Special, M::Bronto, M::Bronto},
         0,
         1,
         1,
         0,
         0,
         0},
        {"a doubled spin doubles both pays",
         {M::Wild, M::Wild, M::Wild, M::Nest, M::Nest},
         0,
         1,
         1,
         600,
         M::Wild,
         3},
        {"a Wild stands in", {M::Raptor, M::Wild, M::Raptor, M::Stego, M::Stego}, 0, 1, 0, 30, M::Raptor, 3},
        {"free spins multiply both pays",
         {M::Wild, M::Wild, M::Wild, M::Nest, M::Nest},
         1,
         3,
         0,
         900,
         M::Wild,
         3},
        {"Trike three at multiplier 5",
         {M::Trike, M::Trike, M::Trike, M::Bronto, M::Nest},
         1,
         5,
         0,
         750,
         M::Trike,
         3},
        {"the multiplier waits for free spins",
         {M::Trike, M::Trike, M::Trike, M::Bronto, M::Nest},
         0,
         5,
         0,
         150,
         M::Trike,
         3},
        {"two of a kind pay nothing",
         {M::Trike, M::Trike, M::Bronto, M::Bronto, M::Bronto},
         0,
         1,
         0,
         0,
         0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh machine per case keeps one case's line slot, doubling or multiplier from leaking
        // into the next.
        TestDinosaurs machine(nullptr, 0);
        machine.Ready();
        machine.freeSpinsRunning = c.freeSpins;
        machine.featureMultiplier = c.multiplier;
        machine.doubleWinActive = c.doubled;
        EXPECT_EQ(machine.EvaluatePayline(c.symbols, 0), c.run);
        EXPECT_EQ(machine.lineWins[0], c.pays);
        EXPECT_EQ(machine.lineSymbol[0], c.symbol);
    }
}

TEST_F(DinosaursRules, FiveWildsOnALineCountOnlyAtTheMaximumBet) {
    // At bet 5 and at bet 4 the line pays 3500 times the bet either way; only the FiveWildLines
    // statistics word tells the two apart, counting 1 at bet 5 and 0 at bet 4.
    for (const auto& [bet, counted] : {std::pair{5, 1u}, std::pair{4, 0u}}) {
        SCOPED_TRACE(bet);
        TestDinosaurs machine(nullptr, 0);
        machine.Ready(1000, 20, bet);
        machine.EvaluatePayline({M::Wild, M::Wild, M::Wild, M::Wild, M::Wild}, 0);
        EXPECT_EQ(machine.lineWins[0], 3500 * bet);
        EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines], counted);
    }
}

// One machine is reused across the cases, so InitReelStrips must choose its set from the balance
// mode and both free-spin flags as they stand, not from earlier state.
TEST_F(DinosaursRules, EachBalanceModeAndTheFeatureSpinOnTheirOwnSet) {
    TestDinosaurs machine(nullptr, 0);
    struct Case {
        const char* name;
        uint8_t mode;
        uint8_t triggered;
        uint8_t running;
        // Points at the five reels of the expected set, each StripLength symbols long.
        const int32_t (*strips)[StripLength];
    };
    const Case cases[] = {
        {"base", 0, 0, 0, Dinosaurs::BaseStrips},
        {"DreamWorld", 1, 0, 0, Dinosaurs::DreamWorldStrips.reels},
        {"free spins triggered", 0, 1, 0, Dinosaurs::FreeSpinStrips.reels},
        {"free spins running", 0, 0, 1, Dinosaurs::FreeSpinStrips.reels},
        {"DreamWorld free spins", 1, 1, 0, Dinosaurs::DreamWorldFreeSpinStrips.reels},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        machine.balanceMode = c.mode;
        machine.freeSpinsTriggered = c.triggered;
        machine.freeSpinsRunning = c.running;
        machine.InitReelStrips();
        std::vector<int32_t> specials;
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t position = 0; position < StripLength; ++position) {
                EXPECT_EQ(machine.reelStrips[reel][position], c.strips[reel][position]);
                const int32_t symbol = machine.reelStrips[reel][position];
                // Any Special must sit on reel 3 (index 2); its positions are collected to compare
                // with the expected list below.
                if (symbol == M::Special) {
                    EXPECT_EQ(reel, 2);
                    specials.push_back(position);
                }
                // A reel never shows two of the Wild and the Special at once.
                if (symbol != M::Wild && symbol != M::Special) continue;
                // Checking the two positions after each Wild or Special, wrapping past the strip
                // end, covers every pair within three consecutive positions, so no window of three
                // rows can show two of them.
                for (int32_t next = 1; next <= 2; ++next) {
                    const int32_t other = machine.reelStrips[reel][(position + next) % StripLength];
                    EXPECT_TRUE(other != M::Wild && other != M::Special) << reel << " " << position;
                }
            }
        // The free-spin sets hold no Special at all; the DreamWorld base set holds one more than
        // the plain base set, at 53.
        const bool freeSpinSet = c.triggered || c.running;
        const std::vector<int32_t> expected = freeSpinSet ? std::vector<int32_t>{}
                                              : c.mode    ? std::vector<int32_t>{9, 43, 53}
                                                          : std::vector<int32_t>{9, 43};
        EXPECT_EQ(specials, expected);
    }
    // The DreamWorld changes, written out.
    EXPECT_EQ(Dinosaurs::DreamWorldStrips.reels[2][12], M::Wild);
    // Reel 3 of the DreamWorld base set holds Wilds at 12, 29 and 34; the 34 is what puts four
    // Wilds on the middle row in the DreamWorld golden spin.
    EXPECT_EQ(Dinosaurs::DreamWorldStrips.reels[2][29], M::Wild);
    EXPECT_EQ(Dinosaurs::DreamWorldStrips.reels[2][34], M::Wild);
    // The only difference checked between the two free-spin sets: reel 2 at 39 is a Wild in
    // DreamWorld and symbol 2 (Dimetro) otherwise.
    EXPECT_EQ(Dinosaurs::DreamWorldFreeSpinStrips.reels[1][39], M::Wild);
    EXPECT_EQ(Dinosaurs::FreeSpinStrips.reels[1][39], 2);
}

TEST_F(DinosaursRules, StopTenShowsTheWildsAroundTheSpecialInBothBaseSets) {
    for (uint8_t mode : {0, 1}) {
        SCOPED_TRACE(static_cast<int>(mode));
        TestDinosaurs machine(nullptr, 0);
        machine.Ready(1000, 20, 1, mode);
        // Stop 10 is the stop the forced outcomes give their reels, so the row layout checked here
        // is what a forced spin shows.
        machine.ShowStops({10, 10, 10, 10, 10});
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            const int32_t middle = reel == 2 ? M::Special : M::Wild;
            EXPECT_EQ(machine.reelWindow[reel][0], M::Ptero);
            EXPECT_EQ(machine.reelWindow[reel][1], middle);
            EXPECT_EQ(machine.reelWindow[reel][2], M::Parasaur);
        }
    }
}

// Golden spins worked out by hand at 1 credit on 20 lines.
TEST_F(DinosaursRules, GoldenSpinsOnEachSet) {
    struct Case {
        const char* name;
        uint8_t mode;
        uint8_t freeSpins;
        int32_t feature;
        int32_t multiplier;
        int32_t stops[ReelCount];
        int32_t total;
        int32_t scatter;
        std::vector<std::pair<int32_t, int32_t>> lines; // line index, pay
        uint8_t triggered;
    };
    // Each total is the listed line pays plus the scatter. For example, the base case has 40 x 4 +
    // 8 x 3 = 184 on lines and 120 scatter, giving 304, and DreamWorld has 1592 on lines and 300
    // scatter, giving 1892.
    const Case cases[] = {
        // Ptero, Wild, Parasaur on reels 1, 2 and 4, the Special on reel 3, Nest / Stego / Bronto on reel 5:
        // the top row Ptero four and the bottom row Parasaur four, doubled; three Wilds scatter 3 x 20,
        // doubled; the middle row Wild, Wild, Special pays nothing.
        {"base: Special and three Wilds",
         0,
         0,
         0,
         1,
         {10, 10, 10, 10, 0},
         304,
         120,
         {{1, 40}, {2, 8}, {11, 40}, {12, 8}, {17, 40}, {18, 8}, {19, 40}},
         1},
        // DreamWorld reel 3 holds a Wild at 34: the middle row is four Wilds and a Stego (Wild four, 1500,
        // beats Stego five, 60), and four Wilds scatter 15 x 20.
        {"DreamWorld: four Wilds",
         1,
         0,
         0,
         1,
         {10, 10, 35, 10, 0},
         1892,
         300,
         {{0, 1500},
          {5, 10},
          {6, 2},
          {7, 10},
          {8, 2},
          {9, 20},
          {10, 4},
          {13, 20},
          {14, 4},
          {17, 10},
          {18, 10}},
         0},
        // The free-spin set at x 3: the top row Ptero five (30 x 3); the three Wilds scatter unmultiplied.
        {"3X free spins",
         0,
         1,
         M::ThreeXFreeSpins,
         3,
         {10, 10, 10, 10, 10},
         450,
         60,
         {{0, 18},
          {1, 90},
          {2, 18},
          {5, 30},
          {6, 6},
          {8, 6},
          {9, 90},
          {10, 18},
          {12, 18},
          {13, 30},
          {14, 18},
          {18, 18},
          {19, 30}},
         0},
        // Reel 3 wild on every line: Trike, Trike, (Trike), Ptero, Ptero pays Trike three on three lines.
        // DreamWorld's free spins hold one more Wild, on reel 2 at 39: Dimetro, Wild, Dimetro makes two
        // Dimetro threes (5 x 2) and Bronto, Wild, Bronto a Bronto three (10 x 2) at multiplier 2.
        {"DreamWorld +1X spins",
         1,
         1,
         M::PlusOneXSpins,
         2,
         {45, 40, 26, 57, 7},
         40,
         0,
         {{11, 10}, {13, 20}, {17, 10}},
         0},
        {"Reel 3 Wild spins",
         0,
         1,
         M::Reel3WildSpins,
         1,
         {56, 30, 48, 55, 50},
         450,
         0,
         {{0, 150}, {17, 150}, {18, 150}},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDinosaurs machine(nullptr, 0);
        machine.Ready(1000, 20, 1, c.mode);
        machine.freeSpinsRunning = c.freeSpins;
        machine.featureMode = c.feature;
        machine.featureMultiplier = c.multiplier;
        // Ready built the strips before the free-spin flag and kind were set, so this second call
        // is needed to switch to the free-spin set.
        machine.InitReelStrips();
        machine.EvaluateStops(c.stops);
        // A free spin's result accumulates in freeSpinWin, a base spin's in spinWin; checking the
        // wrong one would read zero.
        EXPECT_EQ(c.freeSpins ? machine.freeSpinWin : machine.spinWin, c.total);
        EXPECT_EQ(machine.lineWins[20], c.scatter);
        std::vector<std::pair<int32_t, int32_t>> paid;
        for (int32_t line = 0; line < 20; ++line)
            if (machine.lineWins[line]) paid.emplace_back(line, machine.lineWins[line]);
        EXPECT_EQ(paid, c.lines);
        // Only the base case triggers: the free-spin sets hold no Special, and DreamWorld's base
        // spin here shows none.
        EXPECT_EQ(machine.freeSpinsTriggered, c.triggered);
    }
}

TEST_F(DinosaursRules, TheSpecialDoublesABaseSpinAndTriggersWithTwoWilds) {
    struct Case {
        const char* name;
        int32_t stops[ReelCount];
        int32_t total;
        uint8_t doubled;
        uint8_t triggered;
        int32_t triggerSymbols;
    };
    const Case cases[] = {
        // The Special with one Wild: Ptero four on line 13 and Ptero three on line 19, doubled.
        {"one Wild", {6, 9, 45, 5, 63}, 60, 1, 0, 0},
        {"two Wilds", {10, 10, 10, 0, 0}, 92, 1, 1, 3},
        {"three Wilds", {10, 10, 10, 10, 0}, 304, 1, 1, 4},
        {"four Wilds", {10, 10, 10, 10, 10}, 876, 1, 1, 5},
        {"no Special", {48, 49, 57, 23, 8}, 150, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case is repeated for all three kinds, seeded so the trigger's draw modulo 3 picks
        // that kind; the pays must not depend on it.
        for (int32_t kind = 0; kind < 3; ++kind) {
            TestDinosaurs machine(nullptr, 0);
            machine.Ready();
            SeedNextKind(kind);
            machine.EvaluateStops(c.stops);
            EXPECT_EQ(machine.spinWin, c.total);
            EXPECT_EQ(machine.doubleWinActive, c.doubled);
            EXPECT_EQ(machine.freeSpinsTriggered, c.triggered);
            // The Special's trigger raises only the free-spin flag, never either of the other
            // bonus flags.
            EXPECT_EQ(machine.bonusTriggered, 0);
            EXPECT_EQ(machine.inGameBonusTriggered, 0);
            if (!c.triggered) continue;
            EXPECT_EQ(machine.featureMode, kind);
            // The award row is the trigger symbols less 3; for example, four Wilds (5 symbols) in
            // kind 1 give index 2 and 10 spins. Kind 0 always gives 20 spins at multiplier 3.
            const int32_t award = c.triggerSymbols - 3;
            const int32_t spins[3][3] = {{20, 20, 20}, {5, 7, 10}, {8, 10, 13}};
            const int32_t multipliers[3] = {3, 1, 1};
            EXPECT_EQ(machine.freeSpinsLeft, spins[kind][award]);
            EXPECT_EQ(machine.featureMultiplier, multipliers[kind]);
            // The Wilds and the Special are marked.
            for (int32_t reel = 0; reel < ReelCount; ++reel)
                for (int32_t row = 0; row < RowCount; ++row) {
                    const int32_t symbol = machine.reelWindow[reel][row];
                    if (symbol == M::Wild || symbol == M::Special) {
                        EXPECT_TRUE(machine.winCells[reel][row]);
                    }
                }
        }
    }
}

TEST_F(DinosaursRules, ForcedOutcomesStopReelsAtTenAndAlwaysClearTheCheat) {
    // Outcomes 0 to 2 force three neighbouring reels, outcome 3 forces reel 3 alone, and outcomes
    // 4 to 6 force none.
    const std::set<int32_t> forced[7] = {{0, 1, 2}, {1, 2, 3}, {2, 3, 4}, {2}, {}, {}, {}};
    for (int32_t outcome = 0; outcome < 7; ++outcome) {
        SCOPED_TRACE(outcome);
        TestDinosaurs machine(nullptr, 0);
        machine.forceFeature = 1;
        machine.forcedOutcome = outcome;
        SeedRandom(77);
        RandomGenerator mirror;
        mirror.Seed(77);
        machine.ChooseReelStops();
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            // The mirror draws once per reel even where the reel is forced, so the machine must
            // consume a draw for every reel in order. For outcome 0, reels 4 and 5 take the fourth
            // and fifth values. The mask keeps each stop within 0 to 63.
            const int32_t drawn = static_cast<int32_t>(mirror.NextUInt32() & 63);
            EXPECT_EQ(machine.stopTargets[reel], forced[outcome].count(reel) ? 10 : drawn);
        }
        // The flag is cleared for every outcome, including those that force no reel.
        EXPECT_EQ(machine.forceFeature, 0);
    }
}

TEST_F(DinosaursRules, ReelThreeIsWildOnTheLinesOnlyInItsKind) {
    TestDinosaurs machine(nullptr, 0);
    machine.Ready();
    // Reel 3 shows only symbol 3 (Nest) and the other reels only symbol 1 (Bronto).
    machine.SetWindow({{1, 1, 1}, {1, 1, 1}, {3, 3, 3}, {1, 1, 1}, {1, 1, 1}});
    for (const auto& [mode, running, expected] :
         {std::tuple{M::Reel3WildSpins, 1, M::Wild}, std::tuple{M::Reel3WildSpins, 0, M::Nest},
          std::tuple{M::ThreeXFreeSpins, 1, M::Nest}}) {
        // Reel 3 reads as Wild only when the Reel 3 Wild kind is set and free spins are running;
        // either condition alone leaves it Nest.
        machine.featureMode = mode;
        machine.freeSpinsRunning = static_cast<uint8_t>(running);
        EXPECT_EQ(machine.LineCellSymbol(2, 1), expected);
    }
    // Bronto, Bronto, (Nest), Bronto, Bronto pays Bronto five; reel 3's own symbols stay for the scatter.
    machine.featureMode = M::Reel3WildSpins;
    machine.freeSpinsRunning = 1;
    machine.ClearWins();
    machine.EvaluateWins();
    EXPECT_EQ(machine.lineWins[0], 30);
    EXPECT_EQ(machine.lineSymbol[0], M::Bronto);
}

} // namespace
