// The garage sale and the pawn shop on the manual clock with a scripted generator: the draws in their
// order, the door, buying and the done rule, the appraisal with its texts and count, the grades, and
// the award paid into the garage-sale line.
#include <cstring>
#include <string>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "tests/machines/VaridizErazeVadadozidi/VaridizErazeVadadozidiFixture.h"

namespace {

using M = VaridizErazeVadadozidiSlotGameClass;
using namespace VaridizErazeVadadozidi;

class VaridizErazeVadadozidiGarageSale : public VaridizErazeVadadozidiTest {
  protected:
    // The sale as the engine hands it over after a garage-sale run of `run` on line 3.
    void Start(TestVaridizErazeVadadozidi& machine, int32_t run, int32_t bet = 1) {
        machine.SetBet(25, bet);
        machine.lineSymbol[2] = M::Bonus;
        machine.lineRunLength[2] = run;
        machine.featureTriggerCount = run;
        machine.inGameBonusTriggered = 1;
        machine.inGameBonusRunning = 1;
        machine.StartInGameBonus();
    }
    // Straight to buying, with every price and resale value set by the test.
    void StartBuying(TestVaridizErazeVadadozidi& machine, int32_t price = 10, int32_t resale = 10) {
        Start(machine, 3);
        for (int32_t item = 0; item < SaleItemCount; ++item) {
            machine.prices[item] = price;
            machine.resaleValues[item] = resale;
            machine.replyClasses[item] = 2;
        }
        machine.spinState = M::Buying;
    }
    void Update(TestVaridizErazeVadadozidi& machine, uint32_t ms) {
        Frame(ms);
        machine.UpdateBonusGame();
    }
    static Point ItemCentre(int32_t item) {
        const HitRect& hit = BargainBuyerSaleItems[item].hit;
        return {hit.x + hit.width / 2, hit.y + hit.height / 2};
    }
    static bool Click(TestVaridizErazeVadadozidi& machine, Point point) {
        return machine.HandleBonusGameClick(point.x, point.y);
    }
    static bool ClickItem(TestVaridizErazeVadadozidi& machine, int32_t item) {
        return Click(machine, ItemCentre(item));
    }
    static bool ClickDone(TestVaridizErazeVadadozidi& machine) { return Click(machine, {720, 520}); }
    static std::string Comment(const TestVaridizErazeVadadozidi& machine) {
        char text[512];
        machine.CommentText(text, sizeof text);
        return text;
    }
};

TEST_F(VaridizErazeVadadozidiGarageSale, PricesThenResaleEntriesInIndexOrder) {
    for (uint32_t seed : {1u, 77u, 2024u}) {
        TestVaridizErazeVadadozidi machine(nullptr, 0);
        SeedRandom(seed);
        RandomGenerator replay;
        replay.Seed(seed);
        Start(machine, 4, 2);
        EXPECT_EQ(machine.startingCash, 900);
        for (int32_t item = 0; item < SaleItemCount; ++item) {
            const SaleItem& sale = BargainBuyerSaleItems[item];
            const int32_t price =
                (sale.priceBase + static_cast<int32_t>(replay.NextUInt32() % sale.priceSpan)) * 2;
            EXPECT_EQ(machine.prices[item], price) << sale.stem;
        }
        for (int32_t item = 0; item < SaleItemCount; ++item) {
            int32_t draw = static_cast<int32_t>(replay.NextUInt32() % 52);
            int32_t entry = 0;
            while (draw >= ResaleTable[entry].weight)
                draw -= ResaleTable[entry++].weight;
            EXPECT_EQ(machine.resaleValues[item],
                      static_cast<int32_t>(machine.prices[item] * ResaleTable[entry].multiplier));
            EXPECT_EQ(machine.replyClasses[item], ResaleTable[entry].replyClass);
        }
        // Nothing else was drawn.
        EXPECT_EQ(RandomUInt32(), replay.NextUInt32());
    }
}

// The price ranges as written: base to base + span - 1 times the bet per line; the Cello's lowest
// price (300 x) is above the smallest starting cash (280 x).
TEST_F(VaridizErazeVadadozidiGarageSale, PriceRangesAndTheCello) {
    const std::pair<int32_t, int32_t> ranges[SaleItemCount] = {
        {18, 67}, {10, 40},   {94, 108},  {300, 349}, {85, 125}, {9, 18},  {100, 249},
        {15, 64}, {100, 349}, {150, 239}, {100, 160}, {15, 54},  {35, 44}, {115, 154},
        {15, 54}, {18, 43},   {100, 179}, {8, 52},    {20, 50}};
    int32_t lowest[SaleItemCount];
    int32_t highest[SaleItemCount];
    std::fill(std::begin(lowest), std::end(lowest), 1 << 30);
    std::fill(std::begin(highest), std::end(highest), 0);
    SeedRandom(5);
    TestVaridizErazeVadadozidi machine(nullptr, 0);
    Start(machine, 3);
    for (int round = 0; round < 3000; ++round) {
        machine.PriceSaleItems();
        EXPECT_FALSE(machine.CanBuy(3));
        for (int32_t item = 0; item < SaleItemCount; ++item) {
            lowest[item] = std::min(lowest[item], machine.prices[item]);
            highest[item] = std::max(highest[item], machine.prices[item]);
        }
    }
    for (int32_t item = 0; item < SaleItemCount; ++item) {
        EXPECT_EQ(lowest[item], ranges[item].first) << BargainBuyerSaleItems[item].stem;
        EXPECT_EQ(highest[item], ranges[item].second) << BargainBuyerSaleItems[item].stem;
    }
}

TEST_F(VaridizErazeVadadozidiGarageSale, DoorOpensOnTheSale) {
    TestVaridizErazeVadadozidi machine(nullptr, 0);
    Start(machine, 3);
    ASSERT_EQ(machine.spinState, M::DoorClosing);
    Update(machine, 935);
    EXPECT_EQ(machine.spinState, M::DoorClosing);
    Update(machine, 1);
    EXPECT_EQ(machine.spinState, M::DoorRollingUp);
    Update(machine, 936);
    EXPECT_EQ(machine.spinState, M::MetersSliding);
    Update(machine, 1028);
    EXPECT_EQ(machine.spinState, M::MetersSliding);
    Update(machine, 1);
    EXPECT_EQ(machine.spinState, M::Buying);
    // Clicks before the sale opens buy nothing.
    TestVaridizErazeVadadozidi early(nullptr, 0);
    Start(early, 3);
    EXPECT_FALSE(ClickItem(early, 5));
    EXPECT_EQ(early.boughtCount, 0);
}

TEST_F(VaridizErazeVadadozidiGarageSale, BuyingAndTheDoneRule) {
    {
        // Nothing bought: the whole cash is left and the done button is refused.
        TestVaridizErazeVadadozidi machine(nullptr, 0);
        StartBuying(machine);
        EXPECT_FALSE(ClickDone(machine));
        EXPECT_EQ(machine.spinState, M::Buying);
    }
    {
        // 139 spent of 280 is not half; one more credit is.
        TestVaridizErazeVadadozidi machine(nullptr, 0);
        StartBuying(machine);
        machine.prices[5] = 139;
        machine.prices[7] = 1;
        ASSERT_TRUE(ClickItem(machine, 5));
        EXPECT_EQ(machine.cash, 141);
        EXPECT_FALSE(ClickDone(machine));
        ASSERT_TRUE(ClickItem(machine, 7));
        EXPECT_EQ(machine.cash, 140);
        EXPECT_TRUE(ClickDone(machine));
        EXPECT_EQ(machine.spinState, M::PawnShop);
    }
    {
        // Seven items at 10 leave 210 of 280, more than half: the seventh item opens the door anyway,
        // and no eighth can be bought.
        TestVaridizErazeVadadozidi machine(nullptr, 0);
        StartBuying(machine);
        const int32_t order[] = {0, 18, 1, 17, 2, 16, 5};
        for (int32_t k = 0; k < 6; ++k) {
            ASSERT_TRUE(ClickItem(machine, order[k]));
            EXPECT_FALSE(ClickDone(machine));
        }
        ASSERT_TRUE(ClickItem(machine, order[6]));
        EXPECT_FALSE(ClickItem(machine, 12));
        EXPECT_EQ(machine.boughtCount, 7);
        EXPECT_EQ(machine.cash, 210);
        for (int32_t k = 0; k < 7; ++k)
            EXPECT_EQ(machine.boughtItems[k], order[k]);
        EXPECT_TRUE(ClickDone(machine));
    }
    {
        // An item bought already or above the cash takes no click.
        TestVaridizErazeVadadozidi machine(nullptr, 0);
        StartBuying(machine);
        machine.prices[9] = 281;
        EXPECT_FALSE(ClickItem(machine, 9));
        ASSERT_TRUE(ClickItem(machine, 4));
        EXPECT_FALSE(ClickItem(machine, 4));
        EXPECT_EQ(machine.boughtCount, 1);
        EXPECT_EQ(machine.cash, 270);
    }
}

TEST_F(VaridizErazeVadadozidiGarageSale, HoverOnlyOverWhatCanBeBought) {
    TestVaridizErazeVadadozidi machine(nullptr, 0);
    StartBuying(machine);
    machine.prices[9] = 500;
    auto hoverAt = [&](Point point) {
        ScriptedInput::Move(point.x, point.y);
        ScriptedInput::PumpAll();
        Update(machine, 16);
        return machine.hoveredItem;
    };
    EXPECT_EQ(hoverAt(ItemCentre(12)), 12);
    EXPECT_EQ(hoverAt(ItemCentre(9)), -1);
    EXPECT_EQ(hoverAt({5, 590}), -1);
    ASSERT_TRUE(ClickItem(machine, 12));
    EXPECT_EQ(hoverAt(ItemCentre(12)), -1);
}

// Leaving the sale: the pawn total starts at the cash left, the triggers change hands and the
// greeting shows.
TEST_F(VaridizErazeVadadozidiGarageSale, DoneOpensThePawnShop) {
    TestVaridizErazeVadadozidi machine(nullptr, 0);
    StartBuying(machine, 50);
    for (int32_t item : {0, 1, 2})
        ASSERT_TRUE(ClickItem(machine, item));
    ASSERT_TRUE(ClickDone(machine));
    EXPECT_EQ(machine.spinState, M::PawnShop);
    EXPECT_EQ(machine.pawnTotal, 130);
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    EXPECT_EQ(machine.bonusTriggered, 1);
    EXPECT_EQ(machine.bonusGameRunning, 1);
    EXPECT_EQ(Comment(machine), BargainBuyerPawnTexts.greeting);
}

// Items are appraised once each in the order bought: the first right after the greeting, the others
// after a random between-item text, the last followed by "Looks like that's everything...".
TEST_F(VaridizErazeVadadozidiGarageSale, AppraisalOrderAndTexts) {
    TestVaridizErazeVadadozidi machine(nullptr, 0);
    StartBuying(machine, 50);
    machine.prices[6] = 140;
    machine.resaleValues[6] = 1234;
    machine.replyClasses[6] = 0;
    machine.prices[10] = 40;
    machine.resaleValues[10] = 4;
    machine.replyClasses[10] = 1;
    ASSERT_TRUE(ClickItem(machine, 6));
    ASSERT_TRUE(ClickItem(machine, 10));
    ASSERT_TRUE(ClickDone(machine));
    SeedRandom(31);
    RandomGenerator replay;
    replay.Seed(31);

    // The greeting holds for 2000 ms.
    Update(machine, 2000);
    EXPECT_FALSE(Click(machine, {400, 300}));
    Update(machine, 1);
    ASSERT_TRUE(Click(machine, {400, 300}));
    EXPECT_EQ(machine.offerLeft, 1234);
    EXPECT_EQ(Comment(machine),
              "Hmm, I see you brought in a Gold Record today. I have some terrible news, you got "
              "ripped off! That isn't worth much at all. It\x92"
              "s too bad you say you paid 140 for it, because I can only give you 1,234 for "
              "that. Sorry.");

    // The count: 50 a step from 500 left, then 10, 5 and 1, every 180 ms.
    const int32_t start = machine.pawnTotal;
    Update(machine, 180);
    EXPECT_EQ(machine.pawnTotal, start);
    Update(machine, 1);
    EXPECT_EQ(machine.pawnTotal, start + 50);
    int32_t steps = 1;
    while (machine.offerLeft > 0 && steps < 1000) {
        const int32_t before = machine.offerLeft;
        Update(machine, 181);
        const int32_t step = before - machine.offerLeft;
        EXPECT_EQ(step, std::min(before >= 500  ? 50
                                 : before >= 50 ? 10
                                 : before >= 20 ? 5
                                                : 1,
                                 before))
            << "with " << before << " left";
        ++steps;
    }
    EXPECT_EQ(machine.pawnTotal, start + 1234);
    // (1234 - 484) / 50 + (484 - 44) / 10 + (44 - 19) / 5 + 19 steps.
    EXPECT_EQ(steps, 15 + 44 + 5 + 19);
    Update(machine, 600);
    ASSERT_EQ(machine.ready, 1);

    // The next item comes after a between-item text.
    ASSERT_TRUE(Click(machine, {400, 300}));
    const int32_t between = static_cast<int32_t>(replay.NextUInt32() % 6);
    EXPECT_EQ(machine.betweenTextIndex, between);
    EXPECT_EQ(Comment(machine), BargainBuyerPawnTexts.between[between]);
    Update(machine, 1000);
    EXPECT_EQ(machine.counting, 0);
    Update(machine, 1);
    EXPECT_EQ(machine.counting, 1);
    EXPECT_EQ(machine.offerLeft, 4);
    EXPECT_EQ(Comment(machine),
              "Well, that is an interesting Kite you have there. What's that? You say you gave 40 "
              "for it? If this were in better condition you'd do better, I can only give you 4 "
              "for it. Too bad.");
    for (int frame = 0; frame < 10; ++frame)
        Update(machine, 181);
    ASSERT_EQ(machine.ready, 1);
    ASSERT_TRUE(Click(machine, {400, 300}));
    EXPECT_EQ(machine.betweenTextIndex, 6);
    EXPECT_EQ(Comment(machine), "Looks like that's everything...");
    Update(machine, 1001);
    EXPECT_EQ(machine.ended, 1);
    // 100 cash left + 1234 + 4 is at least 2.5 x 280.
    EXPECT_EQ(machine.pawnTotal, 1338);
    EXPECT_EQ(machine.finalGrade, 2);
    EXPECT_EQ(Comment(machine), BargainBuyerPawnTexts.finals[2]);
    // The reply of class 0 keeps the code page's single byte, never a UTF-8 sequence.
    const std::string reply = BargainBuyerPawnTexts.replies[0];
    EXPECT_NE(reply.find("It\x92s"), std::string::npos);
    EXPECT_EQ(reply.find('\xE2'), std::string::npos);
}

// A click while the offer counts completes it; the next click works only once the offer is counted
// and more than 500 ms have passed since that click.
TEST_F(VaridizErazeVadadozidiGarageSale, CompletingClickAndTheReadyRule) {
    TestVaridizErazeVadadozidi machine(nullptr, 0);
    StartBuying(machine, 140, 600);
    ASSERT_TRUE(ClickItem(machine, 0));
    ASSERT_TRUE(ClickDone(machine));
    Update(machine, 2001);
    ASSERT_TRUE(Click(machine, {400, 300}));
    Update(machine, 181);
    ASSERT_EQ(machine.offerLeft, 550);
    Update(machine, 100);
    ASSERT_TRUE(Click(machine, {400, 300}));
    EXPECT_EQ(machine.offerLeft, 0);
    EXPECT_EQ(machine.pawnTotal, 140 + 600);
    EXPECT_EQ(machine.ready, 0);
    Update(machine, 500);
    EXPECT_EQ(machine.ready, 0);
    EXPECT_FALSE(Click(machine, {400, 300}));
    Update(machine, 1);
    EXPECT_EQ(machine.ready, 1);
    EXPECT_TRUE(Click(machine, {400, 300}));
    EXPECT_EQ(machine.typing, 1);
}

TEST_F(VaridizErazeVadadozidiGarageSale, GradeBoundaries) {
    struct Case {
        int32_t total, grade;
    };
    // Starting cash 280: 1 x, 2.5 x and 5 x are 280, 700 and 1400.
    for (const Case& c :
         {Case{279, 0}, Case{280, 1}, Case{699, 1}, Case{700, 2}, Case{1399, 2}, Case{1400, 3}}) {
        TestVaridizErazeVadadozidi machine(nullptr, 0);
        StartBuying(machine);
        ASSERT_TRUE(ClickItem(machine, 0));
        machine.FinishSale();
        machine.greetingShown = 0;
        machine.pawnIndex = 1;
        machine.typing = 1;
        machine.pawnTotal = c.total;
        Update(machine, 1001);
        EXPECT_EQ(machine.ended, 1);
        EXPECT_EQ(machine.finalGrade, c.grade) << c.total;
    }
}

// The award is the cash left plus what the pawn shop paid, paid into the garage-sale line and counted in
// the statistics; the spin then ends and counts it up.
TEST_F(VaridizErazeVadadozidiGarageSale, AwardIncludesTheCashLeftAndPaysTheLine) {
    TestVaridizErazeVadadozidi machine(nullptr, 0);
    machine.denomination = 25;
    StartBuying(machine, 140, 14);
    machine.spinWin = 30; // the spin's own line wins
    machine.lastWin = 30;
    ASSERT_TRUE(ClickItem(machine, 8));
    ASSERT_TRUE(ClickDone(machine));
    Update(machine, 2001);
    ASSERT_TRUE(Click(machine, {400, 300}));
    for (int frame = 0; frame < 20 && !machine.ready; ++frame)
        Update(machine, 181);
    ASSERT_TRUE(Click(machine, {400, 300}));
    Update(machine, 1001);
    ASSERT_EQ(machine.ended, 1);
    // Half the cash bought an item worth a tenth of it: still more than half the starting cash.
    EXPECT_EQ(machine.pawnTotal, 154);
    EXPECT_EQ(machine.finalGrade, 0);
    Update(machine, 750);
    EXPECT_FALSE(Click(machine, {400, 300}));
    Update(machine, 1);
    const SlotStatisticsBlock before = machine.CurrentSessionBlock();
    ASSERT_TRUE(Click(machine, {400, 300}));
    EXPECT_EQ(machine.bonusAward, 154);
    EXPECT_EQ(machine.lineWins[2], 154);
    EXPECT_EQ(machine.spinWin, 184);
    EXPECT_EQ(machine.lastWin, 184);
    EXPECT_EQ(machine.bonusTriggered, 0);
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    const SlotStatisticsBlock& after = machine.CurrentSessionBlock();
    const int group = StatisticsWord::FeatureGroupA;
    EXPECT_EQ(after.words[group + FeatureGroupWord::Rounds],
              before.words[group + FeatureGroupWord::Rounds] + 1);
    EXPECT_EQ(after.Get64(group + FeatureGroupWord::Total) - before.Get64(group + FeatureGroupWord::Total),
              154 * 25);
}

} // namespace
