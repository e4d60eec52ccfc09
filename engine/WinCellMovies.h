#pragma once
#include <cstdint>
#include <span>

#include "media/Owned.h"
#include "media/ZandorBinkMovie.h"

class FiveReelSlotGameClass;

// Win movies by symbol id - 1, for machines whose winning symbols and trigger symbols play a movie of
// their own in their cells (WinCellMovies.cpp).

// The symbols shown on the cells marked in winCells: each one's movie is started looped when it is not
// playing and stepped, then every marked cell draws its symbol's current frame over the cell (116 x
// 104), or the symbol's picture when it has no movie.
void DrawWinCellMovies(FiveReelSlotGameClass& machine, std::span<Owned<ZandorBinkMovie>> movies);
// The same for one trigger symbol: its movie is started and stepped whether or not a cell shows it,
// then only the marked cells that show it are drawn.
void DrawTriggerCellMovie(FiveReelSlotGameClass& machine, std::span<Owned<ZandorBinkMovie>> movies,
                          int32_t symbol);
