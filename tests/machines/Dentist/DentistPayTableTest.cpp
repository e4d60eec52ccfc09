// "Dededov Idizara": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/Dentist/Dentist.h"
#include "tests/support/PayTableLines.h"

namespace {

using DentistPayTable = MachineTest;

TEST_F(DentistPayTable, EveryPayAsPrinted) {
    PayTableMachine<DentistSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 10.
    const PayLineFill fill{1, 2, SymbolsOf({13}), 10};
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 20, 50, 200}},     // Bill
                       {2, {0, 0, 25, 75, 400}},     // Dentist
                       {3, {0, 0, 20, 50, 200}},     // Drill
                       {4, {0, 5, 50, 200, 800}},    // Floss
                       {5, {0, 0, 10, 25, 100}},     // Mouthwash
                       {6, {0, 3, 50, 150, 700}},    // Numbolin
                       {7, {0, 0, 10, 25, 100}},     // Patient
                       {8, {0, 2, 40, 100, 600}},    // Teeth
                       {9, {0, 0, 5, 20, 100}},      // Toothpaste
                       {11, {0, 0, 0, 0, 0}},        // Cavity
                       {12, {0, 0, 0, 0, 0}},        // Bonus
                       {13, {0, 10, 75, 500, 5000}}, // Wild
                   },
                   fill);
    ExpectScatterPays(machine, {10, {0, 0, 3, 25, 100}}, {1});
}

} // namespace
