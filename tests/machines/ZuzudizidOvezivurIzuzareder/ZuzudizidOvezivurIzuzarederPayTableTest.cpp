// "Zivozazuv Uzedivod Eruzidovor": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/ZuzudizidOvezivurIzuzareder/ZuzudizidOvezivurIzuzareder.h"
#include "tests/support/PayTableLines.h"

namespace {

using ZuzudizidOvezivurIzuzarederPayTable = MachineTest;

TEST_F(ZuzudizidOvezivurIzuzarederPayTable, EveryPayAsPrinted) {
    PayTableMachine<ZuzudizidOvezivurIzuzarederSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 9.
    const PayLineFill fill{1, 2, SymbolsOf({12}), 9};
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 10, 40, 150}},       // Beer bottle and mug
                       {2, {0, 2, 25, 75, 250}},       // Dark beer
                       {3, {0, 0, 20, 50, 200}},       // Keg
                       {4, {0, 0, 10, 40, 100}},       // Light beer
                       {5, {0, 2, 25, 50, 250}},       // Pale beer
                       {6, {0, 2, 25, 200, 500}},      // Pints
                       {7, {0, 2, 50, 250, 500}},      // Stout
                       {8, {0, 0, 20, 50, 150}},       // Wine
                       {10, {0, 0, 0, 0, 0}},          // Bonus1
                       {11, {0, 0, 0, 0, 0}},          // Bonus2
                       {12, {2, 10, 100, 1000, 2500}}, // Wild
                   },
                   fill);
    ExpectScatterPays(machine, {9, {0, 0, 3, 25, 100}}, {1});
}

} // namespace
