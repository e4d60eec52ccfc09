// "Vavuziri Devo": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/SnowballWars/SnowballWars.h"
#include "tests/support/PayTableLines.h"

namespace {

using SnowballWarsPayTable = MachineTest;

TEST_F(SnowballWarsPayTable, EveryPayAsPrinted) {
    PayTableMachine<SnowballWarsSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 9.
    const PayLineFill fill{1, 2, SymbolsOf({11}), 9};
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 20, 50, 250}},    // Girl
                       {2, {0, 0, 10, 20, 100}},    // Mitten
                       {3, {0, 0, 10, 50, 150}},    // Mug
                       {4, {0, 0, 10, 50, 150}},    // Snowball
                       {5, {0, 5, 20, 75, 1000}},   // SnowballJumper
                       {6, {0, 0, 20, 50, 250}},    // Snowflake
                       {7, {0, 0, 10, 20, 100}},    // Snowman
                       {11, {1, 5, 50, 100, 5000}}, // Wild
                   },
                   fill);
    ExpectScatterPays(machine, {9, {0, 0, 3, 20, 100}}, {1});
}

} // namespace
