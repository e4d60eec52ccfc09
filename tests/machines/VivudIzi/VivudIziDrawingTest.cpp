// What "Divev Ozi" draws of its free spins: the door sliding over the reels, the free reel plate and the
// multiplier box in place of the logo.
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/PixelFormat.h"
#include "tests/machines/VivudIzi/VivudIziFixture.h"

namespace {

class Drawing : public VivudIziTest {
  protected:
    Drawing() { red = MakePixelFormat32().Pack(255, 0, 0); }
    void ClearScreen() { std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0); }
    uint32_t red = 0;
};

// The topmost row of column x that the door covers, -1 when it covers none.
int DoorBottom(const HeadlessPlatform& platform, uint32_t colour) {
    int bottom = -1;
    for (int y = 0; y < 600; ++y)
        if (platform.PixelAt(100, y) == colour) bottom = y;
    return bottom;
}

TEST_F(Drawing, DoorSlidesDownThenUpOverTheReels) {
    TestVivudIzi machine(nullptr, 0);
    machine.pictures.transitionDoor = SolidPicture(706, 420, 255, 0, 0);
    machine.inGameBonusTriggered = 1;
    machine.freeRoundOver = 0;
    machine.spinState = 11;
    machine.StartInGameBonus();

    struct Step {
        uint32_t at; // ms since the state began
        int bottom;  // last row of the door on screen
    };
    // Closing: the door comes down from above by a third of a pixel a millisecond, 1260 ms in all.
    for (const Step& step : {Step{0, -1}, Step{300, 99}, Step{630, 209}, Step{1260, 419}, Step{2000, 419}}) {
        SetManualTime(machine.leverStepTime + step.at);
        ClearScreen();
        machine.DrawReelFrame();
        EXPECT_EQ(DoorBottom(platform, red), step.bottom) << "closing at " << step.at;
    }
    SetManualTime(machine.leverStepTime + 2521);
    machine.UpdateBonusGame();
    ASSERT_EQ(machine.spinState, VivudIziSlotGameClass::DoorOpening);
    // Opening: it goes back up the same way.
    for (const Step& step : {Step{0, 419}, Step{630, 209}, Step{1260, -1}}) {
        SetManualTime(machine.leverStepTime + step.at);
        ClearScreen();
        machine.DrawReelFrame();
        EXPECT_EQ(DoorBottom(platform, red), step.bottom) << "opening at " << step.at;
    }
    // Without the feature flag nothing of the door shows.
    machine.inGameBonusTriggered = 0;
    SetManualTime(machine.leverStepTime + 300);
    ClearScreen();
    machine.DrawReelFrame();
    EXPECT_EQ(DoorBottom(platform, red), -1);
}

TEST_F(Drawing, FreeReelPlateAndMultiplierBoxWhileTheRoundShows) {
    struct Case {
        uint8_t triggered;
        int32_t inGameBonus;
        uint8_t running;
        bool freeForm;
    };
    const Case cases[] = {
        {0, 0, 0, false}, {1, 1, 0, false}, {1, 0, 0, true}, {0, 0, 1, true}, {0, 1, 1, true},
    };
    TestVivudIzi machine(nullptr, 0);
    machine.pictures.freeReelPlate = SolidPicture(10, 10, 255, 0, 0);
    machine.pictures.multiplierBox = SolidPicture(10, 10, 255, 0, 0);
    for (const Case& c : cases) {
        machine.freeSpinsTriggered = c.triggered;
        machine.inGameBonusTriggered = c.inGameBonus;
        machine.freeSpinsRunning = c.running;
        ClearScreen();
        machine.DrawReelPlateOverlay();
        EXPECT_EQ(platform.PixelAt(5, 5) == red, c.freeForm)
            << int(c.triggered) << c.inGameBonus << int(c.running);
        ClearScreen();
        machine.DrawLogo();
        // The box stands in the logo's place while the round is entered or runs.
        EXPECT_EQ(platform.PixelAt(405, 525) == red, c.triggered || c.running)
            << int(c.triggered) << c.inGameBonus << int(c.running);
    }
}

TEST_F(Drawing, ReelsShowTheFreePicturesWhileTheRoundIsEnteredOrRuns) {
    TestVivudIzi machine(nullptr, 0);
    for (int32_t symbol = 0; symbol < VivudIziSlotGameClass::SymbolCount; ++symbol) {
        machine.symbolPictures[symbol] = SolidPicture(116, 104, 0, 0, 255);
        machine.pictures.freeSymbolPictures[symbol] = SolidPicture(116, 104, 255, 0, 0);
    }
    ZandorSurface* const baseFirst = machine.symbolPictures[0];
    machine.SetWindow({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 1}, {2, 3, 4}});
    struct Case {
        uint8_t triggered;
        uint8_t running;
        uint8_t crossFade;
        bool free;
    };
    for (const Case& c :
         {Case{0, 0, 0, false}, Case{1, 0, 0, true}, Case{0, 1, 0, true}, Case{1, 1, 1, false}}) {
        machine.freeSpinsTriggered = c.triggered;
        machine.freeSpinsRunning = c.running;
        machine.crossFadeRunning = c.crossFade;
        machine.crossFadeStartTime = timeGetTime() - 1000; // a cross-fade long over: it ends on this draw
        ClearScreen();
        machine.DrawReel(2);
        // Red for the free pictures, blue for the base ones (the cross-fade blends to within one step).
        const uint32_t pixel = platform.PixelAt(85 + 2 * 129 + 50, 14 + 104 + 50);
        const bool redShown = (pixel >> 16 & 0xFF) >= 254 && (pixel & 0xFF) == 0;
        const bool blueShown = (pixel & 0xFF) >= 254 && (pixel >> 16 & 0xFF) == 0;
        EXPECT_TRUE(c.free ? redShown : blueShown) << int(c.triggered) << int(c.running) << int(c.crossFade);
        // The engine's slots hold the base pictures again after the draw.
        EXPECT_EQ(machine.symbolPictures[0], baseFirst);
    }
}

} // namespace
