// A machine whose win list runs past its lines and four pseudo-lines: the engine clears every entry
// where it clears a spin's lines, keeps the round's total while the round runs, and its win cycle
// visits the entries the machine says are on show. Machines without one keep the engine's ranges.
#include <cstdint>

#include "tests/engine/SpinFixture.h"

namespace {
using LongWinList = SpinTest;

constexpr int32_t Entries = 16;

// Nine lines, then entries 9 to 13 by symbol, 14 and 15 by amount (the round's total last).
class ListMachine : public SpinMachine {
  public:
    ListMachine() {
        lineCount = 9;
        scatterLineIndex = 9;
        bonusLineIndex = 10;
        inGameBonusLineIndex = 14;
        freeSpinLineIndex = 15;
        spinWinEntries = Entries;
    }
    using FiveReelSlotGameClass::AdvanceShownLine;
    void Fill() {
        for (int32_t entry = 0; entry < Entries; ++entry) {
            lineSymbol[entry] = entry < 14 ? 1 + entry % 9 : 0;
            lineRunLength[entry] = entry < 9 ? 3 : 0;
            lineWins[entry] = 10 + entry;
        }
    }

  protected:
    bool IsWinOnShow(int32_t index) const override {
        if (index >= 0 && index < 14) return lineSymbol[index] > 0;
        return (index == 14 || index == 15) && lineWins[index] > 0;
    }
};

TEST_F(LongWinList, EveryEntryIsClearedButTheTotalOfARunningRound) {
    for (uint8_t running : {0, 1}) {
        ListMachine machine;
        machine.Fill();
        machine.freeSpinsRunning = running;
        machine.ClearSpinResults();
        for (int32_t entry = 0; entry < Entries; ++entry) {
            EXPECT_EQ(machine.lineSymbol[entry], 0) << entry;
            EXPECT_EQ(machine.lineRunLength[entry], 0) << entry;
            EXPECT_EQ(machine.lineWins[entry], running && entry == 15 ? 25 : 0) << entry;
        }
    }

    // The round's close leaves its total for the pay that follows.
    ListMachine machine;
    machine.Fill();
    machine.freeSpinsRunning = 1;
    machine.LeaveFreeSpinRound();
    for (int32_t entry = 0; entry < Entries; ++entry) {
        EXPECT_EQ(machine.lineSymbol[entry], 0) << entry;
        EXPECT_EQ(machine.lineWins[entry], entry == 15 ? 25 : 0) << entry;
    }
}

TEST_F(LongWinList, TheCycleVisitsTheEntriesOnShow) {
    ListMachine machine;
    machine.lineSymbol[13] = 4;
    machine.lineWins[14] = 2;
    machine.AdvanceShownLine();
    EXPECT_EQ(machine.shownLine, 13);
    machine.AdvanceShownLine();
    EXPECT_EQ(machine.shownLine, 14);
    EXPECT_EQ(machine.winCycleDone, 0);
    machine.AdvanceShownLine();
    EXPECT_EQ(machine.shownLine, 13);
    EXPECT_EQ(machine.winCycleDone, 1);
}

TEST_F(LongWinList, WithoutOneOnlyTheLinesAndPseudoLinesAreCleared) {
    SpinMachine machine;
    machine.lineCount = 9;
    machine.scatterLineIndex = 9;
    machine.lineSymbol[12] = 3;
    machine.lineWins[20] = 7;
    machine.ClearSpinResults();
    EXPECT_EQ(machine.lineSymbol[12], 3);
    EXPECT_EQ(machine.lineWins[20], 7);
}

} // namespace
