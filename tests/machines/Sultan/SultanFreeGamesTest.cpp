// Free games of "Diruda" on scripted stops and the manual clock: the trigger and its fade, the round's
// pacing and count-up into its total, a click that banks a spin's win at once, and the close that pays
// the triggering spin's wins and the round's total once, records the round and tells no challenge.
#include <array>
#include <cstdint>

#include "engine/FiveReelStatistics.h"
#include "platform/Clock.h"
#include "tests/machines/Sultan/SultanFixture.h"

namespace {

using namespace Sultan;
using M = SultanSlotGameClass;
using SultanFreeGames = SultanTest;

constexpr int Group = StatisticsWord::FeatureGroupA;

// RealWorld at 9 x 1. The trigger: three free-games symbols and four SultanLogos on line 1 (50).
constexpr std::array<int32_t, ReelCount> TriggerStops = {3, 3, 3, 3, 0};
constexpr int32_t TriggerWin = 50;
// Three free-games symbols paying nothing themselves.
constexpr std::array<int32_t, ReelCount> BareTriggerStops = {30, 3, 3, 3, 50};
// On the free games' strips: SultanLogo and Jewels anywhere (36) and three more games.
constexpr std::array<int32_t, ReelCount> GoldenStops = {30, 3, 3, 3, 50};
constexpr int32_t GoldenWin = 36;
// On the free games' strips: nothing anywhere and no free-games symbol.
constexpr std::array<int32_t, ReelCount> Nothing = {0, 30, 33, 30, 0};

TEST_F(SultanFreeGames, RoundPaysTheTriggerSpinAndItsTotalOnceAndIsRecorded) {
    WriteAllSounds();
    TestSultan machine(nullptr, 0);
    Ready(machine, 0);
    machine.scriptedStops = {TriggerStops, GoldenStops};
    for (int spin = 0; spin < 8; ++spin)
        machine.scriptedStops.push_back(Nothing);

    machine.Spin();
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinState == SpinState::FeaturePending; }, 20000));
    EXPECT_EQ(machine.creditMeter, 991);
    EXPECT_EQ(machine.freeSpinsTriggered, 1);
    EXPECT_EQ(machine.freeSpinsLeft, 3);
    EXPECT_EQ(machine.spinWin, TriggerWin);
    // The free-game plate and arches come in over 2040 ms, inside the 3000 ms delay.
    const uint32_t triggered = machine.featureStartTime;
    EXPECT_EQ(machine.FreeGamesFadeIn(), static_cast<int32_t>((timeGetTime() - triggered) / 8));
    ASSERT_TRUE(RunFrames(
        machine, [&] { return timeGetTime() - triggered >= 2040; }, 3000));
    EXPECT_EQ(machine.FreeGamesFadeIn(), 255);
    EXPECT_EQ(machine.spinState, SpinState::FeaturePending);

    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.freeSpinsRunning != 0; }, 2000));
    EXPECT_EQ(machine.FreeGamesFadeIn(), -1);
    EXPECT_EQ(machine.reelStrips[0][7], M::WildTent);
    EXPECT_EQ(machine.spinWin, 0);
    EXPECT_TRUE(machine.freeGamesMusic->IsPlaying());

    // The golden free spin: a click during its count-up banks the whole pending win at once.
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinState == SpinState::ShowWins; }, 20000));
    EXPECT_EQ(machine.freeSpinsLeft, 5);
    EXPECT_EQ(machine.lineWins[AddedGamesEntry], 3);
    EXPECT_EQ(machine.freeSpinWin, GoldenWin);
    EXPECT_EQ(machine.lineWins[RoundTotalEntry], 0);
    machine.ContinueFreeSpins();
    EXPECT_EQ(machine.freeSpinWin, 0);
    EXPECT_EQ(machine.lineWins[RoundTotalEntry], GoldenWin);
    EXPECT_EQ(machine.spinState, SpinState::Idle);
    EXPECT_EQ(machine.winCycleDone, 1);

    // A free spin with nothing shows nothing; the next one follows 2000 ms after its cycle is done.
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinState == SpinState::ShowWins; }, 20000));
    EXPECT_EQ(machine.lineWins[RoundTotalEntry], GoldenWin);
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.winCycleDone != 0; }, 2000));
    EXPECT_EQ(machine.shownLine, -1);
    const uint32_t cycleDone = machine.winCycleDoneTime;
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinState == SpinState::LeverPull; }, 4000));
    EXPECT_GT(timeGetTime() - cycleDone, 2000u);
    EXPECT_LE(timeGetTime() - cycleDone, 2000u + 2 * 16);
    // The round's total stays while the reels start again.
    EXPECT_EQ(machine.lineWins[RoundTotalEntry], GoldenWin);

    // The close, with a challenge listening: once the last spin's cycle has been done for 2000 ms the
    // pictures fade for 2550 ms, then the round closes.
    SetChallengeActive(true);
    uint32_t fadeSeen = 0;
    ASSERT_TRUE(RunFrames(
        machine,
        [&] {
            if (!fadeSeen && machine.FreeSpinRoundEndFade() >= 0) fadeSeen = timeGetTime();
            EXPECT_EQ(machine.creditMeter, 991);
            return machine.freeSpinsRunning == 0;
        },
        120000));
    ASSERT_NE(fadeSeen, 0u);
    EXPECT_GE(timeGetTime() - fadeSeen, 2550u - 16);
    EXPECT_LE(timeGetTime() - fadeSeen, 2550u + 2 * 101);
    for (const auto& [kind, amount] : tracker->reports)
        EXPECT_NE(kind, static_cast<int32_t>(ChallengeEventKind::FreeSpinRoundEnded));
    SetChallengeActive(false);

    EXPECT_EQ(machine.reelStrips[0][7], M::Gobblet);
    EXPECT_EQ(machine.lineSymbol[0], M::SultanLogo);
    EXPECT_EQ(machine.lineWins[0], TriggerWin);
    EXPECT_EQ(machine.lineWins[AddedGamesEntry], 0);
    EXPECT_EQ(machine.lineWins[RoundTotalEntry], GoldenWin);
    EXPECT_EQ(machine.lastWin, TriggerWin + GoldenWin);
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    const SlotStatisticsBlock& block = machine.sessionStats[1];
    EXPECT_EQ(block.words[Group + FeatureGroupWord::Rounds], 1u);
    EXPECT_EQ(block.Get64(Group + FeatureGroupWord::Largest), int64_t{GoldenWin} * machine.denomination);
    EXPECT_EQ(block.Get64(Group + FeatureGroupWord::Total), int64_t{GoldenWin} * machine.denomination);
    EXPECT_EQ(machine.sessionStats[0].words[Group + FeatureGroupWord::Rounds], 0u);

    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinWin == 0; }, 60000));
    EXPECT_EQ(machine.creditMeter, 991 + TriggerWin + GoldenWin);
    EXPECT_TRUE(machine.IsWinOnShow(RoundTotalEntry));
    Frame(1100);
    EXPECT_FALSE(machine.freeGamesMusic->IsPlaying());

    // Clearing the spin clears every entry of the win list, the round's total too.
    machine.ClearSpinResults();
    for (int32_t entry = 0; entry < WinListEntries; ++entry) {
        EXPECT_EQ(machine.lineWins[entry], 0) << entry;
        EXPECT_EQ(machine.lineSymbol[entry], 0) << entry;
        EXPECT_EQ(machine.lineRunLength[entry], 0) << entry;
    }
    machine.UnloadSounds();
}

TEST_F(SultanFreeGames, RoundTotallingNothingStillClosesAndIsRecorded) {
    WriteAllSounds();
    TestSultan machine(nullptr, 0);
    // DreamWorld: its changes touch none of these stops.
    Ready(machine, 1);
    machine.scriptedStops = {BareTriggerStops, Nothing, Nothing, Nothing};
    machine.Spin();
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.freeSpinsRunning != 0; }, 30000));
    int32_t freeSpins = 0;
    int32_t previousState = machine.spinState;
    ASSERT_TRUE(RunFrames(
        machine,
        [&] {
            if (machine.spinState != previousState && machine.spinState == SpinState::LeverPull) ++freeSpins;
            previousState = machine.spinState;
            return machine.freeSpinsRunning == 0;
        },
        120000));
    EXPECT_EQ(freeSpins, 3);
    EXPECT_EQ(machine.lineWins[RoundTotalEntry], 0);
    EXPECT_EQ(machine.spinWin, 0);
    EXPECT_EQ(machine.lastWin, 0);
    EXPECT_EQ(machine.creditMeter, 991);
    const SlotStatisticsBlock& block = machine.sessionStats[0];
    EXPECT_EQ(block.words[Group + FeatureGroupWord::Rounds], 1u);
    EXPECT_EQ(block.Get64(Group + FeatureGroupWord::Largest), 0);
    EXPECT_EQ(block.Get64(Group + FeatureGroupWord::Total), 0);
    EXPECT_FALSE(machine.IsWinOnShow(RoundTotalEntry));
    machine.UnloadSounds();
}

} // namespace
