// Whole spins of "Dezov Izevo" on the manual clock: the full-reel wilds after a base spin and after a
// free-spin round (the round's total and the wild-reel window each paid once), an extra-spin gem on the
// last free spin, and a scripted round player forcing the developer outcomes.
#include <algorithm>

#include "casino/ChallengeTracker.h"
#include "engine/FiveReelStatistics.h"
#include "engine/PendingWin.h"
#include "platform/Clock.h"
#include "tests/machines/DezovIzevo/DezovIzevoFixture.h"

namespace {

using DezovIzevoRound = DezovIzevoTest;
using M = DezovIzevoSlotGameClass;

// The free-spin rounds' words of a session block.
constexpr int RoundGroup = StatisticsWord::FeatureGroupA;

// The special wild on reels 1 and 5 and no bonus symbol, on the RealWorld strips.
constexpr std::array<int32_t, ReelCount> WildReelStops = {4, 20, 20, 20, 5};
// Both features on the DreamWorld strips.
constexpr std::array<int32_t, ReelCount> BothFeaturesStops = {3, 3, 3, 3, 5};

// What a base window pays with reels 1 and 5 wild, evaluated once on a fresh machine.
int32_t WildReelWindowWin(uint8_t mode, const std::array<int32_t, ReelCount>& stops, int32_t bet) {
    TestDezovIzevo twin(nullptr, 0);
    twin.balanceMode = mode;
    twin.InitReelStrips();
    twin.SetBet(25, bet);
    int32_t at[ReelCount];
    std::copy(stops.begin(), stops.end(), at);
    twin.RestOn(at);
    twin.outerReelsWild = 1;
    for (int32_t reel : {0, 4})
        for (uint8_t& cell : twin.wildCells[reel])
            cell = 1;
    twin.EvaluateWins();
    return twin.spinWin;
}

void Ready(TestDezovIzevo& machine, uint8_t mode) {
    machine.LoadSounds();
    machine.balanceMode = mode;
    machine.InitReelStrips();
    machine.creditMeter = 1000;
    machine.SetBet(25, 1);
    machine.moneyEntryOpen = 0;
}

TEST_F(DezovIzevoRound, FullReelWildsRepayTheBaseSpin) {
    WriteAllSounds();
    TestDezovIzevo machine(nullptr, 0);
    Ready(machine, 0);
    machine.scriptedStops = {WildReelStops};
    machine.Spin();
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinState == M::FullReelWildsState; }, 20000));
    // Before the wild reels the 12s are wild in lines: five 9s, four 4s, four 9s and two threes.
    EXPECT_EQ(machine.spinWin, 200 + 30 + 50 + 15 + 15);
    EXPECT_EQ(machine.inGameBonusKind, M::FullReelWilds);
    EXPECT_EQ(machine.featureStartDelay, 0);
    // Nineteen steps of more than 67 ms before the reels turn wild.
    const uint32_t started = timeGetTime();
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinState != M::FullReelWildsState; }, 5000));
    EXPECT_GT(timeGetTime() - started, 19u * 67u);
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    EXPECT_EQ(machine.outerReelsWild, 1);
    for (int32_t reel : {0, 4})
        for (int32_t row = 0; row < RowCount; ++row)
            EXPECT_EQ(machine.LineCellSymbol(reel, row), 14);
    const int32_t repaid = WildReelWindowWin(0, WildReelStops, 1);
    EXPECT_GT(repaid, 310);
    EXPECT_EQ(machine.spinWin, repaid);
    EXPECT_EQ(machine.lastWin, repaid);
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    // The frames from 6 on loop over the win display.
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.fullWildFrame == 39; }, 5000));
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.fullWildFrame == 6; }, 200));
    // Collected whole, and the next spin clears the wild reels.
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinWin == 0; }, 60000));
    EXPECT_EQ(machine.creditMeter, 1000 - 25 + repaid);
    machine.CollectWin(false);
    EXPECT_EQ(machine.outerReelsWild, 0);
    EXPECT_EQ(machine.LineCellSymbol(0, 0), machine.reelWindow[0][0]);
    machine.UnloadSounds();
}

TEST_F(DezovIzevoRound, FullReelWildsFollowTheRoundWithItsTotalPaidOnce) {
    WriteAllSounds();
    TestDezovIzevo machine(nullptr, 0);
    Ready(machine, 1);
    machine.scriptedStops = {BothFeaturesStops};
    machine.Spin();
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinState == SpinState::FeaturePending; }, 20000));
    EXPECT_EQ(machine.freeSpinsTriggered, 1);
    EXPECT_EQ(machine.inGameBonusTriggered, 1);
    EXPECT_EQ(machine.featureStartDelay, 3000);
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.freeSpinsRunning != 0; }, 4000));
    EXPECT_EQ(machine.reelStrips[0][3], 1);
    // A challenge would hear of the round's end from the engine; this machine's close says nothing.
    SetChallengeActive(true);
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.freeSpinsRunning == 0; }, 600000));
    const int32_t total = machine.lineWins[machine.freeSpinLineIndex];
    EXPECT_EQ(machine.spinState, SpinState::FeaturePending);
    EXPECT_EQ(machine.inGameBonusTriggered, 1);
    EXPECT_EQ(machine.inGameBonusKind, M::FullReelWilds);
    EXPECT_EQ(machine.fullWildsAfterFreeSpins, 1);
    EXPECT_TRUE(machine.wildTriggerSamples[1]->IsPlaying());
    EXPECT_EQ(machine.reelStrips[0][3], 12);
    for (const auto& [kind, amount] : tracker->reports)
        EXPECT_NE(kind, static_cast<int32_t>(ChallengeEventKind::FreeSpinRoundEnded));
    SetChallengeActive(false);

    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinState == SpinState::ShowWins; }, 5000));
    const int32_t window = WildReelWindowWin(1, BothFeaturesStops, 1);
    EXPECT_EQ(machine.outerReelsWild, 1);
    EXPECT_EQ(machine.lineWins[machine.freeSpinLineIndex], total);
    EXPECT_EQ(machine.spinWin, total + window);
    EXPECT_EQ(machine.lastWin, total + window);
    EXPECT_EQ(machine.freeSpinsTriggered, 0);
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    const SlotStatisticsBlock& block = machine.CurrentSessionBlock();
    EXPECT_EQ(block.words[RoundGroup + FeatureGroupWord::Rounds], 1u);
    EXPECT_EQ(block.Get64(RoundGroup + FeatureGroupWord::Total), int64_t{total} * machine.denomination);

    // Paid once onto the meter, with no second feature.
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinWin == 0; }, 120000));
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    EXPECT_EQ(machine.creditMeter, 1000 - 25 + total + window);
    // The next base spin starts with the multiplier back at 1.
    machine.CollectWin(false);
    EXPECT_EQ(machine.spinState, SpinState::Idle);
    EXPECT_EQ(machine.multiplier, 1);
    EXPECT_EQ(machine.outerReelsWild, 0);
    machine.UnloadSounds();
}

// What the base window pays before the wild reels (the 12s wild in lines only), on a fresh machine.
int32_t WindowWin(uint8_t mode, const std::array<int32_t, ReelCount>& stops, int32_t bet) {
    TestDezovIzevo twin(nullptr, 0);
    twin.balanceMode = mode;
    twin.InitReelStrips();
    twin.SetBet(25, bet);
    int32_t at[ReelCount];
    std::copy(stops.begin(), stops.end(), at);
    twin.RestOn(at);
    twin.EvaluateWins();
    return twin.spinWin;
}

// Leaving while the wild reels grow pays the win on show: after a round, its total with the window's
// win; the re-payment with the wild reels then only adds to it.
TEST_F(DezovIzevoRound, LeavingDuringTheWildReelsPaysTheWinOnShow) {
    WriteAllSounds();
    for (const bool afterRound : {false, true}) {
        SCOPED_TRACE(afterRound ? "after a round" : "after a base spin");
        TestDezovIzevo machine(nullptr, 0);
        const uint8_t mode = afterRound ? 1 : 0;
        const auto& stops = afterRound ? BothFeaturesStops : WildReelStops;
        Ready(machine, mode);
        machine.scriptedStops = {stops};
        machine.Spin();
        if (afterRound) {
            ASSERT_TRUE(RunFrames(
                machine, [&] { return machine.freeSpinsRunning != 0; }, 30000));
            ASSERT_TRUE(RunFrames(
                machine, [&] { return machine.freeSpinsRunning == 0; }, 600000));
        } else {
            ASSERT_TRUE(RunFrames(
                machine, [&] { return machine.inGameBonusTriggered != 0; }, 20000));
        }
        const int32_t total = afterRound ? machine.lineWins[machine.freeSpinLineIndex] : 0;
        if (afterRound) {
            ASSERT_GT(total, 0);
        }
        const int64_t shown = total + WindowWin(mode, stops, 1);
        // The frame the round closes (or the reels stop), every frame of the growing reels, and the
        // re-payment, which pays the window again with the wild reels.
        int64_t owedBefore = PendingWinOwed(machine);
        EXPECT_EQ(owedBefore, shown);
        int frames = 0;
        while (machine.spinState != SpinState::ShowWins && frames < 1000) {
            Frame(16);
            machine.Draw(0);
            ++frames;
            const int64_t owed = PendingWinOwed(machine);
            if (machine.spinState != SpinState::ShowWins) {
                EXPECT_EQ(owed, shown) << "frame " << frames;
            }
            owedBefore = owed;
        }
        ASSERT_EQ(machine.spinState, SpinState::ShowWins);
        EXPECT_EQ(owedBefore, total + WildReelWindowWin(mode, stops, 1));
        EXPECT_GT(owedBefore, shown);
        machine.UnloadSounds();
    }
}

TEST_F(DezovIzevoRound, AnExtraSpinGemOnTheLastFreeSpinGivesOneMore) {
    WriteAllSounds();
    TestDezovIzevo machine(nullptr, 0);
    Ready(machine, 0);
    machine.freeSpinsRunning = 1;
    machine.freeSpinsLeft = 0; // this was the last one
    machine.InitReelStrips();
    machine.RestOn({30, 30, 30, 30, 30});
    machine.ClearMarks();
    machine.Mark(1, 1);
    machine.EvaluateWins();
    machine.lastWin = machine.freeSpinWin;
    // An extra-spin gem onto reel 4's top cell.
    SeedSoNextDrawsAre({Any(), Any(), Modulo(100, 60), Modulo(5, 3), Modulo(3, 0)});
    machine.EndSpin();
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinState == SpinState::ShowWins; }, 20000));
    EXPECT_EQ(machine.freeSpinsLeft, 1);
    // The round goes on with one more spin instead of closing.
    ASSERT_TRUE(RunFrames(
        machine, [&] { return machine.spinState == SpinState::LeverPull || !machine.freeSpinsRunning; },
        60000));
    EXPECT_EQ(machine.freeSpinsRunning, 1);
    EXPECT_EQ(machine.freeSpinsLeft, 0);
    machine.UnloadSounds();
}

TEST_F(DezovIzevoRound, ScriptedRoundsOfTheForcedOutcomesPayOnce) {
    WriteAllSounds();
    TestDezovIzevo machine(nullptr, 0);
    Ready(machine, 0);
    machine.creditMeter = 5000;
    const int64_t startMeter = machine.creditMeter;
    int32_t paidSpins = 0;
    int32_t freeRounds = 0;
    int32_t wildReelRepayments = 0;
    int64_t shownWins = 0;
    int32_t previousState = machine.spinState;
    uint8_t previousRunning = 0;
    uint8_t a = 0;
    uint8_t b = 0;
    for (int32_t outcome = 0; outcome <= 2; ++outcome) {
        SCOPED_TRACE(outcome);
        bool forced = false;
        bool done = false;
        for (int frame = 0; frame < 200000 && !done; ++frame) {
            const int32_t state = machine.spinState;
            if (state != previousState) {
                if (state == SpinState::LeverPull && !machine.freeSpinsRunning) ++paidSpins;
                if (previousState == M::FullReelWildsState) ++wildReelRepayments;
                // A base spin's final win, shown once (a collect passes through state 8 and back).
                if (state == SpinState::ShowWins && previousState != SpinState::WinCollected &&
                    !machine.freeSpinsRunning)
                    shownWins += machine.lastWin;
                previousState = state;
            }
            if (previousRunning && !machine.freeSpinsRunning) {
                ++freeRounds;
                // A round closing into the win display stays in state 6: its win is shown here.
                if (state == SpinState::ShowWins) shownWins += machine.lastWin;
            }
            previousRunning = machine.freeSpinsRunning;
            const bool settled =
                !machine.freeSpinsRunning &&
                (state == SpinState::Idle || (state == SpinState::ShowWins && machine.spinWin <= 0));
            if (settled && forced && paidSpins > outcome) {
                done = true;
                break;
            }
            if (settled && !forced) {
                machine.forcedOutcome = outcome;
                machine.forceFeature = 1;
                forced = true;
            }
            // Space collects, clears and spins again; during free spins it moves the round on.
            if (!machine.IsInBonusState()) machine.HandleChar(' ', 0, 0, &a, &b);
            Frame(16);
            machine.Draw(0);
        }
        ASSERT_TRUE(done);
    }
    EXPECT_EQ(paidSpins, 3);
    // Outcomes 0 and 2 start a round; 1 and 2 the full-reel wilds (2 after its round).
    EXPECT_EQ(freeRounds, 2);
    EXPECT_EQ(wildReelRepayments, 2);
    EXPECT_EQ(machine.CurrentSessionBlock().words[RoundGroup + FeatureGroupWord::Rounds], 2u);
    // Every credit shown reached the meter once.
    EXPECT_GT(shownWins, 0);
    EXPECT_EQ(machine.creditMeter, startMeter - 3 * 25 + shownWins);
    machine.UnloadSounds();
}

} // namespace
