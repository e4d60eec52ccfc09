// "Maestros Moolah Remastered": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/VurazuriVidova/VurazuriVidova.h"
#include "tests/support/PayTableLines.h"

namespace {

using VurazuriVidovaPayTable = MachineTest;

TEST_F(VurazuriVidovaPayTable, EveryPayAsPrinted) {
    PayTableMachine<VurazuriVidovaSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 10.
    const PayLineFill fill{1, 2, SymbolsOf({12}), 10};
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 75, 250, 1500}},     // Saxophone
                       {2, {0, 0, 50, 100, 1000}},     // French horn
                       {3, {0, 0, 30, 100, 750}},      // Cornet
                       {4, {0, 0, 20, 70, 400}},       // Ace
                       {5, {0, 0, 20, 50, 150}},       // King
                       {6, {0, 0, 10, 40, 100}},       // Queen
                       {7, {0, 0, 5, 15, 75}},         // Jack
                       {8, {0, 0, 5, 10, 50}},         // Ten
                       {9, {0, 0, 5, 10, 50}},         // Maestro
                       {10, {0, 0, 0, 0, 0}},          // Scatter
                       {11, {0, 0, 0, 0, 0}},          // Bonus
                       {12, {0, 25, 100, 1000, 5000}}, // Wild
                   },
                   fill);
}

} // namespace
