// "Zezod Azuvuzuv": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/ZezodAzuvuzuv/ZezodAzuvuzuv.h"
#include "tests/support/PayTableLines.h"

namespace {

using ZezodAzuvuzuvPayTable = MachineTest;

TEST_F(ZezodAzuvuzuvPayTable, EveryPayAsPrinted) {
    PayTableMachine<ZezodAzuvuzuvSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 9.
    const PayLineFill fill{1, 2, SymbolsOf({14}), 9};
    ExpectLinePays(machine,
                   {
                       {1, {0, 0, 5, 20, 100}},      // GlowBracelets
                       {2, {0, 0, 15, 75, 300}},     // LevelMeter
                       {3, {0, 0, 5, 50, 130}},      // Light
                       {4, {0, 0, 20, 150, 500}},    // Speaker
                       {5, {0, 0, 10, 35, 150}},     // Spotlight
                       {6, {2, 5, 30, 250, 1000}},   // Turntable
                       {7, {0, 0, 10, 55, 200}},     // CowboyHat
                       {8, {0, 0, 5, 25, 120}},      // Cocktail
                       {10, {0, 0, 0, 0, 0}},        // Bonus, BonusA, BonusB, Multiplier
                       {11, {0, 0, 0, 0, 0}},        // Bonus, BonusA, BonusB, Multiplier
                       {12, {0, 0, 0, 0, 0}},        // Bonus, BonusA, BonusB, Multiplier
                       {13, {0, 0, 0, 0, 0}},        // Bonus, BonusA, BonusB, Multiplier
                       {14, {0, 10, 50, 500, 5000}}, // Wild
                   },
                   fill);
    ExpectScatterPays(machine, {9, {0, 0, 3, 15, 70}}, {1});
}

} // namespace
