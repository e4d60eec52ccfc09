// "Revov Uredud": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/RevovUredud/RevovUredud.h"
#include "tests/support/PayTableLines.h"

namespace {

using RevovUredudPayTable = MachineTest;

TEST_F(RevovUredudPayTable, EveryPayAsPrinted) {
    PayTableMachine<RevovUredudSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 12.
    const PayLineFill fill{1, 2, SymbolsOf({13}), 12};
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 5, 50, 250}},      // Candycorn
                       {2, {0, 0, 5, 10, 25}},       // Gumball
                       {3, {0, 5, 25, 150, 1000}},   // Gumdrops
                       {4, {0, 0, 5, 10, 50}},       // Gummyworms
                       {5, {0, 5, 25, 200, 1000}},   // Hearts
                       {6, {0, 5, 15, 100, 500}},    // Jellybeans
                       {7, {0, 0, 15, 100, 400}},    // Mint
                       {8, {0, 0, 5, 15, 100}},      // Ribbon
                       {9, {0, 0, 5, 10, 25}},       // GumballBonus
                       {10, {0, 0, 5, 10, 50}},      // GummywormBonus
                       {11, {0, 0, 5, 15, 100}},     // RibbonBonus
                       {13, {2, 5, 100, 500, 5000}}, // Sucker
                   },
                   fill);
}

} // namespace
