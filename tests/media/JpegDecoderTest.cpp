/*
 * Exercises the JPEG loaders: LoadJpegRGB and DecodeJpegFile, which hand back a pixel buffer and
 * its size, and ZandorSurface::LoadJpeg, which fills a surface. Each test writes a file built by
 * the libjpeg fixture into a temporary game root and loads it by a backslashed game path. It then
 * checks the size, the channel values and the message boxes the headless platform recorded.
 * Colours are compared within 2 because JPEG compression is lossy.
 */
#include "media/JpegDecoder.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "media/ZandorSurface.h"
#include "tests/media/JpegFixture.h"
#include "tests/support/TestPlatform.h"

namespace {

// True when a and b differ by at most 2 either way: Near(98, 100) holds, Near(97, 100) does not.
bool Near(int a, int b) {
    return a - b <= 2 && b - a <= 2;
}

class JpegTest : public ::testing::Test {
  protected:
    TempGameRoot root;
    HeadlessPlatform platform;
};

TEST_F(JpegTest, ColourPictureLoadsAtItsSizeInBlueGreenRedOrder) {
    root.WriteFile("Gfx/Base.jpg", MakeJpeg(24, 17, 3, 200, 100, 30));
    // Starting at -5 shows that the call really wrote the size.
    int w = -5, h = -5;
    // The name differs in case from the file written, so the load must find it regardless. The
    // colour written as r 200, g 100, b 30 is expected back in the order 30, 100, 200.
    std::unique_ptr<uint8_t[]> bgr = LoadJpegRGB("..\\Gfx\\base.JPG", -1, -1, &w, &h);
    ASSERT_TRUE(bgr);
    EXPECT_EQ(w, 24);
    EXPECT_EQ(h, 17);
    EXPECT_TRUE(Near(bgr[0], 30) && Near(bgr[1], 100) && Near(bgr[2], 200));

    ZandorSurface s;
    ASSERT_TRUE(s.LoadJpeg("..\\Gfx\\Base.jpg"));
    EXPECT_EQ(s.Width(), 24);
    EXPECT_EQ(s.Height(), 17);
    EXPECT_FALSE(s.HasAlpha());
    // Pixel (23, 16) is the last one. Rows are Pitch bytes apart and pixels are 4 bytes wide, so
    // it sits at 16 * Pitch + 92.
    const uint8_t* last = s.Pixels() + static_cast<size_t>(16) * s.Pitch() + 23 * 4;
    EXPECT_TRUE(Near(last[0], 30) && Near(last[1], 100) && Near(last[2], 200));
    EXPECT_TRUE(platform.messageBoxes.empty());
}

TEST_F(JpegTest, GreyPictureHasEqualChannels) {
    root.WriteFile("Gfx/Grey.jpg", MakeJpeg(9, 9, 1, 0, 77, 0));
    int w = 0, h = 0;
    std::unique_ptr<uint8_t[]> rgb = DecodeJpegFile("..\\Gfx\\Grey.jpg", &w, &h);
    ASSERT_TRUE(rgb);
    for (int i = 0; i < w * h; ++i) {
        EXPECT_EQ(rgb[i * 3], rgb[i * 3 + 1]);
        EXPECT_EQ(rgb[i * 3], rgb[i * 3 + 2]);
        EXPECT_TRUE(Near(rgb[i * 3], 77));
    }
}

TEST_F(JpegTest, TruncatedPictureShowsOneWarningAndStillLoads) {
    // A busy 64 x 64 pattern makes the image data outweigh the headers. With more than 4000 bytes,
    // keeping two thirds cuts inside the data, so the size is still read and the width is 64.
    std::vector<uint8_t> bytes = MakeJpeg(64, 64, 3, 10, 200, 10, true);
    ASSERT_GT(bytes.size(), 4000u);
    bytes.resize(bytes.size() * 2 / 3);
    root.WriteFile("Gfx/Cut.jpg", bytes);
    ZandorSurface s;
    EXPECT_TRUE(s.LoadJpeg("..\\Gfx\\Cut.jpg"));
    EXPECT_EQ(s.Width(), 64);
    ASSERT_EQ(platform.messageBoxes.size(), 1u);
    EXPECT_EQ(platform.messageBoxes[0].first, "JPEG Error");
    EXPECT_FALSE(platform.messageBoxes[0].second.empty());
}

TEST_F(JpegTest, FilesThatAreNoJpegFailWithTheLoadBox) {
    root.WriteFile("Gfx/Text.jpg", std::string("this is not a picture at all"));
    std::vector<uint8_t> headerOnly = MakeJpeg(16, 16, 3, 1, 2, 3);
    headerOnly.resize(40);
    root.WriteFile("Gfx/Header.jpg", headerOnly);
    // Three ways to fail: text that is no JPEG, a file cut to its first 40 bytes, and a file that
    // does not exist. Each must end with the load-failed box naming the path.
    for (const char* path : {"..\\Gfx\\Text.jpg", "..\\Gfx\\Header.jpg", "..\\Gfx\\Missing.jpg"}) {
        platform.messageBoxes.clear();
        ZandorSurface s;
        EXPECT_FALSE(s.LoadJpeg(path)) << path;
        EXPECT_EQ(s.Width(), 0);
        // A file cut inside its headers first warns of the early end, then fails.
        ASSERT_EQ(platform.messageBoxes.size(), path == std::string("..\\Gfx\\Header.jpg") ? 2u : 1u) << path;
        EXPECT_EQ(platform.messageBoxes.back().first, "Uh-oh!");
        EXPECT_EQ(platform.messageBoxes.back().second, std::string("Load of file: '") + path + "' failed!");
    }
    // Starting at 7 shows that a failed decode sets the size to 0 rather than leaving it.
    int w = 7, h = 7;
    EXPECT_FALSE(DecodeJpegFile("..\\Gfx\\Missing.jpg", &w, &h));
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
}

// A progressive decode holds every coefficient of the picture its header declares: a tiny file must
// not make it grow to that before being refused.
TEST_F(JpegTest, OversizedHeadersFailBeforeDecoding) {
    std::vector<uint8_t> huge = MakeProgressiveJpeg(16, 16, 1);
    // 60000 on each side passes the side limit, though the data is only 16 x 16.
    SetJpegSize(huge, 60000, 60000);
    root.WriteFile("Gfx/Huge.jpg", huge);
    // Within the side limit, but ten components at 8192 x 8192 would hold 1.3 GB of coefficients.
    std::vector<uint8_t> deep = MakeProgressiveJpeg(8, 8, 10);
    SetJpegSize(deep, kMaxSurfaceSide, kMaxSurfaceSide);
    root.WriteFile("Gfx/Deep.jpg", deep);
    for (const char* path : {"..\\Gfx\\Huge.jpg", "..\\Gfx\\Deep.jpg"}) {
        platform.messageBoxes.clear();
        ZandorSurface s;
        EXPECT_FALSE(s.LoadJpeg(path)) << path;
        ASSERT_FALSE(platform.messageBoxes.empty()) << path;
        EXPECT_EQ(platform.messageBoxes.back().second, std::string("Load of file: '") + path + "' failed!");
    }
}

TEST_F(JpegTest, ScansBeyondTheLimitFailTheFile) {
    std::vector<uint8_t> bytes = MakeProgressiveJpeg(16, 16, 3);
    // Counts the SOS markers (0xFF 0xDA) libjpeg wrote, so that kMaxJpegScans - scans repeats give
    // exactly the limit. A file of 10 scans gets kMaxJpegScans - 10 more, and TooMany has one
    // beyond that.
    int scans = 0;
    for (size_t i = 0; i + 1 < bytes.size(); ++i)
        scans += bytes[i] == 0xFF && bytes[i + 1] == 0xDA;
    RepeatLastScan(bytes, kMaxJpegScans - scans);
    root.WriteFile("Gfx/Most.jpg", bytes);
    RepeatLastScan(bytes, 1);
    root.WriteFile("Gfx/TooMany.jpg", bytes);
    int w = 0, h = 0;
    // The repeated scans break the progression: the picture still comes, after one warning.
    std::unique_ptr<uint8_t[]> most = DecodeJpegFile("..\\Gfx\\Most.jpg", &w, &h);
    ASSERT_TRUE(most);
    EXPECT_TRUE(Near(most[0], 128));
    EXPECT_EQ(platform.messageBoxes.size(), 1u);
    EXPECT_FALSE(DecodeJpegFile("..\\Gfx\\TooMany.jpg", &w, &h));
}

// Row 0 is copied as three bytes a pixel. Row 1, from grey, repeats each byte three times starting
// at offset 2 * 3 = 6. SwapRedBlue exchanges bytes 0 and 2 of each pixel and returns 1, or 0 for a
// null image.
TEST(JpegRows, ScanlineCopiesAndSwap) {
    uint8_t image[2 * 2 * 3] = {};
    const uint8_t rgb[] = {1, 2, 3, 4, 5, 6};
    const uint8_t grey[] = {9, 8};
    CopyRGBScanline(rgb, 2, image, 0);
    CopyGreyScanline(grey, 2, image, 1);
    EXPECT_EQ(std::vector<uint8_t>(image, image + 12),
              (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 9, 9, 9, 8, 8, 8}));
    EXPECT_EQ(SwapRedBlue(image, 2, 2), 1);
    EXPECT_EQ(image[0], 3);
    EXPECT_EQ(image[2], 1);
    EXPECT_EQ(SwapRedBlue(nullptr, 2, 2), 0);
}

} // namespace
