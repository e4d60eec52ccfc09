// "The Works Of Vell": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/Vell/Vell.h"
#include "tests/support/PayTableLines.h"

namespace {

using VellPayTable = MachineTest;

TEST_F(VellPayTable, EveryPayAsPrinted) {
    PayTableMachine<VellSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 9.
    const PayLineFill fill{1, 2, SymbolsOf({12}), 9};
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 5, 15, 150}},     // BlackCat
                       {2, {0, 0, 20, 75, 500}},    // Vell
                       {3, {0, 0, 20, 75, 500}},    // Raven
                       {4, {0, 0, 10, 25, 250}},    // Cask
                       {5, {0, 0, 15, 50, 300}},    // FallOfUsher
                       {6, {0, 0, 5, 20, 200}},     // Lenore
                       {7, {0, 0, 5, 20, 200}},     // PitPendulum
                       {8, {0, 2, 5, 10, 100}},     // Pumpkin
                       {10, {0, 0, 0, 0, 0}},       // BonusRaven
                       {11, {0, 0, 0, 0, 0}},       // TelltaleHeart
                       {12, {0, 0, 50, 250, 2500}}, // Wild
                   },
                   fill);
    ExpectScatterPays(machine, {9, {0, 0, 3, 20, 100}}, {1});
}

} // namespace
