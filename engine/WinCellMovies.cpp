// Win and trigger movies played in the cells of a stopped reel window.
#include "engine/WinCellMovies.h"

#include "engine/FiveReelSlotGameClass.h"
#include "media/ZandorSurface.h"

namespace {
constexpr int CellWidth = 116;
constexpr int CellHeight = 104;

ZandorBinkMovie* MovieOf(std::span<Owned<ZandorBinkMovie>> movies, int32_t symbol) {
    // Ids start at 1, so symbol n uses movies[n - 1]; an id outside the span gives null, and the
    // caller then falls back to the picture.
    if (symbol < 1 || static_cast<size_t>(symbol) > movies.size()) return nullptr;
    return movies[static_cast<size_t>(symbol) - 1].get();
}

void StartAndStep(ZandorBinkMovie* movie) {
    if (!movie) return;
    // A movie is started only when it is not already playing, then updated on every call.
    if (!movie->IsPlaying()) movie->Play(true);
    movie->Update();
}

// Every marked cell (of `symbol` only, when it is above 0) drawn with its symbol's movie or picture.
void DrawMarkedCells(FiveReelSlotGameClass& machine, std::span<Owned<ZandorBinkMovie>> movies,
                     int32_t symbol) {
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            const int32_t shown = machine.reelWindow[reel][row];
            // A symbol of 0 or less draws every marked cell; a positive symbol draws only its own
            // cells.
            if (!machine.winCells[reel][row] || (symbol > 0 && shown != symbol)) continue;
            const Point cell = machine.cellPositions[reel * RowCount + row];
            if (ZandorBinkMovie* movie = MovieOf(movies, shown)) {
                movie->Draw(cell.x, cell.y, cell.x + CellWidth, cell.y + CellHeight);
            } else if (shown >= 1 && shown <= MaxSymbols) {
                if (ZandorSurface* picture = machine.symbolPictures[shown - 1]) picture->Draw(cell.x, cell.y);
            }
        }
}
} // namespace

void DrawWinCellMovies(FiveReelSlotGameClass& machine, std::span<Owned<ZandorBinkMovie>> movies) {
    // Indexed by symbol id, so three marked cells of symbol 5 update its movie once per call, not
    // three times.
    bool stepped[MaxSymbols + 1] = {};
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        for (int32_t row = 0; row < RowCount; ++row) {
            const int32_t symbol = machine.reelWindow[reel][row];
            if (!machine.winCells[reel][row] || symbol < 1 || symbol > MaxSymbols || stepped[symbol])
                continue;
            stepped[symbol] = true;
            StartAndStep(MovieOf(movies, symbol));
        }
    // Drawing comes after the stepping pass, so each marked cell draws its movie after that
    // movie's single update.
    DrawMarkedCells(machine, movies, 0);
}

void DrawTriggerCellMovie(FiveReelSlotGameClass& machine, std::span<Owned<ZandorBinkMovie>> movies,
                          int32_t symbol) {
    // Only the trigger symbol's movie is stepped; a symbol of 0 steps nothing but still draws
    // every marked cell.
    StartAndStep(MovieOf(movies, symbol));
    DrawMarkedCells(machine, movies, symbol);
}
