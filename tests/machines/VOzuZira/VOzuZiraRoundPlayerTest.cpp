// A scripted round player on "V'Ozu Zira": the developer key forces free spins again and again, and
// every reel pick is answered at random, by a reel or by SPIN. Each free spin's final win reaches the
// round's total once, every retrigger adds exactly ten spins, the meter ends where the bets and wins
// say, and each round is booked with its total.
#include <string>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "tests/machines/VOzuZira/VOzuZiraFixture.h"

namespace {

using M = VOzuZiraSlotGameClass;

constexpr int32_t Rounds = 4;
// The forced window's own pay, per credit bet per line: it holds the trigger.
constexpr int32_t ForcedWindowPay = 365;

TEST_F(VOzuZiraTest, ScriptedRoundsWithRandomPicksPayEverySpinOnce) {
    WriteAllSounds();
    TestVOzuZira machine(nullptr, 0);
    machine.LoadSounds();
    machine.balanceMode = 0;
    machine.InitReelStrips();
    machine.creditMeter = 5000;
    machine.SetBet(20, 1);
    machine.moneyEntryOpen = 0;
    const int64_t startMeter = machine.creditMeter;

    RandomGenerator player;
    player.Seed(62);
    int32_t rounds = 0;
    int32_t paidSpins = 0;
    int64_t roundTotals = 0;
    int32_t picks = 0;
    int32_t skips = 0;
    int32_t retriggers = 0;
    int32_t freeSpins = 0;
    int64_t spinWinsOfRound = 0;
    int32_t roundTotal = 0;
    int32_t previousState = machine.spinState;
    uint8_t previousRunning = 0;
    uint8_t a = 0;
    uint8_t b = 0;

    for (int frame = 0; frame < 400000; ++frame) {
        const int32_t state = machine.spinState;
        if (machine.freeSpinsRunning && !previousRunning) spinWinsOfRound = 0;
        if (state != previousState) {
            if (state == SpinState::LeverPull) {
                if (machine.freeSpinsRunning)
                    ++freeSpins;
                else
                    ++paidSpins;
            }
            // A free spin shows its wins once the pick is answered: what it then holds is its win.
            if (state == SpinState::ShowWins && machine.freeSpinsRunning) {
                spinWinsOfRound += machine.freeSpinWin;
                if (machine.lineWins[machine.bonusLineIndex] == M::FreeSpinsAwarded) ++retriggers;
            }
            previousState = state;
        }
        if (machine.freeSpinsRunning) roundTotal = machine.lineWins[machine.freeSpinLineIndex];
        if (previousRunning && !machine.freeSpinsRunning) {
            ++rounds;
            roundTotals += roundTotal;
            ASSERT_EQ(roundTotal, spinWinsOfRound) << "round " << rounds;
        }
        previousRunning = machine.freeSpinsRunning;

        const bool settled =
            !machine.freeSpinsRunning &&
            (state == SpinState::Idle || (state == SpinState::ShowWins && machine.spinWin <= 0));
        if (settled) {
            ASSERT_EQ(machine.creditMeter,
                      startMeter - 20 * paidSpins + int64_t{ForcedWindowPay} * paidSpins + roundTotals);
            if (rounds == Rounds) break;
            machine.forcedOutcome = 0;
            machine.forceFeature = 1;
        }
        if (state == M::PickingReel) {
            const uint32_t answer = player.NextUInt32() % 6;
            if (answer == 5) {
                ++skips;
                machine.HandleMouseDown(700, 430, &a, &b);
            } else {
                ++picks;
                machine.HandleMouseDown(static_cast<int>(100 + 129 * answer), 200, &a, &b);
            }
        } else if (!machine.IsInBonusState()) {
            // Space collects, clears and spins again; during free spins it moves the round on.
            machine.HandleChar(' ', 0, 0, &a, &b);
        }
        Frame(16);
        machine.Draw(0);
    }
    ASSERT_EQ(rounds, Rounds);
    EXPECT_EQ(paidSpins, Rounds);
    EXPECT_EQ(freeSpins, Rounds * M::FreeSpinsAwarded + retriggers * M::FreeSpinsAwarded);
    EXPECT_EQ(picks + skips, freeSpins);
    EXPECT_GT(picks, skips);
    EXPECT_GT(skips, 0);

    const SlotStatisticsBlock& block = machine.CurrentSessionBlock();
    const int group = StatisticsWord::FeatureGroupA;
    EXPECT_EQ(block.words[group + FeatureGroupWord::Rounds], static_cast<uint32_t>(Rounds));
    EXPECT_EQ(block.Get64(group + FeatureGroupWord::Total), roundTotals * machine.denomination);
    machine.UnloadSounds();
}

} // namespace
