// "Rodidazi Vedi": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/RodidaziVediRemastered/RodidaziVediRemastered.h"
#include "tests/support/PayTableLines.h"

namespace {

using RodidaziVediRemasteredPayTable = MachineTest;

TEST_F(RodidaziVediRemasteredPayTable, EveryPayAsPrinted) {
    PayTableMachine<RodidaziVediRemasteredSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 11.
    const PayLineFill fill{1, 2, SymbolsOf({13}), 11};
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 10, 40, 200}},      // BlackCat
                       {2, {0, 2, 5, 20, 100}},       // Cauldron
                       {3, {0, 0, 15, 100, 300}},     // Cave
                       {4, {0, 0, 20, 200, 400}},     // Coffin
                       {5, {0, 0, 10, 30, 150}},      // Rat
                       {6, {0, 0, 15, 50, 250}},      // Scarecrow
                       {7, {0, 5, 30, 250, 1000}},    // Skull
                       {8, {0, 2, 5, 10, 50}},        // Spider
                       {9, {0, 0, 5, 20, 100}},       // Tree
                       {13, {0, 10, 100, 800, 2500}}, // Wild
                   },
                   fill);
    ExpectScatterPays(machine, {11, {0, 0, 3, 15, 75}}, {1});
}

} // namespace
