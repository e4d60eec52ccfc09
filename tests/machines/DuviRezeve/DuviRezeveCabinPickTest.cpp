// The Cabin pick of "Duvi Rezeve" on the manual clock and a seeded generator: the draw order of the
// cabins, the prizes by cabin count, the arm's trip, the clicks it ignores and the payment.
#include <iterator>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "tests/machines/DuviRezeve/DuviRezeveFixture.h"

namespace {

using M = DuviRezeveSlotGameClass;
using DuviRezeveCabinPick = DuviRezeveTest;

// Starts the pick as the engine does after a trigger of `cabins` adjacent cabins.
void StartPick(TestDuviRezeve& machine, int32_t cabins) {
    machine.inGameBonusTriggered = 1;
    machine.bonusKind = M::CabinPickKind;
    machine.cabinCount = cabins;
    machine.spinState = SpinState::FeaturePending + 2;
    machine.inGameBonusRunning = 1;
    machine.StartInGameBonus();
}

// A click in the middle of cell `index` (reel x 3 + row).
bool ClickCell(TestDuviRezeve& machine, int32_t index) {
    const Point corner = machine.cellPositions[index];
    return machine.HandleBonusGameClick(corner.x + 58, corner.y + 52);
}

TEST_F(DuviRezeveCabinPick, EveryCellDrawsItsPictureThenItsPrizeFromTheRowOfTheCount) {
    const int32_t prizes[3][10] = {{1, 1, 2, 2, 3, 4, 4, 5, 10, 20},
                                   {1, 2, 3, 4, 5, 6, 7, 10, 15, 50},
                                   {5, 7, 10, 15, 20, 25, 30, 35, 40, 50}};
    for (int32_t cabins = 3; cabins <= 5; ++cabins) {
        SCOPED_TRACE(cabins);
        TestDuviRezeve machine(nullptr, 0);
        machine.SetBet(9, 2);
        SeedRandom(100 + cabins);
        RandomGenerator mirror;
        mirror.Seed(100 + cabins);
        StartPick(machine, cabins);
        EXPECT_EQ(machine.spinState, M::CabinFadeIn);
        EXPECT_EQ(machine.picksLeft, cabins);
        EXPECT_EQ(machine.bonusAward, 0);
        for (const auto& cell : machine.cabinCells) {
            EXPECT_EQ(cell.picture, static_cast<int32_t>(mirror.NextUInt32() & 3));
            EXPECT_EQ(cell.value, prizes[cabins - 3][mirror.NextUInt32() % 10] * 18);
            EXPECT_EQ(cell.opened, 0);
        }
    }
}

TEST_F(DuviRezeveCabinPick, ThreePicksArePaidOnceIntoTheInGameLineWithoutABonusRound) {
    SetChallengeActive(true);
    TestDuviRezeve machine(nullptr, 0);
    machine.denomination = 5;
    machine.SetBet(9, 1);
    machine.spinWin = 7; // the triggering spin's own line wins
    SeedRandom(3);
    StartPick(machine, 3);
    // Clicks during the fade-in do nothing; the instruction waits for one.
    EXPECT_FALSE(ClickCell(machine, 0));
    Step(machine, 1270);
    EXPECT_EQ(machine.spinState, M::CabinFadeIn);
    Step(machine, 16);
    EXPECT_EQ(machine.spinState, M::CabinInstruction);
    EXPECT_TRUE(machine.HandleBonusGameClick(5, 5));
    EXPECT_EQ(machine.spinState, M::CabinWaiting);

    int32_t expected = 0;
    for (int32_t index : {14, 0, 7}) {
        SCOPED_TRACE(index);
        ASSERT_TRUE(ClickCell(machine, index));
        EXPECT_EQ(machine.spinState, M::CabinArm);
        EXPECT_EQ(machine.selectedReel, index / RowCount);
        EXPECT_EQ(machine.selectedRow, index % RowCount);
        // Any click while the arm is out does nothing.
        EXPECT_FALSE(ClickCell(machine, 3));
        const int32_t picksLeft = machine.picksLeft;
        // Down in 400 to 600 ms by row, 1000 ms of pause, up again in the same time.
        const uint32_t trip = 2 * (400 + 100 * static_cast<uint32_t>(index % RowCount)) + 1000;
        const uint32_t took = StepUntil(machine, [&] { return machine.spinState != M::CabinArm; });
        EXPECT_GE(took + 20, trip);
        EXPECT_LE(took, trip + 100);
        expected += machine.cabinCells[index].value;
        EXPECT_EQ(machine.bonusAward, expected);
        EXPECT_EQ(machine.cabinCells[index].opened, 1);
        EXPECT_EQ(machine.cabinCells[index].carried, 0);
        EXPECT_EQ(machine.picksLeft, picksLeft);
        if (machine.picksLeft > 0) {
            EXPECT_EQ(machine.spinState, M::CabinWaiting);
            // An opened cabin cannot be picked again.
            EXPECT_FALSE(ClickCell(machine, index));
            EXPECT_EQ(machine.spinState, M::CabinWaiting);
        }
    }
    EXPECT_EQ(machine.spinState, M::BonusDone);
    const uint32_t shown = StepUntil(machine, [&] { return machine.spinState != M::BonusDone; });
    EXPECT_GE(shown, 3000u);
    EXPECT_LE(shown, 3032u);
    EXPECT_EQ(machine.spinState, M::CabinFadeOut);
    EXPECT_EQ(machine.inGameBonusTriggered, 1);
    Step(machine, 1300);
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    EXPECT_EQ(machine.lineWins[machine.inGameBonusLineIndex], expected);
    EXPECT_EQ(machine.spinWin, 7 + expected);
    EXPECT_EQ(machine.lastWin, expected);
    const SlotStatisticsBlock& block = machine.CurrentSessionBlock();
    EXPECT_EQ(block.words[CabinGroup + FeatureGroupWord::Rounds], 1u);
    EXPECT_EQ(block.Get64(CabinGroup + FeatureGroupWord::Total), int64_t{expected} * 5);
    EXPECT_EQ(block.Get64(CabinGroup + FeatureGroupWord::Largest), int64_t{expected} * 5);
    EXPECT_EQ(block.words[MazeGroup + FeatureGroupWord::Rounds], 0u);
    EXPECT_EQ(block.words[TreeGroup + FeatureGroupWord::Rounds], 0u);
    EXPECT_EQ(BonusRoundReports(), 0);
    // Nothing more is paid however long the wins stay on show.
    Step(machine, 5000);
    EXPECT_EQ(machine.lineWins[machine.inGameBonusLineIndex], expected);
    EXPECT_EQ(block.words[CabinGroup + FeatureGroupWord::Rounds], 1u);
    SetChallengeActive(false);
}

TEST_F(DuviRezeveCabinPick, FiveCabinsPayAtLeastTwentyFiveTimesTheTotalBet) {
    for (uint32_t seed = 1; seed <= 5; ++seed) {
        TestDuviRezeve machine(nullptr, 0);
        machine.SetBet(9, 1);
        SeedRandom(seed);
        StartPick(machine, 5);
        Step(machine, 1300);
        machine.HandleBonusGameClick(0, 0);
        for (int32_t index = 0; index < 5; ++index) {
            ASSERT_TRUE(ClickCell(machine, index * 3 + 1));
            StepUntil(machine, [&] { return machine.spinState != M::CabinArm; });
        }
        EXPECT_EQ(machine.spinState, M::BonusDone);
        EXPECT_GE(machine.bonusAward, 25 * 9);
        EXPECT_LE(machine.bonusAward, 250 * 9);
    }
}

} // namespace
