// "Dazurar": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/Dazurar/Dazurar.h"
#include "tests/support/PayTableLines.h"

namespace {

using DazurarPayTable = MachineTest;

TEST_F(DazurarPayTable, EveryPayAsPrinted) {
    PayTableMachine<DazurarSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 10.
    const PayLineFill fill{1, 2, SymbolsOf({13}), 10};
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 5, 20, 100}},      // Castle
                       {2, {0, 0, 15, 50, 250}},     // Harker
                       {3, {0, 0, 10, 30, 200}},     // Lucy
                       {4, {0, 0, 20, 100, 400}},    // Mina
                       {5, {0, 0, 10, 20, 150}},     // Renfield
                       {6, {0, 0, 15, 100, 400}},    // VanHelsing
                       {7, {0, 0, 10, 20, 150}},     // Wolf
                       {8, {0, 0, 5, 15, 50}},       // Bat
                       {9, {0, 5, 50, 200, 500}},    // Hypnotize
                       {11, {0, 0, 0, 0, 0}},        // InGameBonus
                       {12, {0, 0, 0, 0, 0}},        // Bonus
                       {13, {0, 5, 50, 1000, 3000}}, // Wild
                   },
                   fill);
    ExpectScatterPays(machine, {10, {0, 0, 3, 25, 100}}, {1});
}

} // namespace
