// The Zava riz Avoz Ad maze of "Duvi Rezeve" on the manual clock: the board, Babe's moves and what
// each cell does, the multiplier, a fall (also off the last column, read without leaving the board),
// the goal and the payment.
#include <map>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "tests/machines/DuviRezeve/DuviRezeveFixture.h"

namespace {

using M = DuviRezeveSlotGameClass;
using DuviRezeveMaze = DuviRezeveTest;

// Starts the maze as the engine does after the bonus trigger and leaves the directions.
void StartMaze(TestDuviRezeve& machine) {
    machine.bonusTriggered = 1;
    machine.spinState = SpinState::FeaturePending + 1;
    machine.bonusGameRunning = 1;
    machine.bonusKind = M::MazeKind;
    machine.bonusAward = 0;
    machine.StartMaze();
    machine.HandleBonusGameClick(0, 0);
}

// Lays the board out by column from letters: S start, C canyon, 2 and 3 the multipliers, G the goal,
// and a digit d from 4 to 9 money worth (d - 3) x the total bet.
void LayBoard(TestDuviRezeve& machine, const char* (&&columns)[5]) {
    for (int32_t column = 0; column < 5; ++column)
        for (int32_t row = 0; row < 5; ++row) {
            auto& cell = machine.mazeBoard[column * 5 + row];
            const char c = columns[column][row];
            cell.value = 0;
            cell.kind = c == 'S'   ? M::Start
                        : c == 'C' ? M::Canyon
                        : c == '2' ? M::Multiplier2
                        : c == '3' ? M::Multiplier3
                        : c == 'G' ? M::Goal
                                   : M::Money;
            if (cell.kind == M::Money) cell.value = (c - '3') * machine.totalBet;
            if (cell.kind == M::Goal) cell.value = 15 * machine.totalBet;
        }
}

// A click on one of Babe's arrows where she stands.
bool ClickRight(TestDuviRezeve& machine) {
    return machine.HandleBonusGameClick((machine.babeColumn + 1) * 160 + 28, machine.babeRow * 120 + 58);
}
bool ClickDown(TestDuviRezeve& machine) {
    return machine.HandleBonusGameClick(machine.babeColumn * 160 + 77, machine.babeRow * 120 + 140);
}

TEST_F(DuviRezeveMaze, TheBoardKeepsItsStartAndItsGoalWhateverTheSwaps) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        TestDuviRezeve machine(nullptr, 0);
        machine.SetBet(9, 3);
        SeedRandom(seed);
        StartMaze(machine);
        std::map<int32_t, int32_t> kinds;
        for (int32_t index = 0; index < 25; ++index) {
            const auto& cell = machine.mazeBoard[index];
            ++kinds[cell.kind];
            EXPECT_EQ(cell.revealed, 0);
            if (cell.kind == M::Money) {
                EXPECT_EQ(cell.value % 27, 0);
                EXPECT_GE(cell.value, 27);
                EXPECT_LE(cell.value, 5 * 27);
            } else if (cell.kind != M::Goal) {
                EXPECT_EQ(cell.value, 0);
            }
        }
        EXPECT_EQ(machine.mazeBoard[0].kind, M::Start);
        EXPECT_EQ(machine.mazeBoard[24].kind, M::Goal);
        EXPECT_EQ(machine.mazeBoard[24].value, 15 * 27);
        EXPECT_EQ(kinds[M::Start], 1);
        EXPECT_EQ(kinds[M::Goal], 1);
        // No 2X reaches the board; the goal may have covered the 3X, a canyon or money.
        EXPECT_EQ(kinds[M::Multiplier2], 0);
        EXPECT_EQ(kinds[M::Canyon] + kinds[M::Multiplier3] + kinds[M::Money], 23);
        EXPECT_GE(kinds[M::Canyon], 4);
        EXPECT_EQ(machine.mazeMultiplier, 1);
        EXPECT_EQ(machine.mazeTotal, 0);
    }
}

TEST_F(DuviRezeveMaze, ALateThreeXMultipliesEverythingIncludingTheGoal) {
    SetChallengeActive(true);
    TestDuviRezeve machine(nullptr, 0);
    machine.denomination = 2;
    machine.SetBet(9, 1);
    SeedRandom(21);
    StartMaze(machine);
    EXPECT_EQ(machine.spinState, M::MazeChoose);
    LayBoard(machine, {"SCCCC", "5CCCC", "6CCCC", "4CCCC", "4537G"});
    // The down arrow from the bottom row and the right arrow from the last column are not there.
    const char moves[] = "RRRRDDDD";
    for (int32_t move = 0; move < 8; ++move) {
        SCOPED_TRACE(move);
        ASSERT_EQ(machine.spinState, M::MazeChoose);
        ASSERT_TRUE(moves[move] == 'R' ? ClickRight(machine) : ClickDown(machine));
        EXPECT_EQ(machine.spinState, M::MazeMoving);
        StepUntil(
            machine, [&] { return machine.spinState != M::MazeMoving; }, 10000);
        if (move < 7) {
            ASSERT_EQ(machine.spinState, M::MazeReveal);
            StepUntil(
                machine, [&] { return machine.spinState != M::MazeReveal; }, 10000);
        }
        if (machine.babeColumn == 4) {
            EXPECT_FALSE(ClickRight(machine));
        }
    }
    // At the goal Paul's scene plays, then the goal's prize is revealed and collected.
    EXPECT_EQ(machine.spinState, M::MazePaulScene);
    StepUntil(
        machine, [&] { return machine.spinState == M::MazeCongratulations; }, 20000);
    // Money 2 + 3 + 1 + 1 + 2, the 3X, money 4 and the goal's 15.
    EXPECT_EQ(machine.mazeMultiplier, 3);
    EXPECT_EQ(machine.mazeTotal, (13 + 15) * 9);
    StepUntil(
        machine, [&] { return machine.spinState == M::BonusDone; }, 5000);
    EXPECT_EQ(machine.bonusAward, 28 * 9 * 3);
    EXPECT_TRUE(machine.HandleBonusGameClick(400, 300));
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], 28 * 27);
    EXPECT_EQ(machine.lastWin, 28 * 27);
    const SlotStatisticsBlock& block = machine.CurrentSessionBlock();
    EXPECT_EQ(block.words[MazeGroup + FeatureGroupWord::Rounds], 1u);
    EXPECT_EQ(block.Get64(MazeGroup + FeatureGroupWord::Total), 28 * 27 * 2);
    EXPECT_EQ(BonusRoundReports(), 1);
    SetChallengeActive(false);
}

TEST_F(DuviRezeveMaze, ARightArrowLeftOfTheGoalStepsDownOntoIt) {
    TestDuviRezeve machine(nullptr, 0);
    machine.SetBet(9, 1);
    SeedRandom(22);
    StartMaze(machine);
    LayBoard(machine, {"S4444", "44444", "44444", "44444", "4444G"});
    machine.babeColumn = 3;
    machine.babeRow = 4;
    EXPECT_FALSE(ClickDown(machine));
    ASSERT_TRUE(ClickRight(machine));
    EXPECT_EQ(machine.babeAnimation, M::BabeDown);
    EXPECT_EQ(machine.babeTargetColumn, 4);
    EXPECT_EQ(machine.babeTargetRow, 4);
    EXPECT_EQ(machine.mazeBoard[24].revealed, 1);
    StepUntil(
        machine, [&] { return machine.spinState != M::MazeMoving; }, 10000);
    EXPECT_EQ(machine.spinState, M::MazePaulScene);
    EXPECT_EQ(machine.babeColumn, 4);
    EXPECT_EQ(machine.babeRow, 4);
    StepUntil(
        machine, [&] { return machine.spinState == M::BonusDone; }, 20000);
    EXPECT_EQ(machine.bonusAward, 15 * 9);
}

TEST_F(DuviRezeveMaze, AFallKeepsWhatWasCollectedAndReadsNothingPastTheBoard) {
    struct Case {
        const char* name;
        const char* columns[5];
        const char* moves;
        int32_t award; // x total bet
    };
    const Case cases[] = {
        {"a fall on the first move pays 0", {"SCCCC", "CCCCC", "CCCCC", "CCCCC", "CCCCG"}, "R", 0},
        {"down into a canyon", {"SC444", "44444", "44444", "44444", "4444G"}, "D", 0},
        {"a fall in the last column", {"S4444", "54444", "34444", "64444", "C444G"}, "RRRR", (2 + 3) * 3},
        {"a fall low in the last column", {"S4444", "54444", "44444", "44444", "444CG"}, "RRRRDDD", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDuviRezeve machine(nullptr, 0);
        machine.SetBet(9, 1);
        SeedRandom(23);
        StartMaze(machine);
        LayBoard(machine, {c.columns[0], c.columns[1], c.columns[2], c.columns[3], c.columns[4]});
        for (const char* move = c.moves; *move; ++move) {
            ASSERT_EQ(machine.spinState, M::MazeChoose);
            ASSERT_TRUE(*move == 'R' ? ClickRight(machine) : ClickDown(machine));
            StepUntil(
                machine, [&] { return machine.spinState != M::MazeMoving || machine.babeRow == 5; }, 10000);
            if (machine.spinState == M::MazeReveal)
                StepUntil(
                    machine, [&] { return machine.spinState != M::MazeReveal; }, 10000);
        }
        // She falls off the board: her row is past the last one and no cell is hers.
        StepUntil(
            machine, [&] { return machine.spinState == M::MazeFell; }, 10000);
        EXPECT_EQ(machine.babeRow, 5);
        EXPECT_EQ(machine.BabeCell(), nullptr);
        EXPECT_FALSE(machine.BabeOnGoal());
        // Updates and frames go on reading the board by coordinates until the award is shown.
        uint32_t waited = 0;
        while (machine.spinState != M::BonusDone && waited < 10000) {
            Frame(16);
            machine.UpdateBonusGame();
            machine.DrawBonusGame();
            waited += 16;
        }
        EXPECT_GT(waited, 7000u);
        EXPECT_EQ(machine.spinState, M::BonusDone);
        EXPECT_EQ(machine.bonusAward, c.award * 9);
        // The end click pays what she had collected.
        EXPECT_TRUE(machine.HandleBonusGameClick(400, 300));
        EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], c.award * 9);
    }
}

} // namespace
