// The spin bonus on the manual clock: the grid's prizes by trigger run, the plus-three symbol, the
// count-up and its skip, the picked column stopping first, and the total on the trigger line.
#include <algorithm>
#include <iterator>

#include "engine/FiveReelStatistics.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "tests/machines/RezirOdoRod/RezirOdoRodFixture.h"
#include "tests/support/SoundFixtures.h"

namespace {

using M = RezirOdoRodSlotGameClass;

// Fixture around a TestRezirOdoRod built with no client; Trigger puts it into the spin bonus, and
// the helpers below drive that bonus frame by frame on the manual clock.
class RezirOdoRodSpinBonus : public RezirOdoRodTest {
  protected:
    // A run of four 9s on the middle row at 9 lines x 2, evaluated and the bonus started.
    void Trigger() {
        machine.SetBet(9, 2);
        // Each triple is one reel read top to bottom, so the middle entries 9, 9, 9, 9, 3 make the
        // run of four that the whole-bonus test later reads back as featureTriggerCount 4.
        machine.SetWindow({{1, 9, 2}, {3, 9, 4}, {5, 9, 6}, {7, 9, 1}, {2, 3, 4}});
        machine.Evaluate();
        ASSERT_TRUE(machine.inGameBonusTriggered);
        // The test sets the bonus state and running flag itself and then calls StartInGameBonus,
        // rather than running frames to get there.
        machine.spinState = SpinState::InGameBonus;
        machine.inGameBonusRunning = 1;
        machine.StartInGameBonus();
    }
    // Runs frames until spinState equals state or limitMs of clock time pass; a timeout is silent,
    // so callers that must reach the state assert it afterwards.
    void RunUntilState(int32_t state, uint32_t limitMs = 20000) {
        RunFrames(
            machine, [&] { return machine.spinState == state; }, limitMs);
    }
    // Clicks 10 pixels right of and below the cell's grid point, so the click falls on that cell.
    void ClickCell(int32_t cell) {
        machine.HandleBonusGameClick(machine.spinGridPoints[cell].x + 10,
                                     machine.spinGridPoints[cell].y + 10);
    }

    TestRezirOdoRod machine{nullptr, 0};
};

// Cell 2 is chosen and holds a 7, and cells 0, 2 and 4 hold 7s; the pay is prize a cell times
// matching cells times bet per line. For a run of 4: 25 x 3 x 2 = 150.
TEST_F(RezirOdoRodSpinBonus, PrizesFollowTheTriggerRun) {
    machine.SetBet(9, 2);
    const int32_t grid[9] = {7, 1, 7, 2, 7, 3, 4, 5, 6};
    std::copy(std::begin(grid), std::end(grid), machine.spinGridSymbols);
    machine.chosenCell = 2;
    struct Case {
        int32_t run;
        int32_t pay;
    };
    // Three sharks at 2 per line: 20, 25 and 50 a cell.
    for (const Case c : {Case{3, 20 * 3 * 2}, Case{4, 25 * 3 * 2}, Case{5, 50 * 3 * 2}}) {
        // The marks are cleared before each case so the final check sees only the cells marked by
        // the last PaySpin.
        std::fill(std::begin(machine.cellMatched), std::end(machine.cellMatched), 0);
        machine.featureTriggerCount = c.run;
        EXPECT_EQ(machine.PaySpin(), c.pay) << c.run;
    }
    // The three cells holding the chosen 7 are the ones marked.
    const uint8_t matched[9] = {1, 0, 1, 0, 1, 0, 0, 0, 0};
    EXPECT_TRUE(std::equal(std::begin(matched), std::end(matched), machine.cellMatched));
    // With a run of five, the wild pays 120 a cell, anemones 10 and the plus-three nothing.
    machine.featureTriggerCount = 5;
    EXPECT_EQ(machine.GridPrize(M::Wild), 120);
    EXPECT_EQ(machine.GridPrize(M::Anemones), 10);
    EXPECT_EQ(machine.GridPrize(M::PlusThree), 0);
}

TEST_F(RezirOdoRodSpinBonus, APlusThreeAddsSpinsAndPaysNothing) {
    Trigger();
    // Three cells hold the chosen symbol, yet the spins rise by three only once, from 2 to 5, and
    // no cell is marked as matched.
    const int32_t grid[9] = {12, 12, 1, 2, 3, 4, 5, 6, 12};
    std::copy(std::begin(grid), std::end(grid), machine.spinGridSymbols);
    machine.chosenCell = 0;
    machine.freeSpinsLeft = 2;
    machine.EnterPay(0);
    EXPECT_EQ(machine.spinState, M::Paying);
    EXPECT_EQ(machine.freeSpinsLeft, 5);
    EXPECT_EQ(machine.spinPaid, 0);
    EXPECT_EQ(std::count(std::begin(machine.cellMatched), std::end(machine.cellMatched), 1), 0);
}

TEST_F(RezirOdoRodSpinBonus, TheCountUpStepsAndAClickSkipsIt) {
    Trigger();
    machine.spinState = M::Paying;
    machine.bonusWin = 0;
    machine.spinPaid = machine.spinPayLeft = 60;
    // The tick time starts now, so each 101 ms frame below is one count-up tick.
    machine.countUpTickTime = timeGetTime();
    int32_t steps = 0;
    int32_t previous = 0;
    while (machine.spinPayLeft > 0 && steps < 100) {
        Frame(101);
        machine.UpdateBonusGame();
        const int32_t step = machine.bonusWin - previous;
        previous = machine.bonusWin;
        // 5 from 50 up, 2 from 20 up, else 1.
        const int32_t left = machine.spinPayLeft + step;
        EXPECT_EQ(step, left >= 50 ? 5 : left >= 20 ? 2 : 1) << left;
        ++steps;
    }
    // From 60: fives at 60, 55 and 50 leave 45 (3 steps); twos from 45 down to 21 leave 19 (13
    // steps); ones take the last 19.
    EXPECT_EQ(steps, 3 + 13 + 19);
    EXPECT_EQ(machine.bonusWin, 60);

    // A second pay of 40 steps by 2 once, giving 62; the click then adds the remaining 38 at once,
    // giving 100.
    machine.spinPaid = machine.spinPayLeft = 40;
    Frame(101);
    machine.UpdateBonusGame();
    EXPECT_EQ(machine.bonusWin, 62);
    machine.HandleBonusGameClick(0, 0);
    EXPECT_EQ(machine.spinPayLeft, 0);
    EXPECT_EQ(machine.bonusWin, 100);
}

TEST_F(RezirOdoRodSpinBonus, AWholeBonusPaysOntoItsTriggerLine) {
    Trigger();
    // The base game's win from the trigger spin, which the bonus total is added to.
    const int32_t spinWinBefore = machine.spinWin;
    EXPECT_EQ(machine.featureTriggerCount, 4);
    EXPECT_EQ(machine.freeSpinsLeft, 5);
    RunUntilState(M::PrizesShown);
    RunUntilState(M::Shaking);
    // Starting a spin uses up one of the five.
    EXPECT_EQ(machine.freeSpinsLeft, 4);
    int32_t spins = 0;
    int32_t paidTotal = 0;
    // The loop is capped at 40 spins and ends when the bonus returns to ShowWins.
    for (int guard = 0; guard < 40 && machine.spinState != SpinState::ShowWins; ++guard) {
        RunFrames(
            machine,
            [&] { return machine.spinState == M::Spinning || machine.spinState == SpinState::ShowWins; },
            20000);
        if (machine.spinState != M::Spinning) break;
        // Clicks before the spin turns change nothing; a pick stops the picked column first.
        const int32_t cell = spins % 9;
        ClickCell(cell);
        ASSERT_EQ(machine.spinState, M::Stopping);
        // Three cells to a column, so cell / 3 is the column.
        const int32_t column = cell / 3;
        EXPECT_EQ(machine.columnStopOrder[0], column);
        EXPECT_NE(machine.columnStopOrder[1], column);
        EXPECT_NE(machine.columnStopOrder[2], machine.columnStopOrder[1]);
        // Once the picked column stops, the machine is still Stopping and the next column in the
        // order still spins, so the columns stop one after another.
        RunFrames(
            machine, [&] { return machine.columnSpinning[column] == 0; }, 5000);
        EXPECT_EQ(machine.spinState, M::Stopping);
        EXPECT_EQ(machine.columnSpinning[machine.columnStopOrder[1]], 1);
        // Spins left are read before paying so a plus-three's extra three can be seen.
        const int32_t spinsLeft = machine.freeSpinsLeft;
        RunUntilState(M::Paying, 5000);
        ASSERT_EQ(machine.spinState, M::Paying);
        ++spins;
        const int32_t symbol = machine.spinGridSymbols[cell];
        if (symbol == M::PlusThree) {
            EXPECT_EQ(machine.freeSpinsLeft, spinsLeft + 3);
            EXPECT_EQ(machine.spinPaid, 0);
        } else {
            const auto count =
                std::count(std::begin(machine.spinGridSymbols), std::end(machine.spinGridSymbols), symbol);
            // Each matching cell pays the grid prize times the bet per line of 2.
            EXPECT_EQ(machine.spinPaid, machine.GridPrize(symbol) * 2 * static_cast<int32_t>(count));
        }
        paidTotal += machine.spinPaid;
        // Half the spins skip the count-up.
        if (spins % 2 == 0) machine.HandleBonusGameClick(0, 0);
        // Waits until the count-up ends, whether it was skipped or not.
        RunFrames(
            machine, [&] { return machine.spinState != M::Paying; }, 60000);
    }
    // At least the five starting spins are played.
    EXPECT_GE(spins, 5);
    RunUntilState(SpinState::ShowWins, 5000);
    ASSERT_EQ(machine.spinState, SpinState::ShowWins);
    EXPECT_EQ(machine.bonusWin, paidTotal);
    // The whole bonus total goes to lineWins[0], while the entry at inGameBonusLineIndex stays
    // zero.
    EXPECT_EQ(machine.lineWins[0], paidTotal);
    EXPECT_EQ(machine.lineWins[machine.inGameBonusLineIndex], 0);
    EXPECT_EQ(machine.spinWin, spinWinBefore + paidTotal);
    EXPECT_EQ(machine.inGameBonusTriggered, 0);
    // One round is counted in feature group B, its total in credits times denomination; group A
    // stays untouched.
    const SlotStatisticsBlock& block = machine.CurrentSessionBlock();
    EXPECT_EQ(block.words[StatisticsWord::FeatureGroupB], 1u);
    EXPECT_EQ(block.Get64(int{StatisticsWord::FeatureGroupB} + FeatureGroupWord::Total),
              int64_t{paidTotal} * machine.denomination);
    EXPECT_EQ(block.words[StatisticsWord::FeatureGroupA], 0u);
}

TEST_F(RezirOdoRodSpinBonus, HoveringACellPlaysTheMouseOverOncePerCell) {
    root.WriteFile("Sounds/SlotGames/RezirOdoRod/UTSSpinMouseOver.mp3", SoundFixtures::SteadyWav(2.0));
    machine.spinMouseOverSound.reset(new ZandorSample);
    machine.spinMouseOverSound->OpenStream("..\\Sounds\\SlotGames\\RezirOdoRod\\UTSSpinMouseOver.mp3");
    Trigger();
    machine.spinState = M::Spinning;
    struct Step {
        // Entering a cell plays the sound, staying in it does not, and returning to a cell after
        // leaving the grid plays it again.
        int32_t cell; // -1: off the grid
        int32_t hover;
        bool sound;
    };
    const Step steps[] = {{0, 0, true},    {0, 0, false}, {4, 4, true},
                          {-1, -1, false}, {4, 4, true},  {8, 8, true}};
    for (const Step& step : steps) {
        // The sound is stopped first so IsPlaying reflects only this step's draw.
        machine.spinMouseOverSound->Stop();
        InputRecord& input = GetInputRecord();
        // Offsets of 58 and 52 from the grid point fall inside the cell, while (10, 10) is off the
        // grid.
        input.mouseX = step.cell < 0 ? 10 : machine.spinGridPoints[step.cell].x + 58;
        input.mouseY = step.cell < 0 ? 10 : machine.spinGridPoints[step.cell].y + 52;
        // Drawing reads the mouse position and updates hoverCell.
        machine.DrawBonusGame();
        EXPECT_EQ(machine.hoverCell, step.hover) << step.cell;
        EXPECT_EQ(machine.spinMouseOverSound->IsPlaying(), step.sound) << step.cell;
    }
}

} // namespace
