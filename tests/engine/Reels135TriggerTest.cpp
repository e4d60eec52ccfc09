// The trigger of the machines whose bonus symbol stands on reels 1, 3 and 5 only.
#include <initializer_list>
#include <string>
#include <utility>

#include "tests/engine/TestMachine.h"
#include "tests/support/EngineFixture.h"

namespace {

using Reels135Trigger = EngineTest;

TEST_F(Reels135Trigger, SymbolNineOnReelsOneThreeAndFiveTriggersAndMarksEveryNine) {
    struct Case {
        std::initializer_list<std::pair<int, int>> cells; // (reel 1 to 5, row) showing 9
        bool triggers;
    };
    for (const Case& c : {
             Case{{{1, 0}, {3, 1}, {5, 2}}, true},
             Case{{{1, 2}, {2, 1}, {3, 2}, {4, 0}, {5, 0}}, true}, // nines on 2 and 4 are marked too
             Case{{{1, 0}, {3, 0}}, false},
             Case{{{3, 0}, {5, 0}}, false},
             Case{{{1, 0}, {5, 0}}, false},
             Case{{{1, 0}, {2, 0}, {3, 0}, {4, 0}}, false},
             Case{{{2, 0}, {3, 0}, {4, 0}, {5, 0}}, false},
         }) {
        std::string name;
        for (auto [reel, row] : c.cells)
            name += std::to_string(reel) + "/" + std::to_string(row) + " ";
        SCOPED_TRACE(name);
        TestMachine machine;
        for (auto& reel : machine.reelWindow)
            for (int32_t& cell : reel)
                cell = 10; // another feature symbol is never marked
        for (auto [reel, row] : c.cells)
            machine.reelWindow[reel - 1][row] = 9;
        machine.winCells[1][1] = 7; // left as it was when nothing triggers
        machine.CheckBonusTriggerSymbol9Reels135();
        EXPECT_EQ(machine.bonusTriggered, c.triggers ? 1 : 0);
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            for (int32_t row = 0; row < RowCount; ++row) {
                const bool nine = machine.reelWindow[reel][row] == 9;
                const int32_t expected = c.triggers && nine ? 1 : (reel == 1 && row == 1 ? 7 : 0);
                EXPECT_EQ(machine.winCells[reel][row], expected) << "reel " << reel + 1 << " row " << row;
            }
    }
}

} // namespace
