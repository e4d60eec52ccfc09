// "Zivu & Zudi Zuvav": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/RockAndRollDiner/RockAndRollDiner.h"
#include "tests/support/PayTableLines.h"

namespace {

using RockAndRollDinerPayTable = MachineTest;

TEST_F(RockAndRollDinerPayTable, EveryPayAsPrinted) {
    PayTableMachine<RockAndRollDinerSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 9.
    const PayLineFill fill{1, 2, SymbolsOf({11}), 9};
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 15, 100, 350}},     // Burger
                       {2, {0, 0, 5, 20, 100}},       // Car
                       {3, {0, 0, 10, 20, 150}},      // Dime
                       {4, {0, 3, 20, 100, 400}},     // JukeBox
                       {5, {0, 0, 15, 50, 250}},      // Ketchup
                       {6, {0, 0, 10, 30, 200}},      // Mustard
                       {7, {0, 5, 50, 200, 500}},     // Guitar
                       {11, {0, 10, 100, 500, 3000}}, // Wild (leading wilds)
                   },
                   fill);
}

} // namespace
