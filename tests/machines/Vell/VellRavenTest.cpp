// The Raven bonus on the manual clock: the shuffle, the picks and the clicks that do nothing, the
// reveals showing only picked symbols, the award chart, the count, the raven's landing and the pay.
#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/FiveReelStatistics.h"
#include "tests/machines/Vell/VellFixture.h"

namespace {

using VellRaven = VellTest;
using M = VellSlotGameClass;

// Windows run three to a row, so window % 3 picks the column and window / 3 the row. The offsets
// land near the middle of a window whose far corner is at +114, +103.
Point WindowCentre(int32_t window) {
    return {Vell::WindowLeft[window % 3] + 57, Vell::WindowTop[window / 3] + 51};
}

// A Raven bonus started on a bonus line (line 1), the instructions clicked away.
void StartRaven(TestVell& machine, int32_t level, int32_t bet) {
    machine.SetBet(15, bet);
    machine.lineSymbol[0] = 10;
    machine.lineRunLength[0] = level + 3;
    machine.bonusTriggered = 1;
    machine.bonusKind = M::RavenBonus;
    machine.ravenLevel = level;
    machine.spinState = SpinState::BonusGame;
    machine.StartBonusGame();
}

TEST_F(VellRaven, TheWindowsHoldEachSymbolOnce) {
    for (uint32_t seed : {1u, 7u, 99u}) {
        SeedRandom(seed);
        TestVell machine(nullptr, 0);
        StartRaven(machine, 0, 1);
        EXPECT_EQ(machine.spinState, M::RavenInstructions);
        // Sorting the window symbols and comparing them with RavenSymbols as listed requires that
        // table to be in ascending order. Equality means the nine windows hold a permutation of
        // it.
        std::vector<int32_t> symbols(std::begin(machine.windowSymbol), std::end(machine.windowSymbol));
        std::sort(symbols.begin(), symbols.end());
        EXPECT_EQ(symbols,
                  std::vector<int32_t>(std::begin(Vell::RavenSymbols), std::end(Vell::RavenSymbols)));
    }
}

TEST_F(VellRaven, ClicksOutsideClosedWindowsDoNothing) {
    TestVell machine(nullptr, 0);
    StartRaven(machine, 0, 1);
    // Only the Continue button leaves the instructions.
    EXPECT_FALSE(machine.HandleBonusGameClick(WindowCentre(4).x, WindowCentre(4).y));
    EXPECT_EQ(machine.spinState, M::RavenInstructions);
    EXPECT_TRUE(machine.HandleBonusGameClick(Vell::RavenContinuePos.x, Vell::RavenContinuePos.y));
    EXPECT_EQ(machine.spinState, M::RavenPick);
    // Neither a far corner of the screen nor the pixel just left of window 0 counts as a pick.
    EXPECT_FALSE(machine.HandleBonusGameClick(10, 10));
    EXPECT_FALSE(machine.HandleBonusGameClick(Vell::WindowLeft[0] - 1, Vell::WindowTop[0]));
    EXPECT_EQ(machine.picksMade, 0);
    // The edges belong to the window.
    EXPECT_TRUE(machine.HandleBonusGameClick(Vell::WindowLeft[2] + 114, Vell::WindowTop[2] + 103));
    EXPECT_EQ(machine.pickedWindows[0], 8);
    EXPECT_EQ(machine.pickedSymbols[0], machine.windowSymbol[8]);
    // While it opens nothing else is picked; once open it is no longer a closed window.
    EXPECT_FALSE(machine.HandleBonusGameClick(WindowCentre(0).x, WindowCentre(0).y));
    // This waits, up to a limit of 2000, for the opening to finish and the state to return to
    // RavenPick.
    EXPECT_TRUE(RunUntil(
        machine, [&] { return machine.spinState == M::RavenPick; }, 2000));
    EXPECT_EQ(machine.picksMade, 1);
    EXPECT_FALSE(machine.HandleBonusGameClick(WindowCentre(8).x, WindowCentre(8).y));
    EXPECT_EQ(machine.picksMade, 1);
    // Pick slots that have not been used hold -1.
    EXPECT_EQ(machine.pickedWindows[1], -1);
}

TEST_F(VellRaven, RevealScoresByTheChart) {
    TestVell machine(nullptr, 0);
    struct Case {
        int32_t level;
        int32_t bet;
        int32_t windows[9];
        int32_t award;
    };
    for (const Case& c : {
             Case{0, 1, {1, 2, 3, 1, 2, 3, 1, 2, 3}, 30},
             Case{0, 1, {1, 1, 1, 1, 1, 1, 1, 1, 1}, 1000},
             Case{2, 3, {2, 2, 2, 2, 2, 2, 2, 2, 2}, 15000},
             Case{1, 1, {1, 1, 1, 1, 2, 2, 2, 3, 3}, 45},
             Case{2, 1, {3, 3, 3, 3, 3, 3, 3, 1, 2}, 500},
         }) {
        // The machine is reused, so bet, level, symbols and matchCount are all reset before each
        // scoring.
        machine.SetBet(15, c.bet);
        machine.ravenLevel = c.level;
        const int32_t picks[3] = {1, 2, 3};
        // The picked symbols are 1, 2 and 3 in every case; only the windows, the level and the bet
        // change.
        std::copy(std::begin(picks), std::end(picks), machine.pickedSymbols);
        std::copy(std::begin(c.windows), std::end(c.windows), machine.windowSymbol);
        std::fill(std::begin(machine.matchCount), std::end(machine.matchCount), 0);
        machine.ScoreRavenReveal();
        EXPECT_EQ(machine.ravenAwardToCount, c.award) << c.award;
    }
}

TEST_F(VellRaven, CountStepsAndAClickAddsTheRest) {
    TestVell machine(nullptr, 0);
    StartRaven(machine, 0, 1);
    machine.spinState = M::RavenCount;
    machine.ravenAwardToCount = 600;
    Frame(101);
    machine.UpdateBonusGame();
    // Steps of 50 are taken while at least 500 remain (at 600, 550 and 500), and a step of 10 at
    // 450, with each step following 101 ms.
    EXPECT_EQ(machine.bonusWin, 50);
    Frame(101);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.bonusWin, 100); // 500 left: still 50
    Frame(101);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.bonusWin, 150);
    Frame(101);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.bonusWin, 160); // 450 left: 10
    // A click anywhere adds the remaining 440 at once.
    EXPECT_TRUE(machine.HandleBonusGameClick(1, 1));
    EXPECT_EQ(machine.bonusWin, 600);
    EXPECT_EQ(machine.ravenAwardToCount, 0);
    // The pause is measured from the last counted step, not from the click.
    Frame(3400);
    machine.UpdateBonusGame();
    // 3400 ms after the last step is still inside the pause, while 3501 ms ends it.
    EXPECT_EQ(machine.spinState, M::RavenCount);
    Frame(101);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.revealsDone, 1);
    EXPECT_EQ(machine.spinState, M::RavenCloseAll);
}

TEST_F(VellRaven, TheRavenComesAfterTheThirdRevealAndEndsOnlyOnAPick) {
    TestVell machine(nullptr, 0);
    StartRaven(machine, 0, 1);
    const int32_t picked[3] = {0, 4, 8};
    std::copy(std::begin(picked), std::end(picked), machine.pickedWindows);
    machine.ravenFlightState = M::RavenHome;
    for (int32_t done = 0; done < 3; ++done) {
        machine.spinState = M::RavenCount;
        machine.revealsDone = done;
        machine.ravenAwardToCount = 0;
        // With an award of 0, the 3501 ms pass the pause at once. The first and second reveals
        // close all windows again, and the third sends the raven flying.
        Frame(3501);
        machine.UpdateBonusGame();
        EXPECT_EQ(machine.spinState, done < 2 ? M::RavenCloseAll : M::RavenFlight) << done;
    }
    EXPECT_EQ(machine.ravenFlightState, M::RavenToWindow);
    // A raven perched on a picked window (0, 4 or 8) cries and ends the game. On any other window
    // it closes them all for another reveal.
    for (int32_t window = 0; window < 9; ++window) {
        machine.spinState = M::RavenFlight;
        machine.ravenFlightState = M::RavenPerched;
        machine.ravenWindow = window;
        machine.UpdateBonusGame();
        const bool pick = window == 0 || window == 4 || window == 8;
        EXPECT_EQ(machine.spinState, pick ? M::RavenCry : M::RavenCloseAll) << window;
    }
}

TEST_F(VellRaven, PlayedThroughItPaysOnTheBonusLine) {
    SeedRandom(3);
    TestVell machine(nullptr, 0);
    StartRaven(machine, 1, 2);
    // A Raven round counts in group A of the current block, which is read first so that only this
    // round's rise is checked.
    const uint32_t roundsBefore = machine.CurrentSessionBlock().words[StatisticsWord::FeatureGroupA];
    ASSERT_TRUE(machine.HandleBonusGameClick(Vell::RavenContinuePos.x, Vell::RavenContinuePos.y));
    // Each pick is made only after the previous window has finished opening and the state is back
    // at RavenPick.
    for (int32_t window : {0, 4, 8}) {
        ASSERT_TRUE(RunUntil(
            machine, [&] { return machine.spinState == M::RavenPick; }, 5000));
        ASSERT_TRUE(machine.HandleBonusGameClick(WindowCentre(window).x, WindowCentre(window).y));
    }
    int32_t reveals = 0;
    int32_t expectedWin = 0;
    // The cap of 60 reveals keeps a game that never finishes from looping forever.
    while (machine.spinState != M::RavenFinished && reveals < 60) {
        ASSERT_TRUE(RunUntil(
            machine,
            [&] { return machine.spinState == M::RavenCount || machine.spinState == M::RavenFinished; },
            60000));
        if (machine.spinState == M::RavenFinished) break;
        ++reveals;
        // During each count, every window shows one of the three picked symbols.
        for (int32_t symbol : machine.windowSymbol)
            EXPECT_TRUE(std::find(std::begin(machine.pickedSymbols), std::end(machine.pickedSymbols),
                                  symbol) != std::end(machine.pickedSymbols));
        expectedWin += machine.ravenAwardToCount;
        ASSERT_TRUE(RunUntil(
            machine, [&] { return machine.spinState != M::RavenCount; }, 60000));
    }
    ASSERT_EQ(machine.spinState, M::RavenFinished);
    // The raven flies only after the third reveal, so there are at least three reveals.
    EXPECT_GE(reveals, 3);
    EXPECT_EQ(machine.bonusWin, expectedWin);
    // These are cleared so that the pay-out click below is the only thing that can set them.
    machine.spinWin = 0;
    machine.lastWin = 0;
    EXPECT_TRUE(machine.HandleBonusGameClick(5, 5));
    EXPECT_EQ(machine.lineWins[0], expectedWin);
    EXPECT_EQ(machine.lineWins[16], 0);
    EXPECT_EQ(machine.spinWin, expectedWin);
    EXPECT_EQ(machine.lastWin, expectedWin);
    EXPECT_EQ(machine.bonusTriggered, 0);
    EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::FeatureGroupA], roundsBefore + 1);
    EXPECT_EQ(machine.CurrentSessionBlock().words[StatisticsWord::FeatureGroupB], 0u);
}

} // namespace
