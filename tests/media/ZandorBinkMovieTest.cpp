/*
 * Exercises ZandorBinkMovie against a FakeMovieLibrary on a HeadlessPlatform whose clock moves
 * only when a test calls Advance. Each test registers a fake movie, opens it and plays it. It then
 * drives the movie with Update and reads back which frame was drawn, taking one reading per update
 * through Shown and Run. The expected lists pin down frame timing, looping, loop delays, stopping,
 * decode and open failures, reopening at a frame rate, alpha and stretched drawing, and 16-bit
 * colour conversion.
 */
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include "media/ZandorBinkMovie.h"
#include "media/ZandorSurface.h"
#include "platform/Clock.h"
#include "tests/media/FakeMovieDecoder.h"
#include "tests/support/TestPlatform.h"

namespace {

constexpr const char* kMovie = "..\\Gfx\\Movies\\Bonus.bik";

class BinkMovieTest : public ::testing::Test {
  protected:
    // The bit depth goes straight to the headless display, so the 16-bit fixture below reuses
    // every helper unchanged.
    explicit BinkMovieTest(int bitsPerPixel = 32) : platform(bitsPerPixel) {}
    // The draw offset is set through a free function, not a fixture member, so it is put back to
    // (0,0) here. Without this, an offset test would shift the pictures of every later test.
    ~BinkMovieTest() override { SetDrawOffset(0, 0); }

    // The frame the movie's picture shows: drawn 1:1 at the top-left, blue is the frame number.
    uint32_t Shown(ZandorBinkMovie& movie) {
        // Clearing to black first means a movie that draws nothing reads back as frame 0, not as
        // the previous picture.
        FillScreenRect(0, 0, 800, 600, 0, 0, 0);
        movie.Draw(0, 0, 4, 3);
        return platform.PixelAt(0, 0) & 0xFF;
    }

    // Updates every stepMs and notes the frame shown after each update.
    std::vector<uint32_t> Run(ZandorBinkMovie& movie, int updates, uint32_t stepMs = 100) {
        std::vector<uint32_t> shown;
        for (int i = 0; i < updates; ++i) {
            // Each reading is taken after Update and before the clock moves, so entry i shows the
            // frame at i * stepMs since Run began.
            movie.Update();
            shown.push_back(Shown(movie));
            platform.Advance(stepMs);
        }
        return shown;
    }

    // Both ends are inclusive: Frames(10, 30) holds 21 values.
    static std::vector<uint32_t> Frames(uint32_t from, uint32_t to) {
        std::vector<uint32_t> frames;
        for (uint32_t f = from; f <= to; ++f)
            frames.push_back(f);
        return frames;
    }
    static std::vector<uint32_t> Join(std::vector<std::vector<uint32_t>> parts) {
        std::vector<uint32_t> all;
        for (auto& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    }

    HeadlessPlatform platform;
    FakeMovieLibrary library;
};

TEST_F(BinkMovieTest, ALoopReturnsToItsStartFrameWithoutAPause) {
    library.Add(kMovie);
    ZandorBinkMovie movie;
    movie.Open(kMovie, false);
    EXPECT_EQ(movie.GetFrameCount(), 30u);
    EXPECT_EQ(movie.GetCurrentFrame(), 1u);
    movie.SetLoopStartFrame(10);
    movie.Play(true);
    // 72 updates = 30 for the first pass plus two passes of the 21 frames from 10 to 30. Frame 30
    // is followed directly by 10, with no repeated frame between them.
    EXPECT_EQ(Run(movie, 72), Join({Frames(1, 30), Frames(10, 30), Frames(10, 30)}));
    EXPECT_TRUE(movie.IsPlaying());
}

TEST_F(BinkMovieTest, UpdatesBetweenFramesChangeNothing) {
    library.Add(kMovie);
    ZandorBinkMovie movie;
    movie.Open(kMovie, false);
    movie.Play(false);
    // The expectations imply 100 ms per fake frame. Readings at 0, 40 and 80 ms show frame 1,
    // those at 120 and 160 ms show frame 2, and from 200 ms on they show frame 3.
    EXPECT_EQ(Run(movie, 8, 40), (std::vector<uint32_t>{1, 1, 1, 2, 2, 3, 3, 3}));
}

TEST_F(BinkMovieTest, ALoopDelayRestsOnThePauseFrameForALittleOverTheDelay) {
    library.Add(kMovie);
    ZandorBinkMovie movie;
    movie.Open(kMovie, false);
    movie.SetLoopDelay(2000);
    movie.SetPauseFrame(5);
    movie.SetLoopStartFrame(10);
    movie.Play(true);
    // Frames 1 to 29 play in order; the pause frame 5 is shown only after the last frame, not on
    // the way through.
    EXPECT_EQ(Run(movie, 29), Frames(1, 29));

    // The update that shows frame 30 goes straight on to the pause frame.
    uint32_t restStart = 0, restEnd = 0;
    // Steps of 50 ms bound the search to 5 s, well past the 2000 ms delay. restStart marks the
    // first update showing frame 5. restEnd marks the first update after it that shows anything
    // else, which must be the loop start 10.
    for (int i = 0; i < 100 && !restEnd; ++i) {
        movie.Update();
        uint32_t frame = Shown(movie);
        if (frame == 5 && !restStart) {
            restStart = timeGetTime();
            EXPECT_TRUE(movie.IsResting());
        }
        if (restStart && frame != 5) {
            EXPECT_EQ(frame, 10u);
            EXPECT_FALSE(movie.IsResting());
            restEnd = timeGetTime();
        }
        platform.Advance(50);
    }
    ASSERT_NE(restStart, 0u);
    ASSERT_NE(restEnd, 0u);
    // The rest must strictly exceed the 2000 ms delay; up to 300 ms more is allowed for the 50 ms
    // update steps.
    EXPECT_GT(restEnd - restStart, 2000u);
    EXPECT_LE(restEnd - restStart, 2300u);
    EXPECT_TRUE(movie.IsPlaying());
}

TEST_F(BinkMovieTest, WithoutLoopTheLastFrameStaysAndPlayingEnds) {
    library.Add(kMovie);
    ZandorBinkMovie movie;
    movie.Open(kMovie, false);
    movie.Play(false);
    // The four extra updates repeat frame 30, because the picture stays after the end.
    EXPECT_EQ(Run(movie, 34), Join({Frames(1, 30), {30, 30, 30, 30}}));
    EXPECT_FALSE(movie.IsPlaying());
    EXPECT_EQ(movie.GetCurrentFrame(), 1u) << "stopping rewinds";
}

TEST_F(BinkMovieTest, TheLoopStartIsHeldToTheFrameCount) {
    library.Add(kMovie);
    ZandorBinkMovie movie;
    movie.SetLoopStartFrame(7);
    movie.Open(kMovie, false);
    // Frame 100 lies past the 30-frame movie. The expectation shows the loop start held at 30, so
    // each loop lands back on the last frame and the movie keeps playing.
    movie.SetLoopStartFrame(100);
    movie.Play(true);
    EXPECT_EQ(Run(movie, 33), Join({Frames(1, 30), {30, 30, 30}}));
    EXPECT_TRUE(movie.IsPlaying());
}

TEST_F(BinkMovieTest, AGameSlowerThanTheMovieSkipsFramesButNeverTheLast) {
    library.Add(kMovie);
    ZandorBinkMovie movie;
    movie.Open(kMovie, false);
    movie.Play(false);
    // At 100 ms per frame, the reading at t ms is frame t / 100 + 1: 0→1, 250→3, 500→6, 750→8,
    // 1000→11. The 14th update falls at 3250 ms, past the movie's end, yet frame 30 is still the
    // last one shown.
    std::vector<uint32_t> shown = Run(movie, 14, 250);
    EXPECT_EQ(std::vector<uint32_t>(shown.begin(), shown.begin() + 5),
              (std::vector<uint32_t>{1, 3, 6, 8, 11}));
    EXPECT_EQ(shown.back(), 30u);
    EXPECT_FALSE(movie.IsPlaying());
}

TEST_F(BinkMovieTest, StopRewindsAndShowFrameShowsAStill) {
    library.Add(kMovie);
    ZandorBinkMovie movie;
    movie.Open(kMovie, false);
    movie.Play(true);
    Run(movie, 12);
    movie.Stop();
    EXPECT_FALSE(movie.IsPlaying());
    EXPECT_EQ(movie.GetCurrentFrame(), 1u);
    // Stop rewinds the frame counter but leaves the decoded picture, so Update still shows 12
    // while GetCurrentFrame already reads 1.
    EXPECT_EQ(Run(movie, 3), (std::vector<uint32_t>{12, 12, 12})) << "a stopped movie keeps its picture";
    // ShowFrame both draws the given frame and moves the current frame to it, without Play.
    movie.ShowFrame(17);
    EXPECT_EQ(Shown(movie), 17u);
    EXPECT_EQ(movie.GetCurrentFrame(), 17u);
    platform.Advance(100);
    // Stop after ShowFrame rewinds again, so the next play starts from frame 1 rather than from
    // 17.
    movie.Stop();
    movie.Play(false);
    EXPECT_EQ(Run(movie, 2), (std::vector<uint32_t>{1, 2}));
}

TEST_F(BinkMovieTest, AFrameTheFileCannotGiveEndsTheMovieOnTheLastGoodOne) {
    FakeMovie broken;
    // Frame 12 fails to decode. Frames 1 to 11 play, then 11 stays on screen and playing ends,
    // even though Play asked for a loop.
    broken.failingFrame = 12;
    library.Add(kMovie, broken);
    ZandorBinkMovie movie;
    movie.Open(kMovie, false);
    movie.Play(true);
    EXPECT_EQ(Run(movie, 14), Join({Frames(1, 11), {11, 11, 11}}));
    EXPECT_FALSE(movie.IsPlaying());
}

TEST_F(BinkMovieTest, AMovieThatCannotBeOpenedIsSilentInvisibleAndEndsAtOnce) {
    library.Add(kMovie);
    ZandorBinkMovie movie;
    // The library knows only kMovie, so this path fails to open. Both counters stay 0, and every
    // later call must be harmless.
    movie.Open("..\\Gfx\\Movies\\Missing.bik", false);
    EXPECT_EQ(movie.GetFrameCount(), 0u);
    EXPECT_EQ(movie.GetCurrentFrame(), 0u);
    movie.SetLoopStartFrame(5);
    movie.Play(true);
    movie.ShowFrame(3);
    movie.Update();
    EXPECT_FALSE(movie.IsPlaying()) << "an owner waiting for the end goes on";
    // The fill colour 0x010203 surviving Draw proves that nothing was drawn.
    FillScreenRect(0, 0, 800, 600, 1, 2, 3);
    movie.Draw(0, 0, 800, 600);
    EXPECT_EQ(platform.PixelAt(400, 300), 0x010203u);

    // A good movie replaced by one that cannot be opened shows nothing of the old one.
    movie.Open(kMovie, false);
    movie.Play(false);
    movie.Update();
    // Opening a missing file after a good one must drop the old picture as well as fail.
    movie.Open("..\\Gfx\\Movies\\Missing.bik", false);
    movie.Draw(0, 0, 800, 600);
    EXPECT_EQ(platform.PixelAt(400, 300), 0x010203u);
    EXPECT_TRUE(platform.messageBoxes.empty());
}

TEST_F(BinkMovieTest, RealDecoderRefusesAFileThatIsNotAMovieWithoutAWord) {
    // Passing nullptr puts back the real decoder, which then reads the file that TempGameRoot
    // writes under the game root.
    SetMovieDecoderFactory(nullptr);
    TempGameRoot root;
    // The content is not a valid movie. Open must fail quietly, leaving frame count 0 and raising
    // no message box.
    root.WriteFile("Gfx/Movies/Bonus.bik", std::string("BIKi this is not really a movie at all"));
    ZandorBinkMovie movie;
    movie.Open(kMovie, true);
    movie.Play(false);
    movie.Update();
    EXPECT_EQ(movie.GetFrameCount(), 0u);
    EXPECT_FALSE(movie.IsPlaying());
    EXPECT_TRUE(platform.messageBoxes.empty());
}

TEST_F(BinkMovieTest, ReopeningAtAFrameRateAppliesToMoviesWithoutAlpha) {
    // Judging by the expectations below, Add returns a handle whose opened log records each open
    // as the path. A frame rate adds " @rate" and opening with alpha adds " alpha".
    auto plain = library.Add(kMovie);
    auto layered = library.Add("..\\Gfx\\Movies\\Layer.bik");
    ZandorBinkMovie movie, alpha;
    movie.Open(kMovie, false);
    alpha.Open("..\\Gfx\\Movies\\Layer.bik", true);
    movie.Play(false);
    Run(movie, 5);
    // The plain movie reopens at 25 fps. The alpha movie reopens under its same alpha entry, so
    // the rate does not reach it.
    movie.ReopenWithFrameRate(25);
    alpha.ReopenWithFrameRate(25);
    EXPECT_EQ(plain->opened, (std::vector<std::string>{kMovie, std::string(kMovie) + " @25"}));
    EXPECT_EQ(layered->opened, (std::vector<std::string>{"..\\Gfx\\Movies\\Layer.bik alpha",
                                                         "..\\Gfx\\Movies\\Layer.bik alpha"}));
    // live counts the fake movies currently open; a value of 1 means the original was closed when
    // the reopen happened.
    EXPECT_EQ(plain->live, 1) << "the old movie is closed";
    EXPECT_EQ(movie.GetCurrentFrame(), 1u);
    EXPECT_TRUE(movie.IsPlaying());
    // At 25 fps each frame lasts 40 ms. Readings at 0 and 20 ms show 1, at 40 and 60 ms show 2,
    // and at 80 and 100 ms show 3.
    EXPECT_EQ(Run(movie, 6, 20), (std::vector<uint32_t>{1, 1, 2, 2, 3, 3})) << "a frame every 40 ms";
}

TEST_F(BinkMovieTest, WithAlphaTheMovieIsDrawnUnscaledThroughItsMaskAtTheOffsetPosition) {
    FakeMovie layer;
    // The bytes are blue, green, red and alpha. Column 0 is fully transparent, column 1 is half
    // (128), and the remaining columns are opaque.
    layer.pixel = [](uint32_t frame, int x, int, uint8_t out[4]) {
        out[0] = static_cast<uint8_t>(frame);
        out[1] = 0x40;
        out[2] = 0x80;
        out[3] = x == 0 ? 0 : (x == 1 ? 128 : 255);
    };
    library.Add(kMovie, layer);
    ZandorBinkMovie movie;
    movie.Open(kMovie, true);
    movie.Play(false);
    movie.Update();
    SetDrawOffset(3, 2);
    FillScreenRect(0, 0, 800, 600, 0, 0, 0);
    // The size of the 600 x 450 rectangle is ignored. With the offset (3, 2), the 4 x 3 picture
    // lands at (103, 52).
    movie.Draw(100, 50, 700, 500);
    EXPECT_EQ(platform.PixelAt(103, 52), 0u) << "transparent column";
    EXPECT_EQ(platform.PixelAt(104, 52), 0x00402000u) << "half-way column: 0x80 * 128 >> 8 and so on";
    // The opaque column holds frame 1 in blue, 0x40 in green and 0x80 in red.
    EXPECT_EQ(platform.PixelAt(105, 52) & 0xFFFFFF, 0x00804001u);
    EXPECT_EQ(platform.PixelAt(106, 54) & 0xFFFFFF, 0x00804001u);
    EXPECT_EQ(platform.PixelAt(107, 52), 0u) << "unscaled: 4 columns wide";
    EXPECT_EQ(platform.PixelAt(105, 55), 0u) << "unscaled: 3 rows high";
}

TEST_F(BinkMovieTest, WithoutAlphaTheMovieIsStretchedAndCutInProportionAtTheScreenEdge) {
    library.Add(kMovie);
    ZandorBinkMovie movie;
    movie.Open(kMovie, false);
    movie.Play(false);
    movie.Update();
    SetDrawOffset(5, 5);
    FillScreenRect(0, 0, 800, 600, 0, 0, 0);
    movie.Draw(100, 100, 108, 106); // twice the size, at (105, 105) with the offset
    ExpectFakeFrameDoubledAt(platform, 105, 105);

    SetDrawOffset(0, 0);
    // The 16-pixel-wide rectangle starting at -8 puts source columns 0 and 1 off-screen. Screen x
    // 0 to 3 then show column 2, and x 4 to 7 show column 3.
    movie.Draw(-8, 0, 8, 3); // four times as wide, half of it left of the screen
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ((platform.PixelAt(x, 0) >> 8) & 0xFF, (2u + x / 4) * 10) << x;
}

class BinkMovie16Test : public BinkMovieTest {
  protected:
    BinkMovie16Test() : BinkMovieTest(16) {}
};

TEST_F(BinkMovie16Test, SixteenBitPixelsAreScaledToFiveSixFiveAndAlphaGoesToTheMask) {
    struct Case {
        uint8_t r, g, b;
        uint16_t expected;
    };
    // The expected values are value * 31 / 255 for red and blue and value * 63 / 255 for green,
    // rounded down. So 128 gives 15 and 31, and a green of 200 gives 49.
    const Case cases[] = {
        {255, 255, 255, 0xFFFF},
        {128, 128, 128, (15 << 11) | (31 << 5) | 15},
        {0, 0, 0, 0},
        {8, 4, 8, 0},                           // the display's truncation would give 0x0821
        {255, 0, 9, (31 << 11) | (0 << 5) | 1}, // 9 * 31 / 255 = 1.09
        {0, 200, 0, 49 << 5},
    };
    int column = 0;
    FakeMovie colours;
    colours.width = static_cast<int>(std::size(cases));
    colours.height = 1;
    // Capturing cases by reference lets column x of the one-row fake take the colour of case x.
    colours.pixel = [&cases](uint32_t, int x, int, uint8_t out[4]) {
        out[0] = cases[x].b;
        out[1] = cases[x].g;
        out[2] = cases[x].r;
        out[3] = x == 2 ? 0 : 255; // the black one is transparent
    };
    library.Add(kMovie, colours);
    // Each pass opens a fresh movie. Without alpha the transparent black column is drawn as black;
    // with alpha it leaves the white background at 0xFFFF.
    for (bool alpha : {false, true}) {
        ZandorBinkMovie movie;
        movie.Open(kMovie, alpha);
        movie.ShowFrame(1);
        FillScreenRect(0, 0, 800, 600, 255, 255, 255);
        movie.Draw(0, 0, colours.width, 1);
        column = 0;
        for (const Case& c : cases) {
            uint16_t want = (alpha && column == 2) ? 0xFFFF : c.expected;
            EXPECT_EQ(platform.PixelAt(column, 0), want) << "column " << column << " alpha " << alpha;
            ++column;
        }
    }
}

} // namespace
