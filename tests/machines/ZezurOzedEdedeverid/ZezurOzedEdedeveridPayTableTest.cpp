// "Zezur Ozed Ededeverid": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/ZezurOzedEdedeverid/ZezurOzedEdedeverid.h"
#include "tests/support/PayTableLines.h"

namespace {

using ZezurOzedEdedeveridPayTable = MachineTest;

TEST_F(ZezurOzedEdedeveridPayTable, EveryPayAsPrinted) {
    PayTableMachine<ZezurOzedEdedeveridSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 9.
    const PayLineFill fill{1, 2, SymbolsOf({16}), 9};
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 25, 75, 200}},
                       {2, {0, 0, 25, 100, 200}},
                       {3, {0, 0, 50, 1000, 2000}},
                       {4, {0, 0, 50, 1000, 2000}},
                       {5, {0, 10, 15, 50, 150}},
                       {6, {2, 5, 100, 1000, 2000}},
                       {7, {0, 0, 20, 50, 200}},
                       {8, {0, 5, 10, 40, 150}},
                   },
                   fill);
    ExpectScatterPays(machine, {9, {0, 0, 3, 25, 100}}, {1});
}

} // namespace
