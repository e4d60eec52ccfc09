#pragma once
// Whole headless sessions on a machine whose feature counts in no feature group, through the game
// manager, one in each balance mode: money in, spins with every fourth forced onto the feature, and out
// again. No credit is made or lost, every spin counts once, and the record written on leaving holds
// the engine's words alone.
#include <cstring>
#include <string>
#include <vector>

#include "casino/BDKClient.h"
#include "casino/ListBoxClass.h"
#include "casino/PlayerProfile.h"
#include "engine/FiveReelStatistics.h"
#include "platform/Files.h"

template <typename TestMachine, typename Fixture> class NoFeatureGroupSessionTest : public Fixture {
  protected:
    static constexpr int32_t Id = TestMachine::MachineGameId;
    static constexpr int32_t TargetSpins = 60;
    using Fixture::Frame;
    using Fixture::manager;

    // Plays TargetSpins spins at one credit a line on every line (totalBet) in each balance mode.
    void PlaySessionsAndCheckTheRecord(int32_t totalBet) {
        for (uint8_t mode : {0, 1}) {
            SCOPED_TRACE(mode ? "DreamWorld" : "RealWorld");
            SetProfileText(CurrentProfile->firstName, "Ana");
            CurrentProfile->playerId = 7 + mode;
            CurrentProfile->realWorldBalance = 250000;
            CurrentProfile->dreamWorldBalance = 250000;
            Preferences.startInDreamWorld = mode;
            int64_t& balance = mode ? CurrentProfile->dreamWorldBalance : CurrentProfile->realWorldBalance;
            const int64_t startBalance = balance;

            manager->builders.createScreen = [](int id, BDKClient* client) -> CasinoGameClass* {
                return id == Id ? new TestMachine(client, 0) : nullptr;
            };
            manager->SwitchScreen(Id);
            auto* machine = static_cast<TestMachine*>(manager->CurrentScreen());
            ASSERT_NE(machine, nullptr);
            for (int frame = 0; frame < 100 && !machine->IsLoaded(); ++frame)
                manager->UpdateFrame();
            ASSERT_TRUE(machine->IsLoaded());
            const int64_t denomination = machine->denomination;
            for (char c : std::string("500\r"))
                manager->OnChar(static_cast<uint8_t>(c));
            for (int press = 0; press < 2 * MaxPaylines && machine->linesPlayed != machine->lineCount;
                 ++press)
                manager->OnChar('l');
            for (int press = 0; press < 20 && machine->betPerLine != 1; ++press)
                manager->OnChar('n');
            ASSERT_EQ(machine->totalBet, totalBet);

            int64_t bets = 0;
            int64_t wins = 0;
            int32_t spins = 0;
            int32_t features = 0;
            int32_t previousState = machine->spinState;
            auto balanceAndMeter = [&] { return balance + machine->creditMeter * denomination; };
            for (int frame = 0; frame < 400000; ++frame) {
                const int32_t state = machine->spinState;
                if (state != previousState) {
                    if (state == SpinState::LeverPull) {
                        ++spins;
                        bets += machine->totalBet;
                        if (spins % 4 == 0) machine->forceFeature = 1;
                    }
                    if (state == SpinState::InGameBonus) ++features;
                    if (state == SpinState::ShowWins && previousState != SpinState::WinCollected)
                        wins += machine->lastWin;
                    previousState = state;
                }
                const bool settled =
                    state == SpinState::Idle || (state == SpinState::ShowWins && machine->spinWin <= 0);
                if (settled) {
                    ASSERT_EQ(balanceAndMeter(), startBalance - (bets - wins) * denomination)
                        << "after spin " << spins;
                    ASSERT_EQ(machine->CurrentSessionBlock().words[StatisticsWord::PaidSpins],
                              static_cast<uint32_t>(spins));
                    if (spins >= TargetSpins) break;
                }
                if (state == SpinState::HandPay) {
                    // The cheque cashes the meter out; more money goes in to play on.
                    manager->OnLeftButtonDown(400, 300);
                } else if (state == SpinState::Idle && machine->creditMeter < machine->totalBet) {
                    for (char c : std::string("500\r"))
                        manager->OnChar(static_cast<uint8_t>(c));
                } else {
                    // Space collects, clears and spins again; the feature takes no key.
                    manager->OnChar(' ');
                }
                Frame(16);
                manager->UpdateFrame();
            }
            ASSERT_EQ(spins, TargetSpins) << "stuck in state " << machine->spinState;
            EXPECT_GE(features, TargetSpins / 4);

            if (machine->spinState == SpinState::ShowWins) manager->OnLeftButtonDown(400, 150);
            ASSERT_EQ(machine->spinState, SpinState::Idle);
            manager->OnChar(27);
            manager->UpdateFrame();
            EXPECT_EQ(manager->CurrentScreen(), nullptr);
            EXPECT_EQ(balance, startBalance - (bets - wins) * denomination);

            std::vector<uint8_t> file;
            ASSERT_TRUE(ReadGameFile(StatisticsFileName(*CurrentProfile), file));
            ASSERT_GE(file.size(), (Id + 1) * MachineStatisticsRecord::FileSize);
            MachineStatisticsRecord record;
            std::memcpy(&record, file.data() + Id * MachineStatisticsRecord::FileSize, sizeof record);
            const SlotStatisticsBlock& block = record.Block(mode);
            EXPECT_EQ(block.words[StatisticsWord::PaidSpins], static_cast<uint32_t>(spins));
            EXPECT_EQ(block.Get64(StatisticsWord::MoneyBet), bets * denomination);
            EXPECT_EQ(block.Get64(StatisticsWord::NetWinnings), (wins - bets) * denomination);
            // The feature counts in no feature group.
            for (int32_t word = StatisticsWord::FeatureGroupA; word < StatisticsWord::FeatureGroupA + 18;
                 ++word)
                EXPECT_EQ(block.words[word], 0u) << word;
            EXPECT_EQ(record.Block(mode ? 0 : 1).words[StatisticsWord::PaidSpins], 0u);
        }
    }

    // Neither a machine without a client nor one whose record was never read writes the file.
    void CheckClosingWithoutAClientOrAnUnreadRecordWritesNothing() {

        BDKClient client;
        SetProfileText(CurrentProfile->firstName, "Ana");
        CurrentProfile->playerId = 3;
        for (bool withClient : {false, true}) {
            std::vector<uint8_t> before;
            {
                TestMachine machine(withClient ? &client : nullptr, 0);
                ReadGameFile(StatisticsFileName(*CurrentProfile), before);
                machine.statisticsAvailable = withClient ? 0 : 1;
                machine.sessionStats[1].words[StatisticsWord::PaidSpins] = 5;
            }
            std::vector<uint8_t> after;
            ReadGameFile(StatisticsFileName(*CurrentProfile), after);
            EXPECT_EQ(after, before) << withClient;
        }
    }

    // The statistics page is the engine's rows alone: feature words a record may carry are never shown.
    void CheckStatisticsPageIsTheEngineRowsAlone() {

        TestMachine machine(nullptr, 0);
        machine.balanceMode = 0;
        MachineStatisticsRecord record{};
        // Feature words a record may carry are never shown by this machine.
        record.Block(0).words[StatisticsWord::FeatureGroupA] = 9;
        ListBoxClass list{nullptr, nullptr, nullptr, nullptr};
        list.AddColumn(175, 0, true, false, nullptr);
        list.AddColumn(102, 0, true, false, nullptr);
        machine.FillStatisticsPanel(&list, &record);
        EXPECT_EQ(list.RowCount(), 21);
        EXPECT_EQ(std::string(list.Cell(0, 0).text), "                               Session Statistics");
        EXPECT_EQ(std::string(list.Cell(20, 0).text), "Average Winnings Per Hour:");
    }
};
