// "Vuvodudu" played through the game manager: a pick, then a ride that cashes a town in, pays the pick
// once when the free spins are over; and a whole session of forced scatters, rides and free spins in
// which no credit is made or lost.
#include <numeric>

#include "casino/PlayerProfile.h"
#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "tests/machines/Vuvodudu/VuvoduduFixture.h"

namespace {

using M = VuvoduduSlotGameClass;

// Adds the player's side of the game manager to the shared fixture: entering the machine with a
// profile and a typed dollar amount, clicking screen points, and picking a scatter.
class VuvoduduSession : public VuvoduduTest {
  protected:
    // Gives the profile a real-world balance of 250000 and a RealWorld start, and makes the
    // manager build a TestVuvodudu for the machine's game id. It then waits up to 100 frames for
    // loading and types the dollar string one key at a time. A null screen skips the wait and is
    // returned as it is.
    TestVuvodudu* Enter(const std::string& dollars = "500\r") {
        SetProfileText(CurrentProfile->firstName, "Ana");
        CurrentProfile->playerId = 7;
        CurrentProfile->realWorldBalance = 250000;
        Preferences.startInDreamWorld = 0;
        manager->builders.createScreen = [](int id, BDKClient* client) -> CasinoGameClass* {
            return id == M::MachineGameId ? new TestVuvodudu(client, 0) : nullptr;
        };
        manager->SwitchScreen(M::MachineGameId);
        auto* machine = static_cast<TestVuvodudu*>(manager->CurrentScreen());
        for (int frame = 0; frame < 100 && machine && !machine->IsLoaded(); ++frame)
            manager->UpdateFrame();
        for (char c : dollars)
            manager->OnChar(static_cast<uint8_t>(c));
        return machine;
    }
    void Click(Point at) { manager->OnLeftButtonDown(at.x, at.y); }
    // Clicks the centre of the first pick record whose reel is not negative. If there is no such
    // record, nothing is clicked.
    void ClickFirstScatter(TestVuvodudu& machine) {
        for (const M::ScatterPickRecord& record : machine.picks)
            if (record.reel >= 0) {
                Click(machine.CellCentre(record.reel, record.row));
                return;
            }
    }
    // Button centres are a corner plus half the size, so RideOn is at (462, 250) and SpinNow at
    // (338, 250).
    static constexpr Point RideOn{421 + 41, 236 + 14};
    static constexpr Point SpinNow{297 + 41, 236 + 14};
};

TEST_F(VuvoduduSession, APickBeforeARideToFreeSpinsIsPaidOnceWhenTheRoundCloses) {
    TestVuvodudu* machine = Enter();
    ASSERT_NE(machine, nullptr);
    ASSERT_TRUE(machine->IsLoaded());
    // Four scatters (reels 1, 2, 3 and 5) on the bottom row, then three quiet free spins.
    machine->scriptedStops = {{13, 13, 13, 13, 13}, {5, 5, 5, 5, 5}, {5, 5, 5, 5, 5}, {5, 5, 5, 5, 5}};
    // The meter is read before the spin starts, so the final check covers the bet as well as the
    // win.
    const int32_t meterBefore = machine->creditMeter;
    // 'm' is pressed on each frame, up to 50 frames, until the machine leaves Idle. The bet is
    // read once the spin is under way.
    for (int frame = 0; frame < 50 && machine->spinState == SpinState::Idle; ++frame) {
        manager->OnChar('m');
        Frame(16);
        manager->UpdateFrame();
    }
    const int32_t bet = machine->totalBet;
    ASSERT_GT(bet, 0);

    bool signsPlaced = false;
    bool wasInFreeSpins = false;
    int32_t pickAward = -1;
    int32_t previousState = machine->spinState;
    for (int frame = 0; frame < 20000; ++frame) {
        const int32_t state = machine->spinState;
        // The signs are set once, after the lever pull has drawn fresh markers, because that draw
        // would replace any signs placed before it.
        if (state == SpinState::ReelsSpinning && !signsPlaced) {
            // Nine miles on reel 4's bottom row: from the start of the map to Cashville.
            machine->ClearSigns();
            machine->PutSign(3, 13, 9);
            signsPlaced = true;
        }
        // The scatter is clicked only on the frame the pick starts, not on every frame spent
        // waiting.
        if (state == M::PickWaiting && previousState != M::PickWaiting) ClickFirstScatter(*machine);
        // The award is taken on the frame the reveal states hand over to FeaturePending. This
        // relies on PickRevealing to PickRevealingOthers being one run of state values.
        if (previousState >= M::PickRevealing && previousState <= M::PickRevealingOthers &&
            state == SpinState::FeaturePending)
            pickAward = machine->lineWins[machine->inGameBonusLineIndex];
        if (state == M::AtTown) Click(SpinNow);
        // wasInFreeSpins still holds the previous frame here, so the loop stops on the first frame
        // after the round closes.
        if (wasInFreeSpins && !machine->freeSpinsRunning) break;
        wasInFreeSpins = machine->freeSpinsRunning != 0;
        previousState = state;
        Frame(16);
        manager->UpdateFrame();
    }
    ASSERT_TRUE(wasInFreeSpins);
    ASSERT_EQ(machine->freeSpinsRunning, 0);
    ASSERT_GT(pickAward, 0);

    // The trigger window's lines, the pick and the round's total, each once.
    const int32_t lines = std::accumulate(machine->lineWins, machine->lineWins + 20, 0);
    const int32_t round = machine->lineWins[machine->freeSpinLineIndex];
    EXPECT_EQ(machine->lineWins[machine->inGameBonusLineIndex], pickAward);
    EXPECT_EQ(machine->lastWin, lines + pickAward + round);
    EXPECT_EQ(machine->spinWin, machine->lastWin);
    // The free-spin record holds the round alone.
    const SlotStatisticsBlock& block = machine->sessionStats[1];
    EXPECT_EQ(block.Get64(StatisticsWord::FeatureGroupA + static_cast<int32_t>(FeatureGroupWord::Total)),
              static_cast<int64_t>(round) * machine->denomination);

    // Counted up, the meter gains exactly that.
    const int32_t won = machine->lastWin;
    for (int frame = 0; frame < 20000 && machine->spinWin > 0; ++frame) {
        Frame(16);
        manager->UpdateFrame();
    }
    // For example, with a bet of 20 and 300 won, the meter ends 280 above where it started.
    EXPECT_EQ(machine->creditMeter, meterBefore - bet + won);
}

TEST_F(VuvoduduSession, MoneyIsNeitherMadeNorLostWithRidesPicksAndFreeSpins) {
    // Well below the hand-pay limit.
    TestVuvodudu* machine = Enter("150\r");
    ASSERT_NE(machine, nullptr);
    // Every line at 1 credit.
    for (int press = 0; press < 2 * MaxPaylines && machine->linesPlayed != machine->lineCount; ++press)
        manager->OnChar('l');
    for (int press = 0; press < 20 && machine->betPerLine != 1; ++press)
        manager->OnChar('n');
    ASSERT_EQ(machine->totalBet, 20);
    const int64_t startBalance = 250000; // as the player walked in
    const int64_t denomination = machine->denomination;
    RandomGenerator player;
    player.Seed(47);
    int64_t bets = 0;
    int64_t wins = 0;
    int32_t spins = 0;
    int32_t picks = 0;
    int32_t rides = 0;
    int32_t rounds = 0;
    int32_t previousState = machine->spinState;
    uint8_t inFreeSpins = 0;
    // Meter credits are turned into balance units, so money moving between the profile and the
    // meter leaves the sum unchanged.
    auto balanceAndMeter = [&] {
        return CurrentProfile->realWorldBalance + machine->creditMeter * denomination;
    };

    for (int frame = 0; frame < 2000000; ++frame) {
        const int32_t state = machine->spinState;
        if (state != previousState) {
            // Only base-game lever pulls count as spins and bets. Odd spins arm the developer
            // force with outcome 0.
            if (state == SpinState::LeverPull && !machine->freeSpinsRunning) {
                ++spins;
                bets += machine->totalBet;
                // Every other spin forces the developer outcome with four scatters.
                if (spins % 2 == 1) {
                    machine->forcedOutcome = 0;
                    machine->forceFeature = 1;
                }
            }
            if (state == M::PickWaiting) ++picks;
            if (state == M::Riding) ++rides;
            // A win display entered from WinCollected is not added a second time.
            if (state == SpinState::ShowWins && !machine->freeSpinsRunning &&
                previousState != SpinState::WinCollected)
                wins += machine->lastWin;
            previousState = state;
        } else if (inFreeSpins && !machine->freeSpinsRunning && state == SpinState::ShowWins) {
            // The round closes inside the win display of its last spin.
            wins += machine->lastWin;
            ++rounds;
        }
        inFreeSpins = machine->freeSpinsRunning;
        // The money rule is checked only when the base game is idle or showing a win with nothing
        // left to count. For example, after bets of 40 and wins of 25, balance plus meter must
        // equal 250000 minus 15 times the denomination.
        const bool settled =
            !machine->freeSpinsRunning &&
            (state == SpinState::Idle || (state == SpinState::ShowWins && machine->spinWin <= 0));
        if (settled) {
            ASSERT_EQ(balanceAndMeter(), startBalance - (bets - wins) * denomination)
                << "after spin " << spins;
            if (spins >= 80) break;
        }
        // The seeded player clicks in a pick or at a town on about one frame in ten, so every run
        // repeats. A second draw picks RideOn or SpinNow by its parity.
        if (state == SpinState::HandPay) {
            manager->OnLeftButtonDown(400, 300);
        } else if (state == M::PickWaiting) {
            if (player.NextUInt32() % 10 == 0) ClickFirstScatter(*machine);
        } else if (state == M::AtTown) {
            if (player.NextUInt32() % 10 == 0) Click(player.NextUInt32() % 2 ? RideOn : SpinNow);
        } else if (!machine->IsInBonusState() && state != SpinState::FeaturePending) {
            // Space collects what is on show and spins again.
            manager->OnChar(' ');
        }
        Frame(16);
        manager->UpdateFrame();
    }
    // Fewer than 80 spins means the session stalled, and the message reports the state it stalled
    // in.
    ASSERT_EQ(spins, 80) << "stuck in state " << machine->spinState;
    EXPECT_GE(picks, 20);
    EXPECT_GE(rides, 20);
    EXPECT_GE(rounds, 2);

    // A win still on show is dismissed by a click, then Escape (27) leaves the machine. After that
    // the profile balance alone must carry the whole net result.
    if (machine->spinState == SpinState::ShowWins) manager->OnLeftButtonDown(400, 150);
    ASSERT_EQ(machine->spinState, SpinState::Idle);
    manager->OnChar(27);
    manager->UpdateFrame();
    EXPECT_EQ(CurrentProfile->realWorldBalance, startBalance - (bets - wins) * denomination);
}

} // namespace
