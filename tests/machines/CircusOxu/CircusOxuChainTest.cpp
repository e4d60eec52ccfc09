// A spin's chain of acts on the manual clock: each act reports one bonus round, the acts follow in
// their order, and an earlier act's award stays in the spin's win through a later act's re-evaluation,
// so that the meter receives it once.
#include <numeric>

#include "tests/machines/CircusOxu/CircusOxuFixture.h"

namespace {

using M = CircusOxuSlotGameClass;

class CircusChain : public CircusTest {
  protected:
    void SetUp() override {
        CircusTest::SetUp();
        SetChallengeActive(true);
        machine.balanceMode = 0;
        machine.InitReelStrips();
        machine.SetBet(15, 1);
        machine.ClearWins();
        machine.creditMeter = 1000;
    }
    // The window's evaluation at the fifth reel's stop, and the spin's end that starts the first act.
    void StopOn(const int32_t (&stops)[ReelCount]) {
        machine.RestOn(stops);
        machine.spinState = SpinState::ReelsSpinning;
        machine.EvaluateWins();
        machine.lastWin = machine.spinWin;
        machine.EndSpin();
    }
    int32_t LinesTotal() const { return std::accumulate(machine.lineWins, machine.lineWins + 15, 0); }
    int32_t ActsPlayed() const {
        return std::accumulate(std::begin(machine.featurePlayed), std::end(machine.featurePlayed), 0);
    }
    // The count-up moves the spin's win onto the meter; answers what it moved.
    int32_t CountUp() {
        const int32_t before = machine.creditMeter;
        for (int frame = 0; frame < 20000 && machine.spinWin > 0; ++frame)
            Step(machine, 20);
        return machine.creditMeter - before;
    }

    TestCircus machine{nullptr, 0};
};

TEST_F(CircusChain, TheCannonThenBobboEachReportARound) {
    // Reel 3 at rest on 3 shows the cannonball, reel 5 on 2 the Bobbo symbol at the bottom.
    machine.SetFeatureCells(M::Ringmaster, M::BobboBonus);
    StopOn({20, 20, 3, 20, 2});
    ASSERT_EQ(machine.spinState, SpinState::FeaturePending);
    EXPECT_EQ(machine.activeFeature, M::CannonAct);
    ASSERT_TRUE(RunActs(machine, 0));
    EXPECT_EQ(machine.featurePlayed[M::CannonAct], 1);
    EXPECT_EQ(machine.featurePlayed[M::Bobbo], 1);
    EXPECT_EQ(CountBonusRounds(), ActsPlayed());
    EXPECT_EQ(machine.spinWin, LinesTotal() + machine.lineWins[16] + machine.lineWins[17]);
    EXPECT_EQ(machine.lastWin, machine.spinWin);
    // The spin's own events follow the last act.
    ASSERT_FALSE(tracker->reports.empty());
    EXPECT_EQ(tracker->reports.back().first, -1);
}

TEST_F(CircusChain, IvanThenBobboKeepTheIvanAward) {
    machine.SetFeatureCells(M::StrongmanBonus, M::BobboBonus);
    StopOn({3, 20, 20, 20, 2});
    ASSERT_EQ(machine.activeFeature, M::Ivan);
    ASSERT_TRUE(RunActs(machine, 4));
    EXPECT_EQ(machine.featurePlayed[M::Ivan], 1);
    EXPECT_EQ(machine.featurePlayed[M::Bobbo], 1);
    const int32_t ivanAward = machine.lineWins[machine.bonusLineIndex];
    EXPECT_GE(ivanAward, 3 * machine.totalBet);
    EXPECT_EQ(ivanAward, machine.featureAward);
    // Bobbo's re-evaluation cleared the win and paid the lines anew; the Ivan award is still in it.
    const int32_t total = LinesTotal() + ivanAward + machine.lineWins[machine.inGameBonusLineIndex];
    EXPECT_EQ(machine.spinWin, total);
    EXPECT_EQ(machine.lastWin, total);
    EXPECT_EQ(CountBonusRounds(), ActsPlayed());
    EXPECT_EQ(CountUp(), total);
}

TEST_F(CircusChain, ACannonAfterIvanKeepsTheIvanAward) {
    machine.SetFeatureCells(M::StrongmanBonus, M::Clown);
    StopOn({3, 20, 20, 20, 20});
    ASSERT_EQ(machine.activeFeature, M::Ivan);
    for (int frame = 0; frame < 20000 && machine.spinState != M::IvanReelSpin; ++frame)
        Step(machine);
    // Reel 3 comes to rest reading up its strip from stop 1: the cannonball in the middle.
    machine.stopTargets[2] = 1;
    ASSERT_TRUE(RunActs(machine, 1));
    EXPECT_EQ(machine.reelWindow[2][1], M::CannonballBonus);
    EXPECT_EQ(machine.featurePlayed[M::Ivan], 1);
    EXPECT_EQ(machine.featurePlayed[M::CannonAct], 1);
    const int32_t ivanAward = machine.lineWins[machine.bonusLineIndex];
    EXPECT_GE(ivanAward, 3 * machine.totalBet);
    const int32_t total = LinesTotal() + ivanAward + machine.lineWins[machine.inGameBonusLineIndex];
    EXPECT_EQ(machine.spinWin, total);
    EXPECT_EQ(machine.lastWin, total);
    EXPECT_EQ(CountBonusRounds(), ActsPlayed());
    EXPECT_EQ(CountUp(), total);
}

TEST_F(CircusChain, NoActLeavesTheSpinAlone) {
    machine.SetFeatureCells(M::Ringmaster, M::Clown);
    StopOn({59, 45, 45, 35, 62});
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    EXPECT_EQ(CountBonusRounds(), 0);
    EXPECT_EQ(machine.lastWin, 110);
}

} // namespace
