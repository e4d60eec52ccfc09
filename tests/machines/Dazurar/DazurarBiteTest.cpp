// The bite bonus of "Dazurar": armed by the InGameBonus on reel 3, started once the spin's wins have
// been counted, the bites and the respin of the bitten cells, and what the respun window pays.
#include <algorithm>
#include <array>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "tests/machines/Dazurar/DazurarFixture.h"

namespace {

using DazurarBite = DazurarTest;
using Machine = DazurarSlotGameClass;

// The pay of a bitten cell, x the total bet, by the symbol it shows (id 1 to 13): Castle, Harker, Lucy,
// Mina, Renfield, VanHelsing, Wolf, Bat, Hypnotize, Scatter, InGameBonus, Bonus, Wild.
constexpr int32_t BiteValues[13] = {2, 6, 5, 8, 4, 7, 3, 1, 9, 0, 0, 0, 10};

// RealWorld at 26, 41, 9, 41, 13 shows 6 4 8 | 6 8 4 | 11 8 3 | 6 8 2 | 1 9 10: the InGameBonus on top
// of reel 3, and line 15 (2, 1, 1, 1, 2) reads Bat four, 15 credits a credit bet.
constexpr std::array<int32_t, ReelCount> BiteStops = {26, 41, 9, 41, 13};

// Spins on the stops and runs the frames until the wins are on show.
void SpinTo(DazurarTest& test, TestDazurar& machine, std::array<int32_t, ReelCount> stops) {
    machine.scriptedStops = {stops};
    machine.Spin();
    machine.RunUntil(test, [&] { return machine.spinState >= SpinState::ShowWins; });
}

// A cell's centre, for clicks.
Point CellCentre(const TestDazurar& machine, int32_t cell) {
    return {machine.cellPositions[cell].x + 58, machine.cellPositions[cell].y + 52};
}

// From the bite bonus's start, picks `cell` and runs the bonus to its end.
void PlayBite(DazurarTest& test, TestDazurar& machine, int32_t cell) {
    ASSERT_EQ(machine.spinState, Machine::ChooseCellState);
    const Point at = CellCentre(machine, cell);
    machine.HandleBonusGameClick(at.x, at.y);
    ASSERT_EQ(machine.spinState, Machine::FlockFlyingState);
    ASSERT_TRUE(machine.RunUntil(
        test, [&] { return machine.spinState < SpinState::BonusGame; }, 10, 40000));
}

TEST_F(DazurarBite, WinsAreCountedBeforeTheBiteStarts) {
    TestDazurar machine(nullptr, 0);
    machine.SetBet(15, 1);
    machine.creditMeter = 1000;
    SpinTo(*this, machine, BiteStops);
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    EXPECT_EQ(machine.biteTriggered, 1);
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    EXPECT_EQ(machine.spinWin, 15);
    // The count-up moves the whole win first; then the bite is announced.
    ASSERT_TRUE(machine.RunUntil(*this, [&] { return machine.spinState == SpinState::FeaturePending; }));
    EXPECT_EQ(machine.creditMeter, 1000 - 15 + 15);
    EXPECT_EQ(machine.paidMeter, 15);
    EXPECT_EQ(machine.inGameBonusTriggered, 1);
    EXPECT_EQ(machine.winCells[2][0], 1);
    ASSERT_TRUE(machine.RunUntil(*this, [&] { return machine.spinState == Machine::ChooseCellState; }));
    EXPECT_EQ(machine.inGameBonusRunning, 1);
}

TEST_F(DazurarBite, AClickOrKeyMovesTheRestWithoutLeavingTheShowWinsState) {
    for (bool byKey : {false, true}) {
        TestDazurar machine(nullptr, 0);
        machine.SetBet(15, 1);
        machine.creditMeter = 1000;
        SpinTo(*this, machine, BiteStops);
        ASSERT_EQ(machine.spinWin, 15);
        uint8_t a = 0, b = 0;
        if (byKey)
            machine.HandleChar(' ', 0, 0, &a, &b);
        else
            machine.HandleMouseDown(400, 200, &a, &b);
        EXPECT_EQ(machine.spinState, SpinState::ShowWins) << byKey;
        EXPECT_EQ(machine.spinWin, 0) << byKey;
        EXPECT_EQ(machine.creditMeter, 1000) << byKey;
        EXPECT_EQ(machine.paidMeter, 15) << byKey;
        EXPECT_EQ(machine.biteTriggered, 1) << byKey;
        // The next count-up step starts the bite.
        bool collected = false;
        machine.RunUntil(*this, [&] {
            collected = collected || machine.spinState == SpinState::WinCollected;
            return machine.spinState == SpinState::FeaturePending;
        });
        EXPECT_FALSE(collected) << byKey;
        EXPECT_EQ(machine.spinState, SpinState::FeaturePending) << byKey;
    }
}

TEST_F(DazurarBite, NoHandPayBeforeTheBite) {
    TestDazurar machine(nullptr, 0);
    machine.SetBet(15, 1);
    machine.creditMeter = 60000;
    SpinTo(*this, machine, BiteStops);
    bool handPay = false;
    machine.RunUntil(*this, [&] {
        handPay = handPay || machine.spinState == SpinState::HandPay;
        return machine.spinState == SpinState::FeaturePending;
    });
    EXPECT_FALSE(handPay);
    EXPECT_EQ(machine.creditMeter, 60000);
    EXPECT_EQ(machine.spinState, SpinState::FeaturePending);
}

TEST_F(DazurarBite, BiteAwardsAreAlwaysAShuffleOfTheValues) {
    TestDazurar machine(nullptr, 0);
    std::vector<int32_t> expected = {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7};
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SeedRandom(seed);
        machine.StartInGameBonus();
        std::vector<int32_t> awards(std::begin(machine.biteAwards), std::end(machine.biteAwards));
        std::sort(awards.begin(), awards.end());
        EXPECT_EQ(awards, expected) << seed;
        EXPECT_EQ(machine.spinState, Machine::ChooseCellState);
    }
}

// The whole bite: from the armed spin to the respun window paid, for several choices.
TEST_F(DazurarBite, BitesRespinAndPay) {
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        TestDazurar machine(nullptr, 0);
        machine.SetBet(15, 2);
        machine.creditMeter = 1000;
        SeedRandom(seed);
        SpinTo(*this, machine, BiteStops);
        ASSERT_TRUE(machine.RunUntil(*this, [&] { return machine.spinState == Machine::ChooseCellState; }));
        int32_t before[ReelCount][RowCount];
        std::copy(&machine.reelWindow[0][0], &machine.reelWindow[0][0] + 15, &before[0][0]);
        const int32_t chosen = static_cast<int32_t>(seed % 15);
        const int32_t v = machine.biteAwards[chosen];
        const int32_t creditsBefore = machine.creditMeter;
        const uint32_t spinsBefore = machine.CurrentSessionBlock().words[StatisticsWord::PaidSpins];
        const int64_t betBefore = machine.CurrentSessionBlock().Get64(StatisticsWord::MoneyBet);
        const int64_t netBefore = machine.CurrentSessionBlock().Get64(StatisticsWord::NetWinnings);
        PlayBite(*this, machine, chosen);

        int32_t bitten = 0;
        for (uint8_t cell : machine.bittenCells)
            bitten += cell;
        EXPECT_EQ(bitten, 1 + v) << seed;
        EXPECT_EQ(machine.bittenCells[chosen], 1) << seed;
        EXPECT_EQ(machine.biteTriggered, 0);
        EXPECT_EQ(machine.biteRespinActive, 1);
        EXPECT_EQ(machine.inGameBonusTriggered, 0);

        int32_t bitePay = 0;
        for (int32_t reel = 0; reel < ReelCount; ++reel) {
            const int32_t t = machine.respinTargets[reel];
            for (int32_t row = 0; row < RowCount; ++row) {
                const int32_t cell = reel * RowCount + row;
                if (!machine.bittenCells[cell]) {
                    EXPECT_EQ(machine.reelWindow[reel][row], before[reel][row]) << seed << " cell " << cell;
                    continue;
                }
                const int32_t symbol = Dazurar::BiteRespinStrip[(t - 2 + row + StripLength) % StripLength];
                EXPECT_EQ(machine.reelWindow[reel][row], symbol) << seed << " cell " << cell;
                bitePay += BiteValues[symbol - 1] * 30;
            }
        }
        EXPECT_EQ(machine.lineWins[17], bitePay) << seed;
        EXPECT_EQ(machine.lastWin, machine.spinWin) << seed;
        // The respun window pays in full again, the bite pay with it.
        int32_t lines = 0;
        for (int32_t line = 0; line < 16; ++line)
            lines += machine.lineWins[line];
        EXPECT_EQ(machine.spinWin, lines + bitePay) << seed;
        // The spin that ends the respin is no paid spin: only its win is recorded.
        EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::PaidSpins], spinsBefore) << seed;
        EXPECT_EQ(machine.CurrentSessionBlock().Get64(StatisticsWord::MoneyBet), betBefore) << seed;
        EXPECT_EQ(machine.CurrentSessionBlock().Get64(StatisticsWord::NetWinnings),
                  netBefore + int64_t{machine.lastWin} * machine.denomination)
            << seed;
        EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::FeatureGroupA], 0u) << seed;
        if (machine.bonusTriggered) continue;
        // The count-up pays it and no second bite follows.
        const int32_t win = machine.spinWin;
        ASSERT_TRUE(machine.RunUntil(*this, [&] { return machine.spinWin == 0; }));
        machine.RunUntil(
            *this, [&] { return machine.spinState != SpinState::ShowWins; }, 10, 300);
        EXPECT_EQ(machine.spinState, SpinState::ShowWins) << seed;
        EXPECT_EQ(machine.creditMeter, creditsBefore + win) << seed;
    }
}

TEST_F(DazurarBite, BittenWildAndBatPayTheirValues) {
    struct PayCase {
        const char* name;
        int32_t symbol;
        int32_t pay; // times the total bet
    };
    const PayCase cases[] = {{"Wild", 13, 10}, {"Bat", 8, 1}, {"Hypnotize", 9, 9}, {"Castle", 1, 2}};
    for (const PayCase& c : cases) {
        TestDazurar machine(nullptr, 0);
        machine.SetBet(15, 1);
        const int32_t window[ReelCount][RowCount] = {{1, 2, 3}, {4, 5, 6}, {7, 2, 3}, {4, 5, 6}, {7, 3, 2}};
        machine.SetWindow(window);
        machine.reelWindow[3][1] = c.symbol;
        machine.bittenCells[3 * 3 + 1] = 1;
        machine.biteRespinActive = 1;
        machine.inGameBonusTriggered = 1;
        machine.spinState = Machine::RespinState;
        machine.FinishBiteRespin();
        EXPECT_EQ(machine.lineWins[17], c.pay * 15) << c.name;
        EXPECT_EQ(machine.spinWin, c.pay * 15) << c.name;
        EXPECT_EQ(machine.spinState, SpinState::ShowWins) << c.name;
    }
}

TEST_F(DazurarBite, ThreeBonusAfterTheRespinStartTheCoffinGame) {
    TestDazurar machine(nullptr, 0);
    machine.SetBet(15, 1);
    const int32_t window[ReelCount][RowCount] = {{1, 2, 3}, {12, 5, 6}, {7, 11, 12}, {4, 12, 6}, {7, 3, 2}};
    machine.SetWindow(window);
    machine.bittenCells[4] = 1;
    machine.biteRespinActive = 1;
    machine.inGameBonusTriggered = 1;
    machine.FinishBiteRespin();
    EXPECT_EQ(machine.bonusTriggered, 1);
    EXPECT_EQ(machine.biteTriggered, 0);
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    EXPECT_EQ(machine.spinState, SpinState::FeaturePending);
    ASSERT_TRUE(machine.RunUntil(*this, [&] { return machine.spinState == Machine::ChooseWeaponState; }));
}

// The flock aims round its point and the swarm's high bats stay near the top: offsets that are signed,
// never the generator's wrapped unsigned values.
TEST_F(DazurarBite, BatOffsetsAreSigned) {
    TestDazurar machine(nullptr, 0);
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        SeedRandom(seed);
        machine.ResetFlock();
        machine.SendFlockTo(300, 200);
        for (const Machine::BatRecord& bat : machine.flock) {
            EXPECT_GE(bat.targetX, 300 - 25);
            EXPECT_LE(bat.targetX, 300 + 69);
            EXPECT_GE(bat.targetY, 200 - 10);
            EXPECT_LE(bat.targetY, 200 + 50);
        }
        machine.SetUpSwarm();
        for (int32_t index = 0; index < 25; ++index) {
            EXPECT_GE(machine.swarm[index].y, -25);
            EXPECT_LE(machine.swarm[index].y, 24);
        }
        for (int32_t index = 25; index < Dazurar::SwarmSize; ++index) {
            EXPECT_GE(machine.swarm[index].y, 330);
            EXPECT_LE(machine.swarm[index].y, 549);
        }
    }
    // Flown for a while, every bat stays on a sane course.
    machine.ResetFlock();
    machine.SendFlockTo(300, 200);
    for (int frame = 0; frame < 400; ++frame) {
        Frame(10);
        machine.UpdateFlock(timeGetTime());
        machine.UpdateSwarm(timeGetTime());
    }
    for (const Machine::BatRecord& bat : machine.flock)
        EXPECT_TRUE(bat.x >= -200 && bat.x <= 900 && bat.y >= -200 && bat.y <= 600);
}

} // namespace
