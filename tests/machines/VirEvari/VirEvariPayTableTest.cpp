// "Rar Aduri": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/VirEvari/VirEvari.h"
#include "tests/support/PayTableLines.h"

namespace {

using VirEvariPayTable = MachineTest;

TEST_F(VirEvariPayTable, EveryPayAsPrinted) {
    PayTableMachine<VirEvariSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 10.
    const PayLineFill fill{1, 2, SymbolsOf({11}), 10};
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 10, 50, 200}},     // BlueLure
                       {2, {0, 10, 30, 250, 1250}},  // Fisher
                       {3, {0, 0, 15, 75, 200}},     // OrangeLure
                       {4, {0, 0, 20, 100, 500}},    // RedReel
                       {5, {0, 0, 10, 30, 150}},     // TigerLure
                       {6, {0, 0, 5, 25, 150}},      // WaspLure
                       {7, {0, 0, 5, 20, 100}},      // Worms
                       {8, {0, 0, 0, 0, 0}},         // InGameBonus
                       {9, {0, 0, 0, 0, 0}},         // InGameBonus1
                       {11, {0, 10, 50, 500, 4000}}, // Wild
                   },
                   fill);
    ExpectScatterPays(machine, {10, {0, 2, 3, 10, 50}}, {1});
}

} // namespace
