// Whole headless sessions on "Divaz Evi Remastered" through the game manager, one in each balance mode:
// money in, spins with every fourth forced onto the pizza order bonus, a player who picks the menu at
// random, and out again; no credit is made or lost, and the record written on leaving tells the same
// story. Then the statistics panel's bonus rows.
#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "casino/BDKClient.h"
#include "casino/ListBoxClass.h"
#include "casino/PlayerProfile.h"
#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "platform/Files.h"
#include "tests/machines/PizzaPieRemastered/PizzaPieRemasteredFixture.h"

namespace {

using PizzaPieSession = PizzaPieTest;
using M = PizzaPieRemasteredSlotGameClass;
using namespace PizzaPieRemastered;

// With every fourth spin forced, 60 spins must bring at least 15 bonus rounds.
constexpr int32_t TargetSpins = 60;

// Where the player clicks in the bonus: a random crust, then a random item of each group still without
// a choice, then Done; anywhere otherwise. The player's own generator leaves the machine's draws alone.
Point ClickFor(const TestPizzaPie& machine, RandomGenerator& player) {
    // Each click lands at a fixed offset inside an item's button. The crust state picks item 0 or
    // 1 at random. After that, groups are scanned from 1, and the first group still at -1 gets one
    // of the four items starting at its GroupFirstItem.
    auto button = [](int32_t item) { return Point{ItemButtons[item].x + 26, ItemButtons[item].y + 26}; };
    if (machine.spinState == M::CrustState) return button(static_cast<int32_t>(player.NextUInt32() & 1));
    if (machine.spinState == M::ChoosingState) {
        for (int32_t group = 1; group < Groups; ++group)
            if (machine.choices[group] < 0)
                return button(GroupFirstItem[group] + static_cast<int32_t>(player.NextUInt32() % 4));
        return {DoneButton.x + 10, DoneButton.y + 10};
    }
    // Outside the choosing states, the click goes to a fixed point on the screen.
    return {400, 300};
}

TEST_F(PizzaPieSession, MoneyIsNeitherMadeNorLostAndTheRecordMatches) {
    for (uint8_t mode : {0, 1}) {
        SCOPED_TRACE(mode ? "DreamWorld" : "RealWorld");
        SetProfileText(CurrentProfile->firstName, "Ana");
        CurrentProfile->playerId = 7 + mode;
        CurrentProfile->realWorldBalance = 250000;
        CurrentProfile->dreamWorldBalance = 250000;
        Preferences.startInDreamWorld = mode;
        // Only the balance of the mode being played may change. The other one is not checked.
        int64_t& balance = mode ? CurrentProfile->dreamWorldBalance : CurrentProfile->realWorldBalance;
        const int64_t startBalance = balance;

        auto* machine = OpenMachine<TestPizzaPie>(M::MachineGameId);
        ASSERT_NE(machine, nullptr);
        const int64_t denomination = machine->denomination;
        // The typed amount only moves money between the balance and the meter. balanceAndMeter
        // counts both, so the checks below hold whatever it moves.
        for (char c : std::string("500\r"))
            manager->OnChar(static_cast<uint8_t>(c));
        // Each key loop is bounded so that a key that fails to take effect ends the loop. The
        // assert that follows then catches it.
        for (int press = 0; press < 2 * MaxPaylines && machine->linesPlayed != machine->lineCount; ++press)
            manager->OnChar('l');
        for (int press = 0; press < 20 && machine->betPerLine != 1; ++press)
            manager->OnChar('n');
        ASSERT_EQ(machine->totalBet, 15);

        RandomGenerator player;
        player.Seed(99 + mode);
        int64_t bets = 0;
        int64_t wins = 0;
        int64_t bonusTotals = 0;
        int64_t largestBonus = 0;
        int32_t spins = 0;
        int32_t bonuses = 0;
        int32_t previousState = machine->spinState;
        // The meter holds credits, so it is multiplied by the denomination to compare with the
        // balance.
        auto balanceAndMeter = [&] { return balance + machine->creditMeter * denomination; };
        for (int frame = 0; frame < 2000000; ++frame) {
            const int32_t state = machine->spinState;
            // Events are counted only when the spin state changes. A spin is counted, and its bet
            // added, as the lever pull is first seen. The force is set for every fourth spin.
            if (state != previousState) {
                if (state == SpinState::LeverPull) {
                    ++spins;
                    bets += machine->totalBet;
                    if (spins % 4 == 0) machine->forceFeature = 1;
                }
                // A ShowWins reached from WinCollected is the same win shown again, so it is not
                // added twice.
                if (state == SpinState::ShowWins && previousState != SpinState::WinCollected)
                    wins += machine->lastWin;
                if (previousState == M::AwardState) {
                    // The bonus award is read as AwardState ends. At a 15-credit bet it must lie
                    // between 4 × 15 = 60 and 224 × 15 = 3360.
                    const int32_t award = machine->lineWins[machine->bonusLineIndex];
                    ++bonuses;
                    bonusTotals += award;
                    largestBonus = std::max<int64_t>(largestBonus, award);
                    EXPECT_EQ(award, machine->awardShown);
                    EXPECT_GE(award, 4 * 15);
                    EXPECT_LE(award, 224 * 15);
                }
                previousState = state;
            }
            // Money is compared only when the state is Idle or ShowWins with nothing to pay. At
            // those points no win is still being counted into the meter.
            const bool settled =
                state == SpinState::Idle || (state == SpinState::ShowWins && machine->spinWin <= 0);
            if (settled) {
                ASSERT_EQ(balanceAndMeter(), startBalance - (bets - wins) * denomination)
                    << "after spin " << spins;
                if (spins >= TargetSpins) break;
            }
            // In the bonus, the player clicks. Otherwise space drives the base game, and each
            // frame advances the clock by 16 ms.
            if (machine->IsInBonusState()) {
                const Point click = ClickFor(*machine, player);
                manager->OnLeftButtonDown(click.x, click.y);
            } else {
                // Space collects, clears and spins again.
                manager->OnChar(' ');
            }
            platform.Advance(16);
            manager->UpdateFrame();
            UpdateSampleFades();
        }
        ASSERT_EQ(spins, TargetSpins);
        ASSERT_GE(bonuses, TargetSpins / 4);
        EXPECT_EQ(balanceAndMeter(), startBalance - (bets - wins) * denomination);

        // Any win still showing is collected by a click before Escape leaves the machine. Once the
        // screen is gone, the balance alone must hold everything.
        if (machine->spinState == SpinState::ShowWins) manager->OnLeftButtonDown(400, 150);
        ASSERT_EQ(machine->spinState, SpinState::Idle);
        manager->OnChar(27);
        manager->UpdateFrame();
        EXPECT_EQ(manager->CurrentScreen(), nullptr);
        EXPECT_EQ(balance, startBalance - (bets - wins) * denomination);

        std::vector<uint8_t> file;
        ASSERT_TRUE(ReadGameFile(StatisticsFileName(*CurrentProfile), file));
        ASSERT_GE(file.size(), 64 * MachineStatisticsRecord::FileSize);
        MachineStatisticsRecord record;
        // Records are stored one per game id, so game 63's record starts at 63 × FileSize. The
        // file must therefore hold at least 64 records.
        std::memcpy(&record, file.data() + 63 * MachineStatisticsRecord::FileSize, sizeof record);
        const SlotStatisticsBlock& block = record.Block(mode ? 1 : 0);
        EXPECT_EQ(block.words[StatisticsWord::PaidSpins], static_cast<uint32_t>(spins));
        EXPECT_EQ(block.Get64(StatisticsWord::MoneyBet), bets * denomination);
        EXPECT_EQ(block.Get64(StatisticsWord::NetWinnings), (wins - bets) * denomination);
        const int group = StatisticsWord::FeatureGroupA;
        EXPECT_EQ(block.words[group + FeatureGroupWord::Rounds], static_cast<uint32_t>(bonuses));
        // Statistics keep money, not credits, so every credit count is multiplied by the
        // denomination.
        EXPECT_EQ(block.Get64(group + FeatureGroupWord::Largest), largestBonus * denomination);
        EXPECT_EQ(block.Get64(group + FeatureGroupWord::Total), bonusTotals * denomination);
    }
}

TEST_F(PizzaPieSession, StatisticsRowsOfTheBonus) {
    TestPizzaPie machine(nullptr, 0);
    ListBoxClass list{nullptr, nullptr, nullptr, nullptr};
    list.AddColumn(175, 0, true, false, nullptr);
    list.AddColumn(102, 0, true, false, nullptr);
    MachineStatisticsRecord record{};
    SlotStatisticsBlock& block = record.Block(machine.balanceMode);
    // Word 18 holds the round count, and the 64-bit values at 20 and 22 hold the largest and total
    // bonus wins in hundredths of a dollar. The average shown is 250000 / 2 = 125000, printed as
    // "$1,250".
    block.words[18] = 2;
    block.Set64(20, 150000);
    block.Set64(22, 250000);
    machine.FillStatisticsPanel(&list, &record);
    std::vector<std::pair<std::string, std::string>> rows;
    // The bonus rows begin at row 22, after a blank spacer row.
    for (int row = 22; row < list.RowCount(); ++row)
        rows.emplace_back(list.Cell(row, 0).text, list.Cell(row, 1).text);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"", ""},
        {"Number of Bonus Rounds:", "2"},
        {"Average Bonus Win:", "$1,250"},
        {"Largest Bonus Win:", "$1,500"},
        {"Total Bonus Winnings:", "$2,500"},
    };
    EXPECT_EQ(rows, expected);
}

} // namespace
