// "Zooland": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/RuzavodIrodazuvuz/RuzavodIrodazuvuz.h"
#include "tests/support/PayTableLines.h"

namespace {

using RuzavodIrodazuvuzPayTable = MachineTest;

TEST_F(RuzavodIrodazuvuzPayTable, EveryPayAsPrinted) {
    PayTableMachine<RuzavodIrodazuvuzSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 8.
    const PayLineFill fill{1, 2, SymbolsOf({9}), 8};
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 20, 75, 250}},     // Ace
                       {2, {0, 0, 20, 50, 200}},     // King
                       {3, {0, 0, 10, 50, 125}},     // Queen
                       {4, {0, 0, 5, 40, 100}},      // Jack
                       {5, {0, 2, 15, 100, 750}},    // Koala
                       {6, {0, 2, 15, 100, 750}},    // Puma
                       {7, {0, 10, 100, 400, 2000}}, // Rhino
                       {9, {0, 0, 0, 0, 2000}},      // Wild
                   },
                   fill);
    ExpectScatterPays(machine, {8, {0, 0, 2, 10, 50}}, {1});
}

} // namespace
