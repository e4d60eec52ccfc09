/*
 * Checks the window scaler's bilinear output at 16 and 32 source bits against a floating-point
 * reference. It also checks that rescaling only the areas FindChangedAreas reports matches a full
 * rescale of the changed picture. Finally it checks the letterbox and window-to-picture mapping of
 * an 800 x 600 picture. Pictures come from a seeded generator, and each scale calls Prepare with
 * the sizes before Scale.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/WindowScaler.h"

namespace {

// A source picture holds either 32-bit pixels with red in bits 16 to 23, or 16-bit pixels with 5
// red, 6 green and 5 blue bits, with rows packed without padding.
struct Picture {
    int width, height, bits;
    std::vector<uint8_t> bytes;
    int Pitch() const { return width * bits / 8; }
    // The pixel as red, green, blue in 8 bits each (16 bits widened by repeating the top bits).
    void Rgb(int x, int y, int rgb[3]) const {
        if (bits == 32) {
            uint32_t p;
            std::memcpy(&p, &bytes[static_cast<size_t>(y) * Pitch() + x * 4], 4);
            rgb[0] = (p >> 16) & 255, rgb[1] = (p >> 8) & 255, rgb[2] = p & 255;
        } else {
            uint16_t p;
            std::memcpy(&p, &bytes[static_cast<size_t>(y) * Pitch() + x * 2], 2);
            const int r = (p >> 11) & 31, g = (p >> 5) & 63, b = p & 31;
            // Red 31 gives 248 | 7 = 255 and red 16 gives 128 | 4 = 132, so the 5-bit range spans
            // 0 to 255.
            rgb[0] = r << 3 | r >> 2, rgb[1] = g << 2 | g >> 4, rgb[2] = b << 3 | b >> 2;
        }
    }
};

// Each byte is the top byte of the next linear congruential state, so a given seed always gives
// the same picture.
Picture Noise(int width, int height, int bits, uint32_t seed) {
    Picture picture{width, height, bits,
                    std::vector<uint8_t>(static_cast<size_t>(width) * height * bits / 8)};
    for (uint8_t& byte : picture.bytes) {
        seed = seed * 1664525u + 1013904223u;
        byte = static_cast<uint8_t>(seed >> 24);
    }
    return picture;
}

std::vector<uint32_t> ScaleWhole(WindowScaler& scaler, const Picture& picture, int width, int height) {
    // Every output pixel starts as 0xDEADBEEF, whose top byte is not zero, so a pixel the scaler
    // leaves unwritten fails the first test's top-byte check.
    std::vector<uint32_t> out(static_cast<size_t>(width) * height, 0xDEADBEEFu);
    scaler.Prepare(picture.width, picture.height, picture.bits, width, height);
    scaler.Scale(picture.bytes.data(), picture.Pitch(), reinterpret_cast<uint8_t*>(out.data()), width * 4,
                 PixelRect{0, 0, width, height});
    return out;
}

// Sampling at texel centres, edges clamped, in floating point.
double Reference(const Picture& picture, int width, int height, int x, int y, int channel) {
    // Maps output coordinates to source coordinates with centres aligned, clamped at 0 and at the
    // last texel. Enlarging 10 to 16, d = 0 gives u = -0.1875, taken as 0, and d = 15 gives u =
    // 9.1875 with both taps on texel 9.
    auto at = [](double d, int scaled, int source, int& i0, int& i1, double& f) {
        const double u = std::max(0.0, (d + 0.5) * source / scaled - 0.5);
        i0 = std::min(static_cast<int>(u), source - 1);
        i1 = std::min(i0 + 1, source - 1);
        f = u - static_cast<int>(u);
    };
    int x0, x1, y0, y1;
    double fx, fy;
    at(x, width, picture.width, x0, x1, fx);
    at(y, height, picture.height, y0, y1, fy);
    int a[3], b[3], c[3], d[3];
    picture.Rgb(x0, y0, a);
    picture.Rgb(x1, y0, b);
    picture.Rgb(x0, y1, c);
    picture.Rgb(x1, y1, d);
    const double top = a[channel] + (b[channel] - a[channel]) * fx;
    const double bottom = c[channel] + (d[channel] - c[channel]) * fx;
    return top + (bottom - top) * fy;
}

TEST(WindowScaler, MatchesAPlainBilinearScaleAtBothDepths) {
    struct Case {
        int bits, width, height, scaledWidth, scaledHeight;
    } cases[] = {
        {32, 10, 6, 16, 9},                   // enlarged by 1.6 and 1.5, as on a 1280 x 1024 desktop
        {16, 10, 6, 16, 9}, {32, 9, 7, 5, 4}, // shrunk
        {32, 4, 3, 4, 3},                     // same size: a plain copy
        {16, 5, 5, 13, 11},                   // enlarged by uneven ratios
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bits << " bits, " << c.width << "x" << c.height << " to "
                                        << c.scaledWidth << "x" << c.scaledHeight);
        const Picture picture = Noise(c.width, c.height, c.bits, 7);
        WindowScaler scaler;
        const std::vector<uint32_t> out = ScaleWhole(scaler, picture, c.scaledWidth, c.scaledHeight);
        for (int y = 0; y < c.scaledHeight; ++y)
            for (int x = 0; x < c.scaledWidth; ++x) {
                const uint32_t p = out[static_cast<size_t>(y) * c.scaledWidth + x];
                // The scaled pixel must hold red, green and blue in its low three bytes with the
                // top byte zero, whatever the source depth.
                EXPECT_EQ(p >> 24, 0u);
                const int got[3] = {static_cast<int>(p >> 16 & 255), static_cast<int>(p >> 8 & 255),
                                    static_cast<int>(p & 255)};
                // Weights in 1/256 and a rounding to 8 bits after each direction, as a GL's linear
                // filter on 8-bit textures does: within one and a half steps of the exact value.
                for (int channel = 0; channel < 3; ++channel)
                    ASSERT_NEAR(got[channel],
                                Reference(picture, c.scaledWidth, c.scaledHeight, x, y, channel), 1.5)
                        << "at " << x << "," << y << " channel " << channel;
            }
        // At equal sizes u equals the output coordinate, so every weight is zero and the output
        // must be an exact copy; (3, 2) in a 4-wide output is index 2 * 4 + 3 = 11.
        if (c.width == c.scaledWidth && c.height == c.scaledHeight) {
            int rgb[3];
            picture.Rgb(3, 2, rgb);
            EXPECT_EQ(out[2 * 4 + 3], static_cast<uint32_t>(rgb[0] << 16 | rgb[1] << 8 | rgb[2]));
        }
    }
}

TEST(WindowScaler, ScalingOnlyTheChangedAreasGivesTheWholeScaledPicture) {
    for (int bits : {32, 16}) {
        SCOPED_TRACE(bits);
        const int width = 40, height = 40, scaledWidth = 64, scaledHeight = 64;
        const Picture before = Noise(width, height, bits, 1);
        Picture after = before;
        // Two bands far apart, one touching the right edge, and a single pixel in the corner.
        const int bpp = bits / 8;
        for (int y = 3; y < 6; ++y)
            for (int x = 10; x < 14; ++x)
                after.bytes[static_cast<size_t>(y) * after.Pitch() + x * bpp] ^= 0x5A;
        for (int y = 20; y < 22; ++y)
            for (int x = 30; x < 40; ++x)
                after.bytes[static_cast<size_t>(y) * after.Pitch() + x * bpp + 1] ^= 0xC3;
        // The first byte of row 39 belongs to the bottom-left pixel, so the third area is a single
        // pixel.
        after.bytes[static_cast<size_t>(height - 1) * after.Pitch()] ^= 0x01;

        const std::vector<PixelRect> areas =
            FindChangedAreas(before.bytes.data(), after.bytes.data(), width, height, before.Pitch(), bpp);
        // The first area is the top band with exclusive ends, x 10 to 14 and y 3 to 6. The second
        // reaches x1 = 40, the picture's width.
        ASSERT_EQ(areas.size(), 3u);
        EXPECT_EQ(areas[0].x0, 10);
        EXPECT_EQ(areas[0].x1, 14);
        EXPECT_EQ(areas[0].y0, 3);
        EXPECT_EQ(areas[0].y1, 6);
        EXPECT_EQ(areas[1].x1, 40);
        EXPECT_TRUE(
            FindChangedAreas(before.bytes.data(), before.bytes.data(), width, height, before.Pitch(), bpp)
                .empty());

        WindowScaler scaler;
        std::vector<uint32_t> updated = ScaleWhole(scaler, before, scaledWidth, scaledHeight);
        // Affected maps each changed source area to an output rectangle, rescaled from the changed
        // picture over the old output. The test passes only if those rectangles cover every output
        // pixel whose bilinear taps reach a changed texel.
        for (const PixelRect& area : areas)
            scaler.Scale(after.bytes.data(), after.Pitch(), reinterpret_cast<uint8_t*>(updated.data()),
                         scaledWidth * 4, scaler.Affected(area));
        WindowScaler fresh;
        EXPECT_EQ(updated, ScaleWhole(fresh, after, scaledWidth, scaledHeight));
    }
}

TEST(WindowScaler, LetterboxAndMousePositionsFollowTheWindowSize) {
    struct Case {
        int windowWidth, windowHeight;
        int x, y, w, h;
    } boxes[] = {
        {800, 600, 0, 0, 800, 600},       {1280, 1024, 0, 32, 1280, 960}, {1024, 768, 0, 0, 1024, 768},
        {1920, 1080, 240, 0, 1440, 1080}, {1366, 768, 171, 0, 1024, 768}, {640, 600, 0, 60, 640, 480},
    };
    for (const Case& c : boxes) {
        // The 800 x 600 picture takes the smaller ratio and is centred. On 1920 x 1080, 1080 / 600
        // = 1.8 gives 1440 wide with (1920 - 1440) / 2 = 240 aside; on 1366 x 768 the 342 spare
        // columns split as 171.
        const Letterbox box = ComputeLetterbox(800, 600, c.windowWidth, c.windowHeight);
        EXPECT_EQ(box.x, c.x) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_EQ(box.y, c.y) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_EQ(box.w, c.w) << c.windowWidth << "x" << c.windowHeight;
        EXPECT_EQ(box.h, c.h) << c.windowWidth << "x" << c.windowHeight;
    }

    // On 1280 x 1024: picture 1.6 times larger, 32 rows of bar above; rounded toward zero.
    struct Position {
        int windowX, windowY, x, y;
    } positions[] = {
        {0, 32, 0, 0},         {1, 33, 0, 0},  {2, 34, 1, 1},          {640, 512, 400, 300},
        {1279, 991, 799, 599}, {0, 0, 0, -20}, {1279, 1023, 799, 619}, {0, 31, 0, 0},
    };
    // Positions map back as (window - bar) / 1.6, truncated. (2, 34) gives 1.25 twice, so (1, 1),
    // and (0, 31) gives -0.625, so 0. Points on the bars are not clamped: (0, 0) gives -32 / 1.6 =
    // -20.
    const Letterbox box = ComputeLetterbox(800, 600, 1280, 1024);
    for (const Position& p : positions) {
        int x = p.windowX, y = p.windowY;
        WindowToPicture(box, x, y);
        EXPECT_EQ(x, p.x) << p.windowX << "," << p.windowY;
        EXPECT_EQ(y, p.y) << p.windowX << "," << p.windowY;
    }
}

} // namespace
