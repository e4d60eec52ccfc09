// A headless session on "Dad Areraz" through the game manager in both balance modes, with a player who
// plays the drilling bonus as a person would: a random bit at every pick, a click through the pumping
// and on the award. Every fourth spin stops on a Bonus line; no credit is made or lost, and every round
// lands in group 18.
#include <array>
#include <random>
#include <string>

#include "casino/PlayerProfile.h"
#include "engine/FiveReelStatistics.h"
#include "tests/machines/DirivEdov/DirivEdovFixture.h"

namespace {

using DadArerazSession = DadArerazTest;
using M = DirivEdovSlotGameClass;

constexpr int32_t TargetSpins = 32;

TEST_F(DadArerazSession, DrillingPlayerNeitherMakesNorLosesMoney) {
    for (uint8_t mode : {0, 1}) {
        SCOPED_TRACE(mode ? "DreamWorld" : "RealWorld");
        CurrentProfile->realWorldBalance = 250000;
        CurrentProfile->dreamWorldBalance = 250000;
        Preferences.startInDreamWorld = mode;
        int64_t& balance = mode ? CurrentProfile->dreamWorldBalance : CurrentProfile->realWorldBalance;
        const int64_t startBalance = balance;
        // Three Bonus symbols on line 2 of the RealWorld strips, four on line 6 of the DreamWorld ones.
        const std::array<int32_t, ReelCount> bonusStops =
            mode ? std::array<int32_t, ReelCount>{30, 5, 55, 60, 20}
                 : std::array<int32_t, ReelCount>{62, 10, 10, 28, 43};
        const int32_t bonusLine = mode ? 5 : 1;

        auto* machine = OpenMachine<TestDadAreraz>(M::MachineGameId);
        ASSERT_NE(machine, nullptr);
        const int64_t denomination = machine->denomination;
        for (char c : std::string("500\r"))
            manager->OnChar(static_cast<uint8_t>(c));
        for (int press = 0; press < 2 * MaxPaylines && machine->linesPlayed != machine->lineCount; ++press)
            manager->OnChar('l');
        for (int press = 0; press < 20 && machine->betPerLine != 1; ++press)
            manager->OnChar('n');
        ASSERT_EQ(machine->totalBet, 9);

        std::minstd_rand player(40 + mode);
        int64_t bets = 0;
        int64_t wins = 0;
        int64_t bonusCredits = 0;
        int32_t spins = 0;
        int32_t rounds = 0;
        int32_t previousState = machine->spinState;
        for (int frame = 0; frame < 400000 && spins <= TargetSpins; ++frame) {
            const int32_t state = machine->spinState;
            if (state != previousState) {
                if (state == SpinState::LeverPull) {
                    ++spins;
                    bets += machine->totalBet;
                }
                if (state == SpinState::ShowWins && previousState != SpinState::WinCollected)
                    wins += machine->lastWin;
                if (state == SpinState::ShowWins && spins % 4 == 3 && machine->scriptedStops.empty())
                    machine->scriptedStops = {bonusStops};
                if (previousState == M::FinalAward) {
                    EXPECT_EQ(machine->lineWins[bonusLine], machine->bonusWin);
                }
                previousState = state;
            }
            const bool settled =
                state == SpinState::Idle || (state == SpinState::ShowWins && machine->spinWin <= 0);
            if (settled) {
                ASSERT_EQ(balance + machine->creditMeter * denomination,
                          startBalance - (bets - wins) * denomination)
                    << "after spin " << spins;
                if (spins == TargetSpins) break;
            }
            if (state == M::WaitingForPick) {
                const HitRect& bit = machine->bitButtons[player() % 3];
                manager->OnLeftButtonDown(bit.x + 50, bit.y + 48);
            } else if (state == M::PumpingOut) {
                manager->OnLeftButtonDown(400, 300);
            } else if (state == M::FinalAward) {
                // The award as the tally shows it once a frame has passed in this state.
                if (machine->bonusWin == static_cast<int32_t>(machine->rigs[1].drillCredits) +
                                             static_cast<int32_t>(machine->rigs[1].pumpedOil)) {
                    bonusCredits += machine->bonusWin;
                    ++rounds;
                    manager->OnLeftButtonDown(400, 300);
                }
            } else if (!machine->IsInBonusState()) {
                manager->OnChar(' ');
            }
            Frame(machine->IsInBonusState() ? 50 : 16);
            manager->UpdateFrame();
        }
        ASSERT_EQ(spins, TargetSpins);
        EXPECT_GE(rounds, TargetSpins / 4 - 1);
        const SlotStatisticsBlock& block = machine->sessionStats[mode ? 0 : 1];
        const int32_t a = StatisticsWord::FeatureGroupA;
        EXPECT_EQ(block.words[a + FeatureGroupWord::Rounds], static_cast<uint32_t>(rounds));
        EXPECT_EQ(block.Get64(a + FeatureGroupWord::Total), bonusCredits * denomination);
        manager->SwitchScreen(-1);
    }
}

} // namespace
