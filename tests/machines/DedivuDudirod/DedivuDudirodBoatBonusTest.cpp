// The boat bonus on a scripted generator and the manual clock: fish values, the seeded grid, the
// rivals' picks, sailing, ranking, the score bars and the total screen's payment.
#include <algorithm>
#include <set>

#include "engine/FiveReelStatistics.h"
#include "tests/machines/DedivuDudirod/DedivuDudirodFixture.h"

namespace {

using DedivuDudirodBoatBonus = DedivuDudirodTest;
using Machine = DedivuDudirodSlotGameClass;
namespace Tables = DedivuDudirod;

// The centre of a grid cell, where a click picks it.
Point CellCentre(int32_t cell) {
    // The cell's corner plus half its size, using integer division. An odd width or height
    // therefore rounds the centre toward the corner.
    const Point corner = Tables::GridCellCorners[cell];
    return {corner.x + Tables::GridCellWidth / 2, corner.y + Tables::GridCellHeight / 2};
}

TEST_F(DedivuDudirodBoatBonus, FishValuesAreTableRowsTimesTheTotalBet) {
    TestDedivuDudirod machine(nullptr, 0);
    // A bet of (1, 1) makes the expected values the table rows themselves, as the name
    // byTotalBetOne states.
    machine.SetBet(1, 1);
    // Each predicate constrains one of the next three draws, in order, so the value each kind
    // receives is fixed in advance.
    SeedSoNextDrawsAre({[](uint32_t r) { return r % 3 == 0; }, [](uint32_t r) { return r % 3 == 1; },
                        [](uint32_t r) { return r % 3 == 2; }});
    machine.SetFishValues();
    const int32_t byTotalBetOne[3][3] = {{1, 1, 3}, {3, 3, 5}, {5, 6, 7}};
    for (int32_t kind = 0; kind < 3; ++kind)
        for (int32_t size = 0; size < 3; ++size)
            EXPECT_EQ(machine.fishValues[kind][size], byTotalBetOne[kind][size]);
    // At a bet of (15, 3) the expected values are table entries times 45. For example, 5 × 45 =
    // 225.
    machine.SetBet(15, 3);
    SeedSoNextDrawsAre({[](uint32_t r) { return r % 3 == 2; }, [](uint32_t r) { return r % 3 == 2; },
                        [](uint32_t r) { return r % 3 == 0; }});
    machine.SetFishValues();
    EXPECT_EQ(machine.fishValues[0][2], 5 * 45);
    EXPECT_EQ(machine.fishValues[1][1], 5 * 45);
    EXPECT_EQ(machine.fishValues[2][0], 3 * 45);
}

TEST_F(DedivuDudirodBoatBonus, SeededGridKeepsItsPromises) {
    TestDedivuDudirod machine(nullptr, 0);
    // Two hundred seeds check rules that must hold for every grid, not only for one lucky draw.
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        SeedRandom(seed);
        machine.SeedFishingGrid();
        std::set<int32_t> treasureCells;
        int32_t treasures = 0;
        for (int32_t index = 0; index < Tables::GridCells; ++index) {
            const Machine::FishingCell& cell = machine.fishingGrid[index];
            EXPECT_EQ(cell.fished, 0);
            // Every cell holds at least one fish, and every size lies in 0 to 2.
            EXPECT_TRUE(cell.hasFish[0] || cell.hasFish[1] || cell.hasFish[2]) << seed;
            for (int32_t size : cell.fishSize)
                EXPECT_TRUE(size >= 0 && size <= 2);
            // Junk appears only in a cell whose only fish is kind 2 at size 0, and then there are
            // one to four junk items. Every other cell holds no junk.
            const bool loneSmallKind2 =
                !cell.hasFish[0] && !cell.hasFish[1] && cell.hasFish[2] && cell.fishSize[2] == 0;
            const int32_t junk =
                static_cast<int32_t>(std::count(std::begin(cell.junk), std::end(cell.junk), 1));
            if (loneSmallKind2) {
                EXPECT_GE(junk, 1) << seed << " cell " << index;
                EXPECT_LE(junk, 4) << seed << " cell " << index;
            } else {
                EXPECT_EQ(junk, 0) << seed << " cell " << index;
            }
            // A cell holds at most one treasure. Six treasures in six distinct cells means no cell
            // holds two.
            const int32_t held =
                static_cast<int32_t>(std::count(std::begin(cell.treasure), std::end(cell.treasure), 1));
            EXPECT_LE(held, 1) << seed << " cell " << index;
            if (held) treasureCells.insert(index);
            treasures += held;
        }
        EXPECT_EQ(treasures, 6) << seed;
        EXPECT_EQ(treasureCells.size(), 6u) << seed;
    }
}

TEST_F(DedivuDudirodBoatBonus, RivalsNeverTakeATakenCellAndFourRoundsFishTheGrid) {
    TestDedivuDudirod machine(nullptr, 0);
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        SeedRandom(seed);
        machine.SeedFishingGrid();
        // The player takes the lowest unfished cell, and then four rivals choose. Each round must
        // give five distinct unfished cells, all of which are then marked fished. Four rounds of
        // five therefore fish twenty cells, and the grid is expected to be fully fished after
        // them.
        for (int32_t round = 0; round < 4; ++round) {
            int32_t pick = 0;
            while (machine.fishingGrid[pick].fished)
                ++pick;
            machine.boats[Tables::PlayerBoat].cell = pick;
            machine.ChooseRivalCells();
            std::set<int32_t> cells;
            for (const Machine::FishingBoat& boat : machine.boats) {
                // This is checked with ASSERT before the cell is used as an index into
                // fishingGrid.
                ASSERT_GE(boat.cell, 0);
                EXPECT_EQ(machine.fishingGrid[boat.cell].fished, 0) << seed;
                cells.insert(boat.cell);
            }
            EXPECT_EQ(cells.size(), 5u) << seed << " round " << round;
            for (int32_t cell : cells)
                machine.fishingGrid[cell].fished = 1;
        }
        EXPECT_TRUE(machine.AllCellsFished());
    }
}

// Rank 0 is the highest score, and on a tie the lower boat index ranks first. In {30, 10, 10, 5,
// 30}, boat 0 takes rank 0 and the player rank 1, boats 1 and 2 take ranks 2 and 3, and boat 3
// takes rank 4. In {0, 9, 0, 9, 0}, boats 1 and 3 rank 0 and 1, and the zeros rank 2, 3 and 4 in
// boat order.
TEST_F(DedivuDudirodBoatBonus, RanksGoToTheEarlierBoatOnTies) {
    const struct {
        int32_t scores[5]; // rivals 0 to 3, then the player
        int32_t ranks[5];
    } cases[] = {
        {{10, 20, 30, 40, 50}, {4, 3, 2, 1, 0}}, {{50, 40, 30, 20, 10}, {0, 1, 2, 3, 4}},
        {{30, 10, 10, 5, 30}, {0, 2, 3, 4, 1}}, // the player ties the first rival and ranks below it
        {{7, 7, 7, 7, 7}, {0, 1, 2, 3, 4}},      {{0, 9, 0, 9, 0}, {2, 0, 3, 1, 4}},
    };
    TestDedivuDudirod machine(nullptr, 0);
    for (const auto& c : cases) {
        for (int32_t boat = 0; boat < 5; ++boat)
            machine.boats[boat].fishScore = c.scores[boat];
        machine.RankBoats();
        for (int32_t boat = 0; boat < 5; ++boat)
            EXPECT_EQ(machine.boatRanks[boat], c.ranks[boat]) << "boat " << boat;
    }
}

TEST_F(DedivuDudirodBoatBonus, ScoreBarsNeverPassThePicture) {
    TestDedivuDudirod machine(nullptr, 0);
    machine.SetBet(15, 1);
    const int32_t values[3][3] = {{1, 1, 3}, {2, 2, 4}, {5, 6, 7}};
    // The fish values are copied in directly, so the bar width depends only on this table and not
    // on a seeded draw.
    std::copy(&values[0][0], &values[0][0] + 9, &machine.fishValues[0][0]);
    // Full is four cells of every kind at its largest: 4 x (3 + 4 + 7) = 56.
    EXPECT_EQ(machine.ScoreBarWidth(56, 160), 160);
    // 28 of 56 is half, so the bar is half of 160, which is 80 pixels.
    EXPECT_EQ(machine.ScoreBarWidth(28, 160), 80);
    // Multiplied before dividing: 1 of 56 is still 2 pixels of 160, not 0.
    EXPECT_EQ(machine.ScoreBarWidth(1, 160), 2);
    EXPECT_EQ(machine.ScoreBarWidth(0, 160), 0);
    // A score above full (impossible in play) still stops at the picture's edge.
    EXPECT_EQ(machine.ScoreBarWidth(500, 160), 160);
    // Large bets keep the product in range.
    machine.fishValues[0][2] = machine.fishValues[1][2] = machine.fishValues[2][2] = 7 * 75000;
    EXPECT_EQ(machine.ScoreBarWidth(12 * 7 * 75000, 160), 160);
}

// The boat bonus from its start, as the engine hands it over.
void StartBoatBonus(TestDedivuDudirod& machine) {
    // The flags and state are set as the engine leaves them before StartBonusGame runs. The test
    // then expects the bonus to open on the rules screen.
    machine.SetBet(15, 1);
    machine.bonusTriggered = 1;
    machine.spinState = Machine::PickCellState;
    machine.bonusGameRunning = 1;
    machine.StartBonusGame();
}

TEST_F(DedivuDudirodBoatBonus, PickingSailingAndNets) {
    TestDedivuDudirod machine(nullptr, 0);
    SeedRandom(11);
    StartBoatBonus(machine);
    EXPECT_EQ(machine.spinState, Machine::RulesState);
    EXPECT_EQ(machine.boats[Tables::PlayerBoat].x, 148.0f);
    EXPECT_EQ(machine.boats[Tables::PlayerBoat].y, 450.0f);
    // The first click dismisses the rules and opens cell picking.
    machine.HandleBonusGameClick(5, 5);
    ASSERT_EQ(machine.spinState, Machine::PickCellState);
    // Outside every cell, and on a fished cell, nothing happens.
    EXPECT_FALSE(machine.HandleBonusGameClick(40, 300));
    // Cell 7 is marked fished so the click below can show that a fished cell is refused.
    machine.fishingGrid[7].fished = 1;
    EXPECT_FALSE(machine.HandleBonusGameClick(CellCentre(7).x, CellCentre(7).y));
    EXPECT_EQ(machine.spinState, Machine::PickCellState);
    // The cells' edges are inside: the top-left corner of cell 5 picks it.
    ASSERT_TRUE(machine.HandleBonusGameClick(271, 98));
    EXPECT_EQ(machine.boats[Tables::PlayerBoat].cell, 5);
    EXPECT_EQ(machine.spinState, Machine::SailingState);
    // The rivals avoid both the player's cell and the already fished cell 7.
    for (int32_t k = 0; k < Tables::Rivals; ++k) {
        EXPECT_NE(machine.boats[k].cell, 5);
        EXPECT_NE(machine.boats[k].cell, 7);
    }
    // The player's boat arrives after 2000 ms, the rivals after 2500, each on a whole pixel.
    Frame(1999);
    machine.UpdateSpin();
    EXPECT_LT(machine.boats[Tables::PlayerBoat].x, 271.0f + 15);
    // At 2500 ms every boat rests at its cell's corner plus (15, 19), exactly equal as floats.
    Frame(501);
    machine.UpdateSpin();
    for (const Machine::FishingBoat& boat : machine.boats) {
        const Point corner = Tables::GridCellCorners[boat.cell];
        EXPECT_EQ(boat.x, static_cast<float>(corner.x + 15));
        EXPECT_EQ(boat.y, static_cast<float>(corner.y + 19));
    }
    EXPECT_EQ(machine.spinState, Machine::SailingState);
    // All arrived: the wait of more than 500 ms runs from the last frame a boat sailed.
    Frame(500);
    machine.UpdateSpin();
    EXPECT_EQ(machine.spinState, Machine::SailingState);
    Frame(1);
    machine.UpdateSpin();
    EXPECT_EQ(machine.spinState, Machine::DropNetsState);
    // Any click drops the nets.
    EXPECT_TRUE(machine.HandleBonusGameClick(790, 10));
    EXPECT_EQ(machine.spinState, Machine::NetsPressedState);
}

// Plays the catch on screen until it can be clicked away, then clicks.
void FinishCatch(DedivuDudirodTest& test, TestDedivuDudirod& machine) {
    // The predicate waits for both the catch state and a settled catch, because CatchState is
    // entered before everything has landed.
    ASSERT_TRUE(machine.RunUntil(
        test, [&] { return machine.spinState == Machine::CatchState && machine.CatchSettled(); }));
    // Clicks are refused until the catch has settled, so this click is the one that ends the
    // round.
    ASSERT_TRUE(machine.HandleBonusGameClick(400, 300));
}

TEST_F(DedivuDudirodBoatBonus, FourRoundsThenTheTotalPaysWhatItShows) {
    for (uint32_t seed : {3u, 4u, 5u}) {
        TestDedivuDudirod machine(nullptr, 0);
        SeedRandom(seed);
        machine.creditMeter = 1000;
        machine.spinWin = 12; // the spin's own line wins, paid after the bonus
        StartBoatBonus(machine);
        // This click dismisses the rules screen, so the loop starts in cell picking.
        machine.HandleBonusGameClick(0, 0);
        for (int32_t round = 0; round < 4; ++round) {
            ASSERT_EQ(machine.spinState, Machine::PickCellState);
            // The player picks from the highest cell, 19, downward, skipping fished cells. These
            // picks differ from the lowest-first picks in the rivals test.
            int32_t pick = 19;
            while (machine.fishingGrid[pick].fished)
                --pick;
            ASSERT_TRUE(machine.HandleBonusGameClick(CellCentre(pick).x, CellCentre(pick).y));
            ASSERT_TRUE(machine.RunUntil(*this, [&] { return machine.spinState == Machine::DropNetsState; }));
            // This click drops the nets, which starts the catch that FinishCatch plays out.
            machine.HandleBonusGameClick(0, 0);
            FinishCatch(*this, machine);
            // Even after the fourth catch the state returns to picking first. The move to the
            // total screen comes only after a further wait.
            EXPECT_EQ(machine.spinState, Machine::PickCellState);
        }
        EXPECT_TRUE(machine.AllCellsFished());
        // The rivals' scores are their cells' full values.
        int32_t rivalsTotal = 0;
        for (int32_t k = 0; k < Tables::Rivals; ++k)
            rivalsTotal += machine.boats[k].fishScore;
        EXPECT_GT(rivalsTotal, 0);
        // After the last catch the total screen appears only after more than 2000 ms. At exactly
        // 2000 ms the state is still picking.
        Frame(2000);
        machine.UpdateSpin();
        EXPECT_EQ(machine.spinState, Machine::PickCellState);
        Frame(1);
        machine.UpdateSpin();
        ASSERT_EQ(machine.spinState, Machine::TotalState);

        const Machine::FishingBoat& player = machine.boats[Tables::PlayerBoat];
        const int32_t rank = machine.boatRanks[Tables::PlayerBoat];
        // The awards per rank are multiples of 15, the total bet set by StartBoatBonus. For
        // example, a fish score of 100 with two treasures at rank 0 shows 100 + 30 + 225 = 355.
        const int32_t rankAward[5] = {15, 10, 5, 2, 1};
        const int32_t shownSum = player.fishScore + player.treasures * 15 + rankAward[rank] * 15;
        EXPECT_EQ(machine.RankAward() * 15, rankAward[rank] * 15);
        // The round count is read before the paying click, so the check below shows exactly one
        // bonus round recorded.
        const uint32_t roundsBefore = machine.CurrentSessionBlock().words[StatisticsWord::FeatureGroupA];
        machine.HandleBonusGameClick(0, 0);
        EXPECT_EQ(machine.bonusAward, shownSum) << seed;
        // The award is expected in lineWins[16] and added on top of the spin's own 12.
        EXPECT_EQ(machine.lineWins[16], shownSum);
        EXPECT_EQ(machine.spinWin, 12 + shownSum);
        EXPECT_EQ(machine.bonusTriggered, 0);
        EXPECT_EQ(machine.bonusGameRunning, 0);
        EXPECT_EQ(machine.spinState, SpinState::ShowWins);
        const SlotStatisticsBlock& block = machine.CurrentSessionBlock();
        EXPECT_EQ(block.words[StatisticsWord::FeatureGroupA], roundsBefore + 1);
        // The recorded amount is expected to be the award times the denomination, compared in 64
        // bits.
        EXPECT_EQ(block.Get64(StatisticsWord::FeatureGroupA + 4), int64_t{shownSum} * machine.denomination);
    }
}

} // namespace
