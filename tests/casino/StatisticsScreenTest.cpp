/*
 * Tests the manager's statistics screen and the info panel drawn below a machine. SetUp gives the
 * manager a builder that makes StatsMachine objects: each one counts itself in alive, loads its
 * record when built, and shows the first word of the shown balance as row 0. ShownSpins therefore
 * reveals which record and which balance block the screen is on. Records are written through
 * TheBDKClient into a temporary game root. Presses go through HandleStatisticsClick at fixed
 * coordinates taken from the button rects set in SetUp. Checks that alive is back to 0 show that
 * every machine built to read a record was deleted again.
 */
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "casino/BDKClient.h"
#include "casino/CasinoGameClass.h"
#include "casino/GameManager.h"
#include "casino/ListBoxClass.h"
#include "casino/MachineTable.h"
#include "casino/PlayerProfile.h"
#include "media/FontClass.h"
#include "media/ZandorSurface.h"
#include "platform/Display.h"
#include "platform/Input.h"
#include "tests/casino/FakeScreens.h"
#include "tests/media/PsdFixture.h"
#include "tests/support/TestPlatform.h"

namespace {

// Returns the title at the table position whose id matches; an id that is not in GameIds gives "".
const char* TitleOf(int gameId) {
    for (int position = 0; position < kMachineTableRows; ++position)
        if (GameIds[position] == gameId) return GameTitles[position];
    return "";
}

// A machine as the statistics screen sees it: it reads its record when built and writes the shown
// balance's first word as its one row.
class StatsMachine : public CasinoGameClass {
  public:
    // Raising the shared counter and loading the record in the constructor means that building a
    // machine is enough to read its statistics.
    StatsMachine(int id, BDKClient* client, int& alive) : CasinoGameClass(client, 0), alive(alive) {
        gameId = id;
        ++alive;
        LoadMachineStatistics();
    }
    ~StatsMachine() override { --alive; }
    // Row 0 holds "Spins" and then the first word of the block picked by balanceMode; a null
    // record shows 0. Only row 0 is set, so Cell(0, 1) is the number.
    void FillStatisticsPanel(ListBoxClass* list, const MachineStatisticsRecord* record) override {
        ListBoxCell row[4] = {};
        std::snprintf(row[0].text, sizeof row[0].text, "Spins");
        std::snprintf(row[1].text, sizeof row[1].text, "%u",
                      record ? record->Block(balanceMode).words[0] : 0u);
        list->SetRow(0, row);
    }
    bool HasMachineStatistics() override { return true; }
    const char* GetTitle() override { return TitleOf(gameId); }
    void Draw(int) override {}
    void LoadSounds() override {}
    void UnloadSounds() override {}
    void ResetSessionStatistics() override {}

  private:
    int& alive;
};

// Spins recorded for a machine: DreamWorld and RealWorld.
MachineStatisticsRecord Spins(uint32_t dreamWorld, uint32_t realWorld) {
    MachineStatisticsRecord record{};
    // Block 1 is DreamWorld and block 0 is RealWorld, so Spins(12, 34) shows 12 on the DreamWorld
    // tab.
    record.Block(1).words[0] = dreamWorld;
    record.Block(0).words[0] = realWorld;
    // A nonzero further byte lets the reset test show that reset clears more than the two balance
    // words.
    record.furtherBytes[3] = 9;
    return record;
}

class StatisticsScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        *CurrentProfile = PlayerProfile();
        SetProfileText(CurrentProfile->firstName, "Ann");
        CurrentProfile->playerId = 0x1234abcd;
        // Ids in withoutClass get nullptr, as if no class existed for them; the other two builders
        // are left empty.
        manager =
            std::make_unique<GameManager>(GameBuilders{[this](int id, BDKClient* client) -> CasinoGameClass* {
                                                           if (withoutClass.count(id)) return nullptr;
                                                           return new StatsMachine(id, client, alive);
                                                       },
                                                       nullptr, nullptr});
        // Fonts and lists must exist before the screen opens, because ShownSpins reads
        // statisticsList.
        manager->LoadFonts();
        manager->CreateLists();
        // The buttons as the display start-up places them.
        manager->closeRect = {115, 510, 118, 89};
        // Each rect is x, y, width, height; for example, previous covers 265 to 353 and 510 to
        // 566.
        manager->previousRect = {265, 510, 88, 56};
        manager->nextRect = {447, 510, 88, 56};
        manager->resetRect = {567, 510, 118, 89};
    }
    void TearDown() override {
        manager.reset();
        *CurrentProfile = PlayerProfile();
        // DrawsHeadingHoverAndTab moves the global mouse, so the input record is reset for the
        // next test.
        GetInputRecord() = InputRecord();
    }
    std::string ShownSpins() const {
        return manager->statisticsList->IsEmpty() ? "" : manager->statisticsList->Cell(0, 1).text;
    }
    int ShownId() const { return manager->statisticsGameId; }
    void Press(int x, int y) { manager->HandleStatisticsClick(x, y); }
    void Previous() { Press(265, 510); }
    // Next starts at 447, 510 and is 88 by 56, so 535, 566 sits exactly on x + w and y + h.
    void Next() { Press(535, 566); } // the far corner counts
    void Reset() { Press(600, 550); }

    HeadlessPlatform platform;
    TempGameRoot root;
    std::set<int> withoutClass;
    int alive = 0;
    std::vector<std::string> log; // outlives the manager, which deletes its screen
    std::unique_ptr<GameManager> manager;
};

// The record is written before the screen opens, and the screen starts on DreamWorld, so the first
// machine shows the 12 from block 1.
TEST_F(StatisticsScreen, OpensOnTheFirstMachineInTitleOrder) {
    const int first = GameIds[SortedGameList[0]];
    ASSERT_TRUE(TheBDKClient->WriteMachineStatistics(static_cast<uint16_t>(first), Spins(12, 34)));
    manager->OpenStatisticsScreen();
    EXPECT_EQ(manager->statisticsOpen, 1);
    EXPECT_EQ(manager->statisticsLastIndex, 75);
    EXPECT_EQ(ShownId(), first);
    EXPECT_STREQ(manager->statisticsTitle, TitleOf(first));
    EXPECT_EQ(ShownSpins(), "12");
    EXPECT_EQ(alive, 0); // the machine built to read the record is gone again
    // The 76 machines, without the more-machines row and the row that has no machine.
    std::set<int> ids(manager->statisticsGameIds, manager->statisticsGameIds + 76);
    EXPECT_EQ(ids.size(), 76u);
    EXPECT_FALSE(ids.count(kMoreMachinesGameId) || ids.count(kRetiredGameId));
    EXPECT_EQ(manager->statisticsGameIds[76], kNoGameId);
}

// From index 0, Previous wraps to statisticsLastIndex (75), and Next from 75 wraps back to 0.
TEST_F(StatisticsScreen, PreviousAndNextWrapAround) {
    manager->OpenStatisticsScreen();
    Previous();
    EXPECT_EQ(manager->statisticsIndex, 75);
    EXPECT_EQ(ShownId(), manager->statisticsGameIds[75]);
    EXPECT_STREQ(manager->statisticsTitle, TitleOf(manager->statisticsGameIds[75]));
    Next();
    EXPECT_EQ(manager->statisticsIndex, 0);
    Next();
    EXPECT_EQ(manager->statisticsIndex, 1);
    EXPECT_EQ(ShownId(), manager->statisticsGameIds[1]);
    EXPECT_EQ(manager->statisticsOpen, 1);
    EXPECT_EQ(alive, 0);
}

// The record is written after the machine is already shown, so only Previous and then Next reload
// it and show 5. The record is prefilled with ones before LoadMachineStatistics, so the memcmp
// passes only if the load wrote zeros over every byte.
TEST_F(StatisticsScreen, ResetMachineShowsZerosWhenShownAgain) {
    manager->OpenStatisticsScreen();
    Next();
    const auto id = static_cast<uint16_t>(ShownId());
    ASSERT_TRUE(TheBDKClient->WriteMachineStatistics(id, Spins(5, 6)));
    Previous();
    Next();
    EXPECT_EQ(ShownSpins(), "5");
    Reset();
    EXPECT_EQ(ShownSpins(), "0");
    Previous();
    Next();
    EXPECT_EQ(ShownId(), id);
    EXPECT_EQ(ShownSpins(), "0");
    // Both balances and the further bytes are gone from the file.
    MachineStatisticsRecord record = Spins(1, 1);
    const MachineStatisticsRecord zero{};
    LoadMachineStatistics(id, record);
    EXPECT_EQ(std::memcmp(&record, &zero, sizeof record), 0);
}

TEST_F(StatisticsScreen, BalanceTabKeepsTheMachineAndShowsTheOtherBlock) {
    manager->OpenStatisticsScreen();
    Next();
    ASSERT_TRUE(TheBDKClient->WriteMachineStatistics(static_cast<uint16_t>(ShownId()), Spins(7, 8)));
    const int id = ShownId();
    struct Step {
        int x, y;
        uint8_t dreamWorld;
        const char* spins;
    };
    // Only the tab of the balance not shown answers; a press on the shown one reaches the list.
    const Step steps[] = {{115, 469, 1, "7"}, {686, 508, 0, "8"}, {407, 469, 0, "8"}, {394, 508, 1, "7"}};
    Previous();
    Next();
    for (const Step& s : steps) {
        Press(s.x, s.y);
        EXPECT_EQ(manager->statisticsShowDreamWorld, s.dreamWorld) << s.x;
        EXPECT_EQ(ShownSpins(), s.spins) << s.x;
        EXPECT_EQ(ShownId(), id);
    }
    EXPECT_FALSE(manager->HandleStatisticsClick(115, 469)); // beside the list: not taken
}

TEST_F(StatisticsScreen, CloseAndReopen) {
    manager->OpenStatisticsScreen();
    Next();
    // This press also switches to RealWorld. The close press at 233, 599 is close's far corner,
    // 115 + 118 and 510 + 89.
    Press(500, 480); // to the RealWorld tab
    EXPECT_TRUE(manager->HandleStatisticsClick(233, 599));
    EXPECT_EQ(manager->statisticsOpen, 0);
    EXPECT_TRUE(manager->statisticsList->IsEmpty());
    manager->OpenStatisticsScreen();
    EXPECT_EQ(manager->statisticsIndex, 0); // back to the first machine, still on RealWorld
    EXPECT_EQ(manager->statisticsShowDreamWorld, 0);
    EXPECT_FALSE(manager->statisticsList->IsEmpty());
}

TEST_F(StatisticsScreen, PressesElsewhereGoToTheList) {
    manager->OpenStatisticsScreen();
    EXPECT_TRUE(manager->HandleStatisticsClick(200, 100));
    // At x 20 the press lies outside the list, so it is not taken and the screen stays open.
    EXPECT_FALSE(manager->HandleStatisticsClick(20, 100));
    EXPECT_EQ(manager->statisticsOpen, 1);
}

TEST_F(StatisticsScreen, IdsWithoutAMachineOnlyChangeTheHeading) {
    // Id 3 has no class. The other ids in the loop are not in the table or have no machine, and
    // all of them must leave the list's earlier row as it was.
    withoutClass = {3};
    manager->OpenStatisticsScreen();
    const std::string spins = ShownSpins();
    ASSERT_FALSE(spins.empty());
    for (int id : {kRetiredGameId, 3, 77, 100, 9999, -1}) {
        std::snprintf(manager->statisticsTitle, sizeof manager->statisticsTitle, "before");
        manager->ShowMachineStatistics(id);
        EXPECT_STREQ(manager->statisticsTitle, "Missing local constructor for this game") << id;
        EXPECT_EQ(ShownSpins(), spins);
    }
    EXPECT_EQ(alive, 0);
}

TEST_F(StatisticsScreen, DrawsHeadingHoverAndTab) {
    // The font is built from a solid 256 by 96 picture with 16 by 16 glyphs. A heading of n
    // characters centred on 400 therefore starts at x 400 - n * 8.
    root.WriteFile("Gfx/Blocks.psd", PsdFixture::Solid(256, 96, 255, 255, 255, 255).Build());
    delete manager->largeFont;
    manager->largeFont = new FontClass();
    manager->largeFont->Init(16, 16, "..\\Gfx\\Blocks.psd", 16, nullptr, 96, 32);
    // Each picture is 20 by 10 pixels of one colour, given in BGRA byte order. Sampling a rect's
    // top-left pixel shows which picture, if any, was drawn there.
    auto solid = [](uint8_t r, uint8_t g, uint8_t b) {
        std::vector<uint8_t> bgra;
        for (int i = 0; i < 20 * 10; ++i)
            bgra.insert(bgra.end(), {b, g, r, 255});
        auto* picture = new ZandorSurface();
        picture->CreateFromPixels(20, 10, false, 4, bgra.data());
        return picture;
    };
    manager->closeHover = solid(255, 0, 0);
    manager->nextHover = solid(0, 255, 0);
    manager->dreamWorldTab = solid(0, 0, 255);
    manager->realWorldTab = solid(255, 255, 0);
    manager->OpenStatisticsScreen();
    GetInputRecord().mouseX = 500;
    // The mouse at 500, 520 lies inside next (447 to 535) but not close (115 to 233), so only
    // next's hover is drawn.
    GetInputRecord().mouseY = 520;

    // The white fill makes anything left undrawn read 0xFFFFFF; pixel masks off the top byte.
    FillScreenRect(0, 0, kScreenWidth, kScreenHeight, 255, 255, 255);
    manager->DrawStatisticsScreen();
    auto pixel = [&](int x, int y) { return platform.PixelAt(x, y) & 0xFFFFFF; };
    // "<title> (DreamWorld)" in black, centred on x 400 from y 38.
    std::string heading = std::string(TitleOf(ShownId())) + " (DreamWorld)";
    const int left = 400 - static_cast<int>(heading.size()) * 16 / 2;
    EXPECT_EQ(pixel(left, 38), 0u);
    EXPECT_EQ(pixel(left - 1, 38), 0xFFFFFFu);
    EXPECT_EQ(pixel(left, 37), 0xFFFFFFu);
    EXPECT_EQ(pixel(447, 510), 0x00FF00u); // the mouse is over next only
    EXPECT_EQ(pixel(115, 510), 0xFFFFFFu);
    EXPECT_EQ(pixel(115, 469), 0x0000FFu);
    EXPECT_EQ(pixel(407, 469), 0xFFFFFFu);

    Press(500, 480);
    FillScreenRect(0, 0, kScreenWidth, kScreenHeight, 255, 255, 255);
    manager->DrawStatisticsScreen();
    heading = std::string(TitleOf(ShownId())) + " (RealWorld)";
    EXPECT_EQ(pixel(400 - static_cast<int>(heading.size()) * 16 / 2, 38), 0u);
    EXPECT_EQ(pixel(115, 469), 0xFFFFFFu);
    EXPECT_EQ(pixel(407, 469), 0xFFFF00u);
}

class TabbedScreen : public RecordingScreen {
  public:
    using RecordingScreen::RecordingScreen;
    // Records the mode it was asked to draw, so the info panel test can see which tab the manager
    // requested.
    void DrawInfoPanelTab(int mode) override { Record("DrawInfoPanelTab(" + std::to_string(mode) + ")"); }
};

// The info panel under a machine: its live statistics on the statistics tab, else a notice.
TEST_F(StatisticsScreen, InfoPanelShowsTheOnlineNoticeOnOtherTabsEveryFrame) {
    // The recording screen is installed directly as the current screen and writes into the
    // fixture's log. Mode 4 is set again on every frame, and the row count stays at 2, so the
    // notice is rebuilt each frame rather than piling up. With mode 2, the screen draws tab 2 and
    // then fills the panel with a null record.
    manager->currentScreen = new TabbedScreen(log, "machine");
    for (int frame = 0; frame < 3; ++frame) {
        manager->infoPanelMode = 4;
        manager->DrawInfoPanel();
        ASSERT_EQ(manager->infoPanel->RowCount(), 2);
        EXPECT_STREQ(manager->infoPanel->Cell(0, 0).text, "This function is only available");
        EXPECT_STREQ(manager->infoPanel->Cell(1, 0).text, "during online play.");
        EXPECT_EQ(manager->infoPanel->Cell(1, 0).colour, 0xFFFFFFu);
        EXPECT_STREQ(manager->infoPanel->Cell(1, 1).text, "");
    }
    manager->infoPanelMode = 2;
    log.clear();
    manager->DrawInfoPanel();
    EXPECT_EQ(log,
              (std::vector<std::string>{"machine.DrawInfoPanelTab(2)", "machine.FillStatisticsPanel(null)"}));
}

} // namespace
