/*
 * Checks BlitStretched against a reference image built pixel by pixel, for 32- and 16-bit pixels,
 * over cases that enlarge, shrink, clip, overhang the destination, use a single source pixel or
 * keep the same size.
 */
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Blitters.h"

namespace {

// Each row has 6 bytes of padding past width × bpp, and every byte gets a pattern from its index
// and the seed, so a write into the padding or a pixel copied from the wrong place shows up.
struct Picture {
    Picture(int width, int height, int bytesPerPixel, int seed)
        : bytes(static_cast<size_t>(width * bytesPerPixel + 6) * height) {
        image = BlitImage{bytes.data(), width, height, width * bytesPerPixel + 6, bytesPerPixel, nullptr};
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<uint8_t>(i * 131 + seed * 17 + i / 7);
    }
    std::vector<uint8_t> bytes;
    BlitImage image;
};

// Every destination pixel inside the destination, the clip and the picture takes the source pixel its
// position falls on in proportion (nearest, rounding down); everything else, row padding included, is
// left as it was.
TEST(BlitStretched, EveryPixelIsTheNearestSourcePixelAndNothingOutsideIsTouched) {
    struct Case {
        const char* name;
        int srcW, srcH;
        BlitBox dest, clip;
    };
    const BlitBox all{0, 0, 1000, 1000};
    const Case cases[] = {
        {"enlarged unevenly", 16, 12, {3, 2, 74, 44}, all},
        {"shrunk", 40, 30, {5, 5, 18, 12}, all},
        {"cut by the clip", 16, 12, {0, 0, 80, 50}, {7, 9, 33, 41}},
        {"left of and above the picture", 10, 10, {-25, -13, 40, 30}, all},
        {"past the right and bottom", 9, 5, {50, 30, 120, 90}, all},
        {"one source pixel", 1, 1, {4, 4, 30, 20}, all},
        {"same size", 20, 15, {1, 1, 21, 16}, all},
        {"far larger than the picture", 7, 3, {-100000, -5000, 100000, 5000}, all},
    };
    for (int bpp : {4, 2}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (bpp == 4 ? ", 32 bits" : ", 16 bits"));
            // dst and expected share seed 2, so they start byte-identical and only the pixels the
            // blit should change differ.
            Picture src(c.srcW, c.srcH, bpp, 1), dst(80, 50, bpp, 2), expected(80, 50, bpp, 2);
            // Kept in 64 bits because the last case spans 200000 pixels.
            const int64_t destW = c.dest.right - c.dest.left, destH = c.dest.bottom - c.dest.top;
            for (int y = 0; y < 50; ++y)
                for (int x = 0; x < 80; ++x) {
                    if (x < c.dest.left || x >= c.dest.right || y < c.dest.top || y >= c.dest.bottom ||
                        x < c.clip.left || x >= c.clip.right || y < c.clip.top || y >= c.clip.bottom)
                        continue;
                    // Nearest source pixel, rounding down: for "enlarged unevenly" destW is 71, so
                    // x = 3 gives sx 0 and x = 73 gives 70 × 16 / 71 = 15.
                    const int64_t sx = (x - c.dest.left) * c.srcW / destW,
                                  sy = (y - c.dest.top) * c.srcH / destH;
                    std::memcpy(&expected.bytes[static_cast<size_t>(y) * expected.image.pitch + x * bpp],
                                &src.bytes[static_cast<size_t>(sy) * src.image.pitch + sx * bpp], bpp);
                }
            BlitStretched(dst.image, c.dest, src.image, c.clip);
            // Compares whole buffers, padding included, so anything touched outside fails.
            EXPECT_EQ(dst.bytes, expected.bytes);
        }
    }
}

} // namespace
