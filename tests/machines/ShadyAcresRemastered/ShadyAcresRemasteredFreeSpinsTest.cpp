// A whole free-spin round of "David Avuva Remastered" on scripted stops and the manual clock: the
// trigger, the round on its own strips with every pay tripled, a retrigger that adds 15 spins, the
// close that pays the round once and records it, and the pictures' fades.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "casino/ListBoxClass.h"
#include "engine/FiveReelStatistics.h"
#include "platform/Clock.h"
#include "tests/machines/ShadyAcresRemastered/ShadyAcresRemasteredFixture.h"

namespace {

using ShadyAcresFreeSpins = ShadyAcresTest;
using Machine = ShadyAcresRemasteredSlotGameClass;

constexpr int Group = StatisticsWord::FeatureGroupA;

// Bonus on reels 1, 3 and 5; three Horseshoes on a line (15) and two scatters (20) at 20 x 1, on every
// set (x 3 in the round).
constexpr std::array<int32_t, ReelCount> TriggerStops = {3, 14, 3, 15, 3};
constexpr int32_t TriggerWin = 35;
// The hand-worked golden spin: on the round's strips line 12 and three scatters, 210.
constexpr std::array<int32_t, ReelCount> GoldenStops = {50, 14, 37, 15, 10};
constexpr std::array<int32_t, ReelCount> Nothing = {7, 7, 7, 7, 7};
constexpr int32_t RoundTotal = 210 + 3 * TriggerWin;

// Frames of 16 ms, drawing (and so updating) the machine, until `done` or `limitMs` has passed.
template <typename Done>
bool RunFrames(ShadyAcresTest& test, TestShadyAcres& machine, Done done, uint32_t limitMs) {
    for (uint32_t elapsed = 0; elapsed < limitMs; elapsed += 16) {
        if (done()) return true;
        test.Frame(16);
        machine.Draw(0);
    }
    return done();
}

TEST_F(ShadyAcresFreeSpins, RoundPaysThreeTimesRetriggersAndIsRecordedOnce) {
    WriteAllSounds();
    TestShadyAcres machine(nullptr, 0);
    machine.LoadSounds();
    machine.balanceMode = 0;
    machine.InitReelStrips();
    machine.creditMeter = 1000;
    machine.SetBet(20, 1);
    machine.moneyEntryOpen = 0;
    machine.scriptedStops = {TriggerStops, GoldenStops, TriggerStops};
    for (int spin = 0; spin < 28; ++spin)
        machine.scriptedStops.push_back(Nothing);

    machine.Spin();
    ASSERT_TRUE(RunFrames(
        *this, machine, [&] { return machine.spinState == SpinState::FeaturePending; }, 20000));
    EXPECT_EQ(machine.creditMeter, 980);
    EXPECT_EQ(machine.freeSpinsTriggered, 1);
    EXPECT_EQ(machine.freeSpinsLeft, 15);
    EXPECT_EQ(machine.spinWin, TriggerWin);
    // The pending round's pictures fade in one step every 8 ms from the trigger.
    const uint32_t triggered = machine.featureStartTime;
    EXPECT_EQ(machine.FeatureAlpha(), static_cast<int32_t>((timeGetTime() - triggered) / 8));

    // The round starts on the free-spin strips, with its music.
    ASSERT_TRUE(RunFrames(
        *this, machine, [&] { return machine.freeSpinsRunning != 0; }, 10000));
    EXPECT_EQ(machine.reelStrips[2][36], Machine::Trailer);
    EXPECT_EQ(machine.FeatureAlpha(), 255);
    EXPECT_TRUE(machine.freeSpinMusic->IsPlaying());
    EXPECT_FALSE(machine.UsesCountUpLoopSound());

    int32_t spins = 0;
    int32_t retriggersShown = 0;
    int32_t largestLeft = 0;
    int32_t previousState = machine.spinState;
    ASSERT_TRUE(RunFrames(
        *this, machine,
        [&] {
            largestLeft = std::max(largestLeft, machine.freeSpinsLeft);
            if (machine.spinState != previousState) {
                if (machine.spinState == SpinState::LeverPull) ++spins;
                if (machine.spinState == SpinState::ShowWins && machine.freeSpinsRunning &&
                    machine.lineWins[machine.inGameBonusLineIndex] == 15) {
                    ++retriggersShown;
                    // A count of spins, never credits: the spin paid its lines and scatters alone.
                    EXPECT_EQ(machine.freeSpinsTriggered, 0);
                }
                previousState = machine.spinState;
            }
            EXPECT_EQ(machine.creditMeter, 980);
            return machine.freeSpinsRunning == 0;
        },
        900000));
    EXPECT_EQ(spins, 30);
    EXPECT_GE(retriggersShown, 1);
    EXPECT_EQ(largestLeft, 28);
    EXPECT_FALSE(machine.freeSpinMusic->IsPlaying());

    // The close: the base strips are back and the round's total joins the triggering spin's win.
    EXPECT_EQ(machine.reelStrips[2][36], Machine::Wild);
    EXPECT_EQ(machine.lineWins[machine.freeSpinLineIndex], RoundTotal);
    EXPECT_EQ(machine.lastWin, TriggerWin + RoundTotal);
    EXPECT_EQ(machine.freeSpinsTriggered, 0);
    const SlotStatisticsBlock& block = machine.sessionStats[1];
    EXPECT_EQ(block.words[Group + FeatureGroupWord::Rounds], 1u);
    EXPECT_EQ(block.Get64(Group + FeatureGroupWord::Largest), int64_t{RoundTotal} * machine.denomination);
    EXPECT_EQ(block.Get64(Group + FeatureGroupWord::Total), int64_t{RoundTotal} * machine.denomination);
    EXPECT_EQ(machine.sessionStats[0].words[Group + FeatureGroupWord::Rounds], 0u);

    ASSERT_TRUE(RunFrames(
        *this, machine, [&] { return machine.spinWin == 0; }, 120000));
    EXPECT_EQ(machine.creditMeter, 980 + TriggerWin + RoundTotal);
    EXPECT_EQ(machine.FeatureAlpha(), -1);
    machine.UnloadSounds();
}

// The round's pictures: the pending fade-in, opaque while the round runs, and the closing ramp once the
// last spin's wins have been on show for 2000 ms.
TEST_F(ShadyAcresFreeSpins, PicturesFadeInRunAndFadeOut) {
    TestShadyAcres machine(nullptr, 0);
    EXPECT_EQ(machine.FeatureAlpha(), -1);

    machine.freeSpinsTriggered = 1;
    machine.spinState = SpinState::FeaturePending;
    machine.featureStartTime = timeGetTime();
    Frame(800);
    EXPECT_EQ(machine.FeatureAlpha(), 100);
    Frame(2000);
    EXPECT_EQ(machine.FeatureAlpha(), 255);

    machine.freeSpinsTriggered = 0;
    machine.freeSpinsRunning = 1;
    machine.freeSpinsLeft = 0;
    machine.freeSpinWin = 0;
    machine.spinState = SpinState::ShowWins;
    machine.winCycleDone = 1;
    machine.winCycleDoneTime = timeGetTime();
    machine.freeSpinFadeStart = timeGetTime();
    Frame(1000);
    EXPECT_EQ(machine.FeatureAlpha(), 255); // the wins are still on show
    Frame(1500);
    EXPECT_EQ(machine.FeatureAlpha(), 5); // 2500 ms since the count-up's end: 250 steps of 10 ms
    Frame(100);
    EXPECT_EQ(machine.FeatureAlpha(), 0);
    machine.freeSpinsRunning = 0;
    machine.spinState = SpinState::Idle;
}

// A new player's statistics page: the free-spin rows after a blank one, with an average of 0.
TEST_F(ShadyAcresFreeSpins, StatisticsPageOfANewPlayer) {
    TestShadyAcres machine(nullptr, 0);
    ListBoxClass list{nullptr, nullptr, nullptr, nullptr};
    list.AddColumn(175, 0, true, false, nullptr);
    list.AddColumn(102, 0, true, false, nullptr);
    machine.FillStatisticsPanel(&list, nullptr);
    ASSERT_GE(list.RowCount(), 27);
    const std::pair<const char*, const char*> rows[] = {
        {"", ""},
        {"Number of Free Spin Rounds:", "0"},
        {"Average Free Spins Win:", "$0"},
        {"Largest Free Spins Win:", "$0"},
        {"Total Free Spins Winnings:", "$0"},
    };
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(std::string(list.Cell(22 + i, 0).text), rows[i].first) << 22 + i;
        EXPECT_EQ(std::string(list.Cell(22 + i, 1).text), rows[i].second) << 22 + i;
    }
}

} // namespace
