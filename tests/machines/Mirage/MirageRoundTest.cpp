// A whole free-spin round of "Doruve" played headless on the manual clock: forced by the developer key,
// its spins revealing mirage wilds, then closed and paid with the triggering spin; the round is
// recorded in feature group 18.
#include "engine/FiveReelStatistics.h"
#include "tests/machines/Mirage/MirageFixture.h"

namespace {

using MirageRound = MirageTest;

TEST_F(MirageRound, ForcedRoundPlaysRevealsPaysAndIsRecorded) {
    for (const uint8_t dreamWorld : {0, 1}) {
        SCOPED_TRACE(dreamWorld ? "DreamWorld" : "RealWorld");
        SeedRandom(dreamWorld ? 17 : 23);
        TestMirage machine(nullptr, 0);
        machine.balanceMode = dreamWorld;
        machine.InitReelStrips();
        machine.creditMeter = 1000;
        machine.SetBet(9, 5);
        machine.forceFeature = 1;
        machine.Spin();

        int32_t freeSpins = 0;
        int32_t wildCellsSeen = 0;
        int32_t roundWin = -1;
        int32_t awarded = 0;
        bool roundOver = false;
        int32_t previousState = machine.spinState;
        bool wasRunning = false;
        for (int frame = 0; frame < 200000 && !roundOver; ++frame) {
            Frame(16);
            machine.Draw(0);
            machine.DrawOverlay();
            const int32_t state = machine.spinState;
            if (state != previousState) {
                if (state == SpinState::FeaturePending && !awarded) awarded = machine.freeSpinsLeft;
                if (state == SpinState::LeverPull && machine.freeSpinsRunning) ++freeSpins;
                if (state == SpinState::ShowWins && machine.freeSpinsRunning)
                    wildCellsSeen += machine.WildCells();
                previousState = state;
            }
            // The round has closed: its total joined the triggering spin's win.
            if (wasRunning && !machine.freeSpinsRunning) {
                roundWin = machine.lastWin;
                roundOver = true;
            }
            wasRunning = machine.freeSpinsRunning != 0;
        }
        ASSERT_TRUE(roundOver);
        EXPECT_EQ(awarded, dreamWorld ? 11 : 9);
        EXPECT_GE(freeSpins, awarded);
        EXPECT_EQ((freeSpins - awarded) % 5, 0);
        EXPECT_GT(wildCellsSeen, 0);

        // The rest is counted up onto the meter.
        for (int frame = 0; frame < 100000 && machine.spinWin > 0; ++frame) {
            Frame(16);
            machine.UpdateSpin();
        }
        EXPECT_EQ(machine.creditMeter, 1000 - 45 + roundWin);
        const SlotStatisticsBlock& block = machine.CurrentSessionBlock();
        EXPECT_EQ(block.words[int{StatisticsWord::FeatureGroupA} + FeatureGroupWord::Rounds], 1u);
        const int64_t total = block.Get64(int{StatisticsWord::FeatureGroupA} + FeatureGroupWord::Total);
        EXPECT_LE(total, int64_t{roundWin} * machine.denomination);
        EXPECT_EQ(total, int64_t{machine.lineWins[machine.freeSpinLineIndex]} * machine.denomination);
        // Nothing of the round's mirage cells is left.
        EXPECT_EQ(machine.WildCells(), 0);
    }
}

} // namespace
