// "V'Ozu Zira": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/VOzuZira/VOzuZira.h"
#include "tests/support/PayTableLines.h"

namespace {

using VOzuZiraPayTable = MachineTest;

TEST_F(VOzuZiraPayTable, EveryPayAsPrinted) {
    PayTableMachine<VOzuZiraSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 11.
    const PayLineFill fill{1, 2, SymbolsOf({12}), 11};
    ExpectLinePays(machine,
                   {
                       {1, {0, 5, 25, 100, 800}},      // Aboriginee
                       {2, {0, 0, 15, 100, 400}},      // Dingo
                       {3, {0, 2, 5, 25, 100}},        // Flag
                       {4, {0, 0, 5, 25, 100}},        // GreatBarrierReef
                       {5, {0, 0, 10, 50, 125}},       // Hat
                       {6, {0, 0, 10, 75, 250}},       // Kangaroo
                       {7, {0, 0, 10, 60, 250}},       // Koala
                       {8, {0, 0, 5, 25, 100}},        // OperaHouse
                       {9, {0, 0, 5, 50, 100}},        // Platypus
                       {12, {0, 10, 200, 1000, 5000}}, // Wild
                   },
                   fill);
    ExpectScatterPays(machine, {11, {0, 0, 2, 10, 100}}, {1});
}

} // namespace
