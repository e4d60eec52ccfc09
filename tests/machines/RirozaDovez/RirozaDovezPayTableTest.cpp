// "Zadode Vizuv": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/RirozaDovez/RirozaDovez.h"
#include "tests/support/PayTableLines.h"

namespace {

using RirozaDovezPayTable = MachineTest;

TEST_F(RirozaDovezPayTable, EveryPayAsPrinted) {
    PayTableMachine<RirozaDovezSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 9.
    const PayLineFill fill{1, 2, SymbolsOf({10}), 9};
    // The Moon's line pays at a moon multiplier of 1.
    machine.moonMultiplier = 1;
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 10, 20, 150}},     // Beef cuts
                       {2, {0, 5, 50, 200, 500}},    // Chewing
                       {3, {0, 0, 20, 100, 400}},    // Cow tail
                       {4, {0, 0, 15, 100, 400}},    // Mad cow
                       {5, {0, 3, 5, 20, 75}},       // Milking
                       {6, {0, 0, 5, 20, 75}},       // Moon (x moon multiplier)
                       {7, {0, 0, 15, 50, 250}},     // UFO
                       {8, {0, 0, 0, 0, 0}},         // Bonus
                       {10, {1, 5, 50, 1000, 3000}}, // Wild
                   },
                   fill);
    ExpectScatterPays(machine, {9, {0, 0, 5, 25, 125}}, {1});
}

} // namespace
