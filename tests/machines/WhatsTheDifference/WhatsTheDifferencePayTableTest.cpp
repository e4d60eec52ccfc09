// "Davu'r Uze Zeruvidozu": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/WhatsTheDifference/WhatsTheDifference.h"
#include "tests/support/PayTableLines.h"

namespace {

using WhatsTheDifferencePayTable = MachineTest;

TEST_F(WhatsTheDifferencePayTable, EveryPayAsPrinted) {
    PayTableMachine<WhatsTheDifferenceSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 9.
    const PayLineFill fill{1, 2, SymbolsOf({11, 12}), 9};
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 50, 100, 1000}},     // 3-D glasses
                       {2, {0, 0, 20, 50, 150}},       // ace
                       {3, {0, 0, 5, 10, 50}},         // jack
                       {4, {0, 0, 10, 40, 100}},       // king
                       {5, {0, 0, 20, 70, 400}},       // mascot
                       {6, {0, 0, 30, 100, 750}},      // mask
                       {7, {0, 0, 5, 15, 75}},         // queen
                       {8, {0, 0, 75, 250, 1500}},     // camera
                       {10, {0, 0, 0, 0, 0}},          // bonus
                       {11, {0, 0, 0, 0, 0}},          // doubling wild
                       {12, {0, 25, 100, 1000, 5000}}, // wild
                   },
                   fill);
    ExpectScatterPays(machine, {9, {0, 1, 3, 20, 100}}, {1});
}

} // namespace
