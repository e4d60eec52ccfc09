// A whole headless session on "Zozero Duvur Remastered" through the game manager: money in, a couple of
// hundred paid spins with the developer key forcing the free spins often (and a heart now and then in
// them), and out again; no credit is made or lost on the way, and the statistics record written on
// leaving tells the same story.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "casino/BDKClient.h"
#include "casino/PlayerProfile.h"
#include "engine/FiveReelStatistics.h"
#include "platform/Files.h"
#include "tests/machines/ZozeroDuvurRemastered/ZozeroDuvurRemasteredFixture.h"

namespace {

using ZozeroDuvurSession = ZozeroDuvurTest;
using M = ZozeroDuvurRemasteredSlotGameClass;

constexpr int32_t TargetSpins = 150;

TEST_F(ZozeroDuvurSession, MoneyIsNeitherMadeNorLostAndTheRecordMatches) {
    SetProfileText(CurrentProfile->firstName, "Ana");
    CurrentProfile->playerId = 7;
    CurrentProfile->realWorldBalance = 250000;
    CurrentProfile->dreamWorldBalance = 250000;
    Preferences.startInDreamWorld = 0;
    const int64_t startBalance = CurrentProfile->realWorldBalance;

    auto* machine = OpenMachine<TestZozeroDuvur>(M::MachineGameId);
    ASSERT_NE(machine, nullptr);
    const int64_t denomination = machine->denomination;

    for (char c : std::string("500\r"))
        manager->OnChar(static_cast<uint8_t>(c));
    ASSERT_EQ(machine->creditMeter, MaxInsertedCredits);
    for (int press = 0; press < 25; ++press)
        manager->OnChar('l');
    manager->OnChar('n');
    ASSERT_EQ(machine->totalBet, 25);

    int64_t bets = 0;
    int64_t wins = 0;
    int64_t roundTotals = 0;
    int64_t largestRound = 0;
    int32_t spins = 0;
    int32_t freeSpins = 0;
    int32_t rounds = 0;
    int32_t previousState = machine->spinState;
    uint8_t wasInFreeSpins = 0;
    auto balanceAndMeter = [&] {
        return CurrentProfile->realWorldBalance + machine->creditMeter * denomination;
    };

    for (int frame = 0; frame < 3000000; ++frame) {
        const int32_t state = machine->spinState;
        // A round's wins join its triggering spin's at the close, counted once there, in the frame the
        // round ends (the state may stay on the wins shown).
        const bool roundClosed = wasInFreeSpins && !machine->freeSpinsRunning;
        wasInFreeSpins = machine->freeSpinsRunning;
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
                    // Every third free spin takes a heart (the reels take their stops after the lever).
                    if (++freeSpins % 3 == 0) machine->forceFeature = 1;
                } else {
                    ++spins;
                    bets += machine->totalBet;
                    if (spins % 5 == 0) machine->forceFeature = 1;
                }
            }
            if (state == SpinState::ShowWins && previousState != SpinState::WinCollected && !roundClosed &&
                !machine->freeSpinsRunning)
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
    ASSERT_GE(rounds, 25);
    EXPECT_EQ(balanceAndMeter(), startBalance - (bets - wins) * denomination);

    if (machine->spinState == SpinState::ShowWins) manager->OnLeftButtonDown(400, 150);
    ASSERT_EQ(machine->spinState, SpinState::Idle);
    manager->OnChar(27);
    manager->UpdateFrame();
    EXPECT_EQ(manager->CurrentScreen(), nullptr);
    EXPECT_EQ(CurrentProfile->realWorldBalance, startBalance - (bets - wins) * denomination);

    std::vector<uint8_t> file;
    ASSERT_TRUE(ReadGameFile(StatisticsFileName(*CurrentProfile), file));
    ASSERT_GE(file.size(), (M::MachineGameId + 1) * MachineStatisticsRecord::FileSize);
    MachineStatisticsRecord record;
    std::memcpy(&record, file.data() + M::MachineGameId * MachineStatisticsRecord::FileSize, sizeof record);
    const SlotStatisticsBlock& realWorld = record.Block(0);
    EXPECT_EQ(realWorld.words[StatisticsWord::PaidSpins], static_cast<uint32_t>(spins));
    EXPECT_EQ(realWorld.Get64(StatisticsWord::MoneyBet), bets * denomination);
    EXPECT_EQ(realWorld.Get64(StatisticsWord::NetWinnings), (wins - bets) * denomination);
    const int group = StatisticsWord::FeatureGroupA;
    EXPECT_EQ(realWorld.words[group + FeatureGroupWord::Rounds], static_cast<uint32_t>(rounds));
    EXPECT_EQ(realWorld.Get64(group + FeatureGroupWord::Largest), largestRound * denomination);
    EXPECT_EQ(realWorld.Get64(group + FeatureGroupWord::Total), roundTotals * denomination);
}

} // namespace
