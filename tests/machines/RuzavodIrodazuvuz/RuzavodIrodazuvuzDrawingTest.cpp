// What "Zuvavuz Irererozor" draws of its marks and over the screen: a mark rides with its symbol on reel
// 5 while the lever pulls the reel back, while it scrolls and bounces and at rest; the monkey and the
// herd stay off the pay table.
#include <algorithm>

#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/PixelFormat.h"
#include "tests/machines/RuzavodIrodazuvuz/RuzavodIrodazuvuzFixture.h"
#include "tests/support/PlainPicture.h"

namespace {

class ZoolandDrawing : public ZoolandTest {
  protected:
    void SetUp() override {
        ZoolandTest::SetUp();
        for (int32_t symbol = 1; symbol <= RuzavodIrodazuvuz::SymbolCount; ++symbol)
            machine.symbolPictures[symbol - 1] =
                SolidPicture(116, 104, static_cast<uint8_t>(10 * symbol), 0, 0);
        // Every frame of the mark is a blue patch 48 x 40.
        for (auto& mark : machine.markPictures)
            mark = SolidPicture(48, 40, 0, 0, 200);
        machine.Ready(0);
        machine.RestOn({30, 30, 30, 30, 30});
        std::fill(std::begin(machine.reelFiveMarks), std::end(machine.reelFiveMarks), 0);
        // The mark rides on the stop in reel 5's middle row.
        machine.reelFiveMarks[29] = 1;
        ClearScreen();
    }
    static void ClearScreen() {
        std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0);
    }
    static uint32_t Blue() { return MakePixelFormat32().Pack(0, 0, 200); }
    // Whether the mark's patch stands with its corner at reel 5's middle cell moved down by `shift`.
    void ExpectMarkAt(int32_t shift, const char* phase) {
        const Point cell = machine.cellPositions[4 * RowCount + 1];
        EXPECT_EQ(platform.PixelAt(cell.x + 2, cell.y + shift + 2), Blue()) << phase;
        EXPECT_EQ(platform.PixelAt(cell.x + 46, cell.y + shift + 38), Blue()) << phase;
        EXPECT_NE(platform.PixelAt(cell.x + 2, cell.y + shift + 42), Blue()) << phase;
        EXPECT_NE(platform.PixelAt(cell.x + 50, cell.y + shift + 2), Blue()) << phase;
    }
    TestZooland machine{nullptr, 0};
};

TEST_F(ZoolandDrawing, AMarkMovesWithItsSymbolInEveryPhase) {
    machine.DrawReel(4);
    ExpectMarkAt(0, "rest");
    // The same stop on reel 4 carries no mark.
    const Point other = machine.cellPositions[3 * RowCount + 1];
    EXPECT_NE(platform.PixelAt(other.x + 2, other.y + 2), Blue());

    machine.leverFrame = 5;
    ClearScreen();
    machine.DrawReels();
    const Point cell = machine.cellPositions[4 * RowCount + 1];
    const uint32_t symbolColour =
        MakePixelFormat32().Pack(static_cast<uint8_t>(10 * machine.reelWindow[4][1]), 0, 0);
    // Wherever the lever holds reel 5, the patch sits on the middle symbol's corner.
    int32_t shift = -120;
    for (; shift <= 120; ++shift)
        if (platform.PixelAt(cell.x + 2, cell.y + shift + 2) == Blue()) break;
    ASSERT_LE(shift, 120);
    EXPECT_EQ(platform.PixelAt(cell.x + 60, cell.y + shift + 2), symbolColour);

    machine.reelMotion.nextReelToStop = 4;
    machine.reelMotion.reelBouncing = 0;
    machine.reelMotion.scrollOffset = 30;
    ClearScreen();
    machine.DrawSpinningReels();
    ExpectMarkAt(30, "scroll");

    machine.reelMotion.reelBouncing = 1;
    machine.reelMotion.bounceOffset = 12;
    ClearScreen();
    machine.DrawSpinningReels();
    ExpectMarkAt(12, "bounce");

    // Once its stop has left the window the mark is gone.
    machine.RestOn({30, 30, 30, 30, 40});
    ClearScreen();
    machine.DrawReel(4);
    EXPECT_NE(platform.PixelAt(cell.x + 2, cell.y + 2), Blue());
}

TEST_F(ZoolandDrawing, TheMonkeyStaysOffThePayTable) {
    for (auto& direction : machine.monkeyFrames)
        for (auto& frame : direction)
            frame = SolidPicture(230, 150, 0, 0, 200);
    Frame(60001);
    machine.UpdateSounds();
    ASSERT_TRUE(machine.monkeySwinging);
    Frame(1000);
    // Half-way across: x 300 either way, 37 above the top edge.
    machine.payTablePage = 0;
    machine.DrawOverlay();
    EXPECT_NE(platform.PixelAt(400, 50), Blue());
    machine.payTablePage = -1;
    machine.DrawOverlay();
    EXPECT_EQ(platform.PixelAt(400, 50), Blue());
}

} // namespace
