// The Hyper Spin of "Revov Uredud" on the manual clock: its start from the trigger spin, the twenty
// spins of the three hyper reels, the wilds that raise the multiplier and the award paid at the end.
#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "platform/Clock.h"
#include "tests/machines/RevovUredud/RevovUredudFixture.h"

namespace {

using M = RevovUredudSlotGameClass;
constexpr int32_t W = M::Sucker;

// Targets whose window holds no wild on any of the three hyper strips.
constexpr int32_t WildFreeTargets[] = {1,  2,  6,  7,  11, 16, 17, 18, 19, 20, 21, 22, 27, 28, 29,
                                       30, 37, 41, 46, 47, 48, 49, 50, 51, 52, 53, 58, 59, 63};

class RevovUredudHyperSpin : public RevovUredudTest {
  protected:
    // The machine at 20 x 1 with a trigger spin played through the engine: reels 1 and 5 at 8 show
    // the Hyperspin symbol at the bottom, reel 2 at 29 shows a wild on top (Gumdrops x 5 with it along
    // the top line).
    void PlayTriggerSpin(TestRevovUredud& machine) {
        machine.SetBet(20, 1);
        machine.creditMeter = 1000;
        machine.scriptedStops = {{8, 29, 10, 10, 8}};
        machine.Spin();
        Run(machine, [&] { return machine.spinState == SpinState::FeaturePending; });
    }

    // Frames of 10 ms until done() holds (at most a minute of play).
    template <typename Done> void Run(TestRevovUredud& machine, Done done) {
        for (int frame = 0; frame < 6000 && !done(); ++frame) {
            Frame(10);
            machine.Draw(0);
        }
        ASSERT_TRUE(done());
    }

    // A target the reel may pass before it can take it: the reels move down a stop every 40 ms, and a
    // target is taken only once 250 ms have passed and only while it is not in view.
    static bool NearView(const int32_t (&positions)[4], int32_t target) {
        for (int32_t k = -2; k <= 16; ++k)
            if (((positions[0] - k) & (StripLength - 1)) == target) return true;
        return false;
    }

    // One hyper spin from the pause to the next pause (or the end) on the given targets; answers the
    // times at which the multiplier rose.
    std::vector<uint32_t> PlayHyperSpin(TestRevovUredud& machine, const std::array<int32_t, 3>& targets) {
        std::vector<uint32_t> rises;
        Run(machine, [&] { return machine.spinState == M::HyperLever; });
        for (int32_t reel = 0; reel < M::HyperReels; ++reel) {
            EXPECT_FALSE(NearView(machine.hyperPositions[reel], targets[reel])) << reel;
            machine.hyperTargets[reel] = targets[reel];
        }
        int32_t multiplier = machine.hyperMultiplier;
        Run(machine, [&] {
            if (machine.hyperMultiplier != multiplier) {
                multiplier = machine.hyperMultiplier;
                rises.push_back(timeGetTime());
            }
            return machine.spinState == M::HyperPause || machine.spinState == M::HyperEnding;
        });
        return rises;
    }

    // A wild-free target not in view on any hyper reel.
    static int32_t FreeTarget(const TestRevovUredud& machine) {
        for (int32_t target : WildFreeTargets) {
            bool free = true;
            for (const auto& positions : machine.hyperPositions)
                free = free && !NearView(positions, target);
            if (free) return target;
        }
        return -1;
    }
};

TEST_F(RevovUredudHyperSpin, TwentySpinsWithoutAWildPayTheTotalBetOnce) {
    TestRevovUredud machine(nullptr, 0);
    PlayTriggerSpin(machine);
    ASSERT_EQ(machine.inGameBonusTriggered, 1);
    ASSERT_EQ(machine.featureKind, M::HyperSpinKind);
    const int32_t lineWin = machine.spinWin;
    EXPECT_EQ(machine.lineWins[1], 1000);
    int32_t window[ReelCount][RowCount];
    std::copy(&machine.reelWindow[0][0], &machine.reelWindow[0][0] + ReelCount * RowCount, &window[0][0]);

    Run(machine, [&] { return machine.spinState == M::HyperConverting; });
    EXPECT_EQ(machine.hyperSpinsLeft, 20);
    // The first grid is the trigger spin's reels 2 to 4, its wild included, and it is never counted.
    EXPECT_EQ(machine.hyperGrid[0], W);
    Run(machine, [&] { return machine.spinState == M::HyperPause; });
    EXPECT_EQ(machine.hyperMultiplier, 1);

    for (int spin = 0; spin < M::HyperSpins; ++spin) {
        const int32_t target = FreeTarget(machine);
        ASSERT_GE(target, 0);
        EXPECT_TRUE(PlayHyperSpin(machine, {target, target, target}).empty()) << spin;
        // All three reels were let go together, so all stop on their target.
        for (int32_t reel = 0; reel < M::HyperReels; ++reel)
            EXPECT_EQ(machine.hyperPositions[reel][0], target) << spin << " reel " << reel;
    }
    EXPECT_EQ(machine.hyperSpinsLeft, 0);
    Run(machine, [&] { return machine.spinState == M::HyperEnding; });
    Run(machine, [&] { return machine.spinState == SpinState::ShowWins; });

    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], 20);
    EXPECT_EQ(machine.spinWin, lineWin + 20);
    EXPECT_EQ(machine.lastWin, lineWin + 20);
    // The main reels and the trigger spin's line wins are back.
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row)
            EXPECT_EQ(machine.reelWindow[reel][row], window[reel][row]) << reel << "," << row;
    EXPECT_EQ(machine.lineWins[1], 1000);
    // One Hyper round in the first feature group, at award x denomination.
    const SlotStatisticsBlock& block = machine.CurrentSessionBlock();
    EXPECT_EQ(block.words[int{StatisticsWord::FeatureGroupA} + FeatureGroupWord::Rounds], 1u);
    EXPECT_EQ(block.Get64(int{StatisticsWord::FeatureGroupA} + FeatureGroupWord::Total),
              int64_t{20} * machine.denomination);
    EXPECT_EQ(block.words[int{StatisticsWord::FeatureGroupB} + FeatureGroupWord::Rounds], 0u);
    EXPECT_EQ(machine.featureKind, M::HyperSpinKind);
}

TEST_F(RevovUredudHyperSpin, TwoWildsRaiseTheMultiplierByTwo750MsApart) {
    TestRevovUredud machine(nullptr, 0);
    PlayTriggerSpin(machine);
    Run(machine, [&] { return machine.spinState == M::HyperPause; });
    // A wild at the top of hyper reels 1 and 3, none on hyper reel 2.
    const int32_t firstWithWildOnTop[] = {5, 10, 14, 36, 40, 44, 62};
    const int32_t lastWithWildOnTop[] = {5, 25, 33, 40, 44, 56, 62};
    std::array<int32_t, 3> targets = {-1, -1, -1};
    for (int32_t t : firstWithWildOnTop)
        if (targets[0] < 0 && !NearView(machine.hyperPositions[0], t)) targets[0] = t;
    for (int32_t t : WildFreeTargets)
        if (targets[1] < 0 && !NearView(machine.hyperPositions[1], t)) targets[1] = t;
    for (int32_t t : lastWithWildOnTop)
        if (targets[2] < 0 && !NearView(machine.hyperPositions[2], t)) targets[2] = t;
    ASSERT_TRUE(targets[0] >= 0 && targets[1] >= 0 && targets[2] >= 0);
    const std::vector<uint32_t> rises = PlayHyperSpin(machine, targets);
    ASSERT_EQ(rises.size(), 2u);
    EXPECT_GE(rises[1] - rises[0], 750u);
    EXPECT_LT(rises[1] - rises[0], 770u);
    EXPECT_EQ(machine.hyperMultiplier, 3);
    EXPECT_EQ(machine.hyperValues[0], 2);
    EXPECT_EQ(machine.hyperValues[2 * RowCount], 3);
    EXPECT_EQ(machine.hyperShown[0], 1);
    EXPECT_EQ(machine.hyperShown[2 * RowCount], 1);
    // Hyper reel 3 ends with its target in row 2.
    EXPECT_EQ(machine.hyperPositions[2][0], targets[2]);
    EXPECT_EQ(machine.hyperGrid[2 * RowCount + 2], RevovUredud::HyperStrips[2][targets[2]]);
    EXPECT_EQ(machine.hyperGrid[2 * RowCount], W);
    EXPECT_EQ(machine.hyperSpinsLeft, 19);
}

TEST_F(RevovUredudHyperSpin, ClicksAndKeysChangeNothing) {
    TestRevovUredud machine(nullptr, 0);
    PlayTriggerSpin(machine);
    Run(machine, [&] { return machine.spinState == M::HyperPause; });
    const int32_t spinsLeft = machine.hyperSpinsLeft;
    const int32_t meter = machine.creditMeter;
    uint8_t a = 0, b = 0;
    for (const Point click : {Point{400, 150}, Point{700, 430}, Point{100, 430}})
        machine.HandleMouseDown(click.x, click.y, &a, &b);
    machine.HandleChar(' ', 0, 0, &a, &b);
    EXPECT_EQ(machine.spinState, M::HyperPause);
    EXPECT_EQ(machine.hyperSpinsLeft, spinsLeft);
    EXPECT_EQ(machine.creditMeter, meter);
    EXPECT_FALSE(machine.HandleBonusGameClick(400, 150));
}

TEST_F(RevovUredudHyperSpin, TheTriggerRowSetsTheMoversTimes) {
    struct Case {
        int32_t row;
        int32_t durations[2];
        int32_t toRows[2];
    };
    const Case cases[] = {{0, {500, 1000}, {1, 2}}, {1, {500, 500}, {0, 2}}, {2, {500, 1000}, {1, 0}}};
    for (const Case& c : cases) {
        TestRevovUredud machine(nullptr, 0);
        int32_t window[ReelCount][RowCount] = {{1, 3, 5}, {1, 3, 5}, {6, 7, 1}, {3, 5, 6}, {1, 3, 5}};
        window[0][c.row] = M::Hyperspin;
        window[4][c.row] = M::Hyperspin;
        machine.SetWindow(window);
        machine.EvaluateWins();
        ASSERT_EQ(machine.inGameBonusTriggered, 1);
        machine.StartInGameBonus();
        EXPECT_EQ(machine.spinState, M::HyperConverting);
        for (int32_t side = 0; side < 2; ++side) {
            const int32_t reel = side == 0 ? 0 : 4;
            for (int32_t k = 0; k < 2; ++k) {
                const M::Mover& mover = machine.movers[side * 2 + k];
                EXPECT_EQ(mover.duration, c.durations[k]) << c.row << " mover " << side * 2 + k;
                EXPECT_EQ(mover.toY, machine.cellPositions[reel * RowCount + c.toRows[k]].y);
                EXPECT_EQ(mover.fromY, machine.cellPositions[reel * RowCount + c.row].y);
            }
            const M::Mover& still = machine.movers[4 + side];
            EXPECT_EQ(still.converting, 1);
            EXPECT_EQ(still.y, machine.cellPositions[reel * RowCount + c.row].y);
        }
    }
}

// A forced request made during the Hyper Spin is used up by its lever.
TEST_F(RevovUredudHyperSpin, AForcedRequestIsUsedUpInside) {
    TestRevovUredud machine(nullptr, 0);
    PlayTriggerSpin(machine);
    Run(machine, [&] { return machine.spinState == M::HyperPause; });
    machine.forceFeature = 1;
    machine.forcedOutcome = 1;
    Run(machine, [&] { return machine.spinState == M::HyperSpinning; });
    EXPECT_EQ(machine.forceFeature, 0);
    EXPECT_EQ(machine.forcedOutcome, 0);
}

} // namespace
