// The wrecking ball on scripted stops and the manual clock: the entry into three free spins, the ball
// pass over the condemned cells, the spin paid once on the changed window, the three spins a free spin
// adds, the bonus game after a pass, the smash pictures, and the round's close.
#include <array>
#include <vector>

#include "platform/Clock.h"
#include "tests/machines/TNT/TNTFixture.h"

namespace {

using M = TNTSlotGameClass;
using Stops = std::array<int32_t, ReelCount>;

// RealWorld stops. Wrecking balls on reels 1 and 5, nothing paid.
constexpr Stops Trigger = {54, 0, 0, 0, 21};
// Nothing paid and no feature symbol.
constexpr Stops Quiet = {54, 0, 0, 0, 0};
// Scared TNT on lines 2 and 20 (65 credits at 20 x 1) and wrecking balls on reels 1 and 5.
constexpr Stops Golden = {60, 25, 43, 26, 61};
// Boarded windows x4 on line 2 (30), men working x4 on line 1 (20), four scatters (400); reel 5's top
// row (position 63, a hard hat) completes five boarded windows when it becomes a wild.
constexpr Stops FourWindows = {13, 13, 13, 13, 1};
// The Bonus on reels 2 to 4, 20 credits on line 1.
constexpr Stops BonusStops = {0, 8, 8, 54, 0};

class TNTWreckingBall : public TNTTest {
  protected:
    // The trigger spun from the base game and its entry run, until the first free spin is due.
    void StartRound(TestTNT& machine, const std::vector<Stops>& freeSpins) {
        machine.Ready();
        machine.CondemnOnly({});
        machine.scriptedStops.push_back(Trigger);
        for (const Stops& stops : freeSpins)
            machine.scriptedStops.push_back(stops);
        machine.Spin();
        ASSERT_LE(StepUntil(
                      machine, [&] { return machine.spinState == M::BallEntry; }, 20000),
                  20000u);
    }
    // Frames until the free spin's pass is over and its wins are on show.
    void RunToWins(TestTNT& machine) {
        ASSERT_LE(
            StepUntil(
                machine, [&] { return machine.spinState == M::BallPass || machine.ballPassDone; }, 30000),
            30000u);
        ASSERT_LE(StepUntil(
                      machine, [&] { return machine.spinState == SpinState::ShowWins; }, 30000),
                  30000u);
    }
};

TEST_F(TNTWreckingBall, EntryFadesForTwoSecondsIntoThreeFreeSpins) {
    TestTNT machine(nullptr, 0);
    StartRound(machine, {Quiet, Quiet, Quiet, Quiet});
    EXPECT_EQ(machine.freeSpinsRunning, 0);
    // The base window is kept for the round's close.
    EXPECT_EQ(machine.savedReelWindow[0][2], M::WreckingBall);
    EXPECT_EQ(machine.savedReelWindow[4][2], M::WreckingBall);
    const uint32_t entry = StepUntil(
        machine, [&] { return machine.spinState != M::BallEntry; }, 5000);
    EXPECT_GE(entry, 2040u);
    EXPECT_LE(entry, 2040u + 32u);
    EXPECT_EQ(machine.spinState, SpinState::Idle);
    EXPECT_EQ(machine.freeSpinsRunning, 1);
    EXPECT_EQ(machine.freeSpinsLeft, 3);
    EXPECT_EQ(machine.condemnedViewActive, 1);

    // Three spins, each with its pass, then the base window back and paid (nothing here).
    int32_t passes = 0;
    int32_t previous = machine.spinState;
    ASSERT_LE(StepUntil(
                  machine,
                  [&] {
                      if (machine.spinState != previous) {
                          if (machine.spinState == SpinState::FeaturePending && machine.freeSpinsRunning)
                              ++passes;
                          previous = machine.spinState;
                      }
                      return machine.freeSpinsRunning == 0;
                  },
                  120000),
              120000u);
    EXPECT_EQ(passes, 3);
    EXPECT_EQ(machine.scriptedStops.size(), 1u);
    EXPECT_EQ(machine.condemnedViewActive, 0);
    EXPECT_EQ(machine.reelWindow[0][2], M::WreckingBall);
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    EXPECT_EQ(machine.CurrentSessionBlock().words[25], 1u);
}

TEST_F(TNTWreckingBall, AFreeSpinWithNothingCondemnedPaysItsWinOnceAndAddsThreeSpinsOnce) {
    TestTNT machine(nullptr, 0);
    StartRound(machine, {Golden, Quiet, Quiet, Quiet, Quiet, Quiet});
    RunToWins(machine);
    EXPECT_EQ(machine.freeSpinWin + machine.lineWins[machine.freeSpinLineIndex], 65);
    EXPECT_EQ(machine.lineWins[1], 15);
    EXPECT_EQ(machine.lineWins[19], 50);
    EXPECT_EQ(machine.lineWins[machine.inGameBonusLineIndex], 3);
    // Three spins of the round, one played, three more.
    EXPECT_EQ(machine.freeSpinsLeft, 5);
    EXPECT_EQ(machine.winCells[0][2], 1);
    EXPECT_EQ(machine.winCells[4][1], 1);
}

TEST_F(TNTWreckingBall, ASmashedWildCompletingALineIsPaidOnce) {
    TestTNT machine(nullptr, 0);
    StartRound(machine, {FourWindows, Quiet, Quiet, Quiet});
    machine.CondemnOnly({{4, 63}});
    ASSERT_LE(StepUntil(
                  machine, [&] { return machine.spinState == M::BallPass; }, 30000),
              30000u);
    EXPECT_EQ(machine.ballCellReel, 4);
    EXPECT_EQ(machine.ballCellRow, 0);
    // The first evaluation: 30 + 20 + 400.
    EXPECT_EQ(machine.freeSpinWin, 450);
    RunToWins(machine);
    EXPECT_EQ(machine.reelWindow[4][0], M::Wild);
    EXPECT_EQ(machine.smashedStopMarks[4][63], 1);
    EXPECT_EQ(machine.smashedSymbol, M::HardHat);
    EXPECT_EQ(machine.lineWins[1], 200);
    EXPECT_EQ(machine.lineWins[0], 20);
    EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], 400);
    EXPECT_EQ(machine.freeSpinWin + machine.lineWins[machine.freeSpinLineIndex], 620);
}

TEST_F(TNTWreckingBall, BallStepsHitAtFrameSixAndWaitsForTheSmash) {
    TestTNT machine(nullptr, 0);
    StartRound(machine, {FourWindows, Quiet, Quiet, Quiet});
    machine.CondemnOnly({{4, 63}, {0, 11}});
    ASSERT_LE(StepUntil(
                  machine, [&] { return machine.spinState == M::BallPass; }, 30000),
              30000u);
    // Reel 1's top row first (position 11, a boarded window), reel 5 after it.
    EXPECT_EQ(machine.ballCellReel, 0);
    EXPECT_EQ(machine.ballCellRow, 0);
    const uint32_t hit = StepUntil(
        machine, [&] { return machine.smashCells[0][0] != 0; }, 5000);
    // Seven steps of more than 100 ms.
    EXPECT_GE(hit, 7 * 100u);
    EXPECT_LE(hit, 7 * 116u);
    EXPECT_EQ(machine.reelWindow[0][0], M::Wild);
    EXPECT_EQ(machine.smashedSymbol, M::BoardedWindow);
    // The ball moves on only after the smash and the wild's fade are over.
    const uint32_t moved = StepUntil(
        machine, [&] { return machine.ballCellReel == 4; }, 10000);
    EXPECT_GT(moved, 21 * 67u);
    EXPECT_EQ(machine.condemnedCells[0][0], 0);
}

TEST_F(TNTWreckingBall, RoadBlockSmashesInTwelvePicturesTheOthersInFifteen) {
    TestTNT machine(nullptr, 0);
    for (auto& frames : machine.smashFrames)
        for (auto& frame : frames)
            frame = SolidPicture(4, 4, 1, 2, 3);
    machine.ballCellReel = 2;
    machine.ballCellRow = 1;
    machine.smashCells[2][1] = 1;
    for (const auto& [symbol, last] :
         {std::pair{M::RoadBlock, 11}, std::pair{M::ScaredTnT, 14}, std::pair{M::BoardedWindow, 14}}) {
        machine.smashedSymbol = symbol;
        for (int32_t frame = 0; frame <= 20; ++frame) {
            machine.smashFrame = frame;
            EXPECT_EQ(machine.CurrentSmashFrame() != nullptr, frame <= last) << symbol << " frame " << frame;
        }
    }
}

TEST_F(TNTWreckingBall, ABonusShownOnAFreeSpinFollowsThePassAfterThreeSeconds) {
    TestTNT machine(nullptr, 0);
    StartRound(machine, {BonusStops, Quiet, Quiet, Quiet});
    ASSERT_LE(StepUntil(
                  machine, [&] { return machine.spinState == SpinState::FeaturePending; }, 30000),
              30000u);
    EXPECT_EQ(machine.bonusTriggered, 1);
    EXPECT_EQ(machine.inGameBonusTriggered, 1);
    // The pass comes first (nothing is condemned, so it ends at once), then the bonus game's wait.
    const uint32_t pending = StepUntil(
        machine, [&] { return machine.ballPassDone != 0; }, 10000);
    EXPECT_GE(pending, 3000u);
    EXPECT_EQ(machine.spinState, SpinState::FeaturePending);
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    EXPECT_EQ(machine.bonusTriggered, 1);
    const uint32_t bonus = StepUntil(
        machine, [&] { return machine.spinState == M::BonusScreen; }, 10000);
    EXPECT_GE(bonus, 3000u);
    EXPECT_LE(bonus, 3000u + 32u);
    // Line 1 was paid once.
    EXPECT_EQ(machine.freeSpinWin, 20);
}

TEST_F(TNTWreckingBall, EveryPassKeepsOneSilentTriggerSample) {
    TestTNT machine(nullptr, 0);
    machine.LoadSounds();
    StartRound(machine, {Quiet, Quiet, Quiet});
    ZandorSample* silent = nullptr;
    for (int spin = 0; spin < 3; ++spin) {
        ASSERT_LE(
            StepUntil(
                machine,
                [&] { return machine.spinState == SpinState::FeaturePending && machine.freeSpinsRunning; },
                30000),
            30000u);
        ASSERT_NE(machine.featureTriggerSample.get(), nullptr);
        EXPECT_TRUE(machine.featureTriggerSample->Path().empty());
        if (silent) {
            EXPECT_EQ(machine.featureTriggerSample.get(), silent);
        }
        silent = machine.featureTriggerSample.get();
        ASSERT_LE(StepUntil(
                      machine, [&] { return machine.spinState != SpinState::FeaturePending; }, 30000),
                  30000u);
    }
    machine.UnloadSounds();
}

} // namespace
