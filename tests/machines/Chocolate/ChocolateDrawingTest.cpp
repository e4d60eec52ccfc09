// Where "Razizodud" draws its win animations: the Razizodud box 3 pixels left and 34 up of its cell,
// Cupid 8 up, the Scatter 34 up, the others on the cell.
#include <algorithm>
#include <memory>

#include "platform/Display.h"
#include "platform/PixelFormat.h"
#include "tests/machines/Chocolate/ChocolateFixture.h"
#include "tests/support/PlainPicture.h"

namespace {

using Machine = ChocolateSlotGameClass;
using ChocolateDrawing = ChocolateTest;

// Each lit cell's animation must land at its cell corner moved by that symbol's own offset, and
// cells not lit must stay blank.
TEST_F(ChocolateDrawing, WinAnimationsSitAtTheirOffsets) {
    TestChocolate machine(nullptr, 0);
    // Each of the twelve symbol animations gets one solid 116 by 104 frame whose red channel is
    // symbol * 20, so the colour of a pixel tells which symbol was drawn there.
    for (int symbol = 1; symbol <= 12; ++symbol) {
        FrameAnimation& animation = machine.symbolAnimations[symbol - 1];
        animation.AllocateFrames(1);
        animation.LoadFrames(nullptr, 0, false, 100, 0, nullptr, false);
        animation.SetFrame(0, std::shared_ptr<ZandorSurface>(
                                  SolidPicture(116, 104, static_cast<uint8_t>(symbol * 20), 0, 0).release()));
    }
    const int32_t window[ReelCount][RowCount] = {{1, Machine::RazizodudBox, 2},
                                                 {1, 2, Machine::HeartAndArrow},
                                                 {1, Machine::Cupid, 2},
                                                 {1, 2, 3},
                                                 {1, Machine::Scatter, 2}};
    machine.SetWindow(window);
    // Only four cells are lit: reel 1 row 2, reel 2 row 3, reel 3 row 2 and reel 5 row 2. The 3 on
    // reel 4 is never drawn.
    machine.winCells[0][1] = machine.winCells[1][2] = machine.winCells[2][1] = machine.winCells[4][1] = 1;
    // The back surface is cleared over all 600 rows, so the last check can expect 0 where nothing
    // is drawn.
    std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0);
    machine.DrawWinningSymbols();

    struct Case {
        int32_t symbol;
        int32_t x, y; // top-left corner drawn
    };
    // Reels start at x 85 and step 129, rows at y 14 and step 104, so row 2 sits at 118 and row 3
    // at 222 (14 + 208).
    const Case cases[] = {
        {Machine::RazizodudBox, 85 - 3, 118 - 34},
        {Machine::HeartAndArrow, 85 + 129, 14 + 208},
        {Machine::Cupid, 85 + 258, 118 - 8},
        {Machine::Scatter, 85 + 516, 118 - 34},
    };
    // The corner must carry the symbol's colour while the pixels just left of it and just above it
    // must not. That pins the drawn corner exactly, not just somewhere inside the picture.
    for (const Case& c : cases) {
        const uint32_t colour = MakePixelFormat32().Pack(static_cast<uint8_t>(c.symbol * 20), 0, 0);
        EXPECT_EQ(platform.PixelAt(c.x, c.y), colour) << c.symbol;
        EXPECT_NE(platform.PixelAt(c.x - 1, c.y), colour) << c.symbol;
        EXPECT_NE(platform.PixelAt(c.x, c.y - 1), colour) << c.symbol;
    }
    // Cells not lit draw nothing.
    EXPECT_EQ(platform.PixelAt(85 + 387 + 50, 14 + 50), 0u);
}

} // namespace
