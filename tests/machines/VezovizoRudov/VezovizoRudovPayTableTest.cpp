// "Vezovizo Rudov": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/VezovizoRudov/VezovizoRudov.h"
#include "tests/support/PayTableLines.h"

namespace {

using VezovizoRudovPayTable = MachineTest;

TEST_F(VezovizoRudovPayTable, EveryPayAsPrinted) {
    PayTableMachine<VezovizoRudovSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 10.
    const PayLineFill fill{1, 2, SymbolsOf({13}), 10};
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 25, 100, 800}},      // Hot
                       {2, {0, 0, 5, 25, 100}},        // Lemon
                       {3, {0, 2, 5, 25, 100}},        // Lemons
                       {4, {0, 0, 10, 50, 125}},       // Milk cow
                       {5, {0, 0, 10, 50, 250}},       // Mower
                       {6, {0, 0, 5, 25, 100}},        // Pitcher
                       {7, {0, 0, 10, 50, 250}},       // Rainy
                       {8, {0, 0, 5, 50, 100}},        // Straws
                       {9, {0, 0, 15, 100, 400}},      // Sunny
                       {10, {0, 0, 0, 0, 0}},          // Sign
                       {11, {0, 0, 0, 0, 0}},          // Lemons bonus
                       {12, {0, 0, 0, 0, 0}},          // Pitcher bonus
                       {13, {0, 10, 200, 2000, 5000}}, // Reggy (wild)
                   },
                   fill);
}

} // namespace
