/*
 * Tests the defaults of the casino screen base class through a minimal subclass that overrides
 * only the pure virtual slots. They cover the fields a fresh screen starts with and every base
 * answer to input, drawing and query calls. They also check how Update, GetLoadProgress and
 * IsLoaded relate to the load progress, and that statistics are offered only while available.
 * Profile getters are shown to read shared global state on each call. Loading and unloading the
 * fonts are checked against a headless platform. A last test checks entries of the standard font
 * width tables.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "casino/BDKClient.h"
#include "casino/CasinoGameClass.h"
#include "casino/ListBoxClass.h"
#include "casino/PlayerProfile.h"
#include "casino/StandardFonts.h"
#include "media/FontClass.h"
#include "tests/support/TestPlatform.h"

namespace {

// Only what every concrete screen must supply; everything else is the base's.
class PlainScreen : public CasinoGameClass {
  public:
    // The tests below expect client to equal TheBDKClient after this constructor.
    PlainScreen() : CasinoGameClass(TheBDKClient, 0) {}
    void FillStatisticsPanel(ListBoxClass*, const MachineStatisticsRecord*) override {}
    void Draw(int) override {}
    void LoadSounds() override {}
    void UnloadSounds() override {}
    void ResetSessionStatistics() override {}
    const char* GetTitle() override { return "Plain"; }
    // Counting calls lets UpdateAnimatesOnce see whether the base Update reaches Animate.
    void Animate() override { ++animations; }

    int animations = 0;
};

TEST(CasinoGameClass, ConstructionClearsWhatTheSubclassesMayLeaveUnset) {
    PlainScreen screen;
    EXPECT_EQ(screen.client, TheBDKClient);
    EXPECT_EQ(screen.loadProgress, 0);
    EXPECT_EQ(screen.statisticsAvailable, 1);
    EXPECT_EQ(screen.gameId, 0);
    MachineStatisticsRecord zero{};
    // Compares raw bytes against a value-initialized record, so every field of statistics must
    // start at zero.
    EXPECT_EQ(std::memcmp(&screen.statistics, &zero, sizeof zero), 0);
    EXPECT_EQ(screen.smallFont, nullptr);
    EXPECT_EQ(screen.largeFont, nullptr);
    EXPECT_EQ(screen.narrowFont, nullptr);
}

TEST(CasinoGameClass, BaseAnswersOfEverySlot) {
    PlainScreen screen;
    // Both out bytes start at 7 so that any write by a handler, even of zero, shows up.
    uint8_t outA = 7, outB = 7;
    int mode = 2;
    screen.SetRenderer(nullptr);
    EXPECT_EQ(screen.GetAmbienceKind(), 0);
    // Whatever the base creates is deleted so the test does not leak; deleting a null result does
    // nothing.
    delete screen.CreateStatisticsPanel(nullptr);
    EXPECT_FALSE(screen.HandleMouseDown(1, 2, &outA, &outB));
    EXPECT_FALSE(screen.HandleMouseMove(1, 2));
    screen.HandleMouseHeld(1, 2);
    EXPECT_FALSE(screen.HandleMouseUp(1, 2));
    EXPECT_FALSE(screen.HandleMouseWheel(1, 2, -1));
    EXPECT_FALSE(screen.HandleChar('a', 1, 2, &outA, &outB));
    EXPECT_FALSE(screen.HandleKeyDown(0x20, 1, 2));
    EXPECT_FALSE(screen.HandleKeyUp(0x20, 1, 2));
    EXPECT_EQ(outA, 7); // only the right press touches its out byte
    EXPECT_FALSE(screen.HandleRightMouseDown(1, 2, &outA, &outB));
    // The right press writes 0 to its first out byte and leaves the second one at 7.
    EXPECT_EQ(outA, 0);
    EXPECT_EQ(outB, 7);
    EXPECT_FALSE(screen.HandleInfoPanelClick(1, 2, &mode));
    // A click the base does not take leaves the mode as it was.
    EXPECT_EQ(mode, 2);
    screen.DrawInfoPanelTab(2);
    screen.DrawOverlay();
    screen.DrawCursor();
    screen.DeleteCurrentPlayer();
    EXPECT_TRUE(screen.ShowsInfoPanel());
    EXPECT_TRUE(screen.CanLeave());
    EXPECT_TRUE(screen.UsesStandardCursor());
    EXPECT_FALSE(screen.HasMachineStatistics());
    EXPECT_FALSE(screen.HasOwnCursor());
    EXPECT_FALSE(screen.IsInBonusState());
    EXPECT_FALSE(screen.IsPayTableShown());
}

TEST(CasinoGameClass, UpdateAnimatesOnce) {
    PlainScreen screen;
    screen.Update(0);
    EXPECT_EQ(screen.animations, 1);
}

// Tracing the loop: 99 and 101 both give false and only 100 gives true, so IsLoaded tests equality
// rather than reaching at least 100.
TEST(CasinoGameClass, LoadedMeansProgressOfExactlyOneHundred) {
    PlainScreen screen;
    for (int progress : {0, 99, 100, 101}) {
        screen.loadProgress = progress;
        EXPECT_EQ(screen.GetLoadProgress(), progress);
        EXPECT_EQ(screen.IsLoaded(), progress == 100) << progress;
    }
}

TEST(CasinoGameClass, StatisticsAreOfferedOnlyWhileAvailable) {
    PlainScreen screen;
    EXPECT_EQ(screen.GetMachineStatistics(), &screen.statistics);
    screen.statisticsAvailable = 0;
    EXPECT_EQ(screen.GetMachineStatistics(), nullptr);
}

TEST(CasinoGameClass, BalancesAndNameAreReadFromTheProfileAtEveryCall) {
    PlainScreen screen;
    // CurrentProfile is global and shared by every test, so it is copied here and restored at the
    // end; a failing EXPECT does not abort, so the restore still runs.
    PlayerProfile saved = *CurrentProfile;
    CurrentProfile->dreamWorldBalance = 123456;
    CurrentProfile->realWorldBalance = 789;
    CurrentProfile->vipPoints = 42;
    SetProfileText(CurrentProfile->firstName, "Ada");
    EXPECT_EQ(screen.GetDreamWorldBalance(), 123456);
    EXPECT_EQ(screen.GetRealWorldBalance(), 789);
    EXPECT_EQ(screen.GetVipPoints(), 42);
    EXPECT_STREQ(screen.GetPlayerName(), "Ada");
    // Changing the profile after the first read and seeing the new value proves the screen keeps
    // no copy.
    CurrentProfile->realWorldBalance = 5;
    EXPECT_EQ(screen.GetRealWorldBalance(), 5);
    *CurrentProfile = saved;
}

TEST(CasinoGameClass, LoadGraphicsMakesTheThreeFontsAndUnloadFreesThem) {
    // Declared before the screen so they are destroyed after it, since locals are destroyed in
    // reverse order.
    HeadlessPlatform platform;
    TempGameRoot root;
    PlainScreen screen;
    screen.LoadGraphics();
    EXPECT_EQ(screen.loadProgress, 0); // the fonts are not a loading step of their own
    ASSERT_NE(screen.largeFont, nullptr);
    ASSERT_NE(screen.smallFont, nullptr);
    ASSERT_NE(screen.narrowFont, nullptr);
    struct Expect {
        FontClass* font;
        int cellWidth, height, widthOfA, widthOfSpace;
    };
    // Each row gives cell width, height, width of 'A' and width of a space; in the narrow font the
    // space (8) is wider than 'A' (7).
    const Expect fonts[] = {{screen.largeFont, 16, 16, 11, 5},
                            {screen.smallFont, 12, 12, 8, 3},
                            {screen.narrowFont, 8, 16, 7, 8}};
    for (const Expect& e : fonts) {
        EXPECT_EQ(e.font->GetCellWidth(), e.cellWidth);
        EXPECT_EQ(e.font->GetHeight(), e.height);
        EXPECT_EQ(e.font->GetCharWidth('A'), e.widthOfA);
        EXPECT_EQ(e.font->GetCharWidth(' '), e.widthOfSpace);
    }
    // The missing pictures are reported and the screen goes on.
    EXPECT_EQ(platform.messageBoxes.size(), 3u);
    screen.UnloadGraphics();
    EXPECT_EQ(screen.largeFont, nullptr);
    EXPECT_EQ(screen.smallFont, nullptr);
    EXPECT_EQ(screen.narrowFont, nullptr);
    // A second unload runs with all three fonts already null and must not fail.
    screen.UnloadGraphics(); // nothing left to free
}

TEST(StandardFonts, SmallFontHasGlyphsOnlyWhereItsTableSaysSo) {
    // Counts the entries with a nonzero width; the expected total is 101.
    int withWidth = 0;
    for (int32_t width : kSmallFont12x12Widths)
        withWidth += width != 0;
    EXPECT_EQ(withWidth, 97 + 4);
    // Each pair of checks lands on either side of a boundary, one entry at zero and its neighbour
    // with a width.
    EXPECT_EQ(kSmallFont12x12Widths[29], 0);
    EXPECT_EQ(kSmallFont12x12Widths[30], 8);
    EXPECT_EQ(kSmallFont12x12Widths[126], 8);
    EXPECT_EQ(kSmallFont12x12Widths[127], 0);
    EXPECT_EQ(kSmallFont12x12Widths[168], 8);
    EXPECT_EQ(kSmallFont12x12Widths[219], 12);
    // The two Arial tables are indexed by character code minus 32, so 127 - 32 is the entry for
    // code 127 and 'W' - 32 the entry for 'W'.
    EXPECT_EQ(kArialFont16x16Widths[127 - 32], 0);
    EXPECT_EQ(kArialFont8x16Widths[127 - 32], 0);
    EXPECT_EQ(kArialFont16x16Widths['W' - 32], 14);
}

} // namespace
