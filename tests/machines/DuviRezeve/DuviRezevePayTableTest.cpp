// "Duvi Rezeve": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/DuviRezeve/DuviRezeve.h"
#include "tests/support/PayTableLines.h"

namespace {

using DuviRezevePayTable = MachineTest;

TEST_F(DuviRezevePayTable, EveryPayAsPrinted) {
    PayTableMachine<DuviRezeveSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (3 after a run of 1s); a run of wilds on 11.
    const PayLineFill fill{1, 3, SymbolsOf({12}), 11};
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 5, 20, 200}},     // Books
                       {2, {0, 0, 0, 0, 0}},        // Log cabin
                       {3, {0, 2, 5, 10, 100}},     // Stumps
                       {4, {0, 0, 30, 100, 500}},   // Babe's head
                       {5, {0, 0, 10, 25, 250}},    // Flannel
                       {6, {0, 0, 5, 15, 150}},     // Flapjacks
                       {7, {0, 0, 15, 40, 250}},    // Hill
                       {8, {0, 0, 5, 15, 150}},     // Log pile
                       {9, {0, 0, 40, 150, 1000}},  // Paul
                       {10, {0, 0, 0, 0, 0}},       // Bonus
                       {12, {0, 0, 50, 250, 5000}}, // Wild
                   },
                   fill);
    ExpectScatterPays(machine, {11, {0, 0, 3, 10, 50}}, {1});
}

} // namespace
