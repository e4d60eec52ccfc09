// "Vuvodudu": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/Vuvodudu/Vuvodudu.h"
#include "tests/support/PayTableLines.h"

namespace {

using VuvoduduPayTable = MachineTest;

TEST_F(VuvoduduPayTable, EveryPayAsPrinted) {
    PayTableMachine<VuvoduduSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 10.
    const PayLineFill fill{1, 2, SymbolsOf({12}), 10};
    ExpectLinePays(machine,
                   {
                       {1, {0, 2, 20, 100, 500}}, // FrontEnd
                       {2, {0, 0, 2, 40, 150}},   // RearEnd
                       {3, {0, 0, 5, 20, 75}},    // Motor2
                       {4, {0, 2, 20, 100, 500}}, // SkullRing
                       {5, {0, 0, 5, 30, 100}},   // BikersCross
                       {6, {0, 0, 5, 20, 50}},    // TurqBike
                       {7, {0, 0, 10, 50, 200}},  // RedBike
                       {8, {0, 0, 5, 20, 100}},   // Motor1
                       {9, {0, 0, 5, 10, 25}},    // Helmet
                       {10, {0, 0, 0, 0, 0}},     // Scatter
                       {11, {0, 0, 0, 0, 0}},
                       {12, {0, 10, 100, 1000, 5000}}, // Wild
                   },
                   fill);
}

} // namespace
