// The blowfish bonus on a scripted generator and the manual clock: picks, inflation steps and their
// award, the pop, the collect delay, the clicks that do nothing, and the last inflation picture.
#include <algorithm>
#include <cmath>

#include "engine/FiveReelStatistics.h"
#include "platform/Display.h"
#include "platform/PixelFormat.h"
#include "tests/machines/RezirOdoRod/RezirOdoRodFixture.h"
#include "tests/support/PlainPicture.h"
#include "tests/support/ScriptedDraws.h"

namespace {

using M = RezirOdoRodSlotGameClass;

// Each test gets a fresh machine, and the helpers below drive its blowfish bonus through clicks
// and the manual clock, so draws and timing are repeatable.
class RezirOdoRodBlowfish : public RezirOdoRodTest {
  protected:
    // The bonus started at 9 lines x 2 with fish 0 set to pop at 2 x popLimit.
    void Start(int32_t popLimit, int32_t inflation = 0) {
        // Nine lines at two credits make a total bet of 18, the unit in which every award in these
        // tests is counted.
        machine.SetBet(9, 2);
        machine.bonusTriggered = 1;
        machine.spinState = SpinState::BonusGame;
        machine.StartBonusGame();
        // These overrides must follow StartBonusGame, which gives every fish a fresh limit and
        // zero inflation.
        machine.fish[0].popLimit = popLimit;
        machine.fish[0].inflation = inflation;
    }
    // A click on fish 0 whose pick draws `pumps`.
    void PickFishZero(int32_t pumps) {
        // The pick is (r & 7) + 2, so only 2 to 9 can be asked for; the draw is rerolled until the
        // predicate matches, and a stop value is twice the pick (2 gives 4, 9 gives 18).
        SeedSoNextDrawsAre({[pumps](uint32_t r) { return static_cast<int32_t>(r & 7) + 2 == pumps; }});
        // (100, 150) lies inside fish 0's hit rectangle.
        machine.HandleBonusGameClick(100, 150);
    }
    // Frames advance the manual clock until the state is reached or limitMs runs out, so callers
    // that need the state must assert it afterwards.
    void RunUntilState(int32_t state, uint32_t limitMs = 10000) {
        RunFrames(
            machine, [&] { return machine.spinState == state; }, limitMs);
    }

    TestRezirOdoRod machine{nullptr, 0};
};

TEST_F(RezirOdoRodBlowfish, StartResetsEveryFish) {
    Start(3);
    EXPECT_EQ(machine.spinState, M::ChooseFish);
    EXPECT_EQ(machine.bonusWin, 0);
    EXPECT_EQ(machine.selectedFish, -1);
    for (int32_t index = 1; index < 10; ++index) {
        const auto& fish = machine.fish[index];
        EXPECT_GE(fish.popLimit, 3);
        EXPECT_LE(fish.popLimit, 16);
        EXPECT_EQ(fish.inflation, 0);
        EXPECT_FALSE(fish.gone);
        EXPECT_EQ(fish.x, static_cast<float>(machine.fishPositions[index].x));
        EXPECT_TRUE(fish.legDuration == 750 || fish.legDuration == 1000 || fish.legDuration == 1250 ||
                    fish.legDuration == 1500);
    }
    EXPECT_EQ(M::StopValue(2), 4);
    EXPECT_EQ(M::StopValue(9), 18);
}

TEST_F(RezirOdoRodBlowfish, APickOfTwoStopsAtFourWithTwoBets) {
    Start(10);
    PickFishZero(2);
    EXPECT_EQ(machine.spinState, M::Inflating);
    EXPECT_EQ(machine.selectedFish, 0);
    // Clicks while a fish inflates do nothing.
    machine.HandleBonusGameClick(250, 200);
    EXPECT_EQ(machine.selectedFish, 0);
    RunUntilState(M::ChooseFish);
    EXPECT_EQ(machine.fish[0].inflation, 4);
    // Every two inflation steps pay one total bet: 0 to 4 is four steps, 2 × 18 = 36.
    EXPECT_EQ(machine.bonusWin, 2 * 18);
    EXPECT_EQ(machine.selectedFish, -1);
}

// With a limit of 3 the fish pops at inflation 6, so six steps pay 3 × 18 = 54.
TEST_F(RezirOdoRodBlowfish, APopPaysPopLimitBetsAndIsCollectedAfterTheDelay) {
    Start(3);
    PickFishZero(4); // stop value 8: the fish pops at 6 first
    RunUntilState(M::Popped);
    ASSERT_EQ(machine.spinState, M::Popped);
    EXPECT_EQ(machine.fish[0].inflation, 6);
    EXPECT_TRUE(machine.fish[0].gone);
    EXPECT_EQ(machine.bonusWin, 3 * 18);
    EXPECT_GT(machine.burstCount, 0);

    // Too early: the collect sign is still fading in.
    Frame(1200);
    machine.HandleBonusGameClick(400, 300);
    EXPECT_EQ(machine.spinState, M::Popped);
    // 1300 ms after the pop the sign accepts the click; 1200 ms was too early.
    Frame(100);
    machine.spinWin = 7;
    machine.HandleBonusGameClick(400, 300);
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    EXPECT_EQ(machine.lineWins[10], 3 * 18);
    EXPECT_EQ(machine.spinWin, 7 + 3 * 18);
    EXPECT_EQ(machine.bonusTriggered, 0);
    const SlotStatisticsBlock& block = machine.CurrentSessionBlock();
    EXPECT_EQ(block.words[StatisticsWord::FeatureGroupA], 1u);
    // The feature total is kept in a 64-bit pair and counted in money, so 54 credits times the
    // denomination.
    EXPECT_EQ(block.Get64(int{StatisticsWord::FeatureGroupA} + FeatureGroupWord::Total),
              int64_t{3 * 18} * machine.denomination);
    EXPECT_EQ(block.words[StatisticsWord::FeatureGroupB], 0u);
}

TEST_F(RezirOdoRodBlowfish, APickBelowTheInflationInflatesUntilThePop) {
    Start(10, 12);
    // From 12 the fish passes the stop at 6 and runs to the pop at 20: eight steps, 4 × 18.
    PickFishZero(3); // stop value 6, already passed
    RunUntilState(M::Popped);
    EXPECT_EQ(machine.fish[0].inflation, 20);
    EXPECT_EQ(machine.bonusWin, 4 * 18);
}

TEST_F(RezirOdoRodBlowfish, ClicksOnNoFishOrAGoneFishDoNothing) {
    Start(10);
    machine.fish[1].gone = 1;
    for (const Point at : {Point{200, 200}, Point{10, 10}, Point{159, 150}})
        machine.HandleBonusGameClick(at.x, at.y);
    EXPECT_EQ(machine.spinState, M::ChooseFish);
    EXPECT_EQ(machine.selectedFish, -1);
    // The hit rectangles include all four edges.
    SeedSoNextDrawsAre({[](uint32_t) { return true; }});
    // (159, 150) missed, yet (158, 220) lands on fish 0; the always-true predicate accepts
    // whatever the pick draws.
    machine.HandleBonusGameClick(158, 220);
    EXPECT_EQ(machine.selectedFish, 0);
}

TEST_F(RezirOdoRodBlowfish, TheThirtyFirstStepKeepsTheLastPicture) {
    // Pictures 0 to 29 blue, picture 30 red: a limit of 16 reaches step 31 before the pop at 32.
    for (int32_t frame = 0; frame < 31; ++frame)
        machine.inflationPictures[frame] =
            SolidPicture(40, 40, frame == 30 ? 255 : 0, 0, frame == 30 ? 0 : 255);
    // The stop at 18 is already behind inflation 30, so the fish runs on through step 31 to the
    // pop at 32.
    Start(16, 30);
    PickFishZero(9);
    RunFrames(
        machine, [&] { return machine.fish[0].inflation == 31; }, 1000);
    ASSERT_EQ(machine.fish[0].inflation, 31);
    ASSERT_EQ(machine.spinState, M::Inflating);
    // The back surface is cleared over 600 rows first, so a red pixel can only come from picture
    // 30.
    std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0);
    machine.DrawBonusGame();
    // Adding 20 to the fish's own y and to its x reaches the middle of the 40 × 40 picture.
    const int32_t y = static_cast<int32_t>(machine.fish[0].y) + 20;
    EXPECT_EQ(platform.PixelAt(machine.fishPositions[0].x + 20, y), MakePixelFormat32().Pack(255, 0, 0));
    RunUntilState(M::Popped);
    EXPECT_EQ(machine.fish[0].inflation, 32);
    // Two steps, 30 to 32, pay one total bet of 18.
    EXPECT_EQ(machine.bonusWin, 18);
}

TEST_F(RezirOdoRodBlowfish, FishBobOnlyUpAndDownNearTheirPlace) {
    Start(10);
    // 2000 frames of 16 ms cover 32 seconds of motion, long enough for many bob legs at every leg
    // duration.
    for (int frame = 0; frame < 2000; ++frame) {
        Frame(16);
        machine.UpdateBonusGame();
        for (int32_t index = 0; index < 10; ++index) {
            const float base = static_cast<float>(machine.fishPositions[index].y);
            ASSERT_LE(std::abs(machine.fish[index].y - base), 50.0f) << index;
            ASSERT_EQ(machine.fish[index].x, static_cast<float>(machine.fishPositions[index].x));
        }
    }
}

} // namespace
