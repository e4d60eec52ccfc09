// The coin drop with scripted draws on the manual clock: the prize deal, where a coin lands (every
// centre lands somewhere), what each landing wins, the award and the peg list over many coins.
#include <algorithm>
#include <array>
#include <iterator>

#include "engine/FiveReelStatistics.h"
#include "engine/PendingWin.h"
#include "tests/machines/PiggyBankin/PiggyBankinFixture.h"
#include "tests/support/ScriptedDraws.h"

namespace {

using M = PiggyBankinSlotGameClass;
using namespace PiggyBankin;

class PiggyBankinCoinDrop : public PiggyBankinTest {
  protected:
    // The engine's hand-over to the coin drop at 45 credits, with `coins` to drop.
    void Start(TestPiggyBankin& machine, int32_t coins) {
        machine.SetBet(9, 5);
        machine.bonusTriggered = 1;
        machine.coinsLeft = coins;
        machine.spinState = SpinState::BonusGame;
        machine.bonusGameRunning = 1;
        machine.StartBonusGame();
    }
    // A click into a chute, the silver-coin draw answering `silver`; the coin then has the size of its
    // picture.
    void Drop(TestPiggyBankin& machine, int32_t chute, bool silver) {
        SeedSoNextDrawsAre({[silver](uint32_t v) { return (v % 5 == 0) == silver; }});
        ASSERT_TRUE(machine.HandleBonusGameClick(ChuteX[chute] + 20, 60));
        ASSERT_EQ(machine.spinState, M::CoinFalling);
        machine.coin.width = 30;
        machine.coin.height = 30;
    }
    // The coin moved to just above the floor with its centre at `centre`, then one frame.
    void LandAt(TestPiggyBankin& machine, int32_t centre) {
        machine.coin.x = static_cast<float>(centre - machine.coin.width / 2);
        machine.coin.y = 536.0f;
        Frame(16);
        machine.UpdateBonusGame();
    }
    // Frames until the state changes (at most `limitMs`).
    void RunWhile(TestPiggyBankin& machine, int32_t state, uint32_t limitMs = 30000) {
        for (uint32_t elapsed = 0; machine.spinState == state && elapsed < limitMs; elapsed += 16) {
            Frame(16);
            machine.UpdateBonusGame();
            machine.DrawBonusGame();
        }
    }
};

TEST_F(PiggyBankinCoinDrop, PrizesAreOneRowShuffled) {
    // The banks' prizes of each row, x the total bet.
    const int32_t rows[4][5] = {{4, 5, 6, 7, 8}, {5, 6, 7, 8, 9}, {6, 7, 8, 9, 10}, {7, 8, 9, 10, 11}};
    for (uint32_t row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        TestPiggyBankin machine(nullptr, 0);
        machine.SetBet(9, 5);
        SeedSoNextDrawsAre({[row](uint32_t v) { return (v & 3) == row; }});
        machine.DealPrizeRow();
        std::array<int32_t, BankCount> prizes;
        std::copy(std::begin(machine.prizes), std::end(machine.prizes), prizes.begin());
        std::sort(prizes.begin(), prizes.end());
        for (int32_t bank = 0; bank < BankCount; ++bank)
            EXPECT_EQ(prizes[bank], rows[row][bank] * 45);
    }
}

TEST_F(PiggyBankinCoinDrop, EveryCentreLandsInTheMudOrABank) {
    struct Case {
        int32_t centre;
        int32_t mudSpot;
        int32_t bank;
    };
    const Case cases[] = {
        // The ranges as laid out.
        {20, -1, 0},
        {43, -1, 0},
        {98, -1, 0},
        {103, 0, -1},
        {174, 0, -1},
        {209, -1, 1},
        {264, -1, 1},
        {275, 1, -1},
        {340, 1, -1},
        {375, -1, 2},
        {430, -1, 2},
        {441, 2, -1},
        {506, 2, -1},
        {541, -1, 3},
        {596, -1, 3},
        {600, 3, -1},
        {672, 3, -1},
        {707, -1, 4},
        {762, -1, 4},
        // The gaps between them go to the nearest range, a tie to the bank.
        {100, -1, 0},
        {101, 0, -1},
        {190, 0, -1},
        {192, -1, 1},
        {598, -1, 3},
        {690, -1, 4},
        {780, -1, 4},
        {520, 2, -1},
        {540, -1, 3},
        {270, 1, -1},
    };
    for (const Case& c : cases) {
        const M::Landing landing = M::LandingAt(c.centre);
        EXPECT_EQ(landing.mudSpot, c.mudSpot) << c.centre;
        EXPECT_EQ(landing.bank, c.bank) << c.centre;
    }
}

TEST_F(PiggyBankinCoinDrop, FourCoinsWithASilverOneAndTheMud) {
    TestPiggyBankin machine(nullptr, 0);
    Start(machine, 4);
    ASSERT_EQ(machine.spinState, M::ChooseChute);
    int32_t expected = 0;

    // A silver coin in bank 0 doubles its prize; the bank's prize is hidden while the plaque shows.
    Drop(machine, 0, true);
    EXPECT_EQ(machine.coinsLeft, 3);
    EXPECT_FALSE(machine.HandleBonusGameClick(ChuteX[3] + 20, 60)) << "a click while the coin falls";
    LandAt(machine, 20);
    ASSERT_EQ(machine.spinState, M::PrizePlaque);
    EXPECT_EQ(machine.bankHit, 0);
    EXPECT_EQ(machine.coinWin, machine.prizes[0] * 2);
    expected += machine.coinWin;
    RunWhile(machine, M::PrizePlaque);
    EXPECT_EQ(machine.bonusTotal, expected);
    EXPECT_LE(machine.plaqueOffset, -40.0f);
    ASSERT_EQ(machine.spinState, M::ChooseChute);

    // A plain coin in the mud wins the total bet, after the splash.
    Drop(machine, 5, false);
    LandAt(machine, 190);
    ASSERT_EQ(machine.spinState, M::MudSplash);
    EXPECT_EQ(machine.mudSpot, 0);
    EXPECT_EQ(machine.coinWin, 45);
    expected += 45;
    RunWhile(machine, M::MudSplash);
    ASSERT_EQ(machine.spinState, M::PrizePlaque);
    RunWhile(machine, M::PrizePlaque);

    // Two plain coins in banks 3 (by the tie) and 4.
    for (const int32_t centre : {598, 780}) {
        Drop(machine, 10, false);
        LandAt(machine, centre);
        ASSERT_EQ(machine.spinState, M::PrizePlaque);
        EXPECT_EQ(machine.bankHit, centre == 598 ? 3 : 4);
        expected += machine.prizes[machine.bankHit];
        const std::array<int32_t, BankCount> shown = {machine.prizes[0], machine.prizes[1], machine.prizes[2],
                                                      machine.prizes[3], machine.prizes[4]};
        RunWhile(machine, M::PrizePlaque);
        if (machine.spinState == M::AwardScreen) {
            // The last coin brings no new deal.
            for (int32_t bank = 0; bank < BankCount; ++bank)
                EXPECT_EQ(machine.prizes[bank], shown[bank]);
        }
    }
    ASSERT_EQ(machine.spinState, M::AwardScreen);
    EXPECT_EQ(machine.bonusTotal, expected);
    EXPECT_EQ(machine.coinsLeft, 0);

    // A click anywhere pays the total into the bonus pseudo-line and the coin-drop statistics.
    machine.denomination = 25;
    EXPECT_TRUE(machine.HandleBonusGameClick(10, 590));
    EXPECT_EQ(machine.lineWins[10], expected);
    EXPECT_EQ(machine.spinWin, expected);
    EXPECT_EQ(machine.lastWin, expected);
    EXPECT_EQ(machine.bonusTriggered, 0);
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    const SlotStatisticsBlock& block = machine.CurrentSessionBlock();
    const int group = StatisticsWord::FeatureGroupA;
    EXPECT_EQ(block.words[group + FeatureGroupWord::Rounds], 1u);
    EXPECT_EQ(block.Get64(group + FeatureGroupWord::Total), int64_t{expected} * 25);
}

// The coin's win is owed from the frame its prize plaque rises, before it joins the bonus total: a close
// of the game while the plaque shows pays the coin with the coins before it.
TEST_F(PiggyBankinCoinDrop, ThePrizePlaqueOwesTheCoinItShows) {
    TestPiggyBankin machine(nullptr, 0);
    Start(machine, 4);
    machine.spinWin = 0;
    EXPECT_EQ(PendingWinOwed(machine), 0);

    // A silver coin into bank 2, whose prize is 4 to 11 times the total bet of 45: it wins double.
    const int32_t prize = machine.prizes[2];
    ASSERT_EQ(prize % 45, 0);
    ASSERT_TRUE(prize >= 4 * 45 && prize <= 11 * 45) << prize;
    Drop(machine, 9, true);
    LandAt(machine, 400);
    ASSERT_EQ(machine.spinState, M::PrizePlaque);
    ASSERT_EQ(machine.bankHit, 2);
    EXPECT_EQ(PendingWinOwed(machine), 2 * prize);
    Frame(1000);
    machine.UpdateBonusGame();
    ASSERT_EQ(machine.spinState, M::PrizePlaque);
    EXPECT_EQ(PendingWinOwed(machine), 2 * prize);
    RunWhile(machine, M::PrizePlaque);
    ASSERT_EQ(machine.spinState, M::ChooseChute);
    EXPECT_EQ(PendingWinOwed(machine), 2 * prize);

    // A plain coin in the mud: its plaque shows the total bet, owed on top of the first coin.
    Drop(machine, 5, false);
    LandAt(machine, 190);
    ASSERT_EQ(machine.spinState, M::MudSplash);
    RunWhile(machine, M::MudSplash);
    ASSERT_EQ(machine.spinState, M::PrizePlaque);
    EXPECT_EQ(PendingWinOwed(machine), 2 * prize + 45);
}

TEST_F(PiggyBankinCoinDrop, BelowY500TheCoinFallsStraightDown) {
    TestPiggyBankin machine(nullptr, 0);
    Start(machine, 4);
    Drop(machine, 2, false);
    machine.coin.x = 530.0f;
    machine.coin.y = 501.0f;
    machine.coin.heading = 250.0f;
    machine.coin.speed = 100.0f;
    Frame(40);
    machine.UpdateBonusGame();
    EXPECT_FLOAT_EQ(machine.coin.x, 530.0f);
    EXPECT_GT(machine.coin.y, 501.0f);
    RunWhile(machine, M::CoinFalling);
    EXPECT_FLOAT_EQ(machine.coin.x, 530.0f);
    EXPECT_EQ(machine.spinState, M::PrizePlaque);
    EXPECT_EQ(machine.bankHit, 3);
}

// Dropped from every chute, through the pegs, each coin lands within half a minute; the peg list
// stays the 86 pegs however many coins have fallen.
TEST_F(PiggyBankinCoinDrop, EveryChuteLandsAndThePegsStayEightySix) {
    TestPiggyBankin machine(nullptr, 0);
    Start(machine, ChuteCount);
    for (int32_t chute = 0; chute < ChuteCount; ++chute) {
        SCOPED_TRACE(chute);
        ASSERT_EQ(machine.spinState, M::ChooseChute);
        ASSERT_TRUE(machine.HandleBonusGameClick(ChuteX[chute] + 1, 44));
        machine.coin.width = 30;
        machine.coin.height = 30;
        EXPECT_EQ(machine.coin.pegs.size(), static_cast<size_t>(PegCount));
        RunWhile(machine, M::CoinFalling);
        ASSERT_NE(machine.spinState, M::CoinFalling);
        RunWhile(machine, M::MudSplash);
        RunWhile(machine, M::PrizePlaque);
    }
    EXPECT_EQ(machine.spinState, M::AwardScreen);
}

TEST_F(PiggyBankinCoinDrop, ChutesAnswerOnlyInTheirOpenings) {
    TestPiggyBankin machine(nullptr, 0);
    EXPECT_EQ(machine.ChuteAt(4, 44), 0);
    EXPECT_EQ(machine.ChuteAt(43, 96), 0);
    EXPECT_EQ(machine.ChuteAt(4, 43), -1);
    EXPECT_EQ(machine.ChuteAt(4, 97), -1);
    EXPECT_EQ(machine.ChuteAt(45, 60), -1);
    EXPECT_EQ(machine.ChuteAt(797, 60), 18);
    // Chutes 9 and 10 share no pixel; 382 belongs to chute 9 alone.
    EXPECT_EQ(machine.ChuteAt(382, 60), 9);
    Start(machine, 4);
    EXPECT_FALSE(machine.HandleBonusGameClick(400, 300));
    EXPECT_EQ(machine.spinState, M::ChooseChute);
    EXPECT_EQ(machine.coinsLeft, 4);
}

} // namespace
