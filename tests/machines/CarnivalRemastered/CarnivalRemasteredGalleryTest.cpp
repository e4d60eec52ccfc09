// The shooting gallery on the manual clock: the deal, the bullets, where shots count, the knock-down,
// extra bullets, the keeper's ratings, the moving rows and the payout.
#include <array>
#include <string>
#include <tuple>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"
#include "tests/machines/CarnivalRemastered/CarnivalRemasteredFixture.h"

namespace {

using namespace CarnivalRemastered;
using M = CarnivalRemasteredSlotGameClass;

class CarnivalGallery : public CarnivalTest {
  protected:
    // The centre of a standing target of the type wanted where shots count; {-1, -1} for none.
    static Point ShootableTarget(const TestCarnival& machine, int32_t type) {
        // Returns the first target found in index order. Knocked-down targets and targets of other
        // types are skipped.
        for (int32_t i = 0; i < TargetCount; ++i) {
            if (!machine.targetActive[i] || machine.targetType[i] != type) continue;
            const Point centre{static_cast<int32_t>(machine.targetX[i]) + TargetWidth / 2,
                               static_cast<int32_t>(machine.targetY[i]) + TargetHeight / 2};
            // The keeper's box is x 90 to 220 and y 253 to 433. The centre must also lie within x
            // 120 to 670. This is a stricter limit than the click edges of 113 and 679, so the
            // centre always counts as a hit.
            const bool onKeeper = centre.x >= 90 && centre.x <= 220 && centre.y >= 253 && centre.y <= 433;
            if (centre.x >= 120 && centre.x <= 670 && !onKeeper) return centre;
        }
        return {-1, -1};
    }
};

// The test replays the machine's draws with a generator seeded the same way, in the same order.
// First there is one draw for each credit target (indices 4 to 39), then 156 swaps of two draws
// each. Because every draw is taken % 39, index 39 is never swapped and always stays a credit
// target.
TEST_F(CarnivalGallery, DealsBulletTargetsThenDrawnCreditsThenSwapsAllButTheLast) {
    // A credit target's value, x the total bet, by its draw % 12.
    const int32_t prizes[12] = {1, 1, 1, 2, 2, 2, 3, 3, 4, 4, 5, 6};
    for (uint32_t seed : {3u, 17u, 2024u}) {
        SCOPED_TRACE(seed);
        TestCarnival machine(nullptr, 0);
        machine.SetBet(25, 2);
        SeedRandom(seed);
        RandomGenerator twin;
        twin.Seed(seed);
        int32_t types[TargetCount];
        int32_t values[TargetCount];
        for (int32_t i = 0; i < TargetCount; ++i) {
            types[i] = i < 4 ? 1 : 2;
            // The first four targets are bullet targets worth 3, 2, 2 and 2 bullets.
            values[i] = i < 4 ? std::array{3, 2, 2, 2}[i] : prizes[twin.NextUInt32() % 12] * 50;
        }
        for (int swap = 0; swap < 156; ++swap) {
            const uint32_t i = twin.NextUInt32() % 39;
            const uint32_t j = twin.NextUInt32() % 39;
            std::swap(types[i], types[j]);
            std::swap(values[i], values[j]);
        }
        machine.OpenGallery(3);
        int32_t bulletTargets = 0;
        for (int32_t i = 0; i < TargetCount; ++i) {
            EXPECT_EQ(machine.targetType[i], types[i]) << i;
            EXPECT_EQ(machine.targetValue[i], values[i]) << i;
            bulletTargets += machine.targetType[i] == ExtraBullets;
        }
        EXPECT_EQ(bulletTargets, 4);
        EXPECT_EQ(machine.targetType[39], Credits);
        EXPECT_EQ(machine.spinState, M::Aim);
        // The starting x of targets 0, 13, 27 and 39 after the deal.
        EXPECT_EQ(machine.targetX[0], 940.0f);
        EXPECT_EQ(machine.targetX[13], 268.0f);
        EXPECT_EQ(machine.targetX[27], -10.0f);
        EXPECT_EQ(machine.targetX[39], 1336.0f);
    }
}

TEST_F(CarnivalGallery, BulletsFollowTheRunLength) {
    // Bullets are 2 * run - 1: a run of 3 gives 5, 4 gives 7 and 5 gives 9.
    for (const auto& [run, bullets] : {std::pair{3, 5}, std::pair{4, 7}, std::pair{5, 9}}) {
        TestCarnival machine(nullptr, 0);
        machine.SetBet(25, 1);
        machine.OpenGallery(run);
        EXPECT_EQ(machine.bulletsLeft, bullets) << run;
    }
}

TEST_F(CarnivalGallery, OnlyStandingTargetsInTheFieldAndOffTheKeeperCanBeHit) {
    TestCarnival machine(nullptr, 0);
    machine.LoadSounds();
    machine.SetBet(25, 1);
    machine.OpenGallery(3);
    // Row 4 (y 109 to 201) lies above the keeper; row 1 (y 366 to 458) runs across him. The other
    // targets of both rows stand far off the stall.
    for (int32_t i : {2, 3, 4, 5, 6, 7, 8, 9, 32, 33, 34, 35, 36, 37, 38, 39})
        machine.targetX[i] = 2000.0f;
    machine.targetX[30] = 0.0f;
    machine.targetX[31] = 600.0f;
    machine.targetX[0] = 100.0f;
    machine.targetX[1] = 150.0f;
    struct Case {
        const char* name;
        Point click;
        int32_t target;
    };
    // The clickable field spans x 113 to 679. Clicks up to x 220 at y 400 fall on the keeper and
    // never hit, even where target 0 lies behind him.
    for (const Case& c : {
             Case{"left of the field", {112, 150}, -1},
             Case{"the field's left edge", {113, 150}, 30},
             Case{"the field's right edge", {679, 150}, 31},
             Case{"right of the field", {680, 150}, -1},
             Case{"on the keeper", {150, 400}, -1},
             Case{"the keeper's right edge", {220, 400}, -1},
             Case{"just off the keeper", {221, 400}, 1},
             Case{"on the target's own edge", {600, 150}, -1},
             Case{"nothing there", {400, 560}, -1},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(machine.HitTestTargets(c.click.x, c.click.y), c.target);
    }
    // A knocked-down target is no longer hit.
    machine.targetActive[30] = 0;
    EXPECT_EQ(machine.HitTestTargets(113, 150), -1);

    // Misses cost nothing and leave the gallery aiming.
    for (const Point miss : {Point{112, 150}, Point{150, 400}, Point{400, 560}}) {
        EXPECT_FALSE(machine.HandleBonusGameClick(miss.x, miss.y));
        EXPECT_EQ(machine.bulletsLeft, 5);
        EXPECT_EQ(machine.spinState, M::Aim);
        EXPECT_EQ(machine.lastJingleKind, ShotJingle);
    }
    machine.UnloadSounds();
}

TEST_F(CarnivalGallery, FiveBulletsMakeFiveHitsAndTheKeeperRatesThem) {
    TestCarnival machine(nullptr, 0);
    // At a total bet of 1 five hits win at most 30 credits.
    machine.SetBet(1, 1);
    machine.OpenGallery(3);
    int32_t expectedTotal = 0;
    for (int hit = 0; hit < 5; ++hit) {
        SCOPED_TRACE(hit);
        const int32_t before = machine.bulletsLeft;
        Point target{-1, -1};
        // Rows move, so the test advances up to 60 s until a credit target stands where shots
        // count.
        ASSERT_TRUE(RunFrames(
            machine,
            [&] {
                target = ShootableTarget(machine, Credits);
                return target.x >= 0;
            },
            60000));
        const int32_t index = machine.HitTestTargets(target.x, target.y);
        ASSERT_GE(index, 0);
        // The value is read before the click, because the hit changes the target's state.
        expectedTotal += machine.targetValue[index];
        ASSERT_TRUE(machine.HandleBonusGameClick(target.x, target.y));
        EXPECT_EQ(machine.bulletsLeft, before - 1);
        EXPECT_EQ(machine.currentTarget, index);
        // The target falls over three 50-ms steps, then shows its prize.
        ASSERT_TRUE(RunFrames(
            machine, [&] { return machine.spinState != M::KnockDown; }, 1000));
        EXPECT_EQ(machine.targetActive[index], 0);
        EXPECT_EQ(machine.prizeShown[index], 1);
        ASSERT_TRUE(RunFrames(
            machine, [&] { return machine.spinState != M::Prize; }, 100));
        EXPECT_EQ(machine.bonusTotal, expectedTotal);
    }
    EXPECT_EQ(machine.bulletsLeft, 0);
    // The fifth hit leaves no bullets, and the gallery turns to the keeper.
    EXPECT_EQ(machine.spinState, M::Keeper);
    // Below 275 credits the keeper can only say "maybe".
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.showMaybe != 0; }, 100));
    // A click while the keeper shows is not taken.
    EXPECT_FALSE(machine.HandleBonusGameClick(400, 300));
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinState == M::GalleryEnd; }, 10000));
    EXPECT_EQ(machine.showMaybe, 0);
}

TEST_F(CarnivalGallery, TheKnockSoundsOnceThroughTheFallOnceTheShotIsSilent) {
    // The shot's jingle has no file here, so it is silent from the start.
    WriteMachineSoundFile("Bonus/ShootingGallery/CShootTarget.mp3");
    TestCarnival machine(nullptr, 0);
    machine.LoadSounds();
    machine.SetBet(25, 1);
    machine.OpenGallery(3);
    Point target{-1, -1};
    ASSERT_TRUE(RunFrames(
        machine,
        [&] {
            target = ShootableTarget(machine, Credits);
            return target.x >= 0;
        },
        60000));
    ASSERT_TRUE(machine.HandleBonusGameClick(target.x, target.y));
    // The clock at the hit. It bounds how far the knock sound must have played.
    const uint32_t shot = timeGetTime();
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinState != M::KnockDown; }, 1000));
    // Started at the hit and left to play: not started again on every silent frame of the fall.
    ASSERT_TRUE(machine.shootTargetSample->IsPlaying());
    // The position must be at least the time since the hit, less 20 ms. A sound restarted during
    // the fall would be further back.
    EXPECT_GE(machine.shootTargetSample->GetPositionMs(), static_cast<int32_t>(timeGetTime() - shot) - 20);
    machine.UnloadSounds();
}

TEST_F(CarnivalGallery, ABulletTargetOnTheLastBulletAddsItsBulletsEveryHalfSecond) {
    WriteMachineSoundFile("Bonus/ShootingGallery/CTone1.mp3");
    TestCarnival machine(nullptr, 0);
    machine.LoadSounds();
    machine.SetBet(25, 1);
    machine.OpenGallery(3);
    machine.bulletsLeft = 1;
    Point target{-1, -1};
    ASSERT_TRUE(RunFrames(
        machine,
        [&] {
            target = ShootableTarget(machine, ExtraBullets);
            return target.x >= 0;
        },
        60000));
    const int32_t index = machine.HitTestTargets(target.x, target.y);
    const int32_t extra = machine.targetValue[index];
    ASSERT_TRUE(machine.HandleBonusGameClick(target.x, target.y));
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinState == M::AddingBullets; }, 1000, 1));
    EXPECT_EQ(machine.bulletsLeft, 0);
    EXPECT_EQ(machine.bulletsPending, extra);
    // Each bullet needs a full 500 ms: after 500 ms the count has not moved, and 1 ms more adds
    // one. The tone jingle climbs with each bullet, from FirstToneJingle for the first.
    for (int32_t added = 1; added <= extra; ++added) {
        SCOPED_TRACE(added);
        Frame(500);
        machine.Draw(0);
        EXPECT_EQ(machine.bulletsLeft, added - 1);
        Frame(1);
        machine.Draw(0);
        EXPECT_EQ(machine.bulletsLeft, added);
        EXPECT_EQ(machine.addingBullets, 1);
        EXPECT_EQ(machine.lastJingleKind, FirstToneJingle - 1 + added);
    }
    // 501 ms after the last bullet, the gallery turns to the keeper.
    Frame(501);
    machine.Draw(0);
    EXPECT_EQ(machine.spinState, M::Keeper);
    EXPECT_EQ(machine.addingBullets, 0);
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.showBulletsAnim != 0; }, 100));
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinState != M::Keeper; }, 10000));
    EXPECT_EQ(machine.lastJingleKind, BulletsJingle);
    EXPECT_EQ(machine.spinState, M::Aim);
    EXPECT_EQ(machine.currentTarget, -1);
    // Only the bonus bullets remain. No credits were won, so the total stays 0.
    EXPECT_EQ(machine.bulletsLeft, extra);
    EXPECT_EQ(machine.bonusTotal, 0);
    machine.UnloadSounds();
}

TEST_F(CarnivalGallery, RatingsCompareTheCreditsWon) {
    // The keeper's ratings by total: below 275 "maybe", 275 to 299 "shootin", 300 to 344 "sharpy",
    // and 345 or more "deadeye". The cases sit on either side of each threshold.
    struct Case {
        int32_t total;
        int32_t kind;
        // A pointer to the flag that should be raised for this rating.
        uint8_t M::*flag;
    };
    for (const Case& c : {
             Case{274, MaybeAnim, &M::showMaybe},
             Case{275, ShootinAnim, &M::showShootin},
             Case{299, ShootinAnim, &M::showShootin},
             Case{300, SharpyAnim, &M::showSharpy},
             Case{344, SharpyAnim, &M::showSharpy},
             Case{345, DeadeyeAnim, &M::showDeadeye},
         }) {
        SCOPED_TRACE(c.total);
        TestCarnival machine(nullptr, 0);
        machine.LoadSounds();
        machine.SetBet(25, 1);
        machine.OpenGallery(3);
        machine.bulletsLeft = 0;
        machine.bonusTotal = c.total;
        machine.spinState = M::Keeper;
        Frame(1);
        machine.Draw(0);
        EXPECT_EQ(machine.*c.flag, 1);
        EXPECT_EQ(machine.PlayingKeeperAnimation(), c.kind);
        EXPECT_EQ(machine.lastJingleKind, KeeperAnimations[c.kind].jingle);
        ASSERT_TRUE(RunFrames(
            machine, [&] { return machine.spinState == M::GalleryEnd; }, 10000));
        EXPECT_EQ(machine.*c.flag, 0);
        // On reaching GalleryEnd, leverStepTime is set to the current time.
        EXPECT_EQ(machine.leverStepTime, timeGetTime());
        machine.UnloadSounds();
    }
}

// At 100 pixels a second, 20 ms moves each target 2 pixels: target 20 goes from 0 to -2 and target
// 1 ends at 798. Targets past a row's end reappear at the other side (-459 becomes 940, 1205
// becomes -134). They keep their type, value and shown prize.
TEST_F(CarnivalGallery, TargetsMoveAtAHundredPixelsASecondAndWrapWithTheirPrizes) {
    TestCarnival machine(nullptr, 0);
    machine.SetBet(25, 1);
    machine.OpenGallery(3);
    machine.targetX[0] = -459.0f;  // row 1, leftwards
    machine.targetX[10] = 1205.0f; // row 2, rightwards
    machine.targetX[20] = 0.0f;    // row 3, leftwards
    machine.targetX[30] = 1502.0f; // row 4, rightwards
    machine.targetActive[0] = 0;
    machine.prizeShown[0] = 1;
    const int32_t type = machine.targetType[0];
    const int32_t value = machine.targetValue[0];
    Frame(20);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.targetX[0], 940.0f);
    EXPECT_EQ(machine.targetX[10], -134.0f);
    EXPECT_EQ(machine.targetX[20], -2.0f);
    EXPECT_EQ(machine.targetX[30], -167.0f);
    EXPECT_EQ(machine.targetX[1], 798.0f);
    EXPECT_EQ(machine.targetX[11], 2.0f);
    EXPECT_EQ(machine.targetType[0], type);
    EXPECT_EQ(machine.targetValue[0], value);
    EXPECT_EQ(machine.prizeShown[0], 1);
    // Not more than 5 ms later, nothing moves.
    Frame(5);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.targetX[1], 798.0f);
}

TEST_F(CarnivalGallery, AClickAtTheEndPaysTheTotalIntoTheBonusLine) {
    TestCarnival machine(nullptr, 0);
    machine.denomination = 25;
    machine.SetBet(25, 1);
    machine.spinWin = 40;
    machine.lastWin = 40;
    machine.OpenGallery(3);
    machine.bonusTotal = 180;
    machine.spinState = M::GalleryEnd;
    machine.leverStepTime = timeGetTime();
    // The gallery waits for the click however long it takes.
    ASSERT_FALSE(RunFrames(
        machine, [&] { return machine.spinState != M::GalleryEnd; }, 30000, 100));
    EXPECT_TRUE(machine.HasOwnCursor());
    EXPECT_FALSE(machine.UsesStandardCursor());
    // A click anywhere, here (10, 10), pays out. The 180 credits go to the bonus line and are
    // added to the earlier 40, giving 220.
    EXPECT_TRUE(machine.HandleBonusGameClick(10, 10));
    EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], 180);
    EXPECT_EQ(machine.spinWin, 220);
    EXPECT_EQ(machine.lastWin, 220);
    EXPECT_EQ(machine.bonusTriggered, 0);
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    EXPECT_TRUE(machine.UsesStandardCursor());
    const SlotStatisticsBlock& block = machine.CurrentSessionBlock();
    constexpr int32_t Group = StatisticsWord::FeatureGroupA;
    EXPECT_EQ(block.words[Group + FeatureGroupWord::Rounds], 1u);
    // The statistics store money: 180 credits * 25 = 4500, in both Largest and Total. Group B is
    // left untouched.
    EXPECT_EQ(block.Get64(Group + FeatureGroupWord::Largest), 180 * 25);
    EXPECT_EQ(block.Get64(Group + FeatureGroupWord::Total), 180 * 25);
    EXPECT_EQ(block.words[int32_t{StatisticsWord::FeatureGroupB} + FeatureGroupWord::Rounds], 0u);
}

TEST_F(CarnivalGallery, TheCrosshairShowsOnlyWhileTheGalleryRuns) {
    TestCarnival machine(nullptr, 0);
    machine.SetBet(25, 1);
    struct Case {
        int32_t bonus;
        int32_t inGame;
        int32_t state;
        bool own;
    };
    // The gallery's own cursor shows only while bonusTriggered is set and the state is a gallery
    // state, such as Aim or Keeper. It is not shown during FeaturePending or any state of the
    // in-game strength bonus.
    for (const Case& c : {
             Case{0, 0, SpinState::Idle, false},
             Case{1, 0, SpinState::FeaturePending, false},
             Case{1, 0, M::Aim, true},
             Case{1, 0, M::Keeper, true},
             Case{1, 1, M::StrengthFadeIn, false},
             Case{0, 1, M::WindUp, false},
         }) {
        SCOPED_TRACE(c.state);
        machine.bonusTriggered = c.bonus;
        machine.inGameBonusTriggered = c.inGame;
        machine.spinState = c.state;
        EXPECT_EQ(machine.HasOwnCursor(), c.own);
        EXPECT_EQ(machine.UsesStandardCursor(), !c.own);
    }
}

} // namespace
