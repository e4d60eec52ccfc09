// "Rovurozoz": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/Fireworks/Fireworks.h"
#include "tests/support/PayTableLines.h"

namespace {

using FireworksPayTable = MachineTest;

TEST_F(FireworksPayTable, EveryPayAsPrinted) {
    PayTableMachine<FireworksSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 11.
    const PayLineFill fill{1, 2, SymbolsOf({12}), 11};
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 30, 100, 1000}},
                       {2, {0, 0, 50, 100, 2500}},
                       {3, {0, 0, 10, 40, 200}},
                       {4, {0, 2, 5, 20, 100}},
                       {5, {0, 5, 10, 20, 100}},
                       {6, {0, 0, 20, 50, 300}},
                       {7, {0, 0, 10, 30, 150}},
                       {8, {0, 0, 25, 70, 500}},
                       {9, {0, 0, 0, 0, 0}},
                       {10, {0, 0, 0, 0, 0}},
                       {11, {0, 0, 0, 0, 0}},
                       {12, {0, 10, 100, 2000, 5000}},
                   },
                   fill);
}

} // namespace
