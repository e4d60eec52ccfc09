// "Vazededov Uridi": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/VazededovUridi/VazededovUridi.h"
#include "tests/support/PayTableLines.h"

namespace {

using VazededovUridiPayTable = MachineTest;

TEST_F(VazededovUridiPayTable, EveryPayAsPrinted) {
    PayTableMachine<VazededovUridiSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 11.
    const PayLineFill fill{1, 2, SymbolsOf({12}), 11};
    ExpectLinePays(machine,
                   {
                       {1, {0, 2, 8, 10, 100}},    // Bulbs
                       {2, {0, 0, 20, 50, 250}},   // EggNog
                       {3, {0, 0, 12, 20, 100}},   // Gift
                       {4, {0, 0, 12, 30, 150}},   // GoodList
                       {5, {0, 0, 15, 50, 200}},   // NutCrackers
                       {6, {0, 2, 8, 10, 100}},    // Ornament
                       {7, {0, 2, 8, 10, 50}},     // SilverBells
                       {8, {0, 0, 20, 60, 300}},   // Snowman
                       {9, {0, 0, 30, 150, 2500}}, // Wreath
                       {10, {0, 0, 0, 0, 0}},      // StockingBonus
                   },
                   fill);
    // A run of wilds alone counts as a run a wild took part in: it pays double.
    ExpectLinePays(machine,
                   {
                       {12, {0, 10, 100, 500, 2500}}, // WildJingleBells
                   },
                   fill, 2);
    ExpectScatterPays(machine, {11, {0, 0, 3, 20, 100}}, {1});
}

} // namespace
