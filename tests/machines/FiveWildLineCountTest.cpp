// The machines that read their lines by a rule of their own: whether a line of five wilds at the
// maximum bet counts in the session statistics is part of each machine's rule, not of the engine's.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/FiveReelStatistics.h"
#include "machines/Dinosaurs/Dinosaurs.h"
#include "machines/DirivEdov/DirivEdov.h"
#include "machines/Mirage/Mirage.h"
#include "machines/RirozaDovez/RirozaDovez.h"
#include "machines/Sultan/Sultan.h"
#include "machines/VazededovUridi/VazededovUridi.h"
#include "tests/support/MachineDriver.h"

namespace {

template <typename Machine> class FiveWildProbe : public DrivenMachine<Machine> {
  public:
    using DrivenMachine<Machine>::DrivenMachine;
    using Machine::CurrentSessionBlock;
};

// Reads one line of five wilds at five credits on every line and answers how much the count grew.
template <typename Machine> uint32_t FiveWildCountChange(int32_t wild) {
    FiveWildProbe<Machine> machine(nullptr, 0);
    machine.SetBet(machine.lineCount, 5);
    const uint32_t before = machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines];
    machine.EvaluatePayline({wild, wild, wild, wild, wild}, 0);
    return machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines] - before;
}

struct FiveWildCase {
    std::string machine;
    std::function<uint32_t()> countChange;
    uint32_t expected;
};

using FiveWildLineCount = MachineTest;

TEST_F(FiveWildLineCount, CountedOnlyWhereTheMachinesRuleCountsIt) {
    const FiveWildCase cases[] = {
        {"Dad Areraz", [] { return FiveWildCountChange<DirivEdovSlotGameClass>(11); }, 0},
        {"Diruda", [] { return FiveWildCountChange<SultanSlotGameClass>(12); }, 0},
        {"Zadode Vizuv", [] { return FiveWildCountChange<RirozaDovezSlotGameClass>(10); }, 1},
        {"Vazededov Uridi", [] { return FiveWildCountChange<VazededovUridiSlotGameClass>(12); }, 1},
        {"Doruve", [] { return FiveWildCountChange<MirageSlotGameClass>(10); }, 1},
        {"Zuvuzadod", [] { return FiveWildCountChange<DinosaursSlotGameClass>(10); }, 1},
    };
    for (const FiveWildCase& c : cases)
        EXPECT_EQ(c.countChange(), c.expected) << c.machine;
}

// The whole spin: on these stops line 4 shows five Wilds, paid but not counted.
TEST_F(FiveWildLineCount, DadArerazSpinOfFiveWildsLeavesTheCount) {
    FiveWildProbe<DirivEdovSlotGameClass> machine(nullptr, 0);
    machine.balanceMode = 0;
    machine.InitReelStrips();
    machine.SetBet(9, 5);
    machine.ShowStops({21, 34, 19, 34, 29});
    machine.EvaluateWins();
    EXPECT_EQ(machine.lineSymbol[3], 11);
    EXPECT_EQ(machine.lineWins[3], 2000 * 5);
    EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::FiveWildLines], 0u);
}

} // namespace
