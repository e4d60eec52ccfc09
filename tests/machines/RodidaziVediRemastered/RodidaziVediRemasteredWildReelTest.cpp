// The wild reel of "Rodidazi Vedi": the InGameTrigger plays to its last frame, the wild reel sweeps in
// over 1275 ms, and the spin is read again from scratch with reel 5 wild.
#include <utility>
#include <vector>

#include "tests/machines/RodidaziVediRemastered/RodidaziVediRemasteredFixture.h"

namespace {

using RodidaziVediWildReel = RodidaziVediTest;
using M = RodidaziVediRemasteredSlotGameClass;

constexpr int32_t B = M::Bonus;
constexpr int32_t T = M::InGameTrigger;

// The spin's end as the engine runs it, then the in-game bonus it starts at once.
void EndSpinAndStartWildReel(TestRodidaziVedi& machine) {
    machine.EndSpin();
    ASSERT_EQ(machine.spinState, SpinState::FeaturePending);
    ASSERT_EQ(machine.featureStartDelay, 0);
    machine.featureStartTime -= 1;
    machine.UpdateSpin();
    ASSERT_EQ(machine.spinState, M::WildReelTrigger);
}

std::vector<std::pair<int32_t, int32_t>> PaidLines(const TestRodidaziVedi& machine) {
    std::vector<std::pair<int32_t, int32_t>> paid;
    for (int32_t line = 0; line < 25; ++line)
        if (machine.lineWins[line] > 0) paid.emplace_back(line, machine.lineWins[line]);
    return paid;
}

TEST_F(RodidaziVediWildReel, TriggerAnimationThenSweepThenReevaluation) {
    TestRodidaziVedi machine(nullptr, 0);
    machine.symbolAnimations[T - 1].AllocateFrames(26);
    machine.symbolAnimations[T - 1].LoadFrames(nullptr, 0, false, 67, 0, nullptr, false);
    machine.balanceMode = 1;
    machine.InitReelStrips();
    machine.SetBet(25, 1);
    // DreamWorld: reel 5 shows 10 7 6; Skulls and Wilds elsewhere.
    const int32_t stops[ReelCount] = {7, 28, 30, 31, 35};
    machine.ShowStops(stops);
    machine.EvaluateWins();
    ASSERT_EQ(machine.spinWin, 272);
    machine.lastWin = machine.spinWin;
    ASSERT_EQ(machine.inGameBonusTriggered, 1);
    EndSpinAndStartWildReel(machine);

    // The trigger steps one frame every 68 ms to its last (25) and then the sweep begins.
    for (int step = 1; step <= 25; ++step) {
        Step(machine, 67);
        Step(machine, 1);
        ASSERT_EQ(machine.symbolAnimations[T - 1].GetPosition(), step);
        ASSERT_EQ(machine.spinState, M::WildReelTrigger);
    }
    Step(machine, 1);
    ASSERT_EQ(machine.spinState, M::WildReelSweep);

    // 1275 ms later the spin is read again: nothing of the first reading stays.
    Step(machine, 1274);
    EXPECT_EQ(machine.spinState, M::WildReelSweep);
    EXPECT_EQ(machine.wildReelActive, 0);
    Step(machine, 1);
    EXPECT_EQ(machine.wildReelActive, 1);
    for (int32_t row = 0; row < RowCount; ++row)
        EXPECT_EQ(machine.wildCells[4][row], 1);
    EXPECT_EQ(PaidLines(machine), (std::vector<std::pair<int32_t, int32_t>>{
                                      {3, 5}, {5, 20}, {9, 400}, {13, 30}, {15, 50}, {19, 5}, {21, 2}}));
    EXPECT_EQ(machine.spinWin, 512);
    EXPECT_EQ(machine.lastWin, 512);
    // No second trigger: the reel shows the InGameTrigger still.
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);

    // The next spin takes the wild reel away.
    machine.ClearSpinResults();
    EXPECT_EQ(machine.wildReelActive, 0);
    EXPECT_EQ(machine.wildCells[4][0], 0);
}

TEST_F(RodidaziVediWildReel, BonusRunOfFiveCountsFourAndTheBonusFollows) {
    TestRodidaziVedi machine(nullptr, 0);
    machine.SetBet(25, 1);
    // Bonus along the middle row of all five reels, the InGameTrigger above it on reel 5.
    machine.SetWindow({{1, B, 2}, {3, B, 4}, {5, B, 6}, {7, B, 8}, {T, B, 9}});
    machine.EvaluateWins();
    ASSERT_EQ(machine.bonusTriggered, 1);
    ASSERT_EQ(machine.featureTriggerCount, 5);
    ASSERT_EQ(machine.inGameBonusTriggered, 1);
    // The engine starts the in-game bonus first.
    EndSpinAndStartWildReel(machine);
    Step(machine, 1);
    ASSERT_EQ(machine.spinState, M::WildReelSweep);
    Step(machine, 1275);
    // The wild reel ends the Bonus run at reel 4; the bonus game then waits its usual 3 s.
    EXPECT_EQ(machine.featureTriggerCount, 4);
    EXPECT_EQ(machine.bonusTriggered, 1);
    EXPECT_EQ(machine.lineSymbol[0], B);
    EXPECT_EQ(machine.lineRunLength[0], 4);
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    EXPECT_EQ(machine.spinState, SpinState::FeaturePending);
    EXPECT_EQ(machine.featureStartDelay, 3000);
    EXPECT_EQ(machine.winCells[4][1], 0);
}

TEST_F(RodidaziVediWildReel, LinesThatPaidArePaidOnlyAsReevaluated) {
    TestRodidaziVedi machine(nullptr, 0);
    machine.SetBet(25, 2);
    // Four Rats along the middle row (30 x 2) become five (150 x 2) once reel 5 is wild; the other
    // lines pay the same both times.
    machine.SetWindow({{1, 5, 2}, {1, 5, 2}, {1, 5, 2}, {3, 5, 4}, {T, 9, 8}});
    machine.EvaluateWins();
    const std::vector<std::pair<int32_t, int32_t>> others = {{1, 20}, {2, 10},  {6, 4},
                                                             {10, 4}, {23, 20}, {24, 20}};
    std::vector<std::pair<int32_t, int32_t>> before = {{0, 60}};
    before.insert(before.end(), others.begin(), others.end());
    ASSERT_EQ(PaidLines(machine), before);
    ASSERT_EQ(machine.spinWin, 138);
    EndSpinAndStartWildReel(machine);
    Step(machine, 1);
    Step(machine, 1275);
    std::vector<std::pair<int32_t, int32_t>> after = {{0, 300}};
    after.insert(after.end(), others.begin(), others.end());
    EXPECT_EQ(PaidLines(machine), after);
    EXPECT_EQ(machine.lineRunLength[0], 5);
    EXPECT_EQ(machine.spinWin, 378);
    EXPECT_EQ(machine.lastWin, 378);
    EXPECT_EQ(machine.winCells[4][1], 1);
}

} // namespace
