// A whole free-spin round of "Zozero Duvur Remastered" on scripted stops: the trigger, the 4500-ms
// delay, eight spins and the two that hearts add, and the close that pays the triggering lines and the
// round's total once, records the round and sends the cupid up; no second round follows.
#include <utility>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "platform/Clock.h"
#include "tests/machines/ZozeroDuvurRemastered/ZozeroDuvurRemasteredFixture.h"

namespace {

using ZozeroDuvurFreeSpins = ZozeroDuvurTest;

// The free-spin rounds' words of a session block.
constexpr int Group = StatisticsWord::FeatureGroupA;

// Three Bonus symbols on reels 1 to 3 and three Torches on line 20 (15 per credit).
constexpr std::array<int32_t, ReelCount> TriggerStops = {4, 3, 4, 52, 46};
// Free spins on the RealWorld free-spin strips.
constexpr std::array<int32_t, ReelCount> TorchesDoubled = {11, 42, 16, 31, 44};    // line 18: 15 x 2
constexpr std::array<int32_t, ReelCount> TwoHearts = {14, 47, 5, 57, 8};           // pays nothing
constexpr std::array<int32_t, ReelCount> ChocolatesWithWild = {1, 33, 35, 63, 14}; // line 16: 75 x 4
constexpr std::array<int32_t, ReelCount> QueensAfterWild = {44, 62, 47, 33, 25};   // line 8: 5 x 4
constexpr std::array<int32_t, ReelCount> Nothing = {51, 42, 32, 62, 10};
constexpr int32_t RoundTotal = 30 + 300 + 20;

TEST_F(ZozeroDuvurFreeSpins, RoundPlaysThroughTheEngineAndIsPaidOnce) {
    WriteAllSounds();
    TestZozeroDuvur machine(nullptr, 0);
    machine.LoadSounds();
    machine.Ready(1000, 25, 1);
    machine.scriptedStops = {TriggerStops, TorchesDoubled, TwoHearts, ChocolatesWithWild, QueensAfterWild};
    for (int spin = 0; spin < 6; ++spin)
        machine.scriptedStops.push_back(Nothing);

    machine.Spin();
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinState == SpinState::FeaturePending; }, 20000));
    EXPECT_EQ(machine.creditMeter, 975);
    EXPECT_EQ(machine.freeSpinsTriggered, 1);
    EXPECT_EQ(machine.freeSpinsLeft, 8);
    EXPECT_EQ(machine.featureStartDelay, 4500);
    EXPECT_EQ(machine.lineWins[19], 15);
    EXPECT_EQ(machine.spinWin, 15);
    EXPECT_EQ(machine.bannerSlidingIn, 1);

    // The round starts once the 4500 ms have passed, on the free-spin strips.
    const uint32_t triggered = machine.featureStartTime;
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.freeSpinsRunning != 0; }, 6000));
    EXPECT_GT(timeGetTime() - triggered, 4500u);
    EXPECT_EQ(machine.reelStrips[0][33], 13);
    EXPECT_TRUE(machine.freeSpinMusic->IsPlaying());
    // A challenge hears of the round's end; the spins of the round cost nothing either way.
    SetChallengeActive(true);

    // Every spin is free; the hearts add two spins, show their count and pay nothing.
    int32_t spins = 0;
    int32_t heartsShown = 0;
    int32_t previousState = machine.spinState;
    ASSERT_TRUE(RunFrames(
        machine,
        [&] {
            if (machine.spinState != previousState) {
                if (machine.spinState == SpinState::LeverPull) ++spins;
                if (machine.spinState == SpinState::ShowWins && machine.freeSpinsRunning &&
                    machine.lineWins[machine.bonusLineIndex] > 0) {
                    heartsShown = machine.lineWins[machine.bonusLineIndex];
                    EXPECT_EQ(machine.freeSpinWin, 0);
                }
                previousState = machine.spinState;
            }
            EXPECT_EQ(machine.creditMeter, 975);
            return machine.freeSpinsRunning == 0;
        },
        600000));
    EXPECT_EQ(spins, 10);
    EXPECT_EQ(heartsShown, 2);
    SetChallengeActive(false);
    EXPECT_FALSE(machine.freeSpinMusic->IsPlaying());

    // The close: the base window and strips are back, its line paid again with the round's total.
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    EXPECT_EQ(machine.reelWindow[0][1], 11);
    EXPECT_EQ(machine.reelStrips[0][33], 14);
    EXPECT_EQ(machine.lineWins[19], 15);
    EXPECT_EQ(machine.lineWins[machine.freeSpinLineIndex], RoundTotal);
    EXPECT_EQ(machine.lastWin, 15 + RoundTotal);
    // The re-evaluation armed the trigger again; the engine cleared it, so no second round follows.
    EXPECT_EQ(machine.freeSpinsTriggered, 0);
    const SlotStatisticsBlock& block = machine.sessionStats[1];
    EXPECT_EQ(block.words[Group + FeatureGroupWord::Rounds], 1u);
    EXPECT_EQ(block.Get64(Group + FeatureGroupWord::Largest), int64_t{RoundTotal} * machine.denomination);
    EXPECT_EQ(block.Get64(Group + FeatureGroupWord::Total), int64_t{RoundTotal} * machine.denomination);
    EXPECT_EQ(machine.cupidFlying, 1);
    int events = 0;
    for (const auto& [kind, amount] : tracker->reports)
        events += kind == static_cast<int32_t>(ChallengeEventKind::FreeSpinRoundEnded) && amount == 1;
    EXPECT_EQ(events, 1);

    // The whole win is counted onto the meter once.
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinWin == 0; }, 60000));
    EXPECT_EQ(machine.creditMeter, 975 + 15 + RoundTotal);

    // The next spin is a paid base spin, whatever the count of free spins left from the re-evaluation.
    machine.CollectWin(false);
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinState == SpinState::Idle; }, 10000));
    machine.scriptedStops = {{51, 42, 32, 62, 10}};
    machine.Spin();
    ASSERT_TRUE(RunFrames(
        machine,
        [&] {
            return machine.spinState == SpinState::ShowWins || machine.spinState == SpinState::FeaturePending;
        },
        20000));
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    EXPECT_EQ(machine.freeSpinsRunning, 0);
    EXPECT_EQ(machine.freeSpinsTriggered, 0);
    EXPECT_EQ(machine.reelStrips[0][33], 14);
    machine.UnloadSounds();
}

TEST_F(ZozeroDuvurFreeSpins, RoundThatPaidNothingStillCounts) {
    TestZozeroDuvur machine(nullptr, 0);
    machine.balanceMode = 0;
    machine.sessionStats[1].Set64(Group + FeatureGroupWord::Largest, 500);
    machine.lineWins[machine.freeSpinLineIndex] = 0;
    machine.RecordFreeSpinStatistics();
    const SlotStatisticsBlock& block = machine.sessionStats[1];
    EXPECT_EQ(block.words[Group + FeatureGroupWord::Rounds], 1u);
    EXPECT_EQ(block.Get64(Group + FeatureGroupWord::Largest), 500);
    EXPECT_EQ(block.Get64(Group + FeatureGroupWord::Total), 0);
    EXPECT_EQ(machine.sessionStats[0].words[Group + FeatureGroupWord::Rounds], 0u);
}

} // namespace
