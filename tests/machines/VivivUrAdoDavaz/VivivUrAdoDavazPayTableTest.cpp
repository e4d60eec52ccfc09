// "Viviv Ur Ado Davaz": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/VivivUrAdoDavaz/VivivUrAdoDavaz.h"
#include "tests/support/PayTableLines.h"

namespace {

using VivivUrAdoDavazPayTable = MachineTest;

TEST_F(VivivUrAdoDavazPayTable, EveryPayAsPrinted) {
    PayTableMachine<VivivUrAdoDavazSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 10.
    const PayLineFill fill{1, 2, SymbolsOf({11}), 10};
    // The scatters pay through their count-up, not their row.
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 5, 25, 100}},       // Bailiff
                       {2, {0, 2, 5, 25, 100}},       // Handcuffs
                       {3, {0, 0, 10, 40, 150}},      // District court seal
                       {4, {0, 0, 20, 50, 250}},      // Evidence
                       {5, {0, 0, 40, 100, 500}},     // Judge
                       {6, {0, 0, 20, 75, 250}},      // Law book
                       {7, {2, 5, 50, 150, 500}},     // Title logo
                       {8, {0, 0, 15, 50, 200}},      // Vulture
                       {9, {0, 0, 0, 0, 0}},          // Bonus
                       {11, {2, 10, 100, 400, 4500}}, // Wild
                   },
                   fill);
}

} // namespace
