// Headless sessions on "Vudi Dor Iroz Irera" through the game manager, in each balance mode: money in,
// paid spins with the developer key forcing the free spins and the scatter records in turn, sleeves
// picked at random, and out again; no credit is made or lost on the way, and the statistics record
// tells the same story.
#include <string>
#include <utility>
#include <vector>

#include "casino/ListBoxClass.h"
#include "casino/MachineStatisticsRecord.h"
#include "engine/FiveReelStatistics.h"
#include "tests/machines/RockAndRollDiner/RockAndRollDinerFixture.h"
#include "tests/support/FreeSpinRoundSession.h"

namespace {

// The machine whose pick plays itself.
class SelfPickingRockAndRollDiner : public TestRockAndRollDiner {
  public:
    SelfPickingRockAndRollDiner(BDKClient* client, int unused) : TestRockAndRollDiner(client, unused) {
        autoPick = true;
    }
};

using RockAndRollDinerSession = FreeSpinRoundSessionTest<SelfPickingRockAndRollDiner, RockAndRollDinerTest>;

// The free-spin rounds count in the feature group at word 18 and show under the bonus labels.
TEST_F(RockAndRollDinerSession, FreeSpinRoundsInTheBonusGroup) {
    TestRockAndRollDiner machine(nullptr, 0);
    machine.balanceMode = 0;
    machine.denomination = 25;
    for (int32_t total : {120, 40}) {
        machine.lineWins[machine.freeSpinLineIndex] = total;
        machine.RecordFreeSpinStatistics();
    }
    const SlotStatisticsBlock& block = machine.CurrentSessionBlock();
    const int group = StatisticsWord::FeatureGroupA;
    EXPECT_EQ(group, 18);
    EXPECT_EQ(block.words[group + FeatureGroupWord::Rounds], 2u);
    EXPECT_EQ(block.Get64(group + FeatureGroupWord::Largest), 120 * 25);
    EXPECT_EQ(block.Get64(group + FeatureGroupWord::Total), 160 * 25);

    ListBoxClass list{nullptr, nullptr, nullptr, nullptr};
    list.AddColumn(175, 0, true, false, nullptr);
    list.AddColumn(102, 0, true, false, nullptr);
    MachineStatisticsRecord record{};
    machine.FillStatisticsPanel(&list, &record);
    const std::vector<std::string> labels = {
        "", "Number of Bonus Rounds:", "Average Bonus Win:", "Largest Bonus Win:", "Total Bonus Winnings:"};
    ASSERT_GE(list.RowCount(), 27);
    for (int row = 22; row < 27; ++row)
        EXPECT_EQ(std::string(list.Cell(row, 0).text), labels[row - 22]) << row;
}

TEST_F(RockAndRollDinerSession, MoneyIsNeitherMadeNorLostAndTheRecordMatches) {
    // Every third paid spin is forced: free spins and records in turn; a round brings at least 7 spins.
    PlaySessionsAndCheckTheRecord({.totalBet = 9, .forceEveryPaidSpin = 3, .freeSpinsPerRound = 7});
}

} // namespace
