// "Diruda": its whole pay table, each pay read back from a line the machine evaluates
// (the scatter's from the window its scatter pay counts).
#include <array>

#include "machines/Sultan/Sultan.h"
#include "tests/support/PayTableLines.h"

namespace {

using SultanPayTable = MachineTest;

TEST_F(SultanPayTable, EveryPayAsPrinted) {
    PayTableMachine<SultanSlotGameClass> machine(nullptr, 0);
    // A run ends on 1 (2 after a run of 1s); a run of wilds on 11.
    const PayLineFill fill{1, 2, SymbolsOf({12}), 11};
    ExpectLinePays(machine,
                   {
                       {1, {0, 2, 5, 25, 100}},       // OilLamp
                       {2, {0, 2, 5, 25, 100}},       // Turban
                       {3, {0, 2, 5, 30, 125}},       // Woman
                       {4, {0, 2, 5, 35, 150}},       // Tiger
                       {5, {0, 0, 10, 50, 200}},      // Palace
                       {6, {0, 0, 10, 50, 200}},      // SultanLogo
                       {7, {0, 0, 10, 50, 250}},      // Gobblet
                       {8, {0, 2, 20, 100, 400}},     // Jewels
                       {9, {0, 2, 20, 100, 500}},     // Crown
                       {12, {0, 10, 100, 750, 5000}}, // 2X wild tent
                   },
                   fill);
    // No other symbol shows three times, so only the SultanWinks pay anywhere.
    ExpectScatterPays(machine, {11, {0, 0, 5, 20, 100}}, {1, 2, 3, 4, 5, 6, 7, 8, 9});
}

TEST_F(SultanPayTable, EveryAnywherePayAsPrinted) {
    PayTableMachine<SultanSlotGameClass> machine(nullptr, 0);
    struct Anywhere {
        int32_t symbol;
        std::array<int32_t, 3> pays; // x the total bet for 3, 4 and 5 or more anywhere
    };
    const Anywhere table[] = {
        {1, {1, 2, 3}}, {2, {1, 2, 3}}, {3, {1, 3, 4}}, {4, {1, 4, 5}},  {5, {2, 4, 7}},
        {6, {2, 5, 7}}, {7, {2, 5, 8}}, {8, {2, 6, 8}}, {9, {3, 6, 12}}, {12, {4, 7, 20}},
    };
    constexpr int32_t winks = 5; // three SultanWinks open the anywhere pays and pay 5 x the total bet
    for (const Anywhere& entry : table)
        for (int32_t count = 3; count <= 5; ++count) {
            machine.ClearWins();
            machine.SetBet(5, 2);
            // The SultanWinks across the middle of reels 1 to 3, the symbol `count` times in the next
            // cells, and no other symbol three times.
            int32_t shown = 0;
            int32_t filler = 0;
            for (int32_t reel = 0; reel < ReelCount; ++reel)
                for (int32_t row = 0; row < RowCount; ++row) {
                    int32_t& cell = machine.reelWindow[reel][row];
                    if (row == 1 && reel < 3) {
                        cell = 11;
                    } else if (shown < count) {
                        cell = entry.symbol;
                        ++shown;
                    } else {
                        filler = filler % 9 + 1;
                        if (filler == entry.symbol) filler = filler % 9 + 1;
                        cell = filler;
                    }
                }
            machine.PayScatters();
            EXPECT_EQ(machine.spinWin, (winks + entry.pays[count - 3]) * 10) << entry.symbol << " x" << count;
        }
}

} // namespace
