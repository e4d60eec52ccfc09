// "Zadari Zirad": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/Picnic/Picnic.h"
#include "tests/support/PayTableLines.h"

namespace {

using PicnicPayTable = MachineTest;

TEST_F(PicnicPayTable, EveryPayAsPrinted) {
    PayTableMachine<PicnicSlotGameClass> machine(nullptr, 0);
    // A run ends on 2 (3 after a run of 2s); a run of wilds on 9. Symbol 1 is kept out of the filling:
    // with 5 and 6 it makes the any-fruit pay. The scatter pays through its carriers, not a row.
    const PayLineFill fill{2, 3, SymbolsOf({10}), 9};
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 25, 75, 500}},    // berry
                       {2, {0, 0, 10, 25, 150}},    // CakeWalk
                       {3, {0, 0, 5, 10, 50}},      // Chomp
                       {4, {0, 0, 5, 10, 50}},      // ham
                       {5, {0, 0, 20, 50, 200}},    // melon
                       {6, {0, 0, 25, 50, 250}},    // orange
                       {7, {0, 0, 10, 25, 150}},    // Piehill
                       {10, {2, 5, 25, 100, 2500}}, // Wild (leading wilds)
                   },
                   fill);
}

} // namespace
