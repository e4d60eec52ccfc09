// "Dereriro": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/CarnivalRemastered/CarnivalRemastered.h"
#include "tests/support/PayTableLines.h"

namespace {

using CarnivalRemasteredPayTable = MachineTest;

TEST_F(CarnivalRemasteredPayTable, EveryPayAsPrinted) {
    PayTableMachine<CarnivalRemasteredSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 9.
    const PayLineFill fill{1, 2, SymbolsOf({11}), 9};
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 25, 80, 200}},      // Big Betty
                       {2, {0, 0, 10, 40, 100}},      // Cotton Candy
                       {3, {2, 10, 25, 100, 500}},    // Ferris Wheel
                       {4, {0, 0, 15, 60, 150}},      // Hot Dog
                       {5, {2, 10, 25, 100, 500}},    // Midway
                       {6, {0, 0, 5, 20, 50}},        // Popcorn
                       {7, {0, 0, 25, 100, 250}},     // Strongman
                       {8, {0, 0, 0, 0, 0}},          // In-Game Bonus
                       {10, {0, 0, 0, 0, 0}},         // Bonus
                       {11, {2, 20, 100, 500, 2500}}, // Wild
                   },
                   fill);
    ExpectScatterPays(machine, {9, {0, 0, 3, 25, 100}}, {1});
}

} // namespace
