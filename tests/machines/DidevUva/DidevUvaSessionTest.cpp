// Whole headless sessions on "Didev Uva" through the game manager, one in each balance mode: money in,
// paid spins with the developer outcomes forcing the tattoo bonus and the ink bonus in turn, tattoos
// picked by releases at random, the free spins of the full meters played, and out again. No credit is
// made or lost, and the record written on leaving tells the same story.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "casino/BDKClient.h"
#include "casino/PlayerProfile.h"
#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "platform/Files.h"
#include "tests/machines/DidevUva/DidevUvaFixture.h"

namespace {

using DidevUvaSession = DidevUvaTest;
using Machine = DidevUvaSlotGameClass;

constexpr int32_t TargetSpins = 80;

TEST_F(DidevUvaSession, MoneyIsNeitherMadeNorLostAndTheRecordMatches) {
    SetProfileText(CurrentProfile->firstName, "Ana");
    CurrentProfile->playerId = 7;
    int32_t freeSpinRounds = 0;
    for (uint8_t mode : {0, 1}) {
        SCOPED_TRACE(mode ? "DreamWorld" : "RealWorld");
        CurrentProfile->realWorldBalance = 250000;
        CurrentProfile->dreamWorldBalance = 250000;
        Preferences.startInDreamWorld = mode;
        int64_t& balance = mode ? CurrentProfile->dreamWorldBalance : CurrentProfile->realWorldBalance;
        const int64_t startBalance = balance;

        auto* machine = OpenMachine<TestDidevUva>(Machine::MachineGameId);
        ASSERT_NE(machine, nullptr);
        ASSERT_EQ(machine->balanceMode, mode);
        const int64_t denomination = machine->denomination;
        for (char c : std::string("500\r"))
            manager->OnChar(static_cast<uint8_t>(c));

        RandomGenerator player;
        player.Seed(31 + mode);
        int64_t bets = 0;
        int64_t wins = 0;
        int64_t tattooTotal = 0;
        int64_t tattooLargest = 0;
        int32_t spins = 0;
        int32_t tattoos = 0;
        int32_t previousState = machine->spinState;
        uint8_t wasInFreeSpins = 0;
        auto balanceAndMeter = [&] { return balance + machine->creditMeter * denomination; };

        for (int frame = 0; frame < 3000000; ++frame) {
            const int32_t state = machine->spinState;
            const bool roundClosed = wasInFreeSpins && !machine->freeSpinsRunning;
            wasInFreeSpins = machine->freeSpinsRunning;
            if (roundClosed) {
                ++freeSpinRounds;
                wins += machine->lastWin;
            }
            if (state != previousState) {
                if (state == SpinState::LeverPull && !machine->freeSpinsRunning) {
                    ++spins;
                    bets += machine->totalBet;
                    // Every other paid spin forces the next developer outcome.
                    if (spins % 2 == 1) machine->forceFeature = 1;
                }
                if (state == SpinState::ShowWins && previousState != SpinState::WinCollected &&
                    !roundClosed && !machine->freeSpinsRunning)
                    wins += machine->lastWin;
                if (previousState == Machine::TattooFinal) {
                    ++tattoos;
                    tattooTotal += machine->lineWins[machine->bonusLineIndex];
                    tattooLargest =
                        std::max<int64_t>(tattooLargest, machine->lineWins[machine->bonusLineIndex]);
                }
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
            if (machine->bonusTriggered && machine->IsInBonusState()) {
                // Now and then the pointer rests somewhere and the button is pressed and let go there.
                if (player.NextUInt32() % 10 == 0) {
                    const int x = static_cast<int>(player.NextUInt32() % 800);
                    const int y = static_cast<int>(player.NextUInt32() % 600);
                    manager->OnMouseMove(x, y);
                    manager->OnLeftButtonDown(x, y);
                    manager->OnLeftButtonUp(x, y);
                }
            } else {
                // M collects what is on show and spins at the maximum bet.
                manager->OnChar('m');
            }
            Frame(16);
            manager->UpdateFrame();
        }
        ASSERT_EQ(spins, TargetSpins);
        EXPECT_GE(tattoos, 10);

        if (machine->spinState == SpinState::ShowWins) manager->OnLeftButtonDown(400, 150);
        ASSERT_EQ(machine->spinState, SpinState::Idle);
        manager->OnChar(27);
        manager->UpdateFrame();
        EXPECT_EQ(manager->CurrentScreen(), nullptr);
        EXPECT_EQ(balance, startBalance - (bets - wins) * denomination);

        std::vector<uint8_t> file;
        ASSERT_TRUE(ReadGameFile(StatisticsFileName(*CurrentProfile), file));
        ASSERT_GE(file.size(), (Machine::MachineGameId + 1) * MachineStatisticsRecord::FileSize);
        MachineStatisticsRecord record;
        std::memcpy(&record, file.data() + Machine::MachineGameId * MachineStatisticsRecord::FileSize,
                    sizeof record);
        const SlotStatisticsBlock& block = record.Block(mode);
        EXPECT_EQ(block.words[StatisticsWord::PaidSpins], static_cast<uint32_t>(spins));
        EXPECT_EQ(block.Get64(StatisticsWord::MoneyBet), bets * denomination);
        EXPECT_EQ(block.Get64(StatisticsWord::NetWinnings), (wins - bets) * denomination);
        const int a = StatisticsWord::FeatureGroupA;
        EXPECT_EQ(block.words[a + FeatureGroupWord::Rounds], static_cast<uint32_t>(tattoos));
        EXPECT_EQ(block.Get64(a + FeatureGroupWord::Largest), tattooLargest * denomination);
        EXPECT_EQ(block.Get64(a + FeatureGroupWord::Total), tattooTotal * denomination);
    }
    // The ink meters filled up to free spins at least once over both sessions.
    EXPECT_GE(freeSpinRounds, 1);
}

} // namespace
