// "Vazod Avedo" rules: the line rule with its wild multiplier, golden spins in both strip sets worked out
// by hand from the machine's tables, the bonus trigger, the guaranteed-bonus stops and the developer
// force.
#include <array>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "tests/machines/VazodAvedo/VazodAvedoFixture.h"

namespace {

using VazodAvedoRules = VazodAvedoTest;
using M = VazodAvedoSlotGameClass;

// The 25 paylines take indices 0 to 24, and the pseudo-lines follow: scatter at 25, bonus at 26,
// in-game bonus at 27 and free spins at 28.
TEST_F(VazodAvedoRules, IdentityAndSettings) {
    TestVazodAvedo machine(nullptr, 0);
    EXPECT_STREQ(machine.GetTitle(), "Vazod Avedo");
    EXPECT_EQ(machine.gameId, 52);
    EXPECT_EQ(machine.lineCount, 25);
    EXPECT_EQ(machine.scatterLineIndex, 25);
    EXPECT_EQ(machine.bonusLineIndex, 26);
    EXPECT_EQ(machine.inGameBonusLineIndex, 27);
    EXPECT_EQ(machine.freeSpinLineIndex, 28);
    EXPECT_EQ(machine.payTablePageCount, 3);
    EXPECT_EQ(machine.scatterSymbol, 9);
    EXPECT_EQ(machine.bonusSymbol, 10);
    EXPECT_EQ(machine.wildSymbol, 11);
    EXPECT_EQ(machine.inGameBonusSymbol, 11);
    EXPECT_TRUE(machine.UsesLongPaylineArt());
    EXPECT_EQ(machine.countUpLoopPeriodMs, 375.0);
    // Both session statistics blocks, index 0 and index 1, must carry game id 52.
    EXPECT_EQ(machine.sessionStats[0].words[StatisticsWord::GameId], 52);
    EXPECT_EQ(machine.sessionStats[1].words[StatisticsWord::GameId], 52);
    char text[40];
    machine.GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "VAZOD AVEDO!");
    // Marquee text 1 must be exactly 25 characters long and end in '!', which fits the 40-byte
    // buffer.
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_EQ(std::string(text).size(), 25u);
    EXPECT_EQ(text[24], '!');
}

TEST_F(VazodAvedoRules, WildMultiplierIsDrawnBeforeEverySpinFromOneToThree) {
    TestVazodAvedo machine(nullptr, 0);
    // The machine's generator and the twin get the same seed, so the twin reproduces each draw.
    // Each RestartAnimations takes one draw and sets draw % 3 + 1; a draw of 7 gives 2, for
    // example. Sixty spins must show all three values.
    SeedRandom(77);
    RandomGenerator twin;
    twin.Seed(77);
    std::set<int32_t> seen;
    for (int spin = 0; spin < 60; ++spin) {
        machine.RestartAnimations();
        EXPECT_EQ(machine.wildMultiplier, static_cast<int32_t>(twin.NextUInt32() % 3) + 1);
        seen.insert(machine.wildMultiplier);
    }
    EXPECT_EQ(seen, (std::set<int32_t>{1, 2, 3}));
}

TEST_F(VazodAvedoRules, LineRule) {
    TestVazodAvedo machine(nullptr, 0);
    struct Case {
        PaylineSymbols symbols;
        int32_t multiplier;
        int32_t pay; // per credit bet per line, multiplier applied
        int32_t symbol;
        int32_t run;
        bool wildInWin;
    };
    // Worked case: in {11, 11, 11, 6, 6} at x2, the wilds stand in for King, and King x 5 pays 300
    // against 50 for wilds x 3. The King win is kept, multiplied to 600, and then scaled by the
    // bet of 3 per line.
    for (const Case& c : {
             // Two wilds pay nothing, so a scatter after them leaves the line empty; a wild never stands
             // in for the Bonus symbol, which neither pays nor triggers after wilds.
             Case{{11, 11, 9, 1, 1}, 3, 0, 0, 0, false},
             Case{{11, 11, 10, 10, 10}, 3, 0, 0, 0, false},
             Case{{10, 11, 10, 10, 10}, 3, 0, 0, 0, false},
             // Three wilds and two Kings: King x 5 times the multiplier beats wilds x 3.
             Case{{11, 11, 11, 6, 6}, 1, 300, 6, 5, true},
             Case{{11, 11, 11, 6, 6}, 2, 600, 6, 5, true},
             Case{{11, 11, 11, 6, 6}, 3, 900, 6, 5, true},
             // The comparison comes first: Queen x 4 (25) loses to wilds x 3 (50) even at x 3, and a
             // win of wilds alone is never multiplied.
             Case{{11, 11, 11, 8, 2}, 3, 50, 11, 3, false},
             Case{{11, 11, 11, 1, 2}, 3, 180, 1, 4, true},
             Case{{11, 11, 11, 11, 11}, 3, 2500, 11, 5, false},
             Case{{11, 11, 11, 11, 7}, 2, 1000, 7, 5, true},
             // A helping wild in the middle multiplies; a line without one does not.
             Case{{6, 11, 6, 1, 1}, 2, 30, 6, 3, true},
             Case{{6, 6, 6, 2, 2}, 3, 15, 6, 3, false},
             // A line of Scatters pays nothing on the line.
             Case{{9, 9, 9, 9, 9}, 1, 0, 0, 0, false},
             // Rows of the pay table.
             Case{{3, 3, 1, 1, 1}, 1, 2, 3, 2, false},
             Case{{1, 1, 1, 1, 1}, 1, 350, 1, 5, false},
             Case{{2, 2, 2, 9, 2}, 1, 5, 2, 3, false},
             Case{{4, 4, 4, 4, 4}, 1, 150, 4, 5, false},
             Case{{5, 5, 5, 5, 1}, 1, 20, 5, 4, false},
             Case{{7, 7, 7, 7, 7}, 1, 500, 7, 5, false},
             Case{{8, 8, 8, 8, 3}, 1, 25, 8, 4, false},
         }) {
        SCOPED_TRACE(::testing::PrintToString(c.symbols) + " x" + std::to_string(c.multiplier));
        // Three credits per line scale every listed pay by 3. EvaluatePayline returns the run
        // length, and ClearWins makes spinWin equal this one line's win.
        machine.SetBet(25, 3);
        machine.ClearWins();
        machine.wildMultiplier = c.multiplier;
        EXPECT_EQ(machine.EvaluatePayline(c.symbols, 4), c.run);
        EXPECT_EQ(machine.lineWins[4], c.pay * 3);
        EXPECT_EQ(machine.spinWin, c.pay * 3);
        if (c.pay) {
            EXPECT_EQ(machine.lineSymbol[4], c.symbol);
        }
        EXPECT_EQ(machine.wildInWin != 0, c.wildInWin);
        // None of these lines starts with three Bonus symbols, so none may set the trigger.
        EXPECT_EQ(machine.bonusTriggered, 0);
    }

    // Three or more Bonus symbols from the left pay nothing and trigger, the run kept for the prizes.
    for (const auto& [symbols, run] :
         {std::pair{PaylineSymbols{10, 10, 10, 1, 1}, 3}, std::pair{PaylineSymbols{10, 10, 10, 10, 10}, 5}}) {
        machine.ClearWins();
        EXPECT_EQ(machine.EvaluatePayline(symbols, 2), run);
        EXPECT_EQ(machine.bonusTriggered, 1);
        EXPECT_EQ(machine.lineSymbol[2], 10);
        EXPECT_EQ(machine.spinWin, 0);
    }
    machine.ClearWins();
    // The Ace in the middle cuts the Bonus run to two, so the call returns 0 and nothing triggers.
    EXPECT_EQ(machine.EvaluatePayline({10, 10, 1, 10, 10}, 2), 0);
    EXPECT_EQ(machine.bonusTriggered, 0);
}

// The pay is 2500 × bet at every stake, but the FiveWildLines counter in the current session block
// rises only at 25 lines × 5 per line; 25 × 4 and 20 × 5 leave it unchanged.
TEST_F(VazodAvedoRules, FiveWildsCountOnlyAtTheMaximumBet) {
    TestVazodAvedo machine(nullptr, 0);
    auto fiveWildLines = [&] { return machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines]; };
    for (const auto& [lines, bet, counted] :
         {std::tuple{25, 5, 1}, std::tuple{25, 4, 0}, std::tuple{20, 5, 0}}) {
        SCOPED_TRACE(std::to_string(lines) + " x " + std::to_string(bet));
        const uint32_t before = fiveWildLines();
        machine.SetBet(lines, bet);
        machine.ClearWins();
        machine.EvaluatePayline({11, 11, 11, 11, 11}, 0);
        EXPECT_EQ(machine.lineWins[0], 2500 * bet);
        EXPECT_EQ(fiveWildLines() - before, static_cast<uint32_t>(counted));
    }
}

TEST_F(VazodAvedoRules, StripSetsDifferOnlyWhereListed) {
    using namespace VazodAvedo;
    // reel, position, RealWorld symbol, DreamWorld symbol
    const std::set<std::array<int32_t, 4>> listed = {
        {0, 10, 8, 11}, {0, 52, 5, 11}, {0, 58, 11, 8}, {1, 15, 1, 11}, {2, 10, 8, 11},
        {2, 16, 6, 11}, {3, 15, 1, 11}, {3, 18, 11, 8}, {3, 20, 7, 2},  {3, 36, 6, 11},
        {4, 11, 5, 11}, {4, 32, 8, 11}, {4, 42, 11, 6}, {4, 45, 2, 5},
    };
    // Every strip position is compared, and each mismatch is recorded as reel, position, real
    // symbol, dream symbol. Set equality means exactly the fourteen listed positions differ, no
    // more and no fewer.
    std::set<std::array<int32_t, 4>> differing;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t position = 0; position < StripLength; ++position)
            if (RealWorldStrips[reel][position] != DreamWorldStrips[reel][position])
                differing.insert(
                    {reel, position, RealWorldStrips[reel][position], DreamWorldStrips[reel][position]});
    EXPECT_EQ(differing, listed);
}

// One spin evaluated on the window of its stop targets, with what the tables say it pays.
struct GoldenSpin {
    const char* name;
    uint8_t dreamWorld;
    // The stop positions handed to ShowStops, one per reel.
    int32_t stops[ReelCount];
    int32_t wildMultiplier;
    int32_t window[ReelCount][RowCount]; // top to bottom, as read off the strips
    // line number: credits per line bet (multiplier applied), symbol, run
    std::map<int32_t, std::tuple<int32_t, int32_t, int32_t>> lines;
    // Multiples of the total bet; at 25 lines × 2 the total is 50, so 3 means 150 credits on the
    // scatter pseudo-line.
    int32_t scatterTimesTotalBet;
    int32_t bonusLine; // the kept Bonus line, 0 for none
    int32_t bonusRun;
};

TEST_F(VazodAvedoRules, GoldenSpins) {
    const GoldenSpin spins[] = {
        {"wilds alone and helped",
         0,
         {59, 45, 45, 35, 62},
         2,
         {{7, 11, 6}, {11, 3, 2}, {11, 5, 2}, {10, 5, 3}, {4, 5, 2}},
         {{1, {4, 3, 2}},
          {2, {40, 7, 3}},
          {8, {10, 5, 3}},
          {12, {50, 11, 3}},
          {13, {10, 2, 3}},
          {18, {10, 3, 3}},
          {19, {4, 3, 2}},
          {23, {30, 6, 3}},
          {24, {4, 3, 2}},
          {25, {4, 3, 2}}},
         0,
         0,
         0},
        {"five Aces with wilds, dream",
         1,
         {11, 10, 15, 11, 33},
         2,
         {{1, 11, 5}, {2, 1, 8}, {9, 11, 1}, {1, 1, 5}, {4, 11, 10}},
         {{1, {700, 1, 5}},
          {4, {60, 1, 4}},
          {8, {10, 2, 3}},
          {9, {20, 8, 3}},
          {14, {120, 1, 4}},
          {19, {700, 1, 5}},
          {24, {120, 1, 4}},
          {25, {40, 1, 3}}},
         0,
         0,
         0},
        {"three scatters, real",
         0,
         {39, 40, 17, 9, 9},
         3,
         {{4, 1, 9}, {1, 9, 4}, {1, 6, 7}, {6, 9, 1}, {6, 2, 1}},
         {{12, {20, 1, 3}}},
         3,
         0,
         0},
        {"three scatters, dream: a wild on reel 3",
         1,
         {39, 40, 17, 9, 9},
         3,
         {{4, 1, 9}, {1, 9, 4}, {1, 11, 7}, {6, 9, 1}, {6, 2, 1}},
         {{8, {180, 1, 4}}, {12, {20, 1, 3}}},
         3,
         0,
         0},
        {"bonus on two lines: the longer kept",
         0,
         {23, 31, 30, 3, 40},
         1,
         {{10, 5, 8}, {10, 5, 4}, {8, 10, 5}, {1, 8, 10}, {1, 9, 4}},
         {{19, {5, 5, 3}}},
         0,
         6,
         4},
    };
    for (const GoldenSpin& spin : spins) {
        SCOPED_TRACE(spin.name);
        // A fresh machine for each spin keeps the strips, wins and trigger state of one spin from
        // reaching the next.
        TestVazodAvedo machine(nullptr, 0);
        machine.balanceMode = spin.dreamWorld;
        // balanceMode is set before InitReelStrips, so the strips loaded match the spin's mode.
        // This is why the same stops show 6 or 11 on reel 3 in the two scatter spins.
        machine.InitReelStrips();
        machine.SetBet(25, 2);
        machine.ShowStops(spin.stops);
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row)
                EXPECT_EQ(machine.reelWindow[reel][row], spin.window[reel][row]) << reel << "," << row;
        machine.wildMultiplier = spin.wildMultiplier;
        machine.Evaluate();
        // The expected total starts at the scatter pay, which is the multiple × 50, and adds each
        // line's pay × 2 below.
        int32_t total = spin.scatterTimesTotalBet * 50;
        for (int32_t line = 1; line <= 25; ++line) {
            SCOPED_TRACE("line " + std::to_string(line));
            const auto found = spin.lines.find(line);
            if (found == spin.lines.end()) {
                EXPECT_EQ(machine.lineWins[line - 1], 0);
                if (line != spin.bonusLine) {
                    EXPECT_NE(machine.lineSymbol[line - 1], 10);
                }
                continue;
            }
            const auto [pay, symbol, run] = found->second;
            EXPECT_EQ(machine.lineWins[line - 1], pay * 2);
            EXPECT_EQ(machine.lineSymbol[line - 1], symbol);
            EXPECT_EQ(machine.lineRunLength[line - 1], run);
            total += pay * 2;
        }
        EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], spin.scatterTimesTotalBet * 50);
        EXPECT_EQ(machine.spinWin, total);
        EXPECT_EQ(machine.bonusTriggered, spin.bonusLine ? 1 : 0);
        if (spin.bonusLine) {
            EXPECT_EQ(machine.lineSymbol[spin.bonusLine - 1], 10);
            // The trigger count takes the run of the kept line, 4 in the bonus spin.
            EXPECT_EQ(machine.featureTriggerCount, spin.bonusRun);
        }
    }
}

TEST_F(VazodAvedoRules, GuaranteedBonusPutsTheBonusRunOnAPlayedLine) {
    // pattern, run choice: the stops and the Bonus run they show, worked out from the strips.
    struct Pattern {
        uint32_t a, c;
        int32_t stops[ReelCount];
        int32_t line, run;
    };
    const Pattern patterns[] = {
        {0, 0, {30, 49, 22, 15, 45}, 1, 3},  {0, 1, {30, 49, 22, 4, 27}, 1, 4},
        {0, 2, {30, 49, 22, 4, 45}, 1, 5},   {1, 0, {23, 4, 33, 12, 23}, 4, 3},
        {1, 1, {23, 4, 33, 4, 26}, 4, 4},    {1, 2, {23, 4, 33, 4, 23}, 4, 5},
        {2, 0, {34, 57, 23, 12, 34}, 12, 3}, {2, 1, {34, 57, 23, 23, 40}, 12, 4},
        {2, 2, {34, 57, 23, 23, 34}, 12, 5}, {3, 0, {23, 48, 23, 15, 60}, 16, 3},
        {3, 1, {23, 48, 23, 55, 40}, 16, 4}, {3, 2, {23, 48, 23, 55, 60}, 16, 5},
    };
    for (const uint8_t mode : {uint8_t{0}, uint8_t{1}}) {
        SCOPED_TRACE(mode ? "dream" : "real");
        TestVazodAvedo machine(nullptr, 0);
        machine.balanceMode = mode;
        machine.InitReelStrips();
        machine.SetBet(25, 1);
        std::set<std::pair<uint32_t, uint32_t>> seen;
        // Seeds run until all twelve pattern and run pairs have been seen, or until seed 399. The
        // stops are checked on every seed, and the evaluation once per pair.
        for (uint32_t seed = 1; seed < 400 && seen.size() < 12; ++seed) {
            SeedRandom(seed);
            RandomGenerator twin;
            twin.Seed(seed);
            // The twin discards one draw per reel, then reads a (the next draw % 4) and c (the
            // draw after % 3), the choice the expected stops are keyed on.
            for (int reel = 0; reel < ReelCount; ++reel)
                twin.NextUInt32();
            const uint32_t a = twin.NextUInt32() % 4;
            const uint32_t c = twin.NextUInt32() % 3;
            const Pattern& expected = patterns[a * 3 + c];
            machine.guaranteedBonus = 1;
            machine.forceFeature = 1;
            // The qualified call runs this class's own ChooseReelStops, even if the test machine
            // overrides it.
            machine.VazodAvedoSlotGameClass::ChooseReelStops();
            // One call clears both flags, so the guarantee and the force each apply to a single
            // spin.
            EXPECT_EQ(machine.guaranteedBonus, 0);
            EXPECT_EQ(machine.forceFeature, 0);
            for (int reel = 0; reel < ReelCount; ++reel)
                ASSERT_EQ(machine.stopTargets[reel], expected.stops[reel]) << "pattern " << a << "," << c;
            if (!seen.insert({a, c}).second) continue;
            SCOPED_TRACE("pattern " + std::to_string(a) + "," + std::to_string(c));
            machine.ShowStops(expected.stops);
            machine.Evaluate();
            EXPECT_EQ(machine.bonusTriggered, 1);
            EXPECT_EQ(machine.lineSymbol[expected.line - 1], 10);
            EXPECT_EQ(machine.lineRunLength[expected.line - 1], expected.run);
            EXPECT_EQ(machine.featureTriggerCount, expected.run);
        }
        EXPECT_EQ(seen.size(), 12u);

        // With three lines played only the middle line's pattern can be chosen; the spin after takes
        // the engine's stops again.
        machine.SetBet(3, 1);
        for (uint32_t seed = 1; seed < 40; ++seed) {
            SeedRandom(seed);
            machine.guaranteedBonus = 1;
            machine.VazodAvedoSlotGameClass::ChooseReelStops();
            EXPECT_EQ(machine.stopTargets[0], 30);
            EXPECT_EQ(machine.stopTargets[1], 49);
            EXPECT_EQ(machine.stopTargets[2], 22);
        }
    }
}

TEST_F(VazodAvedoRules, FewerLinesPlayedOfferOnlyPatternsOnThoseLines) {
    TestVazodAvedo machine(nullptr, 0);
    for (const auto& [lines, patterns] :
         {std::pair{3, 1u}, std::pair{4, 2u}, std::pair{12, 2u}, std::pair{13, 3u}, std::pair{15, 3u},
          std::pair{16, 4u}, std::pair{25, 4u}}) {
        SCOPED_TRACE(lines);
        machine.SetBet(lines, 1);
        std::set<int32_t> firstStops;
        for (uint32_t seed = 1; seed < 200; ++seed) {
            SeedRandom(seed);
            machine.guaranteedBonus = 1;
            machine.VazodAvedoSlotGameClass::ChooseReelStops();
            // Stops stay under 100, so reel0 × 100 + reel1 identifies a pattern: 3049, 2304, 3457
            // and 2348 for the four. The count grows 1, 2, 3, 4 as more lines are played.
            firstStops.insert(machine.stopTargets[0] * 100 + machine.stopTargets[1]);
        }
        EXPECT_EQ(firstStops.size(), patterns);
    }
}

TEST_F(VazodAvedoRules, DeveloperForceStopsTheFirstThreeReels) {
    TestVazodAvedo machine(nullptr, 0);
    machine.SetBet(25, 1);
    for (const auto& [outcome, stops] :
         {std::pair{0, std::array{3, 3, 3}}, std::pair{1, std::array{13, 14, 15}},
          std::pair{2, std::array{14, 15, 16}}}) {
        // Each outcome from 0 to 2 fixes only the first three stops: {3, 3, 3}, {13, 14, 15} or
        // {14, 15, 16}. The force flag is cleared after one use.
        machine.forceFeature = 1;
        machine.forcedOutcome = outcome;
        machine.VazodAvedoSlotGameClass::ChooseReelStops();
        EXPECT_EQ(machine.forceFeature, 0);
        for (int reel = 0; reel < 3; ++reel)
            EXPECT_EQ(machine.stopTargets[reel], stops[reel]);
    }
    // Outcome 0 shows three Bonus symbols on the bottom line.
    machine.forceFeature = 1;
    machine.forcedOutcome = 0;
    machine.VazodAvedoSlotGameClass::ChooseReelStops();
    int32_t stops[ReelCount];
    // The stops are copied into a plain array so ShowStops receives the same int32_t[ReelCount]
    // form the other tests pass.
    std::copy(std::begin(machine.stopTargets), std::end(machine.stopTargets), stops);
    machine.ShowStops(stops);
    // Row 2 is the bottom row, so Bonus (10) on reels 1 to 3 there is three in a row on the bottom
    // line.
    for (int reel = 0; reel < 3; ++reel)
        EXPECT_EQ(machine.reelWindow[reel][2], 10);
}

} // namespace
