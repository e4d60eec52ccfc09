// What "Vuvodudu" draws of its mile signs: a sign rides with its symbol while the lever pulls the reel
// back, while it scrolls and bounces and at rest; the signs fade with their window; and the count-up
// stinger's timing.
#include <algorithm>

#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/PixelFormat.h"
#include "tests/machines/Vuvodudu/VuvoduduFixture.h"

namespace {

class VuvoduduDrawing : public VuvoduduTest {
  protected:
    void SetUp() override {
        VuvoduduTest::SetUp();
        for (int32_t symbol = 1; symbol <= Vuvodudu::SymbolCount; ++symbol)
            machine.symbolPictures[symbol - 1].reset(
                SolidPicture(116, 104, static_cast<uint8_t>(10 * symbol), 0, 0));
        // Every sign is a blue patch 48 x 40.
        for (auto& sign : machine.mileSignPictures)
            sign.reset(SolidPicture(48, 40, 0, 0, 200));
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

} // namespace
