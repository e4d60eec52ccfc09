// The free spins of "Divev Ozi": the door, the multiplier and its labels, the award screen and the
// payment of the round.
#include <array>
#include <string>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "platform/Clock.h"
#include "tests/machines/VivudIzi/VivudIziFixture.h"

namespace {

using FreeSpins = VivudIziTest;

constexpr int32_t FreeSpinsSymbol = VivudIziSlotGameClass::FreeSpins;

TEST_F(FreeSpins, DoorClosesIntoTheFreeSpinForm) {
    TestVivudIzi machine(nullptr, 0);
    machine.SetWindow({{10, 1, 2}, {3, 4, 5}, {10, 1, 2}, {3, 4, 5}, {10, 2, 3}});
    machine.SetBet(20, 1);
    machine.EvaluateWins();
    ASSERT_EQ(machine.inGameBonusTriggered, 1);
    machine.spinState = 11; // as the engine hands the in-game bonus over
    machine.StartInGameBonus();
    EXPECT_EQ(machine.spinState, VivudIziSlotGameClass::DoorClosing);
    EXPECT_TRUE(machine.IsInBonusState());

    // Clicks while the door moves do nothing.
    EXPECT_FALSE(machine.HandleBonusGameClick(400, 300));
    Frame(2520);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.spinState, VivudIziSlotGameClass::DoorClosing);
    Frame(1);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.spinState, VivudIziSlotGameClass::DoorOpening);
    EXPECT_EQ(machine.freeSpinsTriggered, 1);
    EXPECT_EQ(machine.freeSpinsLeft, 10);
    EXPECT_EQ(machine.lineWins[machine.freeSpinLineIndex], 0);
    EXPECT_EQ(machine.freeSpinMultiplier, 0);
    EXPECT_EQ(machine.ClampedMultiplier(), 1); // the box shows 1 while the door opens
    for (const auto& reel : machine.winCells)
        for (int32_t cell : reel)
            EXPECT_EQ(cell, 0);
    // Behind the door the strips are still the base ones until the free spins start.
    machine.InitReelStrips();
    EXPECT_EQ(machine.reelStrips[0][13], 11); // a free-spin set

    EXPECT_FALSE(machine.HandleBonusGameClick(400, 300));
    EXPECT_EQ(machine.spinState, VivudIziSlotGameClass::DoorOpening);
    Frame(1260);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.inGameBonusTriggered, 1);
    Frame(1);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
}

TEST_F(FreeSpins, MultiplierRisesBeforeEverySpinUpToTwenty) {
    TestVivudIzi machine(nullptr, 0);
    machine.RestartAnimations();
    EXPECT_EQ(machine.freeSpinMultiplier, 1); // not in free spins: unchanged
    machine.freeSpinsRunning = 1;
    machine.freeSpinMultiplier = 0;
    for (int32_t spin = 1; spin <= 25; ++spin) {
        machine.RestartAnimations();
        EXPECT_EQ(machine.freeSpinMultiplier, std::min(spin, 20)) << spin;
    }
}

// The free spins after the last one, about to end: the award screen is due.
void PrepareRoundEnd(TestVivudIzi& machine) {
    machine.SetBet(20, 1);
    machine.balanceMode = 0;
    // The triggering spin's window: FreeSpins on reels 1, 3 and 5 and four Masks on line 18, its own
    // win of 10 never paid.
    const int32_t triggerWindow[ReelCount][RowCount] = {
        {10, 5, 3}, {8, 5, 4}, {5, 10, 8}, {1, 5, 6}, {10, 4, 5}};
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            machine.savedReelWindow[reel][row] = triggerWindow[reel][row];
            machine.savedReelPositions[reel][row] = 10 - row;
        }
    machine.EnterFreeSpins(20);
    machine.SetWindow({{1, 2, 3}, {4, 5, 6}, {7, 8, 1}, {2, 3, 4}, {5, 6, 7}});
    machine.lineWins[machine.freeSpinLineIndex] = 110;
    machine.lineWins[3] = 40;
    machine.lineSymbol[3] = 2;
    machine.lineWins[machine.bonusLineIndex] = 10;
    machine.freeSpinsLeft = 0;
    machine.freeSpinWin = 0;
}

TEST_F(FreeSpins, LastSpinCountedLeadsToTheAwardScreen) {
    TestVivudIzi machine(nullptr, 0);
    PrepareRoundEnd(machine);
    machine.winCycleDone = 1;
    machine.winCycleDoneTime = timeGetTime();
    machine.spinState = SpinState::ShowWins;
    Frame(2000);
    machine.CountUpFreeSpinWin();
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    Frame(1);
    machine.CountUpFreeSpinWin();
    EXPECT_EQ(machine.inGameBonusTriggered, 1);
    EXPECT_EQ(machine.freeRoundOver, 1);
    machine.SetFeatureStartDelay();
    EXPECT_EQ(machine.featureStartDelay, 0);
}

TEST_F(FreeSpins, AwardScreenThenTheRoundIsPaidWithTheTriggeringSpin) {
    TestVivudIzi machine(nullptr, 0);
    PrepareRoundEnd(machine);
    machine.inGameBonusTriggered = 1;
    machine.freeRoundOver = 1;
    machine.spinState = 11;
    machine.StartInGameBonus();
    EXPECT_EQ(machine.spinState, VivudIziSlotGameClass::AwardScreen);
    EXPECT_EQ(machine.awardScreenFrame, 0);

    // The award screen's frames cycle every 67 ms while it shows.
    Frame(67);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.awardScreenFrame, 0);
    Frame(1);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.awardScreenFrame, 1);
    EXPECT_EQ(machine.awardDustFrame, 1);

    // A click while it still slides down leaves at once.
    EXPECT_FALSE(machine.HandleBonusGameClick(400, 300));
    EXPECT_EQ(machine.spinState, VivudIziSlotGameClass::AwardLeaving);
    EXPECT_EQ(machine.freeSpinsRunning, 0);
    EXPECT_EQ(machine.reelWindow[0][0], 10);
    EXPECT_EQ(machine.reelWindow[4][2], 5);
    EXPECT_EQ(machine.reelPositions[0][0], 10);
    EXPECT_EQ(machine.reelPositions[0][2], 8);
    EXPECT_EQ(machine.reelPositions[0][3], 7);
    EXPECT_FALSE(machine.HandleBonusGameClick(400, 300)); // clicks while it leaves do nothing
    EXPECT_EQ(machine.spinState, VivudIziSlotGameClass::AwardLeaving);

    Frame(1260);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.spinState, VivudIziSlotGameClass::AwardLeaving);
    Frame(1);
    machine.UpdateBonusGame();
    // Line 18's four Masks (10) and the round's 110 make one win.
    EXPECT_EQ(machine.lineWins[17], 10);
    EXPECT_EQ(machine.lineWins[3], 0);
    EXPECT_EQ(machine.lineWins[machine.bonusLineIndex], 0);
    EXPECT_EQ(machine.lineWins[machine.freeSpinLineIndex], 110);
    EXPECT_EQ(machine.lastWin, 120);
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    EXPECT_EQ(machine.freeRoundOver, 0);
    EXPECT_EQ(machine.freeSpinsTriggered, 0);
    EXPECT_EQ(machine.reelStrips[0][13], 9); // the base strips again
    EXPECT_EQ(machine.shownLine, -1);
}

TEST_F(FreeSpins, AwardScreenLeavesByItselfAfter8400Ms) {
    TestVivudIzi machine(nullptr, 0);
    PrepareRoundEnd(machine);
    machine.freeRoundOver = 1;
    machine.inGameBonusTriggered = 1;
    machine.StartInGameBonus();
    Frame(8400);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.spinState, VivudIziSlotGameClass::AwardScreen);
    Frame(1);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.spinState, VivudIziSlotGameClass::AwardLeaving);
}

// A machine whose clock moves on inside the engine's frame, as the real clock may between two reads.
class SlowClockVivudIzi : public TestVivudIzi {
  public:
    using TestVivudIzi::TestVivudIzi;
    bool IsPayTableShown() override {
        AdvanceManualTime(1);
        return TestVivudIzi::IsPayTableShown();
    }
};

TEST_F(FreeSpins, LabelsRiseOnALineCycleStepWhateverTheClockDoes) {
    SlowClockVivudIzi machine(nullptr, 0);
    machine.EnterFreeSpins(3);
    machine.ResetMultiplierFlights();
    machine.SetBet(20, 1);
    machine.lineSymbol[3] = 3;
    machine.lineRunLength[3] = 3;
    machine.lineWins[3] = 10;
    machine.spinState = SpinState::ShowWins;
    machine.UpdateSpin();
    EXPECT_EQ(machine.shownLine, 3);
    EXPECT_EQ(machine.multiplierFlights[0].state, 1);
}

TEST_F(FreeSpins, MultiplierLabelsRiseOutOfTheWinOnShow) {
    TestVivudIzi machine(nullptr, 0);
    machine.EnterFreeSpins(3);
    machine.ResetMultiplierFlights();
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        const VivudIziSlotGameClass::MultiplierFlight& flight = machine.multiplierFlights[reel];
        EXPECT_EQ(flight.state, 0);
        EXPECT_EQ(flight.x, 85 + 129 * reel + 58);
        EXPECT_EQ(flight.y, 14 + 208 + 52);
        EXPECT_EQ(flight.duration, 2000u);
    }

    // Line 4 (rows 0, 1, 2, 1, 0) with a run of three: labels out of its first three cells.
    machine.lineSymbol[3] = 3;
    machine.lineRunLength[3] = 3;
    machine.shownLine = 3;
    machine.StartMultiplierFlights();
    for (int32_t reel = 0; reel < ReelCount; ++reel) {
        const VivudIziSlotGameClass::MultiplierFlight& flight = machine.multiplierFlights[reel];
        EXPECT_EQ(flight.state, reel < 3 ? 1 : 0) << reel;
        if (reel < 3) {
            EXPECT_EQ(flight.startY, 14 + 104 * machine.paylines[3][reel] + 52);
            EXPECT_EQ(flight.duration, 0u);
        }
    }

    // The bonus pseudo-line (spins added) sends up nothing; the scatter line its marked Scatters.
    machine.ResetMultiplierFlights();
    machine.shownLine = machine.bonusLineIndex;
    machine.StartMultiplierFlights();
    for (const VivudIziSlotGameClass::MultiplierFlight& flight : machine.multiplierFlights)
        EXPECT_EQ(flight.state, 0);
    machine.SetWindow({{9, 1, 2}, {3, 4, 5}, {1, 2, 9}, {3, 4, 5}, {1, 9, 2}});
    machine.winCells[0][0] = machine.winCells[2][2] = 1; // the Scatter on reel 5 is not marked
    machine.shownLine = machine.scatterLineIndex;
    machine.StartMultiplierFlights();
    EXPECT_EQ(machine.multiplierFlights[0].state, 1);
    EXPECT_EQ(machine.multiplierFlights[2].state, 1);
    EXPECT_EQ(machine.multiplierFlights[4].state, 0);
    EXPECT_EQ(machine.multiplierFlights[2].startY, 14 + 208 + 52);

    // Rising: from the cell's centre to -104 in 1250 ms, fading in and, from half-way, out.
    VivudIziSlotGameClass::MultiplierFlight& label = machine.multiplierFlights[0];
    Frame(1);
    machine.UpdateMultiplierFlights();
    EXPECT_EQ(label.state, 2);
    EXPECT_EQ(label.y, label.startY);
    EXPECT_EQ(label.duration, 1250u);
    Frame(625);
    machine.UpdateMultiplierFlights();
    machine.DrawMultiplierFlights();
    EXPECT_NEAR(label.y, (66.0f + -104.0f) / 2, 0.5f);
    EXPECT_EQ(label.fadingIn, 1);
    Frame(1);
    machine.DrawMultiplierFlights();
    EXPECT_EQ(label.fadingIn, 0);
    Frame(700);
    machine.UpdateMultiplierFlights();
    EXPECT_EQ(label.y, -104.0f);
    machine.UpdateMultiplierFlights();
    EXPECT_EQ(label.state, 0);
    EXPECT_EQ(label.finished, 1);
}

TEST_F(FreeSpins, FreeReelPlateAndPicturesShowWhileTheRoundRuns) {
    TestVivudIzi machine(nullptr, 0);
    EXPECT_EQ(machine.freeSpinsTriggered, 0);
    machine.freeSpinsTriggered = 1;
    machine.inGameBonusTriggered = 1;
    machine.InitReelStrips();
    EXPECT_EQ(machine.reelStrips[0][13], 11); // the free set as soon as the round is triggered
}

// ----- A whole round through the engine's spin road -----

// Runs frames of 10 ms, drawing as the game does, until the condition holds (false after limitMs).
template <typename Condition>
bool RunUntil(VivudIziTest& test, TestVivudIzi& machine, Condition condition, uint32_t limitMs = 600000) {
    for (uint32_t elapsed = 0; elapsed <= limitMs; elapsed += 10) {
        if (condition()) return true;
        test.Advance(10);
        machine.Draw(0);
    }
    return condition();
}

// Stops in the DreamWorld sets, worked out by hand from the strips (20 lines at 1 credit):
// the trigger: FreeSpins on reels 1, 3 and 5 and four Masks on line 18 (rows 1, 1, 0, 1, 1), 10;
constexpr std::array<int32_t, ReelCount> TriggerStops = {8, 7, 32, 24, 8};
// three Potteries on line 8 (rows 1, 0, 1, 2, 1), 5 a credit;
constexpr std::array<int32_t, ReelCount> ThreePotteries = {41, 19, 50, 6, 9};
// two Scatters, once the total bet: 20;
constexpr std::array<int32_t, ReelCount> TwoScatters = {40, 43, 44, 63, 58};
// FreeSpins on reels 1, 3 and 5 again, nothing else;
constexpr std::array<int32_t, ReelCount> Retrigger = {52, 36, 39, 53, 6};
// nothing at all.
constexpr std::array<int32_t, ReelCount> Nothing = {12, 46, 7, 27, 4};

TEST_F(FreeSpins, RoundWithRetriggerPaidInOneCountUp) {
    Preferences.startInDreamWorld = 1;
    TestVivudIzi machine(nullptr, 0);
    machine.moneyEntryOpen = 0;
    machine.creditMeter = 1000;
    machine.SetBet(20, 1);
    // Spin 1 triggers; free spins 1 to 10 pay 5 x 1, nothing, 20 x 3, 5 x 4, 5 x 5, nothing four times
    // and a retrigger on the tenth; spins 11 to 20 pay nothing.
    machine.scriptedStops = {TriggerStops,   ThreePotteries, Nothing,  TwoScatters,
                             ThreePotteries, ThreePotteries, Nothing,  Nothing,
                             Nothing,        Nothing,        Retrigger};
    for (int spin = 0; spin < 10; ++spin)
        machine.scriptedStops.push_back(Nothing);

    machine.Spin();
    ASSERT_TRUE(RunUntil(*this, machine, [&] { return machine.spinState == SpinState::FeaturePending; }));
    EXPECT_EQ(machine.creditMeter, 980); // the trigger spin's own win waits for the round
    EXPECT_EQ(machine.inGameBonusTriggered, 1);
    EXPECT_EQ(machine.lineWins[17], 10);

    // 3000 ms later the door closes; a click on it does nothing.
    ASSERT_TRUE(
        RunUntil(*this, machine, [&] { return machine.spinState == VivudIziSlotGameClass::DoorClosing; }));
    uint8_t unused = 0;
    machine.HandleMouseDown(400, 200, &unused, &unused);
    EXPECT_EQ(machine.spinState, VivudIziSlotGameClass::DoorClosing);
    ASSERT_TRUE(
        RunUntil(*this, machine, [&] { return machine.spinState == VivudIziSlotGameClass::DoorOpening; }));
    machine.HandleMouseDown(400, 200, &unused, &unused);
    EXPECT_EQ(machine.spinState, VivudIziSlotGameClass::DoorOpening);
    EXPECT_EQ(machine.ClampedMultiplier(), 1);

    // The free spins start on the free strips; the triggering window is kept.
    ASSERT_TRUE(RunUntil(*this, machine, [&] { return machine.freeSpinsRunning == 1; }));
    EXPECT_EQ(machine.reelStrips[0][6], 3); // the DreamWorld free set
    EXPECT_EQ(machine.savedReelWindow[0][0], 10);

    ASSERT_TRUE(
        RunUntil(*this, machine, [&] { return machine.spinState == VivudIziSlotGameClass::AwardScreen; }));
    std::vector<int32_t> expectedMultipliers;
    for (int32_t spin = 1; spin <= 20; ++spin)
        expectedMultipliers.push_back(spin);
    EXPECT_EQ(machine.freeSpinMultipliers, expectedMultipliers);
    EXPECT_EQ(machine.lineWins[machine.freeSpinLineIndex], 5 + 60 + 20 + 25);
    EXPECT_EQ(machine.creditMeter, 980); // nothing reached the meter during the round

    // A click while the award screen slides down leaves it; the round is paid as one win.
    Advance(100);
    machine.HandleMouseDown(400, 200, &unused, &unused);
    EXPECT_EQ(machine.spinState, VivudIziSlotGameClass::AwardLeaving);
    ASSERT_TRUE(RunUntil(*this, machine, [&] { return machine.spinState == SpinState::ShowWins; }));
    EXPECT_EQ(machine.lastWin, 10 + 110);
    EXPECT_EQ(machine.lineWins[17], 10);
    EXPECT_EQ(machine.reelWindow[0][0], 10);
    EXPECT_EQ(machine.reelStrips[0][18], 11); // the DreamWorld base set
    EXPECT_EQ(machine.freeRoundOver, 0);
    ASSERT_TRUE(RunUntil(*this, machine, [&] { return machine.spinWin == 0; }));
    EXPECT_EQ(machine.creditMeter, 980 + 120);

    const SlotStatisticsBlock& block = machine.CurrentSessionBlock();
    EXPECT_EQ(block.words[StatisticsWord::PaidSpins], 1u);
    EXPECT_EQ(block.words[int{StatisticsWord::FeatureGroupA} + FeatureGroupWord::Rounds], 1u);
    EXPECT_EQ(block.Get64(int{StatisticsWord::FeatureGroupA} + FeatureGroupWord::Total), 110 * 5);
    EXPECT_EQ(block.Get64(StatisticsWord::NetWinnings), (120 - 20) * 5);
}

TEST_F(FreeSpins, RoundThatWonNothingStillCounts) {
    Preferences.startInDreamWorld = 1;
    TestVivudIzi machine(nullptr, 0);
    machine.moneyEntryOpen = 0;
    machine.creditMeter = 1000;
    machine.SetBet(20, 1);
    machine.scriptedStops = {TriggerStops};
    for (int spin = 0; spin < 10; ++spin)
        machine.scriptedStops.push_back(Nothing);
    machine.Spin();
    ASSERT_TRUE(
        RunUntil(*this, machine, [&] { return machine.spinState == VivudIziSlotGameClass::AwardScreen; }));
    EXPECT_EQ(machine.lineWins[machine.freeSpinLineIndex], 0);
    // Left alone, the award screen goes after 8400 ms.
    ASSERT_TRUE(RunUntil(
        *this, machine, [&] { return machine.spinState == SpinState::ShowWins; }, 11000));
    EXPECT_EQ(machine.lastWin, 10);
    const SlotStatisticsBlock& block = machine.CurrentSessionBlock();
    EXPECT_EQ(block.words[int{StatisticsWord::FeatureGroupA} + FeatureGroupWord::Rounds], 1u);
    EXPECT_EQ(block.Get64(int{StatisticsWord::FeatureGroupA} + FeatureGroupWord::Total), 0);
}

// A round triggered in a challenge with the meter past the hand-pay limit and the challenge over
// before the round ends: every free spin plays and the round is paid before the cheque shows.
TEST_F(FreeSpins, HandPayWaitsForTheRoundThenCashesEverythingOut) {
    Preferences.startInDreamWorld = 1;
    TestVivudIzi machine(nullptr, 0);
    machine.moneyEntryOpen = 0;
    machine.creditMeter = 60000;
    auto money = [&machine] {
        return CurrentProfile->realWorldBalance + CurrentProfile->dreamWorldBalance +
               int64_t{machine.creditMeter} * machine.denomination;
    };
    const int64_t start = money();
    machine.scriptedStops = {TriggerStops, ThreePotteries};
    for (int spin = 0; spin < 9; ++spin)
        machine.scriptedStops.push_back(Nothing);
    SetChallengeActive(true);
    machine.Spin(); // a challenge spin: all lines at 5, free
    ASSERT_TRUE(RunUntil(*this, machine, [&] { return machine.freeSpinsRunning == 1; }));
    SetChallengeActive(false);

    uint8_t unused = 0;
    int frame = 0;
    ASSERT_TRUE(RunUntil(*this, machine, [&] {
        EXPECT_NE(machine.spinState, SpinState::HandPay);
        if (++frame % 300 == 0) machine.HandleMouseDown(400, 200, &unused, &unused);
        return machine.spinState == VivudIziSlotGameClass::AwardScreen;
    }));
    EXPECT_EQ(machine.freeSpinMultipliers.size(), 10u);
    const int32_t roundTotal = machine.lineWins[machine.freeSpinLineIndex];
    EXPECT_EQ(roundTotal, 5 * 5); // three Potteries at 5 a line
    EXPECT_EQ(machine.creditMeter, 60000);

    ASSERT_TRUE(RunUntil(*this, machine, [&] { return machine.spinState == SpinState::HandPay; }));
    const int32_t won = 10 * 5 + roundTotal; // the triggering spin's four Masks, then the round
    EXPECT_EQ(machine.lastWin, won);
    EXPECT_EQ(machine.creditMeter, 60000 + won);
    machine.HandleMouseDown(400, 200, &unused, &unused);
    EXPECT_EQ(machine.spinState, SpinState::Idle);
    EXPECT_EQ(machine.creditMeter, 0);
    EXPECT_EQ(money(), start + int64_t{won} * machine.denomination);
}

TEST_F(FreeSpins, CountUpNearTheLimitStepsByWhatTheMeterAllows) {
    TestVivudIzi machine(nullptr, 0);
    machine.EnterFreeSpins(1);
    machine.creditMeter = 49990;
    machine.freeSpinWin = 600;
    machine.freeSpinsLeft = 3;
    machine.CountUpFreeSpinWin();
    // The meter does not move during free spins, so every 50-credit step is cut to 10.
    EXPECT_EQ(machine.freeSpinWin, 590);
    EXPECT_EQ(machine.lineWins[machine.freeSpinLineIndex], 10);
    EXPECT_EQ(machine.creditMeter, 49990);
}

} // namespace
