// "Divaz Evi Remastered": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/PizzaPieRemastered/PizzaPieRemastered.h"
#include "tests/support/PayTableLines.h"

namespace {

using PizzaPieRemasteredPayTable = MachineTest;

TEST_F(PizzaPieRemasteredPayTable, EveryPayAsPrinted) {
    PayTableMachine<PizzaPieRemasteredSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 10.
    const PayLineFill fill{1, 2, SymbolsOf({12}), 10};
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 10, 50, 150}},      // BellPepper
                       {2, {0, 0, 10, 75, 200}},      // BreadSticks
                       {3, {0, 0, 5, 25, 100}},       // Garlic
                       {4, {0, 0, 50, 200, 500}},     // Pepperoni
                       {5, {0, 0, 75, 500, 2000}},    // PizzaBoxed
                       {6, {0, 2, 5, 25, 100}},       // PizzaCutter
                       {7, {0, 0, 25, 100, 250}},     // Shakers
                       {8, {2, 10, 100, 1000, 4500}}, // Slice
                       {9, {0, 0, 75, 500, 1000}},    // Tomato
                   },
                   fill);
    ExpectScatterPays(machine, {10, {0, 0, 2, 10, 50}}, {1});
}

} // namespace
