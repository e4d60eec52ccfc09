// A 24-bit colour map as the game reads it: the file whole, the size from its owner, the red and green
// bytes looked up under the pointer. The first input byte picks the map's size; the rest is the file.
#include <iterator>

#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"
#include "media/Bitmap24PixelInfo.h"

VANTARO_FUZZ_TARGET(ColourMap) {
    if (size < 1) return 0;
    // The game's maps cover the screen or a panel of it; odd small sizes reach the row ends.
    const int sizes[][2] = {{800, 600}, {1, 1}, {3, 2}, {640, 480}, {0, 5}, {-4, 7}, {257, 3}, {5, 100}};
    const int* chosen = sizes[data[0] % std::size(sizes)];
    std::string path = FuzzWriteInput("Gfx/Fuzz.bmp", data + 1, size - 1);
    Bitmap24PixelInfo map(chosen[0], chosen[1]);
    map.Load(path);
    volatile unsigned sum = map.IsComplete() ? 1u : 0u;
    const int w = map.GetWidth();
    const int h = map.GetHeight();
    const int xs[] = {-1, 0, 1, w / 2, w - 2, w - 1, w, 1 << 30};
    const int ys[] = {-1, 0, 1, h / 2, h - 2, h - 1, h, -(1 << 30)};
    for (int y : ys)
        for (int x : xs)
            sum = sum + map.GetRed(x, y) + map.GetGreen(x, y);
    FuzzTakeMessageBoxCount();
    return 0;
}
