// A scripted round player on "Vezudo Vavav" through the game manager: every fifth paid spin is forced,
// so free-spin rounds and ScatterSpin rounds take turns, and the first spin of each free-spin round is
// forced onto the special. No credit is made or lost on the way, and each kind of round lands in its
// own statistics group with its total.
#include <string>

#include "casino/PlayerProfile.h"
#include "engine/FiveReelStatistics.h"
#include "tests/machines/VezudoVavav/VezudoVavavFixture.h"

namespace {

using VezudoVavavSession = VezudoVavavTest;
using Machine = VezudoVavavSlotGameClass;

constexpr int32_t TargetSpins = 40;

TEST_F(VezudoVavavSession, ForcedRoundsOfBothKindsNeitherMakeNorLoseMoney) {
    CurrentProfile->realWorldBalance = 250000;
    CurrentProfile->dreamWorldBalance = 250000;
    Preferences.startInDreamWorld = 0;
    const int64_t startBalance = CurrentProfile->realWorldBalance;

    auto* machine = OpenMachine<TestVezudoVavav>(Machine::MachineGameId);
    ASSERT_NE(machine, nullptr);
    const int64_t denomination = machine->denomination;
    for (char c : std::string("500\r"))
        manager->OnChar(static_cast<uint8_t>(c));
    for (int press = 0; press < 2 * MaxPaylines && machine->linesPlayed != machine->lineCount; ++press)
        manager->OnChar('l');
    for (int press = 0; press < 20 && machine->betPerLine != 1; ++press)
        manager->OnChar('n');
    ASSERT_EQ(machine->totalBet, 20);

    int64_t bets = 0;
    int64_t wins = 0;
    int32_t spins = 0;
    int32_t rounds[2] = {};
    int64_t roundTotals[2] = {};
    int32_t specials = 0;
    bool specialWanted = false;
    int32_t roundKind = Machine::FreeSpins;
    int32_t roundTotal = 0;
    int32_t previousState = machine->spinState;
    uint8_t previousRunning = 0;
    auto balanceAndMeter = [&] {
        return CurrentProfile->realWorldBalance + machine->creditMeter * denomination;
    };

    for (int frame = 0; frame < 600000 && spins <= TargetSpins; ++frame) {
        const int32_t state = machine->spinState;
        if (machine->freeSpinsRunning && !previousRunning)
            specialWanted = machine->freeSpinKind == Machine::FreeSpins;
        // The round's close pays the trigger spin's window again with the round's total, as the last
        // spin's result still on show.
        const bool roundClosed = previousRunning && !machine->freeSpinsRunning;
        if (machine->freeSpinsRunning) {
            // The round's total as counted up, kept until the round closes and the base window is paid
            // again.
            roundKind = machine->freeSpinKind;
            roundTotal = machine->lineWins[machine->freeSpinLineIndex];
        } else if (roundClosed) {
            ++rounds[roundKind];
            roundTotals[roundKind] += roundTotal;
            wins += machine->lastWin;
        }
        previousRunning = machine->freeSpinsRunning;
        if (state != previousState) {
            if (state == SpinState::LeverPull && !machine->freeSpinsRunning) {
                ++spins;
                bets += machine->totalBet;
                // The reels take their stops after the lever.
                if (spins % 5 == 0) machine->forceFeature = 1;
            }
            // The first spin of a free-spin round shows the special.
            if (state == SpinState::LeverPull && machine->freeSpinsRunning && specialWanted) {
                machine->forcedOutcome = 0;
                machine->forceFeature = 1;
                specialWanted = false;
            }
            if (state == Machine::SpecialIntro) ++specials;
            if (state == SpinState::ShowWins && !machine->freeSpinsRunning && !roundClosed &&
                previousState != SpinState::WinCollected)
                wins += machine->lastWin;
            previousState = state;
        }
        const bool settled =
            !machine->freeSpinsRunning &&
            (state == SpinState::Idle || (state == SpinState::ShowWins && machine->spinWin <= 0));
        if (settled) {
            ASSERT_EQ(balanceAndMeter(), startBalance - (bets - wins) * denomination)
                << "after spin " << spins;
            if (spins == TargetSpins) break;
        }
        // Space collects, clears and spins again; in a round it moves the round on.
        manager->OnChar(' ');
        Frame(16);
        manager->UpdateFrame();
    }
    ASSERT_EQ(spins, TargetSpins);
    // The forced rounds take turns, and any the generator brought come on top.
    EXPECT_GE(rounds[Machine::FreeSpins], TargetSpins / 10);
    EXPECT_GE(rounds[Machine::ScatterSpin], TargetSpins / 10);
    EXPECT_GE(specials, 1);
    EXPECT_EQ(balanceAndMeter(), startBalance - (bets - wins) * denomination);

    const SlotStatisticsBlock& block = machine->CurrentSessionBlock();
    for (int32_t kind : {Machine::FreeSpins, Machine::ScatterSpin}) {
        SCOPED_TRACE(kind);
        const int32_t group = StatisticsWord::FeatureGroupA + 6 * kind;
        EXPECT_EQ(block.words[group + FeatureGroupWord::Rounds], static_cast<uint32_t>(rounds[kind]));
        EXPECT_EQ(block.Get64(group + FeatureGroupWord::Total), roundTotals[kind] * denomination);
    }
    manager->SwitchScreen(-1);
}

} // namespace
