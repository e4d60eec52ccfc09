// A headless session on "Viviv Ur Ado Davaz" through the game manager, in each balance mode: every
// fourth spin stops on one of the two developer outcomes in turn, and a player gives random verdicts
// and picks random jurors. No credit is made or lost at any settled spin, and every Jury Duty lands in
// group A of the mode's block.
#include <random>
#include <string>

#include "casino/PlayerProfile.h"
#include "engine/FiveReelStatistics.h"
#include "tests/machines/VivivUrAdoDavaz/VivivUrAdoDavazFixture.h"

namespace {

using VivivUrAdoDavazSession = VivivUrAdoDavazTest;
using Machine = VivivUrAdoDavazSlotGameClass;
using Driven = DrivenMachine<VivivUrAdoDavazSlotGameClass>;
namespace Tables = VivivUrAdoDavaz;

// Every fourth spin is forced, so 24 spins give three bonus forces and three scatter forces. That
// is what the checks against TargetSpins / 8 rely on.
constexpr int32_t TargetSpins = 24;

TEST_F(VivivUrAdoDavazSession, RandomJuryNeitherMakesNorLosesMoney) {
    for (uint8_t mode : {0, 1}) {
        SCOPED_TRACE(mode ? "DreamWorld" : "RealWorld");
        CurrentProfile->realWorldBalance = 250000;
        CurrentProfile->dreamWorldBalance = 250000;
        Preferences.startInDreamWorld = mode;
        // A reference, so each check reads the live balance of the mode being played.
        int64_t& balance = mode ? CurrentProfile->dreamWorldBalance : CurrentProfile->realWorldBalance;
        const int64_t startBalance = balance;

        auto* machine = OpenMachine<Driven>(Machine::MachineGameId);
        ASSERT_NE(machine, nullptr);
        const int64_t denomination = machine->denomination;
        // Keys are typed through the manager. The loops after it press 'l' and 'n' until all lines
        // and 1 credit a line are set, with a cap on presses so a key that changes nothing cannot
        // loop forever.
        for (char c : std::string("500\r"))
            manager->OnChar(static_cast<uint8_t>(c));
        for (int press = 0; press < 2 * MaxPaylines && machine->linesPlayed != machine->lineCount; ++press)
            manager->OnChar('l');
        for (int press = 0; press < 20 && machine->betPerLine != 1; ++press)
            manager->OnChar('n');
        ASSERT_EQ(machine->totalBet, 20);

        // Seeded from the mode, so each mode's session repeats exactly.
        std::minstd_rand player(23 + mode);
        int64_t bets = 0;
        int64_t wins = 0;
        int64_t bonusCredits = 0;
        int32_t spins = 0;
        int32_t rounds = 0;
        int32_t countUps = 0;
        int32_t previousState = machine->spinState;
        for (int frame = 0; frame < 800000 && spins <= TargetSpins; ++frame) {
            const int32_t state = machine->spinState;
            // Counting happens only when the state changes, so a state held over many frames
            // counts once.
            if (state != previousState) {
                if (state == SpinState::LeverPull) {
                    ++spins;
                    bets += machine->totalBet;
                }
                if (state == Machine::CountUp) ++countUps;
                // A win is added when ShowWins is entered, except when it is entered from
                // WinCollected, so the same lastWin is not added twice.
                if (state == SpinState::ShowWins && previousState != SpinState::WinCollected)
                    wins += machine->lastWin;
                // When spins is 3 mod 4, the next spin's stops are queued. (spins / 4) % 2
                // alternates: spin 3 gives 0, the bonus stops on reels 1, 3 and 5; spin 7 gives 1,
                // the scatter stops on reels 1 to 3. The empty() check keeps a single script
                // queued at a time.
                if (state == SpinState::ShowWins && spins % 4 == 3 && machine->scriptedStops.empty()) {
                    // The developer's two outcomes in turn, the other reels anywhere.
                    auto any = [&player] { return static_cast<int32_t>(player() % 64); };
                    if ((spins / 4) % 2 == 0)
                        machine->scriptedStops = {{Tables::ForcedBonusStop, any(), Tables::ForcedBonusStop,
                                                   any(), Tables::ForcedBonusStop}};
                    else
                        machine->scriptedStops = {{Tables::ForcedScatterStop, Tables::ForcedScatterStop,
                                                   Tables::ForcedScatterStop, any(), any()}};
                }
                previousState = state;
            }
            // At a settled point, the balance plus the credit meter in money must equal the start
            // minus net credits lost times the denomination.
            const bool settled =
                state == SpinState::Idle || (state == SpinState::ShowWins && machine->spinWin <= 0);
            if (settled) {
                ASSERT_EQ(balance + machine->creditMeter * denomination,
                          startBalance - (bets - wins) * denomination)
                    << "after spin " << spins;
                if (spins == TargetSpins) break;
            }
            // These are the states where the click closes a round, so award is final when it is
            // added to bonusCredits.
            const bool lastClick =
                state == Machine::SorryState || state == Machine::JuryDutyOver ||
                (state == Machine::Majority && machine->TriedCount() == Tables::DefendantCount);
            // Feature states other than CountUp get a click every seventh frame. Below BonusGame a
            // space is pressed on every frame.
            if (frame % 7 == 0 && state >= SpinState::BonusGame && state != Machine::CountUp) {
                if (lastClick) {
                    bonusCredits += machine->award;
                    ++rounds;
                }
                if (state == Machine::ChooseVerdict) {
                    if (player() % 2)
                        manager->OnLeftButtonDown(300, 270);
                    else
                        manager->OnLeftButtonDown(460, 260);
                } else if (state == Machine::ChooseJuror) {
                    const Point corner = Tables::JurorButtonCorners[player() % Tables::JurorCount];
                    // The +20 offsets put the click inside the juror's button, not on its corner.
                    manager->OnLeftButtonDown(corner.x + 20, corner.y + 20);
                } else {
                    manager->OnLeftButtonDown(400, 300);
                }
            } else if (state < SpinState::BonusGame) {
                manager->OnChar(' ');
            }
            Frame(16);
            manager->UpdateFrame();
        }
        ASSERT_EQ(spins, TargetSpins)
            << "stuck in state " << machine->spinState << " award " << machine->award;
        EXPECT_GE(rounds, TargetSpins / 8);
        EXPECT_GE(countUps, TargetSpins / 8);
        // DreamWorld statistics live in block 0 and RealWorld statistics in block 1. Group A must
        // count every round, with the credits in money.
        const SlotStatisticsBlock& block = machine->sessionStats[mode ? 0 : 1];
        const int32_t a = StatisticsWord::FeatureGroupA;
        EXPECT_EQ(block.words[a + FeatureGroupWord::Rounds], static_cast<uint32_t>(rounds));
        EXPECT_EQ(block.Get64(a + FeatureGroupWord::Total), bonusCredits * denomination);
        // Closes the machine before the next mode opens a new one.
        manager->SwitchScreen(-1);
    }
}

} // namespace
