// "Zozero Duvur Remastered": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/ZozeroDuvurRemastered/ZozeroDuvurRemastered.h"
#include "tests/support/PayTableLines.h"

namespace {

using ZozeroDuvurRemasteredPayTable = MachineTest;

TEST_F(ZozeroDuvurRemasteredPayTable, EveryPayAsPrinted) {
    PayTableMachine<ZozeroDuvurRemasteredSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 12.
    const PayLineFill fill{1, 2, SymbolsOf({13, 14}), 12};
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 10, 50, 125}},       // Ace
                       {2, {0, 0, 15, 75, 325}},       // Chocolates
                       {3, {0, 4, 50, 300, 1500}},     // Diamond
                       {4, {0, 0, 5, 25, 100}},        // Jack
                       {5, {0, 0, 5, 40, 100}},        // King
                       {6, {0, 0, 15, 100, 750}},      // LoveStruck
                       {7, {0, 2, 5, 25, 100}},        // Nine
                       {8, {0, 0, 5, 25, 100}},        // Queen
                       {9, {0, 0, 5, 25, 100}},        // Ten
                       {10, {0, 0, 15, 70, 225}},      // Torch
                       {11, {0, 0, 0, 0, 0}},          // Bonus
                       {12, {0, 0, 0, 0, 0}},          // FreeSpinHeart
                       {13, {0, 10, 150, 1500, 3000}}, // Wild
                       {14, {0, 10, 150, 1500, 3000}}, // Wild
                   },
                   fill);
}

} // namespace
