// "Vaduv Izid": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/PolloLoco/PolloLoco.h"
#include "tests/support/PayTableLines.h"

namespace {

using PolloLocoPayTable = MachineTest;

TEST_F(PolloLocoPayTable, EveryPayAsPrinted) {
    PayTableMachine<PolloLocoSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 10.
    const PayLineFill fill{1, 2, SymbolsOf({13}), 10};
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 15, 50, 250}},     // Announcer
                       {2, {0, 0, 20, 100, 400}},    // BadCockOne
                       {3, {0, 0, 15, 100, 400}},    // BadCockTwo
                       {4, {0, 5, 40, 200, 500}},    // GoodCock
                       {5, {0, 0, 10, 30, 200}},     // Hen
                       {6, {0, 0, 10, 20, 150}},     // Ticket
                       {7, {0, 0, 5, 20, 100}},      // ChickenFeed
                       {8, {0, 0, 10, 20, 150}},     // Prize
                       {9, {0, 0, 5, 15, 50}},       // Siesta
                       {13, {2, 5, 60, 1000, 3000}}, // Wild (leading wilds)
                   },
                   fill);
    ExpectScatterPays(machine, {10, {0, 2, 5, 10, 50}}, {1});
}

} // namespace
