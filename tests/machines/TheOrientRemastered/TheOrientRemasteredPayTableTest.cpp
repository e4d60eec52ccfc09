// "Dad Edovoz Remastered": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/TheOrientRemastered/TheOrientRemastered.h"
#include "tests/support/PayTableLines.h"

namespace {

using TheOrientRemasteredPayTable = MachineTest;

TEST_F(TheOrientRemasteredPayTable, EveryPayAsPrinted) {
    PayTableMachine<TheOrientRemasteredSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 9.
    const PayLineFill fill{1, 2, SymbolsOf({10}), 9};
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 10, 25, 200}},    // Calligraphy
                       {2, {0, 5, 50, 1000, 5000}}, // Dragon
                       {3, {0, 5, 50, 125, 500}},   // GreatWall
                       {4, {0, 0, 10, 25, 200}},    // Scroll
                       {5, {0, 0, 15, 50, 250}},    // Sushi
                       {6, {0, 0, 10, 100, 400}},   // Tiger
                       {7, {0, 0, 15, 50, 250}},    // Wave
                       {8, {0, 0, 20, 100, 400}},   // Woman
                   },
                   fill);
    ExpectScatterPays(machine, {9, {0, 0, 2, 10, 50}}, {1});
}

} // namespace
