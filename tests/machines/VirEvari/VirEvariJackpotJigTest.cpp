// The Jackpot Jig of "Rar Aduri" on the manual clock with a seeded generator: the fish geometry of each
// row, the fish that show for the smallest and largest targets, the award and its statistics, clicks
// ignored, and a spin that starts both features.
#include <algorithm>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "tests/machines/VirEvari/VirEvariFixture.h"

namespace {

using Machine = VirEvariSlotGameClass;

// Every fish picture gets this size, so the expected positions below subtract half of these to
// centre a fish on a point.
constexpr int FishWidth = 100;
constexpr int FishHeight = 60;

// Shared set-up for the Jig tests: fixed-size fish pictures, a seed search for the Jig's target,
// and a direct start on one row.
class VirEvariJackpotJig : public VirEvariTest {
  protected:
    // Fish pictures of one size, so the geometry is known.
    static void GiveFishPictures(TestVirEvari& machine) {
        // Every picture is replaced by a blank surface of one size, so the Jig's layout depends
        // only on these constants and not on loaded art.
        for (auto& fish : machine.jigPictures.fish)
            for (auto& picture : fish) {
                picture = std::make_unique<ZandorSurface>();
                picture->Create(FishWidth, FishHeight);
            }
    }
    // A seed whose first draw is target t.
    static uint32_t SeedForTarget(int32_t target) {
        // The search has no upper bound; because the draw is taken modulo 5 it ends only for
        // targets 0 to 4, and a wider target would loop forever.
        for (uint32_t seed = 1;; ++seed) {
            RandomGenerator replay;
            replay.Seed(seed);
            if (static_cast<int32_t>(replay.NextUInt32() % 5) == target) return seed;
        }
    }
    // The order matters: pictures come before StartInGameBonus, which lays out the fish from their
    // size. The 15 x 3 bet gives a total bet of 45, which the award checks multiply.
    void StartJig(TestVirEvari& machine, int32_t row) {
        GiveFishPictures(machine);
        machine.SetBet(15, 3);
        std::fill(std::begin(machine.jigRowFlags), std::end(machine.jigRowFlags), 0);
        machine.jigRowFlags[row] = 1;
        machine.inGameBonusTriggered = 1;
        machine.spinState = SpinState::InGameBonus;
        machine.StartInGameBonus();
    }
};

TEST_F(VirEvariJackpotJig, StartCentresTheFishOnTheRow) {
    for (int32_t row = 0; row < RowCount; ++row) {
        TestVirEvari machine(nullptr, 0);
        StartJig(machine, row);
        EXPECT_EQ(machine.spinState, Machine::JackpotJig);
        EXPECT_EQ(machine.jigRow, row);
        EXPECT_EQ(machine.currentFish, 0);
        // The cell top is 14 + 104 row and the cell is 104 high; for row 0, (28 + 104) / 2 = 66,
        // minus half the fish height 30, gives y 36.
        const int32_t y = (2 * (14 + 104 * row) + 104) / 2 - FishHeight / 2;
        for (int32_t k = 0; k < 5; ++k) {
            const auto& fish = machine.jigFish[k];
            EXPECT_EQ(fish.y, y) << k;
            EXPECT_EQ(fish.endY, y) << k;
            EXPECT_EQ(fish.frame, 4) << k;
            EXPECT_EQ(fish.passed, 0) << k;
            EXPECT_EQ(fish.started, k == 0 ? 1 : 0) << k;
            if (k % 2 == 0) {
                // Even fish start just off the left edge at 84 and end centred on the cell at x
                // 601, 116 wide: (1202 + 116) / 2 - 50 = 609. Odd fish start at 715 and end at
                // (170 + 116) / 2 - 50 = 93.
                EXPECT_EQ(fish.x, 84 - FishWidth) << k;
                EXPECT_EQ(fish.endX, (2 * 601 + 116) / 2 - FishWidth / 2) << k;
            } else {
                EXPECT_EQ(fish.x, 715) << k;
                EXPECT_EQ(fish.endX, (2 * 85 + 116) / 2 - FishWidth / 2) << k;
            }
        }
        // The sixth entry takes no part in the run, so its passed flag stays clear.
        EXPECT_EQ(machine.jigFish[5].passed, 0);
    }
    // The first row from the top wins when several flags are set.
    TestVirEvari machine(nullptr, 0);
    GiveFishPictures(machine);
    // Only jigRow is checked here, so the state and the trigger flag are left as constructed.
    machine.jigRowFlags[1] = machine.jigRowFlags[2] = 1;
    machine.StartInGameBonus();
    EXPECT_EQ(machine.jigRow, 1);
}

// Targets 0 and 4 in DreamWorld and RealWorld: which fish take part, the award (1 and 16 times the total
// bet), the statistics of the mode, and clicks that change nothing.
TEST_F(VirEvariJackpotJig, TargetsPayTwoToTheTargetTimesTheBet) {
    struct Case {
        int32_t target;
        int32_t row;
        uint8_t dreamWorld;
    };
    // The three cases are target 0 on the top row in RealWorld, target 4 on the bottom row in
    // DreamWorld, and target 2 on the middle row in RealWorld.
    for (const Case& c : {Case{0, 0, 0}, Case{4, 2, 1}, Case{2, 1, 0}}) {
        TestVirEvari machine(nullptr, 0);
        // The seed is set before StartJig so that the Jig's first draw is the target; the ASSERT
        // below stops the case if it is not.
        SeedRandom(SeedForTarget(c.target));
        machine.balanceMode = c.dreamWorld;
        // Wins of 7 before the Jig show that the award is added to them rather than replacing
        // them.
        machine.lastWin = 7;
        machine.spinWin = 7;
        StartJig(machine, c.row);
        ASSERT_EQ(machine.targetFish, c.target);
        int32_t mostStarted = 0;
        int32_t swallowed = 0;
        int32_t lastCurrent = 0;
        // The check runs once per 16 ms frame. It records the highest started fish, the fish 1 to
        // 4 that have passed, and a current fish that never goes back. It also clicks and expects
        // the state to stay the same.
        RunFrames(
            machine,
            [&] {
                if (machine.spinState == Machine::JackpotJig) {
                    for (int32_t k = 0; k < 5; ++k)
                        if (machine.jigFish[k].started) mostStarted = std::max(mostStarted, k);
                    // The count is reset each frame, so it ends as the count from the last frame
                    // that was still in the Jig.
                    swallowed = 0;
                    for (int32_t k = 1; k < 5; ++k)
                        swallowed += machine.jigFish[k].passed;
                    EXPECT_GE(machine.currentFish, lastCurrent);
                    lastCurrent = machine.currentFish;
                    machine.HandleMouseDown(400, 200, nullptr, nullptr);
                    EXPECT_EQ(machine.spinState, Machine::JackpotJig);
                }
                return machine.spinState != Machine::JackpotJig;
            },
            60000);
        ASSERT_EQ(machine.spinState, SpinState::ShowWins) << c.target;
        EXPECT_EQ(mostStarted, c.target);
        EXPECT_EQ(swallowed, c.target);
        EXPECT_EQ(lastCurrent, c.target);
        // Worked values: target 0 gives 1 x 45 = 45, target 2 gives 4 x 45 = 180, and target 4
        // gives 16 x 45 = 720. The award goes to line slot 17.
        const int32_t award = (1 << c.target) * 45;
        EXPECT_EQ(machine.lineWins[17], award);
        EXPECT_EQ(machine.spinWin, 7 + award);
        EXPECT_EQ(machine.lastWin, 7 + award);
        EXPECT_EQ(machine.inGameBonusTriggered, 0);
        // Block 0 holds DreamWorld and block 1 holds RealWorld; the mode not played must count no
        // round.
        const SlotStatisticsBlock& block = machine.sessionStats[c.dreamWorld ? 0 : 1];
        const SlotStatisticsBlock& other = machine.sessionStats[c.dreamWorld ? 1 : 0];
        const int group = StatisticsWord::FeatureGroupB;
        EXPECT_EQ(block.words[group + FeatureGroupWord::Rounds], 1u);
        // The statistics hold money, so credits are multiplied by the denomination.
        EXPECT_EQ(block.Get64(group + FeatureGroupWord::Total), int64_t{award} * machine.denomination);
        EXPECT_EQ(block.Get64(group + FeatureGroupWord::Largest), int64_t{award} * machine.denomination);
        EXPECT_EQ(other.words[group + FeatureGroupWord::Rounds], 0u);
        // The Jig is counted under group B only; group A records no round.
        EXPECT_EQ(block.words[int{StatisticsWord::FeatureGroupA} + FeatureGroupWord::Rounds], 0u);
    }
}

TEST_F(VirEvariJackpotJig, FishMoveEvery33MsByThreePixelsAndTurnTheirFrames) {
    TestVirEvari machine(nullptr, 0);
    SeedRandom(SeedForTarget(4));
    StartJig(machine, 1);
    // After this, 33 ms leaves the fish where it was and a further 1 ms moves it 3 pixels, so a
    // step needs more than 33 ms to pass.
    machine.moveTime = machine.leverStepTime;
    const int32_t x = machine.jigFish[0].x;
    Frame(33);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.jigFish[0].x, x);
    Frame(1);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.jigFish[0].x, x + 3);
    // Frames: 4 only at the start, then 3, 2, 1, 0, 3 every 200 ms.
    const int32_t expected[] = {3, 2, 1, 0, 3};
    // Each 201 ms frame turns the picture by one step, from 3 down to 0 and then back to 3, never
    // back to 4. Fish 3 turns in step with fish 0.
    for (int32_t frame : expected) {
        Frame(201);
        machine.UpdateBonusGame();
        EXPECT_EQ(machine.jigFish[0].frame, frame);
        EXPECT_EQ(machine.jigFish[3].frame, frame);
    }
}

// One spin starts both features: the Jig first, then the fishing bonus after another 3000 ms.
TEST_F(VirEvariJackpotJig, BothFeaturesRunJigFirst) {
    TestVirEvari machine(nullptr, 0);
    machine.balanceMode = 0;
    machine.InitReelStrips();
    GiveFishPictures(machine);
    machine.creditMeter = 1000;
    machine.SetBet(15, 1);
    // These stops give the RealWorld window with three Bonus symbols and the 8 and 9 pair on the
    // bottom row. At 15 x 1 the scatter pays 3 x 15 = 45.
    machine.scriptedStops = {{3, 28, 28, 38, 3}};
    machine.Spin();
    RunFrames(
        machine, [&] { return machine.spinState == SpinState::FeaturePending; }, 20000);
    ASSERT_EQ(machine.spinState, SpinState::FeaturePending);
    EXPECT_EQ(machine.bonusTriggered, 1);
    EXPECT_EQ(machine.inGameBonusTriggered, 1);
    EXPECT_EQ(machine.jigRowFlags[2], 1);
    // The pause before the Jig is at least 3000 ms of frames.
    const uint32_t pending = RunFrames(
        machine, [&] { return machine.spinState != SpinState::FeaturePending; }, 5000);
    EXPECT_GE(pending, 3000u);
    ASSERT_EQ(machine.spinState, Machine::JackpotJig);
    RunFrames(
        machine, [&] { return machine.spinState != Machine::JackpotJig; }, 60000);
    ASSERT_EQ(machine.spinState, SpinState::FeaturePending);
    const int32_t jigAward = machine.lineWins[17];
    // The smallest award, target 0, is 1 x the total bet of 15, so any award is at least 15. The
    // spin win adds it to the 45 scatter.
    EXPECT_GE(jigAward, 15);
    EXPECT_EQ(machine.spinWin, 45 + jigAward);
    const uint32_t second = RunFrames(
        machine, [&] { return machine.spinState != SpinState::FeaturePending; }, 5000);
    EXPECT_GE(second, 3000u);
    // With 16 ms frames, the fishing bonus follows the end of the Jig in 3000 to 3100 ms, and the
    // Jig's award in slot 17 is left as it was.
    EXPECT_LT(second, 3100u);
    EXPECT_EQ(machine.spinState, Machine::LureIntro);
    EXPECT_EQ(machine.lineWins[17], jigAward);
}

TEST_F(VirEvariJackpotJig, AnnouncementIsSilentAndTheBonusTriggerSoundComesBack) {
    TestVirEvari machine(nullptr, 0);
    machine.LoadSounds();
    machine.inGameBonusTriggered = 1;
    machine.PlayFeatureTriggerSound();
    // The ASSERT stops the test before the Path calls if no sample was chosen. UnloadSounds at the
    // end releases what LoadSounds loaded.
    ASSERT_NE(machine.featureTriggerSample, nullptr);
    EXPECT_TRUE(machine.featureTriggerSample->Path().empty());
    machine.inGameBonusTriggered = 0;
    machine.PlayFeatureTriggerSound();
    EXPECT_NE(machine.featureTriggerSample->Path().find("BCBonusSound.mp3"), std::string::npos);
    machine.UnloadSounds();
}

} // namespace
