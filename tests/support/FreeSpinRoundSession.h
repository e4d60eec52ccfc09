#pragma once
// Whole headless sessions on a machine whose free-spin rounds count in feature group A, through the game
// manager, one in each balance mode: money in, paid spins with the developer key forcing the feature
// now and then, and out again. No credit is made or lost on the way, a round's total joins its
// triggering spin's win once at the close, and the statistics record tells the same story.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "casino/BDKClient.h"
#include "casino/PlayerProfile.h"
#include "engine/FiveReelStatistics.h"
#include "media/ZandorSample.h"
#include "platform/Files.h"

// How a session is played and what it must at least have seen.
struct FreeSpinSessionPlan {
    int32_t totalBet = 0;           // one credit a line on every line
    int32_t forceEveryPaidSpin = 3; // every n-th paid spin forces the feature
    int32_t forceEveryFreeSpin = 0; // every n-th free spin forces it again (0: never)
    int32_t freeSpinsPerRound = 0;  // at least this many free spins a round...
    int32_t extraFreeSpins = 0;     // ...plus these over the whole session
};

template <typename TestMachine, typename Fixture> class FreeSpinRoundSessionTest : public Fixture {
  protected:
    static constexpr int32_t Id = TestMachine::MachineGameId;
    static constexpr int32_t TargetSpins = 60;
    using Fixture::manager;

    void PlaySessionsAndCheckTheRecord(const FreeSpinSessionPlan& plan) {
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
                return id == Id ? new TestMachine(client, 0) : nullptr;
            };
            manager->SwitchScreen(Id);
            auto* machine = static_cast<TestMachine*>(manager->CurrentScreen());
            ASSERT_NE(machine, nullptr);
            for (int frame = 0; frame < 200 && !machine->IsLoaded(); ++frame)
                manager->UpdateFrame();
            ASSERT_TRUE(machine->IsLoaded());
            ASSERT_EQ(machine->balanceMode, mode);
            const int64_t denomination = machine->denomination;

            for (char c : std::string("500\r"))
                manager->OnChar(static_cast<uint8_t>(c));
            for (int press = 0; press < 2 * MaxPaylines && machine->linesPlayed != machine->lineCount;
                 ++press)
                manager->OnChar('l');
            for (int press = 0; press < 20 && machine->betPerLine != 1; ++press)
                manager->OnChar('n');
            ASSERT_EQ(machine->totalBet, plan.totalBet);

            int64_t bets = 0;
            int64_t wins = 0;
            int64_t roundTotals = 0;
            int64_t largestRound = 0;
            int32_t spins = 0;
            int32_t freeSpins = 0;
            int32_t rounds = 0;
            int32_t previousState = machine->spinState;
            uint8_t wasInFreeSpins = 0;
            auto balanceAndMeter = [&] { return balance + machine->creditMeter * denomination; };

            for (int frame = 0; frame < 4000000; ++frame) {
                const int32_t state = machine->spinState;
                // A round's total joins its triggering spin's win at the close, counted once there.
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
                            ++freeSpins;
                            if (plan.forceEveryFreeSpin && freeSpins % plan.forceEveryFreeSpin == 0)
                                machine->forceFeature = 1;
                        } else {
                            ++spins;
                            bets += machine->totalBet;
                            if (spins % plan.forceEveryPaidSpin == 0) machine->forceFeature = 1;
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
                this->platform.Advance(16);
                manager->UpdateFrame();
                UpdateSampleFades();
            }
            ASSERT_EQ(spins, TargetSpins);
            ASSERT_GE(rounds, TargetSpins / 6);
            ASSERT_GE(freeSpins, plan.freeSpinsPerRound * rounds + plan.extraFreeSpins);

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
            const int group = StatisticsWord::FeatureGroupA;
            EXPECT_EQ(block.words[group + FeatureGroupWord::Rounds], static_cast<uint32_t>(rounds));
            EXPECT_EQ(block.Get64(group + FeatureGroupWord::Largest), largestRound * denomination);
            EXPECT_EQ(block.Get64(group + FeatureGroupWord::Total), roundTotals * denomination);
        }
    }
};
