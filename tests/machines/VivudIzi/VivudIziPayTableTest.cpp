// "Divev Ozi": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/VivudIzi/VivudIzi.h"
#include "tests/support/PayTableLines.h"

namespace {

using VivudIziPayTable = MachineTest;

TEST_F(VivudIziPayTable, EveryPayAsPrinted) {
    PayTableMachine<VivudIziSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 9.
    const PayLineFill fill{1, 2, SymbolsOf({11}), 9};
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 10, 40, 150}},      // Fire pot
                       {2, {0, 0, 40, 80, 400}},      // Jewels
                       {3, {0, 0, 10, 25, 150}},      // Lion
                       {4, {0, 0, 40, 80, 400}},      // Logo
                       {5, {0, 0, 5, 10, 50}},        // Mask
                       {6, {0, 0, 20, 75, 250}},      // Pendant
                       {7, {0, 0, 5, 20, 75}},        // Pottery
                       {8, {0, 0, 20, 50, 250}},      // Statue
                       {10, {0, 0, 0, 0, 0}},         // FreeSpins
                       {11, {2, 10, 100, 400, 2000}}, // Sun (wild)
                   },
                   fill);
    ExpectScatterPays(machine, {9, {0, 1, 3, 10, 50}}, {1});
}

} // namespace
