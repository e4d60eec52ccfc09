// "Razuv Uzidar": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/TokyoLights/TokyoLights.h"
#include "tests/support/PayTableLines.h"

namespace {

using TokyoLightsPayTable = MachineTest;

TEST_F(TokyoLightsPayTable, EveryPayAsPrinted) {
    PayTableMachine<TokyoLightsSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 9.
    const PayLineFill fill{1, 2, SymbolsOf({13}), 9};
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 30, 150, 1000}},
                       {2, {0, 0, 20, 60, 300}},
                       {3, {0, 2, 8, 10, 50}},
                       {4, {0, 0, 20, 50, 250}},
                       {5, {0, 0, 12, 30, 150}},
                       {6, {0, 0, 15, 50, 200}},
                       {7, {0, 0, 12, 20, 100}},
                       {8, {0, 0, 8, 10, 75}},
                       {10, {0, 0, 0, 0, 0}},
                       {11, {0, 0, 0, 0, 0}},
                       {12, {0, 0, 0, 0, 0}},
                       {13, {0, 10, 100, 500, 2500}},
                   },
                   fill);
    ExpectScatterPays(machine, {9, {0, 2, 0, 0, 0}}, {1});
}

} // namespace
