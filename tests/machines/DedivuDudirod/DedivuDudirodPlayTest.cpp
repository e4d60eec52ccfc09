// A scripted player of "Dedivu Dudirod" on forced spins: the boat bonus, the wild reels and both in
// one spin, with random cells and clicks, every credit accounted for.
#include <random>

#include "engine/FiveReelStatistics.h"
#include "tests/machines/DedivuDudirod/DedivuDudirodFixture.h"

namespace {

using DedivuDudirodPlay = DedivuDudirodTest;
using Machine = DedivuDudirodSlotGameClass;
namespace Tables = DedivuDudirod;

// A click the player makes in a feature state: a random cell while picking, else anywhere.
Point FeatureClick(std::minstd_rand& player, int32_t state) {
    // While picking, the click lands in the middle of a random grid cell (its corner plus half the
    // cell width and height), so each click falls inside a cell.
    if (state == Machine::PickCellState) {
        const Point corner = Tables::GridCellCorners[player() % Tables::GridCells];
        return {corner.x + Tables::GridCellWidth / 2, corner.y + Tables::GridCellHeight / 2};
    }
    // In any other feature state the click is any point with x below 800 and y below 600.
    return {static_cast<int32_t>(player() % 800), static_cast<int32_t>(player() % 600)};
}

TEST_F(DedivuDudirodPlay, ForcedFeaturesPayEveryCredit) {
    // The whole scenario runs once for each balance mode, 0 and 1, on a fresh machine.
    for (uint8_t mode : {uint8_t{0}, uint8_t{1}}) {
        TestDedivuDudirod machine(nullptr, 0);
        machine.SwitchBalanceMode(mode);
        machine.SetBet(15, 2);
        machine.creditMeter = 5000;
        machine.spinState = SpinState::Idle;
        // A different but fixed seed per mode gives each mode its own clicks and keeps every run
        // repeatable.
        std::minstd_rand player(3 + mode);
        int64_t bets = 0;
        int64_t wins = 0;
        int32_t bonuses = 0;
        int32_t expansions = 0;
        for (int32_t spin = 0; spin < 6; ++spin) {
            machine.ClearSpinResults();
            machine.spinState = SpinState::Idle;
            // Over six spins the forced outcome runs 0, 1, 2, 0, 1, 2, so each of the three forced
            // outcomes is played twice.
            machine.forcedOutcome = spin % 3;
            machine.forceFeature = 1;
            const int32_t meterBefore = machine.creditMeter;
            machine.Spin();
            // Spin takes the bet at once: 15 lines at 2 credits each is 30.
            ASSERT_EQ(machine.creditMeter, meterBefore - 30);
            bets += 30;
            int32_t previous = machine.spinState;
            bool settled = false;
            for (int frame = 0; frame < 100000 && !settled; ++frame) {
                const int32_t state = machine.spinState;
                // Counting only on a change of state means a state held over many frames is
                // counted once, and lastWin is added once per entry into ShowWins.
                if (state != previous) {
                    if (state == SpinState::ShowWins) wins += machine.lastWin;
                    if (state == Machine::RulesState) ++bonuses;
                    if (state == Machine::ExpansionState) ++expansions;
                    previous = state;
                }
                // The spin is over only when wins show with nothing left to pay and no feature
                // pending; until then frames keep running so the features can play out.
                settled = state == SpinState::ShowWins && machine.spinWin <= 0 && !machine.bonusTriggered &&
                          !machine.inGameBonusTriggered;
                if (machine.IsInBonusState() && frame % 7 == 0) {
                    const Point at = FeatureClick(player, state);
                    machine.HandleBonusGameClick(at.x, at.y);
                }
                Frame(16);
                machine.UpdateSpin();
            }
            ASSERT_TRUE(settled) << int(mode) << " spin " << spin;
            // The meter must equal its start less every bet plus every win seen, after each spin.
            EXPECT_EQ(machine.creditMeter, 5000 - bets + wins) << int(mode) << " spin " << spin;
        }
        // Outcomes 0 and 2 start the bonus, 1 and 2 the wild reels, twice each.
        EXPECT_EQ(bonuses, 4) << int(mode);
        EXPECT_EQ(expansions, 4) << int(mode);
        const SlotStatisticsBlock& block = machine.CurrentSessionBlock();
        // Bet and net winnings are stored scaled by the denomination, and FeatureGroupA is
        // expected at 4, the same count as the bonuses above.
        EXPECT_EQ(block.words[StatisticsWord::PaidSpins], 6u);
        EXPECT_EQ(block.Get64(StatisticsWord::MoneyBet), bets * machine.denomination);
        EXPECT_EQ(block.Get64(StatisticsWord::NetWinnings), (wins - bets) * machine.denomination);
        EXPECT_EQ(block.words[StatisticsWord::FeatureGroupA], 4u);
    }
}

} // namespace
