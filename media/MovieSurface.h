#pragma once
#include <memory>

class ZandorSurface;

// The pictures movies play into, shared by the Bink and AVI movies.

// A picture of the movie's size (with an all-zero alpha mask when withAlpha), clipped to the screen
// rather than to its own size, since a movie is drawn anywhere on the screen. Null when it cannot be
// made.
std::unique_ptr<ZandorSurface> CreateMovieSurface(int width, int height, bool withAlpha);
// The whole picture stretched into (x1, y1)-(x2, y2) plus the draw offset; the source is cut in
// proportion where the rectangle leaves the screen.
void DrawMovieStretched(ZandorSurface& surface, int x1, int y1, int x2, int y2);
