// "Diruda": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/Sultan/Sultan.h"
#include "tests/support/PayTableLines.h"

namespace {

using SultanPayTable = MachineTest;

TEST_F(SultanPayTable, EveryPayAsPrinted) {
    PayTableMachine<SultanSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 11.
    const PayLineFill fill{1, 2, SymbolsOf({12}), 11};
    ExpectLinePays(machine,
                   {
                       {1, {0, 2, 5, 25, 100}},       // OilLamp
                       {2, {0, 2, 5, 25, 100}},       // Turban
                       {3, {0, 2, 5, 30, 125}},       // Woman
                       {4, {0, 2, 5, 35, 150}},       // Tiger
                       {5, {0, 0, 10, 50, 200}},      // Palace
                       {6, {0, 0, 10, 50, 200}},      // SultanLogo
                       {7, {0, 0, 10, 50, 250}},      // Gobblet
                       {8, {0, 2, 20, 100, 400}},     // Jewels
                       {9, {0, 2, 20, 100, 500}},     // Crown
                       {12, {0, 10, 100, 750, 5000}}, // 2X wild tent
                   },
                   fill);
    // No other symbol shows three times, so only the SultanWinks pay anywhere.
    ExpectScatterPays(machine, {11, {0, 0, 5, 20, 100}}, {1, 2, 3, 4, 5, 6, 7, 8, 9});
}

} // namespace
