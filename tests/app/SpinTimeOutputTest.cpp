// The "Total Spin Time" line at the end of each spin: written by every machine that keeps the engine's
// spin road as it is, and by none of those whose own road leaves it out.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "app/ScreenFactory.h"
#include "casino/PlayerProfile.h"
#include "engine/FiveReelSlotGameClass.h"
#include "soak/MoneySession.h"
#include "tests/support/MachineDriver.h"

namespace {

int spinTimeLines = 0;

void CountSpinTimeLine(const char* text) {
    if (std::string(text).rfind("Total Spin Time: ", 0) == 0) ++spinTimeLines;
}

// Game ids of the machines whose spin never measures or writes its time.
const std::set<int> SilentMachines = {
    42, // Zooland
    51, // Razuv Uzidar
    53, // Vezudo Vavav
    55, // Zuvuzadod
    57, // Ridiv Ivuvurozid
    67, // Dezov Izevo
    68, // Vudoz Arer
    69, // Riv Iduvu
};

class SpinTimeOutput : public MachineTest, public ::testing::WithParamInterface<int> {};

TEST_P(SpinTimeOutput, WrittenOnlyByMachinesThatKeepTheEnginesSpin) {
    const int id = GetParam();
    SetProfileText(CurrentProfile->firstName, "Ana");
    CurrentProfile->playerId = 7;
    spinTimeLines = 0;
    FiveReelSlotGameClass::SetSpinTimeOutput(CountSpinTimeLine);
    const MoneySessionResult result = PlayMoneySession(*manager, {id, 0, 5, 3});
    FiveReelSlotGameClass::SetSpinTimeOutput(nullptr);
    ASSERT_EQ(result.failure, "");
    ASSERT_EQ(result.spins, 3);
    if (SilentMachines.count(id))
        EXPECT_EQ(spinTimeLines, 0);
    else
        EXPECT_GT(spinTimeLines, 0);
}

INSTANTIATE_TEST_SUITE_P(Built, SpinTimeOutput, ::testing::ValuesIn(BuiltMachineIds()));

} // namespace
