// "Rezeda Varuza": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/RezedaVaruza/RezedaVaruza.h"
#include "tests/support/PayTableLines.h"

namespace {

using RezedaVaruzaPayTable = MachineTest;

TEST_F(RezedaVaruzaPayTable, EveryPayAsPrinted) {
    PayTableMachine<RezedaVaruzaSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 8.
    const PayLineFill fill{1, 2, SymbolsOf({10}), 8};
    ExpectLinePays(machine,
                   {
                       {1, {0, 5, 50, 200, 500}},    // Mohawk
                       {2, {0, 0, 20, 100, 400}},    // Dance
                       {3, {0, 0, 15, 100, 400}},    // Eagle
                       {4, {0, 0, 15, 50, 250}},     // Totem
                       {5, {0, 0, 10, 30, 200}},     // Indian
                       {6, {0, 0, 10, 20, 150}},     // Tomahawk
                       {7, {0, 3, 5, 20, 100}},      // Canoe
                       {9, {0, 0, 0, 0, 0}},         // Bonus
                       {10, {2, 5, 50, 1000, 3000}}, // Wild
                   },
                   fill);
    ExpectScatterPays(machine, {8, {0, 0, 3, 15, 50}}, {1});
}

} // namespace
