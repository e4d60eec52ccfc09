// "Vezudo Vavav": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/VezudoVavav/VezudoVavav.h"
#include "tests/support/PayTableLines.h"

namespace {

using VezudoVavavPayTable = MachineTest;

TEST_F(VezudoVavavPayTable, EveryPayAsPrinted) {
    PayTableMachine<VezudoVavavSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 9.
    const PayLineFill fill{1, 2, SymbolsOf({12}), 9};
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 5, 15, 100}},
                       {2, {0, 0, 10, 30, 150}},
                       {3, {0, 2, 20, 100, 400}},
                       {4, {0, 0, 10, 40, 150}},
                       {5, {0, 3, 25, 250, 500}},
                       {6, {0, 0, 5, 20, 100}},
                       {7, {0, 0, 20, 100, 250}},
                       {8, {0, 5, 50, 300, 1000}},
                       {10, {0, 0, 0, 0, 0}},
                       {11, {0, 0, 0, 0, 0}},
                       {12, {2, 10, 100, 500, 4000}},
                   },
                   fill);
    ExpectScatterPays(machine, {9, {0, 3, 7, 0, 0}}, {1});
}

} // namespace
