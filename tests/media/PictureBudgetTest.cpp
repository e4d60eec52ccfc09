#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "media/ZandorSurface.h"
#include "tests/media/JpegFixture.h"
#include "tests/media/PsdFixture.h"
#include "tests/support/TestPlatform.h"

namespace {

// A PackBits .psd of one colour: a few bytes a row however wide, so a file of a few megabytes can hold a
// picture of hundreds.
std::vector<uint8_t> FlatPackBitsPsd(int w, int h) {
    PsdFixture f;
    f.width = w;
    f.height = h;
    f.planes.resize(3);
    std::vector<uint8_t> out = f.Build();
    out.back() = 1; // PackBits
    const std::vector<uint8_t> plain(static_cast<size_t>(w), 90);
    const std::vector<uint8_t> row = PsdFixture::PackRow(plain.data(), w);
    for (int n = 0; n < 3 * h; ++n)
        PsdFixture::Put16(out, static_cast<uint32_t>(row.size()));
    for (int n = 0; n < 3 * h; ++n)
        out.insert(out.end(), row.begin(), row.end());
    return out;
}

// The game's pictures are a few screens in size. A picture over 4096 x 4096 pixels in all (a JPEG of
// 1 MB or a .psd of 4 MB may declare 8192 x 8192, a quarter of a gigabyte once decoded) is refused like
// a damaged file; a long strip within the side limit, and a picture of exactly the budget, still load.
TEST(PictureBudget, PicturesOverTheBudgetAreRefusedLikeDamagedFiles) {
    TempGameRoot root;
    HeadlessPlatform platform;
    auto jpeg = [](int w, int h) {
        std::vector<uint8_t> bytes = MakeJpeg(16, 16, 3, 10, 20, 30);
        SetJpegSize(bytes, w, h);
        return bytes;
    };
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        int width; // 0 when refused
    } cases[] = {
        {"Big.jpg", jpeg(8192, 8192), 0},
        {"Big.jpg", jpeg(4097, 4096), 0},
        {"Big.jpg", jpeg(8192, 2048), 8192},
        {"Big.jpg", jpeg(8192, 16), 8192},
        {"Big.psd", FlatPackBitsPsd(8192, 8192), 0},
        {"Big.psd", FlatPackBitsPsd(4096, 4097), 0},
        {"Big.psd", FlatPackBitsPsd(2048, 8192), 2048},
        {"Big.psd", FlatPackBitsPsd(16, 8192), 16},
    };
    for (const auto& c : cases) {
        const std::string path = std::string("..\\Gfx\\") + c.name;
        SCOPED_TRACE(path + " of " + std::to_string(c.bytes.size()) + " bytes, width " +
                     std::to_string(c.width));
        root.WriteFile(std::string("Gfx/") + c.name, c.bytes);
        platform.messageBoxes.clear();
        ZandorSurface s;
        const bool psd = std::string(c.name).ends_with(".psd");
        EXPECT_EQ(psd ? s.Load(path, false) : s.LoadJpeg(path), c.width != 0);
        EXPECT_EQ(s.Width(), c.width);
        if (c.width == 0) {
            ASSERT_EQ(platform.messageBoxes.size(), 1u);
            EXPECT_EQ(platform.messageBoxes[0].second, "Load of file: '" + path + "' failed!");
        }
    }
}

} // namespace
