// What "Vazod Avedo" draws over its winning cells: each symbol's own animation at its offset, and the
// wild in the animation of the multiplier drawn for the spin.
#include <memory>
#include <vector>

#include "platform/Display.h"
#include "platform/PixelFormat.h"
#include "tests/machines/VazodAvedo/VazodAvedoFixture.h"

namespace {

using M = VazodAvedoSlotGameClass;

// Helpers that paint flat-colour animations and blank the screen, so a pixel read back shows which
// animation was drawn at a cell.
class VazodAvedoDrawing : public VazodAvedoTest {
  protected:
    static void ClearScreen() {
        // Zeroes 600 rows of the back surface, so a pixel holds colour only if the draw under test
        // put it there.
        std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0);
    }
    static uint32_t Colour(uint8_t r, uint8_t g, uint8_t b) { return MakePixelFormat32().Pack(r, g, b); }
    // One frame of a single colour.
    static void SolidAnimation(FrameAnimation& animation, uint8_t r, uint8_t g, uint8_t b) {
        // Each pixel is three bytes in blue, green, red order; 20 × 20 pixels give 1200 bytes,
        // which matches the 20, 20 and 3 passed to CreateFromPixels.
        std::vector<uint8_t> pixels;
        for (int i = 0; i < 20 * 20; ++i)
            pixels.insert(pixels.end(), {b, g, r});
        auto frame = std::make_shared<ZandorSurface>();
        frame->CreateFromPixels(20, 20, false, 3, pixels.data());
        animation.AllocateFrames(1);
        animation.LoadFrames(nullptr, 0, false, 67, 0, nullptr, false);
        animation.SetFrame(0, frame);
    }
};

TEST_F(VazodAvedoDrawing, WinningWildsShowTheMultipliersAnimation) {
    TestVazodAvedo machine(nullptr, 0);
    SolidAnimation(machine.symbolAnimations[M::Wild - 1], 10, 0, 0);
    SolidAnimation(machine.wildX2Animation, 20, 0, 0);
    SolidAnimation(machine.wildX3Animation, 30, 0, 0);
    SolidAnimation(machine.symbolAnimations[M::King - 1], 0, 60, 0);
    // This window puts a wild (11) in row 1 of reel 0 and a King (6) in row 1 of reel 1, and only
    // those two cells are marked as winning.
    machine.SetWindow({{1, 11, 1}, {1, 6, 1}, {1, 2, 1}, {1, 1, 1}, {1, 1, 1}});
    machine.winCells[0][1] = 1;
    machine.winCells[1][1] = 1;
    // cellPositions is indexed as reel * RowCount + row.
    const Point wild = machine.cellPositions[0 * RowCount + 1];
    const Point king = machine.cellPositions[1 * RowCount + 1];
    for (const auto& [multiplier, red] : {std::pair{1, 10}, std::pair{2, 20}, std::pair{3, 30}}) {
        SCOPED_TRACE(multiplier);
        machine.wildMultiplier = multiplier;
        ClearScreen();
        machine.DrawWinningSymbols();
        // The wild is drawn at offset (-48, -20) and the King at (-28, -37); reading 5 pixels in
        // lands inside the 20-pixel frame. Red 10, 20 and 30 tell the plain wild, x2 and x3
        // animations apart.
        EXPECT_EQ(platform.PixelAt(wild.x - 48 + 5, wild.y - 20 + 5),
                  Colour(static_cast<uint8_t>(red), 0, 0));
        EXPECT_EQ(platform.PixelAt(king.x - 28 + 5, king.y - 37 + 5), Colour(0, 60, 0));
    }
}

} // namespace
