// "Vudoz Arer": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/GoingOnce/GoingOnce.h"
#include "tests/support/PayTableLines.h"

namespace {

using GoingOncePayTable = MachineTest;

TEST_F(GoingOncePayTable, EveryPayAsPrinted) {
    PayTableMachine<GoingOnceSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 10.
    const PayLineFill fill{1, 2, SymbolsOf({14}), 10};
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 15, 50, 200}},
                       {2, {0, 0, 30, 75, 400}},
                       {3, {0, 0, 12, 40, 150}},
                       {4, {0, 0, 20, 60, 300}},
                       {5, {0, 2, 6, 15, 50}},
                       {6, {0, 0, 40, 100, 500}},
                       {7, {0, 0, 50, 200, 2500}},
                       {8, {0, 0, 10, 30, 100}},
                       {9, {0, 2, 8, 20, 75}},
                       {10, {0, 0, 0, 0, 0}},
                       {11, {0, 0, 0, 0, 0}},
                       {12, {0, 0, 0, 0, 0}},
                       {13, {0, 0, 0, 0, 0}},
                       {14, {0, 10, 200, 1000, 2500}},
                   },
                   fill);
}

} // namespace
