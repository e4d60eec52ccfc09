// What "Vuvodudu" draws of its mile signs: a sign rides with its symbol while the lever pulls the reel
// back, while it scrolls and bounces and at rest; the signs fade with their window; and the count-up
// stinger's timing.
#include <algorithm>

#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/Input.h"
#include "platform/PixelFormat.h"
#include "tests/machines/Vuvodudu/VuvoduduFixture.h"

namespace {

class VuvoduduDrawing : public VuvoduduTest {
  protected:
    void SetUp() override {
        VuvoduduTest::SetUp();
        for (int32_t symbol = 1; symbol <= Vuvodudu::SymbolCount; ++symbol)
            machine.symbolPictures[symbol - 1] =
                SolidPicture(116, 104, static_cast<uint8_t>(10 * symbol), 0, 0);
        // Every sign is a blue patch 48 x 40.
        for (auto& sign : machine.mileSignPictures)
            sign = SolidPicture(48, 40, 0, 0, 200);
        machine.RestOn({30, 30, 30, 30, 30});
        machine.ClearSigns();
        // The sign rides on the stop in reel 1's middle row.
        machine.PutSign(0, 29, 5);
        std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0);
    }
    uint32_t Blue() const { return MakePixelFormat32().Pack(0, 0, 200); }
    // Whether the sign's patch stands with its corner at the middle cell moved down by `shift`.
    void ExpectSignAt(int32_t shift, const char* phase) {
        const Point cell = machine.cellPositions[1];
        EXPECT_EQ(platform.PixelAt(cell.x + 2, cell.y + shift + 2), Blue()) << phase;
        EXPECT_EQ(platform.PixelAt(cell.x + 46, cell.y + shift + 38), Blue()) << phase;
        EXPECT_NE(platform.PixelAt(cell.x + 2, cell.y + shift + 42), Blue()) << phase;
        EXPECT_NE(platform.PixelAt(cell.x + 50, cell.y + shift + 2), Blue()) << phase;
    }
    TestVuvodudu machine{nullptr, 0};
};

TEST_F(VuvoduduDrawing, ASignMovesWithItsSymbolInEveryPhase) {
    machine.DrawReel(0);
    ExpectSignAt(0, "rest");

    // Lever frame 5 pulls reel 1 up by 60.
    machine.leverFrame = 5;
    machine.DrawReels();
    ExpectSignAt(-60, "lever");

    machine.reelMotion.nextReelToStop = 0;
    machine.reelMotion.reelBouncing = 0;
    machine.reelMotion.scrollOffset = 30;
    machine.DrawSpinningReels();
    ExpectSignAt(30, "scroll");

    machine.reelMotion.reelBouncing = 1;
    machine.reelMotion.bounceOffset = 12;
    machine.DrawSpinningReels();
    ExpectSignAt(12, "bounce");
}

TEST_F(VuvoduduDrawing, ASignEnteringFromAboveShowsOnlyItsLowerPart) {
    // The stop above the window carries the sign; scrolled 20 rows in, only its last 20 rows show.
    machine.ClearSigns();
    machine.PutSign(0, 27, 2);
    machine.reelMotion.nextReelToStop = 0;
    machine.reelMotion.reelBouncing = 0;
    machine.reelMotion.scrollOffset = 20;
    machine.DrawSpinningReels();
    const Point top = machine.cellPositions[0];
    EXPECT_EQ(platform.PixelAt(top.x + 2, top.y + 1), Blue());
    EXPECT_EQ(platform.PixelAt(top.x + 2, top.y + 19), Blue());
    EXPECT_NE(platform.PixelAt(top.x + 2, top.y + 20), Blue());
}

TEST_F(VuvoduduDrawing, SignsFadeWithTheirWindow) {
    const Point cell = machine.cellPositions[1];
    // Half-way through the balance-mode cross-fade the sign is only half drawn over the symbols.
    machine.crossFadeRunning = 1;
    machine.crossFadeStartTime = timeGetTime();
    platform.Advance(3 * 128);
    machine.mileMarked[0][29] = 0;
    machine.DrawReel(0);
    const uint32_t withoutSign = platform.PixelAt(cell.x + 2, cell.y + 2);
    machine.mileMarked[0][29] = 1;
    machine.DrawReel(0);
    const uint32_t halfSign = platform.PixelAt(cell.x + 2, cell.y + 2);
    EXPECT_NE(halfSign, withoutSign);
    EXPECT_NE(halfSign, Blue());

    // The close of a round fades in the signs kept when it started, not the current ones.
    machine.StartFreeSpins();
    machine.ClearSigns();
    std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0);
    machine.DrawReelFaded(0, 2550);
    EXPECT_EQ(platform.PixelAt(cell.x + 2, cell.y + 2), Blue());
    std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0);
    machine.DrawReelFaded(0, 0);
    EXPECT_NE(platform.PixelAt(cell.x + 2, cell.y + 2), Blue());
}

TEST_F(VuvoduduDrawing, CountUpStingerComesAtTheEndOfTheThirdBar) {
    machine.StartCountUpLoopSound();
    platform.Advance(1000);
    machine.StopCountUpLoopSound();
    platform.Advance(256);
    machine.UpdateSounds();
    EXPECT_EQ(machine.countUpLoopFading, 0);
    platform.Advance(1);
    machine.UpdateSounds();
    EXPECT_EQ(machine.countUpLoopFading, 1);
}

TEST_F(VuvoduduDrawing, AtATownThePictureFadesInAndTheHighlightsAlternate) {
    using M = VuvoduduSlotGameClass;
    for (auto& town : machine.townPictures)
        town = SolidPicture(20, 20, 0, 250, 0);
    machine.rideOnHighlight = SolidPicture(82, 28, 250, 0, 0);
    machine.spinNowHighlight = SolidPicture(82, 28, 0, 250, 250);
    const auto pixel = [&](int x, int y) { return platform.PixelAt(x, y); };
    const uint32_t red = MakePixelFormat32().Pack(250, 0, 0);
    const uint32_t cyan = MakePixelFormat32().Pack(0, 250, 250);
    struct Case {
        int32_t position;
        uint8_t blink;
        Point mouse;
        bool rideOn, spinNow;
    };
    machine.spinState = M::AtTown;
    machine.inGameBonusTriggered = 1;
    machine.inGameBonusKind = M::MileageRide;
    machine.mapPosition = 9;
    machine.rideStepTime = timeGetTime();
    machine.DrawBonusGame();
    // Blended at full strength the town's green loses at most a shade.
    const auto townShown = [&] { return ((pixel(151, 96) >> 8) & 0xff) >= 240; };
    EXPECT_FALSE(townShown()) << "the town fades in from nothing";
    EXPECT_NE(pixel(300, 240), cyan) << "no button before the town stands";
    platform.Advance(4 * 255);
    for (const Case& c : {
             Case{9, 0, {0, 0}, false, true},
             Case{9, 1, {0, 0}, true, false},
             Case{59, 1, {0, 0}, false, false}, // at Buckstown Spin Now blinks alone
             Case{59, 0, {0, 0}, false, true},
             Case{9, 0, {430, 240}, true, false},
             Case{59, 0, {430, 240}, false, true}, // no Ride On at the end of the map
             Case{9, 1, {300, 240}, false, true},
         }) {
        std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0);
        machine.mapPosition = c.position;
        machine.buttonBlink = c.blink;
        GetInputRecord().mouseX = c.mouse.x;
        GetInputRecord().mouseY = c.mouse.y;
        machine.DrawBonusGame();
        EXPECT_TRUE(townShown());
        EXPECT_EQ(pixel(421 + 70, 236 + 5) == red, c.rideOn) << c.position << " " << int(c.blink);
        EXPECT_EQ(pixel(297 + 5, 236 + 5) == cyan, c.spinNow) << c.position << " " << int(c.blink);
    }
    GetInputRecord().mouseX = GetInputRecord().mouseY = 0;
}

TEST_F(VuvoduduDrawing, AMissedCollectAllKeepsItsGreyMark) {
    machine.collectAllGrayPicture = SolidPicture(30, 30, 90, 90, 90);
    machine.ClearPickRecords();
    machine.picks[0].reel = 0;
    machine.picks[0].row = 0;
    machine.picks[0].collectAll = 1;
    machine.picks[0].revealed = 1;
    machine.picks[2].reel = 2;
    machine.picks[2].row = 0;
    machine.picks[2].collectAll = 0;
    machine.picks[2].revealed = 1;
    machine.pickedIndex = 2;
    machine.spinState = SpinState::ShowWins;
    const Point cell = machine.cellPositions[0];
    const uint32_t grey = MakePixelFormat32().Pack(90, 90, 90);
    for (const uint8_t missedShown : {0, 1}) {
        std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0);
        machine.missedCollectAllShown = missedShown;
        machine.DrawScatterPicks();
        EXPECT_EQ(platform.PixelAt(cell.x + 2, cell.y + 2) == grey, missedShown == 1);
    }
    // Picked, the Collect All is no grey award.
    std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0);
    machine.pickedIndex = 0;
    machine.DrawScatterPicks();
    EXPECT_NE(platform.PixelAt(cell.x + 2, cell.y + 2), grey);
}

TEST_F(VuvoduduDrawing, TheFreeSpinPlateFadesInAtTheTownAndOutAtTheRoundsEnd) {
    machine.freeSpinBackground = SolidPicture(800, 600, 0, 200, 0);
    const auto green = [&] {
        std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0);
        machine.DrawReelPlateOverlay();
        return static_cast<int32_t>((platform.PixelAt(5, 5) >> 8) & 0xff);
    };
    // Spin Now: faded in over 2040 ms while the feature waits.
    machine.spinState = SpinState::FeaturePending;
    machine.freeSpinsTriggered = 1;
    machine.featureStartTime = timeGetTime();
    EXPECT_EQ(green(), 0);
    platform.Advance(1020);
    EXPECT_NEAR(green(), 100, 2);
    platform.Advance(1020);
    EXPECT_GE(green(), 198);
    // The round: opaque.
    machine.freeSpinsTriggered = 0;
    machine.freeSpinsRunning = 1;
    machine.freeSpinsLeft = 2;
    machine.spinState = SpinState::Idle;
    EXPECT_EQ(green(), 200);
    // Its close, 2 s after the last wins were shown: faded out over 2.55 s.
    machine.freeSpinsLeft = 0;
    machine.winCycleDone = 1;
    machine.winCycleDoneTime = timeGetTime();
    machine.freeSpinFadeStart = timeGetTime();
    platform.Advance(2001);
    EXPECT_NEAR(green(), 43, 2);
    platform.Advance(549);
    EXPECT_EQ(green(), 0);
}

} // namespace
