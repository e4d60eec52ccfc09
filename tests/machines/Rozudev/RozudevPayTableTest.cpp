// "Rozudev": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/Rozudev/Rozudev.h"
#include "tests/support/PayTableLines.h"

namespace {

using RozudevPayTable = MachineTest;

TEST_F(RozudevPayTable, EveryPayAsPrinted) {
    PayTableMachine<RozudevSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 9.
    const PayLineFill fill{1, 2, SymbolsOf({11}), 9};
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 15, 50, 200}},    // Catfish
                       {2, {0, 0, 10, 30, 150}},    // Crawdads
                       {3, {0, 0, 15, 100, 300}},   // Egret
                       {4, {0, 5, 50, 200, 500}},   // Gator
                       {5, {0, 2, 5, 20, 50}},      // Shack
                       {6, {0, 0, 20, 120, 400}},   // Snake
                       {7, {0, 0, 5, 20, 75}},      // Turtle
                       {8, {0, 0, 10, 20, 100}},    // Dragonflies
                       {11, {2, 5, 50, 400, 1000}}, // Wild (leading wilds)
                   },
                   fill);
    ExpectScatterPays(machine, {9, {0, 0, 5, 20, 80}}, {1});
}

} // namespace
