// "Vurodo": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/Vurodo/Vurodo.h"
#include "tests/support/PayTableLines.h"

namespace {

using VurodoPayTable = MachineTest;

TEST_F(VurodoPayTable, EveryPayAsPrinted) {
    PayTableMachine<VurodoSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 10.
    const PayLineFill fill{1, 2, SymbolsOf({11}), 10};
    // The tarot symbols 5 to 8 at their first multiplier, x1.
    std::fill(std::begin(machine.tarotMultiplierIndex), std::end(machine.tarotMultiplierIndex), 0);
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 5, 25, 100}},
                       {2, {0, 0, 10, 40, 150}},
                       {3, {0, 0, 5, 25, 100}},
                       {4, {0, 0, 15, 50, 200}},
                       {5, {0, 0, 50, 100, 500}},
                       {6, {0, 0, 20, 75, 250}},
                       {7, {0, 0, 50, 100, 500}},
                       {8, {0, 0, 20, 50, 250}},
                       {9, {0, 0, 0, 0, 0}},
                       {11, {2, 10, 100, 400, 2000}},
                   },
                   fill);
    // At their third multiplier the tarot symbols pay three times.
    std::fill(std::begin(machine.tarotMultiplierIndex), std::end(machine.tarotMultiplierIndex), 2);
    ExpectLinePays(machine,
                   {
                       {5, {0, 0, 50, 100, 500}},
                       {6, {0, 0, 20, 75, 250}},
                       {7, {0, 0, 50, 100, 500}},
                       {8, {0, 0, 20, 50, 250}},
                   },
                   fill, 3);
    ExpectScatterPays(machine, {10, {0, 0, 5, 20, 100}}, {1});
}

} // namespace
