// What "Zizir Ore Vevi Remastered" draws on the reels: the symbol animations, larger than the cells,
// 27 px left of and 33 px above the winning cells, and the Logo's on the trigger.
#include <algorithm>
#include <memory>

#include "platform/Display.h"
#include "platform/PixelFormat.h"
#include "tests/machines/DressTheGeekRemastered/DressTheGeekRemasteredFixture.h"
#include "tests/support/PlainPicture.h"

namespace {

using Machine = DressTheGeekRemasteredSlotGameClass;

class DressTheGeekDrawing : public DressTheGeekTest {
  protected:
    static void ClearScreen() {
        std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0);
    }
    static uint32_t Colour(uint8_t r, uint8_t g, uint8_t b) { return MakePixelFormat32().Pack(r, g, b); }
    // An animation of solid 40 x 40 frames.
    static void SolidAnimation(FrameAnimation& animation, uint8_t r, uint8_t g, uint8_t b) {
        animation.AllocateFrames(2);
        for (int i = 0; i < 2; ++i)
            animation.SetFrame(i, std::shared_ptr<ZandorSurface>(SolidPicture(40, 40, r, g, b).release()));
        animation.LoadFrames(nullptr, 0, true, 33, 0, nullptr, false);
    }
};

TEST_F(DressTheGeekDrawing, AnimationsExtendLeftAndAboveTheirCells) {
    TestDressTheGeek machine(nullptr, 0);
    SolidAnimation(machine.symbolAnimations[Machine::Geek - 1], 255, 0, 0);
    SolidAnimation(machine.symbolAnimations[Machine::Logo - 1], 0, 0, 255);
    machine.SetWindow({{11, 1, 2}, {3, 4, 5}, {10, 6, 7}, {1, 2, 10}, {4, 10, 6}});
    machine.winCells[0][0] = 1; // the Geek on reel 1's top row, cell at (85, 14)
    machine.winCells[2][0] = 1; // a Logo on reel 3's top row, cell at (343, 14)
    const Point geekCell = machine.cellPositions[0];
    const Point logoCell = machine.cellPositions[6];
    const uint32_t red = Colour(255, 0, 0);
    const uint32_t blue = Colour(0, 0, 255);

    ClearScreen();
    machine.DrawWinningSymbols();
    const int gx = geekCell.x - 27;
    const int gy = geekCell.y - 33;
    EXPECT_EQ(platform.PixelAt(gx, std::max(gy, 0)), red);
    EXPECT_NE(platform.PixelAt(gx - 1, std::max(gy, 0)), red);
    EXPECT_EQ(platform.PixelAt(gx + 39, gy + 39), red);
    EXPECT_NE(platform.PixelAt(gx + 40, gy + 39), red);
    EXPECT_NE(platform.PixelAt(gx + 39, gy + 40), red);
    EXPECT_EQ(platform.PixelAt(logoCell.x - 27, logoCell.y - 33 + 39), blue);

    // The trigger draws the Logo's animation alone.
    ClearScreen();
    machine.DrawBonusTrigger();
    EXPECT_NE(platform.PixelAt(gx + 39, gy + 39), red);
    EXPECT_EQ(platform.PixelAt(logoCell.x - 27 + 39, logoCell.y - 33 + 39), blue);
}

// The dressing screen: the plaque of a full outfit lights, and the geek stands bare below the waist
// until pants are worn.
TEST_F(DressTheGeekDrawing, PlaquesAndWornPieces) {
    TestDressTheGeek machine(nullptr, 0);
    machine.SetBet(20, 1);
    machine.spinState = Machine::DressingState;
    machine.StartBonusGame();
    machine.spinState = Machine::DressingState;
    machine.prizeOff[1] = SolidPicture(20, 20, 0, 255, 0);
    machine.prizeOn[1] = SolidPicture(20, 20, 255, 0, 0);
    machine.bottomBare = SolidPicture(20, 20, 0, 0, 255);
    machine.wornPictures[1][1] = SolidPicture(20, 20, 255, 255, 0);
    const uint32_t green = Colour(0, 255, 0);
    const uint32_t red = Colour(255, 0, 0);
    const uint32_t blue = Colour(0, 0, 255);
    const uint32_t yellow = Colour(255, 255, 0);

    ClearScreen();
    machine.DrawBonusGame();
    EXPECT_EQ(platform.PixelAt(651, 157), green);
    EXPECT_EQ(platform.PixelAt(396, 393), blue);

    // A full outfit 2: its plaque lights; the pants of outfit 2 cover the bare picture at (445, 393).
    std::fill(std::begin(machine.shownItem), std::end(machine.shownItem), 1);
    ClearScreen();
    machine.DrawBonusGame();
    EXPECT_EQ(platform.PixelAt(651, 157), red);
    EXPECT_NE(platform.PixelAt(396, 393), blue);
    EXPECT_EQ(platform.PixelAt(445, 393), yellow);
}

} // namespace
