// What the machines that offer a reel to spin again draw of their free spins: the counters while the
// offer is pending, and the spins a retrigger added, framed on its Bonus cells.
#include <string>
#include <tuple>
#include <vector>

#include "platform/Display.h"
#include "tests/engine/DashboardFixture.h"
#include "tests/media/PsdFixture.h"

namespace {

// The fixture's machine has its money box closed, bonus symbol 8 and bonus line index 21; the
// Bonus test reads its spin count from lineWins[21].
class ExtraSpinsDrawing : public DashboardTest {
  protected:
    void SetUp() override {
        DashboardTest::SetUp();
        machine = MakeMachine();
        machine->moneyEntryOpen = 0;
        machine->SetBet(20, 1);
        machine->bonusSymbol = 8;
        machine->bonusLineIndex = 21;
    }
    // Samples one pixel per window cell, at x = 85 + 129·reel − 3 and y = 14 + 104·row − 11; reel
    // 4, row 2 gives (598, 211). The 24-bit mask drops the top byte before comparing.
    uint32_t BoxPixel(int reel, int row) const {
        return platform.PixelAt(85 + 129 * reel - 3, 14 + 104 * row - 11) & 0xFFFFFF;
    }
    std::unique_ptr<DashboardMachine> machine;
};

// The free-spin total comes from lineWins at freeSpinLineIndex and is drawn without thousands
// separators (1234 in the later test).
TEST_F(ExtraSpinsDrawing, SpinsRemainingOnlyWhileTheOfferIsPending) {
    machine->freeSpinsRunning = 1;
    machine->freeSpinsLeft = 3;
    machine->lineWins[machine->freeSpinLineIndex] = 120;
    for (const auto& [state, line] : {std::pair{SpinState::FeaturePending, "SPINS REMAINING: 3 | TOTAL: 120"},
                                      std::pair{SpinState::ShowWins, ""}}) {
        machine->spinState = state;
        ClearScreenForReading();
        machine->DrawSpinsRemainingWin();
        EXPECT_EQ(MessageLine(), line) << state;
        // An empty expected line means nothing is drawn, so indexing the first text is skipped.
        if (*line) {
            EXPECT_EQ(ReadTexts(69, 340, 732, 370)[0].colour, 0xFFFF00u);
        }
    }
}

TEST_F(ExtraSpinsDrawing, AdditionalSpinsFramedOnTheBonusCells) {
    // Frame n of the box animation is a solid 6×6 image carrying the value 100 + n, so the pixel
    // read back shows which frame was drawn; winAnimStep 2 expects Pack(0, 0, 102).
    for (int frame = 0; frame < 5; ++frame)
        root.WriteFile("Gfx/SlotGames/Paylines/BonusBoxAnim/BonusBox" + std::to_string(frame) + ".psd",
                       PsdFixture::Solid(6, 6, 0, 0, static_cast<uint8_t>(100 + frame), 255).Build());
    const int32_t window[ReelCount][RowCount] = {{3, 7, 8}, {4, 7, 2}, {1, 7, 2}, {4, 7, 2}, {3, 7, 8}};
    machine->SetWindow(window);
    // Boxes go only on lit cells that hold the bonus symbol 8; cell [1][1] is lit but holds a 7,
    // so it must stay unboxed.
    machine->winCells[0][2] = machine->winCells[4][2] = 1;
    machine->winCells[1][1] = 1; // lit by a line, not a Bonus
    machine->lineWins[21] = 7;
    machine->lastWin = 250;
    machine->winAnimStep = 2;
    struct Case {
        const char* name;
        uint8_t freeSpins;
        int32_t state;
        const char* line;
    };
    for (const Case& c : {
             // During free spins no total is drawn; outside them TOTAL PAID comes from lastWin;
             // when pending, no text is drawn, yet the box checks below still expect both frames.
             Case{"during free spins", 1, SpinState::ShowWins, "ADDITIONAL SPINS: 7"},
             Case{"outside free spins", 0, SpinState::ShowWins, "ADDITIONAL SPINS: 7 | TOTAL PAID: 250"},
             Case{"pending: no text", 0, SpinState::FeaturePending, ""},
         }) {
        SCOPED_TRACE(c.name);
        machine->freeSpinsRunning = c.freeSpins;
        machine->spinState = c.state;
        // Set to 1 on every pass so that the check after the draw proves the draw itself cleared
        // it.
        machine->shownLineChanged = 1;
        ClearScreenForReading();
        machine->DrawAdditionalSpinsBonusWin();
        EXPECT_EQ(machine->shownLineChanged, 0);
        EXPECT_EQ(MessageLine(), c.line);
        EXPECT_EQ(BoxPixel(0, 2), Display::Format().Pack(0, 0, 102) & 0xFFFFFF);
        EXPECT_EQ(BoxPixel(4, 2), Display::Format().Pack(0, 0, 102) & 0xFFFFFF);
        EXPECT_NE(BoxPixel(1, 1), Display::Format().Pack(0, 0, 102) & 0xFFFFFF);
    }
}

} // namespace

namespace {

// The machines whose in-game bonus runs on every free spin: the trigger, and the spins it adds shown
// framed on the free-spin symbol's cells.
using EveryFreeSpinBonus = ExtraSpinsDrawing;

// Each tuple is running, done, expected trigger: only a running free spin whose bonus is not done
// triggers.
TEST_F(EveryFreeSpinBonus, TriggerOnEveryFreeSpinUntilItsBonusIsDone) {
    for (const auto& [running, done, triggered] :
         {std::tuple{1, 0, 1}, std::tuple{1, 1, 0}, std::tuple{0, 0, 0}, std::tuple{0, 1, 0}}) {
        machine->freeSpinsRunning = static_cast<uint8_t>(running);
        // Reset before each call so a trigger left over from the previous row cannot pass a row
        // that expects 0.
        machine->inGameBonusTriggered = 0;
        machine->CheckInGameBonusEachFreeSpin(static_cast<uint8_t>(done));
        EXPECT_EQ(machine->inGameBonusTriggered, triggered) << running << done;
    }
}

TEST_F(EveryFreeSpinBonus, TextsByStateAndBoxesOnTheFreeSpinSymbol) {
    for (int frame = 0; frame < 5; ++frame)
        root.WriteFile("Gfx/SlotGames/Paylines/BonusBoxAnim/BonusBox" + std::to_string(frame) + ".psd",
                       PsdFixture::Solid(6, 6, 0, 0, static_cast<uint8_t>(100 + frame), 255).Build());
    machine->freeSpinSymbol = 11;
    machine->inGameBonusLineIndex = 17;
    // Free-spin symbol 11 sits in the bottom row of reels 0 and 4, the two cells marked as won.
    const int32_t window[ReelCount][RowCount] = {{3, 7, 11}, {4, 7, 2}, {1, 7, 2}, {4, 7, 2}, {3, 7, 11}};
    machine->SetWindow(window);
    machine->winCells[0][2] = machine->winCells[4][2] = 1;
    machine->winCells[1][1] = 1; // lit by a line
    machine->lineWins[17] = 7;
    machine->lineWins[machine->freeSpinLineIndex] = 1234;
    machine->freeSpinsLeft = 9;
    machine->lastWin = 1500;
    // Step 3 selects the frame carrying 103, which the box colour below expects.
    machine->winAnimStep = 3;
    const uint32_t box = Display::Format().Pack(0, 0, 103) & 0xFFFFFF;
    struct Case {
        const char* name;
        uint8_t freeSpins;
        int32_t state;
        const char* line;
        bool boxes;
    };
    for (const Case& c : {
             // Boxes appear when a free spin is shown, or when a trigger is pending in the base
             // game, not otherwise. The base game shows the bare count with TOTAL PAID formatted
             // as 1,500, while the pending counter prints 1234 unformatted.
             Case{"free spin on show", 1, SpinState::ShowWins, "ADDITIONAL SPINS: 7", true},
             Case{"base game on show", 0, SpinState::ShowWins, "7 | TOTAL PAID: 1,500", false},
             Case{"trigger pending in the base game", 0, SpinState::FeaturePending,
                  "SPINS REMAINING: 9 | TOTAL: 1234", true},
             Case{"pending during free spins", 1, SpinState::FeaturePending,
                  "SPINS REMAINING: 9 | TOTAL: 1234", false},
             Case{"reveal running", 1, SpinState::InGameBonus, "", false},
         }) {
        SCOPED_TRACE(c.name);
        machine->freeSpinsRunning = c.freeSpins;
        machine->spinState = c.state;
        machine->shownLineChanged = 1;
        ClearScreenForReading();
        machine->DrawAdditionalSpinsInGameWin();
        EXPECT_EQ(machine->shownLineChanged, 0);
        EXPECT_EQ(MessageLine(), c.line);
        // Comparing booleans lets one check cover both the cases that expect boxes and those that
        // do not.
        EXPECT_EQ(BoxPixel(0, 2) == box, c.boxes);
        EXPECT_EQ(BoxPixel(4, 2) == box, c.boxes);
        EXPECT_NE(BoxPixel(1, 1), box);
    }
}

} // namespace
