// A headless session on "Zozu Vadeduru" through the game manager with a player who plays the band
// bonus as a person would: a few random instruments, a random level, a click on the total. Every fifth
// spin is stopped on the trigger; no credit is made or lost, and every round lands in group A.
#include <random>
#include <string>

#include "casino/PlayerProfile.h"
#include "engine/FiveReelStatistics.h"
#include "tests/machines/BandDirector/BandDirectorFixture.h"
#include "tests/support/MachineDriver.h"

namespace {

using BandDirectorSession = BandDirectorTest;
using Machine = BandDirectorSlotGameClass;
using Driven = DrivenMachine<BandDirectorSlotGameClass>;
namespace Tables = BandDirector;

// The loop below stops once this many spins have been counted. With every fifth spin forced onto
// the trigger, that gives at least 40 / 5 = 8 bonus rounds.
constexpr int32_t TargetSpins = 40;

// Runs once in the real-world mode (0) and once in the dream-world mode (1), with both balances
// reset to 250000 each time. Only the balance of the world in play is then checked, through the
// reference taken below.
TEST_F(BandDirectorSession, ScriptedBandPlayerNeitherMakesNorLosesMoney) {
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
        // Keystrokes may move money between the balance and the credit meter. The check below adds
        // the two together, so that transfer cannot change the result.
        for (char c : std::string("500\r"))
            manager->OnChar(static_cast<uint8_t>(c));
        // Presses 'l' until every line is played and 'n' until the bet per line is 1. Each loop is
        // capped, at 2 * MaxPaylines and 20 presses, so that a key which cycles round can never
        // hang the test.
        for (int press = 0; press < 2 * MaxPaylines && machine->linesPlayed != machine->lineCount; ++press)
            manager->OnChar('l');
        for (int press = 0; press < 20 && machine->betPerLine != 1; ++press)
            manager->OnChar('n');
        // Pins the stake the accounting relies on: 9 credits counted for every spin.
        ASSERT_EQ(machine->totalBet, 9);

        // Seeded 30 or 31, so the two modes make different choices that repeat from run to run.
        std::minstd_rand player(30 + mode);
        int64_t bets = 0;
        int64_t wins = 0;
        int64_t bonusCredits = 0;
        int32_t spins = 0;
        int32_t rounds = 0;
        int32_t picksWanted = 0;
        int32_t previousState = machine->spinState;
        // Counts happen only when the state changes, so each spin, win or pick count is taken
        // once. The 400000-frame cap stops the loop if the machine stalls.
        for (int frame = 0; frame < 400000 && spins <= TargetSpins; ++frame) {
            const int32_t state = machine->spinState;
            if (state != previousState) {
                if (state == SpinState::LeverPull) {
                    ++spins;
                    bets += machine->totalBet;
                }
                // A return to ShowWins from WinCollected is skipped, so the same lastWin is not
                // added twice.
                if (state == SpinState::ShowWins && previousState != SpinState::WinCollected)
                    wins += machine->lastWin;
                // player() % 5 gives 0 to 4, so the player wants 1 to 5 instruments.
                if (state == Machine::PickState) picksWanted = 1 + static_cast<int32_t>(player() % 5);
                // The spin after every fourth, ninth, ... one stops on the trigger.
                if (state == SpinState::ShowWins && spins % 5 == 4 && machine->scriptedStops.empty())
                    machine->scriptedStops = {
                        {3, static_cast<int32_t>(player() % 64), 3, static_cast<int32_t>(player() % 64), 3}};
                // The previous state is updated only after every transition check above has seen
                // the old value.
                previousState = state;
            }
            const bool settled =
                state == SpinState::Idle || (state == SpinState::ShowWins && machine->spinWin <= 0);
            // At rest, balance plus meter must equal the start minus the net credits lost, in
            // money. For example, after one losing spin bets = 9 and wins = 0, so the sum is
            // startBalance - 9 * denomination.
            if (settled) {
                ASSERT_EQ(balance + machine->creditMeter * denomination,
                          startBalance - (bets - wins) * denomination)
                    << "after spin " << spins;
                // The loop breaks only at a settled point, so the last spin is checked before
                // leaving.
                if (spins == TargetSpins) break;
            }
            if (state == Machine::PickState) {
                // Clicks random instruments until pickCount reaches the number wanted, then clicks
                // Done. The offsets from each button's top-left corner land the click inside the
                // button.
                if (machine->pickCount < picksWanted) {
                    const Point corner = Tables::InstrumentButtonCorners[player() % Tables::InstrumentCount];
                    manager->OnLeftButtonDown(corner.x + 50, corner.y + 40);
                } else {
                    manager->OnLeftButtonDown(Tables::DoneButton[0] + 5, Tables::DoneButton[1] + 5);
                }
            } else if (state == Machine::LevelState) {
                const Point corner = Tables::LevelButtonCorners[player() % Tables::LevelCount];
                manager->OnLeftButtonDown(corner.x + 50, corner.y + 50);
            } else if (state == Machine::TotalState) {
                // The round's total and its count are taken here, before the click at (400, 300).
                bonusCredits += machine->bonusTotal;
                ++rounds;
                manager->OnLeftButtonDown(400, 300);
            } else if (state != Machine::PerformanceState) {
                manager->OnChar(' ');
            }
            Frame(16);
            manager->UpdateFrame();
        }
        ASSERT_EQ(spins, TargetSpins);
        // The forced rounds, and any the generator brought.
        EXPECT_GE(rounds, TargetSpins / 5);
        // Dream-world mode reads block 0 and real-world mode reads block 1.
        const SlotStatisticsBlock& block = machine->sessionStats[mode ? 0 : 1];
        const int32_t a = StatisticsWord::FeatureGroupA;
        EXPECT_EQ(block.words[a + FeatureGroupWord::Rounds], static_cast<uint32_t>(rounds));
        // The block stores the total in money, so the credits are scaled by the denomination.
        EXPECT_EQ(block.Get64(a + FeatureGroupWord::Total), bonusCredits * denomination);
        manager->SwitchScreen(-1);
    }
}

} // namespace
