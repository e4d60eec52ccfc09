// A whole headless session on "Zadode Vizuv" through the game manager: money in, a couple of hundred
// spins with the developer key forcing free spins and five Moons in turn, a player who answers every
// re-spin offer by keeping the reels or clicking a reel at random, and out again; no credit is made or
// lost on the way, and the statistics record written on leaving tells the same story.
#include <cstring>
#include <vector>

#include "casino/BDKClient.h"
#include "casino/PlayerProfile.h"
#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "platform/Files.h"
#include "tests/machines/RirozaDovez/RirozaDovezFixture.h"

namespace {

using ZadodeSession = ZadodeTest;
using M = RirozaDovezSlotGameClass;

constexpr int32_t TargetSpins = 200;

TEST_F(ZadodeSession, MoneyIsNeitherMadeNorLostAndTheRecordMatches) {
    SetProfileText(CurrentProfile->firstName, "Ana");
    CurrentProfile->playerId = 7;
    CurrentProfile->realWorldBalance = 250000;
    CurrentProfile->dreamWorldBalance = 250000;
    Preferences.startInDreamWorld = 0;
    const int64_t startBalance = CurrentProfile->realWorldBalance;

    auto* machine = OpenMachine<TestZadode>(M::MachineGameId);
    ASSERT_NE(machine, nullptr);
    const int64_t denomination = machine->denomination;

    for (char c : std::string("500\r"))
        manager->OnChar(static_cast<uint8_t>(c));
    for (int press = 0; press < 20; ++press)
        manager->OnChar('l');
    manager->OnChar('n');
    ASSERT_EQ(machine->totalBet, 20);

    RandomGenerator player;
    player.Seed(99);
    int64_t bets = 0;
    int64_t wins = 0;
    int64_t roundTotals = 0;
    int32_t spins = 0;
    int32_t rounds = 0;
    int32_t keeps = 0;
    int32_t respins = 0;
    int32_t previousState = machine->spinState;
    uint8_t previousFreeSpins = 0;
    auto balanceAndMeter = [&] {
        return CurrentProfile->realWorldBalance + machine->creditMeter * denomination;
    };

    for (int frame = 0; frame < 2000000; ++frame) {
        const int32_t state = machine->spinState;
        if (state != previousState) {
            if (state == SpinState::LeverPull && !machine->freeSpinsRunning) {
                ++spins;
                bets += machine->totalBet;
                // Every sixth spin is forced (the reels take their stops after the lever).
                if (spins % 6 == 0) machine->forceFeature = 1;
            }
            if (state == SpinState::ShowWins && !machine->freeSpinsRunning &&
                previousState != SpinState::WinCollected)
                wins += machine->lastWin;
            previousState = state;
        }
        // The round closes inside the win display of its last spin: the triggering spin's win and the
        // round's total are shown together then, without a change of state.
        if (previousFreeSpins && !machine->freeSpinsRunning) {
            ++rounds;
            roundTotals += machine->lineWins[machine->freeSpinLineIndex];
            wins += machine->lastWin;
        }
        previousFreeSpins = machine->freeSpinsRunning;
        const bool settled =
            !machine->freeSpinsRunning &&
            (state == SpinState::Idle || (state == SpinState::ShowWins && machine->spinWin <= 0));
        if (settled) {
            ASSERT_EQ(balanceAndMeter(), startBalance - (bets - wins) * denomination)
                << "after spin " << spins;
            if (spins >= TargetSpins) break;
        }
        if (state == M::RespinOffer) {
            const uint32_t answer = player.NextUInt32() % 6;
            if (answer == 5) {
                ++keeps;
                manager->OnLeftButtonDown(700, 430);
            } else {
                ++respins;
                manager->OnLeftButtonDown(static_cast<int>(100 + 129 * answer), 200);
            }
        } else if (!machine->IsInBonusState()) {
            // Space collects, clears and spins again; during free spins it moves the round on.
            manager->OnChar(' ');
        }
        platform.Advance(16);
        manager->UpdateFrame();
        UpdateSampleFades();
    }
    ASSERT_EQ(spins, TargetSpins);
    ASSERT_GE(rounds, 10);
    ASSERT_GT(keeps, 10);
    ASSERT_GT(respins, 40);
    EXPECT_EQ(balanceAndMeter(), startBalance - (bets - wins) * denomination);

    if (machine->spinState == SpinState::ShowWins) manager->OnLeftButtonDown(400, 150);
    ASSERT_EQ(machine->spinState, SpinState::Idle);
    manager->OnChar(27);
    manager->UpdateFrame();
    EXPECT_EQ(manager->CurrentScreen(), nullptr);
    EXPECT_EQ(CurrentProfile->realWorldBalance, startBalance - (bets - wins) * denomination);

    std::vector<uint8_t> file;
    ASSERT_TRUE(ReadGameFile(StatisticsFileName(*CurrentProfile), file));
    ASSERT_GE(file.size(), 8 * MachineStatisticsRecord::FileSize);
    MachineStatisticsRecord record;
    std::memcpy(&record, file.data() + 7 * MachineStatisticsRecord::FileSize, sizeof record);
    const SlotStatisticsBlock& realWorld = record.Block(0);
    EXPECT_EQ(realWorld.words[StatisticsWord::PaidSpins], static_cast<uint32_t>(spins));
    EXPECT_EQ(realWorld.Get64(StatisticsWord::MoneyBet), bets * denomination);
    EXPECT_EQ(realWorld.Get64(StatisticsWord::NetWinnings), (wins - bets) * denomination);
    const int group = StatisticsWord::FeatureGroupA;
    EXPECT_EQ(realWorld.words[group + FeatureGroupWord::Rounds], static_cast<uint32_t>(rounds));
    EXPECT_EQ(realWorld.Get64(group + FeatureGroupWord::Total), roundTotals * denomination);
}

} // namespace
