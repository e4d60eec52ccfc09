// Headless sessions on "Zevadu Roridovu" through the game manager, in both balance modes at the
// maximum bet (both bonuses) and at one credit a line (the sleeping bear only), with a player who
// clicks hives and buttons at random. Every fourth spin stops on the developer's bonus stops; no credit
// is made or lost, and every round lands in the bonus group.
#include <array>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "casino/BDKClient.h"
#include "casino/MachineStatisticsRecord.h"
#include "casino/PlayerProfile.h"
#include "engine/FiveReelStatistics.h"
#include "platform/Files.h"
#include "tests/machines/WoodsyWinnings/WoodsyWinningsFixture.h"
#include "tests/support/PlainPicture.h"

namespace {

using ZevaduRoridovuSession = ZevaduRoridovuTest;
using M = WoodsyWinningsSlotGameClass;
using namespace WoodsyWinnings;

constexpr int32_t TargetSpins = 24;

TEST_F(ZevaduRoridovuSession, RandomPlayerNeitherMakesNorLosesMoney) {
    for (int32_t bet : {5, 1}) {
        for (uint8_t mode : {0, 1}) {
            SCOPED_TRACE(std::string(mode ? "DreamWorld" : "RealWorld") + " at " + std::to_string(bet));
            SetProfileText(CurrentProfile->firstName, "Ana");
            CurrentProfile->playerId = 20 + 2 * bet + mode; // a record file of its own per session
            CurrentProfile->realWorldBalance = 250000;
            CurrentProfile->dreamWorldBalance = 250000;
            Preferences.startInDreamWorld = mode;
            int64_t& balance = mode ? CurrentProfile->dreamWorldBalance : CurrentProfile->realWorldBalance;
            const int64_t startBalance = balance;
            auto* machine = OpenMachine<TestZevaduRoridovu>(M::MachineGameId);
            ASSERT_NE(machine, nullptr);
            // The hives' hit areas are the hive picture's size; there is no game data here.
            machine->beehivePicture = SolidPicture(80, 100, 200, 160, 0);
            const int64_t denomination = machine->denomination;
            // Enters 500 credits at the money entry; from here on, balance plus meter (in money)
            // stays equal to the start less the net spent.
            for (char c : std::string("500\r"))
                manager->OnChar(static_cast<uint8_t>(c));
            // Presses 'l' until every line is played, capped so that a value it never reaches
            // cannot loop forever.
            for (int press = 0; press < 2 * MaxPaylines && machine->linesPlayed != machine->lineCount;
                 ++press)
                manager->OnChar('l');
            for (int press = 0; press < 20 && machine->betPerLine != bet; ++press)
                manager->OnChar('n');
            // Nine lines at `bet` credits each: 45 at the maximum bet, 9 at one credit a line.
            ASSERT_EQ(machine->totalBet, 9 * bet);

            // Seeds 71, 72, 75 and 76, one for each of the four sessions.
            std::minstd_rand player(70 + mode + bet);
            int64_t bets = 0;
            int64_t wins = 0;
            int64_t bonusCredits = 0;
            int32_t spins = 0;
            int32_t rounds = 0;
            int32_t kinds[2] = {};
            int32_t previousState = machine->spinState;
            for (int frame = 0; frame < 600000 && spins <= TargetSpins; ++frame) {
                const int32_t state = machine->spinState;
                // Transitions are seen only once per frame by comparing with the previous state,
                // so each entry into a state is counted once.
                if (state != previousState) {
                    if (state == SpinState::LeverPull) {
                        ++spins;
                        bets += machine->totalBet;
                    }
                    // A return to ShowWins from WinCollected would count the same win again, so
                    // only other entries add lastWin.
                    if (state == SpinState::ShowWins && previousState != SpinState::WinCollected)
                        wins += machine->lastWin;
                    // Queues stops only if none are waiting; the fifth reel's stop is random in
                    // 0..63.
                    if (state == SpinState::ShowWins && spins % 4 == 3 && machine->scriptedStops.empty())
                        machine->scriptedStops = {{11, 11, 8, 11, static_cast<int32_t>(player() % 64)}};
                    // Leaving either bonus's end state closes one round, whose whole win must sit
                    // in lineWins[10].
                    if (previousState == HiveEnd || previousState == BearEnd) {
                        EXPECT_EQ(machine->lineWins[10], machine->bonusWin);
                        bonusCredits += machine->bonusWin;
                        ++rounds;
                        ++kinds[machine->bonusKind];
                    }
                    previousState = state;
                }
                // Settled means nothing is still counting up, so the meter already holds every
                // counted win.
                const bool settled =
                    state == SpinState::Idle || (state == SpinState::ShowWins && machine->spinWin <= 0);
                if (settled) {
                    // Example: 2 spins of 45 credits and one win of 30 give startBalance - 60 ×
                    // denomination.
                    ASSERT_EQ(balance + machine->creditMeter * denomination,
                              startBalance - (bets - wins) * denomination)
                        << "after spin " << spins;
                    if (spins == TargetSpins) break;
                }
                // In a bonus the player acts on about one frame in four, clicking a hive or button
                // when one is offered, elsewhere at random.
                if (machine->IsInBonusState()) {
                    if (player() % 4 == 0) {
                        int x = static_cast<int>(player() % 800);
                        int y = static_cast<int>(player() % 600);
                        if (state == HivePick) {
                            const Point at = Hives[player() % HiveCount].at;
                            x = at.x + 10;
                            y = at.y + 10;
                        } else if (state == BearChoice) {
                            const HitRect& button = BearButtons[player() % ButtonCount];
                            x = button.x + 20;
                            y = button.y + 20;
                        }
                        manager->OnLeftButtonDown(x, y);
                        manager->OnLeftButtonUp(x, y);
                    }
                } else {
                    // Outside a bonus, space starts a spin or moves past what is on show.
                    manager->OnChar(' ');
                }
                // Longer frames in a bonus let the animations finish within the frame limit.
                Frame(machine->IsInBonusState() ? 50 : 16);
                manager->UpdateFrame();
            }
            ASSERT_EQ(spins, TargetSpins);
            EXPECT_GE(rounds, TargetSpins / 4 - 1);
            // Below the maximum bet only the sleeping bear runs; at it, both do.
            if (bet == 1) {
                EXPECT_EQ(kinds[M::BeeHiveBonus], 0);
            } else {
                EXPECT_GT(kinds[M::BeeHiveBonus], 0);
                EXPECT_GT(kinds[M::SleepingBearBonus], 0);
            }
            const SlotStatisticsBlock& block = machine->sessionStats[mode ? 0 : 1];
            const int32_t a = StatisticsWord::FeatureGroupA;
            EXPECT_EQ(block.words[a + FeatureGroupWord::Rounds], static_cast<uint32_t>(rounds));
            EXPECT_EQ(block.Get64(a + FeatureGroupWord::Total), bonusCredits * denomination);

            // Leaving cashes out and writes the session into the record.
            if (machine->spinState == SpinState::ShowWins) manager->OnLeftButtonDown(400, 150);
            ASSERT_EQ(machine->spinState, SpinState::Idle);
            // 27 is escape: leaving closes the machine screen and moves the meter back into the
            // balance.
            manager->OnChar(27);
            manager->UpdateFrame();
            EXPECT_EQ(manager->CurrentScreen(), nullptr);
            EXPECT_EQ(balance, startBalance - (bets - wins) * denomination);
            std::vector<uint8_t> file;
            ASSERT_TRUE(ReadGameFile(StatisticsFileName(*CurrentProfile), file));
            // The file holds one record of FileSize bytes per game id, so it must reach past this
            // game's slot.
            ASSERT_GE(file.size(), (M::MachineGameId + 1) * MachineStatisticsRecord::FileSize);
            MachineStatisticsRecord record;
            std::memcpy(&record, file.data() + M::MachineGameId * MachineStatisticsRecord::FileSize,
                        sizeof record);
            const SlotStatisticsBlock& saved = record.Block(mode);
            EXPECT_EQ(saved.words[StatisticsWord::PaidSpins], static_cast<uint32_t>(spins));
            EXPECT_EQ(saved.Get64(StatisticsWord::MoneyBet), bets * denomination);
            // Net winnings are wins less bets and may be negative.
            EXPECT_EQ(saved.Get64(StatisticsWord::NetWinnings), (wins - bets) * denomination);
            EXPECT_EQ(saved.words[a + FeatureGroupWord::Rounds], static_cast<uint32_t>(rounds));
            EXPECT_EQ(saved.Get64(a + FeatureGroupWord::Total), bonusCredits * denomination);
        }
    }
}

} // namespace
