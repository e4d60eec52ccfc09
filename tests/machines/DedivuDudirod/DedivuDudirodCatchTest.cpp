// The catch on the manual clock: fish spawned and counted up by kind, the treasures' timings, clicks
// that wait for everything to settle, and the round that continues by itself.
#include <algorithm>

#include "tests/machines/DedivuDudirod/DedivuDudirodFixture.h"

namespace {

using DedivuDudirodCatch = DedivuDudirodTest;
using Machine = DedivuDudirodSlotGameClass;
namespace Tables = DedivuDudirod;

// Builds a cell holding the listed (kind, size) fish, plus one treasure and one junk item at the
// given indices. An index of -1 adds none. Fields not set here keep FishingCell's defaults.
Machine::FishingCell CellOf(std::initializer_list<std::pair<int32_t, int32_t>> fish, int32_t treasure = -1,
                            int32_t junk = -1) {
    Machine::FishingCell cell;
    for (const auto& [kind, size] : fish) {
        cell.hasFish[kind] = 1;
        cell.fishSize[kind] = size;
    }
    if (treasure >= 0) cell.treasure[treasure] = 1;
    if (junk >= 0) cell.junk[junk] = 1;
    return cell;
}

// Starts the bonus with the player's cell holding `contents` and plays until the haul is spawned.
void EnterCatch(DedivuDudirodTest& test, TestDedivuDudirod& machine, const Machine::FishingCell& contents) {
    // StartBonusGame runs before cell 0 is overwritten, so the seeded grid cannot replace the
    // contents under test. Setting DropNetsState directly skips picking and sailing.
    machine.SetBet(15, 1);
    machine.bonusTriggered = 1;
    machine.bonusGameRunning = 1;
    machine.StartBonusGame();
    machine.fishingGrid[0] = contents;
    machine.boats[Tables::PlayerBoat].cell = 0;
    machine.spinState = Machine::DropNetsState;
    ASSERT_TRUE(machine.HandleBonusGameClick(0, 0));
    ASSERT_TRUE(machine.RunUntil(test, [&] { return machine.catchStarted != 0; }));
    ASSERT_EQ(machine.spinState, Machine::CatchState);
    // The catch begins with the net at its last frame.
    ASSERT_EQ(machine.netFrame, Tables::NetFrames - 1);
}

TEST_F(DedivuDudirodCatch, EachKindCountsUpToItsValue) {
    TestDedivuDudirod machine(nullptr, 0);
    SeedRandom(21);
    EnterCatch(*this, machine, CellOf({{0, 2}, {1, 2}, {2, 2}}));
    // Size 2 spawns 150 fish of each kind, matching the counts checked in SizesSpawnTheirCounts.
    EXPECT_EQ(machine.fishCount[0], 150);
    EXPECT_EQ(machine.fishCount[1], 150);
    EXPECT_EQ(machine.fishCount[2], 150);
    for (const auto& kindDrops : machine.fishDrops)
        for (const Machine::FishDrop& fish : kindDrops) {
            // Every fish falls at an x from 200 up to, but not including, 529, and starts within
            // 5000 ms.
            EXPECT_TRUE(fish.x >= 200 && fish.x < 200 + 329);
            EXPECT_LT(fish.delay, 5000u);
        }
    // Nothing to drop but fish.
    EXPECT_EQ(machine.junkState, Machine::DropNone);
    EXPECT_EQ(machine.treasureState, Machine::DropNone);
    int32_t previous[3] = {};
    bool sawPartial = false;
    // The predicate runs each frame and checks that every kind's shown value only rises and never
    // passes its full value. sawPartial proves the values count up through in-between amounts
    // rather than jumping.
    ASSERT_TRUE(machine.RunUntil(*this, [&] {
        for (int32_t kind = 0; kind < 3; ++kind) {
            EXPECT_GE(machine.shownFishValue[kind], previous[kind]);
            EXPECT_LE(machine.shownFishValue[kind], machine.fishValues[kind][2]);
            sawPartial = sawPartial || (machine.shownFishValue[kind] > 0 &&
                                        machine.shownFishValue[kind] < machine.fishValues[kind][2]);
            previous[kind] = machine.shownFishValue[kind];
        }
        return machine.CatchSettled();
    }));
    EXPECT_TRUE(sawPartial);
    for (int32_t kind = 0; kind < 3; ++kind)
        EXPECT_EQ(machine.shownFishValue[kind], machine.fishValues[kind][2]) << kind;
    const int32_t expected = machine.fishValues[0][2] + machine.fishValues[1][2] + machine.fishValues[2][2];
    // The click that ends the round adds the three values to the player's score and marks cell 0
    // fished.
    ASSERT_TRUE(machine.HandleBonusGameClick(0, 0));
    EXPECT_EQ(machine.boats[Tables::PlayerBoat].fishScore, expected);
    EXPECT_EQ(machine.spinState, Machine::PickCellState);
    EXPECT_EQ(machine.fishingGrid[0].fished, 1);
}

TEST_F(DedivuDudirodCatch, SizesSpawnTheirCounts) {
    const int32_t counts[3] = {25, 50, 150};
    // A fresh machine for each size keeps one size's catch from leaking into the next.
    for (int32_t size = 0; size < 3; ++size) {
        TestDedivuDudirod machine(nullptr, 0);
        EnterCatch(*this, machine, CellOf({{1, size}}));
        EXPECT_EQ(machine.fishCount[0], 0);
        EXPECT_EQ(machine.fishCount[1], counts[size]);
        EXPECT_EQ(machine.fishCount[2], 0);
        ASSERT_TRUE(machine.RunUntil(*this, [&] { return machine.CatchSettled(); }));
        EXPECT_EQ(machine.shownFishValue[1], machine.fishValues[1][size]);
        EXPECT_EQ(machine.shownFishValue[0], 0);
    }
}

// Lets the haul's treasure start at once and answers the time it started dropping.
void DropTreasureNow(DedivuDudirodTest& test, TestDedivuDudirod& machine) {
    ASSERT_EQ(machine.treasureState, Machine::DropWaiting);
    // A treasure delay of 0 lets the fall begin on the next 1 ms frame. The timings in the tests
    // below count from that frame.
    machine.treasureDelay = 0;
    test.Frame(1);
    machine.UpdateSpin();
    ASSERT_EQ(machine.treasureState, Machine::DropFalling);
}

// Advances the manual clock by `ms` and then runs one update, so state changes appear at exact
// millisecond boundaries.
void Advance(DedivuDudirodTest& test, TestDedivuDudirod& machine, uint32_t ms) {
    test.Frame(ms);
    machine.UpdateSpin();
}

TEST_F(DedivuDudirodCatch, ChaliceLandsThenFlies) {
    TestDedivuDudirod machine(nullptr, 0);
    // Treasure index 0 is the chalice, per the test name. It lands at 750 ms, starts flying at
    // 1500 ms and is collected at 2250 ms.
    EnterCatch(*this, machine, CellOf({{2, 0}}, 0));
    // A cell with a treasure but no junk drops no junk.
    EXPECT_EQ(machine.junkState, Machine::DropNone);
    DropTreasureNow(*this, machine);
    Advance(*this, machine, 749);
    EXPECT_EQ(machine.treasureLanded[0], 0);
    Advance(*this, machine, 1);
    EXPECT_EQ(machine.treasureLanded[0], 1); // 750 ms: on the deck
    Advance(*this, machine, 749);
    EXPECT_EQ(machine.treasureState, Machine::DropFalling);
    // A click is refused while the treasure is still falling.
    EXPECT_FALSE(machine.HandleBonusGameClick(0, 0));
    Advance(*this, machine, 1);
    EXPECT_EQ(machine.treasureState, Machine::TreasureFlying); // 1500 ms: it flies
    // The treasure counts toward the player's total only once it is collected, not when it starts
    // to fly.
    EXPECT_EQ(machine.boats[Tables::PlayerBoat].treasures, 0);
    Advance(*this, machine, 749);
    EXPECT_EQ(machine.treasureState, Machine::TreasureFlying);
    Advance(*this, machine, 1);
    EXPECT_EQ(machine.treasureState, Machine::TreasureCollected); // 2250 ms: on the board
    EXPECT_EQ(machine.treasureCollected[0], 1);
    EXPECT_EQ(machine.boats[Tables::PlayerBoat].treasures, 1);
    EXPECT_EQ(machine.treasureActive, 0);
}

TEST_F(DedivuDudirodCatch, GemsLandOneAfterAnotherAndFlyAsOne) {
    TestDedivuDudirod machine(nullptr, 0);
    // A gem treasure with junk at index 3. The junk waits to drop, and junkIndex records which
    // item it is.
    EnterCatch(*this, machine, CellOf({{2, 0}}, Tables::GemTreasure, 3));
    EXPECT_EQ(machine.junkState, Machine::DropWaiting);
    EXPECT_EQ(machine.junkIndex, 3);
    DropTreasureNow(*this, machine);
    // The gaps between landings grow: 150, 300, 450 and 600 ms.
    const uint32_t landings[5] = {750, 900, 1200, 1650, 2250};
    uint32_t elapsed = 0;
    for (int32_t gem = 0; gem < 5; ++gem) {
        // Each step advances to 1 ms before a landing and checks the count, then 1 ms more and
        // checks again. Each gem therefore lands on its exact millisecond.
        Advance(*this, machine, landings[gem] - 1 - elapsed);
        EXPECT_EQ(std::count(std::begin(machine.treasureLanded), std::end(machine.treasureLanded), 1), gem);
        Advance(*this, machine, 1);
        EXPECT_EQ(std::count(std::begin(machine.treasureLanded), std::end(machine.treasureLanded), 1),
                  gem + 1);
        elapsed = landings[gem];
    }
    // The gems fly as one 600 ms after the last landing, at 2850 ms, and are collected 750 ms
    // later, at 3600 ms. The five gems count as one treasure.
    Advance(*this, machine, 2849 - elapsed);
    EXPECT_EQ(machine.treasureState, Machine::DropFalling);
    Advance(*this, machine, 1);
    EXPECT_EQ(machine.treasureState, Machine::TreasureFlying);
    Advance(*this, machine, 750);
    EXPECT_EQ(machine.treasureState, Machine::TreasureCollected);
    EXPECT_EQ(machine.treasureCollected[Tables::GemTreasure], 1);
    EXPECT_EQ(machine.boats[Tables::PlayerBoat].treasures, 1);
}

TEST_F(DedivuDudirodCatch, ClicksWaitForEverythingToSettle) {
    TestDedivuDudirod machine(nullptr, 0);
    EnterCatch(*this, machine, CellOf({{2, 0}}, 2, 0));
    // Right after the haul is spawned everything is still on its way.
    EXPECT_FALSE(machine.CatchSettled());
    EXPECT_FALSE(machine.HandleBonusGameClick(400, 300));
    // While anything is still falling or flying, every click is refused and the state stays in the
    // catch.
    ASSERT_TRUE(machine.RunUntil(*this, [&] {
        if (!machine.CatchSettled()) {
            EXPECT_FALSE(machine.HandleBonusGameClick(400, 300));
            EXPECT_EQ(machine.spinState, Machine::CatchState);
        }
        return machine.CatchSettled();
    }));
    // Once the catch has settled, neither junk nor treasure is still active.
    EXPECT_EQ(machine.junkActive, 0);
    EXPECT_EQ(machine.treasureActive, 0);
    EXPECT_TRUE(machine.HandleBonusGameClick(400, 300));
    EXPECT_EQ(machine.spinState, Machine::PickCellState);
}

TEST_F(DedivuDudirodCatch, ContinuesByItselfAfterThirtyFiveSeconds) {
    TestDedivuDudirod machine(nullptr, 0);
    EnterCatch(*this, machine, CellOf({{0, 0}, {2, 1}}));
    ASSERT_TRUE(machine.RunUntil(
        *this, [&] { return machine.CatchSettled(); }, 1, 20000));
    // The last unsettled frame was 1 ms ago.
    Advance(*this, machine, 34999);
    EXPECT_EQ(machine.spinState, Machine::CatchState);
    Advance(*this, machine, 1);
    EXPECT_EQ(machine.spinState, Machine::PickCellState);
    EXPECT_EQ(machine.boats[Tables::PlayerBoat].fishScore,
              machine.fishValues[0][0] + machine.fishValues[2][1]);
}

} // namespace
