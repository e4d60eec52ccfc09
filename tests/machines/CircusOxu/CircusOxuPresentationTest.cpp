// What "Circus OXU" draws of itself: the frame lights chasing while the reels spin and going dark over
// the stopped reels, their alternation at rest, the Clown left still among animated wins, Bobbo's wilds
// over the symbols under them, the two-part logo and its click, and the act texts.
#include <algorithm>

#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/PixelFormat.h"
#include "tests/machines/CircusOxu/CircusOxuFixture.h"
#include "tests/support/PlainPicture.h"

namespace {

using M = CircusOxuSlotGameClass;

class CircusPresentation : public CircusTest {
  protected:
    void SetUp() override {
        CircusTest::SetUp();
        machine.balanceMode = 0;
        machine.InitReelStrips();
        machine.SetBet(15, 1);
        // Symbol n is red 10 x n; each animation's frames are green 10 x its symbol.
        for (int32_t symbol = 1; symbol <= CircusOxu::SymbolCount; ++symbol)
            machine.symbolPictures[symbol - 1] =
                SolidPicture(116, 104, static_cast<uint8_t>(10 * symbol), 0, 0);
        for (int i = 0; i < CircusOxu::AnimationCount; ++i) {
            FrameAnimation& animation = machine.symbolAnimations[i];
            animation.AllocateFrames(2);
            const auto green = static_cast<uint8_t>(10 * CircusOxu::SymbolAnimations[i].symbol);
            for (int frame = 0; frame < 2; ++frame)
                animation.SetFrame(
                    frame, std::shared_ptr<ZandorSurface>(SolidPicture(116, 104, 0, green, 0).release()));
        }
        machine.lightPicture = SolidPicture(4, 4, 255, 255, 0);
        machine.bobboWildPicture = SolidPicture(116, 104, 0, 0, 250);
        ClearScreen();
    }
    static void ClearScreen() {
        std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0);
    }
    uint32_t Colour(uint8_t r, uint8_t g, uint8_t b) const { return MakePixelFormat32().Pack(r, g, b); }
    bool LampLit(int column, int row) const {
        return platform.PixelAt(CircusOxu::LightColumnX[column] + 1, CircusOxu::LightRowY[row] + 1) ==
               Colour(255, 255, 0);
    }

    TestCircus machine{nullptr, 0};
};

TEST_F(CircusPresentation, LightsChaseWhileSpinningAndGoDarkOverStoppedReels) {
    machine.spinState = SpinState::ReelsSpinning;
    machine.reelMotion.nextReelToStop = 3;
    machine.lightStep = 5;
    machine.lightStepTime = timeGetTime();
    platform.Advance(34);
    machine.DrawReelFrame();
    EXPECT_EQ(machine.lightStep, 6);
    for (int column = 0; column < 6; ++column)
        for (int row = 0; row < 8; ++row)
            EXPECT_EQ(LampLit(column, row), column >= 3 && row == 6) << column << "," << row;
    // Not yet 33 ms: the same row; after row 7 the chase starts again at the top.
    platform.Advance(33);
    machine.DrawReelFrame();
    EXPECT_EQ(machine.lightStep, 6);
    platform.Advance(1);
    machine.DrawReelFrame();
    platform.Advance(34);
    machine.DrawReelFrame();
    EXPECT_EQ(machine.lightStep, 0);
}

TEST_F(CircusPresentation, LightsAlternateAtRest) {
    machine.spinState = SpinState::Idle;
    machine.lightStep = 6; // left from spinning
    machine.DrawReelFrame();
    EXPECT_EQ(machine.lightStep, 0);
    for (int row = 0; row < 8; ++row)
        EXPECT_EQ(LampLit(4, row), row % 2 == 0) << row;
    platform.Advance(750);
    ClearScreen();
    machine.DrawReelFrame();
    EXPECT_EQ(machine.lightStep, 0);
    platform.Advance(1);
    machine.DrawReelFrame();
    EXPECT_EQ(machine.lightStep, 1);
    ClearScreen();
    machine.DrawReelFrame();
    for (int row = 0; row < 8; ++row)
        EXPECT_EQ(LampLit(0, row), row % 2 == 1) << row;
}

// Ivan's scatter pay boxes every cell that shows him, marked as winning or not; the in-game bonus pay
// boxes only the winning cells of its symbol.
TEST_F(CircusPresentation, IvanScatterPaidBoxesEveryIvanOnView) {
    machine.SetWindow({{15, 1, 2}, {3, 15, 4}, {5, 6, 15}, {14, 1, 2}, {14, 3, 4}});
    machine.winCells[0][0] = 1;
    machine.winCells[3][0] = 1;
    machine.spinState = SpinState::ShowWins;
    machine.shownLineChanged = 0;
    machine.winAnimStep = 0;
    machine.winBoxFrames[0] = SolidPicture(8, 8, 0, 200, 200);
    const auto boxed = [&](int32_t reel, int32_t row) {
        return platform.PixelAt(85 + 129 * reel - 3 + 2, 14 + 104 * row - 11 + 2) == Colour(0, 200, 200);
    };
    machine.DrawBonusGameWin();
    EXPECT_TRUE(boxed(0, 0));
    EXPECT_TRUE(boxed(1, 1));
    EXPECT_TRUE(boxed(2, 2));
    EXPECT_FALSE(boxed(3, 0));
    ClearScreen();
    machine.inGameBonusSymbol = 14;
    machine.DrawInGameBonusWin();
    EXPECT_TRUE(boxed(3, 0));
    EXPECT_FALSE(boxed(4, 0));
    EXPECT_FALSE(boxed(0, 0));
}

TEST_F(CircusPresentation, ClownStaysStillAndBobboWildsCoverTheirCells) {
    // Middle row: Clown, Clown, Seal, Lion, Lion; a Bobbo wild on reel 3's middle cell.
    machine.SetWindow({{1, 9, 1}, {1, 9, 1}, {2, 7, 2}, {3, 4, 3}, {5, 4, 5}});
    machine.winCells[0][1] = machine.winCells[1][1] = machine.winCells[2][1] = 1;
    machine.winCells[3][1] = 1;
    machine.bobboWildCells[2][1] = 1;
    machine.spinState = SpinState::ShowWins;
    for (int32_t reel = 0; reel < ReelCount; ++reel)
        machine.DrawReel(reel);
    machine.DrawWinningSymbols();
    const auto at = [&](int32_t reel, int32_t row) {
        return platform.PixelAt(85 + 129 * reel + 50, 14 + 104 * row + 50);
    };
    EXPECT_EQ(at(0, 1), Colour(90, 0, 0)); // the Clown's still
    EXPECT_EQ(at(1, 1), Colour(90, 0, 0));
    EXPECT_EQ(at(2, 1), Colour(0, 0, 250)); // the wild over the Seal's animation
    EXPECT_EQ(at(3, 1), Colour(0, 40, 0));  // the Lion animates
    EXPECT_EQ(at(4, 1), Colour(40, 0, 0));  // not a winning cell
}

TEST_F(CircusPresentation, LogoPlaysThenShowsItsPanelsAndClicksStepThem) {
    // Frames of their own, one position per drawn frame.
    const auto picture = [](uint8_t grey) {
        return std::shared_ptr<ZandorSurface>(SolidPicture(10, 10, grey, grey, grey).release());
    };
    int order[19];
    for (int frame = 0; frame < 19; ++frame)
        order[frame] = frame;
    machine.logoAnimation.AllocateFrames(19);
    for (int frame = 0; frame < 19; ++frame)
        machine.logoAnimation.SetFrame(frame, picture(1));
    machine.logoAnimation.SetSequenceTable(1, 19, order);
    machine.logoPanels.AllocateFrames(4);
    for (int frame = 0; frame < 4; ++frame)
        machine.logoPanels.SetFrame(frame, picture(2));
    machine.logoPanels.SetSequenceTable(1, 4, order);
    // A click on the animated logo does nothing.
    machine.OnLogoClicked();
    EXPECT_EQ(machine.logoPanels.GetPosition(), 0);
    // Frames drawn on the last logo frame count; past ten, a 250-ms hold, then the panels.
    for (int frame = 0; frame < 5000 && !machine.logoHolding; ++frame) {
        platform.Advance(50);
        machine.DrawLogo();
    }
    ASSERT_EQ(machine.logoHolding, 1);
    EXPECT_EQ(machine.logoRepeats, 11);
    platform.Advance(251);
    machine.DrawLogo();
    EXPECT_EQ(machine.logoAnimated, 0);
    EXPECT_EQ(machine.logoHolding, 0);
    // Each click shows the next panel at once; the last one holds.
    for (int expected : {1, 2, 3}) {
        machine.OnLogoClicked();
        EXPECT_EQ(machine.logoPanels.GetPosition(), expected);
    }
    EXPECT_EQ(machine.logoHolding, 1);
    machine.OnLogoClicked();
    EXPECT_EQ(machine.logoPanels.GetPosition(), 3);
    // After 12 s the animation comes back from its start.
    platform.Advance(12001);
    machine.DrawLogo();
    EXPECT_EQ(machine.logoAnimated, 1);
    EXPECT_EQ(machine.logoRepeats, 0);
}

TEST_F(CircusPresentation, TheSmashSlidesWithTheReelAndIsCutAtTheWindowBottom) {
    machine.smashPictures[0] = SolidPicture(110, 200, 0, 200, 200);
    machine.activeFeature = M::CannonAct;
    machine.smashPicture = 0;
    machine.cannonAim = 0;
    machine.smashShown = 1;
    machine.smashOffset = 104.0f;
    machine.DrawCannonSmash();
    // At (90, 84) moved down 104; the reel window ends at y 326.
    EXPECT_EQ(platform.PixelAt(95, 84 + 104), Colour(0, 200, 200));
    EXPECT_EQ(platform.PixelAt(95, 84 + 103), 0u);
    EXPECT_EQ(platform.PixelAt(95, 325), Colour(0, 200, 200));
    EXPECT_EQ(platform.PixelAt(95, 326), 0u);
    // Slid past the window it is not drawn at all.
    ClearScreen();
    machine.smashOffset = 260.0f;
    machine.DrawCannonSmash();
    EXPECT_EQ(platform.PixelAt(95, 345), 0u);
}

TEST_F(CircusPresentation, BobboDimsTheScreenAndFadesHisWildsIn) {
    machine.blackPicture = SolidPicture(800, 600, 0, 0, 0);
    ClearScreen();
    std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0xFF);
    machine.SetWindow({{1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, {12, 2, 3}});
    machine.activeFeature = M::Bobbo;
    machine.spinState = SpinState::InGameBonus;
    machine.StartBobboBonus();
    machine.DrawOverlay();
    // At the start nothing is dimmed yet; half-way through the fade the screen is darker.
    const uint32_t white = platform.PixelAt(400, 400);
    platform.Advance(254);
    machine.DrawOverlay();
    EXPECT_LT(platform.PixelAt(400, 400) & 0xFF, white & 0xFF);
    // A wild left on reel 2 shows over its cell in his row only.
    machine.spinState = M::BobboWalk;
    machine.bobboWildCells[1][0] = 1;
    machine.bobboWildTimes[1] = timeGetTime() - 2000;
    ClearScreen();
    machine.DrawOverlay();
    // (A blend at full alpha may round one step down.)
    EXPECT_NEAR(static_cast<int>(platform.PixelAt(214 + 50, 14 + 50)), static_cast<int>(Colour(0, 0, 250)),
                1);
    EXPECT_EQ(platform.PixelAt(214 + 50, 118 + 50), 0u);
}

} // namespace
