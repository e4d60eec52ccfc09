// A whole headless session on "Divev Ozi" through the game manager: money in, hundreds of spins with a
// seeded generator through free spins, and out again; no credit is made or lost on the way, and the
// statistics record written on leaving tells the same story.
#include <cstring>

#include "casino/BDKClient.h"
#include "casino/PlayerProfile.h"
#include "engine/FiveReelStatistics.h"
#include "platform/Files.h"
#include "tests/machines/VivudIzi/VivudIziFixture.h"

namespace {

using Session = VivudIziTest;

constexpr int32_t TargetSpins = 300;

TEST_F(Session, MoneyIsNeitherMadeNorLostAndTheRecordMatches) {
    SetProfileText(CurrentProfile->firstName, "Ana");
    CurrentProfile->playerId = 7;
    CurrentProfile->realWorldBalance = 250000;
    CurrentProfile->dreamWorldBalance = 250000;
    Preferences.startInDreamWorld = 0;
    const int64_t startBalance = CurrentProfile->realWorldBalance;

    manager->builders.createScreen = [](int id, BDKClient* client) -> CasinoGameClass* {
        if (id != VivudIziSlotGameClass::MachineGameId) return nullptr;
        auto* machine = new TestVivudIzi(client, 0);
        // The first spin shows FreeSpins on reels 1, 3 and 5; the rest are the generator's.
        machine->scriptedStops = {{7, 30, 7, 12, 7}};
        return machine;
    };
    manager->SwitchScreen(VivudIziSlotGameClass::MachineGameId);
    auto* machine = static_cast<TestVivudIzi*>(manager->CurrentScreen());
    ASSERT_NE(machine, nullptr);
    for (int frame = 0; frame < 100 && !machine->IsLoaded(); ++frame)
        manager->UpdateFrame();
    ASSERT_TRUE(machine->IsLoaded());
    const int64_t denomination = machine->denomination;
    ASSERT_EQ(denomination, 5);

    // $500 into the meter, then 20 lines at 1 credit.
    ASSERT_EQ(machine->moneyEntryOpen, 1);
    for (char c : std::string("500\r"))
        manager->OnChar(static_cast<uint8_t>(c));
    ASSERT_EQ(machine->creditMeter, 10000);
    for (int press = 0; press < 20; ++press)
        manager->OnChar('l');
    manager->OnChar('n');
    ASSERT_EQ(machine->totalBet, 20);

    int64_t bets = 0;
    int64_t wins = 0;
    int64_t roundTotals = 0;
    int32_t spins = 0;
    int32_t rounds = 0;
    int32_t previousState = machine->spinState;
    auto balanceAndMeter = [&] {
        return CurrentProfile->realWorldBalance + machine->creditMeter * denomination;
    };

    for (int frame = 0; frame < 400000; ++frame) {
        const int32_t state = machine->spinState;
        if (state != previousState) {
            if (state == SpinState::LeverPull && !machine->freeSpinsRunning) {
                ++spins;
                bets += machine->totalBet;
            }
            // A spin's (or a round's) whole win is known as its presentation starts.
            if (state == SpinState::ShowWins && !machine->freeSpinsRunning &&
                previousState != SpinState::WinCollected)
                wins += machine->lastWin;
            if (state == VivudIziSlotGameClass::AwardScreen) {
                ++rounds;
                roundTotals += machine->lineWins[machine->freeSpinLineIndex];
            }
            previousState = state;
        }
        // Settled: every win so far is on the meter.
        const bool settled =
            !machine->freeSpinsRunning &&
            (state == SpinState::Idle || (state == SpinState::ShowWins && machine->spinWin <= 0));
        if (settled) {
            ASSERT_EQ(balanceAndMeter(), startBalance - (bets - wins) * denomination)
                << "after spin " << spins;
            if (spins >= TargetSpins) break;
        }
        // Space collects, clears and spins again; during free spins it moves the round on.
        manager->OnChar(' ');
        platform.Advance(16);
        manager->UpdateFrame();
        UpdateSampleFades();
    }
    ASSERT_EQ(spins, TargetSpins);
    ASSERT_GE(rounds, 1);
    EXPECT_EQ(balanceAndMeter(), startBalance - (bets - wins) * denomination);

    // A click on the reels clears the last result; Esc then leaves, cashing out and writing the
    // session into the player's statistics file.
    if (machine->spinState == SpinState::ShowWins) manager->OnLeftButtonDown(400, 150);
    ASSERT_EQ(machine->spinState, SpinState::Idle);
    manager->OnChar(27);
    manager->UpdateFrame();
    EXPECT_EQ(manager->CurrentScreen(), nullptr);
    EXPECT_EQ(CurrentProfile->realWorldBalance, startBalance - (bets - wins) * denomination);

    std::vector<uint8_t> file;
    ASSERT_TRUE(ReadGameFile(StatisticsFileName(*CurrentProfile), file));
    ASSERT_GE(file.size(), 49 * MachineStatisticsRecord::FileSize);
    MachineStatisticsRecord record;
    std::memcpy(&record, file.data() + 48 * MachineStatisticsRecord::FileSize, sizeof record);
    const SlotStatisticsBlock& realWorld = record.Block(0);
    EXPECT_EQ(realWorld.words[StatisticsWord::PaidSpins], static_cast<uint32_t>(spins));
    EXPECT_EQ(realWorld.words[StatisticsWord::WinningSpins] + realWorld.words[StatisticsWord::LosingSpins],
              static_cast<uint32_t>(spins));
    EXPECT_EQ(realWorld.Get64(StatisticsWord::MoneyBet), bets * denomination);
    EXPECT_EQ(realWorld.Get64(StatisticsWord::NetWinnings), (wins - bets) * denomination);
    EXPECT_EQ(realWorld.words[int{StatisticsWord::FeatureGroupA} + FeatureGroupWord::Rounds],
              static_cast<uint32_t>(rounds));
    EXPECT_EQ(realWorld.Get64(int{StatisticsWord::FeatureGroupA} + FeatureGroupWord::Total),
              roundTotals * denomination);
    const SlotStatisticsBlock& dreamWorld = record.Block(1);
    EXPECT_EQ(dreamWorld.words[StatisticsWord::PaidSpins], 0u);
}

} // namespace
