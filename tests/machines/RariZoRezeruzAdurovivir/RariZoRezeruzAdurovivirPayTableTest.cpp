// "Rudi Re Varided Remastered": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/RariZoRezeruzAdurovivir/RariZoRezeruzAdurovivir.h"
#include "tests/support/PayTableLines.h"

namespace {

using RariZoRezeruzAdurovivirPayTable = MachineTest;

TEST_F(RariZoRezeruzAdurovivirPayTable, EveryPayAsPrinted) {
    PayTableMachine<RariZoRezeruzAdurovivirSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 9.
    const PayLineFill fill{1, 2, SymbolsOf({}), 9};
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 10, 40, 100}},     // Ace
                       {2, {0, 0, 5, 20, 50}},       // King
                       {3, {2, 20, 100, 500, 2500}}, // Cash
                       {4, {2, 10, 25, 100, 500}},   // False
                       {5, {0, 0, 25, 100, 250}},    // Globe
                       {6, {0, 0, 25, 80, 200}},     // HistoryBook
                       {7, {0, 0, 15, 60, 150}},     // TFScale
                       {8, {2, 10, 25, 100, 500}},   // True
                       {10, {0, 0, 0, 0, 0}},        // Logo
                   },
                   fill);
    ExpectScatterPays(machine, {9, {0, 0, 5, 10, 75}}, {1});
}

} // namespace
