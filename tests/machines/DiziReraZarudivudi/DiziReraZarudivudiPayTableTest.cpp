// "Dizi Rera Zarudivudi": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/DiziReraZarudivudi/DiziReraZarudivudi.h"
#include "tests/support/PayTableLines.h"

namespace {

using DiziReraZarudivudiPayTable = MachineTest;

TEST_F(DiziReraZarudivudiPayTable, EveryPayAsPrinted) {
    PayTableMachine<DiziReraZarudivudiSlotGameClass> machine(nullptr, 0);
    // A run ends on 2 (3 after a run of 2s); a run of wilds on 6.
    const PayLineFill fill{2, 3, SymbolsOf({10}), 6};
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 0, 0, 0}},          // Bonus
                       {2, {0, 2, 5, 20, 100}},       // CB
                       {3, {0, 2, 5, 20, 100}},       // Coffee
                       {4, {0, 0, 10, 50, 500}},      // Interstate sign
                       {5, {0, 0, 10, 50, 400}},      // Patrol logo
                       {7, {0, 5, 50, 300, 2500}},    // Shifter
                       {8, {0, 0, 10, 50, 250}},      // Tires
                       {9, {0, 10, 100, 500, 3000}},  // Trucker cab
                       {10, {0, 10, 100, 500, 5000}}, // Wild
                   },
                   fill);
    ExpectScatterPays(machine, {6, {0, 0, 2, 10, 100}}, {2});
}

} // namespace
