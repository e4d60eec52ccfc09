#include "media/MovieSurface.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "media/ZandorSurface.h"

std::unique_ptr<ZandorSurface> CreateMovieSurface(int width, int height, bool withAlpha) {
    if (width <= 0 || height <= 0 || width > kMaxSurfaceSide || height > kMaxSurfaceSide) return nullptr;
    // Without a source the picture and its mask are cleared: black, as a copy of black pixels would
    // make it, without a frame-sized buffer to fill and copy while a bonus opens its clips.
    auto surface = std::make_unique<ZandorSurface>();
    if (!surface->CreateFromPixels(width, height, withAlpha, 4, nullptr)) return nullptr;
    return surface;
}

namespace {
int Shift(int position, int offset) {
    return static_cast<int>(std::clamp<int64_t>(int64_t{position} + offset, INT_MIN, INT_MAX));
}
} // namespace

void DrawMovieStretched(ZandorSurface& surface, int x1, int y1, int x2, int y2) {
    Point offset = GetDrawOffset();
    surface.DrawStretched(Shift(x1, offset.x), Shift(y1, offset.y), Shift(x2, offset.x), Shift(y2, offset.y));
}
