// "Zire Duzor": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/ZuzaRerir/ZuzaRerir.h"
#include "tests/support/PayTableLines.h"

namespace {

using ZuzaRerirPayTable = MachineTest;

TEST_F(ZuzaRerirPayTable, EveryPayAsPrinted) {
    PayTableMachine<ZuzaRerirSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 9.
    const PayLineFill fill{1, 2, SymbolsOf({11}), 9};
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 5, 20, 100}},       // Jack
                       {2, {0, 0, 10, 20, 150}},      // Queen
                       {3, {0, 0, 10, 30, 200}},      // King
                       {4, {0, 0, 15, 50, 250}},      // Ace
                       {5, {0, 0, 15, 100, 350}},     // Bar
                       {6, {0, 3, 20, 100, 400}},     // Bell
                       {7, {0, 5, 50, 200, 500}},     // Cherry
                       {8, {0, 0, 0, 0, 0}},          // FreeSpin
                       {9, {0, 0, 0, 0, 0}},          // QuickBonus
                       {10, {0, 0, 0, 0, 0}},         // Logo
                       {11, {0, 10, 100, 500, 3000}}, // Wild
                   },
                   fill);
}

} // namespace
