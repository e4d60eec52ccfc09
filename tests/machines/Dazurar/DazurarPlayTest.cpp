// A scripted player of "Dazurar" on forced spins: both features in turn, with random weapons, coffins
// and cells, every credit accounted for.
#include <random>

#include "engine/FiveReelStatistics.h"
#include "tests/machines/Dazurar/DazurarFixture.h"

namespace {

using DazurarPlay = DazurarTest;
using Machine = DazurarSlotGameClass;

// A click the player makes in a feature state: a random weapon, coffin or cell, or anywhere.
Point FeatureClick(const TestDazurar& machine, std::minstd_rand& player) {
    // The click depends on the state. Weapon and coffin indices come from the player's generator
    // modulo the counts, so used weapons and filled coffins can be picked again and must be
    // ignored.
    switch (machine.spinState) {
    case Machine::ChooseWeaponState: {
        const HitRect& hit = Dazurar::Weapons[player() % Dazurar::WeaponCount].hit;
        return {hit.x + hit.width / 2, hit.y + hit.height / 2};
    }
    case Machine::ChooseCoffinState: {
        const HitRect& hit = Dazurar::Coffins[player() % Dazurar::CoffinCount].hit;
        return {hit.x + hit.width / 2, hit.y + hit.height / 2};
    }
    case Machine::ChooseCellState: {
        const Point& cell = machine.cellPositions[player() % Dazurar::CellCount];
        // The offset moves the click from the cell's top-left position into the cell.
        return {cell.x + 58, cell.y + 52};
    }
    default:
        // Outside the choosing states, the click lands at a random point with x from 0 to 799 and
        // y from 0 to 599.
        return {static_cast<int32_t>(player() % 800), static_cast<int32_t>(player() % 600)};
    }
}

// Every spin is forced, so each mode plays both features repeatedly. Every credit won is tallied
// from what the machine reports and must match the meter.
TEST_F(DazurarPlay, ForcedFeaturesPayEveryCredit) {
    for (uint8_t mode : {uint8_t{0}, uint8_t{1}}) {
        TestDazurar machine(nullptr, 0);
        machine.SwitchBalanceMode(mode);
        machine.SetBet(15, 2);
        machine.creditMeter = 5000;
        machine.spinState = SpinState::Idle;
        std::minstd_rand player(7 + mode);
        int64_t bets = 0;
        int64_t wins = 0;
        int32_t coffins = 0;
        int32_t bites = 0;
        for (int32_t spin = 0; spin < 8; ++spin) {
            machine.ClearSpinResults();
            machine.spinState = SpinState::Idle;
            machine.forceFeature = 1;
            const int32_t meterBefore = machine.creditMeter;
            machine.Spin();
            // Spinning takes the whole 15 x 2 = 30 credit bet from the meter at once.
            ASSERT_EQ(machine.creditMeter, meterBefore - 30);
            bets += 30;
            // Counts are taken on state changes only. Each entry into showing wins adds that
            // lastWin, a move from pending to weapon choice counts one coffin game, and each entry
            // into cell choice counts one bite.
            int32_t previous = machine.spinState;
            bool settled = false;
            for (int frame = 0; frame < 100000 && !settled; ++frame) {
                const int32_t state = machine.spinState;
                if (state != previous) {
                    if (state == SpinState::ShowWins) wins += machine.lastWin;
                    if (state == Machine::ChooseWeaponState && previous == SpinState::FeaturePending)
                        ++coffins;
                    if (state == Machine::ChooseCellState) ++bites;
                    previous = state;
                }
                // A spin is settled only once wins are shown with nothing left to count up and no
                // feature still pending.
                settled = state == SpinState::ShowWins && machine.spinWin <= 0 && !machine.biteTriggered &&
                          !machine.bonusTriggered;
                // The test clicks only every seventh frame, so animations between choices get
                // frames to run.
                if (machine.IsInBonusState() && frame % 7 == 0) {
                    const Point at = FeatureClick(machine, player);
                    machine.HandleBonusGameClick(at.x, at.y);
                }
                Frame(16);
                machine.UpdateSpin();
            }
            ASSERT_TRUE(settled) << int(mode) << " spin " << spin;
            // After each spin, the meter must equal the start minus all bets plus every win seen.
            EXPECT_EQ(machine.creditMeter, 5000 - bets + wins) << int(mode) << " spin " << spin;
        }
        EXPECT_GE(coffins, 4) << int(mode);
        EXPECT_GE(bites, 4) << int(mode);
        const SlotStatisticsBlock& block = machine.CurrentSessionBlock();
        EXPECT_EQ(block.words[StatisticsWord::PaidSpins], 8u);
        // The money statistics are credits times the denomination, and the feature count must
        // equal the coffin games seen.
        EXPECT_EQ(block.Get64(StatisticsWord::MoneyBet), bets * machine.denomination);
        EXPECT_EQ(block.Get64(StatisticsWord::NetWinnings), (wins - bets) * machine.denomination);
        EXPECT_EQ(block.words[StatisticsWord::FeatureGroupA], static_cast<uint32_t>(coffins));
    }
}

} // namespace
