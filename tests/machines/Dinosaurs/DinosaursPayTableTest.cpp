// "Zuvuzadod": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/Dinosaurs/Dinosaurs.h"
#include "tests/support/PayTableLines.h"

namespace {

using DinosaursPayTable = MachineTest;

TEST_F(DinosaursPayTable, EveryPayAsPrinted) {
    PayTableMachine<DinosaursSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 7.
    const PayLineFill fill{1, 2, SymbolsOf({10}), 7};
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 10, 20, 30}},       // Bronto
                       {2, {0, 0, 5, 10, 15}},        // Dimetro
                       {3, {0, 0, 5, 10, 15}},        // Nest
                       {4, {0, 0, 2, 4, 6}},          // Parasaur
                       {5, {0, 0, 10, 20, 30}},       // Ptero
                       {6, {0, 0, 30, 60, 90}},       // Raptor
                       {7, {0, 0, 0, 0, 0}},          // Special
                       {8, {0, 0, 20, 40, 60}},       // Stego
                       {9, {0, 0, 150, 300, 450}},    // Trike
                       {10, {0, 0, 300, 1500, 3500}}, // Wild (on a line)
                   },
                   fill);
}

} // namespace
