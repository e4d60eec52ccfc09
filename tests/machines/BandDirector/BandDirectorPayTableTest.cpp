// "Zozu Vadeduru": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/BandDirector/BandDirector.h"
#include "tests/support/PayTableLines.h"

namespace {

using BandDirectorPayTable = MachineTest;

TEST_F(BandDirectorPayTable, EveryPayAsPrinted) {
    PayTableMachine<BandDirectorSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 9.
    const PayLineFill fill{1, 2, SymbolsOf({11}), 9};
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 40, 100, 300}},    // Clarinet
                       {2, {0, 0, 10, 20, 100}},     // Clefs
                       {3, {0, 0, 25, 80, 300}},     // Flute
                       {4, {0, 0, 20, 50, 200}},     // Metronome
                       {5, {0, 0, 15, 40, 200}},     // Note paper
                       {6, {0, 0, 50, 150, 400}},    // Trombone
                       {7, {0, 5, 50, 200, 500}},    // Trumpet
                       {8, {0, 2, 5, 20, 100}},      // Tuning fork
                       {10, {0, 0, 0, 0, 0}},        // Zozu Vadeduru
                       {11, {2, 10, 75, 400, 2000}}, // Snare drum (wild)
                   },
                   fill);
    ExpectScatterPays(machine, {9, {0, 2, 5, 20, 100}}, {1});
}

} // namespace
