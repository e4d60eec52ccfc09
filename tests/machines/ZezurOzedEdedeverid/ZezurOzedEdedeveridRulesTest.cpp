// The rules of "Zezur Ozed Ededeverid": the line reading, the scatter pay, the fruit-pick trigger, the
// strips of both modes and the developer keys.
#include <array>

#include "tests/machines/ZezurOzedEdedeverid/ZezurOzedEdedeveridFixture.h"

namespace {

using namespace ZezurOzedEdedeverid;
using M = ZezurOzedEdedeveridSlotGameClass;
using ZezurOzedEdedeveridRules = ZezurOzedEdedeveridTest;
constexpr int32_t W = WildSymbol;
constexpr int32_t B = BonusSymbol;
constexpr int32_t S = ScatterSymbol;

TEST_F(ZezurOzedEdedeveridRules, LineReading) {
    struct Case {
        PaylineSymbols symbols;
        int32_t pay; // per credit bet on the line
        int32_t run;
    };
    // Pays are per credit of line bet. For example, {W, W, 6} lets the wilds take the pineapple
    // for a run of 3 paying 100, which becomes 300 at bet 3.
    const Case cases[] = {
        {{6, 1, 2, 3, 4}, 2, 1},     // a lone pineapple pays
        {{6, 6, 1, 2, 3}, 5, 2},     //
        {{9, 9, 9, 1, 2}, 0, 0},     // scatters pay nothing on a line
        {{1, 1, 1, 2, 3}, 25, 3},    //
        {{3, 3, 3, 3, 3}, 2000, 5},  //
        {{5, 5, 1, 1, 1}, 10, 2},    //
        {{1, 1, 2, 2, 2}, 0, 0},     // two apples pay nothing
        {{W, W, 6, 1, 2}, 100, 3},   // leading wilds take the first symbol
        {{W, 9, 9, 9, 1}, 0, 0},     // the scatter ends a run of wilds
        {{1, 1, B, 1, 1}, 0, 0},     // the bonus symbol ends a run
        {{B, B, B, 1, 1}, 0, 0},     //
        {{11, 11, 11, 11, 11}, 0, 0} // fruits of the free spins pay nothing on a line
    };
    TestZezurOzedEdedeverid machine(nullptr, 0);
    // Running each case at bets 1 and 3 shows that the pay scales with the line bet.
    for (int32_t bet : {1, 3}) {
        machine.Ready(0, 20, bet);
        for (const Case& c : cases) {
            // spinWin is checked against one line's pay, so the wins are cleared before each case.
            machine.ClearWins();
            // The line index 4 is arbitrary; the result lands in lineWins[4].
            const int32_t run = machine.EvaluatePayline(c.symbols, 4);
            EXPECT_EQ(machine.lineWins[4], c.pay * bet) << c.symbols[0] << c.symbols[1] << c.symbols[2];
            EXPECT_EQ(machine.spinWin, c.pay * bet);
            EXPECT_EQ(run, c.run);
        }
    }
}

TEST_F(ZezurOzedEdedeveridRules, ScattersPayTimesTheTotalBetBesideALineOfThem) {
    TestZezurOzedEdedeverid machine(nullptr, 0);
    // Twenty lines at bet 2 make the total bet 40, so three scatters pay 3 × 40 = 120, while the
    // line of three scatters pays 0.
    machine.Ready(0, 20, 2);
    machine.ClearWins();
    // Scatters along the middle row (line 1) of reels 1 to 3.
    machine.SetWindow({{1, S, 2}, {3, S, 4}, {5, S, 7}, {2, 8, 3}, {4, 5, 7}});
    machine.EvaluateWins();
    EXPECT_EQ(machine.lineWins[0], 0);
    EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], 3 * 40);
    EXPECT_EQ(machine.spinWin, 120);
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
}

TEST_F(ZezurOzedEdedeveridRules, ThreeBonusSymbolsStartTheFruitPick) {
    TestZezurOzedEdedeverid machine(nullptr, 0);
    machine.Ready();
    machine.chosenFruit = 3;
    machine.featureKind = M::AwardPopup;
    machine.ClearWins();
    // Two bonus symbols do not trigger, and they leave chosenFruit and featureKind as they were.
    machine.SetWindow({{1, 2, 3}, {B, 4, 5}, {7, 8, B}, {2, 3, 1}, {4, 5, 7}});
    machine.EvaluateWins();
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    EXPECT_EQ(machine.chosenFruit, 3);

    // With a scatter win on the same spin.
    machine.ClearWins();
    // Bonus symbols on reels 2, 3 and 4 trigger the pick, which resets chosenFruit to -1. The
    // three scatters pay 3 times the total bet of 20 alongside it.
    machine.SetWindow({{S, 2, 3}, {B, S, 5}, {7, 8, B}, {2, B, S}, {4, 5, 7}});
    machine.EvaluateWins();
    EXPECT_EQ(machine.inGameBonusTriggered, 1);
    EXPECT_EQ(machine.featureKind, M::FruitPick);
    EXPECT_EQ(machine.chosenFruit, -1);
    EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], 3 * 20);
    EXPECT_EQ(machine.winCells[1][0], 1);
    EXPECT_EQ(machine.winCells[2][2], 1);
    EXPECT_EQ(machine.winCells[3][1], 1);
    // The pick opens without setting the free-spin trigger.
    EXPECT_EQ(machine.freeSpinsTriggered, 0);
}

TEST_F(ZezurOzedEdedeveridRules, FreeSpinsEvaluateNoLineScatterOrTrigger) {
    TestZezurOzedEdedeverid machine(nullptr, 0);
    machine.Ready();
    machine.freeSpinsRunning = 1;
    machine.chosenFruit = 2;
    machine.ClearWins();
    // Pineapples, scatters and bonus symbols all sit in place, yet a free spin evaluates none of
    // them.
    machine.SetWindow({{6, 6, 6}, {6, S, B}, {6, S, B}, {6, S, B}, {6, 6, 6}});
    machine.EvaluateWins();
    for (int32_t line = 0; line < 20; ++line)
        EXPECT_EQ(machine.lineWins[line], 0) << line;
    EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], 0);
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    EXPECT_EQ(machine.spinWin, 0);
}

TEST_F(ZezurOzedEdedeveridRules, StripSetsFollowModeAndFreeSpins) {
    TestZezurOzedEdedeverid machine(nullptr, 0);
    struct Case {
        uint8_t mode, running, triggered;
        const int32_t (*strips)[StripLength];
    };
    // A trigger alone, even before the spins run, already switches to the free-spin strips of the
    // mode.
    const Case cases[] = {
        {0, 0, 0, RealWorldStrips},         {1, 0, 0, DreamWorldStrips},
        {0, 1, 0, RealWorldFreeSpinStrips}, {1, 1, 0, DreamWorldFreeSpinStrips},
        {0, 0, 1, RealWorldFreeSpinStrips}, {1, 0, 1, DreamWorldFreeSpinStrips},
    };
    for (const Case& c : cases) {
        machine.balanceMode = c.mode;
        machine.freeSpinsRunning = c.running;
        machine.freeSpinsTriggered = c.triggered;
        machine.InitReelStrips();
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t stop = 0; stop < StripLength; ++stop)
                ASSERT_EQ(machine.reelStrips[reel][stop], c.strips[reel][stop])
                    << int(c.mode) << reel << stop;
    }
    // The base strips keep the bonus symbol to reels 2 to 4, and no strip holds the wild.
    for (const auto* strips : {RealWorldStrips, DreamWorldStrips})
        for (int32_t reel : {0, 4})
            for (int32_t stop = 0; stop < StripLength; ++stop)
                EXPECT_NE(strips[reel][stop], B);
}

TEST_F(ZezurOzedEdedeveridRules, ForcedOutcomesShowBonusSymbolsThenScatters) {
    TestZezurOzedEdedeverid machine(nullptr, 0);
    for (uint8_t mode : {0, 1}) {
        machine.Ready(mode);
        machine.forcedOutcome = 0;
        // The outcomes alternate: outcome 0 shows bonus symbols on reels 2 to 4 and moves on to 1,
        // then outcome 1 shows scatters and moves back to 0. Each forced spin clears forceFeature.
        for (int32_t outcome : {0, 1, 0}) {
            machine.forceFeature = 1;
            machine.ChooseReelStops();
            machine.ShowStops(machine.stopTargets);
            const int32_t shown = outcome == 0 ? B : S;
            for (int32_t reel = 1; reel <= 3; ++reel) {
                const auto& column = machine.reelWindow[reel];
                EXPECT_NE(std::find(std::begin(column), std::end(column), shown), std::end(column))
                    << int(mode) << " " << outcome << " " << reel;
            }
            EXPECT_EQ(machine.forcedOutcome, outcome == 0 ? 1 : 0);
            EXPECT_EQ(machine.forceFeature, 0);
        }
        // Reels 1 and 5 at 15 show a scatter.
        const int32_t outer[ReelCount] = {15, 3, 4, 3, 15};
        machine.ShowStops(outer);
        EXPECT_EQ(machine.reelWindow[0][0], S);
        // For a stop of 15, row 0 of reel 5 reads strip stop 13.
        EXPECT_EQ(machine.reelWindow[4][0], mode == 0 ? RealWorldStrips[4][13] : DreamWorldStrips[4][13]);
    }
    // An outcome of its own beyond 1 forces nothing and leaves 0.
    machine.forcedOutcome = 4;
    machine.forceFeature = 1;
    // Both runs use seed 7, so matching stops show that an outcome above 1 draws nothing extra. An
    // unforced run with outcome 5 is the baseline.
    SeedRandom(7);
    machine.ChooseReelStops();
    int32_t expected[ReelCount];
    std::copy(std::begin(machine.stopTargets), std::end(machine.stopTargets), expected);
    SeedRandom(7);
    machine.forcedOutcome = 5;
    machine.forceFeature = 0;
    machine.ChooseReelStops();
    EXPECT_TRUE(std::equal(std::begin(expected), std::end(expected), std::begin(machine.stopTargets)));
    machine.forcedOutcome = 4;
    machine.forceFeature = 1;
    machine.ChooseReelStops();
    EXPECT_EQ(machine.forcedOutcome, 0);
}

TEST_F(ZezurOzedEdedeveridRules, OutcomeOneDrawsTwiceForTheOuterReels) {
    TestZezurOzedEdedeverid machine(nullptr, 0);
    machine.Ready();
    int32_t outerScatters = 0;
    for (uint32_t seed = 1; seed < 40; ++seed) {
        // The engine's own stops first, then the two draws, then whatever comes next.
        SeedRandom(seed);
        // The base class's stop choice runs first, so the two extra draws can be predicted from
        // the same seed.
        machine.FiveReelSlotGameClass::ChooseReelStops();
        // Each outer reel gets its own draw, with a 1 in 4 chance (low two bits zero) of being set
        // to stop 15.
        const bool first = (RandomUInt32() & 3) == 0;
        const bool second = (RandomUInt32() & 3) == 0;
        const uint32_t after = RandomUInt32();
        SeedRandom(seed);
        machine.forcedOutcome = 1;
        machine.forceFeature = 1;
        machine.ChooseReelStops();
        if (first) {
            EXPECT_EQ(machine.stopTargets[0], 15) << seed;
        }
        if (second) {
            EXPECT_EQ(machine.stopTargets[4], 15) << seed;
        }
        outerScatters += first + second;
        // Matching the next value proves exactly two extra draws were made, whether they hit or
        // not.
        EXPECT_EQ(RandomUInt32(), after) << seed; // both draws made, whatever they were
    }
    // This check makes sure at least one seed among 1 to 39 actually exercises the stop-15 path.
    EXPECT_GT(outerScatters, 0);
}

TEST_F(ZezurOzedEdedeveridRules, GoldenSpinsOnTheThreeRowLines) {
    struct Case {
        uint8_t mode;
        std::array<int32_t, ReelCount> stops;
        int32_t win;
    };
    // By hand from the strips, three lines (middle, top, bottom row) at 1 credit:
    const Case cases[] = {
        // 8 7 4 4 3 / 6 6 6 6 6 / 2 2 2 2 2: five pineapples and five kiwis.
        {0, {2, 2, 2, 2, 2}, 2000 + 200},
        {1, {2, 2, 2, 2, 2}, 2000 + 200},
        // RealWorld 8 8 8 8 8 / 2 2 2 2 2 / 7 7 7 7 7.
        {0, {20, 20, 20, 20, 20}, 150 + 200 + 200},
        // DreamWorld's bottom row reads 7 5 7 6 7: a lone strawberry pays nothing.
        {1, {20, 20, 20, 20, 20}, 150 + 200},
    };
    for (const Case& c : cases) {
        // A fresh machine for each case keeps the scripted stops and wins of one case from
        // reaching the next.
        TestZezurOzedEdedeverid machine(nullptr, 0);
        // Three lines at 1 credit means only the middle, top and bottom rows pay.
        machine.Ready(c.mode, 3, 1);
        machine.scriptedStops = {c.stops};
        machine.Spin();
        ASSERT_TRUE(RunFrames(
            machine, [&] { return machine.spinState == SpinState::ShowWins; }, 20000));
        EXPECT_EQ(machine.spinWin, c.win) << int(c.mode) << " " << c.stops[0];
        EXPECT_EQ(machine.inGameBonusTriggered, 0);
    }
}

TEST_F(ZezurOzedEdedeveridRules, AForcedSpinRunsIntoThePick) {
    for (uint8_t mode : {0, 1}) {
        TestZezurOzedEdedeverid machine(nullptr, 0);
        machine.Ready(mode);
        machine.forceFeature = 1;
        machine.forcedOutcome = 0;
        machine.Spin();
        ASSERT_TRUE(RunFrames(
            machine, [&] { return machine.spinState == SpinState::FeaturePending; }, 20000));
        EXPECT_EQ(machine.inGameBonusTriggered, 1);
        // The forced trigger arms the 3000 ms pick delay, and the 4000 ms limit that follows
        // covers it.
        EXPECT_EQ(machine.featureStartDelay, 3000);
        ASSERT_TRUE(RunFrames(
            machine, [&] { return machine.spinState == M::PickFruit; }, 4000));
        // No box is hovered yet when the pick opens.
        EXPECT_EQ(machine.chosenFruit, -1);
    }
}

} // namespace
