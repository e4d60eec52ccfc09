// "Vize Ruvod": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/DezeZerav/DezeZerav.h"
#include "tests/support/PayTableLines.h"

namespace {

using DezeZeravPayTable = MachineTest;

TEST_F(DezeZeravPayTable, EveryPayAsPrinted) {
    PayTableMachine<DezeZeravSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 10.
    const PayLineFill fill{1, 2, SymbolsOf({13}), 10};
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 5, 25, 100}},       // Ace
                       {2, {0, 0, 20, 75, 250}},      // Cop
                       {3, {0, 0, 20, 100, 250}},     // Cowboy
                       {4, {0, 0, 10, 40, 150}},      // Farmhand
                       {5, {0, 0, 15, 50, 200}},      // Fireman
                       {6, {0, 0, 10, 40, 150}},      // Jock
                       {7, {0, 2, 5, 20, 100}},       // King
                       {8, {0, 0, 50, 100, 500}},     // Sailor
                       {9, {0, 5, 10, 200, 500}},     // Skater
                       {11, {0, 0, 0, 0, 0}},         // Bonus
                       {12, {0, 0, 0, 0, 0}},         // Publicity
                       {13, {2, 10, 100, 500, 3000}}, // Wild
                   },
                   fill);
    ExpectScatterPays(machine, {10, {0, 0, 3, 20, 80}}, {1});
}

} // namespace
