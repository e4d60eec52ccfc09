// "Dezizove Vedez": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/DezizoveVedez/DezizoveVedez.h"
#include "tests/support/PayTableLines.h"

namespace {

using DezizoveVedezPayTable = MachineTest;

TEST_F(DezizoveVedezPayTable, EveryPayAsPrinted) {
    PayTableMachine<DezizoveVedezSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 8.
    const PayLineFill fill{1, 2, SymbolsOf({10}), 8};
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 10, 25, 200}},    // December
                       {2, {0, 0, 10, 25, 200}},    // November
                       {3, {0, 0, 15, 50, 250}},    // April
                       {4, {0, 0, 15, 50, 250}},    // March
                       {5, {0, 0, 10, 100, 300}},   // October
                       {6, {0, 0, 20, 100, 400}},   // February
                       {7, {0, 5, 50, 125, 1000}},  // August
                       {9, {0, 0, 0, 0, 0}},        // Bonus
                       {10, {0, 5, 50, 750, 5000}}, // Wild
                   },
                   fill);
    ExpectScatterPays(machine, {8, {0, 0, 3, 25, 100}}, {1});
}

} // namespace
