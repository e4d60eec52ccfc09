// "Voraz: Episode I": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/Space/Space.h"
#include "tests/support/PayTableLines.h"

namespace {

using SpacePayTable = MachineTest;

TEST_F(SpacePayTable, EveryPayAsPrinted) {
    PayTableMachine<SpaceSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 10.
    const PayLineFill fill{1, 2, SymbolsOf({11}), 10};
    // The spin's scatter multiplier at x1.
    machine.scatterMultiplierIndex = 0;
    ExpectLinePays(machine,
                   {
                       {1, {0, 5, 70, 100, 500}},    // Asteroid
                       {2, {0, 0, 30, 60, 350}},     // DarkEvil
                       {3, {0, 0, 5, 40, 100}},      // Droid
                       {4, {0, 0, 5, 40, 100}},      // Logo
                       {5, {0, 0, 20, 50, 300}},     // OldSchool
                       {6, {0, 0, 50, 70, 500}},     // RayGun
                       {7, {0, 0, 10, 50, 200}},     // Sabers
                       {8, {1, 5, 90, 250, 2000}},   // Station
                       {11, {1, 5, 100, 500, 2500}}, // Wild
                   },
                   fill);
    ExpectScatterPays(machine, {10, {0, 0, 3, 25, 100}}, {1});
}

} // namespace
