// The carriers with scripted draws on the manual clock: how many walk, where, when each row's next one
// starts, what they carry off and when the total is paid.
#include <set>
#include <utility>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "tests/machines/Picnic/PicnicFixture.h"
#include "tests/support/ScriptedDraws.h"

namespace {

using M = PicnicSlotGameClass;
using Window = int32_t[ReelCount][RowCount];

class PicnicCarriers : public PicnicTest {
  protected:
    // Shows the window, evaluates it as a spin's end does and starts the carriers with the first draw
    // of their count answering `countDraw` (0 to 2).
    void Start(TestPicnic& machine, const Window& window, uint32_t countDraw) {
        machine.SetBet(9, 2);
        machine.SetWindow(window);
        machine.Evaluate();
        ASSERT_EQ(machine.inGameBonusTriggered, 1);
        SeedSoNextDrawsAre({[countDraw](uint32_t v) { return v % 3 == countDraw; }});
        machine.spinState = SpinState::InGameBonus;
        machine.inGameBonusRunning = 1;
        machine.StartInGameBonus();
        ASSERT_EQ(machine.spinState, M::CarriersWalking);
    }

    // Runs (and draws) the bonus until it has paid, answering when each carrier first moved, from the
    // start.
    std::vector<uint32_t> RunToTheEnd(TestPicnic& machine) {
        std::vector<uint32_t> started(Picnic::MaxCarriers, UINT32_MAX);
        uint32_t elapsed = 0;
        while (machine.inGameBonusTriggered && elapsed < 60000) {
            for (int32_t index = 0; index < Picnic::MaxCarriers; ++index)
                if (machine.carriers[index].moving && started[index] == UINT32_MAX) started[index] = elapsed;
            Frame(16);
            elapsed += 16;
            machine.UpdateBonusGame();
            machine.DrawBonusGame();
        }
        return started;
    }
};

// Three, four and five ants: 8s, 9s and the rest plain.
constexpr Window ThreeAnts = {{7, 9, 1}, {4, 9, 4}, {7, 9, 2}, {3, 2, 1}, {8, 2, 3}};
constexpr Window FourAnts = {{6, 9, 1}, {4, 9, 4}, {4, 9, 1}, {10, 9, 5}, {8, 2, 3}};
constexpr Window FiveAnts = {{7, 9, 3}, {4, 9, 5}, {7, 9, 3}, {4, 9, 5}, {7, 9, 3}};

TEST_F(PicnicCarriers, CountsMultipliersAndCells) {
    struct Case {
        const Window* window;
        int32_t scatters;
        int32_t fewest;
        int32_t multiplier;
    };
    for (const Case& c : {Case{&ThreeAnts, 3, 3, 1}, Case{&FourAnts, 4, 4, 3}, Case{&FiveAnts, 5, 7, 5}}) {
        for (uint32_t draw = 0; draw < 3; ++draw) {
            TestPicnic machine(nullptr, 0);
            Start(machine, *c.window, draw);
            EXPECT_EQ(machine.scatterCount, c.scatters);
            EXPECT_EQ(machine.carrierCount, c.fewest + static_cast<int32_t>(draw)) << c.scatters;
            EXPECT_EQ(machine.CarrierMultiplier(), c.multiplier);
            std::set<std::pair<int32_t, int32_t>> cells;
            for (int32_t index = 0; index < Picnic::MaxCarriers; ++index) {
                const M::PicnicCarrier& carrier = machine.carriers[index];
                if (index >= machine.carrierCount) {
                    EXPECT_EQ(carrier.reel, -1);
                    continue;
                }
                const int32_t symbol = (*c.window)[carrier.reel][carrier.row];
                EXPECT_NE(symbol, M::Scatter);
                EXPECT_NE(symbol, M::Bonus);
                EXPECT_TRUE(cells.insert({carrier.reel, carrier.row}).second) << "two carriers on one cell";
                const Point cell = machine.cellPositions[carrier.reel * RowCount + carrier.row];
                EXPECT_EQ(carrier.x, 810.0f);
                EXPECT_EQ(carrier.y, static_cast<float>(cell.y));
                EXPECT_EQ(carrier.targetX, static_cast<float>(cell.x));
            }
            // Each row's first carrier sets off at once, whatever the other rows do.
            for (int32_t row = 0; row < RowCount; ++row) {
                const int32_t first = machine.startOrder[row][0];
                if (first >= 0) {
                    EXPECT_EQ(machine.carriers[first].moving, 1);
                }
                for (int32_t place = 1; place < ReelCount; ++place) {
                    const int32_t index = machine.startOrder[row][place];
                    if (index < 0) continue;
                    EXPECT_GT(index, machine.startOrder[row][place - 1]);
                    EXPECT_EQ(machine.carriers[index].moving, 0);
                }
            }
        }
    }
}

TEST_F(PicnicCarriers, OneRowStartsOneCarrierEvery2500Ms) {
    // Four ants, and only the middle row free: all five carriers walk in it, one after the other.
    const Window middleRow = {{9, 1, 8}, {8, 2, 8}, {8, 3, 9}, {9, 4, 8}, {8, 5, 9}};
    TestPicnic machine(nullptr, 0);
    Start(machine, middleRow, 1);
    ASSERT_EQ(machine.carrierCount, 5);
    for (int32_t place = 0; place < ReelCount; ++place)
        EXPECT_EQ(machine.startOrder[1][place], place);
    EXPECT_EQ(machine.startOrder[0][0], -1);
    const std::vector<uint32_t> started = RunToTheEnd(machine);
    for (int32_t index = 1; index < 5; ++index) {
        const uint32_t gap = started[index] - started[index - 1];
        EXPECT_GT(gap, 2500u) << index;
        EXPECT_LE(gap, 2500u + 32u) << index;
    }
    // Berry 5, CakeWalk 2, Chomp 1, ham 1 and melon 3 total bets of 18, times 3 for four ants.
    EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], (5 + 2 + 1 + 1 + 3) * 18 * 3);
}

TEST_F(PicnicCarriers, AWildCarriedWithFiveAntsPaysFiftyTotalBetsAndThePayWaits) {
    const Window wilds = {{10, 9, 10}, {10, 9, 10}, {10, 9, 10}, {10, 9, 10}, {10, 9, 10}};
    TestPicnic machine(nullptr, 0);
    Start(machine, wilds, 2);
    ASSERT_EQ(machine.carrierCount, 9);
    machine.spinWin = 7; // what the lines paid
    machine.lastWin = 7;
    const uint32_t rounds = machine.CurrentSessionBlock().words[StatisticsWord::FeatureGroupA];

    // Every carrier lifts its wild, walks off past -200, and only 1500 ms later is the total paid.
    uint32_t elapsed = 0;
    while (machine.spinState == M::CarriersWalking && elapsed < 60000) {
        Frame(16);
        elapsed += 16;
        machine.UpdateBonusGame();
    }
    ASSERT_EQ(machine.spinState, M::CarriersGone);
    for (int32_t index = 0; index < 9; ++index) {
        EXPECT_EQ(machine.carriers[index].returning, 1);
        EXPECT_LE(static_cast<int32_t>(machine.carriers[index].x), -200);
    }
    const int32_t total = 9 * 50 * 18;
    EXPECT_EQ(machine.bonusWin, total);
    Frame(1500);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], 0);
    EXPECT_EQ(machine.inGameBonusTriggered, 1);
    Frame(16);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    EXPECT_EQ(machine.lineWins[machine.scatterLineIndex], total);
    EXPECT_EQ(machine.lineWins[machine.inGameBonusLineIndex], 0);
    EXPECT_EQ(machine.spinWin, 7 + total);
    EXPECT_EQ(machine.lastWin, 7 + total);
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    // The carriers count in no feature group.
    EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::FeatureGroupA], rounds);
}

TEST_F(PicnicCarriers, ClicksDoNothing) {
    TestPicnic machine(nullptr, 0);
    Start(machine, ThreeAnts, 0);
    EXPECT_FALSE(machine.HandleBonusGameClick(FoodSpot(0).x, FoodSpot(0).y));
    EXPECT_EQ(machine.spinState, M::CarriersWalking);
    RunToTheEnd(machine);
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    EXPECT_GT(machine.lineWins[machine.scatterLineIndex], 0);
}

} // namespace
