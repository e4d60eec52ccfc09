// "David Avuva Remastered": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/ShadyAcresRemastered/ShadyAcresRemastered.h"
#include "tests/support/PayTableLines.h"

namespace {

using ShadyAcresRemasteredPayTable = MachineTest;

TEST_F(ShadyAcresRemasteredPayTable, EveryPayAsPrinted) {
    PayTableMachine<ShadyAcresRemasteredSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 9.
    const PayLineFill fill{1, 2, SymbolsOf({11}), 9};
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 20, 100, 400}},   // Bubba
                       {2, {0, 0, 15, 50, 250}},    // Dog
                       {3, {0, 0, 10, 25, 200}},    // Flamingo
                       {4, {0, 0, 15, 50, 250}},    // ForSale
                       {5, {0, 0, 10, 25, 200}},    // Horseshoes
                       {6, {0, 0, 10, 100, 400}},   // Trailer
                       {7, {0, 5, 50, 125, 500}},   // Woman
                       {8, {0, 0, 5, 20, 100}},     // Gnome
                       {11, {0, 5, 50, 500, 5000}}, // Wild
                   },
                   fill);
    ExpectScatterPays(machine, {9, {0, 1, 3, 5, 10}}, {1});
}

} // namespace
