// "Vozoredudo": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/VozoredudoRemastered/VozoredudoRemastered.h"
#include "tests/support/PayTableLines.h"

namespace {

using VozoredudoRemasteredPayTable = MachineTest;

TEST_F(VozoredudoRemasteredPayTable, EveryPayAsPrinted) {
    PayTableMachine<VozoredudoRemasteredSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 9.
    const PayLineFill fill{1, 2, SymbolsOf({}), 9};
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 10, 20, 150}},     // Ace
                       {2, {0, 0, 10, 20, 100}},     // King
                       {3, {0, 0, 5, 20, 100}},      // Queen
                       {4, {0, 0, 5, 20, 100}},      // Jack
                       {5, {0, 5, 20, 100, 1000}},   // BlackCat
                       {6, {0, 0, 20, 50, 200}},     // CrystalBall
                       {7, {0, 5, 100, 1000, 2000}}, // Hat
                       {8, {0, 5, 20, 100, 1000}},   // Potion
                   },
                   fill);
    ExpectScatterPays(machine, {9, {0, 0, 2, 10, 100}}, {1});
}

} // namespace
