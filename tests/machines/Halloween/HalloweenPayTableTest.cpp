// "Ravazizad": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/Halloween/Halloween.h"
#include "tests/support/PayTableLines.h"

namespace {

using HalloweenPayTable = MachineTest;

TEST_F(HalloweenPayTable, EveryPayAsPrinted) {
    PayTableMachine<HalloweenSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 9.
    const PayLineFill fill{1, 2, SymbolsOf({11}), 9};
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 15, 150, 400}},
                       {2, {0, 0, 10, 50, 250}},
                       {3, {0, 0, 5, 50, 100}},
                       {4, {0, 0, 15, 75, 250}},
                       {5, {0, 0, 5, 25, 100}},
                       {6, {0, 0, 10, 50, 125}},
                       {7, {0, 5, 20, 300, 800}},
                       {8, {0, 0, 5, 25, 100}},
                       {10, {0, 0, 0, 0, 0}},
                       {11, {0, 10, 25, 1000, 5000}},
                   },
                   fill);
    ExpectScatterPays(machine, {9, {0, 1, 2, 5, 10}}, {1});
}

} // namespace
