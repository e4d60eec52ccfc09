// The statistics screen builds each machine to read and show its record; looking must write nothing.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ScreenFactory.h"
#include "casino/BDKClient.h"
#include "casino/GameManager.h"
#include "casino/ListBoxClass.h"
#include "casino/PlayerProfile.h"
#include "platform/Files.h"
#include "tests/support/TestPlatform.h"

namespace {

namespace fs = std::filesystem;

const char* const StatsFile = "Stats/Ann.1234abcd.raw";

class StatisticsLook : public ::testing::Test {
  protected:
    // Reset the shared profile before filling it, so no earlier test leaks in; the first name and
    // id set here match the Ann.1234abcd name in StatsFile.
    void SetUp() override {
        *CurrentProfile = PlayerProfile();
        SetProfileText(CurrentProfile->firstName, "Ann");
        CurrentProfile->playerId = 0x1234abcd;
        // Fonts and lists are loaded before any screen is opened.
        manager.LoadFonts();
        manager.CreateLists();
    }
    // CurrentProfile is global, so it is reset again to leave later tests a default profile.
    void TearDown() override { *CurrentProfile = PlayerProfile(); }

    // Every machine in turn, in both balances: the number of bets each one shows.
    std::vector<std::string> LookAtEveryMachine() {
        std::vector<std::string> shown;
        manager.OpenStatisticsScreen();
        // DreamWorld (1) is looked at before RealWorld (0); the expected list is built in that
        // order.
        for (uint8_t dreamWorld : {1, 0}) {
            manager.statisticsShowDreamWorld = dreamWorld;
            for (int index = 0; index <= manager.statisticsLastIndex; ++index) {
                // Clearing first means an empty list after ShowMachineStatistics gives "" rather
                // than the previous machine's rows.
                manager.statisticsList->Clear();
                manager.ShowMachineStatistics(manager.statisticsGameIds[index]);
                // Cell (2, 1) holds the bet count; for id 5 it shows "105" in DreamWorld and "305"
                // in RealWorld.
                shown.push_back(manager.statisticsList->IsEmpty() ? ""
                                                                  : manager.statisticsList->Cell(2, 1).text);
            }
        }
        return shown;
    }

    // Members are built in declaration order, so the platform and temp root exist before the
    // manager.
    HeadlessPlatform platform;
    TempGameRoot root;
    GameManager manager{MakeGameBuilders()};
};

TEST_F(StatisticsLook, ShowsEachRecordAndLeavesTheFileAsItWas) {
    std::vector<std::string> expected[2];
    manager.BuildStatisticsGameList();
    // The comparison at the end needs statisticsLastIndex to be 75, giving 76 machines per
    // balance.
    for (int index = 0; index < 76; ++index) {
        const int id = manager.statisticsGameIds[index];
        MachineStatisticsRecord record{};
        record.Block(1).words[0] = static_cast<uint32_t>(100 + id); // DreamWorld bets
        record.Block(0).words[0] = static_cast<uint32_t>(300 + id); // RealWorld bets
        ASSERT_TRUE(TheBDKClient->WriteMachineStatistics(static_cast<uint16_t>(id), record));
        expected[0].push_back(std::to_string(100 + id));
        expected[1].push_back(std::to_string(300 + id));
    }
    // Gives one list: the 76 DreamWorld counts followed by the 76 RealWorld counts.
    expected[0].insert(expected[0].end(), expected[1].begin(), expected[1].end());
    // The bytes and stamp are taken after the writes but before looking.
    const std::vector<uint8_t> bytes = root.ReadFile(StatsFile);
    GameFileStamp before, after;
    ASSERT_TRUE(StampGameFile(std::string("..\\") + StatsFile, before));

    EXPECT_EQ(LookAtEveryMachine(), expected[0]);
    EXPECT_EQ(root.ReadFile(StatsFile), bytes);
    ASSERT_TRUE(StampGameFile(std::string("..\\") + StatsFile, after));
    EXPECT_EQ(after, before); // not even rewritten with the same bytes
}

TEST_F(StatisticsLook, AMissingOrShortFileIsNeitherMadeNorGrown) {
    struct Case {
        const char* name;
        bool present;
        size_t records;
    } cases[] = {{"missing", false, 0}, {"one record", true, 1}, {"empty", true, 0}};
    for (const Case& c : cases) {
        // Removing the file first keeps each case from inheriting the last one's file.
        fs::remove(fs::path(root.Root()) / StatsFile);
        if (c.present) root.WriteFile(StatsFile, std::vector<uint8_t>(c.records * 768, 0));
        for (const std::string& shown : LookAtEveryMachine())
            EXPECT_EQ(shown, "0") << c.name;
        // Looking must not create a missing file or delete a present one.
        EXPECT_EQ(root.Exists(StatsFile), c.present) << c.name;
        if (c.present) {
            EXPECT_EQ(root.ReadFile(StatsFile).size(), c.records * 768) << c.name;
        }
    }
}

} // namespace
