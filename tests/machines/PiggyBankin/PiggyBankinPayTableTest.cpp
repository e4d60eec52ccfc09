// "Zudiz Uzozav'": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/PiggyBankin/PiggyBankin.h"
#include "tests/support/PayTableLines.h"

namespace {

using PiggyBankinPayTable = MachineTest;

TEST_F(PiggyBankinPayTable, EveryPayAsPrinted) {
    PayTableMachine<PiggyBankinSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 9.
    const PayLineFill fill{1, 2, SymbolsOf({11}), 9};
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 20, 50, 150}},     // Bank
                       {2, {0, 2, 5, 20, 100}},      // Coin
                       {3, {0, 0, 30, 125, 300}},    // CoinEat
                       {4, {0, 0, 15, 30, 150}},     // CoinBag
                       {5, {0, 2, 5, 20, 100}},      // Smash
                       {6, {0, 3, 50, 200, 500}},    // Shake
                       {7, {0, 0, 25, 75, 200}},     // Burglar
                       {8, {0, 0, 10, 20, 100}},     // SmilingPig
                       {11, {2, 5, 100, 500, 2500}}, // Wild
                   },
                   fill);
}

} // namespace
