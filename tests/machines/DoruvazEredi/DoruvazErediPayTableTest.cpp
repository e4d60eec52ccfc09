// "Doruvaz Eredi": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/DoruvazEredi/DoruvazEredi.h"
#include "tests/support/PayTableLines.h"

namespace {

using DoruvazErediPayTable = MachineTest;

TEST_F(DoruvazErediPayTable, EveryPayAsPrinted) {
    PayTableMachine<DoruvazErediSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 10.
    const PayLineFill fill{1, 2, SymbolsOf({11}), 10};
    ExpectLinePays(machine,
                   {
                       {1, {0, 2, 5, 20, 100}},      // Fish
                       {2, {0, 0, 15, 40, 200}},     // Fishing
                       {3, {0, 0, 20, 50, 200}},     // Floaty
                       {4, {0, 0, 50, 150, 400}},    // Leopard seal
                       {5, {0, 5, 50, 200, 500}},    // Polar bear
                       {6, {0, 0, 10, 20, 100}},     // Snow penguin
                       {7, {0, 0, 25, 80, 300}},     // Sunbathe
                       {8, {0, 0, 40, 100, 300}},    // Tux
                       {9, {0, 0, 0, 0, 0}},         // Bonus
                       {11, {2, 10, 75, 400, 2000}}, // Wild
                   },
                   fill);
    ExpectScatterPays(machine, {10, {0, 2, 10, 30, 100}}, {1});
}

} // namespace
