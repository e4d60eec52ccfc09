// What "Divaz Evi Remastered" draws: the win animations at their offsets, the Garlic's loop after its
// first pass, the cells the reel drawing leaves to the animations, and the kitchen screen's check
// marks and menu highlights.
#include <algorithm>
#include <memory>

#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/PixelFormat.h"
#include "tests/machines/PizzaPieRemastered/PizzaPieRemasteredFixture.h"
#include "tests/support/PlainPicture.h"

namespace {

using Machine = PizzaPieRemasteredSlotGameClass;
using namespace PizzaPieRemastered;

class PizzaPieDrawing : public PizzaPieTest {
  protected:
    static void ClearScreen() {
        std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0);
    }
    static uint32_t Colour(uint8_t r, uint8_t g, uint8_t b) { return MakePixelFormat32().Pack(r, g, b); }
    // An animation of `frames` solid 40 x 40 frames.
    static void SolidAnimation(FrameAnimation& animation, int frames, uint8_t r, uint8_t g, uint8_t b) {
        animation.AllocateFrames(frames);
        for (int i = 0; i < frames; ++i)
            animation.SetFrame(i, std::shared_ptr<ZandorSurface>(SolidPicture(40, 40, r, g, b).release()));
        animation.LoadFrames(nullptr, 0, true, 33, 0, nullptr, false);
    }
};

TEST_F(PizzaPieDrawing, GarlicAndShakersStandAboveTheirCells) {
    TestPizzaPie machine(nullptr, 0);
    SolidAnimation(machine.symbolAnimations[Machine::Garlic - 1], 34, 255, 0, 0);
    SolidAnimation(machine.symbolAnimations[Machine::Shakers - 1], 20, 0, 0, 255);
    SolidAnimation(machine.symbolAnimations[Machine::Tomato - 1], 50, 0, 255, 0);
    machine.SetWindow({{1, 3, 2}, {3, 4, 5}, {6, 7, 1}, {1, 2, 9}, {4, 5, 6}});
    machine.winCells[0][1] = 1; // Garlic, cell (85, 118)
    machine.winCells[2][1] = 1; // Shakers, cell (343, 118)
    machine.winCells[3][2] = 1; // Tomato, cell (472, 222)
    const uint32_t red = Colour(255, 0, 0), blue = Colour(0, 0, 255), green = Colour(0, 255, 0);

    ClearScreen();
    machine.DrawWinningSymbols();
    EXPECT_EQ(platform.PixelAt(85, 118 - 46), red);
    EXPECT_NE(platform.PixelAt(85, 118 - 47), red);
    EXPECT_NE(platform.PixelAt(85, 118 - 46 + 40), red);
    EXPECT_EQ(platform.PixelAt(343 - 15, 118 - 56), blue);
    EXPECT_NE(platform.PixelAt(343 - 16, 118 - 56), blue);
    EXPECT_EQ(platform.PixelAt(472, 222), green);
    EXPECT_NE(platform.PixelAt(471, 222), green);
}

TEST_F(PizzaPieDrawing, GarlicLoopsFromFrameSevenAfterItsFirstPass) {
    TestPizzaPie machine(nullptr, 0);
    FrameAnimation& garlic = machine.symbolAnimations[Machine::Garlic - 1];
    SolidAnimation(garlic, 34, 255, 0, 0);
    garlic.SetPosition(32);
    // No time has passed: the last frame is reached only by the timed step.
    Frame(34);
    machine.DrawWinningSymbols();
    EXPECT_EQ(garlic.GetPosition(), 33);
    Frame(1);
    machine.DrawWinningSymbols();
    EXPECT_EQ(garlic.GetPosition(), 7);
}

// At rest a marked cell is left to its win animation in states 1, 6 and 8; in state 9 only the bonus
// symbol and reel 1's wild are left to the trigger animations.
TEST_F(PizzaPieDrawing, ReelsLeaveMarkedCellsToTheAnimations) {
    TestPizzaPie machine(nullptr, 0);
    for (int32_t symbol = 1; symbol <= SymbolCount; ++symbol)
        machine.symbolPictures[symbol - 1] = SolidPicture(116, 104, 200, 200, 0);
    const uint32_t yellow = Colour(200, 200, 0);
    machine.SetWindow({{12, 1, 2}, {3, 4, 5}, {6, 7, 1}, {1, 2, 9}, {4, 5, 11}});
    machine.winCells[0][0] = 1; // the wild
    machine.winCells[0][1] = 1; // a Bell Pepper on a paying line
    machine.winCells[4][2] = 1; // the bonus symbol
    struct Case {
        int32_t state;
        bool wildDrawn, pepperDrawn, bonusDrawn;
    };
    for (const Case& c :
         {Case{SpinState::ShowWins, false, false, false}, Case{SpinState::FeaturePending, false, true, false},
          Case{SpinState::LeverPull, true, true, true}}) {
        machine.spinState = c.state;
        ClearScreen();
        for (int32_t reel = 0; reel < ReelCount; ++reel)
            machine.DrawReel(reel);
        EXPECT_EQ(platform.PixelAt(85 + 50, 14 + 50) == yellow, c.wildDrawn) << c.state;
        EXPECT_EQ(platform.PixelAt(85 + 50, 118 + 50) == yellow, c.pepperDrawn) << c.state;
        EXPECT_EQ(platform.PixelAt(601 + 50, 222 + 50) == yellow, c.bonusDrawn) << c.state;
        EXPECT_EQ(platform.PixelAt(214 + 50, 14 + 50), yellow) << c.state;
    }
}

// The award card's rows: the check mark of a matching group in the left column, of another 52 px to
// the right; the menu lights every chosen item, the thick crust on the right-hand button.
TEST_F(PizzaPieDrawing, CheckMarksAndHighlights) {
    TestPizzaPie machine(nullptr, 0);
    machine.SetBet(15, 1);
    machine.OpenBonus();
    machine.checkMark = SolidPicture(10, 10, 0, 255, 0);
    machine.menuHighlight = SolidPicture(52, 52, 255, 0, 255);
    // The marks are blended; the screen under them is black.
    const uint32_t black = Colour(0, 0, 0);
    const uint32_t magenta = Colour(255, 0, 255);
    const bool matches[4] = {true, false, false, true};
    for (int32_t group = 0; group < Groups; ++group) {
        machine.choices[group] = GroupFirstItem[group];
        machine.order[group] = matches[group] ? GroupFirstItem[group] : GroupFirstItem[group] + 1;
    }
    machine.spinState = Machine::ComparisonState;
    machine.step = 3;
    Frame(800);
    machine.leverStepTime = timeGetTime() - 800;
    ClearScreen();
    machine.DrawBonusGame();
    for (int32_t row = 0; row < Groups; ++row) {
        const int32_t y = 123 + 52 * row + 5;
        EXPECT_EQ(platform.PixelAt(305 + 5, y) != black, matches[row]) << row;
        EXPECT_EQ(platform.PixelAt(357 + 5, y) != black, !matches[row]) << row;
    }
    // Thick (item 0) is lit on the right-hand crust button, pepperoni, pepper and pesto on the left.
    EXPECT_EQ(platform.PixelAt(741 + 26, 43 + 26), magenta);
    EXPECT_NE(platform.PixelAt(689 + 26, 43 + 26), magenta);
    for (int32_t item : {Pepperoni, Pepper, Pesto})
        EXPECT_EQ(platform.PixelAt(ItemButtons[item].x + 26, ItemButtons[item].y + 26), magenta) << item;
}

} // namespace
