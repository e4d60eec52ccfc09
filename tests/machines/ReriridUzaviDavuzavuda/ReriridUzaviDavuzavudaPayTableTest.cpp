// "Balloon Blitz": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/ReriridUzaviDavuzavuda/ReriridUzaviDavuzavuda.h"
#include "tests/support/PayTableLines.h"

namespace {

using ReriridUzaviDavuzavudaPayTable = MachineTest;

TEST_F(ReriridUzaviDavuzavudaPayTable, EveryPayAsPrinted) {
    PayTableMachine<ReriridUzaviDavuzavudaSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 8.
    const PayLineFill fill{1, 2, SymbolsOf({10}), 8};
    ExpectLinePays(machine,
                   {
                       {1, {0, 2, 5, 15, 75}},       // Gift1
                       {2, {0, 5, 10, 25, 100}},     // Box2
                       {3, {0, 0, 15, 60, 200}},     // Gift3
                       {4, {0, 0, 60, 500, 2500}},   // Car
                       {5, {0, 0, 50, 100, 500}},    // CashRegister
                       {6, {0, 0, 25, 150, 275}},    // Clown
                       {7, {0, 0, 15, 60, 200}},     // Dart
                       {9, {0, 0, 0, 0, 0}},         // Bonus
                       {10, {0, 0, 75, 1000, 5000}}, // Crosshairs (wild)
                   },
                   fill);
    ExpectScatterPays(machine, {8, {0, 0, 2, 10, 100}}, {1});
}

} // namespace
