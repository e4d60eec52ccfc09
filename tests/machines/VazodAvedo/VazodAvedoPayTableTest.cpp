// "Vazod Avedo": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/VazodAvedo/VazodAvedo.h"
#include "tests/support/PayTableLines.h"

namespace {

using VazodAvedoPayTable = MachineTest;

TEST_F(VazodAvedoPayTable, EveryPayAsPrinted) {
    PayTableMachine<VazodAvedoSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 9.
    const PayLineFill fill{1, 2, SymbolsOf({11}), 9};
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 20, 60, 350}},    // Ace
                       {2, {0, 0, 5, 20, 200}},     // Bass drum
                       {3, {0, 2, 5, 10, 100}},     // Bongos
                       {4, {0, 0, 5, 15, 150}},     // Flower
                       {5, {0, 0, 5, 20, 200}},     // High drum
                       {6, {0, 0, 15, 50, 300}},    // King
                       {7, {0, 0, 20, 75, 500}},    // Logo
                       {8, {0, 0, 10, 25, 250}},    // Queen
                       {10, {0, 0, 0, 0, 0}},       // Bonus
                       {11, {0, 0, 50, 250, 2500}}, // Wild
                   },
                   fill);
    ExpectScatterPays(machine, {9, {0, 0, 3, 15, 100}}, {1});
}

} // namespace
