// "Diridi": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/Safari/Safari.h"
#include "tests/support/PayTableLines.h"

namespace {

using SafariPayTable = MachineTest;

TEST_F(SafariPayTable, EveryPayAsPrinted) {
    PayTableMachine<SafariSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 11.
    const PayLineFill fill{1, 2, SymbolsOf({12}), 11};
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 10, 30, 200}},      // Binocs
                       {2, {0, 5, 50, 200, 500}},     // Elephant
                       {3, {0, 0, 15, 50, 250}},      // Giraffe
                       {4, {0, 0, 10, 20, 150}},      // Hunter
                       {5, {0, 0, 10, 20, 150}},      // Zebra
                       {6, {0, 0, 15, 100, 350}},     // Backpack
                       {7, {0, 3, 20, 100, 400}},     // Map
                       {8, {0, 5, 10, 15, 75}},       // Rhino
                       {12, {0, 10, 100, 500, 3000}}, // Wild
                   },
                   fill);
    ExpectScatterPays(machine, {11, {0, 2, 5, 20, 100}}, {1});
}

} // namespace
