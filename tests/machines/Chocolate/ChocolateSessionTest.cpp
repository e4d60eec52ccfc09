// A headless session on "Razizodud" through the game manager with a player who clicks through every
// bonus screen: random boxes, hearts and chocolates, and clicks through the bonus free spins. Every
// fifth spin is stopped on the trigger; no credit is made or lost, and every round lands in group A.
#include <random>
#include <string>

#include "casino/PlayerProfile.h"
#include "engine/FiveReelStatistics.h"
#include "tests/machines/Chocolate/ChocolateFixture.h"
#include "tests/support/MachineDriver.h"

namespace {

using ChocolateSession = ChocolateTest;
using Machine = ChocolateSlotGameClass;
using Driven = DrivenMachine<ChocolateSlotGameClass>;

// Thirty spins, with every fifth one stopped on the trigger, should give at least six bonus rounds
// by the end.
constexpr int32_t TargetSpins = 30;

TEST_F(ChocolateSession, ScriptedPlayerNeitherMakesNorLosesMoney) {
    // Each pass plays one mode against its own balance, and the statistics are read from that
    // mode's block: block 0 for DreamWorld, block 1 for RealWorld.
    for (uint8_t mode : {0, 1}) {
        SCOPED_TRACE(mode ? "DreamWorld" : "RealWorld");
        CurrentProfile->realWorldBalance = 250000;
        CurrentProfile->dreamWorldBalance = 250000;
        Preferences.startInDreamWorld = mode;
        int64_t& balance = mode ? CurrentProfile->dreamWorldBalance : CurrentProfile->realWorldBalance;
        const int64_t startBalance = balance;

        auto* machine = OpenMachine<Driven>(Machine::MachineGameId);
        ASSERT_NE(machine, nullptr);
        const int64_t denomination = machine->denomination;
        // Typing "500" and Enter only moves money between the balance and the credit meter, so the
        // sum checked below stays equal to the start balance.
        for (char c : std::string("500\r"))
            manager->OnChar(static_cast<uint8_t>(c));
        // The bound of twice the payline count stops the loop if a press fails to change the
        // lines.
        for (int press = 0; press < 2 * MaxPaylines && machine->linesPlayed != machine->lineCount; ++press)
            manager->OnChar('l');
        for (int press = 0; press < 20 && machine->betPerLine != 1; ++press)
            manager->OnChar('n');
        // Nine lines at 1 per line make the 9-credit bet that every spin adds to the bets.
        ASSERT_EQ(machine->totalBet, 9);

        // The seed is 4 or 5, so each mode replays the same clicks and scripted stops.
        std::minstd_rand player(4 + mode);
        int64_t bets = 0;
        int64_t wins = 0;
        int64_t bonusCredits = 0;
        int32_t spins = 0;
        int32_t rounds = 0;
        int32_t previousState = machine->spinState;
        int32_t previousScreen = machine->bonusScreen;
        for (int frame = 0; frame < 600000 && spins <= TargetSpins; ++frame) {
            const int32_t state = machine->spinState;
            const bool inBonus = machine->bonusTriggered && state >= Machine::PickState;
            // Counting happens only when the state or screen changes, so a spin or win that lasts
            // many frames is counted once.
            if (state != previousState || machine->bonusScreen != previousScreen) {
                if (state == SpinState::LeverPull) {
                    ++spins;
                    bets += machine->totalBet;
                }
                // Coming back to ShowWins from WinCollected is not counted again.
                if (state == SpinState::ShowWins && previousState != SpinState::WinCollected)
                    wins += machine->lastWin;
                // The spin after every fourth, ninth, ... one stops on the trigger.
                if (state == SpinState::ShowWins && spins % 5 == 4 && machine->scriptedStops.empty())
                    machine->scriptedStops = {
                        {3, static_cast<int32_t>(player() % 64), 3, static_cast<int32_t>(player() % 64), 3}};
                previousState = state;
                previousScreen = machine->bonusScreen;
            }
            // Settled means idle, or showing a spin that won nothing.
            const bool settled =
                state == SpinState::Idle || (state == SpinState::ShowWins && machine->spinWin <= 0);
            if (settled) {
                // For example, 30 spins cost 270 credits; with 200 won, the balance plus the meter
                // equals the start less 70 x denomination.
                ASSERT_EQ(balance + machine->creditMeter * denomination,
                          startBalance - (bets - wins) * denomination)
                    << "after spin " << spins;
                if (spins == TargetSpins) break;
            }
            if (inBonus) {
                // A click every few frames, somewhere on the screen of the moment.
                if (frame % 7 == 0) {
                    int32_t x = 400, y = 300;
                    if (machine->bonusScreen == Machine::BoxPickScreen && state == Machine::PickState) {
                        // Boxes are hit at the centre of their text rects; hearts and chocolates
                        // are hit 10 pixels inside their corners.
                        const HitRect& box = machine->boxTextRects[player() % Chocolate::BoxCount];
                        x = box.x + box.width / 2;
                        y = box.y + box.height / 2;
                    } else if (machine->bonusScreen == Machine::SweetheartScreen &&
                               state == Machine::PickState) {
                        const HitRect& heart = machine->heartRects[player() % Chocolate::HeartCount];
                        x = heart.x + 10;
                        y = heart.y + 10;
                    } else if (machine->bonusScreen == Machine::FreeSpinPickScreen &&
                               state == Machine::PickState) {
                        const HitRect& chocolate =
                            machine->chocolateRects[player() % Chocolate::ChocolateCount];
                        x = chocolate.x + 10;
                        y = chocolate.y + 10;
                    } else if (machine->bonusScreen == Machine::BoxPickScreen &&
                               state == Machine::AwardState) {
                        // The award is read once per click on the award screen, and the same award
                        // feeds both the credits and the round count that group A must match.
                        bonusCredits += machine->bonusAward;
                        ++rounds;
                    }
                    manager->OnLeftButtonDown(x, y);
                }
            } else if (state == SpinState::Idle || state == SpinState::ShowWins) {
                manager->OnChar(' ');
            }
            // Each frame advances the clock 16 ms before the manager updates.
            Frame(16);
            manager->UpdateFrame();
        }
        ASSERT_EQ(spins, TargetSpins);
        EXPECT_GE(rounds, TargetSpins / 5);
        const SlotStatisticsBlock& block = machine->sessionStats[mode ? 0 : 1];
        const int32_t a = StatisticsWord::FeatureGroupA;
        EXPECT_EQ(block.words[a + FeatureGroupWord::Rounds], static_cast<uint32_t>(rounds));
        // The group A total is kept in cents, so the credits are multiplied by the denomination.
        EXPECT_EQ(block.Get64(a + FeatureGroupWord::Total), bonusCredits * denomination);
        // The base game's reels are back after the bonus free spins.
        EXPECT_FALSE(machine->IsInBonusState());
        // Leaving the screen means the next pass opens a machine that is built with the new
        // startInDreamWorld setting.
        manager->SwitchScreen(-1);
    }
}

} // namespace
