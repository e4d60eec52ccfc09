// What "Dereriro" draws of its features: the gallery's targets, prizes, bullets and keeper, and the
// strength tester's column through the swing and the bell.
#include <algorithm>

#include "platform/Display.h"
#include "platform/PixelFormat.h"
#include "tests/machines/CarnivalRemastered/CarnivalRemasteredFixture.h"
#include "tests/support/PlainPicture.h"

namespace {

using namespace CarnivalRemastered;
using M = CarnivalRemasteredSlotGameClass;

// ClearScreen zeroes pitch * 600 pixels of the back surface, so any pixel not drawn reads 0.
// Colour packs a colour in the same 32-bit format that PixelAt returns.
class CarnivalDrawing : public CarnivalTest {
  protected:
    static void ClearScreen() {
        std::fill_n(Display::BackSurface().pixels, Display::BackSurface().pitch * 600, 0);
    }
    static uint32_t Colour(uint8_t r, uint8_t g, uint8_t b) { return MakePixelFormat32().Pack(r, g, b); }
};

TEST_F(CarnivalDrawing, GalleryTargetsPrizesBulletsAndKeeper) {
    TestCarnival machine(nullptr, 0);
    machine.SetBet(25, 1);
    machine.OpenGallery(3);
    // Row 4's standing ducks in one colour, its knock-down pictures 2 to 5 in shades of red.
    machine.standingTargets[3] = SolidPicture(TargetWidth, TargetHeight, 0, 200, 0);
    for (int picture = 0; picture < 4; ++picture)
        machine.knockDownFrames[3][picture] =
            SolidPicture(TargetWidth, TargetHeight, 100 + 40 * picture, 0, 0);
    machine.extraBulletsPicture = SolidPicture(20, 10, 0, 0, 250);
    machine.bulletPicture = SolidPicture(20, 20, 250, 250, 0);
    machine.carnyStill = SolidPicture(130, 180, 90, 90, 90);
    machine.blinkFrames[1] = SolidPicture(20, 10, 30, 30, 30);
    machine.keeperFrames[SharpyAnim][7] = SolidPicture(130, 180, 0, 90, 90);
    // Moves row 4's other targets off screen at x 2000, so only targets 30 and 31 are drawn.
    for (int32_t i = 30; i < 40; ++i)
        machine.targetX[i] = 2000.0f;
    machine.targetX[30] = 300.0f; // y 109
    machine.targetX[31] = 500.0f;
    // Two bullets draw at y 145 and y 175. Nothing is drawn at y 205, where a third would go.
    machine.bulletsLeft = 2;

    // Standing, then falling as the current target, then down with its bullets shown 8 right and 15 lower.
    ClearScreen();
    machine.DrawBonusGame();
    EXPECT_EQ(platform.PixelAt(301, 110), Colour(0, 200, 0));
    EXPECT_EQ(platform.PixelAt(704, 145), Colour(250, 250, 0));
    EXPECT_EQ(platform.PixelAt(704, 175), Colour(250, 250, 0));
    EXPECT_EQ(platform.PixelAt(704, 205), 0u);
    EXPECT_EQ(platform.PixelAt(100, 260), Colour(90, 90, 90));

    // hitFrame 2 draws knockDownFrames[3][2], whose colour is 100 + 40 * 2 = 180.
    machine.spinState = M::KnockDown;
    machine.currentTarget = 30;
    machine.targetActive[30] = 0;
    machine.hitFrame = 2;
    ClearScreen();
    machine.DrawBonusGame();
    EXPECT_EQ(platform.PixelAt(301, 110), Colour(180, 0, 0));

    // A downed target with its prize shows the last knock-down picture (100 + 40 * 3 = 220). The
    // prize picture sits at (308, 124), 8 right of and 15 below the target's (300, 109). Pixel
    // (307, 124) stays on the target.
    machine.spinState = M::Aim;
    machine.prizeShown[30] = 1;
    machine.targetType[30] = ExtraBullets;
    machine.blinking = 1;
    machine.blinkFrame = 1;
    ClearScreen();
    machine.DrawBonusGame();
    EXPECT_EQ(platform.PixelAt(301, 110), Colour(220, 0, 0));
    EXPECT_EQ(platform.PixelAt(308, 124), Colour(0, 0, 250));
    EXPECT_EQ(platform.PixelAt(307, 124), Colour(220, 0, 0));
    EXPECT_EQ(platform.PixelAt(501, 110), Colour(0, 200, 0));
    // Blink frame 1 is drawn over the keeper at (135, 313).
    EXPECT_EQ(platform.PixelAt(135, 313), Colour(30, 30, 30));

    // A keeper animation takes the keeper's place, blink or not.
    machine.showSharpy = 1;
    machine.ratingFrame = 7;
    ClearScreen();
    machine.DrawBonusGame();
    EXPECT_EQ(platform.PixelAt(135, 313), Colour(0, 90, 90));
}

TEST_F(CarnivalDrawing, TheColumnShowsTheStrikeThenTheBellOnlyAtTheTop) {
    TestCarnival machine(nullptr, 0);
    // Paddle frame i is red 10 + i and bell frame i is green 10 + i, so the colour at (128, 1)
    // shows which frame was drawn.
    for (int i = 0; i < PaddleFrames; ++i)
        machine.strikerPaddleFrames[i] = SolidPicture(20, 20, 10 + i, 0, 0);
    for (int i = 0; i < BellFrames; ++i)
        machine.bellRingFrames[i] = SolidPicture(20, 20, 0, 10 + i, 0);
    machine.strengthBackground = SolidPicture(800, 600, 1, 1, 1);
    machine.SetBet(25, 1);
    machine.inGameBonusTriggered = 1;
    machine.StartInGameBonus();
    struct Case {
        int32_t state;
        int32_t level;
        int32_t guyFrame;
        int32_t bellFrame;
        uint32_t colour;
    };
    // Examples: WindUp with guy frame 23 draws paddle 0, and frame 24 draws paddle 1. Rise with
    // frame 26 draws paddle 3, but frame 27 at level 5 draws paddle 0. The bell (frame 4) appears
    // only in RingAndFall at level 5 with guy frame 30; at level 4 the same frame draws paddle 0.
    for (const Case& c : {
             Case{M::WindUp, 3, 23, 0, Colour(10, 0, 0)},
             Case{M::WindUp, 3, 24, 0, Colour(11, 0, 0)},
             Case{M::Rise, 3, 26, 0, Colour(13, 0, 0)},
             Case{M::Rise, 5, 27, 4, Colour(10, 0, 0)},
             Case{M::RingAndFall, 5, 30, 4, Colour(0, 14, 0)},
             Case{M::RingAndFall, 4, 30, 4, Colour(10, 0, 0)},
             Case{M::RingAndFall, 5, 25, 4, Colour(12, 0, 0)},
         }) {
        SCOPED_TRACE(::testing::Message() << c.state << " level " << c.level << " guy " << c.guyFrame);
        machine.spinState = c.state;
        machine.strengthLevel = c.level;
        machine.guyFrame = c.guyFrame;
        machine.bellFrame = c.bellFrame;
        ClearScreen();
        machine.DrawBonusGame();
        EXPECT_EQ(platform.PixelAt(128, 1), c.colour);
    }
}

} // namespace
