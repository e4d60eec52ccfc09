// "Dade-D-Urir Remastered": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/DadeDUrirRemastered/DadeDUrirRemastered.h"
#include "tests/support/PayTableLines.h"

namespace {

using DadeDUrirRemasteredPayTable = MachineTest;

TEST_F(DadeDUrirRemasteredPayTable, EveryPayAsPrinted) {
    PayTableMachine<DadeDUrirRemasteredSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 0.
    const PayLineFill fill{1, 2, SymbolsOf({8}), 0};
    ExpectLinePays(machine,
                   {
                       {1, {0, 2, 5, 20, 500}},    // Ball
                       {2, {0, 2, 5, 20, 250}},    // Beer
                       {3, {0, 2, 5, 10, 25}},     // Cherries
                       {4, {0, 2, 5, 20, 100}},    // Fries
                       {5, {0, 2, 5, 10, 50}},     // Seven
                       {6, {0, 5, 20, 100, 2500}}, // Spare
                       {7, {0, 5, 20, 100, 4000}}, // Strike
                       {8, {0, 0, 0, 0, 4000}},    // Wild
                   },
                   fill);
}

} // namespace
