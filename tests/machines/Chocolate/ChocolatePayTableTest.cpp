// "Razizodud": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/Chocolate/Chocolate.h"
#include "tests/support/PayTableLines.h"

namespace {

using ChocolatePayTable = MachineTest;

TEST_F(ChocolatePayTable, EveryPayAsPrinted) {
    PayTableMachine<ChocolateSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 11.
    const PayLineFill fill{1, 2, SymbolsOf({12}), 11};
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 10, 60, 250}},       // One chocolate
                       {2, {0, 0, 20, 75, 250}},       // Two chocolates
                       {3, {0, 0, 35, 100, 400}},      // Three chocolates
                       {4, {0, 0, 10, 50, 125}},       // Candy hearts
                       {5, {0, 5, 50, 200, 600}},      // Razizodud box
                       {6, {0, 0, 10, 50, 125}},       // Cupid
                       {7, {0, 0, 5, 25, 100}},        // Heart and arrow
                       {8, {0, 0, 5, 30, 100}},        // Strawberry
                       {9, {0, 2, 5, 25, 100}},        // Teddy
                       {10, {0, 0, 0, 0, 0}},          // Bonus
                       {12, {0, 10, 200, 1000, 4000}}, // Card (wild)
                   },
                   fill);
    ExpectScatterPays(machine, {11, {0, 0, 7, 25, 100}}, {1});
}

} // namespace
