// "Vaduv Izid" in-reel fights on the manual clock with scripted draws: the order of the fights, their
// prizes, the sum shown while a result plays, the round's pay and statistics, and a spin that sets both
// triggers.
#include <functional>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "media/RandomGenerator.h"
#include "platform/Clock.h"
#include "tests/machines/PolloLoco/PolloLocoFixture.h"
#include "tests/support/ScriptedDraws.h"

namespace {

using M = PolloLocoSlotGameClass;

// Three bad roosters: a 3 on reel 1's bottom row (cell 2), a 2 on reel 2's middle row (cell 4) and a 3 on
// reel 4's top row (cell 9), with the 11 on reel 5.
constexpr int32_t FightWindow[ReelCount][RowCount] = {
    {12, 8, 3}, {1, 2, 1}, {12, 5, 6}, {3, 1, 8}, {11, 9, 7}};

class PolloLocoInReelFights : public PolloLocoTest {
  protected:
    void SetUp() override {
        PolloLocoTest::SetUp();
        machine.SetBet(15, 2);
        machine.SetWindow(FightWindow);
        machine.Evaluate();
        ASSERT_EQ(machine.inGameBonusTriggered, 1);
        machine.spinState = SpinState::FeaturePending;
    }
    // Starts the fights with each cell's draw: true where the bad rooster wins.
    void StartWithDraws(const std::vector<bool>& badRoosterWins) {
        std::vector<std::function<bool(uint32_t)>> draws;
        for (bool wins : badRoosterWins)
            draws.push_back([wins](uint32_t v) { return (v % 100 < 50) == wins; });
        SeedSoNextDrawsAre(draws);
        machine.StartInGameBonus();
    }
    // Frames until the fights have ended, noting each cell fought as its flight starts and whether the
    // rooster flew off at the end.
    void PlayOut() {
        int32_t previous = machine.spinState;
        for (int frame = 0;
             frame < 5000 && machine.spinState >= M::TriggerPlays && machine.spinState <= M::RoosterLeaves;
             ++frame) {
            Frame(16);
            machine.UpdateBonusGame();
            if (machine.spinState == M::RoosterFlies && previous != M::RoosterFlies)
                fought.push_back(machine.fightReel * RowCount + machine.fightRow);
            if (machine.spinState == M::RoosterLeaves) flewOff = true;
            previous = machine.spinState;
        }
    }
    uint32_t InGameRounds() { return machine.CurrentSessionBlock().words[StatisticsWord::FeatureGroupB + 0]; }

    TestPolloLoco machine{nullptr, 0};
    std::vector<int32_t> fought;
    bool flewOff = false;
};

TEST_F(PolloLocoInReelFights, FightsRunFromReelFiveDownTopRowFirstAndPayTheLosers) {
    // Cells 0 to 14 in order; cell 4's bad rooster wins, cells 2 and 9 lose.
    std::vector<bool> draws(PolloLoco::CellCount, false);
    draws[4] = true;
    StartWithDraws(draws);
    EXPECT_EQ(machine.spinState, M::TriggerPlays);
    EXPECT_EQ(machine.featureTotal, 0);
    const uint32_t roundsBefore = InGameRounds();
    PlayOut();
    EXPECT_EQ(fought, (std::vector<int32_t>{9, 4, 2}));
    // Symbol 3 pays 8 x the total bet of 30 when it loses; the 2 that won pays nothing.
    EXPECT_EQ(machine.CellPrize(9), 240);
    EXPECT_EQ(machine.CellPrize(4), 0);
    EXPECT_EQ(machine.CellPrize(2), 240);
    EXPECT_TRUE(flewOff);
    EXPECT_EQ(machine.lineWins[machine.inGameBonusLineIndex], 480);
    EXPECT_EQ(machine.spinWin, 480);
    EXPECT_EQ(machine.lastWin, 480);
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    EXPECT_EQ(InGameRounds() - roundsBefore, 1u);
    // The results stay on the reels until the next spin clears them.
    EXPECT_TRUE(machine.fightDone[2] && machine.fightDone[4] && machine.fightDone[9]);
    machine.RestartAnimations();
    EXPECT_FALSE(machine.fightDone[2] || machine.fightDone[4] || machine.fightDone[9]);
}

TEST_F(PolloLocoInReelFights, ARoundEveryBadRoosterWinsPaysNothingEndsAtOnceAndStillCounts) {
    StartWithDraws(std::vector<bool>(PolloLoco::CellCount, true));
    const uint32_t roundsBefore = InGameRounds();
    PlayOut();
    EXPECT_EQ(fought.size(), 3u);
    EXPECT_FALSE(flewOff);
    EXPECT_EQ(machine.lineWins[machine.inGameBonusLineIndex], 0);
    EXPECT_EQ(machine.spinWin, 0);
    EXPECT_EQ(InGameRounds() - roundsBefore, 1u);
}

TEST_F(PolloLocoInReelFights, TheTotalIsSummedAt765MsOfTheResult) {
    StartWithDraws(std::vector<bool>(PolloLoco::CellCount, false));
    for (int frame = 0; frame < 2000 && machine.spinState != M::FightResult; ++frame) {
        Frame(16);
        machine.UpdateBonusGame();
    }
    ASSERT_EQ(machine.spinState, M::FightResult);
    EXPECT_TRUE(machine.fightDone[9]);
    // Entered this frame: the sum waits for more than 765 ms.
    Frame(765);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.featureTotal, 0);
    Frame(1);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.featureTotal, 240);
    // The next fight starts after 1500 ms.
    Frame(734);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.spinState, M::FightResult);
    Frame(1);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.spinState, M::RoosterFlies);
    EXPECT_EQ(machine.fightReel * RowCount + machine.fightRow, 4);
}

TEST_F(PolloLocoInReelFights, ClicksAreIgnored) {
    StartWithDraws(std::vector<bool>(PolloLoco::CellCount, false));
    for (int frame = 0; frame < 60; ++frame) {
        Frame(16);
        machine.UpdateBonusGame();
        const int32_t state = machine.spinState;
        EXPECT_FALSE(machine.HandleBonusGameClick(400, 200));
        EXPECT_EQ(machine.spinState, state);
    }
}

TEST_F(PolloLocoInReelFights, BothTriggersRunTheFightsFirstThenTheBoutAfter3000Ms) {
    machine.ClearWins();
    // A Bonus run of three on the middle row, an 11 on reel 5 and three bad roosters.
    machine.SetWindow({{2, 12, 7}, {3, 12, 8}, {2, 12, 9}, {7, 8, 9}, {8, 11, 9}});
    machine.Evaluate();
    ASSERT_EQ(machine.bonusTriggered, 1);
    ASSERT_EQ(machine.inGameBonusTriggered, 1);
    machine.EndSpin();
    EXPECT_EQ(machine.spinState, SpinState::FeaturePending);
    EXPECT_EQ(machine.featureStartDelay, 0);
    std::vector<int32_t> states;
    for (int frame = 0; frame < 5000 && machine.spinState != M::ChooseCoin; ++frame) {
        Frame(16);
        machine.UpdateSpin();
        if (states.empty() || states.back() != machine.spinState) states.push_back(machine.spinState);
        if (machine.spinState == SpinState::FeaturePending && states.size() > 2) {
            EXPECT_EQ(machine.inGameBonusTriggered, 0);
            EXPECT_EQ(machine.featureStartDelay, 3000);
        }
    }
    ASSERT_EQ(machine.spinState, M::ChooseCoin);
    EXPECT_EQ(states.front(), M::TriggerPlays);
    int32_t fightsPaid = 0;
    for (int32_t cell = 0; cell < 15; ++cell)
        if (machine.fightDone[cell]) fightsPaid += machine.CellPrize(cell);
    EXPECT_EQ(machine.lineWins[machine.inGameBonusLineIndex], fightsPaid);
    EXPECT_EQ(machine.featureTotal, 0);
}

} // namespace
