// "Doruve": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/Mirage/Mirage.h"
#include "tests/support/PayTableLines.h"

namespace {

using MiragePayTable = MachineTest;

TEST_F(MiragePayTable, EveryPayAsPrinted) {
    PayTableMachine<MirageSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 8.
    const PayLineFill fill{1, 2, SymbolsOf({10}), 8};
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 10, 30, 200}},      // Bongos
                       {2, {0, 3, 20, 100, 400}},     // Dolphin
                       {3, {0, 0, 15, 50, 250}},      // Sailboats
                       {4, {0, 0, 10, 20, 150}},      // Starfish
                       {5, {0, 0, 15, 100, 350}},     // Sunglasses
                       {6, {0, 5, 50, 200, 500}},     // Coconut drink
                       {7, {0, 0, 5, 20, 100}},       // Tropical drink
                       {9, {0, 0, 0, 0, 0}},          // Bonus
                       {10, {0, 10, 100, 500, 3000}}, // Wild
                   },
                   fill);
    ExpectScatterPays(machine, {8, {0, 0, 3, 20, 90}}, {1});
}

} // namespace
