// "Zevadu Roridovu": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/WoodsyWinnings/WoodsyWinnings.h"
#include "tests/support/PayTableLines.h"

namespace {

using WoodsyWinningsPayTable = MachineTest;

TEST_F(WoodsyWinningsPayTable, EveryPayAsPrinted) {
    PayTableMachine<WoodsyWinningsSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 10.
    const PayLineFill fill{1, 2, SymbolsOf({8, 11}), 10};
    ExpectLinePays(machine,
                   {
                       {1, {0, 5, 25, 100, 800}},      // fox
                       {2, {0, 0, 10, 50, 250}},       // owl
                       {3, {0, 0, 5, 20, 50}},         // paw print
                       {4, {0, 0, 15, 100, 400}},      // porcupine
                       {5, {0, 0, 10, 50, 125}},       // rabbit
                       {6, {0, 0, 5, 20, 75}},         // salmon
                       {7, {0, 0, 5, 25, 100}},        // squirrel
                       {8, {0, 2, 5, 15, 50}},         // wilderness
                       {9, {0, 0, 0, 0, 0}},           // bonus
                       {11, {0, 10, 200, 2000, 5000}}, // wild
                   },
                   fill);
    ExpectScatterPays(machine, {10, {0, 2, 5, 20, 100}}, {1});
}

} // namespace
