// Win and trigger movies played in the marked cells of a stopped window.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/WinCellMovies.h"
#include "media/ZandorSurface.h"
#include "tests/engine/TestMachine.h"
#include "tests/media/FakeMovieDecoder.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PlainPicture.h"

namespace {

using WinCellMovies = EngineTest;

// Shared set-up: a machine whose window holds symbol 1 everywhere, movies for symbols 2 and 3, a
// picture for symbol 4 and a black screen, so any cell drawn afterwards reads as non-black.
class MovieCells {
  public:
    explicit MovieCells(HeadlessPlatform& platform) : platform(platform) {
        for (auto& reel : machine.reelWindow)
            for (int32_t& cell : reel)
                cell = 1;
        // Symbols 2 and 3 have movies, symbol 4 only its picture.
        for (int32_t symbol : {2, 3}) {
            FakeMovie clip;
            // Every decoded pixel is the same opaque colour, so a drawn movie frame always leaves
            // a non-zero cell.
            clip.pixel = [](uint32_t, int, int, uint8_t out[4]) {
                out[0] = 40;
                out[1] = 160;
                out[2] = 220;
                out[3] = 255;
            };
            const std::string path = "..\\Gfx\\Movie" + std::to_string(symbol) + ".bik";
            clips[symbol] = library.Add(path, clip);
            // movies is indexed by symbol minus one, clips by symbol: symbol 2's movie is
            // movies[1].
            movies[symbol - 1].reset(new ZandorBinkMovie);
            movies[symbol - 1]->Open(path, false);
        }
        // Symbol 4's solid red picture, again at symbol minus one.
        machine.symbolPictures[3] = SolidPicture(116, 104, 255, 0, 0);
        FillScreenRect(0, 0, 800, 600, 0, 0, 0);
    }
    uint32_t ColourAt(int reel, int row) const {
        // Cells are stored reel by reel, RowCount to a reel; the sample point is 50 pixels into
        // the cell, with the top byte masked off.
        const Point cell = machine.cellPositions[reel * RowCount + row];
        return platform.PixelAt(cell.x + 50, cell.y + 50) & 0xFFFFFF;
    }

    HeadlessPlatform& platform;
    FakeMovieLibrary library;
    std::shared_ptr<FakeMovie> clips[5];
    TestMachine machine;
    Owned<ZandorBinkMovie> movies[12];
};

TEST_F(WinCellMovies, MarkedCellsPlayTheirSymbolsMoviesOrShowTheirPictures) {
    MovieCells cells(platform);
    TestMachine& machine = cells.machine;
    machine.reelWindow[0][0] = 2; // marked: its movie
    machine.reelWindow[1][1] = 2; // not marked
    machine.reelWindow[2][2] = 4; // marked, no movie: its picture
    machine.reelWindow[3][0] = 3; // not marked: its movie stays still
    machine.winCells[0][0] = machine.winCells[2][2] = 1;
    DrawWinCellMovies(machine, cells.movies);
    EXPECT_TRUE(cells.movies[1]->IsPlaying());
    // Symbol 3's movie stays stopped because its cell is unmarked, and nothing of its clip is
    // decoded.
    EXPECT_FALSE(cells.movies[2]->IsPlaying());
    EXPECT_TRUE(cells.clips[3]->decoded.empty());
    EXPECT_NE(cells.ColourAt(0, 0), 0u);
    EXPECT_EQ(cells.ColourAt(1, 1), 0u);
    EXPECT_EQ(cells.ColourAt(2, 2), Display::Format().Pack(255, 0, 0));
    EXPECT_EQ(cells.ColourAt(3, 0), 0u);
}

TEST_F(WinCellMovies, TheTriggerMovieRunsWhetherOrNotACellShowsIt) {
    MovieCells cells(platform);
    TestMachine& machine = cells.machine;
    machine.reelWindow[4][1] = 2; // marked, but not the trigger symbol
    machine.winCells[4][1] = 1;
    // Asked for symbol 3, it plays symbol 3's movie although no cell shows 3, and leaves the
    // marked cell holding 2 undrawn.
    DrawTriggerCellMovie(machine, cells.movies, 3);
    EXPECT_TRUE(cells.movies[2]->IsPlaying());
    EXPECT_FALSE(cells.movies[1]->IsPlaying());
    EXPECT_EQ(cells.ColourAt(4, 1), 0u);
    machine.reelWindow[0][2] = 3;
    machine.winCells[0][2] = 1;
    // Once a marked cell holds the trigger symbol, that cell is drawn.
    DrawTriggerCellMovie(machine, cells.movies, 3);
    EXPECT_NE(cells.ColourAt(0, 2), 0u);
}

} // namespace
