// The bee-hive bonus on the manual clock and the scripted generator: the hidden values and their
// tables, the picks, the cards' flights, the queen, the award, the sting that holds the game up, and
// one pick per click where two hives' hit areas overlap.
#include <functional>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "engine/PendingWin.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"
#include "tests/machines/WoodsyWinnings/WoodsyWinningsFixture.h"
#include "tests/support/PlainPicture.h"
#include "tests/support/ScriptedDraws.h"

namespace {

using M = WoodsyWinningsSlotGameClass;
using namespace WoodsyWinnings;
using Draw = std::function<bool(uint32_t)>;

const Draw Any = [](uint32_t) { return true; };

class ZevaduRoridovuBeeHive : public ZevaduRoridovuTest {
  protected:
    ZevaduRoridovuBeeHive() {
        machine.beehivePicture = SolidPicture(80, 100, 200, 160, 0);
        machine.SetBet(9, 5);
    }
    // The game set up on these draws after the blink delay: units, tens, hundreds, multiplier, queen.
    void SetUp(uint8_t mode, int32_t symbols, std::vector<Draw> draws) {
        machine.balanceMode = mode;
        machine.featureTriggerCount = symbols;
        draws.insert(draws.begin(), Any);
        SeedSoNextDrawsAre(draws);
        machine.bonusKind = M::BeeHiveBonus;
        machine.spinState = HiveDirections;
        machine.bonusWin = 0;
        machine.SetUpHiveGame();
        CalmStingBees();
    }
    // The sting bees hover in the upper band and never attack: neither is ever at y 190.
    void CalmStingBees() {
        for (StingBee& bee : machine.stingBees) {
            bee.y = 100.0f;
            bee.speed = 0;
        }
    }
    void Update(uint32_t ms) {
        Frame(ms);
        machine.UpdateBonusGame();
    }
    // Frames of `step` ms until the state leaves `state` (or the limit passes).
    void RunWhile(int32_t state, uint32_t step = 20, int limit = 5000) {
        for (int i = 0; i < limit && machine.spinState == state; ++i)
            Update(step);
    }
    static Point Inside(int32_t hive) { return {Hives[hive].at.x + 40, Hives[hive].at.y + 50}; }
    // One pick played until the game asks for the next (or totals).
    void Pick(int32_t hive) {
        ASSERT_EQ(machine.spinState, HivePick);
        const Point at = Inside(hive);
        ASSERT_TRUE(machine.HandleBonusGameClick(at.x, at.y));
        ASSERT_EQ(machine.spinState, HiveSwat);
        for (int i = 0; i < 20000 && machine.spinState != HivePick && machine.spinState != HiveTotal; ++i)
            Update(20);
    }
    // The whole game from the directions to the end, picking these hives.
    void PlayAll(std::vector<int32_t> picks = {1, 7, 3, 9}) {
        ASSERT_EQ(machine.spinState, HiveDirections);
        machine.HandleBonusGameClick(10, 10);
        for (int32_t hive : picks)
            Pick(hive);
        RunWhile(HiveTotal);
        ASSERT_EQ(machine.spinState, HiveEnd);
    }

    TestZevaduRoridovu machine{nullptr, 0};
};

TEST_F(ZevaduRoridovuBeeHive, HundredsComeFromTheTableOfModeAndCount) {
    // Entry 7 reads 1 in table A, 2 in table B, 3 in table C.
    struct Case {
        uint8_t mode;
        int32_t symbols;
        int32_t hundreds;
    };
    for (const Case& c :
         {Case{0, 3, 1}, Case{0, 4, 2}, Case{0, 5, 3}, Case{1, 3, 2}, Case{1, 4, 3}, Case{1, 5, 3}}) {
        SetUp(c.mode, c.symbols, {Any, Any, [](uint32_t r) { return r % 20 == 7; }});
        EXPECT_EQ(machine.hiveReveals[Hundreds].value, c.hundreds) << int(c.mode) << " " << c.symbols;
    }
}

TEST_F(ZevaduRoridovuBeeHive, DigitsMultiplierAndQueenDraws) {
    SetUp(0, 3,
          {[](uint32_t r) { return r % 10 == 7; }, [](uint32_t r) { return r % 10 == 8; },
           [](uint32_t r) { return r % 20 == 19; }, [](uint32_t r) { return r % 20 == 17; }});
    EXPECT_EQ(machine.hiveReveals[Units].value, 7);
    EXPECT_EQ(machine.hiveReveals[Tens].value, 8);
    EXPECT_EQ(machine.hiveReveals[Hundreds].value, 9);
    EXPECT_EQ(machine.hiveReveals[Multiplier].value, 3); // shown as 4X
    // The queen's draw out of 6666: below 10 gives 3, below 100 2, below 300 1, else none; each bound
    // from both sides.
    const std::pair<uint32_t, int32_t> queens[] = {{9, 3}, {10, 2}, {99, 2}, {100, 1}, {299, 1}, {300, 0}};
    for (const auto& [draw, queen] : queens) {
        SetUp(0, 3, {Any, Any, Any, Any, [draw = draw](uint32_t r) { return r % 6666 == draw; }});
        EXPECT_EQ(machine.hiveReveals[Queen].value, queen) << draw;
    }
    EXPECT_EQ(machine.turnsLeft, 4);
    EXPECT_EQ(machine.revealCount, 0);
    EXPECT_EQ(machine.pickedHive, -1);
    EXPECT_EQ(machine.headDelay, 500);
    for (const HiveReveal& card : machine.hiveReveals) {
        EXPECT_EQ(card.hive, -1);
        EXPECT_EQ(card.slot, -1);
    }
}

TEST_F(ZevaduRoridovuBeeHive, AwardIsTheNumberTimesTheMultiplier) {
    struct Case {
        const char* name;
        int32_t values[RevealCount]; // units, tens, hundreds, multiplier index, queen
        int32_t award;
    };
    const Case cases[] = {
        {"the smallest award", {0, 0, 1, 0, 0}, 100},
        {"three digits doubled", {5, 2, 3, 1, 0}, 650},
        {"no queen at most 999 x 5", {9, 9, 9, 4, 0}, 4995},
        {"the largest queen", {7, 8, 9, 4, 3}, 19935},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp(0, 3, {});
        for (int i = 0; i < RevealCount; ++i)
            machine.hiveReveals[i].value = c.values[i];
        PlayAll();
        EXPECT_EQ(machine.bonusWin, c.award);
        EXPECT_EQ(machine.turnsLeft, 0);
        EXPECT_EQ(machine.revealCount, c.values[Queen] ? 5 : 4);
        for (int i = 0; i < machine.revealCount; ++i) {
            EXPECT_EQ(machine.hiveReveals[i].x, static_cast<float>(CardSlots[i].x)) << i;
            EXPECT_EQ(machine.hiveReveals[i].y, static_cast<float>(CardSlots[i].y)) << i;
        }
    }
}

// Leaving pays the number the cards show so far, times the multiplier once its card shows.
TEST_F(ZevaduRoridovuBeeHive, LeavingPaysWhatTheCardsShow) {
    SetUp(0, 3, {});
    const int32_t values[RevealCount] = {5, 2, 3, 1, 2}; // 325, shown as 2X, queen 2
    for (int i = 0; i < RevealCount; ++i)
        machine.hiveReveals[i].value = values[i];
    machine.bonusGameRunning = 1;
    machine.HandleBonusGameClick(10, 10);
    EXPECT_EQ(PendingWinOwed(machine), 0);
    const int64_t afterPick[] = {5, 25, 325};
    for (int pick = 0; pick < 3; ++pick) {
        Pick(pick);
        EXPECT_EQ(PendingWinOwed(machine), afterPick[pick]) << pick;
    }
    const Point at = Inside(3);
    ASSERT_TRUE(machine.HandleBonusGameClick(at.x, at.y));
    for (int i = 0; i < 20000 && machine.spinState != CardShown; ++i)
        Update(20);
    EXPECT_EQ(PendingWinOwed(machine), 650);
    RunWhile(CardShown);
    ASSERT_EQ(machine.spinState, QueenLeavesHive);
    EXPECT_EQ(PendingWinOwed(machine), 650);
    RunWhile(QueenLeavesHive);
    ASSERT_EQ(machine.spinState, CardShown);
    EXPECT_EQ(PendingWinOwed(machine), 4650);
    RunWhile(CardShown);
    ASSERT_EQ(machine.spinState, HiveTotal);
    EXPECT_EQ(machine.bonusWin, 4650);
    EXPECT_EQ(PendingWinOwed(machine), 4650);
}

TEST_F(ZevaduRoridovuBeeHive, TheQueenLeavesADrawnHiveAfterTheFourthCard) {
    SetUp(0, 3, {});
    machine.hiveReveals[Queen].value = 2;
    machine.HandleBonusGameClick(10, 10);
    for (int32_t hive : {0, 0, 0})
        Pick(hive);
    const Point at = Inside(0);
    machine.HandleBonusGameClick(at.x, at.y);
    RunWhile(HiveSwat);
    RunWhile(BeeLeavesHive);
    ASSERT_EQ(machine.spinState, CardShown);
    // No blink draws meanwhile: the card shows for 2000 ms and the queen's hive is drawn as it ends.
    machine.blinking = 0;
    machine.blinkTime = timeGetTime();
    machine.blinkDelay = 1000000;
    SeedSoNextDrawsAre({[](uint32_t r) { return r % 11 == 10; }});
    RunWhile(CardShown, 20, 200);
    ASSERT_EQ(machine.spinState, QueenLeavesHive);
    EXPECT_EQ(machine.pickedHive, 10);
    EXPECT_EQ(machine.hiveReveals[Queen].hive, 10);
    EXPECT_EQ(machine.hiveReveals[Queen].x, static_cast<float>(695 - 44));
    EXPECT_EQ(machine.hiveReveals[Queen].y, static_cast<float>(150 - 39));
    // Frames every 67 ms (strictly more), the move only from frame 29 on.
    int frames = 0;
    while (machine.spinState == QueenLeavesHive && frames < 2000) {
        Update(10);
        ++frames;
        if (machine.hiveReveals[Queen].frame <= 28) {
            EXPECT_EQ(machine.hiveReveals[Queen].x, static_cast<float>(695 - 44));
        }
    }
    EXPECT_EQ(machine.spinState, CardShown);
    RunWhile(CardShown);
    EXPECT_EQ(machine.spinState, HiveTotal);
}

TEST_F(ZevaduRoridovuBeeHive, APickSwatsThirteenStepsThenTheBeeFlies) {
    SetUp(0, 3, {});
    machine.HandleBonusGameClick(10, 10);
    ASSERT_EQ(machine.spinState, HivePick);
    // A click between the hives does nothing.
    EXPECT_FALSE(machine.HandleBonusGameClick(400, 300));
    EXPECT_EQ(machine.turnsLeft, 4);
    const Point at = Inside(0);
    ASSERT_TRUE(machine.HandleBonusGameClick(at.x, at.y));
    EXPECT_EQ(machine.turnsLeft, 3);
    EXPECT_EQ(machine.leftArmReach, 1);
    EXPECT_EQ(machine.hiveReveals[Units].hive, 0);
    EXPECT_EQ(machine.hiveReveals[Units].x, 6.0f);
    EXPECT_EQ(machine.hiveReveals[Units].y, 22.0f);
    EXPECT_EQ(machine.bearTurning, 0);
    for (int step = 0; step < 12; ++step) {
        Update(68);
        EXPECT_EQ(machine.spinState, HiveSwat) << step;
    }
    EXPECT_EQ(machine.leftArmStep, 12);
    Update(68);
    EXPECT_EQ(machine.spinState, BeeLeavesHive);
    EXPECT_EQ(machine.bearHead, SwitchHead1);
    EXPECT_EQ(machine.leftArmStep, 0);
}

TEST_F(ZevaduRoridovuBeeHive, AHiveOnTheOtherSideMakesTheBearTurnFirst) {
    SetUp(0, 3, {});
    machine.HandleBonusGameClick(10, 10);
    const Point at = Inside(4);
    ASSERT_TRUE(machine.HandleBonusGameClick(at.x, at.y));
    EXPECT_EQ(machine.rightArmReach, 1);
    EXPECT_EQ(machine.bearTurning, 1);
    // Four steps of 200 ms and a fifth that ends the turn; the swat waits for it.
    for (int step = 1; step <= 4; ++step) {
        Update(201);
        EXPECT_EQ(machine.headStep, step);
        EXPECT_EQ(machine.bearSide, step >= 3 ? 1 : 0);
        EXPECT_EQ(machine.rightArmStep, 0);
    }
    Update(201);
    EXPECT_EQ(machine.bearTurning, 0);
    EXPECT_EQ(machine.bearSide, 1);
    RunWhile(HiveSwat);
    EXPECT_EQ(machine.spinState, BeeLeavesHive);
}

TEST_F(ZevaduRoridovuBeeHive, AStingHoldsTheGameAndAClickCostsNothing) {
    SetUp(0, 3, {});
    machine.HandleBonusGameClick(10, 10);
    Pick(1);
    ASSERT_EQ(machine.spinState, HivePick);
    const int32_t turns = machine.turnsLeft;
    auto sting = [this] {
        StingBee& bee = machine.stingBees[0];
        bee.attacking = 1;
        bee.startX = bee.x = 600.0f;
        bee.startY = bee.y = 100.0f;
        bee.targetX = 250.0f;
        bee.targetY = 279.0f;
        bee.tickTime = timeGetTime();
    };
    sting();
    const Point at = Inside(2);
    EXPECT_FALSE(machine.HandleBonusGameClick(at.x, at.y));
    EXPECT_EQ(machine.turnsLeft, turns);
    EXPECT_EQ(machine.spinState, HivePick);
    RunWhile(HivePick, 20, 200); // the sting and the swat run, the state stays
    EXPECT_EQ(machine.stingBees[0].attacking, 0);
    EXPECT_EQ(machine.bearSwatting, 0);
    EXPECT_EQ(machine.spinState, HivePick);
    CalmStingBees();

    // A card's 2000 ms run out during a sting: the wait ends in the first frame after it.
    Pick(2);
    ASSERT_TRUE(machine.HandleBonusGameClick(Inside(3).x, Inside(3).y));
    RunWhile(HiveSwat);
    RunWhile(BeeLeavesHive);
    ASSERT_EQ(machine.spinState, CardShown);
    const uint32_t shown = timeGetTime();
    Update(1500);
    sting();
    int held = 0;
    while ((machine.stingBees[0].attacking || machine.bearSwatting) && held < 500) {
        Update(20);
        ++held;
        EXPECT_EQ(machine.spinState, CardShown);
    }
    EXPECT_GT(timeGetTime() - shown, 2000u);
    Update(20);
    EXPECT_EQ(machine.spinState, HivePick);
    EXPECT_EQ(machine.revealCount, 3);
}

TEST_F(ZevaduRoridovuBeeHive, OneClickPicksOneHiveWhereHitAreasOverlap) {
    // A hive picture wider than the gap between hives 0 and 1.
    machine.beehivePicture = SolidPicture(200, 200, 200, 160, 0);
    SetUp(0, 3, {});
    machine.HandleBonusGameClick(10, 10);
    ASSERT_TRUE(machine.HandleBonusGameClick(150, 100));
    EXPECT_EQ(machine.turnsLeft, 3);
    EXPECT_EQ(machine.pickedHive, 0);
    EXPECT_EQ(machine.hiveReveals[Units].hive, 0);
    EXPECT_EQ(machine.hiveReveals[Tens].hive, -1);
    EXPECT_EQ(machine.revealCount, 0);
}

TEST_F(ZevaduRoridovuBeeHive, HivesTakeClicksWithoutTheirPicture) {
    // "Beehive.psd" missing: each hive answers over 80 x 80 from its corner, so the game still ends.
    for (bool made : {false, true}) {
        SCOPED_TRACE(made ? "an empty picture" : "no picture");
        machine.beehivePicture = nullptr;
        if (made) machine.beehivePicture.reset(new ZandorSurface);
        SetUp(0, 3, {});
        machine.HandleBonusGameClick(10, 10);
        EXPECT_FALSE(machine.HandleBonusGameClick(Hives[4].at.x + 81, Hives[4].at.y + 5));
        EXPECT_EQ(machine.spinState, HivePick);
        SetUp(0, 3, {});
        PlayAll();
        EXPECT_EQ(machine.turnsLeft, 0);
    }
}

TEST_F(ZevaduRoridovuBeeHive, TheLastClickPaysTheBonusLine) {
    SetUp(0, 3, {});
    for (int i = 0; i < RevealCount; ++i)
        machine.hiveReveals[i].value = std::vector<int32_t>{4, 3, 2, 0, 0}[i];
    machine.bonusTriggered = 1;
    PlayAll();
    EXPECT_EQ(machine.bonusWin, 234);
    machine.denomination = 25;
    const int32_t a = StatisticsWord::FeatureGroupA;
    machine.HandleBonusGameClick(400, 300);
    EXPECT_EQ(machine.lineWins[10], 234);
    EXPECT_EQ(machine.spinWin, 234);
    EXPECT_EQ(machine.bonusTriggered, 0);
    EXPECT_EQ(machine.CurrentSessionBlock().words[a + FeatureGroupWord::Rounds], 1u);
    EXPECT_EQ(machine.CurrentSessionBlock().Get64(a + FeatureGroupWord::Total), 234 * 25);
    EXPECT_LT(machine.spinState, SpinState::BonusGame);
}

} // namespace
