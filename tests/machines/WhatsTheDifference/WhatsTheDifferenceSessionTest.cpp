// The statistics of "Davu'r Uze Zeruvidozu" and whole headless sessions through the game manager, one in
// each balance mode at the maximum bet: every third spin forced onto the bonus, the pictures clicked at
// random; no credit is made or lost and the record written on leaving tells the same story.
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
#include "tests/machines/WhatsTheDifference/WhatsTheDifferenceFixture.h"

namespace {

using WhatsTheDifferenceSession = WhatsTheDifferenceTest;
using Machine = WhatsTheDifferenceSlotGameClass;

TEST_F(WhatsTheDifferenceSession, BonusRoundsGoToTheFirstFeatureGroupOfTheCurrentMode) {
    TestWhatsTheDifference machine(nullptr, 0);
    machine.balanceMode = 1;
    machine.denomination = 25;
    // Three bonus rounds at denomination 25 in balance mode 1. The count becomes 3, the largest
    // win 1200 × 25 = 30000 sits in word 20, and the total (1200 + 300 + 0) × 25 = 37500 sits in
    // word 22.
    for (int32_t win : {1200, 300, 0}) {
        machine.bonusWin = win;
        machine.RecordBonusStatistics();
    }
    const SlotStatisticsBlock& block = machine.CurrentSessionBlock();
    EXPECT_EQ(&block, &machine.sessionStats[0]); // DreamWorld's block
    EXPECT_EQ(block.words[StatisticsWord::FeatureGroupA], 3u);
    EXPECT_EQ(block.Get64(20), 1200 * 25);
    EXPECT_EQ(block.Get64(22), 1500 * 25);
    // The other balance mode's block stays untouched.
    EXPECT_EQ(machine.sessionStats[1].words[StatisticsWord::FeatureGroupA], 0u);

    ListBoxClass list{nullptr, nullptr, nullptr, nullptr};
    // The panel writes into two columns, so both are added before it is filled.
    list.AddColumn(175, 0, true, false, nullptr);
    list.AddColumn(102, 0, true, false, nullptr);
    MachineStatisticsRecord record{};
    // Words 18, 20 and 22 of the record are written directly. The panel reads them back in balance
    // mode 0.
    record.Block(0).words[18] = 2;
    record.Block(0).Set64(20, 5000);
    record.Block(0).Set64(22, 8000);
    machine.balanceMode = 0;
    machine.FillStatisticsPanel(&list, &record);
    // The bonus lines are the last four of 27 rows, rows 23 to 26. The count in row 23 shows the 2
    // written above.
    ASSERT_EQ(list.RowCount(), 27);
    const char* labels[4] = {
        "Number of Bonus Rounds:", "Average Bonus Win:", "Largest Bonus Win:", "Total Bonus Winnings:"};
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(std::string(list.Cell(23 + row, 0).text), labels[row]);
    EXPECT_EQ(std::string(list.Cell(23, 1).text), "2");
}

constexpr int32_t TargetSpins = 24;

TEST_F(WhatsTheDifferenceSession, MoneyIsNeitherMadeNorLostAndTheRecordMatches) {
    // One full session per balance mode. Both balances start at 250000, and the mode chosen by the
    // preference is the one whose balance is checked.
    for (uint8_t mode : {0, 1}) {
        SCOPED_TRACE(mode ? "DreamWorld" : "RealWorld");
        SetProfileText(CurrentProfile->firstName, "Ana");
        CurrentProfile->playerId = 7 + mode;
        CurrentProfile->realWorldBalance = 250000;
        CurrentProfile->dreamWorldBalance = 250000;
        Preferences.startInDreamWorld = mode;
        int64_t& balance = mode ? CurrentProfile->dreamWorldBalance : CurrentProfile->realWorldBalance;
        const int64_t startBalance = balance;

        auto* machine = OpenMachine<TestWhatsTheDifference>(Machine::MachineGameId);
        ASSERT_NE(machine, nullptr);
        const int64_t denomination = machine->denomination;
        // The same keys are typed again whenever the meter runs low in Idle. The money check below
        // sums the balance and the meter, so moving credit between them leaves it unchanged.
        for (char c : std::string("900\r"))
            manager->OnChar(static_cast<uint8_t>(c));

        RandomGenerator player;
        player.Seed(201 + mode);
        int64_t bets = 0;
        int64_t wins = 0;
        int64_t bonusTotals = 0;
        int32_t spins = 0;
        int32_t rounds = 0;
        int32_t previousState = machine->spinState;
        // Money on the meter is counted in credits, so it is scaled by the denomination to be
        // compared with the balance.
        const auto balanceAndMeter = [&] { return balance + machine->creditMeter * denomination; };

        for (int frame = 0; frame < 3000000; ++frame) {
            const int32_t state = machine->spinState;
            // Counting happens only when the state changes. This keeps each spin, bet and win from
            // being counted again on every frame it lasts.
            if (state != previousState) {
                if (state == SpinState::LeverPull) {
                    ++spins;
                    bets += machine->totalBet;
                    // The third, sixth, ... spins are forced onto the bonus. Twenty-four spins
                    // therefore ask for eight bonus rounds.
                    if (spins % 3 == 0) machine->forceFeature = 1;
                }
                if (state == SpinState::ShowWins && previousState != SpinState::WinCollected) {
                    wins += machine->lastWin;
                    if (previousState == Machine::ClosingWipe) {
                        ++rounds;
                        bonusTotals += machine->lineWins[21];
                    }
                }
                previousState = state;
            }
            // A settled state is Idle, or ShowWins with nothing left to count up. Only then must
            // all money be accounted for. For example, bets of 100 and wins of 40 leave the sum 60
            // × denomination below the start.
            const bool settled =
                state == SpinState::Idle || (state == SpinState::ShowWins && machine->spinWin <= 0);
            if (settled) {
                ASSERT_EQ(balanceAndMeter(), startBalance - (bets - wins) * denomination)
                    << "after spin " << spins;
                if (spins >= TargetSpins) break;
            }
            if (state >= SpinState::BonusGame) {
                // Now and then a click on a difference of either picture, or anywhere.
                if (player.NextUInt32() % 8 == 0) {
                    const std::vector<int32_t> shown = ShownDifferences(*machine);
                    const Point at = player.NextUInt32() % 3
                                         ? PointOn(*machine, static_cast<int32_t>(player.NextUInt32() % 2),
                                                   shown[player.NextUInt32() % shown.size()])
                                         : Point{static_cast<int32_t>(player.NextUInt32() % 800),
                                                 static_cast<int32_t>(player.NextUInt32() % 600)};
                    manager->OnLeftButtonDown(at.x, at.y);
                }
            } else if (state == SpinState::HandPay) {
                manager->OnLeftButtonDown(400, 300);
            } else if (state == SpinState::Idle && machine->creditMeter < 100) {
                for (char c : std::string("900\r"))
                    manager->OnChar(static_cast<uint8_t>(c));
            } else {
                // M collects what is on show and spins at the maximum bet.
                manager->OnChar('m');
            }
            // Each pass advances the manual clock by 16 ms before the manager's frame, so 3000000
            // passes bound the run.
            Frame(16);
            manager->UpdateFrame();
        }
        ASSERT_EQ(spins, TargetSpins) << "stuck in state " << machine->spinState;
        // At least 24 / 3 - 1 = 7 rounds are required out of the eight forced spins.
        EXPECT_GE(rounds, TargetSpins / 3 - 1);

        // A win still on show is collected first, since leaving is tested only from Idle.
        if (machine->spinState == SpinState::ShowWins) manager->OnLeftButtonDown(400, 150);
        ASSERT_EQ(machine->spinState, SpinState::Idle);
        // Key 27 leaves the machine. Afterwards the balance alone must carry the whole result, so
        // the meter must have gone back into it.
        manager->OnChar(27);
        manager->UpdateFrame();
        EXPECT_EQ(manager->CurrentScreen(), nullptr);
        EXPECT_EQ(balance, startBalance - (bets - wins) * denomination);

        std::vector<uint8_t> file;
        ASSERT_TRUE(ReadGameFile(StatisticsFileName(*CurrentProfile), file));
        // The machine's record is record 72 of the statistics file, so the file must hold at least
        // 73 records.
        ASSERT_GE(file.size(), 73 * MachineStatisticsRecord::FileSize);
        MachineStatisticsRecord record;
        std::memcpy(&record, file.data() + 72 * MachineStatisticsRecord::FileSize, sizeof record);
        const SlotStatisticsBlock& block = record.Block(mode);
        EXPECT_EQ(block.words[StatisticsWord::PaidSpins], static_cast<uint32_t>(spins));
        EXPECT_EQ(block.Get64(StatisticsWord::MoneyBet), bets * denomination);
        // Net winnings are stored as wins minus bets, negative when the session lost.
        EXPECT_EQ(block.Get64(StatisticsWord::NetWinnings), (wins - bets) * denomination);
        EXPECT_EQ(block.words[18], static_cast<uint32_t>(rounds));
        EXPECT_EQ(block.Get64(22), bonusTotals * denomination);
        // A session played in one mode writes no bonus rounds into the other mode's block.
        EXPECT_EQ(record.Block(mode ? 0 : 1).words[18], 0u);
    }
}

} // namespace
