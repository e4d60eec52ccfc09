// The life of the hive game's screen: the sting bees' attack rule, the sting's steps and the swat after
// it, the bear's idle head sequence with its sounds and slobber, and its turn to the other side.
#include <functional>

#include "media/RandomGenerator.h"
#include "platform/Clock.h"
#include "tests/machines/WoodsyWinnings/WoodsyWinningsFixture.h"
#include "tests/support/ScriptedDraws.h"

namespace {

using M = WoodsyWinningsSlotGameClass;
using namespace WoodsyWinnings;

class ZevaduRoridovuBearAndBees : public ZevaduRoridovuTest {
  protected:
    ZevaduRoridovuBearAndBees() {
        machine.SetBet(9, 5);
        machine.bonusKind = M::BeeHiveBonus;
        machine.SetUpHiveGame();
        machine.spinState = HivePick;
        // No blink draws during the tests.
        machine.blinkDelay = 1000000;
        for (FlyingBee& bee : machine.flyingBees)
            bee.speed = 0;
    }
    void Update(uint32_t ms) {
        Frame(ms);
        machine.UpdateBonusGame();
    }
    // The first sting bee where it may attack: flying left at x 600 in the upper band, the other one
    // at y 190, the bear facing left.
    void PlaceCandidate() {
        StingBee& first = machine.stingBees[0];
        first.attacking = 0;
        first.direction = 0;
        first.x = 600.0f;
        first.y = 100.0f;
        first.speed = 0;
        StingBee& second = machine.stingBees[1];
        second.attacking = 0;
        second.x = 300.0f;
        second.y = 190.0f;
        second.speed = 0;
        machine.bearSide = 0;
    }
    TestZevaduRoridovu machine{nullptr, 0};
};

TEST_F(ZevaduRoridovuBearAndBees, AStingStartsOnADrawOfAtMost20WithThePlainHead) {
    struct Case {
        const char* name;
        uint32_t draw; // RandomUInt32() % 1000
        int32_t head;
        bool attacks;
    };
    const Case cases[] = {
        {"20 with the plain head", 20, PlainHead, true},
        {"0 with the plain head", 0, PlainHead, true},
        {"21", 21, PlainHead, false},
        {"during the swing", 5, SwingHead, false},
        {"while a card flies out", 5, SwitchHead1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceCandidate();
        machine.bearHead = c.head;
        machine.headTime = timeGetTime();
        machine.headDelay = 100000;
        SeedSoNextDrawsAre({[&c](uint32_t r) { return r % 1000 == c.draw; }});
        Update(16);
        EXPECT_EQ(machine.stingBees[0].attacking != 0, c.attacks);
        if (c.attacks) {
            EXPECT_EQ(machine.stingBees[0].targetX, 250.0f);
            EXPECT_EQ(machine.stingBees[0].targetY, 279.0f);
            EXPECT_EQ(machine.stingBees[0].direction, 0);
        }
    }
    // The second sting bee may not attack while the bear faces left, nor the first while the other is
    // in the upper band.
    PlaceCandidate();
    machine.stingBees[1].y = 189.0f;
    machine.bearHead = PlainHead;
    SeedSoNextDrawsAre({[](uint32_t r) { return r % 1000 == 0; }});
    Update(16);
    EXPECT_EQ(machine.stingBees[0].attacking, 0);
}

TEST_F(ZevaduRoridovuBearAndBees, TheStingTakesFourStepsThenTheBearSwats) {
    PlaceCandidate();
    machine.bearHead = PlainHead;
    machine.headDelay = 100000;
    SeedSoNextDrawsAre({[](uint32_t r) { return r % 1000 == 3; }});
    Update(16);
    ASSERT_EQ(machine.stingBees[0].attacking, 1);
    // 500 ms to the nose, in a straight line.
    Update(250);
    EXPECT_FLOAT_EQ(machine.stingBees[0].x, 425.0f);
    Update(250);
    EXPECT_EQ(machine.stingBees[0].x, 250.0f);
    EXPECT_EQ(machine.stingBees[0].y, 279.0f);
    EXPECT_EQ(machine.stingBees[0].frame, 0);
    Update(1);
    EXPECT_EQ(machine.bearHead, StingHead1);
    for (int step = 1; step <= 3; ++step) {
        Update(101);
        EXPECT_EQ(machine.stingBees[0].frame, step);
        EXPECT_EQ(machine.stingBees[0].attacking, 1);
    }
    Update(101);
    EXPECT_EQ(machine.stingBees[0].attacking, 0);
    EXPECT_EQ(machine.bearSwatting, 1);
    // The swat starts in the same frame: seven arm steps of 68 ms, the swing head at step 0.
    EXPECT_EQ(machine.bearHead, SwingHead);
    EXPECT_EQ(machine.leftArmStep, 0);
    for (int step = 1; step <= 6; ++step) {
        Update(68);
        EXPECT_EQ(machine.leftArmStep, step);
    }
    Update(68);
    EXPECT_EQ(machine.bearSwatting, 0);
    EXPECT_EQ(machine.leftArmStep, 0);
    EXPECT_EQ(machine.bearHead, SwitchHead1);
}

TEST_F(ZevaduRoridovuBearAndBees, IdleHeadSequenceThenTheTurn) {
    machine.stingBees[0].y = 100.0f;
    machine.stingBees[1].y = 100.0f;
    machine.stingBees[0].speed = machine.stingBees[1].speed = 0;
    machine.headTime = timeGetTime();
    machine.headDelay = 500;
    const int32_t heads[15] = {0, 0, 1, 1, 1, 2, 1, 2, 3, 2, 3, 2, 3, 0, 0};
    for (int step = 1; step <= 14; ++step) {
        Update(501);
        EXPECT_EQ(machine.headStep, step);
        EXPECT_EQ(machine.bearHead, heads[step - 1]) << step;
        if (step == 6) {
            EXPECT_EQ(machine.slobber.active, 1);
            EXPECT_EQ(machine.slobber.x, 239.0f);
        }
    }
    Update(501);
    EXPECT_EQ(machine.headStep, 0);
    EXPECT_EQ(machine.bearTurning, 1);
    EXPECT_GE(machine.headDelay, 3000);
    EXPECT_LT(machine.headDelay, 5000);
    Update(static_cast<uint32_t>(machine.headDelay) + 1);
    EXPECT_EQ(machine.headStep, 1);
    for (int step = 2; step <= 5; ++step)
        Update(201);
    EXPECT_EQ(machine.bearTurning, 0);
    EXPECT_EQ(machine.bearSide, 1);
    EXPECT_EQ(machine.bearHead, PlainHead);
}

} // namespace
