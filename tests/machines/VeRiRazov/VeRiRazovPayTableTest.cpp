// "Ve Ri Razov": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/VeRiRazov/VeRiRazov.h"
#include "tests/support/PayTableLines.h"

namespace {

using VeRiRazovPayTable = MachineTest;

TEST_F(VeRiRazovPayTable, EveryPayAsPrinted) {
    PayTableMachine<VeRiRazovSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 13.
    const PayLineFill fill{1, 2, SymbolsOf({14}), 13};
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 30, 100, 500}},
                       {2, {0, 0, 10, 20, 75}},
                       {3, {0, 0, 25, 75, 400}},
                       {4, {0, 5, 50, 250, 1000}},
                       {5, {0, 0, 20, 50, 300}},
                       {6, {0, 0, 10, 40, 200}},
                       {7, {0, 0, 10, 30, 100}},
                       {8, {0, 2, 5, 20, 50}},
                       {9, {0, 0, 0, 0, 0}},
                       {10, {0, 0, 0, 0, 0}},
                       {11, {0, 0, 0, 0, 0}},
                       {12, {0, 0, 0, 0, 0}},
                       {14, {0, 10, 100, 1000, 4000}},
                   },
                   fill);
    ExpectScatterPays(machine, {13, {0, 0, 10, 25, 100}}, {1});
}

} // namespace
