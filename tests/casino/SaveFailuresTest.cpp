#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "casino/BDKClient.h"
#include "casino/LocalPreferences.h"
#include "casino/PlayerProfile.h"
#include "casino/SaveFailures.h"
#include "tests/support/TestPlatform.h"

namespace {

namespace fs = std::filesystem;

// Each file is made unwritable in a way that holds for root too: its folder is a regular file, or the
// file's own name is taken by a folder.
struct Case {
    const char* name;
    std::string blockedPath; // relative to the root
    bool blockWithFolder;    // a folder where the file goes; otherwise a file where its folder goes
    std::function<bool()> save;
    std::string text;
};

class SaveFailures : public ::testing::TestWithParam<Case> {
  protected:
    void SetUp() override {
        ForgetSaveFailures();
        *CurrentProfile = PlayerProfile();
        CurrentProfile->playerId = 7;
        SetProfileText(CurrentProfile->fileStem, "Ann7");
        SetProfileText(CurrentProfile->firstName, "Ann");
    }
    void TearDown() override {
        *CurrentProfile = PlayerProfile();
        ForgetSaveFailures();
    }
    void Block(const Case& c) const {
        fs::remove_all(fs::path(root.Root()) / c.blockedPath);
        if (c.blockWithFolder)
            root.MakeFolder(c.blockedPath);
        else
            root.WriteFile(c.blockedPath, "not a folder");
    }
    void Unblock(const Case& c) const {
        fs::remove_all(fs::path(root.Root()) / c.blockedPath);
        if (!c.blockWithFolder) root.MakeFolder(c.blockedPath);
    }

    HeadlessPlatform platform;
    TempGameRoot root;
};

TEST_P(SaveFailures, TheFirstFailureIsShownOnceUntilASaveWorksAgain) {
    const Case& c = GetParam();
    const std::pair<std::string, std::string> box{"Save Error", c.text};
    Block(c);
    EXPECT_FALSE(c.save());
    EXPECT_EQ(platform.messageBoxes, (std::vector{box}));
    // Later failures of the same file go to the debug log only.
    EXPECT_FALSE(c.save());
    EXPECT_FALSE(c.save());
    EXPECT_EQ(platform.messageBoxes, (std::vector{box}));
    // A save that works clears the state: the next failure is shown again.
    Unblock(c);
    EXPECT_TRUE(c.save());
    EXPECT_EQ(platform.messageBoxes, (std::vector{box}));
    Block(c);
    EXPECT_FALSE(c.save());
    EXPECT_EQ(platform.messageBoxes, (std::vector{box, box}));
}

INSTANTIATE_TEST_SUITE_P(
    EveryFile, SaveFailures,
    ::testing::Values(Case{"Player", "SavedData/Vantaro", false, [] { return CurrentProfile->Save() == 1; },
                           "The player file could not be saved: not a directory"},
                      Case{"Statistics", "Stats", false,
                           [] { return TheBDKClient->WriteMachineStatistics(3, MachineStatisticsRecord{}); },
                           "The statistics file could not be saved: not a directory"},
                      Case{"Preferences", "VantaroLocalPref.bin", true, [] { return SavePreferences(); },
                           "The preferences file could not be saved: is a directory"},
                      Case{"LastPlayer", "VantaroLastPlayerInfo.cfg", true,
                           [] { return WriteLastPlayerFile(*CurrentProfile); },
                           "The last player file could not be saved: is a directory"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Each file has its own state: a failure of one does not silence another.
TEST(SaveFailuresOfSeveralFiles, EachFileIsShownOnItsOwn) {
    HeadlessPlatform platform;
    TempGameRoot root;
    ForgetSaveFailures();
    *CurrentProfile = PlayerProfile();
    SetProfileText(CurrentProfile->fileStem, "Ann7");
    root.MakeFolder("VantaroLocalPref.bin");
    fs::remove_all(fs::path(root.Root()) / "SavedData/Vantaro");
    root.WriteFile("SavedData/Vantaro", "not a folder");
    EXPECT_FALSE(SavePreferences());
    EXPECT_EQ(CurrentProfile->Save(), 0);
    EXPECT_FALSE(SavePreferences());
    EXPECT_EQ(CurrentProfile->Save(), 0);
    using Box = std::pair<std::string, std::string>;
    EXPECT_EQ(platform.messageBoxes,
              (std::vector<Box>{{"Save Error", "The preferences file could not be saved: is a directory"},
                                {"Save Error", "The player file could not be saved: not a directory"}}));
    *CurrentProfile = PlayerProfile();
    ForgetSaveFailures();
}

} // namespace
