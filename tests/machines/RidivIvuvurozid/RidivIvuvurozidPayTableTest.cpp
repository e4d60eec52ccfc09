// "Ridiv Ivuvurozid": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include "machines/RidivIvuvurozid/RidivIvuvurozid.h"
#include "tests/support/PayTableLines.h"

namespace {

using RidivIvuvurozidPayTable = MachineTest;

TEST_F(RidivIvuvurozidPayTable, EveryPayAsPrinted) {
    PayTableMachine<RidivIvuvurozidSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 9.
    const PayLineFill fill{1, 2, SymbolsOf({11}), 9};
    ExpectLinePays(machine,
                   {
                       {1, {0, 5, 75, 200, 400}},    // Aces
                       {2, {0, 0, 35, 100, 300}},    // Chess pieces
                       {3, {0, 0, 25, 75, 250}},     // Earrings
                       {4, {0, 0, 15, 75, 200}},     // Eyeglasses
                       {5, {0, 0, 15, 50, 150}},     // Goblets
                       {6, {0, 0, 10, 25, 100}},     // Guns
                       {7, {0, 2, 5, 25, 100}},      // Shoes
                       {8, {0, 0, 50, 150, 400}},    // Wings
                       {10, {0, 0, 0, 0, 0}},        // Bonus
                       {11, {0, 0, 100, 500, 2500}}, // Twins (wild)
                   },
                   fill);
    // The scatter pay is multiplied by the roll of the dice, 2 to 12.
    const int32_t scatterPays[] = {0, 0, 1, 3, 15};
    for (int32_t count = 1; count <= ReelCount; ++count) {
        const int32_t paid = ScatterPay(machine, 9, count, {1}, 5, 2);
        EXPECT_EQ(paid, scatterPays[count - 1] * 10 * (machine.diceRoll + 2)) << count;
    }
}

} // namespace
