// The food pick on the manual clock with a made colour map: hovering, the carry and its distance bonus,
// the ant hill, the scroll, the end and its pay, and the foods still found without a whole map.
#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "engine/PendingWin.h"
#include "tests/machines/Picnic/PicnicFixture.h"
#include "tests/support/ScriptedDraws.h"
#include "tests/support/TestPlatform.h"

namespace {

using M = PicnicSlotGameClass;

class PicnicFoodPick : public PicnicTest {
  protected:
    // A machine in the food pick at 9 lines of `bet`, with the colour map written as asked.
    void Start(TestPicnic& machine, int32_t bet = 10) {
        LoadColorMap(machine);
        machine.SetBet(9, bet);
        machine.bonusTriggered = 1;
        machine.spinState = SpinState::BonusGame;
        machine.bonusGameRunning = 1;
        machine.StartBonusGame();
    }

    // Picks `food` with the ant walking to target number `target` (0 to 10) and runs until the pick has
    // settled: back to choosing, finished, or at the ant hill. Answers the largest scroll seen.
    float Pick(TestPicnic& machine, int32_t food, int32_t target) {
        SeedSoNextDrawsAre({[](uint32_t) { return true; },
                            [target](uint32_t v) { return static_cast<int32_t>(v % 11) == target; }});
        const Point at = FoodSpot(food);
        EXPECT_TRUE(machine.HandleBonusGameClick(at.x, at.y));
        EXPECT_EQ(machine.selectedFood, food);
        EXPECT_EQ(machine.antTarget, Picnic::AntTargets[target]);
        float largest = 0.0f;
        RunFrames(
            machine,
            [&] {
                largest = std::max(largest, machine.scroll);
                return machine.spinState == M::Choosing || machine.spinState == M::PickFinished ||
                       machine.spinState == M::AtAntHill;
            },
            60000);
        return largest;
    }
};

TEST_F(PicnicFoodPick, StartDrawsEveryValueAndClearsTheScene) {
    WriteColorMap();
    TestPicnic machine(nullptr, 0);
    machine.foods[3].picked = 1;
    machine.scroll = 50.0f;
    Start(machine, 3);
    EXPECT_EQ(machine.spinState, M::Choosing);
    EXPECT_EQ(machine.picksLeft, 4);
    EXPECT_EQ(machine.bonusWin, 0);
    EXPECT_EQ(machine.scroll, 0.0f);
    EXPECT_EQ(machine.selectedFood, -1);
    EXPECT_EQ(machine.hoveredFood, -1);
    std::set<int32_t> values;
    for (const auto& food : machine.foods) {
        EXPECT_EQ(food.picked, 0);
        EXPECT_EQ(food.value % 27, 0);
        EXPECT_GE(food.value, 27);
        EXPECT_LE(food.value, 270);
        values.insert(food.value);
    }
    EXPECT_GT(values.size(), 3u);
}

TEST_F(PicnicFoodPick, HoverPlaysTheBubbleUpToItsLastFrame) {
    WriteColorMap();
    TestPicnic machine(nullptr, 0);
    Start(machine);
    ScriptedInput::Move(FoodSpot(3).x, FoodSpot(3).y);
    ScriptedInput::PumpAll();
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.hoveredFood, 3);
    EXPECT_EQ(machine.bubbleFrame, 0);
    for (int32_t step = 1; step <= 8; ++step) {
        Frame(68);
        machine.UpdateBonusGame();
        EXPECT_EQ(machine.bubbleFrame, std::min(step, 6)) << step;
    }
    // Another food starts its bubble again; the meadow shows none.
    ScriptedInput::Move(FoodSpot(20).x, FoodSpot(20).y);
    ScriptedInput::PumpAll();
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.hoveredFood, 20);
    EXPECT_EQ(machine.bubbleFrame, 0);
    ScriptedInput::Move(790, 590);
    ScriptedInput::PumpAll();
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.hoveredFood, -1);
}

TEST_F(PicnicFoodPick, TheDistanceBonusCountsOnlyTheWalkLeftOfTheScene) {
    struct Case {
        int32_t target; // index
        float bets;     // distance bonus in total bets
    };
    for (const Case& c : {Case{0, 50.0f / 128.0f}, Case{9, 500.0f / 128.0f}}) {
        WriteColorMap();
        TestPicnic machine(nullptr, 0);
        Start(machine, 12); // a total bet of 108
        const int32_t value = machine.foods[13].value;
        Pick(machine, 13, c.target);
        ASSERT_EQ(machine.spinState, M::Choosing) << c.target;
        const float expected = c.bets * 108.0f;
        const int32_t distance = machine.bonusWin - value;
        EXPECT_GE(distance, static_cast<int32_t>(expected) - 2) << c.target;
        EXPECT_LE(distance, static_cast<int32_t>(expected) + 3) << c.target;
        EXPECT_EQ(machine.picksLeft, 3);
        EXPECT_EQ(machine.scroll, 0.0f);
        EXPECT_EQ(machine.foods[13].picked, 1);
        EXPECT_EQ(machine.selectedFood, -1);
    }
}

TEST_F(PicnicFoodPick, TheAntHillPaysDoubleOnlyOnTheClick) {
    WriteColorMap();
    TestPicnic machine(nullptr, 0);
    Start(machine);
    const int32_t value = machine.foods[0].value;
    const float largest = Pick(machine, 0, 10);
    ASSERT_EQ(machine.spinState, M::AtAntHill);
    // The long walk from the right scrolls the scene to its end and no further.
    EXPECT_EQ(largest, 781.0f);
    const int32_t carried = static_cast<int32_t>(machine.distanceBonus) + value;
    EXPECT_GT(machine.distanceBonus, 0.0f);

    // Nothing is added while the player waits; the food blinks and fades away.
    RunFrames(
        machine, [] { return false; }, 5000);
    EXPECT_EQ(machine.spinState, M::AtAntHill);
    EXPECT_EQ(machine.bonusWin, 0);
    EXPECT_EQ(machine.hillFadeStarted, 1);
    EXPECT_EQ(machine.blink, 0);
    // Leaving at the hill pays the doubled food its bubble shows.
    EXPECT_EQ(PendingWinOwed(machine), carried * 2);

    EXPECT_TRUE(machine.HandleBonusGameClick(400, 300));
    EXPECT_EQ(machine.bonusWin, carried * 2);
    EXPECT_EQ(PendingWinOwed(machine), carried * 2);
    EXPECT_EQ(machine.spinState, M::ScrollingBack);
    // The scene scrolls back at 256 px a second to exactly 0 before the next choice.
    Frame(1000);
    machine.UpdateBonusGame();
    EXPECT_NEAR(machine.scroll, 781.0f - 256.0f, 1.0f);
    RunFrames(
        machine, [&] { return machine.spinState == M::Choosing; }, 10000);
    EXPECT_EQ(machine.spinState, M::Choosing);
    EXPECT_EQ(machine.scroll, 0.0f);
    EXPECT_EQ(machine.bonusWin, carried * 2);
}

TEST_F(PicnicFoodPick, ClicksThatPickNothing) {
    WriteColorMap();
    TestPicnic machine(nullptr, 0);
    Start(machine);
    // The meadow, and outside the map.
    EXPECT_FALSE(machine.HandleBonusGameClick(790, 590));
    EXPECT_FALSE(machine.HandleBonusGameClick(-5, 900));
    EXPECT_EQ(machine.spinState, M::Choosing);
    EXPECT_EQ(machine.picksLeft, 4);

    SeedSoNextDrawsAre({[](uint32_t) { return true; }, [](uint32_t v) { return v % 11 == 0; }});
    EXPECT_TRUE(machine.HandleBonusGameClick(FoodSpot(5).x, FoodSpot(5).y));
    EXPECT_EQ(machine.spinState, M::Lifting);
    // A second click while the ant lifts does nothing, on that food or another.
    EXPECT_FALSE(machine.HandleBonusGameClick(FoodSpot(5).x, FoodSpot(5).y));
    EXPECT_FALSE(machine.HandleBonusGameClick(FoodSpot(6).x, FoodSpot(6).y));
    EXPECT_EQ(machine.picksLeft, 3);
    RunFrames(
        machine, [&] { return machine.spinState == M::Choosing; }, 60000);
    ASSERT_EQ(machine.spinState, M::Choosing);
    // A picked food is no longer there to pick.
    EXPECT_EQ(machine.FoodAt(FoodSpot(5).x, FoodSpot(5).y), -1);
    EXPECT_FALSE(machine.HandleBonusGameClick(FoodSpot(5).x, FoodSpot(5).y));
    EXPECT_EQ(machine.picksLeft, 3);
}

TEST_F(PicnicFoodPick, TheFourthPickEndsAndOneClickPays) {
    WriteColorMap();
    TestPicnic machine(nullptr, 0);
    Start(machine);
    machine.spinWin = 45; // the spin's own line wins
    machine.lastWin = 45;
    const uint32_t roundsBefore = machine.CurrentSessionBlock().words[StatisticsWord::FeatureGroupA];
    int32_t state = 0;
    for (int32_t food : {1, 8, 17, 26}) {
        Pick(machine, food, 2);
        state = machine.spinState;
    }
    ASSERT_EQ(state, M::PickFinished);
    EXPECT_EQ(machine.picksLeft, 0);
    const int32_t won = machine.bonusWin;
    EXPECT_GT(won, 0);
    // Only a click ends it.
    RunFrames(
        machine, [] { return false; }, 3000);
    EXPECT_EQ(machine.spinState, M::PickFinished);
    EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], 0);

    EXPECT_TRUE(machine.HandleBonusGameClick(10, 10));
    EXPECT_EQ(machine.lineWins[10], won);
    EXPECT_EQ(machine.spinWin, 45 + won);
    EXPECT_EQ(machine.lastWin, 45 + won);
    EXPECT_EQ(machine.bonusTriggered, 0);
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    const SlotStatisticsBlock& block = machine.CurrentSessionBlock();
    EXPECT_EQ(block.words[StatisticsWord::FeatureGroupA], roundsBefore + 1);
    const int32_t group = StatisticsWord::FeatureGroupA;
    EXPECT_EQ(block.Get64(group + FeatureGroupWord::Total), int64_t{won} * machine.denomination);
}

TEST_F(PicnicFoodPick, WithoutAWholeMapEveryFoodIsStillFoundAndTheBonusEnds) {
    // No map at all, and a map cut off after its top 300 rows.
    for (const int height : {0, 300}) {
        SCOPED_TRACE(height);
        if (height > 0) WriteColorMap(height);
        TestPicnic machine(nullptr, 0);
        Start(machine);
        EXPECT_FALSE(machine.colorMap.IsComplete());
        for (int32_t food = 0; food < Picnic::FoodCount; ++food) {
            // Alone on the meadow, each food is found at its place.
            for (int32_t other = 0; other < Picnic::FoodCount; ++other)
                machine.foods[other].picked = other != food;
            EXPECT_EQ(machine.FoodAt(FoodSpot(food).x, FoodSpot(food).y), food);
        }
        for (auto& food : machine.foods)
            food.picked = 0;
        for (int32_t food : {12, 22, 0, 28})
            Pick(machine, food, 0);
        ASSERT_EQ(machine.spinState, M::PickFinished);
        EXPECT_TRUE(machine.HandleBonusGameClick(10, 10));
        EXPECT_EQ(machine.spinState, SpinState::ShowWins);
        EXPECT_GT(machine.lineWins[10], 0);
    }
}

TEST_F(PicnicFoodPick, AWholeMapDecidesByItsKeys) {
    WriteColorMap();
    TestPicnic machine(nullptr, 0);
    Start(machine);
    ASSERT_TRUE(machine.colorMap.IsComplete());
    for (int32_t food = 0; food < Picnic::FoodCount; ++food)
        EXPECT_EQ(machine.FoodAt(FoodSpot(food).x, FoodSpot(food).y), food);
    // Inside a food's picture but off its key: nothing.
    EXPECT_EQ(machine.FoodAt(Picnic::Foods[3].a.x + 30, Picnic::Foods[3].a.y + 30), -1);
}

// Arbitrary bytes as the colour map, then random points through the hit test: never a food that is
// picked or out of range, and never a read outside the map.
TEST_F(PicnicFoodPick, ArbitraryMapsAndPointsStayInBounds) {
    RandomGenerator bytes;
    bytes.Seed(84);
    for (int round = 0; round < 40; ++round) {
        const size_t size = round % 4 == 0 ? 54 + 800 * 600 * 3 : bytes.NextUInt32() % 5000;
        std::vector<uint8_t> map(size);
        for (uint8_t& byte : map)
            byte = static_cast<uint8_t>(226 + bytes.NextUInt32() % 30);
        root.WriteFile(ColorMapFile, map);
        TestPicnic machine(nullptr, 0);
        Start(machine);
        for (int click = 0; click < 200; ++click) {
            const int x = static_cast<int>(bytes.NextUInt32() % 1000) - 100;
            const int y = static_cast<int>(bytes.NextUInt32() % 800) - 100;
            const int32_t food = machine.FoodAt(x, y);
            ASSERT_GE(food, -1);
            ASSERT_LT(food, Picnic::FoodCount);
            if (food >= 0) {
                ASSERT_EQ(machine.foods[food].picked, 0);
            }
            if (machine.spinState == M::Choosing) {
                machine.HandleBonusGameClick(x, y);
                RunFrames(
                    machine,
                    [&] { return machine.spinState == M::Choosing || machine.spinState >= M::AtAntHill; },
                    30000, 50);
                if (machine.spinState == M::AtAntHill) machine.HandleBonusGameClick(x, y);
                RunFrames(
                    machine, [&] { return machine.spinState != M::ScrollingBack; }, 30000, 50);
            }
        }
    }
}

} // namespace
