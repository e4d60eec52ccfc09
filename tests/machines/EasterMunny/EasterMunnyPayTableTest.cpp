// "Dozaru Vizez": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/EasterMunny/EasterMunny.h"
#include "tests/support/PayTableLines.h"

namespace {

using EasterMunnyPayTable = MachineTest;

TEST_F(EasterMunnyPayTable, EveryPayAsPrinted) {
    PayTableMachine<EasterMunnySlotGameClass> machine(nullptr, 0);
    // A run ends on 3 (4 after a run of 3s); a run of wilds on 10. Symbols 1, 2 and 5 are kept out of
    // the filling: any mixture of them makes the mixed pay.
    const PayLineFill fill{3, 4, SymbolsOf({11}), 10};
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 40, 100, 2500}}, // Bunny
                       {2, {0, 0, 25, 50, 300}},   // Chick
                       {3, {0, 0, 10, 25, 150}},   // ChocolateBunny
                       {4, {0, 0, 5, 10, 50}},     // Cross
                       {5, {0, 0, 20, 45, 200}},   // Duckling
                       {6, {0, 0, 10, 25, 100}},   // EasterBasket
                       {7, {0, 0, 2, 5, 25}},      // EasterLilly
                       {8, {0, 0, 5, 10, 50}},     // Eggs
                       {9, {0, 0, 0, 0, 0}},       // Bonus
                       {11, {2, 5, 10, 50, 1000}}, // Wild
                   },
                   fill);
    ExpectScatterPays(machine, {10, {0, 0, 7, 17, 77}}, {3});
}

} // namespace
