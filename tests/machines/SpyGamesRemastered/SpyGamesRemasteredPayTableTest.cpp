// "Daz Oreze Remastered": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/SpyGamesRemastered/SpyGamesRemastered.h"
#include "tests/support/PayTableLines.h"

namespace {

using SpyGamesRemasteredPayTable = MachineTest;

TEST_F(SpyGamesRemasteredPayTable, EveryPayAsPrinted) {
    PayTableMachine<SpyGamesRemasteredSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 10.
    const PayLineFill fill{1, 2, SymbolsOf({11}), 10};
    ExpectLinePays(machine,
                   {
                       {1, {0, 2, 15, 100, 750}},   // Camera
                       {2, {0, 2, 15, 100, 750}},   // Case
                       {3, {0, 2, 30, 200, 2000}},  // Gun
                       {4, {0, 0, 10, 50, 125}},    // Jack
                       {5, {0, 0, 20, 75, 250}},    // King
                       {6, {0, 0, 20, 50, 200}},    // Queen
                       {7, {0, 0, 5, 40, 100}},     // Ten
                       {11, {0, 2, 30, 200, 2000}}, // Wild
                   },
                   fill);
    ExpectScatterPays(machine, {10, {0, 0, 2, 10, 50}}, {1});
}

} // namespace
