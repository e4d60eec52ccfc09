// Tree Chop of "Duvi Rezeve" on the manual clock: the strokes and the fall, the clock that starts with
// the first pick, stands still while the forest scrolls and ends the game, and the payment.
#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "tests/machines/DuviRezeve/DuviRezeveFixture.h"

namespace {

using M = DuviRezeveSlotGameClass;
using DuviRezeveTreeChop = DuviRezeveTest;

// Starts Tree Chop as the engine does after the bonus trigger.
void StartTreeChop(TestDuviRezeve& machine) {
    machine.bonusTriggered = 1;
    machine.spinState = SpinState::FeaturePending + 1;
    machine.bonusGameRunning = 1;
    machine.bonusKind = M::TreeChopKind;
    machine.bonusAward = 0;
    machine.StartTreeChop();
}

// A click on tree `index` where the view stands now.
bool ClickTree(TestDuviRezeve& machine, int32_t index) {
    const Point at = machine.treePositions[index];
    return machine.HandleBonusGameClick(at.x - static_cast<int32_t>(machine.treeScroll) + 100, 300);
}

TEST_F(DuviRezeveTreeChop, TheTreeFallsOnTheUpdateAfterItsLastStroke) {
    TestDuviRezeve machine(nullptr, 0);
    machine.SetBet(9, 1);
    SeedRandom(11);
    StartTreeChop(machine);
    EXPECT_EQ(machine.spinState, M::TreeDirections);
    EXPECT_TRUE(machine.HandleBonusGameClick(0, 0));
    EXPECT_EQ(machine.spinState, M::TreeChoose);
    // The clock waits for the first pick.
    Step(machine, 2000);
    EXPECT_FALSE(machine.treeClock.IsRunning());
    EXPECT_EQ(machine.treeClock.RemainingMs(), 60000u);
    ASSERT_TRUE(ClickTree(machine, 2));
    EXPECT_EQ(machine.spinState, M::TreeChopping);
    EXPECT_EQ(machine.selectedTree, 2);
    EXPECT_TRUE(machine.treeClock.IsRunning());
    EXPECT_GE(machine.strokesNeeded, 1);
    EXPECT_LE(machine.strokesNeeded, 20);
    // Two strokes: the first lands after fourteen frame steps, the second after nine more.
    machine.strokesNeeded = 2;
    // Clicks on another tree while one is chopped do nothing.
    EXPECT_FALSE(ClickTree(machine, 0));
    int32_t updates = 0;
    while (machine.strokesMade < 2 && updates < 100) {
        Frame(68);
        machine.UpdateBonusGame();
        ++updates;
    }
    EXPECT_EQ(updates, 14 + 9);
    EXPECT_EQ(machine.chopProgress, 5);
    EXPECT_EQ(machine.spinState, M::TreeChopping);
    EXPECT_EQ(machine.bonusAward, 0);
    Frame(1);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.spinState, M::TreeFalling);
    EXPECT_TRUE(machine.trees[2].felled);
    EXPECT_GE(machine.bonusAward, 9);
    EXPECT_LE(machine.bonusAward, 45);
    EXPECT_EQ(machine.bonusAward % 9, 0);
    // A felled tree cannot be picked again once the crown is down.
    StepUntil(machine, [&] { return machine.spinState != M::TreeFalling; });
    EXPECT_EQ(machine.spinState, M::TreeChoose);
    EXPECT_FALSE(ClickTree(machine, 2));
    EXPECT_EQ(machine.spinState, M::TreeChoose);
}

TEST_F(DuviRezeveTreeChop, TimeRunningOutMidChopPaysNothingForThatTree) {
    SetChallengeActive(true);
    TestDuviRezeve machine(nullptr, 0);
    machine.denomination = 25;
    machine.SetBet(9, 1);
    SeedRandom(12);
    StartTreeChop(machine);
    machine.HandleBonusGameClick(0, 0);
    ASSERT_TRUE(ClickTree(machine, 0));
    machine.strokesNeeded = 1000; // never falls
    const uint32_t took = StepUntil(machine, [&] { return machine.spinState == M::TreeTimeUp; });
    EXPECT_GE(took, 60000u);
    EXPECT_LE(took, 60100u);
    EXPECT_FALSE(machine.trees[0].felled);
    EXPECT_EQ(machine.bonusAward, 0);
    // Nothing moves on from here but the end click.
    Step(machine, 2000);
    EXPECT_EQ(machine.spinState, M::TreeTimeUp);
    EXPECT_TRUE(machine.HandleBonusGameClick(400, 300));
    EXPECT_EQ(machine.bonusTriggered, 0);
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], 0);
    const SlotStatisticsBlock& block = machine.CurrentSessionBlock();
    EXPECT_EQ(block.words[TreeGroup + FeatureGroupWord::Rounds], 1u);
    EXPECT_EQ(block.Get64(TreeGroup + FeatureGroupWord::Total), 0);
    EXPECT_EQ(BonusRoundReports(), 1);
    SetChallengeActive(false);
}

TEST_F(DuviRezeveTreeChop, AllTwelveTreesInTimeWithTheClockStillWhileTheForestScrolls) {
    TestDuviRezeve machine(nullptr, 0);
    machine.denomination = 10;
    machine.SetBet(9, 2);
    machine.spinWin = 0;
    SeedRandom(13);
    StartTreeChop(machine);
    machine.HandleBonusGameClick(0, 0);
    int32_t previousAward = 0;
    for (int32_t screen = 0; screen < 3; ++screen) {
        SCOPED_TRACE(screen);
        EXPECT_EQ(machine.treeScreen, screen);
        for (int32_t tree = screen * 4; tree < screen * 4 + 4; ++tree) {
            SCOPED_TRACE(tree);
            ASSERT_EQ(machine.spinState, M::TreeChoose);
            ASSERT_TRUE(ClickTree(machine, tree));
            machine.strokesNeeded = 1;
            StepUntil(machine, [&] { return machine.spinState != M::TreeChopping; });
            const int32_t prize = (machine.bonusAward - previousAward) / 18;
            EXPECT_EQ((machine.bonusAward - previousAward) % 18, 0);
            EXPECT_GE(prize, tree >= 8 ? 5 : 1);
            EXPECT_LE(prize, tree >= 8 ? 10 : 5);
            previousAward = machine.bonusAward;
            StepUntil(machine, [&] { return machine.spinState != M::TreeFalling; });
        }
        if (screen == 2) break;
        // The view scrolls 800 pixels at 200 a second; the clock stands still meanwhile.
        ASSERT_EQ(machine.spinState, M::TreeScrolling);
        EXPECT_FALSE(machine.treeClock.IsRunning());
        const uint32_t remaining = machine.treeClock.RemainingMs();
        uint32_t took = 0;
        while (machine.spinState == M::TreeScrolling && took < 10000) {
            Frame(took % 3 == 0 ? 17 : 16); // 60 updates a second
            machine.UpdateBonusGame();
            took += took % 3 == 0 ? 17 : 16;
        }
        EXPECT_GE(took, 3950u);
        EXPECT_LE(took, 4100u);
        EXPECT_EQ(machine.treeClock.RemainingMs(), remaining);
        EXPECT_EQ(machine.treeScroll, static_cast<float>((screen + 1) * 800));
        EXPECT_EQ(machine.selectedTree, (screen + 1) * 4);
        EXPECT_TRUE(machine.treeClock.IsRunning());
    }
    EXPECT_EQ(machine.spinState, M::BonusDone);
    EXPECT_FALSE(machine.treeClock.IsRunning());
    EXPECT_GE(machine.bonusAward, 28 * 18);
    const uint32_t remaining = machine.treeClock.RemainingMs();
    Step(machine, 70000);
    EXPECT_EQ(machine.spinState, M::BonusDone);
    EXPECT_EQ(machine.treeClock.RemainingMs(), remaining);
    EXPECT_TRUE(machine.HandleBonusGameClick(400, 300));
    EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], machine.bonusAward);
    EXPECT_EQ(machine.spinWin, machine.bonusAward);
    EXPECT_EQ(machine.lastWin, machine.bonusAward);
    const SlotStatisticsBlock& block = machine.CurrentSessionBlock();
    EXPECT_EQ(block.Get64(TreeGroup + FeatureGroupWord::Total), int64_t{machine.bonusAward} * 10);
    EXPECT_EQ(block.words[MazeGroup + FeatureGroupWord::Rounds], 0u);
}

} // namespace
