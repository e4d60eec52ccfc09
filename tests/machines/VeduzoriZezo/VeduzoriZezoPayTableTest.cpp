// "Veduzori Zezo": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/VeduzoriZezo/VeduzoriZezo.h"
#include "tests/support/PayTableLines.h"

namespace {

using VeduzoriZezoPayTable = MachineTest;

TEST_F(VeduzoriZezoPayTable, EveryPayAsPrinted) {
    PayTableMachine<VeduzoriZezoSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 10.
    const PayLineFill fill{1, 2, SymbolsOf({14}), 10};
    ExpectLinePays(machine,
                   {
                       {1, {0, 5, 10, 80, 400}},
                       {2, {0, 2, 5, 40, 250}},
                       {3, {0, 5, 15, 100, 500}},
                       {4, {0, 2, 5, 15, 100}},
                       {5, {2, 5, 100, 500, 4000}},
                       {6, {0, 5, 25, 200, 1000}},
                       {7, {0, 2, 25, 200, 1000}},
                       {8, {0, 0, 5, 10, 50}},
                       {9, {0, 0, 0, 0, 0}},
                       {11, {0, 0, 0, 0, 0}},
                       {12, {0, 0, 0, 0, 0}},
                       {13, {0, 0, 0, 0, 0}},
                       {14, {0, 0, 0, 0, 0}},
                   },
                   fill);
    ExpectScatterPays(machine, {10, {0, 0, 2, 25, 100}}, {1});
}

} // namespace
