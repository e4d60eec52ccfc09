// The rules of "Revov Uredud" on the reels: the pair rule of its lines, golden spins on both strip sets
// and on the free-spin strip, the triggers of its two features and the developer's forced outcomes.
#include <array>
#include <utility>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "tests/machines/RevovUredud/RevovUredudFixture.h"
#include "tests/support/LineCases.h"

namespace {

using RevovUredudRules = RevovUredudTest;
using M = RevovUredudSlotGameClass;

// W and H name the wild and the hyperspin in the cases below. From those cases the sweets pair as
// 9 with 2, 10 with 4 and 11 with 8, and a sweet of another pair ends a run.
constexpr int32_t W = M::Sucker;
constexpr int32_t H = M::Hyperspin;

// Each case gives a name, a line's five symbols, the credits, the paying symbol and its run
// length. Its last flag is set exactly where a wild stands in for the paying sweet. A wild run and
// a sweet run are both weighed and the larger pay wins: W W W Hearts Hearts pays Hearts x 5 for
// 1000, while W W W W Candycorn pays the wilds' 500.
TEST_F(RevovUredudRules, LineRule) {
    const LineCase cases[] = {
        {"wild then two hearts beat the single wild",
         {W, M::Hearts, M::Candycorn, 3, 4},
         5,
         M::Hearts,
         2,
         true},
        {"a hyperspin ends a run of wilds", {W, H, M::Candycorn, 2, 3}, 2, W, 1, false},
        {"two wilds before a hyperspin", {W, W, H, 1, 1}, 5, W, 2, false},
        {"bonus sweet leads its plain pair", {9, 9, 2, 2, 2}, 25, 9, 5, false},
        {"plain sweet leads its bonus pair", {2, 9, 2, 9, 2}, 25, 2, 5, false},
        {"gummyworms through the pair and a wild", {4, 10, W, 2, H}, 5, 4, 3, true},
        {"ribbon with its pair", {8, 8, W, 11, 6}, 15, 8, 4, true},
        {"a wild takes a bonus sweet that pairs on", {W, 11, 8, 11, 1}, 15, 11, 4, true},
        {"sweets of other pairs end the run", {2, 10, 2, 2, 2}, 0, 0, 0, false},
        {"hyperspin lead pays nothing", {H, W, W, W, W}, 0, 0, 0, false},
        {"hyperspin lead with its own kind", {H, H, H, 1, 1}, 0, 0, 0, false},
        {"three wilds lose to five hearts", {W, W, W, M::Hearts, M::Hearts}, 1000, M::Hearts, 5, true},
        {"four wilds beat five candycorn", {W, W, W, W, M::Candycorn}, 500, W, 4, false},
        {"five wilds", {W, W, W, W, W}, 5000, W, 5, false},
        {"a wild stands in after a sweet", {M::Mint, W, M::Mint, 1, 1}, 15, M::Mint, 3, true},
        {"two gumdrops", {3, 3, 1, 1, 1}, 5, 3, 2, false},
        {"two gumballs pay nothing", {2, 2, 1, 1, 1}, 0, 0, 0, false},
    };
    TestRevovUredud machine(nullptr, 0);
    // At 20 lines and 1 per line each expected pay is the table value itself, as the five-wild
    // case pays 5000.
    machine.SetBet(20, 1);
    ExpectLineCases(machine, cases);
}

TEST_F(RevovUredudRules, FiveWildsCountOnlyAtTwentyLinesOfFive) {
    const PaylineSymbols wilds = {W, W, W, W, W};
    struct Case {
        int32_t lines;
        int32_t bet;
        uint32_t counted;
    };
    // The pay scales with the bet per line in each case (5000 x 5, 5000 x 4). The FiveWildLines
    // word counts the win only at 20 lines of 5, so one step down in either lines or bet leaves it
    // at 0.
    for (const Case c : {Case{20, 5, 1}, Case{20, 4, 0}, Case{19, 5, 0}}) {
        TestRevovUredud machine(nullptr, 0);
        machine.SetBet(c.lines, c.bet);
        // The win is read back from lineWins[0].
        machine.EvaluatePayline(wilds, 0);
        EXPECT_EQ(machine.lineWins[0], 5000 * c.bet);
        EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines], c.counted)
            << c.lines << " x " << c.bet;
    }
}

TEST_F(RevovUredudRules, GoldenSpinsOnBothSets) {
    for (uint8_t dreamWorld : {0, 1}) {
        SCOPED_TRACE(dreamWorld ? "DreamWorld" : "RealWorld");
        TestRevovUredud machine(nullptr, 0);
        // The mode is set before InitReelStrips, and the same stops are then shown on each set.
        machine.balanceMode = dreamWorld;
        machine.InitReelStrips();
        machine.SetBet(20, 1);
        // Reels 1 to 5 show 2 4 8 / 3 10 8 / 11 13 2 / 11 2 7 / 6 12 1 (reel 1's top is 5 on
        // DreamWorld): Gummyworms x 3 on line 1 through its pair and the wild, Ribbon x 4 on line 7
        // with 11 as its pair, Ribbon x 3 on line 11.
        machine.ShowStops({30, 38, 13, 50, 61});
        machine.EvaluateWins();
        const std::vector<std::pair<int32_t, int32_t>> paid = {{0, 5}, {6, 15}, {10, 5}};
        int32_t total = 0;
        // Every line is checked, so a win on any line outside the list fails too.
        for (int32_t line = 0; line < RevovUredud::LineCount; ++line) {
            int32_t expected = 0;
            for (const auto& [index, credits] : paid)
                if (index == line) expected = credits;
            EXPECT_EQ(machine.lineWins[line], expected) << "line " << line + 1;
            total += machine.lineWins[line];
        }
        EXPECT_EQ(total, 25);
        // spinWin matching the line total shows that nothing else was paid on this spin.
        EXPECT_EQ(machine.spinWin, 25);
        EXPECT_EQ(machine.lineSymbol[0], M::Gummyworms);
        EXPECT_EQ(machine.lineRunLength[6], 4);
        EXPECT_EQ(machine.wildInWin, 1);
        EXPECT_EQ(machine.inGameBonusTriggered, 0);
        EXPECT_EQ(machine.freeSpinsTriggered, 0);
        // The lineWins slot at scatterLineIndex holds no pay here.
        EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], 0);
    }
}

TEST_F(RevovUredudRules, ForcedOutcomesAlternateTheTwoFeaturesInBothSets) {
    for (uint8_t dreamWorld : {0, 1}) {
        SCOPED_TRACE(dreamWorld ? "DreamWorld" : "RealWorld");
        TestRevovUredud machine(nullptr, 0);
        machine.balanceMode = dreamWorld;
        machine.InitReelStrips();
        machine.SetBet(20, 1);
        // Starting at 0, four forced spins give the Hyper Spin, the free spins, the Hyper Spin and
        // the free spins again.
        machine.forcedOutcome = 0;
        for (int spin = 0; spin < 4; ++spin) {
            const int32_t outcome = machine.forcedOutcome;
            machine.forceFeature = 1;
            // The qualified call runs RevovUredudSlotGameClass's own version without virtual
            // dispatch, so any override in the test classes is passed over.
            machine.RevovUredudSlotGameClass::ChooseReelStops();
            // Each forced choice clears forceFeature and flips forcedOutcome between 0 and 1.
            EXPECT_EQ(machine.forceFeature, 0);
            EXPECT_EQ(machine.forcedOutcome, outcome == 0 ? 1 : 0);
            machine.ClearSpinResults();
            // The machine is reused across the four spins, so the trigger flags are zeroed too;
            // each check then sees only its own spin's trigger.
            machine.inGameBonusTriggered = machine.freeSpinsTriggered = 0;
            // The chosen stopTargets are shown and evaluated like any other spin.
            machine.ShowStops(machine.stopTargets);
            machine.EvaluateWins();
            if (outcome == 0) {
                // Outcome 0 puts a hyperspin in row 2 of reels 1 and 5. That starts the Hyper Spin
                // and marks both cells as a win.
                EXPECT_EQ(machine.reelWindow[0][2], H);
                EXPECT_EQ(machine.reelWindow[4][2], H);
                EXPECT_EQ(machine.inGameBonusTriggered, 1);
                EXPECT_EQ(machine.featureKind, M::HyperSpinKind);
                EXPECT_EQ(machine.winCells[0][2], 1);
                EXPECT_EQ(machine.winCells[4][2], 1);
            } else {
                // Outcome 1 shows a bonus sweet on every reel (9, 11, 10, 10, 11). All three kinds
                // are therefore collected and five free spins start.
                const int32_t kinds[ReelCount] = {9, 11, 10, 10, 11};
                for (int32_t reel = 0; reel < ReelCount; ++reel)
                    EXPECT_TRUE(machine.ReelShows(reel, kinds[reel])) << reel;
                EXPECT_EQ(machine.freeSpinsTriggered, 1);
                EXPECT_EQ(machine.freeSpinsLeft, 5);
                EXPECT_EQ(machine.featureKind, M::FreeSpinsKind);
                for (int32_t kind : {9, 10, 11})
                    EXPECT_TRUE(machine.IsCollected(kind)) << kind;
            }
        }
    }
}

TEST_F(RevovUredudRules, ForcedOutcomesTwoToSixThenTheHyperSpin) {
    TestRevovUredud machine(nullptr, 0);
    struct Case {
        int32_t outcome;
        std::array<int32_t, ReelCount> forced; // -1: the drawn stop
    };
    // Outcomes 2 to 4 fix some reels to given stops and leave the rest to the draw; outcomes 5 and
    // 6 leave all five to the draw.
    const Case cases[] = {{2, {2, 2, 3, -1, -1}},
                          {3, {5, -1, -1, -1, 4}},
                          {4, {27, 5, 1, -1, -1}},
                          {5, {-1, -1, -1, -1, -1}},
                          {6, {-1, -1, -1, -1, -1}}};
    for (const Case& c : cases) {
        // The global generator and the replay start from the same seed, so the test expects the
        // replay to yield the machine's draws in order.
        SeedRandom(77);
        RandomGenerator replay;
        replay.Seed(77);
        machine.forceFeature = 1;
        machine.forcedOutcome = c.outcome;
        machine.RevovUredudSlotGameClass::ChooseReelStops();
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            // One draw per reel, masked to 0..63, is taken even for a fixed reel. In outcome 2,
            // reel 4 must get the fourth draw, so the machine has to draw for every reel, forced
            // or not.
            const int32_t drawn = static_cast<int32_t>(replay.NextUInt32() & 63);
            EXPECT_EQ(machine.stopTargets[reel], c.forced[reel] >= 0 ? c.forced[reel] : drawn)
                << c.outcome << " reel " << reel;
        }
        // Each of these outcomes resets forcedOutcome to 0 after use.
        EXPECT_EQ(machine.forcedOutcome, 0) << c.outcome;
    }
}

// Twelve stands only on reels 1 and 5 and no window shows it beside a bonus sweet there, so the two
// features never start on one spin; no reel ever shows two of a bonus sweet, a 12 or a 13.
TEST_F(RevovUredudRules, TheFeaturesNeverShareASpinOnAnyStripSet) {
    // Set 0 is the RealWorld strips, set 1 DreamWorld, and set 2 the free-spin strip, reached by
    // marking the free spins as running before InitReelStrips.
    for (int set = 0; set < 3; ++set) {
        TestRevovUredud machine(nullptr, 0);
        machine.balanceMode = set == 1 ? 1 : 0;
        if (set == 2) {
            machine.featureKind = M::FreeSpinsKind;
            machine.freeSpinsRunning = 1;
        }
        machine.InitReelStrips();
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t stop = 0; stop < StripLength; ++stop) {
                int32_t bonus = 0, hyper = 0, wild = 0;
                for (int32_t row = 0; row < RowCount; ++row) {
                    // Row r of the window at stop s is strip cell s - 2 + r, wrapped; at stop 0,
                    // row 0 reads cell StripLength - 2.
                    const int32_t symbol =
                        machine.reelStrips[reel][(stop - 2 + row + StripLength) % StripLength];
                    bonus += M::IsBonusSweet(symbol);
                    hyper += symbol == H;
                    wild += symbol == W;
                }
                EXPECT_LE(bonus, 1) << set << " reel " << reel << " stop " << stop;
                EXPECT_LE(wild, 1) << set << " reel " << reel << " stop " << stop;
                if (hyper) {
                    // A hyperspin may appear only on reels 1 and 5 of the two base sets, never on
                    // the free-spin strip.
                    EXPECT_TRUE(set < 2 && (reel == 0 || reel == 4)) << set << " reel " << reel;
                }
                EXPECT_LE(hyper, 1) << set << " reel " << reel << " stop " << stop;
                EXPECT_FALSE(hyper && bonus) << set << " reel " << reel << " stop " << stop;
            }
    }
}

// Reel 4 has no bonus sweet here, so no free spins start and nothing is collected. The next test
// triggers with one on each of the five reels.
TEST_F(RevovUredudRules, FourBonusSweetsStartNothing) {
    TestRevovUredud machine(nullptr, 0);
    machine.SetBet(20, 1);
    // Reels 1, 2, 3 and 5 show a bonus sweet; reel 4 none.
    machine.SetWindow({{1, 9, 3}, {4, 10, 6}, {7, 11, 1}, {3, 5, 6}, {9, 1, 3}});
    machine.EvaluateWins();
    EXPECT_EQ(machine.freeSpinsTriggered, 0);
    EXPECT_EQ(machine.freeSpinsLeft, 0);
    for (int32_t kind : {9, 10, 11})
        EXPECT_FALSE(machine.IsCollected(kind)) << kind;
}

TEST_F(RevovUredudRules, TheTriggerCollectsOnlyTheKindsInView) {
    TestRevovUredud machine(nullptr, 0);
    machine.SetBet(20, 1);
    // Each reel shows a 9 or a 10, so the trigger fires, collects those two kinds and marks the
    // 10s on reel 3 row 2 and reel 5 row 1.
    machine.SetWindow({{9, 1, 3}, {4, 9, 6}, {7, 1, 10}, {9, 5, 6}, {3, 10, 1}});
    machine.EvaluateWins();
    EXPECT_EQ(machine.freeSpinsTriggered, 1);
    EXPECT_EQ(machine.freeSpinsLeft, 5);
    EXPECT_TRUE(machine.IsCollected(9));
    EXPECT_TRUE(machine.IsCollected(10));
    EXPECT_FALSE(machine.IsCollected(11));
    EXPECT_EQ(machine.winCells[2][2], 1);
    EXPECT_EQ(machine.winCells[4][1], 1);
    // In the free spins 9 and 10 read as the wild; 11 stays a sweet, like 8.
    machine.freeSpinsRunning = 1;
    machine.SetWindow({{9, 11, 3}, {10, 11, 6}, {7, 11, 10}, {9, 8, 6}, {3, 8, 1}});
    // LineCellSymbol takes the reel first, then the row.
    EXPECT_EQ(machine.LineCellSymbol(0, 0), W);
    EXPECT_EQ(machine.LineCellSymbol(1, 0), W);
    EXPECT_EQ(machine.LineCellSymbol(0, 1), 11);
    machine.ClearSpinResults();
    // The trigger spin's results are cleared first, so only the new window's line wins are seen.
    machine.EvaluatePaylines();
    // The middle row 11 11 11 8 8 pays RibbonBonus x 5, the top row 9 10 7 9 3 Mint x 4 through two
    // wilds and the one on reel 4.
    EXPECT_EQ(machine.lineWins[0], 100);
    EXPECT_EQ(machine.lineSymbol[0], 11);
    EXPECT_EQ(machine.lineWins[1], 100);
    EXPECT_EQ(machine.lineSymbol[1], M::Mint);
}

TEST_F(RevovUredudRules, FreeSpinGoldenSpinAddsASpinForTheSecondRealWild) {
    TestRevovUredud machine(nullptr, 0);
    machine.SetBet(20, 1);
    machine.featureKind = M::FreeSpinsKind;
    for (int32_t kind : {9, 10, 11})
        machine.collectedKinds[kind - 1] = 1;
    machine.freeSpinsRunning = 1;
    machine.freeSpinsLeft = 3;
    machine.InitReelStrips();
    machine.RestartAnimations();
    // 8 3 4 / 4 1 7 / 13 7 4 / 13 8 3 / 5 9 6: Gummyworms x 4 on line 17 (2 0 2 0 2) through the wild
    // on reel 4; reel 5's 9 is a wild that pays nothing more and adds no spin.
    machine.ShowStops({57, 20, 29, 39, 33});
    machine.EvaluateWins();
    for (int32_t line = 0; line < 20; ++line)
        EXPECT_EQ(machine.lineWins[line], line == 16 ? 10 : 0) << "line " << line + 1;
    // Wins in the free spins go to freeSpinWin and leave spinWin at 0.
    EXPECT_EQ(machine.freeSpinWin, 10);
    EXPECT_EQ(machine.spinWin, 0);
    // Of the two real wilds, on reels 3 and 4, only the second adds a spin, so 3 becomes 4. That
    // count also shows in the in-game bonus line, and the mark falls on cell 3 x RowCount, reel 4
    // row 0, since a cell is reel x RowCount + row.
    EXPECT_EQ(machine.freeSpinsLeft, 4);
    EXPECT_EQ(machine.lineWins[machine.inGameBonusLineIndex], 1);
    for (int32_t cell = 0; cell < M::CellCount; ++cell)
        EXPECT_EQ(machine.addedSpinMarks[cell], cell == 3 * RowCount ? 1 : 0) << cell;
    EXPECT_EQ(machine.freeSpinsTriggered, 0);
}

TEST_F(RevovUredudRules, ThreeRealWildsAddTwoSpinsAgainAndAgain) {
    TestRevovUredud machine(nullptr, 0);
    machine.SetBet(20, 1);
    machine.featureKind = M::FreeSpinsKind;
    machine.collectedKinds[9 - 1] = 1;
    machine.freeSpinsRunning = 1;
    machine.freeSpinsLeft = 0;
    // Each spin with three real wilds adds two spins, one per wild after the first. The count runs
    // 2, 4, 6, while the bonus line shows only this spin's 2.
    for (int spin = 1; spin <= 3; ++spin) {
        machine.ClearSpinResults();
        machine.RestartAnimations();
        // Wilds at reel 1 top, reel 3 middle and reel 5 bottom; the collected 9s add nothing.
        machine.SetWindow({{W, 9, 1}, {9, 2, 3}, {4, W, 5}, {6, 7, 9}, {1, 2, W}});
        machine.EvaluateWins();
        EXPECT_EQ(machine.freeSpinsLeft, 2 * spin);
        EXPECT_EQ(machine.lineWins[machine.inGameBonusLineIndex], 2);
        // The first wild, at cell 0, and the collected 9 at cell 1 get no mark.
        EXPECT_EQ(machine.addedSpinMarks[0], 0);
        EXPECT_EQ(machine.addedSpinMarks[2 * RowCount + 1], 1);
        EXPECT_EQ(machine.addedSpinMarks[4 * RowCount + 2], 1);
        EXPECT_EQ(machine.addedSpinMarks[1], 0);
    }
}

} // namespace
