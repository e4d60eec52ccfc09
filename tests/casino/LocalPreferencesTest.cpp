/*
 * Checks the preferences block: LoadPreferences starts from defaults, lays the bytes of
 * VantaroLocalPref.bin over them and applies the marker files, and SavePreferences writes the
 * whole held block back. DefaultBlock spells out the expected 112-byte default image and HeldBlock
 * copies the live global, so every comparison is byte for byte. TearDown restores the defaults and
 * clears BonusCheatEnabled for the next test.
 */
#include <cstring>
#include <filesystem>

#include <gtest/gtest.h>

#include "casino/LocalPreferences.h"
#include "tests/support/TestPlatform.h"

namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> DefaultBlock() {
    std::vector<uint8_t> b(112, 0);
    b[0x48] = 255;
    b[0x49] = 255;
    b[0x64] = 1;
    b[0x65] = 1;
    b[0x67] = 1;
    b[0x6a] = 1;
    b[0x6b] = 1;
    // The test reads this byte back as ambienceVolume 160.
    b[0x6e] = 160;
    return b;
}

std::vector<uint8_t> HeldBlock() {
    // The comparisons with DefaultBlock need the global to be exactly 112 bytes.
    std::vector<uint8_t> b(sizeof Preferences);
    std::memcpy(b.data(), &Preferences, b.size());
    return b;
}

class LocalPreferencesTest : public ::testing::Test {
  protected:
    void TearDown() override {
        Preferences.SetDefaults();
        BonusCheatEnabled = 0;
    }
    TempGameRoot root;
};

TEST_F(LocalPreferencesTest, WithoutAFileTheDefaultsAreUsedAndWrittenAtShutdown) {
    // Filling with 0xab shows that loading without a file rewrites every byte.
    std::memset(&Preferences, 0xab, sizeof Preferences);
    LoadPreferences();
    EXPECT_EQ(HeldBlock(), DefaultBlock());
    EXPECT_EQ(Preferences.windowed, 0);
    EXPECT_EQ(Preferences.ambienceVolume, 160);
    EXPECT_EQ(BonusCheatEnabled, 0);
    ASSERT_TRUE(SavePreferences());
    EXPECT_EQ(root.ReadFile("VantaroLocalPref.bin"), DefaultBlock());
}

TEST_F(LocalPreferencesTest, FileBytesOverTheDefaultsAndTheWholeBlockWrittenBack) {
    struct Case {
        size_t fileSize;
    } cases[] = {{50}, {112}, {300}};
    for (const Case& c : cases) {
        std::vector<uint8_t> file(c.fileSize);
        for (size_t i = 0; i < file.size(); ++i)
            file[i] = static_cast<uint8_t>(i * 7 + 3);
        root.WriteFile("VantaroLocalPref.bin", file);
        LoadPreferences();

        std::vector<uint8_t> expected = DefaultBlock();
        std::copy(file.begin(), file.begin() + std::min<size_t>(file.size(), 112), expected.begin());
        expected[0x5c] = 0; // cleared after every load
        EXPECT_EQ(HeldBlock(), expected) << c.fileSize;
        ASSERT_TRUE(SavePreferences());
        EXPECT_EQ(root.ReadFile("VantaroLocalPref.bin"), expected) << c.fileSize;
    }
    // After the 300-byte case, bytes 88 to 91 hold 7i + 3 modulo 256: 0x6b, 0x72, 0x79, 0x80, read
    // little-endian.
    EXPECT_EQ(Preferences.largeInfoFont,
              static_cast<int32_t>(0x8079726bu)); // bytes 0x58 to 0x5b, little-endian
}

TEST_F(LocalPreferencesTest, WindowedStaysSetInTheSavedBlockAfterTheMarkerIsRemoved) {
    root.WriteFile("PlayThisGameInWindowedMode.txt", "");
    LoadPreferences();
    EXPECT_EQ(Preferences.windowed, 1);
    ASSERT_TRUE(SavePreferences());
    // Byte 0x45 holds the windowed flag, so the saved file keeps it after the marker goes.
    EXPECT_EQ(root.ReadFile("VantaroLocalPref.bin")[0x45], 1);

    fs::remove(fs::path(root.Root()) / "PlayThisGameInWindowedMode.txt");
    LoadPreferences();
    EXPECT_EQ(Preferences.windowed, 1);

    fs::remove(fs::path(root.Root()) / "VantaroLocalPref.bin");
    LoadPreferences();
    EXPECT_EQ(Preferences.windowed, 0);
}

TEST_F(LocalPreferencesTest, BonusCheatFollowsItsMarkerAtEveryLoad) {
    root.WriteFile("allowbonuscheat.TXT", "");
    LoadPreferences();
    EXPECT_EQ(BonusCheatEnabled, 1);
    fs::remove(fs::path(root.Root()) / "allowbonuscheat.TXT");
    LoadPreferences();
    EXPECT_EQ(BonusCheatEnabled, 0);
}

TEST_F(LocalPreferencesTest, AFileThatCannotBeWrittenIsSkipped) {
    // A folder named like the file lets loading fall back to defaults, while saving fails and
    // leaves the folder.
    root.MakeFolder("VantaroLocalPref.bin");
    LoadPreferences();
    EXPECT_EQ(HeldBlock(), DefaultBlock());
    EXPECT_FALSE(SavePreferences());
    EXPECT_TRUE(fs::is_directory(fs::path(root.Root()) / "VantaroLocalPref.bin"));
}

} // namespace
