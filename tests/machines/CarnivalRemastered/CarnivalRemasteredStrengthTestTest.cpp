// The strength test on the manual clock: the award decided and paid as it starts, the show with its
// bulbs and bell, the end through the engine's spin road, and the gallery after it on a double trigger.
#include <algorithm>
#include <string>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "engine/PendingWin.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"
#include "tests/machines/CarnivalRemastered/CarnivalRemasteredFixture.h"

namespace {

using namespace CarnivalRemastered;
using M = CarnivalRemasteredSlotGameClass;

// The fixture drives the strength test from a trigger to its end on the manual clock.
class CarnivalStrengthTest : public CarnivalTest {
  protected:
    // A seed whose first two draws give the level and award row wanted.
    static uint32_t SeedFor(int32_t level, int32_t row) {
        // The search starts at seed 1 and has no upper limit; the level is the first draw mod 5
        // plus 1 (1 to 5) and the row is the second draw mod 5 (0 to 4).
        for (uint32_t seed = 1;; ++seed) {
            RandomGenerator twin;
            twin.Seed(seed);
            const int32_t drawnLevel = static_cast<int32_t>(twin.NextUInt32() % 5) + 1;
            const int32_t drawnRow = static_cast<int32_t>(twin.NextUInt32() % 5);
            if (drawnLevel == level && drawnRow == row) return seed;
        }
    }

    // The engine's road into the test after a spin that triggered it: state 9, then 11 after the delay.
    void StartFromTrigger(TestCarnival& machine, int32_t level, int32_t row) {
        // With the in-game trigger set, ending the spin must leave the machine waiting in
        // FeaturePending.
        machine.inGameBonusTriggered = 1;
        machine.EndSpin();
        ASSERT_EQ(machine.spinState, SpinState::FeaturePending);
        // Nothing draws while the feature waits, so the test's first draws are the seed's.
        SeedRandom(SeedFor(level, row));
        ASSERT_TRUE(RunFrames(
            machine, [&] { return machine.IsInBonusState(); }, 5000));
        ASSERT_EQ(machine.spinState, M::StrengthFadeIn);
        ASSERT_EQ(machine.strengthLevel, level);
        ASSERT_EQ(machine.awardRow, row);
    }
};

TEST_F(CarnivalStrengthTest, TheAwardIsPaidIntoItsLineAsTheTestStarts) {
    struct Case {
        int32_t level;
        int32_t row;
        int32_t timesTotalBet;
    };
    // The total bet is 25 × 2 = 50, so level 3 row 2 (5 times) puts 250 on the line and raises the
    // wins from 30 to 280.
    for (const Case& c : {Case{1, 0, 1}, Case{5, 4, 10}, Case{3, 2, 5}, Case{5, 0, 6}}) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.row));
        TestCarnival machine(nullptr, 0);
        machine.creditMeter = 500;
        machine.SetBet(25, 2);
        machine.spinWin = machine.lastWin = 30;
        machine.inGameBonusTriggered = 1;
        SeedRandom(SeedFor(c.level, c.row));
        machine.StartInGameBonus();
        EXPECT_EQ(machine.spinState, M::StrengthFadeIn);
        EXPECT_EQ(machine.strengthLevel, c.level);
        EXPECT_EQ(machine.awardRow, c.row);
        EXPECT_EQ(machine.lineWins[machine.inGameBonusLineIndex], c.timesTotalBet * 50);
        EXPECT_EQ(machine.spinWin, 30 + c.timesTotalBet * 50);
        EXPECT_EQ(machine.lastWin, 30 + c.timesTotalBet * 50);
        // The show neither adds nor removes credits.
        EXPECT_EQ(machine.creditMeter, 500);
    }
}

TEST_F(CarnivalStrengthTest, LeavingPaysTheSpinsWinAndTheAwardOnceTheWeightShowsIt) {
    TestCarnival machine(nullptr, 0);
    machine.creditMeter = 500;
    machine.SetBet(25, 2);
    machine.spinWin = machine.lastWin = 30;
    StartFromTrigger(machine, 3, 2);
    // Level 3, row 2 pays 5 times the total bet of 50.
    const int64_t award = 5 * 50;
    bool shown = false;
    ASSERT_TRUE(RunFrames(
        machine,
        [&] {
            shown = shown || machine.showAward;
            // Until showAward has once been set, the meter plus the owed win may hold only the
            // spin's 30; after that it must also hold the 250 award.
            EXPECT_EQ(machine.creditMeter + PendingWinOwed(machine), 500 + 30 + (shown ? award : 0))
                << "state " << machine.spinState;
            // The run ends when the machine clears its in-game trigger.
            return !machine.inGameBonusTriggered;
        },
        20000));
    EXPECT_TRUE(shown);
}

TEST_F(CarnivalStrengthTest, OnlyTheTopLevelRingsTheBellAndLightsTheTopBulb) {
    WriteMachineSoundFile("Bonus/StrengthTest/CRingBell.mp3");
    struct Case {
        int32_t level;
        int32_t litBulb;
        bool rings;
    };
    // Each level lights its own bulb, and only level 5 rings the bell.
    for (const Case& c :
         {Case{1, 3, false}, Case{2, 7, false}, Case{3, 11, false}, Case{4, 14, false}, Case{5, 19, true}}) {
        SCOPED_TRACE(c.level);
        TestCarnival machine(nullptr, 0);
        machine.LoadSounds();
        machine.SetBet(25, 1);
        StartFromTrigger(machine, c.level, 0);
        bool rang = false;
        int32_t highestBell = 0;
        ASSERT_TRUE(RunFrames(
            machine,
            [&] {
                rang = rang || machine.ringBellSample->IsPlaying();
                highestBell = std::max(highestBell, machine.bellFrame);
                // Clicks change nothing while the test runs.
                if (machine.spinState >= M::StrengthFadeIn && machine.spinState <= M::StrengthFadeOut) {
                    const int32_t state = machine.spinState;
                    EXPECT_FALSE(machine.HandleBonusGameClick(400, 300));
                    EXPECT_EQ(machine.spinState, state);
                }
                return machine.spinState == M::StrengthFadeOut;
            },
            20000));
        // The fade back to the reels starts from the tester whole.
        EXPECT_EQ(machine.leverStepTime, timeGetTime());
        EXPECT_EQ(machine.litBulb, c.litBulb);
        EXPECT_EQ(rang, c.rings);
        // The bell plays through to its last frame when it rings; otherwise it stays on frame 0.
        EXPECT_EQ(highestBell, c.rings ? BellFrames - 1 : 0);
        EXPECT_EQ(machine.weightY, 325.0f);
        EXPECT_EQ(machine.guyFrame, GuyFrames - 1);
        EXPECT_EQ(machine.showAward, 1);
        machine.UnloadSounds();
    }
}

TEST_F(CarnivalStrengthTest, EndsThroughTheSpinRoadCountingItsOwnGroupAndNoBonusRound) {
    // With a challenge active the tracker records reports, so the lack of a BonusRoundEnded report
    // can be checked.
    SetChallengeActive(true);
    TestCarnival machine(nullptr, 0);
    // Statistics hold money, so the 125-credit award at denomination 10 is recorded as 1250.
    machine.denomination = 10;
    machine.SetBet(25, 1);
    StartFromTrigger(machine, 2, 3);
    const int32_t award = 5 * 25;
    ASSERT_TRUE(RunFrames(
        machine, [&] { return !machine.inGameBonusTriggered; }, 20000));
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    EXPECT_EQ(machine.lineWins[machine.inGameBonusLineIndex], award);
    const SlotStatisticsBlock& block = machine.CurrentSessionBlock();
    constexpr int32_t Group = StatisticsWord::FeatureGroupB;
    EXPECT_EQ(block.words[Group + FeatureGroupWord::Rounds], 1u);
    EXPECT_EQ(block.Get64(Group + FeatureGroupWord::Largest), award * 10);
    EXPECT_EQ(block.Get64(Group + FeatureGroupWord::Total), award * 10);
    // The gallery's group must stay untouched.
    EXPECT_EQ(block.words[int32_t{StatisticsWord::FeatureGroupA} + FeatureGroupWord::Rounds], 0u);
    for (const auto& [kind, amount] : tracker->reports)
        EXPECT_NE(kind, static_cast<int32_t>(ChallengeEventKind::BonusRoundEnded));
    // The challenge flag is reset so later tests start without it.
    SetChallengeActive(false);
}

TEST_F(CarnivalStrengthTest, WithBothTriggersTheGalleryFollowsTheTest) {
    TestCarnival machine(nullptr, 0);
    machine.SetBet(25, 1);
    // The gallery trigger and its count are set before the strength test and must survive it.
    machine.bonusTriggered = 1;
    machine.featureTriggerCount = 4;
    StartFromTrigger(machine, 1, 0);
    ASSERT_TRUE(RunFrames(
        machine, [&] { return !machine.inGameBonusTriggered; }, 20000));
    // The bonus game is still armed: the engine waits its delay again and opens the gallery.
    EXPECT_EQ(machine.spinState, SpinState::FeaturePending);
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.IsInBonusState(); }, 5000));
    EXPECT_EQ(machine.spinState, M::Aim);
    // The gallery opens with seven bullets.
    EXPECT_EQ(machine.bulletsLeft, 7);
    // The strength award (level 1, row 0: 1 × 25) stays on its line while the gallery runs.
    EXPECT_EQ(machine.lineWins[machine.inGameBonusLineIndex], 25);
    EXPECT_TRUE(machine.HasOwnCursor());
}

} // namespace
