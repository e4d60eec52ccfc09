/*
 * Checks what GameManager draws into the back surface in one frame, using a headless platform and
 * fake screen builders. The fixture builds the manager from FakeBuilders. Each test gives the
 * manager pictures or a list, switches to fake screen 5 where one is needed, clears the back
 * surface and draws. It then reads single pixels or the fake's call log. The tests cover how long
 * the loading bar is and where its cap goes, which cursor is drawn for a screen's choices, and
 * what the info panel is filled with.
 */
#include <gtest/gtest.h>

#include <vector>

#include "casino/GameManager.h"
#include "casino/ListBoxClass.h"
#include "media/ZandorSurface.h"
#include "platform/Display.h"
#include "platform/Input.h"
#include "platform/PixelFormat.h"
#include "tests/casino/FakeScreens.h"
#include "tests/support/TestPlatform.h"

namespace {

// An opaque picture of one colour.
ZandorSurface* Solid(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
    // Three bytes per pixel in blue, green, red order, matching the 3 passed to CreateFromPixels
    // below.
    std::vector<uint8_t> pixels;
    for (int i = 0; i < width * height; ++i)
        pixels.insert(pixels.end(), {b, g, r});
    auto* surface = new ZandorSurface();
    surface->CreateFromPixels(width, height, false, 3, pixels.data());
    return surface;
}

class FrameDrawing : public ::testing::Test {
  protected:
    // Members are built in declaration order, so fake already exists when fake.Make() is called
    // here, and platform is built before both and destroyed after them.
    FrameDrawing() : manager(fake.Make()) {
        // The expected colours are packed in the same 32-bit format that PixelAt reports, so they
        // compare directly.
        red = MakePixelFormat32().Pack(255, 0, 0);
        green = MakePixelFormat32().Pack(0, 255, 0);
        white = MakePixelFormat32().Pack(255, 255, 255);
    }

    HeadlessPlatform platform;
    FakeBuilders fake;
    GameManager manager;
    uint32_t red, green, white;
};

TEST_F(FrameDrawing, LoadingBarGrowsWithTheProgressAndEndsInItsCap) {
    manager.loadingBar = Solid(200, 10, 255, 0, 0);
    manager.loadingBarEnd = Solid(5, 10, 0, 255, 0);
    struct Case {
        int percent;
        int barEnd;   // first column after the bar, 100 when none is drawn
        int capStart; // -1: no cap
    };
    // W = 200: length = 2 x percent, shown = min(180, length), nothing below 20 pixels.
    const Case cases[] = {{5, 100, -1}, {9, 100, -1}, {10, 120, 120}, {50, 200, 200}, {100, 300, 280}};
    // The back surface is cleared at the start of each case, so a longer bar from an earlier case
    // cannot leave red pixels behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * kScreenHeight, 0);
        manager.DrawLoadingScreen(c.percent);
        // Scanning 95..309 covers five columns left of the bar's start at 100 and ten past the
        // longest bar's end at 300.
        for (int x = 95; x < 310; ++x) {
            uint32_t expected = 0;
            // The cap is checked first because it lies over the bar. For 100 percent the length is
            // 200, so the bar covers 100..299 and the cap is drawn at 100 + 180 = 280, covering
            // 280..284. For 9 percent the length is 18, which is under 20, so nothing is drawn.
            if (c.capStart >= 0 && x >= c.capStart && x < c.capStart + 5)
                expected = green;
            else if (x >= 100 && x < c.barEnd)
                expected = red;
            ASSERT_EQ(platform.PixelAt(x, 553), expected) << x;
        }
        // Rows 548 and 559 stay empty, so the 10-pixel-high bar must sit exactly on rows 549..558,
        // which includes the sampled row 553.
        EXPECT_EQ(platform.PixelAt(150, 548), 0u);
        EXPECT_EQ(platform.PixelAt(150, 559), 0u);
    }
}

TEST_F(FrameDrawing, TheCursorFollowsTheScreensChoice) {
    manager.cursorPicture = Solid(4, 4, 255, 255, 255);
    fake.knownIds = {5};
    // The pointer is at (300, 200). Pixel (301, 201), one step in from there, shows whether the 4
    // x 4 white picture was drawn.
    GetInputRecord().mouseX = 300;
    GetInputRecord().mouseY = 200;
    struct Case {
        const char* name;
        bool screen, loaded, standard, own;
        bool pictureDrawn, ownDrawn;
    };
    // The manager's own picture is drawn only with no screen, or for a loaded screen that asks for
    // the standard cursor. A screen's own cursor is drawn only once it has loaded, and a screen
    // that wants neither gets no cursor.
    const Case cases[] = {
        {"no screen", false, false, true, false, true, false},
        {"standard, loaded", true, true, true, false, true, false},
        {"standard, loading", true, false, true, false, false, false},
        {"own, loaded", true, true, false, true, false, true},
        {"own, loading", true, false, false, true, false, false},
        {"none", true, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.screen) {
            fake.configure = [&](RecordingScreen& screen) {
                screen.standardCursor = c.standard;
                screen.ownCursor = c.own;
            };
            manager.SwitchScreen(5);
            // A load progress of 100 marks the screen as loaded and 0 marks it as still loading.
            manager.CurrentScreen()->loadProgress = c.loaded ? 100 : 0;
        } else {
            // With no known ids, SwitchScreen(5) finds nothing to build. The ids are then restored
            // for the cases that follow.
            fake.knownIds = {};
            manager.SwitchScreen(5);
            fake.knownIds = {5};
        }
        // A screen that loads takes one step a frame; hold it back for this frame.
        if (c.screen && !c.loaded)
            static_cast<RecordingScreen*>(manager.CurrentScreen())->loadProgress = -100;
        std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * kScreenHeight, 0);
        // The log is cleared so that only calls made by this DrawFrame are counted.
        fake.log.clear();
        manager.DrawFrame();
        EXPECT_EQ(platform.PixelAt(301, 201) == white, c.pictureDrawn);
        EXPECT_EQ(std::count(fake.log.begin(), fake.log.end(), "screen5.DrawCursor") == 1, c.ownDrawn);
    }
}

TEST_F(FrameDrawing, TheInfoPanelShowsStatisticsOrTheOnlineNotice) {
    fake.knownIds = {5};
    fake.configure = [](RecordingScreen& screen) { screen.showsInfoPanel = true; };
    manager.infoPanel = new ListBoxClass(nullptr, nullptr, nullptr, nullptr);
    manager.infoPanel->AddColumn(175, 0, true, false, nullptr);
    manager.infoPanel->AddColumn(102, 0, true, false, nullptr);
    manager.SwitchScreen(5);
    fake.log.clear();
    manager.DrawFrame();
    // In the default panel mode the frame asks the screen to fill the statistics panel between
    // Draw and DrawOverlay.
    EXPECT_EQ(fake.log,
              (std::vector<std::string>{"screen5.Update", "screen5.Draw",
                                        "screen5.FillStatisticsPanel(null) empty", "screen5.DrawOverlay"}));

    // Mode 3 replaces the statistics with a two-row notice. The notice is white in the first
    // column and leaves the second column empty. The log is not checked here.
    manager.infoPanelMode = 3;
    manager.DrawFrame();
    ASSERT_EQ(manager.infoPanel->RowCount(), 2);
    EXPECT_STREQ(manager.infoPanel->Cell(0, 0).text, "This function is only available");
    EXPECT_STREQ(manager.infoPanel->Cell(1, 0).text, "during online play.");
    EXPECT_EQ(manager.infoPanel->Cell(0, 0).colour, 0xFFFFFFu);
    EXPECT_STREQ(manager.infoPanel->Cell(0, 1).text, "");
}

} // namespace
