// Headless sessions on "Diruda" through the game manager, in each balance mode: money in, paid spins
// with the developer key forcing free games and winks in turn, and out again; no credit is made or lost
// on the way, and the statistics record tells the same story.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "casino/BDKClient.h"
#include "casino/PlayerProfile.h"
#include "engine/FiveReelStatistics.h"
#include "platform/Files.h"
#include "tests/machines/Sultan/SultanFixture.h"

namespace {

using SultanSession = SultanTest;
using M = SultanSlotGameClass;

constexpr int32_t TargetSpins = 60;

TEST_F(SultanSession, MoneyIsNeitherMadeNorLostAndTheRecordMatches) {
    SetProfileText(CurrentProfile->firstName, "Ana");
    CurrentProfile->playerId = 7;
    for (uint8_t mode : {0, 1}) {
        SCOPED_TRACE(mode ? "DreamWorld" : "RealWorld");
        CurrentProfile->realWorldBalance = 250000;
        CurrentProfile->dreamWorldBalance = 250000;
        Preferences.startInDreamWorld = mode;
        int64_t& balance = mode ? CurrentProfile->dreamWorldBalance : CurrentProfile->realWorldBalance;
        const int64_t startBalance = balance;

        manager->builders.createScreen = [](int id, BDKClient* client) -> CasinoGameClass* {
            return id == M::MachineGameId ? new TestSultan(client, 0) : nullptr;
        };
        manager->SwitchScreen(M::MachineGameId);
        auto* machine = static_cast<TestSultan*>(manager->CurrentScreen());
        ASSERT_NE(machine, nullptr);
        for (int frame = 0; frame < 200 && !machine->IsLoaded(); ++frame)
            manager->UpdateFrame();
        ASSERT_TRUE(machine->IsLoaded());
        ASSERT_EQ(machine->balanceMode, mode);
        const int64_t denomination = machine->denomination;

        for (char c : std::string("500\r"))
            manager->OnChar(static_cast<uint8_t>(c));
        for (int press = 0; press < 2 * MaxPaylines && machine->linesPlayed != machine->lineCount; ++press)
            manager->OnChar('l');
        for (int press = 0; press < 20 && machine->betPerLine != 1; ++press)
            manager->OnChar('n');
        ASSERT_EQ(machine->totalBet, 9);

        int64_t bets = 0;
        int64_t wins = 0;
        int64_t roundTotals = 0;
        int64_t largestRound = 0;
        int32_t spins = 0;
        int32_t freeSpins = 0;
        int32_t rounds = 0;
        int32_t previousState = machine->spinState;
        uint8_t wasInFreeGames = 0;
        auto balanceAndMeter = [&] { return balance + machine->creditMeter * denomination; };

        for (int frame = 0; frame < 4000000; ++frame) {
            const int32_t state = machine->spinState;
            // A round's total joins its triggering spin's win at the close, counted once there.
            const bool roundClosed = wasInFreeGames && !machine->freeSpinsRunning;
            wasInFreeGames = machine->freeSpinsRunning;
            if (roundClosed) {
                ++rounds;
                const int64_t total = machine->lineWins[machine->freeSpinLineIndex];
                roundTotals += total;
                largestRound = std::max(largestRound, total);
                wins += machine->lastWin;
            }
            if (state != previousState) {
                if (state == SpinState::LeverPull) {
                    if (machine->freeSpinsRunning) {
                        ++freeSpins;
                    } else {
                        ++spins;
                        bets += machine->totalBet;
                        // Every third paid spin is forced: free games and winks in turn.
                        if (spins % 3 == 0) machine->forceFeature = 1;
                    }
                }
                if (state == SpinState::ShowWins && previousState != SpinState::WinCollected &&
                    !roundClosed && !machine->freeSpinsRunning)
                    wins += machine->lastWin;
                previousState = state;
            }
            const bool settled =
                !machine->freeSpinsRunning && !machine->freeSpinsTriggered &&
                (state == SpinState::Idle || (state == SpinState::ShowWins && machine->spinWin <= 0));
            if (settled) {
                ASSERT_EQ(balanceAndMeter(), startBalance - (bets - wins) * denomination)
                    << "after spin " << spins;
                if (spins >= TargetSpins) break;
            }
            // Space collects, clears and spins again.
            manager->OnChar(' ');
            platform.Advance(16);
            manager->UpdateFrame();
            UpdateSampleFades();
        }
        ASSERT_EQ(spins, TargetSpins);
        ASSERT_GE(rounds, TargetSpins / 6);
        ASSERT_GE(freeSpins, 3 * rounds);

        if (machine->spinState == SpinState::ShowWins) manager->OnLeftButtonDown(400, 150);
        ASSERT_EQ(machine->spinState, SpinState::Idle);
        manager->OnChar(27);
        manager->UpdateFrame();
        EXPECT_EQ(manager->CurrentScreen(), nullptr);
        EXPECT_EQ(balance, startBalance - (bets - wins) * denomination);

        std::vector<uint8_t> file;
        ASSERT_TRUE(ReadGameFile(StatisticsFileName(*CurrentProfile), file));
        ASSERT_GE(file.size(), (M::MachineGameId + 1) * MachineStatisticsRecord::FileSize);
        MachineStatisticsRecord record;
        std::memcpy(&record, file.data() + M::MachineGameId * MachineStatisticsRecord::FileSize,
                    sizeof record);
        const SlotStatisticsBlock& block = record.Block(mode);
        EXPECT_EQ(block.words[StatisticsWord::PaidSpins], static_cast<uint32_t>(spins));
        EXPECT_EQ(block.Get64(StatisticsWord::MoneyBet), bets * denomination);
        EXPECT_EQ(block.Get64(StatisticsWord::NetWinnings), (wins - bets) * denomination);
        const int group = StatisticsWord::FeatureGroupA;
        EXPECT_EQ(block.words[group + FeatureGroupWord::Rounds], static_cast<uint32_t>(rounds));
        EXPECT_EQ(block.Get64(group + FeatureGroupWord::Largest), largestRound * denomination);
        EXPECT_EQ(block.Get64(group + FeatureGroupWord::Total), roundTotals * denomination);
    }
}

} // namespace
