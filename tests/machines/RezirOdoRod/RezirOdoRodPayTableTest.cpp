// "Dizaz Ida Vir": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/RezirOdoRod/RezirOdoRod.h"
#include "tests/support/PayTableLines.h"

namespace {

using RezirOdoRodPayTable = MachineTest;

TEST_F(RezirOdoRodPayTable, EveryPayAsPrinted) {
    PayTableMachine<RezirOdoRodSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 11.
    const PayLineFill fill{1, 2, SymbolsOf({13}), 11};
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 15, 50, 200}},
                       {2, {0, 0, 25, 75, 250}},
                       {3, {0, 2, 5, 30, 120}},
                       {4, {0, 0, 20, 60, 200}},
                       {5, {0, 0, 10, 40, 150}},
                       {6, {0, 0, 40, 100, 500}},
                       {7, {0, 0, 30, 80, 400}},
                       {8, {0, 2, 5, 25, 100}},
                       {9, {0, 0, 0, 0, 0}},
                       {10, {0, 0, 0, 0, 0}},
                       {12, {0, 0, 0, 0, 0}},
                       {13, {2, 10, 100, 400, 2500}},
                   },
                   fill);
    ExpectScatterPays(machine, {11, {0, 2, 10, 30, 100}}, {1});
}

} // namespace
