#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "media/Bitmap24PixelInfo.h"
#include "tests/support/TestPlatform.h"

namespace {

// A colour map as the game stores it: 54 header bytes, then rows bottom up, 3 bytes a pixel (b, g, r).
// Each pixel's red is its column and green its screen row, so a lookup shows where it read.
std::vector<uint8_t> MakeMap(int width, int height) {
    std::vector<uint8_t> bytes(54, 0xEE);
    for (int row = height - 1; row >= 0; --row)
        for (int x = 0; x < width; ++x) {
            bytes.push_back(0x11);
            bytes.push_back(static_cast<uint8_t>(row + 1));
            bytes.push_back(static_cast<uint8_t>(x + 1));
        }
    return bytes;
}

TEST(Bitmap24PixelInfo, ReadsFromTheBottomUpRows) {
    TempGameRoot root;
    root.WriteFile("Gfx/Maps/Map.bmp", MakeMap(4, 3));
    Bitmap24PixelInfo map(4, 3);
    map.Load("..\\Gfx\\Maps\\map.BMP");
    ASSERT_TRUE(map.HasImage());
    EXPECT_TRUE(map.IsComplete());

    struct Case {
        int x, y;
        uint8_t red, green;
    };
    const Case cases[] = {
        {0, 0, 1, 1},               // top row: the last row stored
        {3, 0, 4, 1}, {0, 2, 1, 3}, // bottom row: right after the header
        {2, 1, 3, 2}, {-1, 1, 0, 0}, {4, 1, 0, 0}, {1, -1, 0, 0}, {1, 3, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(map.GetRed(c.x, c.y), c.red) << c.x << "," << c.y;
        EXPECT_EQ(map.GetGreen(c.x, c.y), c.green) << c.x << "," << c.y;
    }
}

TEST(Bitmap24PixelInfo, DefaultSizeOffsets) {
    TempGameRoot root;
    std::vector<uint8_t> bytes(54 + 800 * 600 * 3, 0);
    bytes[54 + 2] = 0xAB;                        // first stored pixel: bottom-left
    bytes[54 + 599 * 800 * 3 + 2] = 0xCD;        // last stored row: top-left
    bytes[54 + (599 * 800 + 10) * 3 + 1] = 0x42; // green at (10, 0)
    root.WriteFile("Gfx/Map.bmp", bytes);
    Bitmap24PixelInfo map;
    map.Load("..\\Gfx\\Map.bmp");
    EXPECT_EQ(map.GetRed(0, 599), 0xAB);
    EXPECT_EQ(map.GetRed(0, 0), 0xCD);
    EXPECT_EQ(map.GetGreen(10, 0), 0x42);
    EXPECT_EQ(map.GetGreen(-1, 10), 0);
    EXPECT_EQ(map.GetGreen(800, 10), 0);
}

TEST(Bitmap24PixelInfo, MissingOrShortFilesGiveZero) {
    TempGameRoot root;
    HeadlessPlatform platform;
    Bitmap24PixelInfo map(4, 3);
    map.Load("..\\Gfx\\Nowhere.bmp");
    EXPECT_FALSE(map.HasImage());
    EXPECT_FALSE(map.IsComplete());
    EXPECT_EQ(map.GetRed(0, 2), 0);
    EXPECT_TRUE(platform.messageBoxes.empty());

    // A whole file, and one a byte short of its last pixel.
    std::vector<uint8_t> bytes = MakeMap(4, 3);
    root.WriteFile("Gfx/Whole.bmp", bytes);
    map.Load("..\\Gfx\\Whole.bmp");
    EXPECT_TRUE(map.IsComplete());
    bytes.pop_back();
    root.WriteFile("Gfx/Whole.bmp", bytes);
    map.Load("..\\Gfx\\Whole.bmp");
    EXPECT_TRUE(map.HasImage());
    EXPECT_FALSE(map.IsComplete());

    // Only the bottom row was written: the rows above it lie past the end of the file.
    bytes = MakeMap(4, 3);
    bytes.resize(54 + 4 * 3);
    root.WriteFile("Gfx/Short.bmp", bytes);
    map.Load("..\\Gfx\\Short.bmp");
    ASSERT_TRUE(map.HasImage());
    EXPECT_FALSE(map.IsComplete());
    EXPECT_EQ(map.GetRed(0, 2), 1);
    EXPECT_EQ(map.GetRed(3, 2), 4);
    EXPECT_EQ(map.GetRed(0, 0), 0);
    EXPECT_EQ(map.GetGreen(3, 1), 0);

    // The last byte present is a pixel's green: its red lies one past the end.
    bytes.resize(54 + 2);
    root.WriteFile("Gfx/Short.bmp", bytes);
    map.Load("..\\Gfx\\Short.bmp");
    EXPECT_EQ(map.GetGreen(0, 2), 3);
    EXPECT_EQ(map.GetRed(0, 2), 0);

    // A failed load drops the image it held.
    map.Load("..\\Gfx\\Nowhere.bmp");
    EXPECT_FALSE(map.HasImage());
}

} // namespace
