// "Redizid Izize Varedivivo": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/VaridizErazeVadadozidi/VaridizErazeVadadozidi.h"
#include "tests/support/PayTableLines.h"

namespace {

using VaridizErazeVadadozidiPayTable = MachineTest;

TEST_F(VaridizErazeVadadozidiPayTable, EveryPayAsPrinted) {
    PayTableMachine<VaridizErazeVadadozidiSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 9.
    const PayLineFill fill{1, 2, SymbolsOf({11}), 9};
    ExpectLinePays(machine,
                   {
                       {1, {0, 2, 25, 100, 250}},    // Books
                       {2, {0, 0, 10, 50, 200}},     // Cat
                       {3, {0, 0, 10, 50, 150}},     // Fan
                       {4, {0, 0, 10, 25, 150}},     // Hat
                       {5, {0, 2, 50, 150, 500}},    // Phone
                       {6, {0, 2, 75, 500, 1000}},   // Scooter
                       {7, {0, 2, 50, 150, 500}},    // Trophy
                       {8, {0, 5, 100, 1000, 5000}}, // Watch
                       {10, {0, 0, 0, 0, 0}},        // Bonus
                       {11, {0, 0, 0, 0, 0}},        // Wild
                   },
                   fill);
    ExpectScatterPays(machine, {9, {0, 0, 2, 10, 50}}, {1});
}

} // namespace
