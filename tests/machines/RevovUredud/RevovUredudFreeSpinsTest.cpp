// The free spins of "Revov Uredud" through the engine's spin road on the manual clock: the trigger,
// the free-spin strip, the spins the wilds add with their landing sounds, and the close.
#include <algorithm>
#include <array>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "tests/machines/RevovUredud/RevovUredudFixture.h"

namespace {

using M = RevovUredudSlotGameClass;
constexpr int32_t W = M::Sucker;

class RevovUredudFreeSpins : public RevovUredudTest {
  protected:
    // Frames of 10 ms, drawn as the game draws them, until done() holds (at most ten minutes).
    template <typename Done> void Run(TestRevovUredud& machine, Done done) {
        for (int frame = 0; frame < 60000 && !done(); ++frame) {
            Frame(10);
            machine.Draw(0);
        }
        ASSERT_TRUE(done());
    }
};

TEST_F(RevovUredudFreeSpins, ARoundPlaysOnItsStripAndClosesOnTheBaseStrips) {
    for (uint8_t dreamWorld : {0, 1}) {
        SCOPED_TRACE(dreamWorld ? "DreamWorld" : "RealWorld");
        TestRevovUredud machine(nullptr, 0);
        machine.balanceMode = dreamWorld;
        machine.InitReelStrips();
        machine.SetBet(20, 1);
        machine.creditMeter = 1000;
        // The trigger (a bonus sweet on every reel), then the free spins: the golden
        // free spin (two real wilds add one spin), then five spins of 8 6 5 on every reel.
        machine.scriptedStops = {{6, 11, 23, 23, 11}, {57, 20, 29, 39, 33}};
        for (int spin = 0; spin < 5; ++spin)
            machine.scriptedStops.push_back({0, 0, 0, 0, 0});
        machine.Spin();
        Run(machine, [&] { return machine.spinState == SpinState::FeaturePending; });
        EXPECT_EQ(machine.freeSpinsTriggered, 1);
        EXPECT_EQ(machine.featureKind, M::FreeSpinsKind);
        const int32_t triggerWin = machine.spinWin;

        Run(machine, [&] { return machine.freeSpinsRunning != 0; });
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            EXPECT_TRUE(std::equal(std::begin(machine.reelStrips[reel]), std::end(machine.reelStrips[reel]),
                                   std::begin(RevovUredud::FreeSpinStrip)))
                << reel;
        EXPECT_EQ(machine.freeSpinsLeft, 5);

        // The golden free spin: one spin added, its mark on reel 4's top cell.
        Run(machine, [&] { return machine.spinState == SpinState::ShowWins; });
        EXPECT_EQ(machine.lineWins[machine.inGameBonusLineIndex], 1);
        EXPECT_EQ(machine.freeSpinsLeft, 5);
        EXPECT_EQ(machine.addedSpinMarks[3 * RowCount], 1);
        EXPECT_EQ(machine.lineWins[16], 10);

        Run(machine, [&] { return !machine.freeSpinsRunning && machine.spinState == SpinState::ShowWins; });
        EXPECT_TRUE(machine.scriptedStops.empty());
        const int32_t roundWin = machine.lineWins[machine.freeSpinLineIndex];
        // The golden spin's 10, then five spins of 8 6 5 on every reel: five of a kind along the three
        // rows (100, 500 and 1000) and two of a kind on lines 7, 11, 18 and 19 (5 each).
        EXPECT_EQ(roundWin, 10 + 5 * 1620);
        EXPECT_EQ(machine.lastWin, triggerWin + roundWin);
        EXPECT_EQ(machine.freeSpinsTriggered, 0);
        // Back on the balance mode's strips, the trigger window on view.
        const int32_t(&base)[ReelCount][StripLength] =
            dreamWorld ? RevovUredud::DreamWorldStrips.cells : RevovUredud::RealWorldStrips;
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            EXPECT_TRUE(std::equal(std::begin(machine.reelStrips[reel]), std::end(machine.reelStrips[reel]),
                                   std::begin(base[reel])))
                << reel;
        EXPECT_EQ(machine.reelWindow[0][1], 9);
        const SlotStatisticsBlock& block = machine.CurrentSessionBlock();
        EXPECT_EQ(block.words[int{StatisticsWord::FeatureGroupB} + FeatureGroupWord::Rounds], 1u);
        EXPECT_EQ(block.Get64(int{StatisticsWord::FeatureGroupB} + FeatureGroupWord::Total),
                  int64_t{roundWin} * machine.denomination);
        EXPECT_EQ(block.words[int{StatisticsWord::FeatureGroupA} + FeatureGroupWord::Rounds], 0u);
    }
}

TEST_F(RevovUredudFreeSpins, TheAddedSpinSoundPlaysOnceForEachWildAfterTheFirst) {
    WriteMachineSoundFile("Bonus/FreeSpinBonus/STAddFreeSpin.mp3", 4.0);
    TestRevovUredud machine(nullptr, 0);
    machine.LoadSounds();
    machine.featureKind = M::FreeSpinsKind;
    machine.freeSpinsRunning = 1;
    machine.RestartAnimations();
    ZandorSample* sample = machine.addSpinSamples[0].get();
    ASSERT_NE(sample, nullptr);
    // Wilds on reel 1 (the first: no spin), reel 2 and reel 4.
    machine.SetWindow({{1, W, 2}, {W, 3, 4}, {5, 6, 7}, {1, 2, W}, {3, 4, 5}});
    struct Step {
        int32_t reel;
        bool plays;
        int32_t marks;
    };
    for (const Step step :
         {Step{0, false, 0}, Step{1, true, 1}, Step{2, false, 1}, Step{3, true, 2}, Step{4, false, 2}}) {
        sample->Stop();
        machine.PlayAnticipationSound(step.reel, machine.reelWindow[step.reel]);
        EXPECT_EQ(sample->IsPlaying(), step.plays) << "reel " << step.reel + 1;
        EXPECT_EQ(std::count(std::begin(machine.addedSpinMarks), std::end(machine.addedSpinMarks), 1),
                  step.marks)
            << "reel " << step.reel + 1;
    }
    // The evaluation finds the same two and marks nothing more.
    machine.EvaluateWins();
    EXPECT_EQ(machine.lineWins[machine.inGameBonusLineIndex], 2);
    EXPECT_EQ(std::count(std::begin(machine.addedSpinMarks), std::end(machine.addedSpinMarks), 1), 2);
    EXPECT_EQ(machine.addedSpinMarks[1], 0);
    machine.UnloadSounds();
}

} // namespace
