// "Zadode Vizuv" rules: identity, the line rule with the moon multiplier, golden spins in both strip
// sets worked out by hand from the machine's tables, the free-spin trigger and its retrigger, the
// moon multiplier's draw and the developer force.
#include <map>
#include <string>
#include <tuple>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "tests/machines/RirozaDovez/RirozaDovezFixture.h"

namespace {

using ZadodeRules = ZadodeTest;
using M = RirozaDovezSlotGameClass;

TEST_F(ZadodeRules, IdentityAndSettings) {
    TestZadode machine(nullptr, 0);
    EXPECT_STREQ(machine.GetTitle(), "Zadode Vizuv");
    EXPECT_EQ(machine.gameId, 7);
    EXPECT_EQ(machine.lineCount, 20);
    EXPECT_EQ(machine.scatterLineIndex, 20);
    EXPECT_EQ(machine.bonusLineIndex, 21);
    EXPECT_EQ(machine.freeSpinLineIndex, 22);
    EXPECT_EQ(machine.inGameBonusLineIndex, 23);
    EXPECT_EQ(machine.payTablePageCount, 4);
    EXPECT_EQ(machine.scatterSymbol, 9);
    EXPECT_EQ(machine.bonusSymbol, 8);
    EXPECT_EQ(machine.freeSpinSymbol, 8);
    EXPECT_EQ(machine.inGameBonusSymbol, -1);
    EXPECT_FALSE(machine.UsesLongPaylineArt());
    EXPECT_EQ(machine.lineBetOverlayLeftPos.x, 49);
    EXPECT_EQ(machine.respinDecided, 1);
    EXPECT_GE(machine.moonMultiplier, 1);
    EXPECT_LE(machine.moonMultiplier, 5);
    for (const SlotStatisticsBlock& block : machine.sessionStats)
        EXPECT_EQ(block.words[StatisticsWord::GameId], 7u);
    char text[32];
    machine.GetMarqueeText(text, sizeof text, 1);
    EXPECT_STREQ(text, "93 PERCENT LEAN SLOTS!");
    machine.GetMarqueeText(text, sizeof text, 0);
    EXPECT_STREQ(text, "MAD SLOTS DISEASE!");
}

// Each case sets 20 lines at 3 credits per line and clears the wins, so the expected line win and
// spin win are both the case's per-credit pay times 3. For example, {6, 6, 10, 6, 1} at x4 pays
// the four-Moon run 20 × 4 = 80 per credit, which is 240 credits. {10, 10, 10, 6, 1} sets the
// three wilds' 50 against the Moon run: at x2 the run gives 40 and loses, and at x3 it gives 60
// and wins.
TEST_F(ZadodeRules, LineRuleWithTheMoonMultiplier) {
    TestZadode machine(nullptr, 0);
    struct Case {
        PaylineSymbols symbols;
        int32_t multiplier;
        int32_t pay; // per credit bet per line
        int32_t symbol;
        int32_t run;
        bool wildInWin;
    };
    for (const Case& c : {
             // Four Cow tails through two wilds beat the two wilds' own pay.
             Case{{10, 10, 3, 3, 1}, 1, 100, 3, 4, true},
             // A lone Wild pays once the run ends at a Bonus or a Scatter; wilds alone are paid as
             // the symbol, with the wild counted as helping.
             Case{{10, 8, 1, 1, 1}, 1, 1, 10, 1, true},
             Case{{10, 10, 10, 9, 1}, 1, 50, 10, 3, true},
             // The multiplier scales the Moon run before it is compared with the wilds' pay.
             Case{{6, 6, 10, 6, 1}, 4, 80, 6, 4, true},
             Case{{6, 6, 10, 6, 1}, 1, 20, 6, 4, true},
             Case{{10, 10, 10, 6, 1}, 2, 50, 10, 3, false},
             Case{{10, 10, 10, 6, 1}, 3, 60, 6, 4, true},
             // It never scales another symbol or the wilds alone.
             Case{{1, 1, 1, 6, 6}, 5, 10, 1, 3, false},
             Case{{10, 10, 10, 10, 10}, 5, 3000, 10, 5, true},
             // Lines led by a Scatter or a Bonus pay nothing, whatever follows.
             Case{{9, 10, 10, 10, 10}, 1, 0, 0, 0, false},
             Case{{8, 10, 10, 1, 1}, 1, 0, 0, 0, false},
             // Rows of the pay table.
             Case{{2, 2, 1, 1, 1}, 1, 5, 2, 2, false},
             Case{{5, 5, 5, 5, 5}, 1, 75, 5, 5, false},
             Case{{4, 4, 4, 3, 3}, 1, 15, 4, 3, false},
             Case{{7, 7, 7, 7, 1}, 1, 50, 7, 4, false},
             Case{{3, 3, 3, 3, 3}, 1, 400, 3, 5, false},
             Case{{1, 1, 2, 2, 2}, 1, 0, 0, 0, false},
         }) {
        SCOPED_TRACE(::testing::PrintToString(c.symbols) + " x" + std::to_string(c.multiplier));
        // Bet, wins and multiplier are reset on every case, so totals from the previous case never
        // add into this one's lineWins or spinWin.
        machine.SetBet(20, 3);
        machine.ClearWins();
        machine.moonMultiplier = c.multiplier;
        // EvaluatePayline returns the length of the paying run and writes its result into slot 4,
        // the line index passed in.
        EXPECT_EQ(machine.EvaluatePayline(c.symbols, 4), c.run);
        EXPECT_EQ(machine.lineWins[4], c.pay * 3);
        // ClearWins zeroed spinWin, so after one line it holds exactly that line's win.
        EXPECT_EQ(machine.spinWin, c.pay * 3);
        EXPECT_EQ(machine.lineSymbol[4], c.symbol);
        EXPECT_EQ(machine.wildInWin != 0, c.wildInWin);
    }
}

// Five Wilds across the window on one line at one credit: paid as the Wild's own run, and a win the
// wild took part in.
TEST_F(ZadodeRules, AWholeLineOfWildsIsAWinWithWild) {
    TestZadode machine(nullptr, 0);
    machine.balanceMode = 0;
    machine.InitReelStrips();
    machine.SetBet(1, 1);
    machine.ClearWins();
    machine.ShowStops({34, 34, 34, 34, 34});
    machine.EvaluateWins();
    EXPECT_EQ(machine.lineWins[0], 3000);
    EXPECT_EQ(machine.lineSymbol[0], 10);
    EXPECT_EQ(machine.wildInWin, 1);
}

TEST_F(ZadodeRules, FiveWildsCountOnlyAtTheMaximumBet) {
    TestZadode machine(nullptr, 0);
    // The lambda reads the session block afresh on each call, so it sees the counter after each
    // evaluation.
    auto fiveWildLines = [&] { return machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines]; };
    // Evaluating the same five-wild line at 5 credits per line raises the counter by one, and at 4
    // credits leaves it unchanged; the line win scales as 3000 × bet either way.
    for (const auto& [bet, counted] : {std::tuple{5, 1u}, std::tuple{4, 0u}}) {
        const uint32_t before = fiveWildLines();
        machine.SetBet(20, bet);
        machine.ClearWins();
        machine.EvaluatePayline({10, 10, 10, 10, 10}, 0);
        EXPECT_EQ(machine.lineWins[0], 3000 * bet);
        EXPECT_EQ(fiveWildLines() - before, counted) << bet;
    }
}

// The real strips are copied aside before balanceMode 1 rebuilds reelStrips in place, and then
// every cell is compared.
TEST_F(ZadodeRules, DreamWorldStripsDifferOnlyAtTheListedPositions) {
    TestZadode machine(nullptr, 0);
    machine.balanceMode = 0;
    machine.InitReelStrips();
    int32_t real[ReelCount][StripLength];
    // The strips array is contiguous, so one flat copy of ReelCount × StripLength values takes
    // every reel.
    std::copy(&machine.reelStrips[0][0], &machine.reelStrips[0][0] + ReelCount * StripLength, &real[0][0]);
    machine.balanceMode = 1;
    machine.InitReelStrips();
    int32_t differing = 0;
    int32_t wilds[ReelCount] = {};
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t position = 0; position < StripLength; ++position) {
            // A bool comparison adds 0 or 1, so this counts the cells that changed.
            differing += machine.reelStrips[reel][position] != real[reel][position];
            wilds[reel] += machine.reelStrips[reel][position] == M::Wild;
            // The Bonus stands only on reels 1 and 5.
            if (reel > 0 && reel < 4) {
                EXPECT_NE(machine.reelStrips[reel][position], M::Bonus);
            }
        }
    // Exactly 30 cells differ, among them a Wild at reel 1 position 17 and Bonus symbols at reel 5
    // positions 21 and 60 on the dream strips.
    EXPECT_EQ(differing, 30);
    EXPECT_EQ(machine.reelStrips[0][17], 10);
    EXPECT_EQ(machine.reelStrips[4][21], 8);
    EXPECT_EQ(machine.reelStrips[4][60], 8);
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        // Each reel of the dream strips carries two or three Wilds.
        EXPECT_GE(wilds[reel], 2) << reel;
        EXPECT_LE(wilds[reel], 3) << reel;
    }
}

// One spin evaluated on a window set from stop targets, with what the tables say it pays.
struct GoldenSpin {
    // Shown by SCOPED_TRACE, so a failure names the spin.
    const char* name;
    // Copied into balanceMode, where 0 selects the real strips and 1 the dream strips.
    uint8_t dreamWorld;
    int32_t moonMultiplier;
    int32_t stops[ReelCount];
    int32_t window[ReelCount][RowCount];                  // top to bottom, as read off the strips
    // Keys are 1-based line numbers, and lines not listed must pay 0. The first value is the pay
    // per credit bet per line, after the moon multiplier.
    std::map<int32_t, std::pair<int32_t, int32_t>> lines; // line number: credits per bet, symbol
    // Scatter pay as a multiple of the total bet of 40 (20 lines at 2 credits), so 5 means 200
    // credits in lineWins[20].
    int32_t scatterTimesTotalBet;
    bool freeSpins;
};

TEST_F(ZadodeRules, GoldenSpins) {
    const GoldenSpin spins[] = {
        {"forced free spins, real",
         0,
         2,
         {3, 3, 3, 3, 3},
         {{3, 7, 8}, {4, 7, 2}, {1, 7, 2}, {4, 7, 2}, {3, 7, 8}},
         {{1, {250, 7}}},
         0,
         true},
        {"forced free spins, dream",
         1,
         2,
         {3, 3, 3, 3, 3},
         {{3, 7, 8}, {5, 7, 10}, {4, 7, 2}, {4, 7, 2}, {3, 7, 8}},
         {{1, {250, 7}}, {9, {15, 7}}},
         0,
         true},
        {"forced five Moons, real, x2",
         0,
         2,
         {6, 6, 6, 6, 6},
         {{1, 6, 5}, {1, 6, 5}, {1, 6, 5}, {1, 6, 5}, {1, 6, 5}},
         {{1, {150, 6}}, {2, {150, 1}}, {3, {75, 5}}, {7, {3, 5}}, {11, {3, 5}}},
         0,
         false},
        {"forced five Moons, dream, x5",
         1,
         5,
         {6, 6, 6, 6, 6},
         {{1, 6, 5}, {1, 6, 5}, {1, 6, 5}, {1, 6, 10}, {1, 6, 5}},
         {{1, {375, 6}}, {2, {150, 1}}, {3, {75, 5}}, {7, {3, 5}}, {11, {3, 5}}},
         0,
         false},
        {"three scatters, dream",
         1,
         3,
         {8, 14, 0, 44, 15},
         {{5, 4, 8}, {10, 9, 7}, {6, 4, 2}, {4, 9, 1}, {9, 7, 3}},
         {{2, {3, 5}}, {6, {3, 5}}, {8, {15, 4}}, {10, {3, 5}}},
         5,
         false},
        {"lone wilds, dream",
         1,
         3,
         {34, 8, 20, 29, 40},
         {{7, 10, 1}, {5, 4, 1}, {7, 5, 6}, {5, 2, 6}, {3, 6, 5}},
         {{1, {1, 10}}, {8, {5, 5}}, {9, {1, 10}}, {12, {3, 5}}, {13, {1, 10}}, {18, {1, 10}}, {19, {1, 10}}},
         0,
         false},
        {"Moons beside two Bonus symbols, real, x3",
         0,
         3,
         {22, 6, 31, 47, 5},
         {{6, 8, 1}, {1, 6, 5}, {6, 1, 3}, {6, 5, 2}, {8, 1, 6}},
         {{20, {15, 6}}},
         0,
         true},
    };
    for (const GoldenSpin& spin : spins) {
        SCOPED_TRACE(spin.name);
        // A fresh machine for each spin, so no strips, multiplier or free-spin state carries over
        // from the previous spin.
        TestZadode machine(nullptr, 0);
        machine.balanceMode = spin.dreamWorld;
        machine.InitReelStrips();
        machine.SetBet(20, 2);
        machine.ClearWins();
        machine.moonMultiplier = spin.moonMultiplier;
        machine.ShowStops(spin.stops);
        for (int reel = 0; reel < ReelCount; ++reel)
            for (int row = 0; row < RowCount; ++row)
                ASSERT_EQ(machine.reelWindow[reel][row], spin.window[reel][row]) << reel << "," << row;
        machine.EvaluateWins();
        int32_t total = 0;
        for (int32_t line = 0; line < 20; ++line) {
            const auto it = spin.lines.find(line + 1);
            const int32_t credits = it == spin.lines.end() ? 0 : it->second.first * 2;
            EXPECT_EQ(machine.lineWins[line], credits) << "line " << line + 1;
            if (it != spin.lines.end()) {
                // The paying symbol is checked only on lines that pay.
                EXPECT_EQ(machine.lineSymbol[line], it->second.second) << line + 1;
            }
            total += credits;
        }
        EXPECT_EQ(machine.lineWins[20], spin.scatterTimesTotalBet * 40);
        EXPECT_EQ(machine.spinWin, total + spin.scatterTimesTotalBet * 40);
        EXPECT_EQ(machine.freeSpinsTriggered != 0, spin.freeSpins);
        // A trigger in the base game sets seven free spins, and otherwise none are left.
        EXPECT_EQ(machine.freeSpinsLeft, spin.freeSpins ? 7 : 0);
        // The base game never makes the re-spin offer.
        EXPECT_EQ(machine.inGameBonusTriggered, 0);
    }
}

// Every case starts from 3 spins left. In the base game two Bonus symbols set the count to 7.
// During free spins, once respinDecided is set, they add 7 (3 + 7 = 10) and record 7 on the bonus
// pseudo-line. Before the answer they make the re-spin offer instead.
TEST_F(ZadodeRules, BonusSymbolsTriggerAndRetriggerOnlyOnTheAnsweredReels) {
    const int32_t twoBonus[ReelCount][RowCount] = {{3, 7, 8}, {4, 7, 2}, {1, 7, 2}, {4, 7, 2}, {3, 7, 8}};
    // Identical to twoBonus except reel 5's bottom cell, which removes the second Bonus.
    const int32_t oneBonus[ReelCount][RowCount] = {{3, 7, 8}, {4, 7, 2}, {1, 7, 2}, {4, 7, 2}, {3, 7, 1}};
    struct Case {
        const char* name;
        bool freeSpins;
        uint8_t respinDecided;
        bool two;
        // The count left after evaluation, starting from the 3 set below.
        int32_t spinsAfter; // from 3 left
        int32_t added;      // the bonus pseudo-line
        bool offer;
    };
    for (const Case& c : {
             Case{"base game", false, 0, true, 7, 0, false},
             Case{"base game, one Bonus", false, 0, false, 3, 0, false},
             Case{"free spin before the answer", true, 0, true, 3, 0, true},
             Case{"free spin after the answer", true, 1, true, 10, 7, false},
             Case{"free spin after the answer, one Bonus", true, 1, false, 3, 0, false},
         }) {
        SCOPED_TRACE(c.name);
        TestZadode machine(nullptr, 0);
        machine.SetBet(20, 1);
        machine.ClearWins();
        machine.freeSpinsRunning = c.freeSpins;
        machine.freeSpinsLeft = 3;
        machine.respinDecided = c.respinDecided;
        machine.SetWindow(c.two ? twoBonus : oneBonus);
        machine.EvaluateWins();
        EXPECT_EQ(machine.freeSpinsLeft, c.spinsAfter);
        EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], c.added);
        // freeSpinsTriggered is set only by a base-game trigger; a retrigger during free spins
        // changes the count without setting it.
        EXPECT_EQ(machine.freeSpinsTriggered != 0, !c.freeSpins && c.two);
        EXPECT_EQ(machine.inGameBonusTriggered != 0, c.offer);
        // The Bonus cells at the bottom of reels 1 and 5 are lit exactly when the count changed.
        const bool lit = c.spinsAfter != 3;
        EXPECT_EQ(machine.winCells[0][2] != 0, lit);
        EXPECT_EQ(machine.winCells[4][2] != 0, lit);
    }
}

TEST_F(ZadodeRules, MoonMultiplierIsDrawnBeforeTheStops) {
    TestZadode machine(nullptr, 0);
    // A second generator seeded like the machine's replays its draws. The first draw becomes the
    // multiplier (mod 5, plus 1, giving 1 to 5), and the next five masked with 63 become the stops
    // 0 to 63.
    for (uint32_t seed : {1u, 2u, 3u, 77u}) {
        SeedRandom(seed);
        RandomGenerator shadow;
        shadow.Seed(seed);
        machine.ChooseReelStops();
        EXPECT_EQ(machine.moonMultiplier, static_cast<int32_t>(shadow.NextUInt32() % 5 + 1));
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            EXPECT_EQ(machine.stopTargets[reel], static_cast<int32_t>(shadow.NextUInt32() & 63));
    }
}

TEST_F(ZadodeRules, DeveloperForceAlternatesFreeSpinsAndFiveMoons) {
    TestZadode machine(nullptr, 0);
    // With forceFeature set, every stop alternates between 3, the free-spin window, and 6, the
    // five-Moon window, as in the golden spins. The key is cleared after each use.
    machine.forcedOutcome = 0;
    for (int32_t expected : {3, 6, 3, 6}) {
        machine.forceFeature = 1;
        machine.ChooseReelStops();
        for (int32_t stop : machine.stopTargets)
            EXPECT_EQ(stop, expected);
        EXPECT_EQ(machine.forceFeature, 0);
    }
    // Without the key the stops are the drawn ones.
    SeedRandom(9);
    RandomGenerator shadow;
    shadow.Seed(9);
    machine.ChooseReelStops();
    // The first draw still goes to the moon multiplier, so reel 1's stop comes from the second
    // draw.
    shadow.NextUInt32();
    EXPECT_EQ(machine.stopTargets[0], static_cast<int32_t>(shadow.NextUInt32() & 63));
}

} // namespace
