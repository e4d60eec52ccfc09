// The Pit bonus on the manual clock: the shake's offsets, the swing amounts, the cut's snap, three
// swings kept or tried again, the columns of the current strip set, and the pay.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "engine/FiveReelStatistics.h"
#include "engine/PendingWin.h"
#include "platform/Clock.h"
#include "tests/machines/Vell/VellFixture.h"

namespace {

using VellPit = VellTest;
using M = VellSlotGameClass;

void StartPit(TestVell& machine, int32_t level, int32_t bet) {
    machine.SetBet(15, bet);
    machine.lineSymbol[0] = 10;
    machine.lineRunLength[0] = level + 3;
    machine.bonusTriggered = 1;
    machine.bonusKind = M::PitBonus;
    machine.pitLevel = level;
    machine.spinState = SpinState::BonusGame;
    machine.StartBonusGame();
}

TEST_F(VellPit, TheShakeMovesByMinusThreeToPlusThree) {
    // A remainder above 3 must not wrap in the generator's unsigned type.
    const int32_t offsets[7] = {3, 2, 1, 0, -1, -2, -3};
    for (uint32_t remainder = 0; remainder < 7; ++remainder)
        for (uint32_t draw : {remainder, remainder + 7 * 1000, remainder + 7 * 613566755u})
            EXPECT_EQ(M::ShakeOffset(draw), offsets[remainder]) << draw;

    // The shaking symbols stay within 3 px of their places.
    SeedRandom(11);
    TestVell machine(nullptr, 0);
    StartPit(machine, 0, 1);
    machine.StartShake(true, 4);
    for (int32_t frame = 0; frame < 20; ++frame) {
        Frame(16);
        machine.UpdateShakeAndFall(timeGetTime());
        for (int32_t k = 0; k < 3; ++k) {
            EXPECT_LE(std::abs(machine.fallX[k] - machine.fallPlaceX[k]), 3.0f);
            EXPECT_LE(std::abs(machine.fallY[k] - machine.fallPlaceY[k]), 3.0f);
        }
    }
}

TEST_F(VellPit, SwingAmountsUseTheLevelAndTheBet) {
    TestVell machine(nullptr, 0);
    machine.balanceMode = 0;
    machine.InitReelStrips();
    machine.SetBet(15, 1);
    machine.pitLevel = 0;
    // Reel 1, RealWorld: position 0 Vell, 6 Raven, 24 Wild, 15 Pumpkin, 38 Scatter, 3 bonus symbol.
    const int32_t left[7] = {1, 0, 6, 24, 2, 3, 4};
    std::copy(std::begin(left), std::end(left), machine.leftColumn);
    EXPECT_EQ(machine.LeftSwingAmount(), 210);
    const int32_t right[7] = {15, 38, 3, 1, 2, 3, 4};
    std::copy(std::begin(right), std::end(right), machine.rightColumn);
    EXPECT_EQ(machine.RightSwingAmount(), 2 + 75 + 2);
    machine.pitLevel = 2;
    machine.SetBet(15, 3);
    EXPECT_EQ(machine.LeftSwingAmount(), (90 + 70 + 250) * 3);
}

TEST_F(VellPit, DreamWorldColumnsComeFromTheDreamWorldStrip) {
    for (uint8_t mode : {0, 1}) {
        TestVell machine(nullptr, 0);
        machine.balanceMode = mode;
        machine.InitReelStrips();
        machine.SetBet(15, 1);
        machine.pitLevel = 0;
        // Position 15 of reel 1: Pumpkin in RealWorld, Wild in DreamWorld; 22: Pumpkin or Vell.
        EXPECT_EQ(machine.PitValueOf(15), mode ? 100 : 2);
        EXPECT_EQ(machine.PitValueOf(22), mode ? 60 : 2);
    }
}

TEST_F(VellPit, ACutPast51PixelsMovesOneMoreSymbol) {
    for (const auto& [scroll, top] : {std::pair{52, 9}, std::pair{51, 10}}) {
        TestVell machine(nullptr, 0);
        StartPit(machine, 0, 1);
        M::FillColumn(machine.leftColumn, 10);
        machine.leftScroll = static_cast<float>(scroll);
        machine.CutLeftColumn();
        EXPECT_EQ(machine.leftColumn[0], top) << scroll;
        EXPECT_EQ(machine.leftScroll, 0.0f);
        // The three below the cut shake, the entries above it stay.
        EXPECT_EQ(machine.shaking, 1);
        EXPECT_EQ(machine.fallPositions[0], machine.leftColumn[4]);
        EXPECT_EQ(machine.leftShown[3], 1);
        EXPECT_EQ(machine.leftShown[4], 0);
    }
}

// Plays the Pit bonus to its end, keeping the left amount or trying again each swing; answers the
// sum of the kept amounts.
int32_t PlayPit(VellTest& test, TestVell& machine, bool keep, int32_t* swings) {
    int32_t kept = 0;
    *swings = 0;
    EXPECT_TRUE(test.RunUntil(
        machine, [&] { return machine.spinState == M::PitInstructions; }, 5000));
    EXPECT_TRUE(machine.HandleBonusGameClick(Vell::PitContinuePos.x, Vell::PitContinuePos.y));
    while (true) {
        EXPECT_TRUE(test.RunUntil(
            machine, [&] { return machine.spinState == M::PitReady || machine.spinState == M::PitFinished; },
            30000));
        if (machine.spinState != M::PitReady) break;
        ++*swings;
        EXPECT_TRUE(machine.HandleBonusGameClick(400, 300));
        EXPECT_TRUE(test.RunUntil(
            machine, [&] { return machine.spinState == M::PitKeepOrTry; }, 10000));
        if (keep) {
            kept += machine.LeftSwingAmount();
            EXPECT_TRUE(machine.HandleBonusGameClick(Vell::KeepButtonPos.x, Vell::KeepButtonPos.y));
        } else {
            EXPECT_TRUE(machine.HandleBonusGameClick(Vell::TryAgainButtonPos.x, Vell::TryAgainButtonPos.y));
            EXPECT_TRUE(test.RunUntil(
                machine, [&] { return machine.spinState == M::PitCount; }, 10000));
            kept += machine.RightSwingAmount();
        }
        EXPECT_EQ(machine.spinState, M::PitCount);
        if (*swings > 5) break;
    }
    return kept;
}

TEST_F(VellPit, ThreeKeptOrThreeTriedSwingsMakeTheBonus) {
    for (bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "keep" : "try again");
        SeedRandom(keep ? 5 : 6);
        TestVell machine(nullptr, 0);
        machine.balanceMode = 1;
        machine.InitReelStrips();
        StartPit(machine, 1, 2);
        int32_t swings = 0;
        const int32_t kept = PlayPit(*this, machine, keep, &swings);
        EXPECT_EQ(swings, 3);
        ASSERT_EQ(machine.spinState, M::PitFinished);
        EXPECT_EQ(machine.bonusWin, kept);
        machine.spinWin = 0;
        EXPECT_TRUE(machine.HandleBonusGameClick(1, 1));
        EXPECT_EQ(machine.lineWins[0], kept);
        EXPECT_EQ(machine.lineWins[16], 0);
        EXPECT_EQ(machine.spinWin, kept);
        // The Pit counts in the DreamWorld block's second feature group only.
        EXPECT_EQ(machine.sessionStats[0].words[StatisticsWord::FeatureGroupB], 1u);
        EXPECT_EQ(machine.sessionStats[0].Get64(StatisticsWord::FeatureGroupB + 4),
                  int64_t{kept} * machine.denomination);
        EXPECT_EQ(machine.sessionStats[0].words[StatisticsWord::FeatureGroupA], 0u);
        EXPECT_EQ(machine.sessionStats[1].words[StatisticsWord::FeatureGroupB], 0u);
    }
}

// The left swing offered in the keep box is owed while the player decides, on top of the swings kept
// before: until the player tries again, that amount is the player's to keep.
TEST_F(VellPit, TheOfferInTheKeepBoxIsOwed) {
    SeedRandom(5);
    TestVell machine(nullptr, 0);
    machine.balanceMode = 0;
    machine.InitReelStrips();
    StartPit(machine, 0, 2);
    machine.bonusGameRunning = 1; // as the engine hands over
    machine.spinWin = 0;
    ASSERT_TRUE(RunUntil(
        machine, [&] { return machine.spinState == M::PitInstructions; }, 5000));
    ASSERT_TRUE(machine.HandleBonusGameClick(Vell::PitContinuePos.x, Vell::PitContinuePos.y));
    // Reel 1, RealWorld: position 0 Vell, 6 Raven, 24 Wild, 15 Pumpkin, 38 Scatter, 3 bonus symbol.
    const auto offerSwing = [&](int32_t a, int32_t b, int32_t c) {
        ASSERT_TRUE(RunUntil(
            machine, [&] { return machine.spinState == M::PitReady; }, 30000));
        ASSERT_TRUE(machine.HandleBonusGameClick(400, 300));
        ASSERT_TRUE(RunUntil(
            machine, [&] { return machine.spinState == M::PitKeepOrTry; }, 10000));
        machine.leftColumn[1] = a;
        machine.leftColumn[2] = b;
        machine.leftColumn[3] = c;
    };

    // Vell, Raven, Wild at level 0 and 2 a line: (60 + 50 + 100) x 2.
    offerSwing(0, 6, 24);
    EXPECT_EQ(PendingWinOwed(machine), 420);
    Frame(500);
    machine.UpdateBonusGame();
    ASSERT_EQ(machine.spinState, M::PitKeepOrTry);
    EXPECT_EQ(PendingWinOwed(machine), 420);
    ASSERT_TRUE(machine.HandleBonusGameClick(Vell::KeepButtonPos.x, Vell::KeepButtonPos.y));
    ASSERT_EQ(machine.spinState, M::PitCount);
    EXPECT_EQ(PendingWinOwed(machine), 420);

    // The next offer, Pumpkin, Scatter, bonus symbol: (2 + 75 + 2) x 2, on top of the kept 420.
    offerSwing(15, 38, 3);
    EXPECT_EQ(machine.bonusWin, 420);
    EXPECT_EQ(PendingWinOwed(machine), 420 + 158);
}

TEST_F(VellPit, ClicksOutsideTheButtonsDoNothing) {
    TestVell machine(nullptr, 0);
    StartPit(machine, 0, 1);
    EXPECT_FALSE(machine.HandleBonusGameClick(400, 300)); // falling in
    ASSERT_TRUE(RunUntil(
        machine, [&] { return machine.spinState == M::PitInstructions; }, 5000));
    EXPECT_FALSE(machine.HandleBonusGameClick(10, 10));
    EXPECT_EQ(machine.spinState, M::PitInstructions);
    machine.spinState = M::PitKeepOrTry;
    EXPECT_FALSE(machine.HandleBonusGameClick(10, 10));
    EXPECT_EQ(machine.spinState, M::PitKeepOrTry);
}

} // namespace
