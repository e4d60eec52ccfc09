#include "media/PictureCache.h"

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "media/ZandorSurface.h"
#include "platform/Display.h"
#include "tests/media/PsdFixture.h"
#include "tests/support/TestPlatform.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A picture whose every pixel and alpha byte depends on its place and on `seed`, PackBits-packed.
PsdFixture Pattern(int w, int h, int seed) {
    PsdFixture f = PsdFixture::Solid(w, h, 0, 0, 0, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = static_cast<size_t>(y) * w + x;
            f.planes[0][i] = static_cast<uint8_t>(x * 9 + seed);
            f.planes[1][i] = static_cast<uint8_t>(y * 13 + seed);
            f.planes[2][i] = static_cast<uint8_t>(x * y + seed);
            f.planes[3][i] = static_cast<uint8_t>(x < 2 ? 255 : x * 31 + y + seed);
        }
    f.packBits = true;
    return f;
}

// The whole of what a load makes: size, format, clipping, alpha flag, pixels and mask.
struct Snapshot {
    int width, height, pitch, bits;
    bool hasAlpha;
    Rect clip;
    std::vector<uint8_t> pixels, mask;

    explicit Snapshot(const ZandorSurface& s)
        : width(s.Width()), height(s.Height()), pitch(s.Pitch()), bits(s.BitsPerPixel()),
          hasAlpha(s.HasAlpha()), clip(s.ClipRect()) {
        if (s.Pixels()) pixels.assign(s.Pixels(), s.Pixels() + static_cast<size_t>(pitch) * height);
        if (s.AlphaMask()) mask.assign(s.AlphaMask(), s.AlphaMask() + static_cast<size_t>(width) * height);
    }
    bool operator==(const Snapshot& o) const {
        return width == o.width && height == o.height && pitch == o.pitch && bits == o.bits &&
               hasAlpha == o.hasAlpha && clip.left == o.clip.left && clip.top == o.clip.top &&
               clip.right == o.clip.right && clip.bottom == o.clip.bottom && pixels == o.pixels &&
               mask == o.mask;
    }
};

class PictureCacheTest : public ::testing::Test {
  protected:
    PictureCacheTest() { ClearPictureCache(); }
    ~PictureCacheTest() override {
        SetPictureCacheBudget(kPictureCacheDefaultBudget);
        ClearPictureCache();
    }

    // Writes Gfx/<name> and gives it the modification time `age` ago; the game path comes back.
    std::string Write(const std::string& name, const std::vector<uint8_t>& bytes,
                      fs::file_time_type::duration age = 1h) {
        root.WriteFile("Gfx/" + name, bytes);
        Stamp(name, fs::file_time_type::clock::now() - age);
        return "..\\Gfx\\" + name;
    }
    void Stamp(const std::string& name, fs::file_time_type time) {
        fs::last_write_time(fs::path(root.Root()) / "Gfx" / name, time);
    }
    fs::file_time_type StampOf(const std::string& name) {
        return fs::last_write_time(fs::path(root.Root()) / "Gfx" / name);
    }
    // Puts other bytes of the same size in the file and gives it back its time, so that only a decode
    // from memory still shows the old picture.
    void ReplaceKeepingStamp(const std::string& name, const std::vector<uint8_t>& bytes) {
        const fs::file_time_type time = StampOf(name);
        ASSERT_EQ(fs::file_size(fs::path(root.Root()) / "Gfx" / name), bytes.size());
        root.WriteFile("Gfx/" + name, bytes);
        Stamp(name, time);
    }
    static Snapshot Loaded(const std::string& path, bool withAlpha) {
        ZandorSurface s;
        EXPECT_TRUE(s.Load(path, withAlpha)) << path;
        return Snapshot(s);
    }

    TempGameRoot root;
};

// A reload of an unchanged file comes from memory, and is exactly what the first load made, for
// either alpha setting and either screen depth; what a caller does to its copy stays with it.
TEST_F(PictureCacheTest, AReloadIsAnExactCopyOfTheFirstLoad) {
    const PsdFixture first = Pattern(23, 7, 0);
    const std::vector<uint8_t> other = Pattern(23, 7, 100).Build();
    for (int bits : {32, 16}) {
        HeadlessPlatform platform(bits);
        ClearPictureCache();
        const std::string path = Write("Art.psd", first.Build());
        const Snapshot withAlpha = Loaded(path, true);
        const Snapshot withoutAlpha = Loaded(path, false);
        ASSERT_EQ(withAlpha.bits, bits);
        EXPECT_EQ(withAlpha.mask.size(), 23u * 7u);
        EXPECT_TRUE(withoutAlpha.mask.empty());

        ReplaceKeepingStamp("Art.psd", other);
        ZandorSurface copy;
        ASSERT_TRUE(copy.Load(path, true));
        EXPECT_TRUE(Snapshot(copy) == withAlpha) << bits;
        EXPECT_TRUE(Loaded(path, false) == withoutAlpha) << bits;

        copy.Fill(1, 2, 3);
        copy.SetAlphaRect(0, 0, 23, 7, 9);
        EXPECT_TRUE(Loaded(path, true) == withAlpha) << bits;
        EXPECT_TRUE(platform.messageBoxes.empty());
    }
    // A picture kept at one depth is not handed out at the other.
    HeadlessPlatform platform(32);
    ClearPictureCache();
    const std::string path = Write("Art.psd", first.Build());
    Loaded(path, true);
    ReplaceKeepingStamp("Art.psd", other);
    ASSERT_TRUE(Display::SetMode(16));
    const Snapshot at16 = Loaded(path, true);
    EXPECT_EQ(at16.bits, 16);
    ASSERT_EQ(at16.mask.size(), 23u * 7u);
    EXPECT_EQ(at16.mask[3], static_cast<uint8_t>(3 * 31 + 100));
}

// Whatever changed on disk is read again: a new time, a new size, or two writes stamped alike that are
// too recent to tell apart.
TEST_F(PictureCacheTest, AFileChangedOnDiskIsReadAgain) {
    HeadlessPlatform platform;
    struct Case {
        const char* what;
        int newWidth;
        fs::file_time_type::duration firstAge, secondAge;
    };
    const Case cases[] = {
        {"a new modification time", 23, 1h, 30min},
        {"a new size at the same time", 24, 1h, 1h},
        {"two writes of this instant stamped alike", 23, 0s, 0s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearPictureCache();
        const fs::file_time_type now = fs::file_time_type::clock::now();
        const std::string path = Write("Art.psd", Pattern(23, 7, 0).Build());
        Stamp("Art.psd", now - c.firstAge);
        Loaded(path, true);
        Write("Art.psd", Pattern(c.newWidth, 7, 50).Build());
        Stamp("Art.psd", now - c.secondAge);
        ZandorSurface again;
        ASSERT_TRUE(again.Load(path, true));
        EXPECT_EQ(again.Width(), c.newWidth);
        EXPECT_EQ(again.GetAlphaAt(2), static_cast<uint8_t>(2 * 31 + 50));
    }
    EXPECT_TRUE(platform.messageBoxes.empty());
}

// A load that fails shows its box at every attempt and leaves the picture as it was, also when the file
// was kept before it went or was spoilt.
TEST_F(PictureCacheTest, AFailedLoadShowsItsBoxEveryTime) {
    HeadlessPlatform platform;
    const std::string kept = Write("Kept.psd", Pattern(23, 7, 0).Build());
    const std::string spoilt = Write("Spoilt.psd", Pattern(23, 7, 0).Build());
    Loaded(kept, true);
    Loaded(spoilt, true);
    fs::remove(fs::path(root.Root()) / "Gfx" / "Kept.psd");
    std::vector<uint8_t> bad = Pattern(23, 7, 0).Build();
    bad.resize(bad.size() / 2);
    Write("Spoilt.psd", bad, 10min);
    const std::string missing = "..\\Gfx\\Missing.psd";

    ZandorSurface picture;
    ASSERT_TRUE(picture.Load(Write("Other.psd", PsdFixture::Solid(4, 4, 9, 9, 9).Build()), false));
    const Snapshot before(picture);
    platform.messageBoxes.clear();
    for (const std::string& path : {kept, spoilt, missing}) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            EXPECT_FALSE(picture.Load(path, true)) << path;
            ASSERT_FALSE(platform.messageBoxes.empty());
            EXPECT_EQ(platform.messageBoxes.back().first, "Uh-oh!");
            EXPECT_EQ(platform.messageBoxes.back().second, "Load of file: '" + path + "' failed!");
        }
    }
    EXPECT_EQ(platform.messageBoxes.size(), 9u);
    EXPECT_TRUE(Snapshot(picture) == before);
}

// The kept bytes never exceed the budget: the least recently used picture goes first, and one larger
// than the whole budget is never kept.
TEST_F(PictureCacheTest, TheBudgetHoldsAndTheLeastRecentlyUsedGoes) {
    HeadlessPlatform platform;
    const size_t one = 10 * 10 * 4 + 10 * 10; // 32-bit pixels and the mask
    SetPictureCacheBudget(one * 5 / 2);
    std::vector<std::string> paths;
    for (const char* name : {"A.psd", "B.psd", "C.psd"})
        paths.push_back(Write(name, Pattern(10, 10, 0).Build()));
    Loaded(paths[0], true);
    Loaded(paths[1], true);
    Loaded(paths[0], true);
    Loaded(paths[2], true);
    EXPECT_EQ(PictureCacheBytes(), 2 * one);

    for (const char* name : {"A.psd", "B.psd", "C.psd"})
        ReplaceKeepingStamp(name, Pattern(10, 10, 70).Build());
    const uint8_t oldAlpha = 2 * 31, newAlpha = 2 * 31 + 70;
    ZandorSurface a, b, c;
    ASSERT_TRUE(a.Load(paths[0], true));
    ASSERT_TRUE(b.Load(paths[1], true));
    ASSERT_TRUE(c.Load(paths[2], true));
    EXPECT_EQ(a.GetAlphaAt(2), oldAlpha);
    EXPECT_EQ(b.GetAlphaAt(2), newAlpha); // dropped, so read again
    EXPECT_EQ(c.GetAlphaAt(2), newAlpha); // dropped to make room for B
    EXPECT_LE(PictureCacheBytes(), one * 5 / 2);

    SetPictureCacheBudget(one - 1);
    EXPECT_EQ(PictureCacheBytes(), 0u);
    Loaded(paths[0], true);
    EXPECT_EQ(PictureCacheBytes(), 0u);
}

} // namespace
