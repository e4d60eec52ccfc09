// The Tell-Tale Heart on the manual clock: its walk from cell to cell, the beats' timing, the wilds it
// leaves for the line reading only, and its place before a bonus game of the same spin.
#include <utility>

#include "tests/machines/Vell/VellFixture.h"

namespace {

using VellHeart = VellTest;
using M = VellSlotGameClass;

// Starts the heart on the window and puts its first beat on the given cell, as the draw would have.
void StartHeartAt(TestVell& machine, int32_t reel, int32_t row) {
    machine.inGameBonusTriggered = 1;
    machine.StartInGameBonus();
    machine.heartStartReel = machine.heartReel = reel;
    machine.heartStartRow = machine.heartRow = row;
}

TEST_F(VellHeart, ItWalksToTheRightmostReelFirstAndPaysTheWildsOnLines) {
    TestVell machine(nullptr, 0);
    machine.SetBet(15, 1);
    // Cask (4) on (reel 2, row 0), (reel 3, row 1) and (reel 5, row 2); the heart on reel 5.
    const int32_t window[ReelCount][RowCount] = {{1, 2, 3}, {4, 5, 6}, {7, 4, 8}, {1, 2, 3}, {11, 5, 4}};
    machine.SetWindow(window);
    machine.Evaluate();
    ASSERT_EQ(machine.inGameBonusTriggered, 1);
    machine.spinState = M::HeartBeating;
    StartHeartAt(machine, 2, 1);
    EXPECT_EQ(machine.spinState, M::HeartBeating);

    struct Beat {
        uint32_t atMs;
        int32_t reel, row; // where the heart beats next
    };
    uint32_t elapsed = 0;
    for (const Beat& beat : {Beat{1275, 4, 2}, Beat{2550, 1, 0}}) {
        for (; elapsed + 5 < beat.atMs; elapsed += 5) {
            Frame(5);
            machine.UpdateBonusGame();
        }
        EXPECT_NE(machine.heartReel * 3 + machine.heartRow, beat.reel * 3 + beat.row) << beat.atMs;
        Frame(5);
        elapsed += 5;
        machine.UpdateBonusGame();
        EXPECT_EQ(machine.heartReel, beat.reel) << beat.atMs;
        EXPECT_EQ(machine.heartRow, beat.row) << beat.atMs;
    }
    for (; elapsed + 5 < 3825; elapsed += 5) {
        Frame(5);
        machine.UpdateBonusGame();
    }
    EXPECT_EQ(machine.spinState, M::HeartBeating);
    Frame(5);
    machine.UpdateBonusGame();
    EXPECT_NE(machine.spinState, M::HeartBeating);
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    const uint8_t wild[ReelCount * RowCount] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1};
    for (int32_t cell = 0; cell < ReelCount * RowCount; ++cell)
        EXPECT_EQ(machine.heartWild[cell], wild[cell]) << cell;
    // The window itself is unchanged; lines 6, 8 and 10 read the three wilds: BlackCat 3, Vell 3 and
    // BlackCat 4 (the heart on reel 5 ends the last).
    EXPECT_EQ(machine.reelWindow[1][0], 4);
    EXPECT_EQ(machine.lineWins[5], 5);
    EXPECT_EQ(machine.lineWins[7], 20);
    EXPECT_EQ(machine.lineWins[9], 15);
    EXPECT_EQ(machine.spinWin, 40);
    EXPECT_EQ(machine.lastWin, 40);
    EXPECT_EQ(machine.wildInWin, 1);
}

TEST_F(VellHeart, AStartSymbolShownOnceBeatsOnce) {
    TestVell machine(nullptr, 0);
    machine.SetBet(15, 1);
    const int32_t window[ReelCount][RowCount] = {{1, 2, 3}, {4, 5, 6}, {7, 1, 8}, {1, 2, 3}, {11, 7, 2}};
    machine.SetWindow(window);
    machine.Evaluate();
    StartHeartAt(machine, 1, 1); // the only FallOfUsher
    for (int32_t frame = 0; frame < 254; ++frame) {
        Frame(5);
        machine.UpdateBonusGame();
    }
    EXPECT_EQ(machine.spinState, M::HeartBeating);
    Frame(5);
    machine.UpdateBonusGame();
    EXPECT_NE(machine.spinState, M::HeartBeating);
    EXPECT_EQ(machine.heartWild[4], 1);
}

TEST_F(VellHeart, TwoCellsOfOneReelUpperFirst) {
    TestVell machine(nullptr, 0);
    const int32_t window[ReelCount][RowCount] = {{6, 2, 6}, {4, 5, 3}, {7, 6, 8}, {1, 2, 3}, {11, 5, 2}};
    machine.SetWindow(window);
    StartHeartAt(machine, 2, 1);
    for (const auto& [reel, row] : {std::pair{0, 0}, std::pair{0, 2}}) {
        Frame(1275);
        machine.UpdateBonusGame();
        EXPECT_EQ(machine.heartReel, reel);
        EXPECT_EQ(machine.heartRow, row);
    }
}

TEST_F(VellHeart, StartCellsNeverShowScatterBonusHeartOrWild) {
    TestVell machine(nullptr, 0);
    // Only one cell shows a plain symbol: every draw must end there.
    const int32_t window[ReelCount][RowCount] = {
        {9, 10, 12}, {12, 9, 10}, {10, 12, 9}, {9, 3, 12}, {11, 10, 9}};
    machine.SetWindow(window);
    for (uint32_t seed = 1; seed < 6; ++seed) {
        SeedRandom(seed);
        machine.inGameBonusTriggered = 1;
        machine.StartInGameBonus();
        EXPECT_EQ(machine.heartStartReel, 3);
        EXPECT_EQ(machine.heartStartRow, 1);
    }
}

TEST_F(VellHeart, WildsNeitherExtendBonusRunsNorCountAsScatters) {
    TestVell machine(nullptr, 0);
    machine.SetBet(15, 1);
    const int32_t window[ReelCount][RowCount] = {{10, 9, 1}, {10, 9, 2}, {4, 3, 5}, {6, 7, 8}, {11, 1, 2}};
    machine.SetWindow(window);
    machine.heartWild[2 * 3 + 0] = 1; // reel 3, top: 10 10 W 6 on the top line
    machine.heartWild[2 * 3 + 1] = 1; // reel 3, middle: 9 9 W on the middle line
    machine.Evaluate();
    EXPECT_EQ(machine.bonusTriggered, 0);
    EXPECT_EQ(machine.lineWins[15], 0);
    EXPECT_EQ(machine.scatterPaid, 0);
    EXPECT_EQ(machine.inGameBonusTriggered, 1);
}

TEST_F(VellHeart, HeartFirstThenTheBonusAfterAnotherPause) {
    TestVell machine(nullptr, 0);
    machine.SetBet(15, 1);
    // A bonus line on the middle row and the heart on reel 5.
    const int32_t window[ReelCount][RowCount] = {{1, 10, 2}, {3, 10, 4}, {5, 10, 6}, {7, 1, 8}, {11, 2, 3}};
    machine.SetWindow(window);
    machine.Evaluate();
    ASSERT_EQ(machine.bonusTriggered, 1);
    ASSERT_EQ(machine.inGameBonusTriggered, 1);
    machine.EndSpin();
    EXPECT_EQ(machine.spinState, SpinState::FeaturePending);
    EXPECT_EQ(machine.featureStartDelay, 3500);
    Frame(3501);
    machine.UpdateSpin();
    EXPECT_EQ(machine.spinState, M::HeartBeating);
    EXPECT_TRUE(RunUntil(
        machine, [&] { return machine.spinState != M::HeartBeating; }, 20000));
    // The re-evaluation finds the bonus line again: its pause, then the bonus game.
    EXPECT_EQ(machine.spinState, SpinState::FeaturePending);
    EXPECT_EQ(machine.bonusTriggered, 1);
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    Frame(3501);
    machine.UpdateSpin();
    EXPECT_TRUE(machine.spinState == M::RavenInstructions || machine.spinState == M::PitFallIn);
}

} // namespace
