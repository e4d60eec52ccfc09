// Fast Cash on the manual clock: the rounding by the last digit, the deal, the pick and the turning
// cards, right and wrong calls, the tenth card, and the payment into its own statistics group.
#include <algorithm>
#include <iterator>
#include <set>

#include "engine/FiveReelStatistics.h"
#include "tests/machines/RezuvEzuZedi/RezuvEzuZediFixture.h"
#include "tests/support/PlainPicture.h"

namespace {

using Machine = RezuvEzuZediSlotGameClass;
namespace Tables = RezuvEzuZedi;

// Fast Cash cases on the machine RezuvEzuZediBonusTest sets up. The helpers click fixed offsets
// inside the layout tables' rectangles and drive the manual clock, so each case depends only on
// the values it writes into the machine.
class RezuvEzuZediFastCash : public RezuvEzuZediBonusTest {
  protected:
    void Start() {
        // Choice 0 starts Fast Cash, which opens on the big-card pick.
        StartBonus(0);
        ASSERT_EQ(machine->spinState, Machine::PickState);
    }
    void ClickBigCard(int32_t card) {
        // The +80/+20 offset puts the click well inside the card, not on its corner or edge.
        Click(Tables::BigCardPositions[card].x + 80, Tables::BigCardPositions[card].y + 20);
    }
    void CallLower() { Click(Tables::LowerBoxPosition.x + 70, Tables::LowerBoxPosition.y + 30); }
    void CallHigher() { Click(Tables::HigherBoxPosition.x + 70, Tables::HigherBoxPosition.y + 30); }
    // Frames of 10 ms while the state stays as it is.
    void RunWhile(int32_t state) {
        // At most 1000 frames, which is 10 s of clock. A state that never changes ends the loop,
        // and the assertion that follows reports it instead of hanging.
        for (int frame = 0; frame < 1000 && machine->spinState == state; ++frame)
            Step();
    }
    // Cards 1 to 10 in that order: every "higher" is right, every "lower" wrong.
    void OrderCards() {
        for (int32_t card = 0; card < Tables::SmallCardCount; ++card)
            machine->cardValues[card] = card + 1;
    }
    // Picks `card` and waits for the first small card to be turned.
    void PickAndTurnFirst(int32_t card) {
        // Picking runs the big card's turn, then the first small card's turn, and only then takes
        // calls.
        ClickBigCard(card);
        ASSERT_EQ(machine->spinState, Machine::BigCardTurnState);
        RunWhile(Machine::BigCardTurnState);
        ASSERT_EQ(machine->spinState, Machine::SmallCardTurnState);
        RunWhile(Machine::SmallCardTurnState);
        ASSERT_EQ(machine->spinState, Machine::CallState);
    }
};

TEST_F(RezuvEzuZediFastCash, RoundToStepLooksAtTheLastDecimalDigit) {
    const struct {
        int32_t a, rounded;
    } cases[] = {{0, 0},   {1, 0},   {21, 20},   {22, 25},   {16, 20}, {26, 30},
                 {25, 25}, {19, 20}, {135, 135}, {202, 205}, {90, 90}, {11, 10}};
    // With a step of 5, a last digit of 1 drops to the ten below (21 to 20, 11 to 10), and 2 goes
    // up to the five (22 to 25, 202 to 205). A last digit of 0 or 5 stays, and 6 or 9 goes up to
    // the next ten (16 to 20, 19 to 20).
    for (const auto& c : cases)
        EXPECT_EQ(Machine::RoundToStep(c.a, 5), c.rounded) << c.a;
}

TEST_F(RezuvEzuZediFastCash, DealsMultiplesOfFiveFromTheTotalBetAndTenDifferentCards) {
    // Nine lines of 5 make a total bet of 45, so the bounds 45 and 675 are 1 and 15 times it; both
    // are already multiples of 5.
    machine->SetBet(9, 5);
    std::set<int32_t> seen;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        SeedRandom(seed);
        // Each seed deals from a reset game.
        machine->ResetFastCash();
        machine->DealFastCash();
        for (int32_t amount : machine->amounts) {
            EXPECT_EQ(amount % 5, 0) << amount;
            EXPECT_GE(amount, 45);
            EXPECT_LE(amount, 675);
            seen.insert(amount);
        }
        // Ten distinct values whose least is 1 and greatest is 10 can only be 1 to 10, one of
        // each.
        std::set<int32_t> values(std::begin(machine->cardValues), std::end(machine->cardValues));
        EXPECT_EQ(values.size(), 10u);
        EXPECT_EQ(*values.begin(), 1);
        EXPECT_EQ(*values.rbegin(), 10);
    }
    // Both ends of the spread come up: 1 x and 15 x the total bet.
    EXPECT_TRUE(seen.count(45));
    EXPECT_TRUE(seen.count(675));
}

TEST_F(RezuvEzuZediFastCash, AtOneCreditSmallAmountsRoundByTheirLastDigit) {
    // A total bet of 1 makes the raw amounts 1 to 15, where the rounding changes most of them.
    machine->SetBet(1, 1);
    std::set<int32_t> seen;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        SeedRandom(seed);
        machine->DealFastCash();
        seen.insert(std::begin(machine->amounts), std::end(machine->amounts));
    }
    // 1 x becomes 0; 6 to 9 go up to 10, and 11 down to it; nothing else lies under 15.
    EXPECT_TRUE(seen.count(0));
    EXPECT_TRUE(seen.count(10));
    // Every rounded amount is still a multiple of 5.
    for (int32_t amount : seen)
        EXPECT_TRUE(amount % 5 == 0) << amount;
}

TEST_F(RezuvEzuZediFastCash, RightCallsAddHalfTheAwardRounded) {
    Start();
    OrderCards();
    // Set before the pick, so picking card 2 starts the award at 180.
    machine->amounts[2] = 180;
    PickAndTurnFirst(2);
    EXPECT_EQ(machine->bonusAward, 180);
    // Each right call adds half the award: 180 + 90 = 270, then 270 + 135 = 405. Half of 405 is
    // not whole, and the award lands on 610, a multiple of 5.
    for (int32_t expected : {270, 405, 610}) {
        CallHigher();
        // A call turns the next small card; the award changes only once that turn has run.
        ASSERT_EQ(machine->spinState, Machine::SmallCardTurnState);
        RunWhile(Machine::SmallCardTurnState);
        EXPECT_EQ(machine->bonusAward, expected);
        EXPECT_EQ(machine->spinState, Machine::CallState);
    }
}

TEST_F(RezuvEzuZediFastCash, AWrongCallOnTheSecondCardKeepsTheAmount) {
    Start();
    OrderCards();
    machine->amounts[0] = 90;
    PickAndTurnFirst(0);
    // Card 2 holds a higher value than card 1, so "lower" is wrong and the game ends with the
    // picked amount.
    CallLower();
    RunWhile(Machine::SmallCardTurnState);
    EXPECT_EQ(machine->spinState, Machine::FastCashOverState);
    EXPECT_EQ(machine->bonusAward, 90);
    // The card that decided the call is shown; the one after it stays face down.
    EXPECT_EQ(machine->turned[1], 1);
    EXPECT_EQ(machine->turned[2], 0);
}

TEST_F(RezuvEzuZediFastCash, NineRightCallsEndOnTheTenthCard) {
    Start();
    OrderCards();
    // An award of 0 shows that halves of 0 add nothing.
    machine->amounts[4] = 0;
    PickAndTurnFirst(4);
    // Nine calls turn cards 2 to 10. After the tenth card no call is left, so the game ends
    // although every call was right.
    for (int call = 0; call < 9; ++call) {
        ASSERT_EQ(machine->spinState, Machine::CallState) << call;
        CallHigher();
        RunWhile(Machine::SmallCardTurnState);
    }
    EXPECT_EQ(machine->spinState, Machine::FastCashOverState);
    EXPECT_EQ(machine->currentCard, 10);
    EXPECT_TRUE(
        std::all_of(std::begin(machine->turned), std::end(machine->turned), [](int32_t t) { return t; }));
    // An award of 0 stays 0 through every right call.
    EXPECT_EQ(machine->bonusAward, 0);
}

TEST_F(RezuvEzuZediFastCash, CardsTurnInStepsOfTheirOwnLength) {
    Start();
    OrderCards();
    ClickBigCard(1);
    // The big card: ten steps of more than 100 ms.
    for (int step = 1; step <= 9; ++step) {
        // UpdateBonusGame is called without drawing, so each frame advances exactly the ms given.
        // Each step needs more than 100 ms since the step before, so 101 ms moves cardStep by one
        // each time.
        Frame(101);
        machine->UpdateBonusGame();
        EXPECT_EQ(machine->cardStep, step);
    }
    // 100 ms after step 9 is not enough, so the timer restarts at every step rather than counting
    // from the pick. One more ms ends the big card's turn.
    Frame(100);
    machine->UpdateBonusGame();
    EXPECT_EQ(machine->spinState, Machine::BigCardTurnState);
    Frame(1);
    machine->UpdateBonusGame();
    EXPECT_EQ(machine->spinState, Machine::SmallCardTurnState);
    // A small card: ten steps of more than 67 ms.
    for (int step = 0; step < 9; ++step) {
        // Ten small-card steps of 68 ms each; only the tenth sets turned[0].
        Frame(68);
        machine->UpdateBonusGame();
    }
    EXPECT_EQ(machine->turned[0], 0);
    Frame(68);
    machine->UpdateBonusGame();
    EXPECT_EQ(machine->turned[0], 1);
    EXPECT_EQ(machine->spinState, Machine::CallState);
}

TEST_F(RezuvEzuZediFastCash, ClicksOutsideTheCardsAndBoxesDoNothing) {
    Start();
    // (400, 20) lies on no card and no box, both in the pick and in the call state.
    Click(400, 20);
    EXPECT_EQ(machine->spinState, Machine::PickState);
    PickAndTurnFirst(3);
    Click(400, 20);
    // One pixel past the higher box's right edge is outside it.
    Click(Tables::HigherBoxPosition.x + Tables::CallBoxWidth + 1, Tables::HigherBoxPosition.y);
    EXPECT_EQ(machine->spinState, Machine::CallState);
    // Edges belong to the box.
    Click(Tables::LowerBoxPosition.x + Tables::CallBoxWidth,
          Tables::LowerBoxPosition.y + Tables::CallBoxHeight);
    // A click in the lower box sets call 0 and starts the next card's turn.
    EXPECT_EQ(machine->call, 0);
    EXPECT_EQ(machine->spinState, Machine::SmallCardTurnState);
}

TEST_F(RezuvEzuZediFastCash, OverlappingCardsGoToTheLaterOne) {
    // A fresh picture set gives card 0 a solid 170 by 140 picture before Start, so the card ranges
    // in the next comment follow from known sizes.
    machine->bonusPictures.reset(new Machine::BonusPictures);
    machine->bonusPictures->bigCards[0] = SolidPicture(170, 140, 0, 0, 200);
    Start();
    // x 160 lies in card 0 (-6 to 164) and card 1 (152 to 322).
    Click(160, 140);
    // Where two cards overlap, the card later in order takes the click.
    EXPECT_EQ(machine->pickedCard, 1);
}

TEST_F(RezuvEzuZediFastCash, TheEndClickPaysIntoTheBonusLineAndFastCashStatistics) {
    machine->denomination = 25;
    machine->spinWin = 40; // the triggering spin's own line win
    // Both start at the spin's 40, so the award can be seen added to them.
    machine->lastWin = 40;
    Start();
    OrderCards();
    machine->amounts[2] = 180;
    PickAndTurnFirst(2);
    CallHigher();
    RunWhile(Machine::SmallCardTurnState);
    // Card 3 holds a higher value than card 2, so "lower" is wrong and ends the game at 270.
    CallLower();
    RunWhile(Machine::SmallCardTurnState);
    ASSERT_EQ(machine->spinState, Machine::FastCashOverState);
    ASSERT_EQ(machine->bonusAward, 270);
    // In FastCashOverState a click pays; (1, 1) needs to hit no card or box.
    Click(1, 1);
    EXPECT_EQ(machine->lineWins[machine->bonusLineIndex], 270);
    // 40 from the triggering spin plus the 270 award.
    EXPECT_EQ(machine->spinWin, 310);
    EXPECT_EQ(machine->lastWin, 310);
    EXPECT_EQ(machine->bonusTriggered, 0);
    // A state below BonusGame means the machine has left the bonus.
    EXPECT_LT(machine->spinState, SpinState::BonusGame);
    const SlotStatisticsBlock& block = machine->CurrentSessionBlock();
    const int32_t group = StatisticsWord::FeatureGroupB;
    // Pins FeatureGroupB to word 24 of the block.
    EXPECT_EQ(group, 24);
    EXPECT_EQ(block.words[group + FeatureGroupWord::Rounds], 1u);
    // The total counts the award times the denomination: 270 x 25 = 6750.
    EXPECT_EQ(block.Get64(group + FeatureGroupWord::Total), 270 * 25);
    // Fast Cash adds nothing to group A.
    EXPECT_EQ(block.words[int32_t{StatisticsWord::FeatureGroupA} + FeatureGroupWord::Rounds], 0u);
}

} // namespace
