// "R-U-R": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/TNT/TNT.h"
#include "tests/support/PayTableLines.h"

namespace {

using TNTPayTable = MachineTest;

TEST_F(TNTPayTable, EveryPayAsPrinted) {
    PayTableMachine<TNTSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 11.
    const PayLineFill fill{1, 2, SymbolsOf({12}), 11};
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 12, 30, 200}},
                       {2, {0, 0, 30, 150, 2500}},
                       {3, {0, 2, 8, 10, 50}},
                       {4, {0, 2, 8, 10, 100}},
                       {5, {0, 0, 20, 50, 250}},
                       {6, {0, 0, 12, 20, 100}},
                       {7, {0, 0, 20, 60, 300}},
                       {8, {0, 0, 15, 50, 200}},
                       {9, {0, 0, 0, 0, 0}},
                       {10, {0, 0, 0, 0, 0}},
                       {12, {0, 10, 100, 500, 2500}},
                   },
                   fill);
    ExpectScatterPays(machine, {11, {0, 0, 5, 20, 75}}, {1});
}

} // namespace
