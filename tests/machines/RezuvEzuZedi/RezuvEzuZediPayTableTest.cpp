// "Rezuv Ezu Zedi": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/RezuvEzuZedi/RezuvEzuZedi.h"
#include "tests/support/PayTableLines.h"

namespace {

using RezuvEzuZediPayTable = MachineTest;

TEST_F(RezuvEzuZediPayTable, EveryPayAsPrinted) {
    PayTableMachine<RezuvEzuZediSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 9.
    const PayLineFill fill{1, 2, SymbolsOf({12, 13}), 9};
    ExpectLinePays(machine,
                   {
                       {1, {0, 2, 5, 20, 100}},        // Blue curtain
                       {2, {0, 0, 40, 100, 300}},      // Boxer
                       {3, {0, 0, 25, 50, 200}},       // Clown
                       {4, {0, 0, 30, 75, 250}},       // Comedian
                       {5, {0, 0, 45, 200, 400}},      // Girl
                       {6, {0, 0, 10, 30, 100}},       // Green curtain
                       {7, {0, 5, 50, 250, 1000}},     // Hunk
                       {8, {0, 0, 20, 40, 150}},       // Squirrel
                       {10, {0, 0, 0, 0, 0}},          // Bonus
                       {11, {0, 0, 0, 0, 0}},          // Fast Cash bonus
                       {12, {0, 0, 0, 0, 0}},          // 2X wild
                       {13, {0, 10, 100, 1000, 5000}}, // Wild
                   },
                   fill);
    ExpectScatterPays(machine, {9, {0, 0, 10, 25, 100}}, {1});
}

} // namespace
