/*
 * Checks the two loaders of kept pictures against files written into a temporary game root, while
 * a headless platform records message boxes instead of showing them. One loader takes a bare name
 * resolved against the graphics folder; the other takes a relative path. Each shared test runs
 * over the Loaders table: a reload refills the same surface and pixel memory, and a failed load
 * returns false, leaves an empty surface in the slot and reports once. The last test covers the
 * PSD loader alone, which reads a file again only when its size or time of writing has changed.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/KeptPicture.h"
#include "platform/Display.h"
#include "tests/media/JpegFixture.h"
#include "tests/media/PsdFixture.h"
#include "tests/support/TestPlatform.h"

namespace {

// Both loaders, each with the file it reads for a name (in ..\Gfx\Kept\).
struct KeptLoader {
    const char* what;
    // Writes an 8 by 6 one-colour picture under Gfx/Kept/ with the given red level, so RedAt can
    // tell which file was loaded.
    std::function<void(const TempGameRoot&, const std::string&, uint8_t)> write; // red level
    std::function<bool(Owned<ZandorSurface>&, const std::string&)> load;
};

const KeptLoader Loaders[] = {
    {"psd",
     [](const TempGameRoot& root, const std::string& name, uint8_t red) {
         root.WriteFile("Gfx/Kept/" + name, PsdFixture::Solid(8, 6, red, 0, 0, 255).Build());
     },
     [](Owned<ZandorSurface>& slot, const std::string& name) { return LoadKeptPicture(slot, name, true); }},
    {"jpg",
     [](const TempGameRoot& root, const std::string& name, uint8_t red) {
         root.WriteFile("Gfx/Kept/" + name, MakeJpeg(8, 6, 3, red, 0, 0));
     },
     [](Owned<ZandorSurface>& slot, const std::string& name) {
         return LoadKeptJpeg(slot, "..\\Gfx\\Kept\\" + name);
     }},
};

class KeptPicture : public ::testing::Test {
  protected:
    // LoadKeptPicture resolves its bare names against this folder; TearDown clears it so later
    // tests start without it.
    void SetUp() override { SetGraphicsFolder("..\\Gfx\\Kept\\"); }
    void TearDown() override { SetGraphicsFolder(""); }

    // The red level of the first pixel (32-bit pictures).
    static int RedAt(const ZandorSurface& surface) {
        const PixelFormat& format = Display::Format();
        const uint32_t pixel = *reinterpret_cast<const uint32_t*>(surface.Pixels());
        // Masks and shifts the first pixel's 32 bits by the display format's red mask and shift.
        return static_cast<int>((pixel & format.redMask) >> format.redShift);
    }

    HeadlessPlatform platform;
    TempGameRoot root;
};

TEST_F(KeptPicture, ReloadGoesIntoTheSameSurfaceAndMemory) {
    for (const KeptLoader& loader : Loaders) {
        SCOPED_TRACE(loader.what);
        loader.write(root, "First", 40);
        loader.write(root, "Second", 200);
        Owned<ZandorSurface> slot;
        ASSERT_TRUE(loader.load(slot, "First"));
        // Both files are 8 by 6, so the second load can refill this surface and its memory; the
        // pointers kept here check that it did.
        ZandorSurface* const surface = slot;
        const uint8_t* const memory = slot->Pixels();
        EXPECT_NEAR(RedAt(*slot), 40, 2);

        ASSERT_TRUE(loader.load(slot, "Second"));
        EXPECT_EQ(slot.get(), surface);
        EXPECT_EQ(slot->Pixels(), memory);
        EXPECT_NEAR(RedAt(*slot), 200, 2);
    }
    EXPECT_TRUE(platform.messageBoxes.empty());
}

TEST_F(KeptPicture, FailedLoadReportsAndLeavesTheSlotShowingNothing) {
    for (const KeptLoader& loader : Loaders) {
        SCOPED_TRACE(loader.what);
        // Cleared per loader so the one expected message is this loader's.
        platform.messageBoxes.clear();
        loader.write(root, "Shown", 120);
        Owned<ZandorSurface> slot;
        ASSERT_TRUE(loader.load(slot, "Shown"));

        EXPECT_FALSE(loader.load(slot, "Missing"));
        // The slot still holds a surface, now 0 wide with no pixels, so it draws nothing rather
        // than the last picture.
        ASSERT_TRUE(slot);
        EXPECT_EQ(slot->Width(), 0);
        EXPECT_EQ(slot->Pixels(), nullptr);
        ASSERT_EQ(platform.messageBoxes.size(), 1u);
        EXPECT_EQ(platform.messageBoxes[0].first, "Uh-oh!");
        EXPECT_EQ(platform.messageBoxes[0].second, "Load of file: '..\\Gfx\\Kept\\Missing' failed!");

        // The next good load fills the slot again.
        EXPECT_TRUE(loader.load(slot, "Shown"));
        EXPECT_EQ(slot->Width(), 8);
    }
}

// Bytes written over the start of an existing file, which stays the same file.
void WriteInPlace(const std::string& path, const std::vector<uint8_t>& bytes) {
    // Mode r+b overwrites bytes in place without truncating, so the file keeps its size.
    FILE* file = std::fopen(path.c_str(), "r+b");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
    std::fclose(file);
}

// A picture file loaded before is not read again while it is the same file with the same size and
// time of writing; written at another time it is read again, and gone it fails and reports as ever.
TEST_F(KeptPicture, AFileIsReadAgainOnlyWhenItChanged) {
    const std::string file = root.Root() + "/Gfx/Kept/Line.psd";
    root.WriteFile("Gfx/Kept/Line.psd", PsdFixture::Solid(8, 6, 40, 0, 0, 255).Build());
    Owned<ZandorSurface> slot;
    ASSERT_TRUE(LoadKeptPicture(slot, "Line.psd", true));
    struct stat before {};
    ASSERT_EQ(stat(file.c_str(), &before), 0);

    const std::vector<uint8_t> other = PsdFixture::Solid(8, 6, 200, 0, 0, 255).Build();
    ASSERT_EQ(static_cast<off_t>(other.size()), before.st_size);
    WriteInPlace(file, other);
    timespec times[2] = {before.st_atim, before.st_mtim};
    // Puts back the access and write times read before the overwrite, so size and time of writing
    // both match what was loaded and the kept bytes are used.
    ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    ASSERT_TRUE(LoadKeptPicture(slot, "Line.psd", true));
    EXPECT_NEAR(RedAt(*slot), 40, 2) << "the kept bytes, not the file";

    times[1].tv_sec -= 10;
    ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    ASSERT_TRUE(LoadKeptPicture(slot, "Line.psd", true));
    EXPECT_NEAR(RedAt(*slot), 200, 2);

    ASSERT_EQ(std::remove(file.c_str()), 0);
    EXPECT_FALSE(LoadKeptPicture(slot, "Line.psd", true));
    EXPECT_EQ(slot->Width(), 0);
    ASSERT_EQ(platform.messageBoxes.size(), 1u);
    EXPECT_EQ(platform.messageBoxes[0].second, "Load of file: '..\\Gfx\\Kept\\Line.psd' failed!");
}

} // namespace
