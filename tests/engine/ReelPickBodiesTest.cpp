// The reel-pick bodies: the reel under a point by its x alone, and the free-spin award by symbol count
// with its retrigger gate.
#include <tuple>

#include "tests/engine/TestMachine.h"
#include "tests/support/EngineFixture.h"

namespace {

using ReelPickBodies = EngineTest;

TEST_F(ReelPickBodies, ReelUnderAPointByItsXAlone) {
    TestMachine machine;
    // Reel 2's cells begin at 214, reel 3's at 343, reel 4's at 472, reel 5's at 601.
    for (const auto& [x, reel] :
         {std::pair{-1000, 0}, std::pair{0, 0}, std::pair{213, 0}, std::pair{214, 1}, std::pair{342, 1},
          std::pair{343, 2}, std::pair{471, 2}, std::pair{472, 3}, std::pair{600, 3}, std::pair{601, 4},
          std::pair{799, 4}, std::pair{5000, 4}})
        EXPECT_EQ(machine.ReelUnder(x), reel) << x;
}

TEST_F(ReelPickBodies, FreeSpinsAwardedOnASymbolCount) {
    // Symbol 8 on the bottom row of reels 1, 3 and 5, or of reels 1 and 3 only.
    const int32_t three[ReelCount][RowCount] = {{1, 2, 8}, {3, 4, 5}, {1, 2, 8}, {3, 4, 5}, {1, 2, 8}};
    const int32_t two[ReelCount][RowCount] = {{1, 2, 8}, {3, 4, 5}, {1, 2, 8}, {3, 4, 5}, {1, 2, 6}};
    struct Case {
        const char* name;
        const int32_t (*window)[ReelCount][RowCount];
        int32_t minimum;
        bool freeSpins;
        bool retriggerOpen;
        int32_t leftAfter; // from 4
        int32_t added;     // the bonus pseudo-line
        bool triggered;
    };
    for (const Case& c : {
             Case{"three start a round", &three, 3, false, false, 7, 0, true},
             Case{"two are too few", &two, 3, false, true, 4, 0, false},
             Case{"two are enough with a minimum of two", &two, 2, false, false, 7, 0, true},
             Case{"in a round, open: added", &three, 3, true, true, 11, 7, false},
             Case{"in a round, closed: nothing yet", &three, 3, true, false, 4, 0, false},
         }) {
        SCOPED_TRACE(c.name);
        TestMachine machine;
        machine.bonusLineIndex = 21;
        machine.freeSpinsRunning = c.freeSpins;
        machine.freeSpinsLeft = 4;
        machine.SetWindow(*c.window);
        machine.AwardFreeSpinsOnSymbolCount(8, c.minimum, 7, c.retriggerOpen);
        EXPECT_EQ(machine.freeSpinsLeft, c.leftAfter);
        EXPECT_EQ(machine.lineWins[21], c.added);
        EXPECT_EQ(machine.freeSpinsTriggered != 0, c.triggered);
        const bool marked = c.leftAfter != 4;
        EXPECT_EQ(machine.winCells[0][2] != 0, marked);
        EXPECT_EQ(machine.winCells[2][2] != 0, marked);
        EXPECT_EQ(machine.winCells[0][0], 0);
    }
}

} // namespace
