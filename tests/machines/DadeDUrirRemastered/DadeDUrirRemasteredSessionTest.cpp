// A headless session on "Dade-D-Urir Remastered" through the game manager in both balance modes, with a
// bowler who waits a few frames at every ball and rolls, then clicks the result away. Every fourth spin
// takes the developer force's stops (four Strikes on the bottom row); no credit is made or lost, and
// every game lands in group 18.
#include <array>
#include <random>
#include <string>

#include "casino/PlayerProfile.h"
#include "engine/FiveReelStatistics.h"
#include "tests/machines/DadeDUrirRemastered/DadeDUrirRemasteredFixture.h"

namespace {

using DadeDUrirSession = DadeDUrirTest;
using M = DadeDUrirRemasteredSlotGameClass;

// With every fourth spin forced, 24 spins give at least 24 / 4 - 1 = 5 bowling games.
constexpr int32_t TargetSpins = 24;

TEST_F(DadeDUrirSession, BowlerNeitherMakesNorLosesMoney) {
    for (uint8_t mode : {0, 1}) {
        SCOPED_TRACE(mode ? "DreamWorld" : "RealWorld");
        CurrentProfile->realWorldBalance = 250000;
        CurrentProfile->dreamWorldBalance = 250000;
        Preferences.startInDreamWorld = mode;
        // The profile balance that the opened machine draws from in this mode.
        int64_t& balance = mode ? CurrentProfile->dreamWorldBalance : CurrentProfile->realWorldBalance;
        const int64_t startBalance = balance;
        // The developer-force stops, with reel 5 at 4 in DreamWorld and 10 in RealWorld, as in the
        // golden spins.
        const std::array<int32_t, ReelCount> bonusStops = {0, 0, 0, 0, mode ? 4 : 10};

        auto* machine = OpenMachine<TestDadeDUrir>(M::MachineGameId);
        ASSERT_NE(machine, nullptr);
        const int64_t denomination = machine->denomination;
        for (char c : std::string("500\r"))
            manager->OnChar(static_cast<uint8_t>(c));
        // The presses are capped, so a key that never reaches the target cannot loop forever. The
        // lines go to all 25 and the bet to 1, giving 25 credits a spin.
        for (int press = 0; press < 2 * MaxPaylines && machine->linesPlayed != machine->lineCount; ++press)
            manager->OnChar('l');
        for (int press = 0; press < 20 && machine->betPerLine != 1; ++press)
            manager->OnChar('n');
        ASSERT_EQ(machine->totalBet, 25);

        // The seed differs by mode, so each mode's waits repeat from run to run.
        std::minstd_rand bowler(66 + mode);
        int64_t bets = 0;
        int64_t wins = 0;
        int64_t bonusCredits = 0;
        int32_t spins = 0;
        int32_t games = 0;
        int32_t waitFrames = 0;
        int32_t previousState = machine->spinState;
        // The frame cap stops a stuck state machine. A normal run leaves through the break once
        // spin 24 settles.
        for (int frame = 0; frame < 400000 && spins <= TargetSpins; ++frame) {
            const int32_t state = machine->spinState;
            // Transitions are handled only on the frame where the state changes, so each is
            // counted once.
            if (state != previousState) {
                if (state == SpinState::LeverPull) {
                    ++spins;
                    bets += machine->totalBet;
                }
                // A return to ShowWins from WinCollected is skipped, so a spin's win is not
                // counted twice.
                if (state == SpinState::ShowWins && previousState != SpinState::WinCollected)
                    wins += machine->lastWin;
                // Queued on spin 3, 7, 11 and so on, so the next spin takes the force's stops. It
                // is queued only when nothing is already waiting.
                if ((state == SpinState::ShowWins || state == SpinState::Idle) && spins % 4 == 3 &&
                    machine->scriptedStops.empty())
                    machine->scriptedStops = {bonusStops};
                // A random wait of 0 to 39 frames before the roll.
                if (state == M::Aiming) waitFrames = static_cast<int32_t>(bowler() % 40);
                if (previousState == M::Result) {
                    // The game's award went into the bonus line and the lines of its spin were paid.
                    EXPECT_EQ(machine->lineWins[machine->bonusLineIndex], machine->bonusAward);
                    EXPECT_EQ(machine->bonusPaid, 1);
                    EXPECT_GT(machine->lineWins[2], 0);
                }
                previousState = state;
            }
            const bool settled =
                state == SpinState::Idle || (state == SpinState::ShowWins && machine->spinWin <= 0);
            if (settled) {
                // Money is conserved: profile balance plus meter value equals the start minus the
                // net credits lost, in denomination units. For example, one 25-credit spin paying
                // 0 lowers the sum by 25 x denomination.
                ASSERT_EQ(balance + machine->creditMeter * denomination,
                          startBalance - (bets - wins) * denomination)
                    << "after spin " << spins;
                if (spins == TargetSpins) break;
            }
            if (state == M::Aiming) {
                if (waitFrames-- <= 0) manager->OnLeftButtonDown(405, 505);
            } else if (state == M::Result) {
                // Each game's credits are tallied as score x multiplier x bet per line, to compare
                // with the feature group's total at the end.
                bonusCredits += machine->score * machine->multiplier * machine->betPerLine;
                ++games;
                manager->OnLeftButtonDown(400, 300);
            } else if (!machine->IsInBonusState()) {
                manager->OnChar(' ');
            }
            Frame(machine->IsInBonusState() ? 50 : 16);
            manager->UpdateFrame();
        }
        ASSERT_EQ(spins, TargetSpins);
        EXPECT_GE(games, TargetSpins / 4 - 1);
        const SlotStatisticsBlock& block = machine->CurrentSessionBlock();
        const int32_t group = StatisticsWord::FeatureGroupA;
        // The feature group must count exactly the games the loop saw, and their credits in money.
        EXPECT_EQ(block.words[group + FeatureGroupWord::Rounds], static_cast<uint32_t>(games));
        EXPECT_EQ(block.Get64(group + FeatureGroupWord::Total), bonusCredits * denomination);
        manager->SwitchScreen(-1);
    }
}

} // namespace
