#pragma once
#include <cstdint>
#include <vector>

#include "media/Owned.h"
#include "media/ZandorSurface.h"

// An opaque picture of one colour, drawn like a loaded one (clipped to the screen).
inline Owned<ZandorSurface> SolidPicture(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
    std::vector<uint8_t> pixels;
    for (int i = 0; i < width * height; ++i)
        pixels.insert(pixels.end(), {b, g, r});
    Owned<ZandorSurface> surface(new ZandorSurface);
    surface->CreateFromPixels(width, height, false, 3, pixels.data());
    return surface;
}
