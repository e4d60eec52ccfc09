// "Riv Iduvu": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/RivIduvu/RivIduvu.h"
#include "tests/support/PayTableLines.h"

namespace {

using RivIduvuPayTable = MachineTest;

TEST_F(RivIduvuPayTable, EveryPayAsPrinted) {
    PayTableMachine<RivIduvuSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 15.
    const PayLineFill fill{1, 2, SymbolsOf({16}), 15};
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 15, 50, 200}},
                       {2, {0, 0, 50, 250, 1000}},
                       {3, {0, 0, 25, 150, 500}},
                       {4, {0, 0, 15, 100, 250}},
                       {5, {0, 5, 50, 250, 1000}},
                       {6, {0, 2, 5, 20, 100}},
                       {7, {0, 0, 10, 25, 150}},
                       {8, {0, 5, 75, 500, 2500}},
                       {9, {0, 0, 10, 20, 100}},
                       {10, {0, 0, 0, 0, 0}},
                       {11, {0, 0, 0, 0, 0}},
                       {12, {0, 0, 0, 0, 0}},
                       {13, {0, 0, 0, 0, 0}},
                       {14, {0, 0, 0, 0, 0}},
                       {15, {0, 0, 0, 0, 0}},
                       {16, {0, 5, 75, 500, 2500}},
                   },
                   fill);
}

} // namespace
