// A headless session on "Rozudev" through the game manager with a player who picks toads at random, in
// each balance mode. Every fifth spin is stopped on the trigger; no credit is made or lost at any
// settled spin, and every bonus lands in group A of the mode's block.
#include <random>
#include <string>

#include "casino/PlayerProfile.h"
#include "engine/FiveReelStatistics.h"
#include "tests/machines/Rozudev/RozudevFixture.h"
#include "tests/support/MachineDriver.h"

namespace {

using RozudevSession = RozudevTest;
using Machine = RozudevSlotGameClass;
using Driven = DrivenMachine<RozudevSlotGameClass>;
namespace Tables = Rozudev;

// Every fifth spin is forced onto the trigger, so 20 spins should give at least 4 bonus rounds.
constexpr int32_t TargetSpins = 20;

TEST_F(RozudevSession, RandomToadPickerNeitherMakesNorLosesMoney) {
    for (uint8_t mode : {0, 1}) {
        SCOPED_TRACE(mode ? "DreamWorld" : "RealWorld");
        CurrentProfile->realWorldBalance = 250000;
        CurrentProfile->dreamWorldBalance = 250000;
        Preferences.startInDreamWorld = mode;
        // A reference, so the money check sees the live balance of the mode under test.
        int64_t& balance = mode ? CurrentProfile->dreamWorldBalance : CurrentProfile->realWorldBalance;
        const int64_t startBalance = balance;

        auto* machine = OpenMachine<Driven>(Machine::MachineGameId);
        ASSERT_NE(machine, nullptr);
        const int64_t denomination = machine->denomination;
        // The keys 5, 0, 0 and carriage return are fed one by one as typed characters.
        for (char c : std::string("500\r"))
            manager->OnChar(static_cast<uint8_t>(c));
        // Each press is capped at 2 × MaxPaylines ('l') or 20 ('n'), so a key that never reaches
        // its target cannot loop forever. The result is 9 lines at 1 credit, a total bet of 9.
        for (int press = 0; press < 2 * MaxPaylines && machine->linesPlayed != machine->lineCount; ++press)
            manager->OnChar('l');
        for (int press = 0; press < 20 && machine->betPerLine != 1; ++press)
            manager->OnChar('n');
        ASSERT_EQ(machine->totalBet, 9);

        // The seed 18 + mode makes each mode's toad picks and forced stops the same on every run.
        std::minstd_rand player(18 + mode);
        int64_t bets = 0;
        int64_t wins = 0;
        int64_t bonusCredits = 0;
        int32_t spins = 0;
        int32_t rounds = 0;
        int32_t previousState = machine->spinState;
        // The 400000-frame cap ends the loop even if the machine stalls.
        for (int frame = 0; frame < 400000 && spins <= TargetSpins; ++frame) {
            const int32_t state = machine->spinState;
            if (state != previousState) {
                if (state == SpinState::LeverPull) {
                    ++spins;
                    bets += machine->totalBet;
                }
                // A win is added on entering ShowWins, but not when coming back from WinCollected,
                // so one win is never counted twice.
                if (state == SpinState::ShowWins && previousState != SpinState::WinCollected)
                    wins += machine->lastWin;
                // This is set at the fourth spin of each five, and only when no script is waiting.
                // It stops the next spin with reels 1, 3 and 5 on ForcedBonusStop and reels 2 and
                // 4 anywhere from 0 to 63.
                if (state == SpinState::ShowWins && spins % 5 == 4 && machine->scriptedStops.empty())
                    machine->scriptedStops = {{Tables::ForcedBonusStop, static_cast<int32_t>(player() % 64),
                                               Tables::ForcedBonusStop, static_cast<int32_t>(player() % 64),
                                               Tables::ForcedBonusStop}};
                previousState = state;
            }
            // The check counts the balance and the credit meter together, so credits moved between
            // them change nothing. After 20 spins at 9, bets are 180 credits less whatever was
            // won.
            const bool settled =
                state == SpinState::Idle || (state == SpinState::ShowWins && machine->spinWin <= 0);
            if (settled) {
                ASSERT_EQ(balance + machine->creditMeter * denomination,
                          startBalance - (bets - wins) * denomination)
                    << "after spin " << spins;
                if (spins == TargetSpins) break;
            }
            if (state == Machine::ChooseChanceToad || state == Machine::ChooseToad) {
                // A random toad's centre is clicked only every seventh frame, which gives the
                // bonus time to react between picks.
                if (frame % 7 == 0) {
                    const HitRect& toad = Tables::ToadAreas[player() % Tables::ToadCount];
                    manager->OnLeftButtonDown(toad.x + toad.width / 2, toad.y + toad.height / 2);
                }
            } else if (state == Machine::BonusFinished) {
                bonusCredits += machine->bonusWin;
                ++rounds;
                // The click leaves the finished bonus; its credits were added just above.
                manager->OnLeftButtonDown(400, 100);
            } else if (state < SpinState::BonusGame) {
                // Any state ordered below SpinState::BonusGame gets a space press, which starts or
                // moves on a spin.
                manager->OnChar(' ');
            }
            // The clock moves 16 ms before each manager frame.
            Frame(16);
            manager->UpdateFrame();
        }
        ASSERT_EQ(spins, TargetSpins);
        EXPECT_GE(rounds, TargetSpins / 5);
        // DreamWorld records into block 0 and RealWorld into block 1. Group A must hold exactly
        // the counted rounds and the bonus credits times the denomination.
        const SlotStatisticsBlock& block = machine->sessionStats[mode ? 0 : 1];
        const int32_t a = StatisticsWord::FeatureGroupA;
        EXPECT_EQ(block.words[a + FeatureGroupWord::Rounds], static_cast<uint32_t>(rounds));
        EXPECT_EQ(block.Get64(a + FeatureGroupWord::Total), bonusCredits * denomination);
        // Called before the next mode opens the machine again.
        manager->SwitchScreen(-1);
    }
}

} // namespace
