// "Raror Oviv": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/RarorOviv/RarorOviv.h"
#include "tests/support/PayTableLines.h"

namespace {

using RarorOvivPayTable = MachineTest;

TEST_F(RarorOvivPayTable, EveryPayAsPrinted) {
    PayTableMachine<RarorOvivSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 11.
    const PayLineFill fill{1, 2, SymbolsOf({}), 11};
    ExpectLinePays(machine,
                   {
                       {1, {0, 2, 20, 100, 500}},     // Bottle
                       {2, {0, 0, 5, 40, 150}},       // Car
                       {3, {0, 0, 5, 20, 50}},        // Gems
                       {4, {0, 2, 20, 100, 500}},     // Mansion
                       {5, {0, 0, 5, 20, 75}},        // Safe
                       {6, {0, 0, 5, 20, 100}},       // Stock ticker
                       {7, {0, 0, 5, 30, 100}},       // Caviar
                       {8, {0, 10, 100, 1000, 5000}}, // Street sign
                       {9, {0, 0, 5, 10, 25}},        // Top hat
                       {10, {0, 0, 10, 50, 200}},     // Zeppelin
                       {12, {0, 0, 0, 0, 0}},         // Bonus
                   },
                   fill);
    ExpectScatterPays(machine, {11, {0, 0, 2, 20, 100}}, {1});
}

} // namespace
