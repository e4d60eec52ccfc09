#include <gtest/gtest.h>

#include "media/ScreenFrame.h"
#include "media/ZandorSurface.h"
#include "platform/Display.h"
#include "tests/support/TestPlatform.h"

namespace {

// A screen of a dark blue background, a red square and a green fill, drawn frame by frame with still
// frames kept. A pixel scribbled straight onto the back surface shows whether a frame was composed.
class KeptFrames : public ::testing::Test {
  protected:
    KeptFrames() {
        background.CreateFromPixels(800, 600, false, 4, nullptr);
        background.Fill(0, 0, 80);
        square.CreateFromPixels(10, 10, false, 4, nullptr);
        square.Fill(200, 0, 0);
        SetStillFramesKept(true);
    }
    ~KeptFrames() override { SetStillFramesKept(false); }

    void Frame(int squareX) {
        BeginScreenFrame();
        background.Draw(0, 0);
        square.Draw(squareX, 20);
        FillScreenRect(100, 100, 110, 110, 0, 255, 0);
        EndScreenFrame();
    }
    static void Scribble() { reinterpret_cast<uint32_t*>(Display::BackSurface().pixels)[0] = 0x123456; }

    HeadlessPlatform platform;
    ZandorSurface background, square;
};

TEST_F(KeptFrames, ARepeatedFrameIsLeftAloneAndAChangedOneIsComposedWhole) {
    Frame(20);
    EXPECT_EQ(ScreenFramesComposed(), 1u);
    EXPECT_EQ(platform.PixelAt(25, 25), 0xC80000u);
    EXPECT_EQ(platform.PixelAt(105, 105), 0x00FF00u);

    Scribble();
    Frame(20);
    EXPECT_EQ(ScreenFramesComposed(), 1u);
    EXPECT_EQ(platform.PixelAt(0, 0), 0x123456u);

    Frame(40); // moved
    EXPECT_EQ(ScreenFramesComposed(), 2u);
    EXPECT_EQ(platform.PixelAt(0, 0), 0x000050u);
    EXPECT_EQ(platform.PixelAt(25, 25), 0x000050u);
    EXPECT_EQ(platform.PixelAt(45, 25), 0xC80000u);

    square.Fill(0, 0, 200); // the same draws of a changed picture
    Scribble();
    Frame(40);
    EXPECT_EQ(ScreenFramesComposed(), 3u);
    EXPECT_EQ(platform.PixelAt(0, 0), 0x000050u);
    EXPECT_EQ(platform.PixelAt(45, 25), 0x0000C8u);

    Scribble();
    SetDrawOffset(3, 0); // a shake moves the offset draws
    Frame(40);
    SetDrawOffset(0, 0);
    EXPECT_EQ(ScreenFramesComposed(), 4u);
    EXPECT_EQ(platform.PixelAt(44, 25), 0x0000C8u);
    EXPECT_EQ(platform.PixelAt(42, 25), 0x000050u);
}

// Draws held back while they repeat the previous frame are done as the picture was when drawn.
TEST_F(KeptFrames, APictureChangedAfterItsDrawInTheSameFrameShowsBothContents) {
    Frame(20);
    Frame(20);
    BeginScreenFrame();
    background.Draw(0, 0);
    square.Draw(20, 20);
    square.Fill(0, 200, 0);
    square.Draw(60, 20);
    EndScreenFrame();
    EXPECT_EQ(platform.PixelAt(25, 25), 0xC80000u);
    EXPECT_EQ(platform.PixelAt(65, 25), 0x00C800u);
}

// Without an opaque picture over the whole screen first, a frame's picture depends on the one before.
TEST_F(KeptFrames, AFrameThatDoesNotCoverTheScreenIsAlwaysComposed) {
    for (int i = 0; i < 2; ++i) {
        Scribble();
        BeginScreenFrame();
        square.Draw(20, 20);
        EndScreenFrame();
        EXPECT_EQ(ScreenFramesComposed(), i + 1u);
        EXPECT_EQ(platform.PixelAt(0, 0), 0x123456u);
        EXPECT_EQ(platform.PixelAt(25, 25), 0xC80000u);
    }
}

} // namespace
