// The drilling bonus's screen: the panel of each state, a rival out of the game and the final award,
// drawn from pictures of one colour each.
#include <memory>
#include <tuple>
#include <vector>

#include "media/ZandorSurface.h"
#include "tests/machines/DirivEdov/DirivEdovFixture.h"

namespace {

using M = DirivEdovSlotGameClass;
using DadArerazDrawing = DadArerazTest;

// An opaque picture of one colour.
void Paint(Owned<ZandorSurface>& picture, int width, int height, uint8_t red) {
    // BGRA bytes, four per pixel: index p+2 takes the red value and p+3 the alpha of 255, which
    // makes the picture opaque; blue and green stay 0.
    std::vector<uint8_t> bgra(static_cast<size_t>(width) * height * 4, 0);
    for (size_t p = 0; p < bgra.size(); p += 4) {
        bgra[p + 2] = red;
        bgra[p + 3] = 255;
    }
    picture.reset(new ZandorSurface);
    picture->CreateFromPixels(width, height, false, 4, bgra.data());
}

// Each picture is painted in its own shade of red, so the red read at a screen point tells which
// picture was drawn there; 0 means the point kept the black of the clear.
TEST_F(DadArerazDrawing, EachStateShowsItsPanel) {
    TestDadAreraz machine(nullptr, 0);
    machine.SetBet(9, 1);
    machine.featureTriggerCount = 3;
    machine.spinState = M::WaitingForPick;
    machine.StartBonusGame();
    Paint(machine.pickPanelPicture, 4, 4, 10);
    Paint(machine.tallyPanelPicture, 4, 4, 20);
    Paint(machine.bitPictures[1][1], 4, 4, 30);
    Paint(machine.outOfGamePicture, 4, 4, 40);
    Paint(machine.finalAwardPicture, 4, 4, 50);
    Paint(machine.finalAwardPanelPicture, 4, 4, 60);
    // Takes bits 16 to 23 of the screen pixel, 2 px right of and below the given point.
    auto red = [&](int x, int y) { return static_cast<int>((platform.PixelAt(x + 2, y + 2) >> 16) & 0xFF); };
    struct Case {
        int32_t state;
        int32_t picksLeft;
        int pick, tally, picked, leftOut, rightOut, award, awardPanel;
    };
    // The two Pause cases differ only in picksLeft: with 1 pick left, no out-of-game picture
    // appears; with 0, both sides show it.
    for (const Case& c : {
             Case{M::WaitingForPick, 4, 10, 0, 0, 0, 0, 0, 0},
             Case{M::BitPicked, 3, 10, 0, 30, 0, 0, 0, 0},
             Case{M::Drilling, 0, 0, 20, 0, 0, 0, 0, 0},
             Case{M::Pause, 1, 0, 20, 0, 0, 0, 0, 0},
             Case{M::Pause, 0, 0, 20, 0, 40, 40, 0, 0},
             Case{M::FinalAward, 0, 0, 20, 0, 40, 40, 50, 60},
         }) {
        SCOPED_TRACE(::testing::PrintToString(std::tuple{c.state, c.picksLeft}));
        // Clearing to black before each draw keeps pictures from an earlier state out of this
        // case's reads.
        FillScreenRect(0, 0, 800, 600, 0, 0, 0);
        machine.spinState = c.state;
        machine.picksLeft = c.picksLeft;
        // Bit 1 selects bitPictures[1][1], the only bit picture painted, which only the BitPicked
        // case expects at (663, 188).
        machine.chosenBit = 1;
        machine.DrawBonusGame();
        EXPECT_EQ(red(632, 11), c.pick);
        EXPECT_EQ(red(636, 17), c.tally);
        EXPECT_EQ(red(663, 188), c.picked);
        EXPECT_EQ(red(125, 17), c.leftOut);
        EXPECT_EQ(red(520, 17), c.rightOut);
        EXPECT_EQ(red(53, 159), c.award);
        EXPECT_EQ(red(647, 469), c.awardPanel);
    }
}

} // namespace
