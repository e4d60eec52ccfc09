// "Dedivu' Dudirod": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/DedivuDudirod/DedivuDudirod.h"
#include "tests/support/PayTableLines.h"

namespace {

using DedivuDudirodPayTable = MachineTest;

TEST_F(DedivuDudirodPayTable, EveryPayAsPrinted) {
    PayTableMachine<DedivuDudirodSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 10.
    const PayLineFill fill{1, 2, SymbolsOf({13}), 10};
    ExpectLinePays(machine,
                   {
                       {1, {0, 10, 100, 1000, 5000}}, // Captain
                       {2, {0, 2, 5, 20, 100}},       // Grouper
                       {3, {0, 0, 30, 100, 1000}},    // Pelican
                       {4, {0, 0, 20, 50, 300}},      // Preserver
                       {5, {0, 0, 25, 70, 500}},      // Seagull
                       {6, {0, 5, 10, 20, 100}},      // Sextant
                       {7, {0, 0, 50, 200, 1500}},    // Tuna
                       {8, {0, 0, 10, 40, 200}},      // Whale
                       {9, {0, 0, 10, 30, 150}},      // Sailfish
                   },
                   fill);
    ExpectScatterPays(machine, {10, {0, 0, 3, 10, 75}}, {1});
}

} // namespace
