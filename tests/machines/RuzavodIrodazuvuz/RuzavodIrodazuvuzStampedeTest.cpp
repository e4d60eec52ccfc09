// The stampede and the swinging monkey on the manual clock: the herd, the shake and its pauses, what
// starts a stampede and what does not, the draw offset put back when the machine is left, and the
// monkey's minute.
#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "media/RandomGenerator.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"
#include "tests/machines/RuzavodIrodazuvuz/RuzavodIrodazuvuzFixture.h"

namespace {

using ZoolandStampede = ZoolandTest;
using M = RuzavodIrodazuvuzSlotGameClass;

TEST_F(ZoolandStampede, TheHerdIsPlacedAndOrderedFromTheBackRow) {
    TestZooland machine(nullptr, 0);
    for (uint32_t seed : {1u, 2u, 3u}) {
        SeedRandom(seed);
        machine.SetUpHerd();
        EXPECT_EQ(machine.herdCount, 40);
        EXPECT_EQ(machine.herdX[0], 0);
        EXPECT_EQ(machine.herdY[0], 0);
        for (int32_t i = 0; i < 40; ++i) {
            EXPECT_GE(machine.herdKind[i], 0);
            EXPECT_LE(machine.herdKind[i], 2);
            EXPECT_GE(machine.herdFrame[i], 0);
            EXPECT_LE(machine.herdFrame[i], 15);
        }
        // Groups: wildebeests 5 to 9 from 500 to 700 and up to 30 high; the last three on the ground.
        for (int32_t i = 5; i <= 9; ++i) {
            EXPECT_GE(machine.herdX[i], 500);
            EXPECT_LE(machine.herdX[i], 700);
            EXPECT_LE(machine.herdY[i], 30);
        }
        EXPECT_GE(machine.herdX[39], 2550);
        EXPECT_LE(machine.herdX[39], 2599);
        EXPECT_EQ(machine.herdY[39], 0);
        // Every wildebeest is drawn once, the highest on the screen first.
        std::vector<int32_t> order(std::begin(machine.herdOrder), std::end(machine.herdOrder));
        std::vector<int32_t> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        for (int32_t i = 0; i < 40; ++i)
            EXPECT_EQ(sorted[i], i);
        for (int32_t i = 1; i < 40; ++i)
            EXPECT_GE(machine.herdY[order[i - 1]], machine.herdY[order[i]]) << i;
    }
}

// One seed's herd worked out by a second generator: kind and frame of each wildebeest, then each one's
// offsets, x drawn before y, group by group.
TEST_F(ZoolandStampede, TheHerdsOffsetsFollowTheirDraws) {
    const struct {
        int32_t first, last;
        uint32_t xRange;
        int32_t xBase;
        uint32_t yRange; // 0: on the ground, no draw
    } groups[] = {{1, 4, 201, 200, 11},    {5, 9, 201, 500, 31},    {10, 14, 201, 750, 31},
                  {15, 19, 201, 1000, 31}, {20, 24, 201, 1250, 10}, {25, 29, 201, 1500, 10},
                  {30, 36, 201, 1750, 10}, {37, 37, 50, 2000, 0},   {38, 38, 50, 2250, 0},
                  {39, 39, 50, 2550, 0}};
    TestZooland machine(nullptr, 0);
    SeedRandom(41);
    RandomGenerator mirror;
    mirror.Seed(41);
    machine.SetUpHerd();
    for (int32_t i = 0; i < 40; ++i) {
        EXPECT_EQ(machine.herdKind[i], static_cast<int32_t>(mirror.NextUInt32() % 3)) << i;
        EXPECT_EQ(machine.herdFrame[i], static_cast<int32_t>(mirror.NextUInt32() & 15)) << i;
    }
    EXPECT_EQ(machine.herdX[0], 0);
    EXPECT_EQ(machine.herdY[0], 0);
    int32_t highest = 0;
    for (const auto& group : groups)
        for (int32_t i = group.first; i <= group.last; ++i) {
            const int32_t x = static_cast<int32_t>(mirror.NextUInt32() % group.xRange) + group.xBase;
            const int32_t y = group.yRange ? static_cast<int32_t>(mirror.NextUInt32() % group.yRange) : 0;
            EXPECT_EQ(machine.herdX[i], x) << i;
            EXPECT_EQ(machine.herdY[i], y) << i;
            highest = std::max(highest, y);
        }
    // The seed lifts a wildebeest above the ten pixels the other groups can reach.
    EXPECT_GT(highest, 10);
}

TEST_F(ZoolandStampede, ThePauseIsFifteenSecondsAndAFewMilliseconds) {
    TestZooland machine(nullptr, 0);
    std::set<uint32_t> pauses;
    for (int run = 0; run < 200; ++run) {
        machine.ResetStampede();
        EXPECT_GE(machine.stampedePauseMs, 15000u);
        EXPECT_LE(machine.stampedePauseMs, 15005u);
        pauses.insert(machine.stampedePauseMs);
    }
    EXPECT_GT(pauses.size(), 1u);
}

TEST_F(ZoolandStampede, AStampedeShakesThenRunsTheHerdAndPutsTheScreenBack) {
    TestZooland machine(nullptr, 0);
    machine.StartStampede();
    const uint32_t start = timeGetTime();
    int32_t previous = machine.shakeOffset;
    int32_t shakes = 0;
    uint32_t herdSeen = 0;
    while (machine.stampedeRunning && timeGetTime() - start < 10000) {
        Frame(11);
        machine.UpdateSounds();
        if (!machine.stampedeRunning) break;
        if (machine.shakeOffset != previous) {
            ++shakes;
            EXPECT_EQ(GetDrawOffset().y, machine.shakeOffset);
            EXPECT_EQ(GetDrawOffset().x, 0);
        }
        EXPECT_GE(machine.shakeOffset, 0);
        EXPECT_LE(machine.shakeOffset, 3);
        previous = machine.shakeOffset;
        if (machine.herdVisible && !herdSeen) herdSeen = timeGetTime() - start;
    }
    EXPECT_FALSE(machine.stampedeRunning);
    // 500 ms of shaking alone, then 4500 ms of herd; a new offset every 33 ms, never the same twice.
    EXPECT_GE(herdSeen, 500u);
    EXPECT_LE(herdSeen, 520u);
    EXPECT_GE(timeGetTime() - start, 5000u);
    EXPECT_LE(timeGetTime() - start, 5030u);
    EXPECT_GT(shakes, 100);
    EXPECT_EQ(GetDrawOffset().x, 0);
    EXPECT_EQ(GetDrawOffset().y, 0);
}

TEST_F(ZoolandStampede, OnlyTheWalkBringsStampedesByItselfAndNeverInThePendingState) {
    TestZooland machine(nullptr, 0);
    Frame(20000);
    // No walk: nothing starts.
    machine.UpdateSounds();
    EXPECT_FALSE(machine.stampedeRunning);
    // The walk is pending (state 9): nothing starts either.
    machine.inGameBonusTriggered = 1;
    machine.spinState = SpinState::FeaturePending;
    machine.UpdateSounds();
    EXPECT_FALSE(machine.stampedeRunning);
    // The walk runs: a stampede comes once the pause has passed.
    machine.spinState = M::WildAtCell;
    machine.UpdateSounds();
    EXPECT_TRUE(machine.stampedeRunning);
}

TEST_F(ZoolandStampede, ATriggerDuringAStampedeDoesNotRestartIt) {
    TestZooland machine(nullptr, 0);
    machine.Ready(0);
    machine.StartStampede();
    const uint32_t started = machine.stampedeStart;
    const std::vector<int32_t> herd(std::begin(machine.herdX), std::end(machine.herdX));
    Frame(1200);
    machine.UpdateSounds();
    // Reel 1 at 34 shows its Wild; reel 5's top row is marked.
    machine.RestOn({34, 10, 10, 10, 12});
    std::fill(std::begin(machine.reelFiveMarks), std::end(machine.reelFiveMarks), 0);
    machine.reelFiveMarks[10] = 1;
    machine.ClearWins();
    machine.EvaluateWins();
    EXPECT_EQ(machine.inGameBonusTriggered, 1);
    EXPECT_EQ(machine.stampedeStart, started);
    EXPECT_EQ(std::vector<int32_t>(std::begin(machine.herdX), std::end(machine.herdX)), herd);
}

TEST_F(ZoolandStampede, LeavingDuringAStampedePutsTheScreenBack) {
    for (const bool byDelete : {false, true}) {
        SCOPED_TRACE(byDelete ? "delete" : "unload");
        auto machine = std::make_unique<TestZooland>(nullptr, 0);
        machine->StartStampede();
        while (GetDrawOffset().y == 0) {
            Frame(34);
            machine->UpdateSounds();
        }
        ASSERT_TRUE(machine->stampedeRunning);
        if (byDelete) {
            machine.reset();
        } else {
            machine->UnloadSounds();
            machine->UnloadGraphics();
        }
        EXPECT_EQ(GetDrawOffset().x, 0);
        EXPECT_EQ(GetDrawOffset().y, 0);
    }
}

TEST_F(ZoolandStampede, TheMonkeySwingsOnceAMinuteForTwoSeconds) {
    TestZooland machine(nullptr, 0);
    Frame(60000);
    machine.UpdateSounds();
    EXPECT_FALSE(machine.monkeySwinging);
    Frame(1);
    machine.UpdateSounds();
    ASSERT_TRUE(machine.monkeySwinging);
    const uint32_t start = timeGetTime();
    while (machine.monkeySwinging && timeGetTime() - start < 5000) {
        Frame(10);
        machine.UpdateSounds();
    }
    EXPECT_GE(timeGetTime() - start, 2060u);
    EXPECT_LE(timeGetTime() - start, 2070u);
    EXPECT_EQ(machine.monkeyFrame, 0);
}

} // namespace
