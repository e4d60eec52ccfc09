// "Circus OXU": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/CircusOxu/CircusOxu.h"
#include "tests/support/PayTableLines.h"

namespace {

using CircusOxuPayTable = MachineTest;

TEST_F(CircusOxuPayTable, EveryPayAsPrinted) {
    PayTableMachine<CircusOxuSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 10.
    const PayLineFill fill{1, 2, SymbolsOf({16}), 10};
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 50, 200, 2500}},    // Calliope
                       {2, {0, 0, 10, 30, 100}},      // Cannon
                       {3, {0, 0, 15, 50, 200}},      // Juggler
                       {4, {0, 0, 40, 100, 500}},     // Lion
                       {5, {0, 0, 12, 40, 150}},      // Poodle
                       {6, {0, 2, 8, 20, 75}},        // Ringmaster
                       {7, {0, 0, 30, 75, 400}},      // Seal
                       {8, {0, 0, 20, 60, 300}},      // Tightrope walker
                       {9, {0, 2, 6, 15, 50}},        // Clown
                       {10, {0, 0, 0, 0, 0}},         // scatter and bonus symbols
                       {11, {0, 0, 0, 0, 0}},         // scatter and bonus symbols
                       {12, {0, 0, 0, 0, 0}},         // scatter and bonus symbols
                       {13, {0, 0, 0, 0, 0}},         // scatter and bonus symbols
                       {14, {0, 0, 0, 0, 0}},         // scatter and bonus symbols
                       {15, {0, 0, 0, 0, 0}},         // scatter and bonus symbols
                       {16, {0, 10, 100, 500, 3000}}, // Wild
                   },
                   fill);
}

} // namespace
