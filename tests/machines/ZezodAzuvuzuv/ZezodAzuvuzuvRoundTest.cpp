// The Album and Performance spins of "Zezod Azuvuzuv" on scripted stops and the manual clock: ten
// Album spins with the multiplier rising on every Multiplier and each spin paid once at the raised
// multiplier; Performance rounds that last until the fourth loss; a click that counts a loss once or
// banks a win; the close that pays the triggering window with the round total and records the round.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"
#include "tests/machines/ZezodAzuvuzuv/ZezodAzuvuzuvFixture.h"

namespace {

using ZezodRound = ZezodTest;
using M = ZezodAzuvuzuvSlotGameClass;
using Stops = std::array<int32_t, ReelCount>;

// The words of the two rounds in a session block.
constexpr int AlbumGroup = StatisticsWord::FeatureGroupA;
constexpr int PerformanceGroup = StatisticsWord::FeatureGroupB;

// Base strips: Bonus, BonusA, Bonus on the middle row and three Cocktails on line 3 (5 per credit).
constexpr Stops AlbumTrigger = {17, 6, 17, 0, 17};
// Bonus, BonusB, Bonus on the middle row; no line pays.
constexpr Stops PerformanceTrigger = {17, 0, 28, 0, 17};
// Album strips: a Multiplier on reel 5 and three Spotlights on line 9 (10 per credit before the
// multiplier); a Multiplier and nothing paid.
constexpr Stops MultiplierAndTen = {28, 22, 38, 12, 7};
constexpr Stops MultiplierOnly = {35, 31, 34, 14, 23};
// Performance strips: three Spotlights on line 6 (10 per credit); nothing at all.
constexpr Stops PerformanceWin = {29, 56, 52, 32, 28};
constexpr Stops PerformanceLoss = {29, 15, 53, 11, 58};

class ZezodRoundTest : public ZezodRound {
  protected:
    // Spins the trigger and waits until the round runs.
    void StartRound(TestZezod& machine, const Stops& trigger) {
        machine.scriptedStops.insert(machine.scriptedStops.begin(), trigger);
        machine.Spin();
        ASSERT_TRUE(RunFrames(
            machine, [&] { return machine.spinState == SpinState::FeaturePending; }, 20000));
        ASSERT_TRUE(RunFrames(
            machine, [&] { return machine.freeSpinsRunning != 0; }, 5000));
    }
    // Plays the round to its close; answers the spins it took.
    int32_t PlayToClose(TestZezod& machine, const std::function<void()>& everyFrame = {}) {
        int32_t spins = 0;
        int32_t previousState = machine.spinState;
        EXPECT_TRUE(RunFrames(
            machine,
            [&] {
                if (machine.spinState != previousState) {
                    if (machine.spinState == SpinState::LeverPull) ++spins;
                    previousState = machine.spinState;
                }
                if (everyFrame) everyFrame();
                return machine.freeSpinsRunning == 0;
            },
            900000));
        return spins;
    }
};

TEST_F(ZezodRoundTest, AlbumPlaysTenSpinsAndPaysEachSpinOnceAtTheRaisedMultiplier) {
    WriteAllSounds();
    TestZezod machine(nullptr, 0);
    machine.LoadSounds();
    machine.Ready(1000, 9, 1);
    machine.scriptedStops.push_back(MultiplierAndTen);
    for (int spin = 0; spin < 9; ++spin)
        machine.scriptedStops.push_back(MultiplierOnly);
    StartRound(machine, AlbumTrigger);
    EXPECT_EQ(machine.featureMode, M::Album);
    EXPECT_EQ(machine.freeSpinsLeft, 10);
    EXPECT_EQ(machine.multiplier, 2);
    EXPECT_EQ(machine.creditMeter, 991);
    EXPECT_EQ(machine.reelStrips[4][7], M::Multiplier);
    EXPECT_TRUE(machine.roundMusic->IsPlaying());

    int32_t firstSpinTotal = -1;
    int32_t increasesShown = 0;
    int32_t previousState = machine.spinState;
    const int32_t spins = PlayToClose(machine, [&] {
        if (machine.spinState == previousState) return;
        previousState = machine.spinState;
        if (machine.spinState != SpinState::ShowWins || !machine.freeSpinsRunning) return;
        // The multiplier shows as one more, once per spin.
        EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], 1);
        ++increasesShown;
        if (firstSpinTotal < 0) {
            EXPECT_EQ(machine.multiplier, 3);
            EXPECT_EQ(machine.lineWins[8], 30);
            firstSpinTotal = machine.freeSpinWin + machine.lineWins[machine.freeSpinLineIndex];
        }
        EXPECT_EQ(machine.creditMeter, 991);
    });
    EXPECT_EQ(spins, 10);
    EXPECT_EQ(increasesShown, 10);
    EXPECT_EQ(firstSpinTotal, 30);
    EXPECT_EQ(machine.multiplier, 12);

    // The close: the triggering window is back and paid unmultiplied, with the round total.
    EXPECT_EQ(machine.reelWindow[2][1], M::BonusA);
    EXPECT_EQ(machine.reelStrips[4][7], ZezodAzuvuzuv::BaseStrips[4][7]);
    EXPECT_EQ(machine.lineWins[2], 5);
    EXPECT_EQ(machine.lineWins[machine.freeSpinLineIndex], 30);
    EXPECT_EQ(machine.lastWin, 35);
    EXPECT_EQ(machine.freeSpinsTriggered, 0);
    const SlotStatisticsBlock& block = machine.sessionStats[1];
    EXPECT_EQ(block.words[AlbumGroup + FeatureGroupWord::Rounds], 1u);
    EXPECT_EQ(block.Get64(AlbumGroup + FeatureGroupWord::Total), 30 * machine.denomination);
    EXPECT_EQ(block.words[PerformanceGroup + FeatureGroupWord::Rounds], 0u);
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinWin == 0; }, 60000));
    EXPECT_EQ(machine.creditMeter, 991 + 35);
    machine.UnloadSounds();
}

TEST_F(ZezodRoundTest, PerformanceGoesOnUntilTheFourthLoss) {
    WriteAllSounds();
    struct Case {
        const char* name;
        std::vector<bool> wins;
        int32_t total;
    };
    for (const Case& c :
         {Case{"win, loss, loss, win, loss, loss", {true, false, false, true, false, false}, 20},
          Case{"four losses", {false, false, false, false}, 0}}) {
        SCOPED_TRACE(c.name);
        TestZezod machine(nullptr, 0);
        machine.LoadSounds();
        machine.Ready(1000, 9, 1);
        for (bool win : c.wins)
            machine.scriptedStops.push_back(win ? PerformanceWin : PerformanceLoss);
        // Stops no round should reach.
        for (int spin = 0; spin < 3; ++spin)
            machine.scriptedStops.push_back(PerformanceWin);
        StartRound(machine, PerformanceTrigger);
        EXPECT_EQ(machine.featureMode, M::Performance);
        EXPECT_EQ(machine.freeSpinsLeft, 1);
        EXPECT_EQ(machine.reelStrips[0][13], 14);
        int32_t lossesSeenOnLastSpin = 0;
        const int32_t spins = PlayToClose(machine, [&] {
            if (machine.freeSpinsRunning && machine.freeSpinsLeft == 0 &&
                machine.spinState == SpinState::ShowWins)
                lossesSeenOnLastSpin = machine.losingSpins;
        });
        EXPECT_EQ(spins, static_cast<int32_t>(c.wins.size()));
        EXPECT_EQ(lossesSeenOnLastSpin, 4);
        // The close finds the trigger again, which sets the count back to its start.
        EXPECT_EQ(machine.losingSpins, 0);
        EXPECT_EQ(machine.scriptedStops.size(), 3u);
        EXPECT_EQ(machine.lineWins[machine.freeSpinLineIndex], c.total);
        EXPECT_EQ(machine.lastWin, c.total);
        // Performance rounds have their own group; a round that won nothing is counted with 0.
        const SlotStatisticsBlock& block = machine.sessionStats[1];
        EXPECT_EQ(block.words[PerformanceGroup + FeatureGroupWord::Rounds], 1u);
        EXPECT_EQ(block.Get64(PerformanceGroup + FeatureGroupWord::Total),
                  int64_t{c.total} * machine.denomination);
        EXPECT_EQ(block.words[AlbumGroup + FeatureGroupWord::Rounds], 0u);
        machine.UnloadSounds();
    }
}

// A click during a Performance spin: a loss already counted by the count-up is not counted again, and
// a win banked at once still earns the next spin.
TEST_F(ZezodRoundTest, ClickCountsALossOnceAndABankedWinEarnsTheNextSpin) {
    TestZezod machine(nullptr, 0);
    machine.Ready(1000, 9, 1);
    machine.featureMode = M::Performance;
    machine.freeSpinsRunning = 1;
    machine.InitReelStrips();
    machine.freeSpinsLeft = 0;
    machine.losingSpins = 1;
    machine.spinState = SpinState::ShowWins;
    machine.scriptedStops = {PerformanceLoss};
    machine.CountUpFreeSpinWin();
    EXPECT_EQ(machine.losingSpins, 2);
    EXPECT_EQ(machine.freeSpinsLeft, 1);
    machine.ContinueFreeSpins();
    EXPECT_EQ(machine.losingSpins, 2);
    // The next spin started at once.
    EXPECT_EQ(machine.freeSpinsLeft, 0);
    EXPECT_EQ(machine.spinState, SpinState::LeverPull);
    EXPECT_EQ(machine.lossCounted, 0);

    // A click on a losing spin the count-up has not seen counts it.
    machine.spinState = SpinState::ShowWins;
    machine.freeSpinsLeft = 0;
    machine.scriptedStops = {PerformanceLoss};
    machine.ContinueFreeSpins();
    EXPECT_EQ(machine.losingSpins, 3);
    EXPECT_EQ(machine.spinState, SpinState::LeverPull);

    // A win banked by a click.
    machine.spinState = SpinState::ShowWins;
    machine.freeSpinsLeft = 0;
    machine.freeSpinWin = 10;
    machine.lineWins[machine.freeSpinLineIndex] = 5;
    machine.ContinueFreeSpins();
    EXPECT_EQ(machine.lineWins[machine.freeSpinLineIndex], 15);
    EXPECT_EQ(machine.freeSpinWin, 0);
    EXPECT_EQ(machine.freeSpinsLeft, 1);
    EXPECT_EQ(machine.winCounted, 1);
    EXPECT_EQ(machine.spinState, SpinState::Idle);
    // The count-up then finds no loss in it.
    machine.spinState = SpinState::ShowWins;
    machine.CountUpFreeSpinWin();
    EXPECT_EQ(machine.losingSpins, 3);

    // The fourth loss leaves no spin.
    machine.RestartAnimations();
    machine.CountUpFreeSpinWin();
    EXPECT_EQ(machine.losingSpins, 4);
    EXPECT_EQ(machine.freeSpinsLeft, 0);
}

} // namespace

namespace {

// Both forced rounds played to their end on the machine's own draws, with clicks at random moments of
// the round: every credit the close shows reaches the meter once, and each kind records its round.
TEST_F(ZezodRoundTest, ForcedRoundsWithRandomClicksPayWhatTheyShow) {
    TestZezod machine(nullptr, 0);
    machine.Ready(2000, 9, 1);
    RandomGenerator player;
    player.Seed(54);
    for (const int32_t kind : {M::Album, M::Performance}) {
        SCOPED_TRACE(kind == M::Album ? "Album" : "Performance");
        const int32_t before = machine.creditMeter;
        machine.forceFeature = 1;
        machine.forcedOutcome = kind;
        machine.ClearSpinResults();
        machine.Spin();
        ASSERT_TRUE(RunFrames(
            machine, [&] { return machine.freeSpinsRunning != 0; }, 30000));
        EXPECT_EQ(machine.featureMode, kind);
        ASSERT_TRUE(RunFrames(
            machine,
            [&] {
                if (machine.freeSpinsRunning && (player.NextUInt32() & 31) == 0) machine.ContinueFreeSpins();
                return machine.freeSpinsRunning == 0;
            },
            3600000));
        const int32_t shown = machine.lastWin;
        EXPECT_GE(shown, machine.lineWins[machine.freeSpinLineIndex]);
        ASSERT_TRUE(RunFrames(
            machine, [&] { return machine.spinWin == 0; }, 600000));
        EXPECT_EQ(machine.creditMeter, before - 9 + shown);
        const int group = kind == M::Album ? AlbumGroup : PerformanceGroup;
        EXPECT_EQ(machine.sessionStats[1].words[group + FeatureGroupWord::Rounds], 1u);
        machine.CollectWin(false);
        ASSERT_TRUE(RunFrames(
            machine, [&] { return machine.spinState == SpinState::Idle; }, 10000));
    }
}

} // namespace
