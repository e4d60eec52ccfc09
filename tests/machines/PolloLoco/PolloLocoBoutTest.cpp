// "Vaduv Izid" fight bonus on the manual clock: the fight tables, the coin toss, the moves with their hits,
// damage and credits, the knock-out and the pay, and the clicks the bout ignores.
#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"
#include "tests/machines/PolloLoco/PolloLocoFixture.h"
#include "tests/support/ScriptedDraws.h"

namespace {

using M = PolloLocoSlotGameClass;
using namespace PolloLoco;

// Puts a machine into the bout through a real trigger: a spin is evaluated at 15 lines and 2 per
// line, then the bonus is started, so each test begins at the coin toss unless it sets the state
// itself.
class PolloLocoBout : public PolloLocoTest {
  protected:
    void SetUp() override {
        PolloLocoTest::SetUp();
        // 15 lines at 2 each make a total bet of 30, and the move prizes checked below come out at
        // twice the table values at this bet.
        machine.SetBet(15, 2);
        // A Bonus run of four on line 1 (the middle row), kept by the trigger rule.
        machine.SetWindow({{7, 12, 8}, {8, 12, 9}, {9, 12, 7}, {7, 12, 8}, {8, 5, 9}});
        machine.Evaluate();
        // These asserts stop a test before the bout starts if the window no longer triggers or
        // gives a run other than four.
        ASSERT_EQ(machine.bonusTriggered, 1);
        ASSERT_EQ(machine.featureTriggerCount, 4);
        // The state is set to BonusGame before StartBonusGame is called, as the spin loop would
        // leave it.
        machine.spinState = SpinState::BonusGame;
        machine.StartBonusGame();
    }
    // Advances the manual clock by ms and then runs one bonus update, so the timers see exactly
    // that much time.
    void Step(uint32_t ms = 16) {
        Frame(ms);
        machine.UpdateBonusGame();
    }
    // Frames until `done` holds (or a long while has passed); true when it held.
    bool StepUntil(const std::function<bool()>& done, int frames = 20000) {
        // done is checked before each step, so a condition that already holds returns true without
        // moving the clock. 20000 frames of 16 ms give 320 s of clock before the helper gives up.
        for (int frame = 0; frame < frames; ++frame) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    // The player's move under way, as the cloud step starts it, with the tables set by the test.
    void StartPlayerMove(int32_t move, int32_t hits, int32_t badHealth) {
        machine.spinState = M::CloudRolls;
        machine.firstRound = 0;
        machine.turn = 0;
        machine.goodMove = move;
        machine.hitsPerMove[move] = hits;
        machine.badRooster.health = badHealth;
        machine.goodRooster.state = 2;
        machine.badRooster.state = 2;
        // StartMove takes the current clock time as its start, and the assert confirms it moved
        // from CloudRolls to PlayerAttacks.
        machine.StartMove(timeGetTime());
        ASSERT_EQ(machine.spinState, M::PlayerAttacks);
    }
    // Does for the opponent what StartPlayerMove does for the player: turn 1 and the bad rooster's
    // move, with the player's health set instead.
    void StartOpponentMove(int32_t move, int32_t hits, int32_t goodHealth) {
        machine.spinState = M::CloudRolls;
        machine.firstRound = 0;
        machine.turn = 1;
        machine.badMove = move;
        machine.hitsPerMove[move] = hits;
        machine.goodRooster.health = goodHealth;
        machine.goodRooster.state = 2;
        machine.badRooster.state = 2;
        machine.StartMove(timeGetTime());
        ASSERT_EQ(machine.spinState, M::OpponentAttacks);
    }
    TestPolloLoco machine{nullptr, 0};
};

TEST_F(PolloLocoBout, StartsWithTheCoinAndEverythingAtRest) {
    EXPECT_EQ(machine.spinState, M::ChooseCoin);
    EXPECT_EQ(machine.featureTotal, 0);
    EXPECT_EQ(machine.coinChoice, -1);
    EXPECT_EQ(machine.goodMove, -1);
    EXPECT_EQ(machine.badMove, -1);
    EXPECT_EQ(machine.goodRooster.health, 100);
    EXPECT_EQ(machine.badRooster.health, 100);
    EXPECT_EQ(machine.lastAnnouncerLine, 15);
    EXPECT_TRUE(machine.firstRound);
    for (int32_t hits : machine.hitsPerMove) {
        EXPECT_GE(hits, 2);
        EXPECT_LE(hits, 5);
    }
}

// For runs of 3, 4 and 5, each seed deals the same five prizes in another order. Sorted, a run of
// 4 gives 18, 36, 40, 90 and 150: the table row doubled by the bet of 2.
TEST_F(PolloLocoBout, PrizeTablesByRunAndTheirShuffle) {
    const std::array<std::array<int32_t, 5>, 3> tables = {
        {{6, 12, 24, 33, 45}, {9, 18, 20, 45, 75}, {15, 30, 45, 60, 90}}};
    for (int32_t run = 3; run <= 5; ++run) {
        SCOPED_TRACE(run);
        machine.featureTriggerCount = run;
        std::set<std::vector<int32_t>> orders;
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            SeedRandom(seed);
            machine.SetMovePrizes();
            std::vector<int32_t> prizes(std::begin(machine.movePrizes), std::end(machine.movePrizes));
            orders.insert(prizes);
            std::sort(prizes.begin(), prizes.end());
            std::vector<int32_t> expected;
            for (int32_t prize : tables[run - 3])
                expected.push_back(prize * 2);
            EXPECT_EQ(prizes, expected);
        }
        // The 100 swaps deal the prizes out to the moves in many orders.
        EXPECT_GT(orders.size(), 5u);
    }
    // Over 20 seeds every hit count from 2 to 5 turns up, so neither end of the range is out of
    // reach.
    std::set<int32_t> hitCounts;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SeedRandom(seed);
        machine.RollHitsPerMove();
        for (int32_t hits : machine.hitsPerMove) {
            EXPECT_GE(hits, 2);
            EXPECT_LE(hits, 5);
            hitCounts.insert(hits);
        }
    }
    EXPECT_EQ(hitCounts, (std::set<int32_t>{2, 3, 4, 5}));
}

TEST_F(PolloLocoBout, WinningTheTossWithHeadsLeadsToTheMoveChoice) {
    machine.announcerSample.reset(); // a silent announcer lets every line end at once
    // Before the toss, a click off both coins returns false and leaves the state alone.
    EXPECT_FALSE(machine.HandleBonusGameClick(10, 10));
    EXPECT_EQ(machine.spinState, M::ChooseCoin);
    // The next draw is made odd, which gives a toss of 1. Heads is choice 1, so the player wins
    // the toss.
    SeedSoNextDrawsAre({[](uint32_t v) { return (v & 1) == 1; }});
    machine.HandleBonusGameClick(HeadsCoinArea.x + 5, HeadsCoinArea.y + 5);
    EXPECT_EQ(machine.spinState, M::CoinSpins);
    EXPECT_EQ(machine.coinChoice, 1);
    EXPECT_EQ(machine.tossResult, 1);
    ASSERT_TRUE(StepUntil([&] { return machine.spinState == M::TossAnnounced; }));
    EXPECT_EQ(machine.coinFrame, 0);
    EXPECT_EQ(machine.lastAnnouncerLine, 20);
    Step();
    EXPECT_EQ(machine.lastAnnouncerLine, 22);
    ASSERT_TRUE(StepUntil([&] { return machine.spinState == M::BoxesFadeIn; }));
    ASSERT_TRUE(StepUntil([&] { return machine.spinState == M::ChooseMove; }));
    EXPECT_EQ(machine.turn, 0);
    EXPECT_EQ(machine.lastAnnouncerLine, 11);
    // A click beside the buttons does nothing; one on a button chooses its move.
    EXPECT_FALSE(machine.HandleBonusGameClick(300, 300));
    EXPECT_EQ(machine.spinState, M::ChooseMove);
    // The move buttons sit in ScreenPoints from index 4 on, indexed by move, and 10 pixels in
    // lands inside the button.
    const Point button = ScreenPoints[4 + HeadPeck];
    machine.HandleBonusGameClick(button.x + 10, button.y + 10);
    EXPECT_EQ(machine.spinState, M::PlayerMoveAnnounced);
    EXPECT_EQ(machine.goodMove, HeadPeck);
    // Choosing a move has the announcer say that move's line, which is 4 for HeadPeck.
    EXPECT_EQ(machine.lastAnnouncerLine, 4);
    // The first round sends both roosters into the ring, then the cloud rolls at least 2000 ms.
    ASSERT_TRUE(StepUntil([&] { return machine.spinState == M::EnterTheRing; }));
    ASSERT_TRUE(StepUntil([&] { return machine.spinState == M::CloudRolls; }));
    // The clock is read as the cloud appears, so the measured wait covers only the rolling.
    const uint32_t rolling = timeGetTime();
    ASSERT_TRUE(StepUntil([&] { return machine.spinState == M::PlayerAttacks; }));
    EXPECT_GE(timeGetTime() - rolling, 2000u);
    EXPECT_FALSE(machine.firstRound);
}

TEST_F(PolloLocoBout, LosingTheTossGivesTheOpponentTheFirstMove) {
    machine.announcerSample.reset();
    SeedSoNextDrawsAre({[](uint32_t v) { return (v & 1) == 1; }});
    machine.HandleBonusGameClick(TailsCoinArea.x + 5, TailsCoinArea.y + 5);
    EXPECT_EQ(machine.coinChoice, 0);
    ASSERT_TRUE(StepUntil([&] { return machine.spinState == M::BoxesFadeIn; }));
    EXPECT_EQ(machine.lastAnnouncerLine, 23);
    ASSERT_TRUE(StepUntil([&] { return machine.spinState == M::OpponentThinks; }));
    EXPECT_EQ(machine.turn, 1);
    ASSERT_TRUE(StepUntil([&] { return machine.spinState == M::OpponentMoveAnnounced; }));
    EXPECT_GE(machine.badMove, 0);
    EXPECT_EQ(machine.lastAnnouncerLine, MoveAnnouncerLines[machine.badMove]);
}

TEST_F(PolloLocoBout, ClicksOutsideTheirStatesDoNothing) {
    // These are the states in which the bout runs by itself. ChooseCoin, ChooseMove and BoutOver
    // are left out because clicks act there.
    for (int32_t state : {M::CoinSpins, M::TossAnnounced, M::BoxesFadeIn, M::PlayerMoveAnnounced,
                          M::OpponentThinks, M::OpponentMoveAnnounced, M::EnterTheRing, M::CloudRolls,
                          M::PlayerAttacks, M::OpponentAttacks, M::KnockOut}) {
        machine.spinState = state;
        const Point button = ScreenPoints[4];
        // One click lands on the first move button and one on the heads coin. Neither may change
        // the state or end the bonus, which stays triggered.
        EXPECT_FALSE(machine.HandleBonusGameClick(button.x + 5, button.y + 5));
        EXPECT_FALSE(machine.HandleBonusGameClick(HeadsCoinArea.x + 5, HeadsCoinArea.y + 5));
        EXPECT_EQ(machine.spinState, state);
        EXPECT_EQ(machine.bonusTriggered, 1);
    }
}

TEST_F(PolloLocoBout, SelectAMoveComesBackAfter35SecondsOfSilence) {
    machine.announcerSample.reset();
    machine.spinState = M::ChooseMove;
    machine.reminderTime = timeGetTime();
    // -1 matches no announcer line, so any line spoken afterwards shows.
    machine.lastAnnouncerLine = -1;
    Frame(35000);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.lastAnnouncerLine, -1);
    Step(1);
    EXPECT_EQ(machine.lastAnnouncerLine, 11);
}

// Each hit takes 10 health: 20 - 5 x 10 = -30. The player's move therefore lands every hit even
// past zero, and each landed hit credits one prize, making 5 x prize by the knock-out.
TEST_F(PolloLocoBout, AFiveHitMoveAgainstTwentyHealthLandsAllFive) {
    StartPlayerMove(ChickenChoker, 5, 20);
    const int32_t prize = machine.movePrizes[ChickenChoker];
    ASSERT_TRUE(StepUntil([&] { return machine.goodRooster.state == 2; }));
    EXPECT_EQ(machine.goodRooster.hits, 5);
    EXPECT_EQ(machine.badRooster.health, -30);
    ASSERT_TRUE(StepUntil([&] { return machine.spinState == M::KnockOut; }));
    EXPECT_EQ(machine.featureTotal, 5 * prize);
}

// The opponent's move stops once the player's health reaches 0: 20 - 2 x 10 = 0, after 2 of the 5
// hits. The bout then goes straight to KnockOut. The opponent's hits credit nothing, so
// featureTotal stays 0.
TEST_F(PolloLocoBout, ABadMoveStopsAtTheHitThatEndsThePlayersHealth) {
    StartOpponentMove(FacePunch, 5, 20);
    ASSERT_TRUE(StepUntil([&] { return machine.badRooster.state == 2; }));
    EXPECT_EQ(machine.badRooster.hits, 2);
    EXPECT_EQ(machine.goodRooster.health, 0);
    EXPECT_EQ(machine.spinState, M::KnockOut);
    EXPECT_EQ(machine.featureTotal, 0);
}

// Three hits take the health from 100 to 70 and credit 3 x prize. The bad rooster shows state 4
// while it is hit and returns to 2. Because it still stands, the turn passes to the opponent (turn
// 1).
TEST_F(PolloLocoBout, AFlyingChickenPaysOnePrizePerLoop) {
    StartPlayerMove(FlyingChicken, 3, 100);
    const int32_t prize = machine.movePrizes[FlyingChicken];
    EXPECT_EQ(machine.badRooster.state, 4);
    ASSERT_TRUE(StepUntil([&] { return machine.goodRooster.state == 2; }));
    EXPECT_EQ(machine.badRooster.state, 2);
    EXPECT_EQ(machine.goodRooster.hits, 3);
    EXPECT_EQ(machine.badRooster.health, 70);
    // The player's move uses the credit records from the first.
    EXPECT_EQ(machine.nextCreditNumber, 3);
    ASSERT_TRUE(StepUntil([&] { return machine.spinState == M::OpponentThinks; }));
    EXPECT_EQ(machine.featureTotal, 3 * prize);
    EXPECT_EQ(machine.turn, 1);
}

// Two hits take exactly 20, so the last hit ends the bout. The total paid must still hold both
// prizes, 2 x prize.
TEST_F(PolloLocoBout, AKnockOutByTheLastHitPaysItsPrizeEvenAfterAStall) {
    StartPlayerMove(FlyingChicken, 2, 20);
    const int32_t prize = machine.movePrizes[FlyingChicken];
    ASSERT_TRUE(StepUntil([&] { return machine.goodRooster.state == 2; }));
    // The last hit's credits are still on their way; a stalled frame must not let the pay click in first.
    ASSERT_TRUE(StepUntil([&] { return machine.spinState != M::PlayerAttacks; }));
    Frame(1000);
    machine.UpdateBonusGame();
    ASSERT_TRUE(StepUntil([&] { return machine.spinState == M::BoutOver; }));
    Frame(1000);
    // A click in BoutOver pays the bout into lineWins[0] and spinWin and clears bonusTriggered.
    machine.HandleBonusGameClick(400, 300);
    EXPECT_EQ(machine.lineWins[0], 2 * prize);
    EXPECT_EQ(machine.spinWin, 2 * prize);
    EXPECT_EQ(machine.bonusTriggered, 0);
}

// The loser's bout still pays whatever featureTotal holds (123 here) and adds exactly one to the
// bout rounds statistic.
TEST_F(PolloLocoBout, ThePlayerWhoLosesIsStillPaidTheLandedHits) {
    const uint32_t roundsBefore = machine.CurrentSessionBlock().words[StatisticsWord::FeatureGroupA + 0];
    machine.featureTotal = 123;
    machine.goodRooster.health = 0;
    machine.spinState = M::KnockOut;
    machine.leverStepTime = timeGetTime();
    Step(751);
    EXPECT_EQ(machine.spinState, M::BoutOver);
    EXPECT_EQ(machine.badRooster.state, 5);
    EXPECT_EQ(machine.lastAnnouncerLine, 6);
    // Even a click that returns false pays here: lineWins[0], spinWin and lastWin take the 123,
    // bonusTriggered is cleared and the spin goes on to ShowWins.
    EXPECT_FALSE(machine.HandleBonusGameClick(10, 10));
    EXPECT_EQ(machine.lineWins[0], 123);
    EXPECT_EQ(machine.spinWin, 123);
    EXPECT_EQ(machine.lastWin, 123);
    EXPECT_EQ(machine.bonusTriggered, 0);
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::FeatureGroupA + 0] - roundsBefore, 1u);
}

TEST_F(PolloLocoBout, TheWinnerOfAKnockOutByThePlayer) {
    machine.goodRooster.health = 40;
    machine.badRooster.health = -10;
    machine.spinState = M::KnockOut;
    machine.leverStepTime = timeGetTime();
    Step(751);
    EXPECT_EQ(machine.spinState, M::BoutOver);
    EXPECT_EQ(machine.goodRooster.state, 5);
    EXPECT_EQ(machine.lastAnnouncerLine, 17);
}

} // namespace

namespace {

using PolloLocoRing = PolloLocoTest;

// For each seed the object waits in state 2 for at most 500 ms, flies in state 1 with its speed
// capped at ThrowMaxSpeed, and ends in state 0. lastY keeps the last height seen in flight, and
// the loop stops at state 0 or after 2000 frames.
TEST_F(PolloLocoRing, AThrownObjectFliesUntilItFallsBelowTheRing) {
    TestPolloLoco machine(nullptr, 0);
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        SeedRandom(seed);
        machine.InitThrownObjects();
        machine.ThrowObject(0);
        const ThrownObject& object = machine.thrownObjects[0];
        EXPECT_EQ(object.state, 2);
        EXPECT_LE(object.throwDelay, 500u);
        float lastY = 0;
        bool flew = false;
        for (int frame = 0; frame < 2000 && object.state != 0; ++frame) {
            Frame(16);
            machine.UpdateThrownObjects();
            if (object.state == 1) {
                flew = true;
                lastY = object.y;
                EXPECT_LE(object.speed, ThrowMaxSpeed);
            }
        }
        EXPECT_TRUE(flew);
        EXPECT_EQ(object.state, 0);
        // It lands only once it has reached the floor line, wherever it went sideways.
        EXPECT_GE(lastY, ThrowFloorY);
    }
}

// Flashes first wait 5000 to 15000 ms. With crowdLevel 4, after 15000 ms all have fired (state 1).
// Five 68 ms frames later each is back in state 0 with a wait of 100 to 600 ms.
TEST_F(PolloLocoRing, CameraFlashesWaitLessAsTheCrowdWarmsUp) {
    TestPolloLoco machine(nullptr, 0);
    SeedRandom(4);
    machine.InitCameraFlashes();
    EXPECT_EQ(machine.crowdLevel, 0);
    for (const CameraFlash& flash : machine.cameraFlashes) {
        EXPECT_GE(flash.waitMs, 5000u);
        EXPECT_LT(flash.waitMs, 15000u);
        EXPECT_LT(flash.x, 800);
        EXPECT_LT(flash.y, 141);
    }
    machine.crowdLevel = 4;
    Frame(15000);
    machine.UpdateCameraFlashes();
    for (const CameraFlash& flash : machine.cameraFlashes)
        EXPECT_EQ(flash.state, 1);
    for (int frame = 0; frame < 5; ++frame) {
        Frame(68);
        machine.UpdateCameraFlashes();
    }
    for (const CameraFlash& flash : machine.cameraFlashes) {
        EXPECT_EQ(flash.state, 0);
        EXPECT_GE(flash.waitMs, 100u);
        EXPECT_LT(flash.waitMs, 600u);
    }
}

// A credit number reaches state 2 after 766 ms, adds its amount 250 ms later (1016 ms in all) and
// then sits in state 3. Records are used in turn: with the next one at 1, six more starts take
// records 1, 2, 3, 4, 0 and 1, leaving the next at 2.
TEST_F(PolloLocoRing, CreditNumbersAddTheirAmountOnArrival) {
    TestPolloLoco machine(nullptr, 0);
    machine.featureTotal = 0;
    machine.InitCreditNumbers();
    machine.StartCreditNumber(400, 100, 36);
    Frame(765);
    machine.UpdateCreditNumbers();
    EXPECT_EQ(machine.creditNumbers[0].state, 1);
    Frame(1);
    machine.UpdateCreditNumbers();
    EXPECT_EQ(machine.creditNumbers[0].state, 2);
    Frame(249);
    machine.UpdateCreditNumbers();
    EXPECT_EQ(machine.featureTotal, 0);
    Frame(1);
    machine.UpdateCreditNumbers();
    EXPECT_EQ(machine.featureTotal, 36);
    EXPECT_EQ(machine.creditNumbers[0].state, 3);
    // Six numbers cycle through the five records.
    for (int32_t i = 0; i < 6; ++i)
        machine.StartCreditNumber(400, 100, 1);
    EXPECT_EQ(machine.nextCreditNumber, 2);
}

} // namespace
