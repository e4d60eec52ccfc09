// "Ridid Odidir": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/DepthCharge/DepthCharge.h"
#include "tests/support/PayTableLines.h"

namespace {

using DepthChargePayTable = MachineTest;

TEST_F(DepthChargePayTable, EveryPayAsPrinted) {
    PayTableMachine<DepthChargeSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 9.
    const PayLineFill fill{1, 2, SymbolsOf({12}), 9};
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 35, 100, 300}},     // Battleship
                       {2, {0, 2, 10, 25, 100}},      // CaptainsHat
                       {3, {0, 0, 15, 75, 200}},      // CaptainsPin
                       {4, {0, 5, 75, 200, 500}},     // Periscope
                       {5, {0, 0, 25, 75, 250}},      // SpeakerPhone
                       {6, {0, 0, 15, 50, 150}},      // Sub
                       {7, {0, 5, 50, 150, 400}},     // Torpedo
                       {8, {0, 2, 10, 25, 100}},      // TorpedoTube
                       {10, {0, 0, 0, 0, 0}},         // RedCharge
                       {11, {0, 0, 0, 0, 0}},         // Bonus
                       {12, {0, 10, 100, 500, 2500}}, // Wild
                   },
                   fill);
    ExpectScatterPays(machine, {9, {0, 0, 2, 15, 75}}, {1});
}

} // namespace
