// A headless session on "Dozaru Vizez" through the game manager with a player who paints eggs as a
// person would: a random egg each round, a click on the end screen. Every fifth spin is stopped on the
// trigger; no credit is made or lost, and every bonus lands in group A.
#include <random>
#include <string>

#include "casino/PlayerProfile.h"
#include "engine/FiveReelStatistics.h"
#include "tests/machines/EasterMunny/EasterMunnyFixture.h"
#include "tests/support/MachineDriver.h"

namespace {

using EasterMunnySession = EasterMunnyTest;
using Machine = EasterMunnySlotGameClass;
using Driven = DrivenMachine<EasterMunnySlotGameClass>;
namespace Tables = EasterMunny;

constexpr int32_t TargetSpins = 20;

TEST_F(EasterMunnySession, ScriptedEggPainterNeitherMakesNorLosesMoney) {
    for (uint8_t mode : {0, 1}) {
        SCOPED_TRACE(mode ? "DreamWorld" : "RealWorld");
        // Both balances are reset for each mode, and the test checks the balance of the mode it
        // plays.
        CurrentProfile->realWorldBalance = 250000;
        CurrentProfile->dreamWorldBalance = 250000;
        Preferences.startInDreamWorld = mode;
        int64_t& balance = mode ? CurrentProfile->dreamWorldBalance : CurrentProfile->realWorldBalance;
        const int64_t startBalance = balance;

        auto* machine = OpenMachine<Driven>(Machine::MachineGameId);
        ASSERT_NE(machine, nullptr);
        const int64_t denomination = machine->denomination;
        for (char c : std::string("500\r"))
            manager->OnChar(static_cast<uint8_t>(c));
        // Key presses are bounded so the loop cannot run forever if a setting is never reached.
        for (int press = 0; press < 2 * MaxPaylines && machine->linesPlayed != machine->lineCount; ++press)
            manager->OnChar('l');
        for (int press = 0; press < 20 && machine->betPerLine != 1; ++press)
            manager->OnChar('n');
        ASSERT_EQ(machine->totalBet, 15);

        // The player generator is seeded per mode, so every run clicks the same eggs.
        std::minstd_rand player(32 + mode);
        int64_t bets = 0;
        int64_t wins = 0;
        int64_t bonusCredits = 0;
        int32_t spins = 0;
        int32_t rounds = 0;
        int32_t previousState = machine->spinState;
        for (int frame = 0; frame < 400000 && spins <= TargetSpins; ++frame) {
            const int32_t state = machine->spinState;
            if (state != previousState) {
                // A spin and its bet are counted on entering LeverPull.
                if (state == SpinState::LeverPull) {
                    ++spins;
                    bets += machine->totalBet;
                }
                // Entering ShowWins from WinCollected is skipped so the same win is not counted
                // twice.
                if (state == SpinState::ShowWins && previousState != SpinState::WinCollected)
                    wins += machine->lastWin;
                // After the fourth spin of each five, reels 1, 3 and 5 are queued to stop at 3,
                // which makes the next spin trigger. Reels 2 and 4 stop at random positions 0..63.
                if (state == SpinState::ShowWins && spins % 5 == 4 && machine->scriptedStops.empty())
                    machine->scriptedStops = {
                        {3, static_cast<int32_t>(player() % 64), 3, static_cast<int32_t>(player() % 64), 3}};
                previousState = state;
            }
            const bool settled =
                state == SpinState::Idle || (state == SpinState::ShowWins && machine->spinWin <= 0);
            if (settled) {
                // The balance plus the credits on the meter, both in money, must equal the
                // starting balance less the net credit loss times the denomination.
                ASSERT_EQ(balance + machine->creditMeter * denomination,
                          startBalance - (bets - wins) * denomination)
                    << "after spin " << spins;
                if (spins == TargetSpins) break;
            }
            // A click lands at the centre of a random egg's rectangle.
            if (state == Machine::PickEgg) {
                const HitRect& egg = Tables::PickRects[player() % Tables::EggCount];
                manager->OnLeftButtonDown(egg.x + egg.width / 2, egg.y + egg.height / 2);
            } else if (state == Machine::BonusEndScreen) {
                bonusCredits += machine->bonusWin;
                ++rounds;
                manager->OnLeftButtonDown(400, 300);
            } else if (state < Machine::PickEgg) {
                manager->OnChar(' ');
            }
            Frame(16);
            manager->UpdateFrame();
        }
        ASSERT_EQ(spins, TargetSpins);
        // The forced triggers alone give 20 / 5 = 4 rounds.
        EXPECT_GE(rounds, TargetSpins / 5);
        const SlotStatisticsBlock& block = machine->sessionStats[mode ? 0 : 1];
        const int32_t a = StatisticsWord::FeatureGroupA;
        EXPECT_EQ(block.words[a + FeatureGroupWord::Rounds], static_cast<uint32_t>(rounds));
        // The group A total is recorded in denomination units.
        EXPECT_EQ(block.Get64(a + FeatureGroupWord::Total), bonusCredits * denomination);
        manager->SwitchScreen(-1);
    }
}

} // namespace
