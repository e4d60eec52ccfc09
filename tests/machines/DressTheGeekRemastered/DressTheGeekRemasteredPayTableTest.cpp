// "Zizir Ore Vevi Remastered": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/DressTheGeekRemastered/DressTheGeekRemastered.h"
#include "tests/support/PayTableLines.h"

namespace {

using DressTheGeekRemasteredPayTable = MachineTest;

TEST_F(DressTheGeekRemasteredPayTable, EveryPayAsPrinted) {
    PayTableMachine<DressTheGeekRemasteredSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 9.
    const PayLineFill fill{1, 2, SymbolsOf({11}), 9};
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 5, 25, 100}},      // BowTie
                       {2, {0, 0, 25, 100, 250}},    // Chess
                       {3, {0, 2, 10, 100, 300}},    // Console
                       {4, {0, 5, 10, 100, 500}},    // Calculator
                       {5, {0, 0, 5, 25, 100}},      // Organizer
                       {6, {0, 0, 10, 50, 150}},     // Pizza
                       {7, {0, 0, 25, 50, 150}},     // Robot
                       {8, {0, 0, 50, 100, 250}},    // TapePlayer
                       {10, {0, 0, 0, 0, 0}},        // Logo
                       {11, {0, 10, 50, 500, 5000}}, // Geek
                   },
                   fill);
    ExpectScatterPays(machine, {9, {0, 0, 5, 20, 50}}, {1});
}

} // namespace
