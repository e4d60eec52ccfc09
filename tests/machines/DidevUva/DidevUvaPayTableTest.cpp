// "Didev Uva": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/DidevUva/DidevUva.h"
#include "tests/support/PayTableLines.h"

namespace {

using DidevUvaPayTable = MachineTest;

TEST_F(DidevUvaPayTable, EveryPayAsPrinted) {
    PayTableMachine<DidevUvaSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 10.
    const PayLineFill fill{1, 2, SymbolsOf({12}), 10};
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 10, 50, 250}},
                       {2, {0, 2, 5, 25, 100}},
                       {3, {0, 0, 15, 75, 250}},
                       {4, {0, 0, 0, 0, 0}},
                       {5, {0, 0, 15, 150, 400}},
                       {6, {0, 0, 5, 25, 100}},
                       {7, {0, 5, 25, 300, 800}},
                       {8, {0, 0, 5, 50, 100}},
                       {9, {0, 0, 10, 50, 125}},
                       {11, {0, 0, 0, 0, 0}},
                       {12, {0, 10, 200, 1000, 5000}},
                   },
                   fill);
    ExpectScatterPays(machine, {10, {0, 0, 2, 15, 90}}, {1});
}

} // namespace
