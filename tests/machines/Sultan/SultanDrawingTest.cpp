// What "Diruda" leaves to its animations on the reels: a marked cell's still picture gives way to its
// animation only for animated symbols while wins show, and only for the free-games symbol while free
// games are pending; and which entries of the win list the win cycle visits.
#include <cstdint>

#include "tests/machines/Sultan/SultanFixture.h"
#include "tests/support/PlainPicture.h"

namespace {

using M = SultanSlotGameClass;
using SultanDrawing = SultanTest;

// Each case marks every cell of reel 0 and draws only that reel over a black screen, so a cell's
// red byte shows whether its still picture was drawn or left black for its animation.
TEST_F(SultanDrawing, MarkedCellsGiveWayOnlyToTheirAnimations) {
    TestSultan machine(nullptr, 0);
    // Each symbol's picture is solid with red equal to symbol × 20, so a drawn cell is matched to
    // its symbol by red alone; the OilLamp (1) reads 20.
    for (int32_t symbol = 1; symbol <= Sultan::SymbolCount; ++symbol)
        machine.symbolPictures[symbol - 1] = SolidPicture(116, 104, static_cast<uint8_t>(symbol * 20), 0, 0);
    Owned<ZandorSurface> black = SolidPicture(800, 600, 0, 0, 0);
    struct Case {
        const char* name;
        int32_t state;
        uint8_t triggered;
        int32_t column[RowCount];
        bool drawn[RowCount];
    };
    const Case cases[] = {
        {"wins: tiger and gobblet stay, the lamp animates",
         SpinState::ShowWins,
         0,
         {M::Tiger, M::OilLamp, M::Gobblet},
         {true, false, true}},
        {"wins: the tent and the free-games symbol animate",
         SpinState::ShowWins,
         0,
         {M::WildTent, M::FreeGames, M::Crown},
         {false, false, false}},
        {"pending free games: only the free-games symbol",
         SpinState::FeaturePending,
         1,
         {M::FreeGames, M::OilLamp, M::Tiger},
         {false, true, true}},
        {"at rest every marked cell is drawn",
         SpinState::Idle,
         0,
         {M::OilLamp, M::FreeGames, M::WildTent},
         {true, true, true}},
    };
    for (const Case& c : cases) {
        // Blacking the screen first keeps a cell left undrawn in this case from still showing the
        // previous case's picture.
        black->Draw(0, 0);
        machine.spinState = c.state;
        machine.freeSpinsTriggered = c.triggered;
        for (int32_t row = 0; row < RowCount; ++row) {
            machine.reelWindow[0][row] = c.column[row];
            // With every cell marked, only the spin state, the trigger flag and the symbol decide
            // what is drawn.
            machine.winCells[0][row] = 1;
        }
        machine.DrawReel(0);
        for (int32_t row = 0; row < RowCount; ++row) {
            const Point cell = machine.cellPositions[row];
            // The sample sits at the cell's centre (58, 52 is half of the 116 × 104 picture), and
            // bits 16 to 23 hold the red value set above.
            const uint32_t red = (platform.PixelAt(cell.x + 58, cell.y + 52) >> 16) & 0xFF;
            EXPECT_EQ(red, c.drawn[row] ? static_cast<uint32_t>(c.column[row] * 20) : 0u)
                << c.name << " row " << row;
        }
    }
}

TEST_F(SultanDrawing, TheWinCycleVisitsLinesAnywherePaysAddedGamesAndTheTotal) {
    TestSultan machine(nullptr, 0);
    machine.lineSymbol[2] = M::Crown;
    machine.lineWins[2] = 20;
    machine.lineSymbol[12] = M::Tiger;
    machine.lineWins[12] = 9;
    machine.lineWins[Sultan::AddedGamesEntry] = 2;
    machine.lineWins[Sultan::RoundTotalEntry] = 40;
    machine.spinState = SpinState::ShowWins;
    int32_t visited[4] = {};
    for (int32_t step = 0; step < 4; ++step) {
        machine.AdvanceShownLine();
        visited[step] = machine.shownLine;
    }
    EXPECT_EQ(visited[0], 2);
    EXPECT_EQ(visited[1], 12);
    EXPECT_EQ(visited[2], Sultan::AddedGamesEntry);
    EXPECT_EQ(visited[3], Sultan::RoundTotalEntry);
    EXPECT_EQ(machine.winCycleDone, 0);
    machine.AdvanceShownLine();
    // Reaching the total does not finish the cycle; one more step wraps to the first win, entry 2,
    // and only that wrap sets winCycleDone.
    EXPECT_EQ(machine.shownLine, 2);
    EXPECT_EQ(machine.winCycleDone, 1);

    // While free games run the total is left out of the cycle.
    machine.freeSpinsRunning = 1;
    // From the added games the next entry would be the total; with free games running it is
    // skipped and the cycle wraps to entry 2.
    machine.shownLine = Sultan::AddedGamesEntry;
    machine.AdvanceShownLine();
    EXPECT_EQ(machine.shownLine, 2);
}

} // namespace
