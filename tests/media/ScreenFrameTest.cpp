#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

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

// A changed frame is composed again only where its draws changed: the scribble far from them stays.
TEST_F(KeptFrames, ARepeatedFrameIsLeftAloneAndAChangedOneIsComposedWhereItChanged) {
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
    EXPECT_EQ(platform.PixelAt(0, 0), 0x123456u);
    EXPECT_EQ(platform.PixelAt(25, 25), 0x000050u);
    EXPECT_EQ(platform.PixelAt(45, 25), 0xC80000u);
    EXPECT_EQ(platform.PixelAt(105, 105), 0x00FF00u);

    square.Fill(0, 0, 200); // the same draws of a changed picture
    Frame(40);
    EXPECT_EQ(ScreenFramesComposed(), 3u);
    EXPECT_EQ(platform.PixelAt(0, 0), 0x123456u);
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

// Frames composed again in part show exactly what composing them whole shows: the pictures are
// patterned, masked and blended so that a pixel drawn twice, missed or taken from the wrong source shows.
class PartFrames : public ::testing::TestWithParam<int> {
  public:
    PartFrames() : platform(GetParam()) {
        Make(background, 800, 600, false, 1);
        Make(tile, 70, 50, false, 2);
        Make(sprite, 90, 60, true, 3);
        Make(glow, 120, 40, true, 4);
        Make(strip, 37, 23, false, 5);
        Make(badge, 33, 29, true, 6);
    }
    ~PartFrames() override { SetStillFramesKept(false); }

    // A picture of varied colours and, with a mask, every strength from clear to opaque.
    static void Make(ZandorSurface& surface, int width, int height, bool masked, int seed) {
        std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
                p[0] = static_cast<uint8_t>(x * 7 + seed * 31);
                p[1] = static_cast<uint8_t>(y * 5 + seed * 17 + x);
                p[2] = static_cast<uint8_t>((x ^ y) * 3 + seed * 53);
                p[3] = static_cast<uint8_t>(x * 255 / std::max(width - 1, 1) ^ (y & 8 ? 0xF0 : 0));
            }
        ASSERT_TRUE(surface.CreateFromPixels(width, height, masked, 4, pixels.data()));
    }

    std::vector<uint8_t> Screen() const {
        const PixelBuffer back = Display::BackSurface();
        return std::vector<uint8_t>(back.pixels, back.pixels + static_cast<size_t>(back.pitch) * back.height);
    }

    HeadlessPlatform platform;
    ZandorSurface background, tile, sprite, glow, strip, badge;
};

TEST_P(PartFrames, ShowWhatComposingThemWholeShows) {
    struct Case {
        const char* what;
        // Draws frame `step` (0: the frame before, 1: the frame after).
        std::function<void(PartFrames&, int step)> draw;
        // Whether the frame after is composed in part, leaving the bottom-right corner alone.
        bool inPart;
    };
    const Rect half{10, 5, 60, 45};
    const std::vector<Case> cases = {
        {"a moved draw",
         [](PartFrames& f, int step) {
             f.background.Draw(0, 0);
             f.tile.Draw(100 + step * 17, 100 + step * 9);
         },
         true},
        {"a changed picture",
         [](PartFrames& f, int step) {
             if (step == 1) f.sprite.Fill(nullptr, 40, 90, 200);
             f.background.Draw(0, 0);
             f.sprite.Draw(300, 200);
         },
         true},
        {"an appearing draw",
         [](PartFrames& f, int step) {
             f.background.Draw(0, 0);
             f.tile.Draw(50, 50);
             if (step == 1) f.sprite.DrawBlended(60, 70, 150);
             f.glow.Draw(80, 90);
         },
         true},
        {"a disappearing draw",
         [](PartFrames& f, int step) {
             f.background.Draw(0, 0);
             f.tile.Draw(50, 50);
             if (step == 0) f.sprite.DrawBlended(60, 70, 150);
             f.glow.Draw(80, 90);
         },
         true},
        {"overlapping blended draws",
         [](PartFrames& f, int step) {
             f.background.Draw(0, 0);
             f.glow.DrawPartBlendedAlphaChannel(200, 300, nullptr, 180);
             f.sprite.DrawBlended(230 + step * 11, 290 + step * 3, 120 + step * 60);
             f.badge.DrawBlendedAlphaChannel(250, 310, 200);
             f.tile.DrawBlended(210, 280, 77);
         },
         true},
        {"still draws under and over an animated one",
         [half](PartFrames& f, int step) {
             f.background.Draw(0, 0);
             f.strip.DrawScaled(395, 395, 2.63f);
             f.badge.DrawScaled(405, 380, 1.37f, &half);
             f.strip.DrawStretched(380, 430, 470, 481);
             FillScreenRect(420, 402, 447, 445, 30, 200, 90);
             f.tile.DrawPart(400, 400, &half);
             f.sprite.Draw(410 + step * 23, 405 + step * 7);
             f.glow.DrawScaled(398, 410, 0.77f, &half);
         },
         true},
        {"a scaled and a stretched draw that change",
         [](PartFrames& f, int step) {
             f.background.Draw(0, 0);
             f.badge.DrawScaled(100 + step, 120, step ? 1.9f : 2.2f);
             f.strip.DrawStretched(300, 100 + step * 5, 377, 163);
         },
         true},
        {"changes far apart and many",
         [](PartFrames& f, int step) {
             f.background.Draw(0, 0);
             for (int i = 0; i < 12; ++i)
                 f.badge.Draw(i * 61 + (i % 3 == 0 ? step * 4 : 0), (i * 97) % 500 + (i % 2 ? step * 3 : 0));
         },
         true},
        {"a shake of the offset draws",
         [](PartFrames& f, int step) {
             f.background.Draw(0, 0);
             SetDrawOffset(step * 3, step * 2);
             f.tile.Draw(100, 100);
             f.sprite.DrawScaled(400, 300, 1.5f);
             SetDrawOffset(0, 0);
         },
         true},
        {"a changed first draw",
         [](PartFrames& f, int step) {
             (step ? f.tile : f.background).Draw(0, 0);
             f.background.Draw(0, 0);
             f.sprite.Draw(300, 200);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Composed whole, as without still frames.
        Make(sprite, 90, 60, true, 3);
        c.draw(*this, 0);
        c.draw(*this, 1);
        const std::vector<uint8_t> whole = Screen();

        Make(sprite, 90, 60, true, 3);
        SetStillFramesKept(true);
        BeginScreenFrame();
        c.draw(*this, 0);
        EndScreenFrame();
        const uint32_t corner = platform.PixelAt(799, 599);
        uint8_t* last = Display::BackSurface().pixels + Display::BackSurface().pitch * 600 - 1;
        *last ^= 0x01;
        BeginScreenFrame();
        c.draw(*this, 1);
        EndScreenFrame();
        EXPECT_EQ(platform.PixelAt(799, 599) != corner, c.inPart);
        *last ^= c.inPart ? 0x01 : 0x00;
        EXPECT_TRUE(Screen() == whole);
        SetStillFramesKept(false);
    }
}

INSTANTIATE_TEST_SUITE_P(Depths, PartFrames, ::testing::Values(32, 16));

} // namespace
