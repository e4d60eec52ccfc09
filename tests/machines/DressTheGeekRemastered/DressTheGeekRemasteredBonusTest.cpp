// The clothing bonus of "Zizir Ore Vevi Remastered" on the manual clock with a scripted generator: the
// click order of the dressing screen, Spin All and single levers, the Dizidorid's spins, the outfit
// values and bubbles, and the payment with its statistics.
#include <array>
#include <memory>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "engine/PendingWin.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "tests/machines/DressTheGeekRemastered/DressTheGeekRemasteredFixture.h"

namespace {

using Machine = DressTheGeekRemasteredSlotGameClass;

constexpr std::pair<int32_t, int32_t> SpinAllPoint = {100, 540};
constexpr std::pair<int32_t, int32_t> CollectPoint = {400, 540};
constexpr std::pair<int32_t, int32_t> CalculatePoint = {100, 340};
constexpr std::pair<int32_t, int32_t> HatLeverPoint = {20, 240};
constexpr std::pair<int32_t, int32_t> NowherePoint = {600, 300};
constexpr int32_t TotalBet = 20;

// Items drawn for the four reels, hat first as a Spin All draws them: the draw & 3 gives the item.
auto ItemDraw(int32_t item) {
    return [item](uint32_t draw) { return static_cast<int32_t>(draw & 3) == item; };
}

class DressTheGeekBonus : public DressTheGeekTest {
  protected:
    void SetUp() override {
        DressTheGeekTest::SetUp();
        NewBonus();
    }
    // A fresh machine on the greeting of a bonus at 20 lines of 1.
    void NewBonus() {
        machine = std::make_unique<TestDressTheGeek>(nullptr, 0);
        machine->SetBet(20, 1);
        machine->bonusTriggered = 1;
        machine->spinState = Machine::DressingState;
        machine->StartBonusGame();
    }
    void TearDown() override {
        machine.reset();
        DressTheGeekTest::TearDown();
    }

    void Click(std::pair<int32_t, int32_t> at) { machine->HandleBonusGameClick(at.first, at.second); }
    // Frames of 10 ms for `ms`.
    void Run(uint32_t ms) {
        for (uint32_t passed = 0; passed < ms; passed += 10) {
            Frame(10);
            machine->UpdateBonusGame();
        }
    }
    // Frames of 10 ms until the state leaves `state` (at most a minute).
    void RunWhile(int32_t state) {
        for (int i = 0; i < 6000 && machine->spinState == state; ++i) {
            Frame(10);
            machine->UpdateBonusGame();
        }
    }
    // Spin All on the dressing screen, the four items scripted hat first: shoes, pants, shirt, hat.
    void SpinAll(std::array<int32_t, 4> items) {
        Click(SpinAllPoint);
        ASSERT_EQ(machine->spinState, Machine::SpinAllLeverState);
        SeedSoNextDrawsAre({ItemDraw(items[3]), ItemDraw(items[2]), ItemDraw(items[1]), ItemDraw(items[0])});
        RunWhile(Machine::SpinAllLeverState);
        ASSERT_EQ(machine->spinState, Machine::SpinAllRevealState);
        RunWhile(Machine::SpinAllRevealState);
    }
    // From the greeting through the first dressing and the Dizidorid, which grants `spins`.
    void FirstDressing(std::array<int32_t, 4> items, int32_t spins) {
        Click(NowherePoint);
        SpinAll(items);
        ASSERT_EQ(machine->spinState, Machine::FirstDressingPauseState);
        RunWhile(Machine::FirstDressingPauseState);
        Run(1020);
        Click(NowherePoint);
        ASSERT_EQ(machine->spinState, Machine::DizidoridWaitState);
        Click(CalculatePoint);
        ASSERT_EQ(machine->spinState, Machine::DizidoridComputeState);
        // The display's last change before the award comes at 990 ms (frames of 10 ms, one each 90 ms).
        Run(990);
        SeedSoNextDrawsAre({[spins](uint32_t draw) { return static_cast<int32_t>(draw % 5 + 1) == spins; }});
        RunWhile(Machine::DizidoridComputeState);
        ASSERT_EQ(machine->spinState, Machine::SpinsAwardedState);
        Run(1020);
        Click(NowherePoint);
        ASSERT_EQ(machine->spinState, Machine::DressingState);
    }

    std::unique_ptr<TestDressTheGeek> machine;
};

TEST_F(DressTheGeekBonus, StartsOnTheGreetingWithEightSpins) {
    EXPECT_EQ(machine->spinState, Machine::GreetingState);
    EXPECT_EQ(machine->spinsLeft, 8);
    EXPECT_EQ(machine->bonusTotal, 0);
    EXPECT_EQ(machine->pieceValues[0][3], 6 * TotalBet);
    EXPECT_EQ(machine->outfitBonus[1], 25 * TotalBet);
    // Before the first dressing neither Collect nor the levers answer.
    Click(NowherePoint);
    EXPECT_EQ(machine->spinState, Machine::DressingState);
    Click(CollectPoint);
    Click(HatLeverPoint);
    EXPECT_EQ(machine->spinState, Machine::DressingState);
    EXPECT_EQ(machine->spinsLeft, 8);
}

TEST_F(DressTheGeekBonus, SpinAllDrawsHatFirstAndRevealsTwoSecondsApart) {
    Click(NowherePoint);
    Click(SpinAllPoint);
    EXPECT_EQ(machine->spinsLeft, 4);
    // hat 2, shirt 3, pants 0, shoes 1 (items 1, 2, 3, 0 as drawn).
    SeedSoNextDrawsAre({ItemDraw(1), ItemDraw(2), ItemDraw(3), ItemDraw(0)});
    RunWhile(Machine::SpinAllLeverState);
    ASSERT_EQ(machine->spinState, Machine::SpinAllRevealState);
    EXPECT_EQ(machine->drawnItem[3], 1);
    EXPECT_EQ(machine->drawnItem[2], 2);
    EXPECT_EQ(machine->drawnItem[1], 3);
    EXPECT_EQ(machine->drawnItem[0], 0);
    // Nothing shows until the wait has passed; then one reel each 2 s, hat first.
    const std::array<std::array<int32_t, 4>, 4> shownAfter = {{
        {4, 4, 4, 1},
        {4, 4, 2, 1},
        {4, 3, 2, 1},
        {0, 3, 2, 1},
    }};
    Run(2000);
    EXPECT_EQ(machine->shownItem[3], 4);
    for (const auto& shown : shownAfter) {
        Run(20);
        for (int32_t reel = 0; reel < 4; ++reel)
            EXPECT_EQ(machine->shownItem[reel], shown[reel]) << reel;
        if (machine->spinState == Machine::SpinAllRevealState) Run(1990);
    }
    // Shoes of outfit 1, pants of outfit 4, shirt of outfit 3, hat of outfit 2.
    EXPECT_EQ(machine->bonusTotal, (5 + 1 + 3 + 4) * TotalBet);
    EXPECT_EQ(machine->spinState, Machine::FirstDressingPauseState);
    EXPECT_EQ(machine->firstDressing, 0);
}

TEST_F(DressTheGeekBonus, BubblesWaitBeforeTheyTakeAClick) {
    Click(NowherePoint);
    SpinAll({2, 2, 2, 2});
    SeedSoNextDrawsAre({[](uint32_t draw) { return draw % 5 == 2; }});
    Run(2010);
    ASSERT_EQ(machine->spinState, Machine::DizidoridBubbleState);
    EXPECT_EQ(machine->bubble, 3);
    Run(1000);
    Click(NowherePoint);
    EXPECT_EQ(machine->spinState, Machine::DizidoridBubbleState);
    Run(20);
    Click(NowherePoint);
    EXPECT_EQ(machine->spinState, Machine::DizidoridWaitState);
    // Digits decide nothing; Calculate computes.
    Click({190, 450});
    EXPECT_EQ(machine->selectedDigit, 1);
    EXPECT_EQ(machine->spinState, Machine::DizidoridWaitState);
    Click(CalculatePoint);
    ASSERT_EQ(machine->spinState, Machine::DizidoridComputeState);
    SeedSoNextDrawsAre({});
    RunWhile(Machine::DizidoridComputeState);
    ASSERT_EQ(machine->spinState, Machine::SpinsAwardedState);
    EXPECT_EQ(machine->bubble, 6);
    Run(1000);
    Click(NowherePoint);
    EXPECT_EQ(machine->spinState, Machine::SpinsAwardedState);
    Run(20);
    Click(NowherePoint);
    EXPECT_EQ(machine->spinState, Machine::DressingState);
}

TEST_F(DressTheGeekBonus, TheDizidoridReplacesTheSpinsLeftOver) {
    for (int32_t spins : {1, 4, 5}) {
        NewBonus();
        FirstDressing({3, 3, 3, 3}, spins);
        EXPECT_EQ(machine->spinsLeft, spins) << "four were left over";
        // Spin All only with 4 or more.
        Click(SpinAllPoint);
        EXPECT_EQ(machine->spinState == Machine::SpinAllLeverState, spins >= 4) << spins;
    }
}

TEST_F(DressTheGeekBonus, SpinAllIsRefusedWithThreeSpinsLeft) {
    FirstDressing({3, 3, 3, 3}, 4);
    // One lever spends a spin: three are left.
    Click(HatLeverPoint);
    ASSERT_EQ(machine->spinState, Machine::OneLeverState);
    EXPECT_EQ(machine->currentReel, 3);
    SeedSoNextDrawsAre({ItemDraw(3)});
    RunWhile(Machine::OneLeverState);
    RunWhile(Machine::OneReelState);
    ASSERT_EQ(machine->spinState, Machine::DressingState);
    EXPECT_EQ(machine->spinsLeft, 3);
    Click(SpinAllPoint);
    EXPECT_EQ(machine->spinState, Machine::DressingState);
    EXPECT_EQ(machine->spinsLeft, 3);
}

TEST_F(DressTheGeekBonus, CollectingAfterTheDizidoridPaysTheFirstDressing) {
    machine->spinWin = 12;
    machine->lastWin = 12;
    FirstDressing({1, 1, 1, 1}, 2); // a full outfit 2
    EXPECT_EQ(machine->bonusTotal, 42 * TotalBet);
    Click(CollectPoint);
    ASSERT_EQ(machine->spinState, Machine::FinishedState);
    EXPECT_EQ(machine->bubble, 10);
    EXPECT_EQ(machine->lineWins[machine->bonusLineIndex], 0);
    Click(NowherePoint);
    EXPECT_EQ(machine->lineWins[machine->bonusLineIndex], 42 * TotalBet);
    EXPECT_EQ(machine->spinWin, 12 + 42 * TotalBet);
    EXPECT_EQ(machine->lastWin, 12 + 42 * TotalBet);
    EXPECT_EQ(machine->bonusTriggered, 0);
    EXPECT_FALSE(machine->IsInBonusState());
}

struct OutcomeCase {
    const char* name;
    std::array<int32_t, 4> items; // shoes, pants, shirt, hat
    int32_t multiple;
    int32_t bubble;
};

// The last Spin All ends the bonus on the final bubble.
TEST_F(DressTheGeekBonus, FinalOutfitValuesAndBubbles) {
    const OutcomeCase cases[] = {
        {"a full outfit 1", {0, 0, 0, 0}, 62, 9},
        {"a full outfit 2", {1, 1, 1, 1}, 42, 10},
        {"a full outfit 4", {3, 3, 3, 3}, 21, 12},
        {"outfit 1 with shoes of outfit 4", {3, 0, 0, 0}, 18, 8},
        {"two of a kind", {0, 0, 1, 2}, 5 + 5 + 5 + 3, 7},
    };
    for (const OutcomeCase& c : cases) {
        NewBonus();
        FirstDressing({2, 2, 2, 2}, 4);
        SpinAll(c.items);
        ASSERT_EQ(machine->spinsLeft, 0) << c.name;
        EXPECT_EQ(machine->spinState, Machine::FinishedState) << c.name;
        EXPECT_EQ(machine->bonusTotal, c.multiple * TotalBet) << c.name;
        EXPECT_EQ(machine->bubble, c.bubble) << c.name;
    }
}

TEST_F(DressTheGeekBonus, RespinningTheHatOfAFullOutfitLowersTheValue) {
    FirstDressing({0, 0, 0, 0}, 1);
    EXPECT_EQ(machine->bonusTotal, 62 * TotalBet);
    Click(HatLeverPoint);
    SeedSoNextDrawsAre({ItemDraw(1)});
    RunWhile(Machine::OneLeverState);
    ASSERT_EQ(machine->spinState, Machine::OneReelState);
    Run(2000);
    EXPECT_EQ(machine->shownItem[3], 0); // not yet
    Run(20);
    EXPECT_EQ(machine->shownItem[3], 1);
    EXPECT_EQ(machine->bonusTotal, 20 * TotalBet);
    // That was the last spin.
    EXPECT_EQ(machine->spinState, Machine::FinishedState);
    EXPECT_EQ(machine->bubble, 8);
}

// Leaving pays the outfit worn; while a lever respins the hat, only the pieces that stay on.
TEST_F(DressTheGeekBonus, LeavingDuringARespinPaysOnlyThePiecesThatStayOn) {
    machine->bonusGameRunning = 1;
    FirstDressing({0, 0, 0, 0}, 1);
    EXPECT_EQ(PendingWinOwed(*machine), 62 * TotalBet);
    Click(HatLeverPoint);
    ASSERT_EQ(machine->spinState, Machine::OneLeverState);
    EXPECT_EQ(PendingWinOwed(*machine), (5 + 5 + 6) * TotalBet); // shoes, pants and shirt of outfit 1
    SeedSoNextDrawsAre({ItemDraw(1)});
    RunWhile(Machine::OneLeverState);
    EXPECT_EQ(PendingWinOwed(*machine), (5 + 5 + 6) * TotalBet);
    RunWhile(Machine::OneReelState);
    ASSERT_EQ(machine->spinState, Machine::FinishedState);
    EXPECT_EQ(PendingWinOwed(*machine), 20 * TotalBet);
    Click(NowherePoint);
    EXPECT_EQ(machine->spinWin, 20 * TotalBet);
    EXPECT_EQ(machine->UnpaidFeatureWinnings(), 0);
}

// Only a pulled lever puts the outfit shown at stake: one lever its own piece, Spin All every piece. The
// dressing screen and the reveals keep what is shown.
TEST_F(DressTheGeekBonus, OnlyAPulledLeverPutsTheOutfitShownAtStake) {
    machine->bonusGameRunning = 1;
    FirstDressing({0, 0, 0, 0}, 5);
    ASSERT_EQ(machine->spinState, Machine::DressingState);
    EXPECT_EQ(machine->ShownWinRuleNow(), ShownWinRule::Kept);
    Click(HatLeverPoint);
    ASSERT_EQ(machine->spinState, Machine::OneLeverState);
    EXPECT_EQ(machine->ShownWinRuleNow(), ShownWinRule::AtStake);
    SeedSoNextDrawsAre({ItemDraw(0)});
    RunWhile(Machine::OneLeverState);
    ASSERT_EQ(machine->spinState, Machine::OneReelState);
    EXPECT_EQ(machine->ShownWinRuleNow(), ShownWinRule::Kept);
    RunWhile(Machine::OneReelState);
    ASSERT_EQ(machine->spinState, Machine::DressingState);
    EXPECT_EQ(PendingWinOwed(*machine), 62 * TotalBet);
    EXPECT_EQ(machine->ShownWinRuleNow(), ShownWinRule::Kept);
    Click(SpinAllPoint);
    ASSERT_EQ(machine->spinState, Machine::SpinAllLeverState);
    EXPECT_EQ(machine->ShownWinRuleNow(), ShownWinRule::AtStake);
    SeedSoNextDrawsAre({ItemDraw(0), ItemDraw(0), ItemDraw(0), ItemDraw(0)});
    RunWhile(Machine::SpinAllLeverState);
    ASSERT_EQ(machine->spinState, Machine::SpinAllRevealState);
    EXPECT_EQ(machine->ShownWinRuleNow(), ShownWinRule::Kept);
}

// Moving onto another control sounds once; staying or leaving every control is silent.
TEST_F(DressTheGeekBonus, HoverSoundsOnEachNewControl) {
    WriteSoundFile("Bonus/DTGRMouseOver.mp3");
    MakeIfEmpty(machine->mouseOverSample)
        ->OpenStream("..\\Sounds\\SlotGames\\DressTheGeekRemastered\\Bonus\\DTGRMouseOver.mp3");
    FirstDressing({3, 3, 3, 3}, 4);
    struct Move {
        std::pair<int32_t, int32_t> at;
        int32_t target;
        bool sounds;
    };
    const Move moves[] = {
        {SpinAllPoint, Machine::HoverSpinAll, true},
        {SpinAllPoint, Machine::HoverSpinAll, false},
        {NowherePoint, -1, false},
        {CollectPoint, Machine::HoverCollect, true},
        {HatLeverPoint, 3, true},
        {SpinAllPoint, Machine::HoverSpinAll, true},
    };
    for (const Move& move : moves) {
        machine->mouseOverSample->Stop();
        GetInputRecord().mouseX = move.at.first;
        GetInputRecord().mouseY = move.at.second;
        Run(10);
        EXPECT_EQ(machine->hoverTarget, move.target) << move.at.first << "," << move.at.second;
        EXPECT_EQ(machine->mouseOverSample->IsPlaying(), move.sounds)
            << move.at.first << "," << move.at.second;
    }
    GetInputRecord().mouseX = 0;
    GetInputRecord().mouseY = 0;
}

TEST_F(DressTheGeekBonus, TwoRoundsAddUpInCentsBeyondThirtyTwoBits) {
    machine->denomination = 100000; // $1,000 a credit
    const SlotStatisticsBlock& block = machine->CurrentSessionBlock();
    for (int32_t total : {30000, 25000}) {
        machine->bonusTotal = total;
        machine->RecordBonusStatistics();
    }
    const int32_t a = StatisticsWord::FeatureGroupA;
    EXPECT_EQ(block.words[a + FeatureGroupWord::Rounds], 2u);
    EXPECT_EQ(block.Get64(a + FeatureGroupWord::Largest), int64_t{3000000000});
    EXPECT_EQ(block.Get64(a + FeatureGroupWord::Total), int64_t{5500000000});
}

// A scripted player through whole bonuses from the developer force: random levers until the spins run
// out or it collects; the prize is always the outfit worn, within 15 x and 62 x the total bet.
TEST_F(DressTheGeekBonus, ScriptedPlayerThroughForcedBonuses) {
    machine.reset();
    for (uint32_t round = 0; round < 6; ++round) {
        TestDressTheGeek player(nullptr, 0);
        player.SetBet(20, 1);
        player.forceFeature = 1;
        player.Machine::ChooseReelStops();
        player.ShowStops({player.stopTargets[0], player.stopTargets[1], player.stopTargets[2],
                          player.stopTargets[3], player.stopTargets[4]});
        player.Evaluate();
        ASSERT_TRUE(player.bonusTriggered);
        player.spinState = Machine::DressingState;
        player.StartBonusGame();
        SeedRandom(round + 100);
        for (int step = 0; step < 20000 && player.IsInBonusState(); ++step) {
            Frame(10);
            player.UpdateBonusGame();
            player.DrawBonusGame();
            if (step % 50 != 0) continue;
            const std::pair<int32_t, int32_t> targets[] = {NowherePoint, CalculatePoint, HatLeverPoint,
                                                           {330, 400},   {20, 400},      {330, 240},
                                                           SpinAllPoint, CollectPoint};
            const auto& [x, y] = targets[RandomUInt32() % 8];
            player.HandleBonusGameClick(x, y);
        }
        EXPECT_FALSE(player.IsInBonusState()) << round;
        const int32_t paid = player.lineWins[player.bonusLineIndex];
        EXPECT_GE(paid, 6 * TotalBet) << round;
        EXPECT_LE(paid, 62 * TotalBet) << round;
        EXPECT_EQ(player.CurrentSessionBlock().words[StatisticsWord::FeatureGroupA], 1u) << round;
    }
}

} // namespace
