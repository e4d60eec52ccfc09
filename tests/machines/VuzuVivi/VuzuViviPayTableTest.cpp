// "Vuzu Vivi": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/VuzuVivi/VuzuVivi.h"
#include "tests/support/PayTableLines.h"

namespace {

using VuzuViviPayTable = MachineTest;

TEST_F(VuzuViviPayTable, EveryPayAsPrinted) {
    PayTableMachine<VuzuViviSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 10.
    const PayLineFill fill{1, 2, SymbolsOf({12}), 10};
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 10, 50, 250}},       // Cappi
                       {2, {0, 0, 5, 50, 100}},        // Coffee
                       {3, {0, 0, 10, 50, 125}},       // Espresso
                       {4, {0, 2, 5, 25, 100}},        // Grinder
                       {5, {0, 5, 25, 100, 800}},      // Iced coffee
                       {6, {0, 0, 0, 0, 0}},           // Spin symbol
                       {7, {0, 0, 15, 100, 400}},      // Mocha
                       {8, {0, 0, 5, 25, 100}},        // Sign
                       {9, {0, 0, 5, 25, 100}},        // Soldier
                       {11, {0, 0, 0, 0, 0}},          // Bonus
                       {12, {0, 10, 200, 2000, 5000}}, // Wild
                   },
                   fill);
    ExpectScatterPays(machine, {10, {0, 2, 5, 20, 200}}, {1});
}

} // namespace
