/*
 * Checks ButtonClass's pointer handling and drawing. The hit area is the position plus the size of
 * the first state picture that loads, with the left and top edges inside and the right and bottom
 * edges outside. A click needs a press inside and a release inside with no drag off in between,
 * and TakeClick returns it once. Each state picture is a different solid colour, so the pixel at
 * (105, 55) shows which state was drawn.
 */
#include "casino/ButtonClass.h"

#include <gtest/gtest.h>

#include "media/ZandorSurface.h"
#include "platform/Display.h"
#include "tests/media/PsdFixture.h"
#include "tests/support/TestPlatform.h"

namespace {

class ButtonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root.WriteFile("Gfx/normal.psd", PsdFixture::Solid(20, 10, 255, 0, 0).Build());
        root.WriteFile("Gfx/over.psd", PsdFixture::Solid(20, 10, 0, 255, 0).Build());
        root.WriteFile("Gfx/pressed.psd", PsdFixture::Solid(20, 10, 0, 0, 255).Build());
        root.WriteFile("Gfx/large.psd", PsdFixture::Solid(40, 30, 9, 9, 9).Build());
        // Placed at (100, 50) with 20 × 10 pictures, the area covers x 100 to 119 and y 50 to 59.
        button.SetPosition(100, 50);
        button.LoadStatePicture(ButtonClass::Normal, "..\\Gfx\\normal.psd", false);
        button.LoadStatePicture(ButtonClass::MouseOver, "..\\Gfx\\over.psd", false);
        button.LoadStatePicture(ButtonClass::Pressed, "..\\Gfx\\pressed.psd", false);
    }
    uint32_t DrawnColour() {
        FillScreenRect(0, 0, kScreenWidth, kScreenHeight, 0, 0, 0);
        button.Draw();
        // The mask drops the top byte so that only the colour is compared.
        return platform.PixelAt(105, 55) & 0xFFFFFF;
    }
    HeadlessPlatform platform;
    TempGameRoot root;
    ButtonClass button;
};

TEST_F(ButtonTest, FiresOnlyOnAReleaseInsideAfterAPressInside) {
    // The area's left and top edges are inside, its right and bottom edges outside.
    EXPECT_FALSE(button.HandleMouseDown(120, 55));
    EXPECT_FALSE(button.HandleMouseUp(120, 55));
    EXPECT_TRUE(button.HandleMouseDown(100, 50));
    EXPECT_EQ(button.GetState(), ButtonClass::Pressed);
    EXPECT_FALSE(button.HandleMouseUp(110, 60)); // released outside: no click
    EXPECT_FALSE(button.TakeClick());

    // (119, 59) is the last pixel inside the area, and the release at (105, 55) may land anywhere
    // inside it.
    EXPECT_TRUE(button.HandleMouseDown(119, 59));
    EXPECT_TRUE(button.HandleMouseUp(105, 55));
    EXPECT_TRUE(button.TakeClick());
    EXPECT_FALSE(button.TakeClick());
}

TEST_F(ButtonTest, APressDraggedOffIsCancelledEvenWhenReleasedInside) {
    EXPECT_TRUE(button.HandleMouseDown(105, 55));
    // Moving off during a press drops the button back to Normal and returns false.
    EXPECT_FALSE(button.HandleMouseMove(150, 55));
    EXPECT_EQ(button.GetState(), ButtonClass::Normal);
    EXPECT_FALSE(button.HandleMouseUp(105, 55));
    EXPECT_FALSE(button.TakeClick());
}

TEST_F(ButtonTest, HoverAndReleaseShowTheStatePictures) {
    EXPECT_EQ(DrawnColour(), 0xFF0000u);
    EXPECT_TRUE(button.HandleMouseMove(105, 55));
    // Hovering returns true only when the hover begins, not on further moves inside.
    EXPECT_FALSE(button.HandleMouseMove(106, 55)); // already hovered
    EXPECT_EQ(DrawnColour(), 0x00FF00u);
    // A release over a hovered button that was never pressed shows the normal picture again.
    EXPECT_FALSE(button.HandleMouseUp(106, 55));
    EXPECT_FALSE(button.TakeClick());
    EXPECT_EQ(DrawnColour(), 0xFF0000u);
    EXPECT_TRUE(button.HandleMouseMove(106, 55));

    EXPECT_TRUE(button.HandleMouseDown(106, 55));
    EXPECT_EQ(DrawnColour(), 0x0000FFu);
    // A second press while pressed never takes it, and outside drops the press.
    EXPECT_FALSE(button.HandleMouseDown(106, 55));
    EXPECT_EQ(button.GetState(), ButtonClass::Pressed);
    EXPECT_FALSE(button.HandleMouseDown(300, 300));
    EXPECT_EQ(button.GetState(), ButtonClass::Normal);
}

TEST_F(ButtonTest, SizeComesFromTheFirstPictureThatLoads) {
    EXPECT_EQ(button.GetWidth(), 20);
    EXPECT_EQ(button.GetHeight(), 10);
    // A picture that loads after the size is known leaves the size at 20 × 10, even though it is
    // 40 × 30.
    button.LoadStatePicture(ButtonClass::Pressed, "..\\Gfx\\large.psd", false);
    EXPECT_EQ(button.GetWidth(), 20);
    EXPECT_EQ(button.GetHeight(), 10);

    ButtonClass late;
    // The missing file raises one message box and leaves the width at 0 until a later picture
    // loads.
    late.LoadStatePicture(ButtonClass::Normal, "..\\Gfx\\missing.psd", false);
    EXPECT_EQ(platform.messageBoxes.size(), 1u);
    EXPECT_EQ(late.GetWidth(), 0);
    late.LoadStatePicture(ButtonClass::MouseOver, "..\\Gfx\\large.psd", false);
    EXPECT_EQ(late.GetWidth(), 40);
    EXPECT_EQ(late.GetHeight(), 30);
    late.Draw(); // the normal state has no picture: nothing drawn, nothing crashes
}

} // namespace
