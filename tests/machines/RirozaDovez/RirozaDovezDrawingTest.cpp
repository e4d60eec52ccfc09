// What "Zadode Vizuv" draws of its free spins: the frame round the reel under the pointer while the
// re-spin offer waits, the re-spun reel scrolling while the others hold, and the free-spin panel
// fading in while the round is pending.
#include <algorithm>

#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/PixelFormat.h"
#include "tests/machines/RirozaDovez/RirozaDovezFixture.h"

namespace {

using M = RirozaDovezSlotGameClass;

class ZadodeDrawing : public ZadodeTest {
  protected:
    void SetUp() override {
        ZadodeTest::SetUp();
        machine.balanceMode = 0;
        machine.InitReelStrips();
        // Symbol n is red 10 x n.
        for (int32_t symbol = 1; symbol <= 10; ++symbol)
            machine.symbolPictures[symbol - 1] =
                SolidPicture(116, 104, static_cast<uint8_t>(10 * symbol), 0, 0);
        machine.reelSelectFrame = SolidPicture(138, 334, 0, 200, 0);
        machine.freeSpinsPanel = SolidPicture(40, 20, 0, 0, 200);
        machine.RestOn({10, 10, 10, 10, 10});
        ClearScreen();
    }
    static void ClearScreen() {
        std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0);
    }
    uint32_t Colour(uint8_t r, uint8_t g, uint8_t b) const { return MakePixelFormat32().Pack(r, g, b); }
    uint32_t SymbolColour(int32_t symbol) const { return Colour(static_cast<uint8_t>(10 * symbol), 0, 0); }

    TestZadode machine{nullptr, 0};
};

TEST_F(ZadodeDrawing, OfferFramesTheReelUnderThePointer) {
    machine.spinState = M::RespinOffer;
    machine.hoveredReel = 2;
    machine.inGameBonusTriggered = 0;
    machine.DrawBonusGame();
    EXPECT_EQ(platform.PixelAt(332, 3), 0u);
    machine.inGameBonusTriggered = 1;
    machine.DrawBonusGame();
    // 11 left of and above the top cell of reel 3 at (343, 14).
    EXPECT_EQ(platform.PixelAt(332, 3), Colour(0, 200, 0));
    EXPECT_EQ(platform.PixelAt(331, 3), 0u);
    EXPECT_EQ(platform.PixelAt(332, 2), 0u);
}

TEST_F(ZadodeDrawing, TheRespunReelScrollsWhileTheOthersHold) {
    machine.inGameBonusTriggered = 1;
    machine.spinState = M::RespinSpinning;
    machine.respinReel = 1;
    machine.reelMotion.scrollOffset = 52;
    machine.DrawBonusGame();
    const int32_t* strip = machine.reelStrips[1];
    // Reel 2's cells moved down by 52: the symbol above the window shows its lower half at the top.
    EXPECT_EQ(platform.PixelAt(220, 14 + 10), SymbolColour(strip[7]));
    EXPECT_EQ(platform.PixelAt(220, 14 + 52 + 10), SymbolColour(strip[8]));
    EXPECT_EQ(platform.PixelAt(220, 14 + 52 + 104 + 10), SymbolColour(strip[9]));
    // Reel 1 holds its window.
    EXPECT_EQ(platform.PixelAt(90, 14 + 10), SymbolColour(machine.reelWindow[0][0]));
    EXPECT_EQ(platform.PixelAt(90, 14 + 104 + 10), SymbolColour(machine.reelWindow[0][1]));
}

TEST_F(ZadodeDrawing, FreeSpinPanelFadesInWhileTheRoundIsPending) {
    const uint32_t now = timeGetTime();
    machine.spinState = SpinState::FeaturePending;
    machine.featureStartTime = now;
    machine.DrawFreeSpinsPanel();
    EXPECT_EQ(platform.PixelAt(90, 20), 0u);
    platform.Advance(8 * 255);
    machine.DrawFreeSpinsPanel();
    // Fully faded in (the blend at full alpha may round one step down).
    EXPECT_NEAR(static_cast<int>(platform.PixelAt(90, 20)), static_cast<int>(Colour(0, 0, 200)), 1);
    // Outside free spins and the pending round it is not drawn; during the round it is.
    ClearScreen();
    machine.spinState = SpinState::Idle;
    machine.DrawFreeSpinsPanel();
    EXPECT_EQ(platform.PixelAt(90, 20), 0u);
    machine.freeSpinsRunning = 1;
    machine.freeSpinsLeft = 3;
    machine.DrawFreeSpinsPanel();
    EXPECT_EQ(platform.PixelAt(90, 20), Colour(0, 0, 200));
}

} // namespace
