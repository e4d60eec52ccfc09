// The wild reels of "Vozoredudo Remastered": a Wild on reels 2 to 4 covers its reel cell by cell,
// then the spin is read again with the covered cells as Wilds and paid once.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "engine/PendingWin.h"
#include "tests/machines/VozoredudoRemastered/VozoredudoRemasteredFixture.h"

namespace {

using VozoredudoWildReels = VozoredudoSpinTest;
using M = VozoredudoRemasteredSlotGameClass;
using Paid = std::vector<std::pair<int32_t, int32_t>>;

std::vector<int32_t> CoveredCells(const TestVozoredudo& machine) {
    std::vector<int32_t> cells;
    for (int32_t cell = 0; cell < M::CellCount; ++cell)
        if (machine.wildCells[cell]) cells.push_back(cell);
    return cells;
}

struct GoldenSpin {
    const char* name;
    uint8_t mode;
    std::array<int32_t, ReelCount> stops;
    Paid firstLines; // the first reading, never paid
    int32_t firstWin;
    std::vector<int32_t> covered;
    Paid lines;
    int32_t win;
};

TEST_F(VozoredudoWildReels, GoldenSpinsArePaidOnceAfterTheExpansion) {
    const GoldenSpin spins[] = {
        // Reel 3 shows 1 5 11: its Wild turns three Kings on lines 2 and 10 and four on line 6.
        {"a Wild at the bottom of reel 3",
         0,
         {0, 7, 16, 5, 15},
         {},
         0,
         {6, 7, 8},
         {{2, 10}, {6, 20}, {10, 10}},
         40},
        // Reels 3 and 4 show their Wilds on top: three CrystalBalls on line 20 become four on lines
        // 4, 14 and 20.
        {"Wilds on reels 3 and 4",
         0,
         {62, 21, 18, 19, 22},
         {{20, 20}},
         20,
         {6, 7, 8, 9, 10, 11},
         {{4, 50}, {14, 50}, {20, 50}},
         150},
    };
    for (const GoldenSpin& g : spins) {
        SCOPED_TRACE(g.name);
        TestVozoredudo machine(nullptr, 0);
        machine.balanceMode = g.mode;
        machine.InitReelStrips();
        machine.SetBet(20, 1);
        machine.creditMeter = 1000;
        SpinOn(machine, g.stops);
        ASSERT_EQ(machine.spinState, SpinState::FeaturePending);
        EXPECT_EQ(machine.PaidLines(), g.firstLines);
        EXPECT_EQ(machine.spinWin, g.firstWin);
        EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::PaidSpins], 0u);
        // Leaving during the expansion pays the window as it stands; the second reading shows only as
        // it is paid.
        EXPECT_EQ(PendingWinOwed(machine), g.firstWin);
        EXPECT_EQ(machine.ShownWinRuleNow(), ShownWinRule::LastValueShownAsPaid);

        ASSERT_TRUE(RunUntil(machine, SpinState::ShowWins, 3000));
        EXPECT_EQ(PendingWinOwed(machine), g.win);
        EXPECT_EQ(machine.ShownWinRuleNow(), ShownWinRule::Kept);
        EXPECT_EQ(CoveredCells(machine), g.covered);
        EXPECT_EQ(machine.PaidLines(), g.lines);
        EXPECT_EQ(machine.spinWin, g.win);
        EXPECT_EQ(machine.lastWin, g.win);
        EXPECT_EQ(machine.inGameBonusTriggered, 0);
        EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::PaidSpins], 1u);
        machine.CollectWin(true);
        EXPECT_EQ(machine.creditMeter, 1000 - 20 + g.win);
        // The covered reels stay wild until the next spin clears them.
        machine.ClearSpinResults();
        EXPECT_TRUE(CoveredCells(machine).empty());
        EXPECT_EQ(machine.expansionFinished, 0);
    }
}

TEST_F(VozoredudoWildReels, EveryCellFinishesInTheSameUpdateOnTheFifteenthStep) {
    TestVozoredudo machine(nullptr, 0);
    machine.SetBet(20, 1);
    // Wilds on reels 2 and 4; reel 3 has none and stays as it is.
    machine.SetWindow({{7, 1, 2}, {3, 11, 4}, {5, 6, 8}, {11, 2, 3}, {7, 4, 1}});
    StartWildReels(machine);
    EXPECT_EQ(machine.PaidLines(), (Paid{{4, 5}, {14, 5}, {20, 5}}));

    for (int32_t step = 1; step <= 14; ++step) {
        Frame(67);
        machine.UpdateSpin();
        ASSERT_EQ(machine.overlayFrame[3], step - 1) << step;
        Frame(1);
        machine.UpdateSpin();
        for (int32_t cell : {3, 4, 5, 9, 10, 11})
            ASSERT_EQ(machine.overlayFrame[cell], step) << "cell " << cell << " step " << step;
        for (int32_t cell : {6, 7, 8})
            ASSERT_EQ(machine.overlayFrame[cell], 0) << "cell " << cell;
        ASSERT_EQ(machine.wildReelFrame[1], step);
        ASSERT_EQ(machine.wildReelFrame[3], step);
        ASSERT_EQ(machine.wildReelFrame[2], 0);
        ASSERT_TRUE(CoveredCells(machine).empty());
        // A click changes nothing while the reels turn wild.
        uint8_t a = 0, b = 0;
        EXPECT_FALSE(machine.HandleBonusGameClick(400, 300));
        machine.HandleMouseDown(700, 430, &a, &b);
        ASSERT_EQ(machine.spinState, SpinState::InGameBonus);
    }
    Frame(67);
    machine.UpdateSpin();
    EXPECT_TRUE(CoveredCells(machine).empty());
    Frame(1);
    machine.UpdateSpin();
    EXPECT_EQ(CoveredCells(machine), (std::vector<int32_t>{3, 4, 5, 9, 10, 11}));
    EXPECT_EQ(machine.expansionFinished, 1);
    EXPECT_EQ(machine.spinState, SpinState::ShowWins);
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    // Reel 3 is read as it stands.
    EXPECT_EQ(machine.reelWindow[2][0], 5);
    EXPECT_EQ(machine.reelWindow[2][1], 6);
    EXPECT_EQ(machine.reelWindow[2][2], 8);
    EXPECT_EQ(machine.PaidLines(), (Paid{{2, 5}, {4, 5}, {6, 5}, {10, 5}, {14, 5}, {16, 5}, {20, 5}}));
    EXPECT_EQ(machine.spinWin, 35);
    EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::PaidSpins], 1u);

    // Nothing more happens: the state is the engine's show-wins state and no second expansion starts.
    for (int frame = 0; frame < 200; ++frame) {
        Frame(10);
        machine.UpdateSpin();
        ASSERT_NE(machine.spinState, SpinState::FeaturePending);
        ASSERT_NE(machine.spinState, SpinState::InGameBonus);
    }
    EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::PaidSpins], 1u);
}

TEST_F(VozoredudoWildReels, HatsAcrossThreeWildReelsButNothingBehindALeadingScatter) {
    TestVozoredudo machine(nullptr, 0);
    machine.SetBet(20, 1);
    // Hats at both ends of the top line, a Scatter at the start of the middle row.
    machine.SetWindow({{7, 9, 2}, {3, 11, 4}, {11, 4, 2}, {4, 3, 11}, {7, 1, 3}});
    StartWildReels(machine);
    EXPECT_EQ(machine.PaidLines(), (Paid{{4, 5}, {5, 10}, {14, 5}, {20, 100}}));
    for (int step = 0; step < 15; ++step) {
        Frame(68);
        machine.UpdateSpin();
    }
    ASSERT_EQ(machine.spinState, SpinState::ShowWins);
    EXPECT_EQ(machine.lineWins[1], 2000);
    // Lines 1, 8, 9, 12, 13, 18 and 19 start on the Scatter: nothing, wild reels or not.
    for (int32_t line : {1, 8, 9, 12, 13, 18, 19})
        EXPECT_EQ(machine.lineWins[line - 1], 0) << line;
    EXPECT_EQ(machine.PaidLines(), (Paid{{2, 2000},
                                         {3, 20},
                                         {4, 2000},
                                         {5, 20},
                                         {6, 1000},
                                         {7, 20},
                                         {10, 2000},
                                         {11, 20},
                                         {14, 2000},
                                         {15, 20},
                                         {16, 2000},
                                         {17, 20},
                                         {20, 2000}}));
    EXPECT_EQ(machine.spinWin, 13120);
    EXPECT_EQ(machine.lastWin, 13120);
}

TEST_F(VozoredudoWildReels, DeveloperKeyTurnsReelsTwoToFourWild) {
    TestVozoredudo machine(nullptr, 0);
    machine.SetBet(20, 1);
    machine.creditMeter = 1000;
    machine.forceFeature = 1;
    machine.ClearSpinResults();
    machine.Spin();
    ASSERT_TRUE(RunUntil(machine, SpinState::ShowWins, 20000));
    EXPECT_EQ(CoveredCells(machine), (std::vector<int32_t>{3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(machine.expansionFinished, 1);
}

TEST_F(VozoredudoWildReels, LandingAndOverlaySamples) {
    for (int i = 1; i <= 3; ++i)
        WriteSoundFile("SBBonusTrig" + std::to_string(i) + ".mp3");
    WriteSoundFile("SBWildOverlay.mp3");
    TestVozoredudo machine(nullptr, 0);
    machine.LoadSounds();
    struct Case {
        int32_t reel;
        int32_t column[RowCount];
        int32_t sample; // -1 none
    };
    const Case cases[] = {
        {0, {11, 1, 2}, -1}, {1, {1, 11, 2}, 0}, {1, {1, 2, 3}, -1},
        {2, {11, 2, 3}, 1},  {3, {1, 2, 11}, 2}, {4, {11, 1, 2}, -1},
    };
    for (const Case& c : cases) {
        for (auto& sample : machine.wildLandingSamples)
            sample->Stop();
        machine.PlayAnticipationSound(c.reel, c.column);
        for (int32_t sample = 0; sample < 3; ++sample)
            EXPECT_EQ(machine.wildLandingSamples[sample]->IsPlaying(), sample == c.sample)
                << "reel " << c.reel + 1 << " sample " << sample + 1;
    }
    machine.SetBet(20, 1);
    machine.SetWindow({{7, 1, 2}, {3, 11, 4}, {5, 6, 8}, {1, 2, 3}, {7, 4, 1}});
    StartWildReels(machine);
    EXPECT_TRUE(machine.wildOverlaySample->IsPlaying());
    machine.UnloadSounds();
}

} // namespace
