/*
 * Tests ZandorSurface on a headless platform at 32- and 16-bit screen depths, covering several
 * areas: loading PSD fixtures written into a temporary game root, remaking pictures in place,
 * plain, blended, partial, scaled and stretched draws onto the screen or onto another surface, and
 * edits to pixels and the alpha mask. Each test builds pictures from fixtures or raw BGRA bytes
 * and then clears or randomizes the back surface. It then draws and compares screen pixels read
 * through the platform with values packed by Display::Format() or computed by the reference blend
 * helpers. The SurfaceTest fixture resets the draw offset and graphics folder after every test,
 * because both are global and would otherwise leak into the next test.
 */
#include "media/ZandorSurface.h"

#include <cstring>
#include <random>

#include <gtest/gtest.h>

#include "platform/Display.h"
#include "tests/media/PsdFixture.h"
#include "tests/support/TestPlatform.h"

namespace {

void ClearScreen(uint8_t r, uint8_t g, uint8_t b) {
    // Paints the whole screen one colour so untouched pixels have a known value afterwards; the
    // offset test shows FillScreenRect ignores the draw offset, so this always starts at the true
    // corner.
    FillScreenRect(0, 0, kScreenWidth, kScreenHeight, r, g, b);
}

// A surface whose pixel at (x, y) has blue x, green y, red 7 (32-bit screen), no alpha.
void MakeGradient(ZandorSurface& s, int w, int h, bool withAlpha = false, uint8_t alpha = 255) {
    // Bytes go in B, G, R, A order per pixel, so pixel (3, 5) is 03 05 07 alpha and matches
    // Pack(7, 5, 3); coordinates are cast to uint8_t, so sizes above 256 would wrap.
    std::vector<uint8_t> bgra;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            bgra.insert(bgra.end(), {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 7, alpha});
    // ASSERT_TRUE in a void helper returns from the helper only, so a failed creation is reported
    // but the calling test keeps running.
    ASSERT_TRUE(s.CreateFromPixels(w, h, withAlpha, 4, bgra.data()));
}

// The blend as written: dst + ((src - dst) * a >> 8) in a 32-bit integer, kept to the channel.
uint32_t ReferenceChannel(uint32_t src, uint32_t dst, uint32_t a, uint32_t mask) {
    // Channels are compared as signed values so a darker source gives a negative difference;
    // right-shifting that rounds down, e.g. s=0, d=255, a=128 gives -32640 >> 8 = -128 and a
    // result of 127.
    int32_t s = static_cast<int32_t>(src & mask), d = static_cast<int32_t>(dst & mask);
    // With a=255 a full step never arrives: s=255, d=0 gives 255*255 >> 8 = 254, which is why a
    // constant alpha of 255 still shows 254 in the test below.
    return static_cast<uint32_t>(d + ((s - d) * static_cast<int32_t>(a) >> 8)) & mask;
}

uint32_t Reference32(uint32_t src, uint32_t dst, uint32_t a) {
    // The top byte of the destination passes through untouched; only the three low bytes are
    // blended, each shifted down to 0..255 first.
    uint32_t out = dst & 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8)
        out |= ReferenceChannel(src >> shift, dst >> shift, a, 0xFF) << shift;
    return out;
}

uint32_t Reference16(uint32_t src, uint32_t dst, uint32_t a, const PixelFormat& f) {
    // On 16 bits each field is blended in place at its own bit position through the format's
    // masks, without shifting; even 0xF800 * 255 fits in the 32-bit product.
    return ReferenceChannel(src, dst, a, f.redMask) | ReferenceChannel(src, dst, a, f.greenMask) |
           ReferenceChannel(src, dst, a, f.blueMask);
}

uint32_t SurfacePixel(const ZandorSurface& s, int x, int y) {
    // Rows are stepped by Pitch rather than width, so padded rows are read correctly; a 16-bit
    // value comes back zero-extended for comparison with Pack.
    const uint8_t* row = s.Pixels() + static_cast<size_t>(y) * s.Pitch();
    if (s.BitsPerPixel() == 16) return reinterpret_cast<const uint16_t*>(row)[x];
    return reinterpret_cast<const uint32_t*>(row)[x];
}

class SurfaceTest : public ::testing::Test {
  protected:
    void TearDown() override {
        // The draw offset and graphics folder are global settings, so they are put back here or
        // the next test would draw shifted or load from the wrong folder.
        SetDrawOffset(0, 0);
        SetGraphicsFolder("");
    }
    // Each test gets its own directory; files written as "Gfx/Name.psd" are reached by the code as
    // "..\\Gfx\\Name.psd".
    TempGameRoot root;
};

TEST_F(SurfaceTest, LoadsRawAndPackBitsWithTheirAlphaOnBothDepths) {
    // The planes are filled as red, green, blue and alpha in that order, as the expected Pack(40x,
    // 100y, 0xFF) and alpha values show; 100 * 2 = 200 still fits a byte.
    PsdFixture f = PsdFixture::Solid(5, 3, 0, 0, 0, 0);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            size_t i = static_cast<size_t>(y) * 5 + x;
            f.planes[0][i] = static_cast<uint8_t>(40 * x);
            f.planes[1][i] = static_cast<uint8_t>(100 * y);
            f.planes[2][i] = 0xFF;
            // Column 0 is fully transparent and the others rise by 60 up to 240, so both a zero
            // and several partial mask bytes are checked.
            f.planes[3][i] = static_cast<uint8_t>(x == 0 ? 0 : 60 * x);
        }
    // The same fixture is written raw and then PackBits-compressed, and each file is loaded at
    // both screen depths, so all four combinations must give identical pixels and mask.
    for (bool packed : {false, true}) {
        f.packBits = packed;
        root.WriteFile("Gfx/Pic.psd", f.Build());
        for (int bits : {32, 16}) {
            HeadlessPlatform platform(bits);
            ZandorSurface s;
            // The path differs from the written file in case and extension case, so the lookup is
            // expected to match names without regard to case.
            ASSERT_TRUE(s.Load("..\\gfx\\pic.PSD", true)) << packed << bits;
            EXPECT_EQ(s.Width(), 5);
            EXPECT_EQ(s.Height(), 3);
            EXPECT_TRUE(s.HasAlpha());
            EXPECT_EQ(s.BitsPerPixel(), bits);
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 5; ++x) {
                    EXPECT_EQ(SurfacePixel(s, x, y), Display::Format().Pack(40 * x, 100 * y, 0xFF));
                    EXPECT_EQ(s.GetAlphaAt(y * 5 + x), x == 0 ? 0 : 60 * x);
                }
            // A successful load must not raise any message box.
            EXPECT_TRUE(platform.messageBoxes.empty());
        }
    }
}

TEST_F(SurfaceTest, ThreeChannelsWithAlphaGiveAnOpaqueMaskAndWithoutAlphaNoMask) {
    HeadlessPlatform platform;
    // Solid with no alpha argument gives a three-channel file; asking for alpha then yields a mask
    // of 255 everywhere, and a draw copies the colour straight through.
    root.WriteFile("Gfx/Rgb.psd", PsdFixture::Solid(4, 4, 200, 100, 50).Build());
    ZandorSurface s;
    ASSERT_TRUE(s.Load("..\\Gfx\\Rgb.psd", true));
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(s.GetAlphaAt(i), 255);
    ClearScreen(0, 0, 0);
    s.Draw(0, 0);
    EXPECT_EQ(platform.PixelAt(3, 3), Display::Format().Pack(200, 100, 50));

    ZandorSurface plain;
    // Loaded without alpha the picture has no mask at all, so AlphaMask is null rather than a
    // buffer of 255s.
    ASSERT_TRUE(plain.Load("..\\Gfx\\Rgb.psd", false));
    EXPECT_FALSE(plain.HasAlpha());
    EXPECT_EQ(plain.AlphaMask(), nullptr);
}

TEST_F(SurfaceTest, FailedLoadShowsOneBoxPerAttemptAndKeepsThePicture) {
    HeadlessPlatform platform;
    root.WriteFile("Gfx/Good.psd", PsdFixture::Solid(6, 2, 1, 2, 3).Build());
    ZandorSurface s;
    ASSERT_TRUE(s.Load("..\\Gfx\\Good.psd", false));
    // Each failed attempt shows its own box, so two failures give exactly two, each titled and
    // worded as checked below.
    EXPECT_FALSE(s.Load("..\\Gfx\\Missing.psd", true));
    EXPECT_FALSE(s.Load("..\\Gfx\\Missing.psd", true));
    ASSERT_EQ(platform.messageBoxes.size(), 2u);
    EXPECT_EQ(platform.messageBoxes[0].first, "Uh-oh!");
    EXPECT_EQ(platform.messageBoxes[0].second, "Load of file: '..\\Gfx\\Missing.psd' failed!");
    // The failed loads leave the earlier 6x2 picture, its pixels and its lack of alpha in place.
    EXPECT_EQ(s.Width(), 6);
    EXPECT_EQ(s.Height(), 2);
    EXPECT_FALSE(s.HasAlpha());
    EXPECT_EQ(SurfacePixel(s, 5, 1), Display::Format().Pack(1, 2, 3));

    ZandorSurface never;
    // A surface that never loaded has width 0, and every kind of draw on it must leave the
    // screen's 9, 9, 9 untouched.
    EXPECT_FALSE(never.Load("..\\Gfx\\Missing.psd", false));
    EXPECT_EQ(never.Width(), 0);
    ClearScreen(9, 9, 9);
    never.Draw(0, 0);
    never.DrawBlended(0, 0, 200);
    never.DrawScaled(0, 0, 2.0f);
    EXPECT_EQ(platform.PixelAt(0, 0), Display::Format().Pack(9, 9, 9));
}

TEST_F(SurfaceTest, SecondLoadReplacesPictureAndSize) {
    HeadlessPlatform platform;
    root.WriteFile("Gfx/A.psd", PsdFixture::Solid(6, 2, 1, 2, 3, 9).Build());
    root.WriteFile("Gfx/B.psd", PsdFixture::Solid(3, 7, 4, 5, 6).Build());
    // LoadFromFolder prefixes this folder, so "A.psd" resolves to "..\\Gfx\\A.psd".
    SetGraphicsFolder("..\\Gfx\\");
    ZandorSurface s;
    ASSERT_TRUE(s.LoadFromFolder("A.psd", true));
    // The second load replaces both size and pixels, and drops the mask because alpha was not
    // requested.
    ASSERT_TRUE(s.LoadFromFolder("B.psd", false));
    EXPECT_EQ(s.Width(), 3);
    EXPECT_EQ(s.Height(), 7);
    EXPECT_FALSE(s.HasAlpha());
    EXPECT_EQ(SurfacePixel(s, 2, 6), Display::Format().Pack(4, 5, 6));
}

// A picture remade at its own size keeps its memory; nothing of the last picture may show through.
TEST_F(SurfaceTest, RemakingAtTheSameSizeKeepsTheMemoryAndNothingOfTheLastPicture) {
    HeadlessPlatform platform;
    root.WriteFile("Gfx/A.psd", PsdFixture::Solid(6, 2, 1, 2, 3, 9).Build());
    PsdFixture packed = PsdFixture::Solid(6, 2, 4, 5, 6, 200);
    packed.packBits = true;
    root.WriteFile("Gfx/B.psd", packed.Build());
    root.WriteFile("Gfx/Wide.psd", PsdFixture::Solid(7, 2, 7, 8, 9).Build());
    SetGraphicsFolder("..\\Gfx\\");
    ZandorSurface s;
    ASSERT_TRUE(s.LoadFromFolder("A.psd", true));
    // The buffer addresses are kept so later loads at the same 6x2 size can be checked for reusing
    // them.
    const uint8_t* pixels = s.Pixels();
    const uint8_t* mask = s.AlphaMask();
    ASSERT_TRUE(s.LoadFromFolder("B.psd", true));
    EXPECT_EQ(s.Pixels(), pixels);
    EXPECT_EQ(s.AlphaMask(), mask);
    EXPECT_EQ(SurfacePixel(s, 5, 1), Display::Format().Pack(4, 5, 6));
    // Index 11 is the last pixel of a 6x2 picture (row 1, column 5); it must carry the new file's
    // 200, not A's 9.
    EXPECT_EQ(s.GetAlphaAt(11), 200);

    // Reloading without alpha keeps the pixel buffer but removes the mask entirely.
    ASSERT_TRUE(s.LoadFromFolder("A.psd", false));
    EXPECT_EQ(s.Pixels(), pixels);
    EXPECT_FALSE(s.HasAlpha());
    EXPECT_EQ(s.AlphaMask(), nullptr);
    EXPECT_EQ(SurfacePixel(s, 0, 0), Display::Format().Pack(1, 2, 3));

    // Made blank or from no pixels at the same size, it is all zero again, mask included.
    ASSERT_TRUE(s.LoadFromFolder("B.psd", true));
    // A null pixel source at the same size must zero both pixels and mask, so B's colour and 200
    // do not survive in the reused memory.
    ASSERT_TRUE(s.CreateFromPixels(6, 2, true, 4, nullptr));
    EXPECT_EQ(s.Pixels(), pixels);
    EXPECT_EQ(SurfacePixel(s, 5, 1), 0u);
    EXPECT_EQ(s.GetAlphaAt(11), 0);
    ASSERT_TRUE(s.LoadFromFolder("B.psd", true));
    // Create at the same size also clears the pixels and leaves no mask behind.
    s.Create(6, 2);
    EXPECT_EQ(SurfacePixel(s, 5, 1), 0u);
    EXPECT_EQ(s.AlphaMask(), nullptr);

    // A different width forces a fresh picture, so no address is compared here; only the new size
    // and pixels are checked.
    ASSERT_TRUE(s.LoadFromFolder("Wide.psd", false));
    EXPECT_EQ(s.Width(), 7);
    EXPECT_EQ(SurfacePixel(s, 6, 1), Display::Format().Pack(7, 8, 9));
    EXPECT_TRUE(platform.messageBoxes.empty());
}

TEST_F(SurfaceTest, ConstantAlphaAt255StillBlendsAndAt0LeavesTheScreen) {
    for (int bits : {32, 16}) {
        HeadlessPlatform platform(bits);
        ZandorSurface s;
        s.Create(4, 4);
        s.Fill(255, 255, 255);
        ClearScreen(0, 0, 0);
        // Alpha 0 must leave the black screen exactly as it was.
        s.DrawBlended(0, 0, 0);
        EXPECT_EQ(platform.PixelAt(1, 1), 0u);
        s.DrawBlended(0, 0, 255);
        if (bits == 32) {
            // White over black at 255 gives 255 * 255 >> 8 = 254 per channel, not 255, because the
            // blend never takes the copy shortcut for a constant alpha.
            EXPECT_EQ(platform.PixelAt(1, 1), Display::Format().Pack(254, 254, 254));
        } else {
            // In place on each field: 0xF800 * 255 >> 8 loses the field's low bit.
            EXPECT_EQ(platform.PixelAt(1, 1), (0xF800u * 255 >> 8 & 0xF800u) |
                                                  (0x07E0u * 255 >> 8 & 0x07E0u) |
                                                  (0x1Fu * 255 >> 8 & 0x1Fu));
        }
    }
}

TEST_F(SurfaceTest, DrawLeftOfTheScreenShowsTheRightPartFromColumnZero) {
    HeadlessPlatform platform;
    ZandorSurface s;
    MakeGradient(s, 100, 100);
    ClearScreen(0, 0, 0);
    // Drawn 10 columns left of the screen, the picture's column 10 lands on screen column 0, hence
    // blue 10 there.
    s.Draw(-10, 5);
    EXPECT_EQ(platform.PixelAt(0, 5), Display::Format().Pack(7, 0, 10));
    // Screen (89, 104) is picture (99, 99), the bottom-right pixel; column 90 is just past the
    // right edge at -10 + 100, and row 4 is just above the top.
    EXPECT_EQ(platform.PixelAt(89, 104), Display::Format().Pack(7, 99, 99));
    EXPECT_EQ(platform.PixelAt(90, 5), 0u);
    EXPECT_EQ(platform.PixelAt(0, 4), 0u);
}

TEST_F(SurfaceTest, DrawOffsetMovesThePlainDrawsOnly) {
    HeadlessPlatform platform;
    ZandorSurface s;
    MakeGradient(s, 3, 3);
    // The offset shifts Draw and DrawPart by (2, 1), while DrawBlended, DrawScaled and
    // FillScreenRect are expected to stay where asked.
    SetDrawOffset(2, 1);
    ClearScreen(0, 0, 0);
    s.Draw(0, 0);
    EXPECT_EQ(platform.PixelAt(2, 1), Display::Format().Pack(7, 0, 0));
    EXPECT_EQ(platform.PixelAt(1, 1), 0u);

    ClearScreen(0, 0, 0);
    Rect part;
    s.DrawPart(10, 10, MakeRect(&part, 1, 1, 3, 3));
    // DrawPart at (10, 10) plus the offset lands the part's first pixel, picture (1, 1), at (12,
    // 11).
    EXPECT_EQ(platform.PixelAt(12, 11), Display::Format().Pack(7, 1, 1));

    ClearScreen(0, 0, 0);
    s.DrawBlended(0, 0, 128);
    // The blended draw is not shifted; red 7 at alpha 128 over black is 7 * 128 >> 8 = 3.
    EXPECT_EQ(platform.PixelAt(0, 0), Display::Format().Pack(7 * 128 >> 8, 0, 0));
    EXPECT_EQ(platform.PixelAt(3, 1), 0u);

    ClearScreen(0, 0, 0);
    s.DrawScaled(0, 0, 1.0f);
    // A scale of 1.0 places the picture unshifted with the same pixels as a plain draw.
    EXPECT_EQ(platform.PixelAt(0, 0), Display::Format().Pack(7, 0, 0));
    EXPECT_EQ(platform.PixelAt(2, 2), Display::Format().Pack(7, 2, 2));

    ClearScreen(0, 0, 0);
    FillScreenRect(0, 0, 1, 1, 50, 60, 70);
    EXPECT_EQ(platform.PixelAt(0, 0), Display::Format().Pack(50, 60, 70));
    EXPECT_EQ(platform.PixelAt(2, 1), 0u);
}

TEST_F(SurfaceTest, CreatedSurfacesClipToThemselvesLoadedOnesToTheScreen) {
    HeadlessPlatform platform;
    ZandorSurface created;
    created.Create(50, 50);
    created.Fill(255, 0, 0);
    ClearScreen(0, 0, 0);
    // A picture made by Create clips to its own 50x50 rectangle from the screen origin, so drawn
    // at (30, 30) only up to (49, 49) appears.
    created.Draw(30, 30); // only 20 x 20 of it lies inside its own rectangle
    EXPECT_EQ(platform.PixelAt(49, 49), Display::Format().Pack(255, 0, 0));
    EXPECT_EQ(platform.PixelAt(50, 30), 0u);

    ZandorSurface fromPixels;
    MakeGradient(fromPixels, 50, 50);
    // A picture made from pixels clips to the screen instead: (799, 599) shows picture (19, 9), so
    // Pack(7, 9, 19).
    fromPixels.Draw(780, 590);
    EXPECT_EQ(platform.PixelAt(799, 599), Display::Format().Pack(7, 9, 19));
}

// Every blend of the fast paths must equal the formula pixel for pixel, on random data.
TEST_F(SurfaceTest, BlendsMatchTheFormulaExactlyOnBothDepths) {
    // A fixed seed keeps the random pictures and screens identical on every run, so a failure can
    // be repeated.
    std::mt19937 random(12345);
    for (int bits : {32, 16}) {
        HeadlessPlatform platform(bits);
        const PixelFormat& format = Display::Format();
        const int w = 37, h = 9;
        std::vector<uint8_t> bgra(static_cast<size_t>(w) * h * 4);
        for (size_t i = 0; i < bgra.size(); ++i) {
            bgra[i] = static_cast<uint8_t>(random());
            // Runs of fully transparent and fully opaque mask bytes too.
            if (i % 4 == 3 && (i / 4) % 37 < 10) bgra[i] = 0;
            if (i % 4 == 3 && (i / 4) % 37 >= 10 && (i / 4) % 37 < 20) bgra[i] = 255;
        }
        ZandorSurface s;
        ASSERT_TRUE(s.CreateFromPixels(w, h, true, 4, bgra.data()));
        ZandorSurface plain;
        // The same bytes without a mask give the constant-alpha case of mode 3.
        ASSERT_TRUE(plain.CreateFromPixels(w, h, false, 4, bgra.data()));
        // 0: through the mask; 1, 2: mask times alpha; 3: constant alpha.
        for (int mode = 0; mode < 4; ++mode) {
            for (int alpha : {0, 1, 128, 255}) {
                // The back surface is refilled with fresh noise for every case and copied, so each
                // expected pixel is computed from what lay underneath before the draw.
                PixelBuffer back = Display::BackSurface();
                for (size_t i = 0; i < static_cast<size_t>(back.pitch) * back.height; ++i)
                    back.pixels[i] = static_cast<uint8_t>(random());
                std::vector<uint8_t> before(back.pixels,
                                            back.pixels + static_cast<size_t>(back.pitch) * back.height);
                if (mode == 0) s.Draw(3, 4);
                if (mode == 1) s.DrawBlended(3, 4, alpha);
                if (mode == 2) {
                    Rect r;
                    s.DrawPartBlended(3, 4, MakeRect(&r, 0, 0, w, h), alpha);
                }
                if (mode == 3) plain.DrawBlended(3, 4, alpha);
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) {
                        uint32_t src = SurfacePixel(s, x, y);
                        size_t at =
                            static_cast<size_t>(y + 4) * back.pitch + static_cast<size_t>(x + 3) * (bits / 8);
                        uint32_t dst = 0;
                        // Only 2 or 4 bytes are copied into the zeroed value, matching how
                        // SurfacePixel returns a 16- or 32-bit pixel.
                        std::memcpy(&dst, before.data() + at, bits / 8);
                        uint32_t a = s.GetAlphaAt(y * w + x);
                        // Effective alpha: the mask byte for a plain draw, the constant for mode
                        // 3, otherwise mask times constant >> 8; e.g. mask 200 and alpha 128 give
                        // 100.
                        uint32_t e = mode == 0 ? a : mode == 3 ? alpha : (a * alpha) >> 8;
                        uint32_t expected = dst;
                        // Only a plain draw over a mask byte of 255 copies the source whole; in
                        // the blended modes 255 * 255 >> 8 = 254, so they still go through the
                        // formula.
                        if (mode == 0 && a == 255)
                            expected = src;
                        else if (e != 0)
                            expected =
                                bits == 32 ? Reference32(src, dst, e) : Reference16(src, dst, e, format);
                        ASSERT_EQ(platform.PixelAt(x + 3, y + 4), expected)
                            << "bits " << bits << " mode " << mode << " alpha " << alpha << " at " << x << ","
                            << y;
                    }
            }
        }
    }
}

// A masked draw takes runs of clear, solid and partial mask bytes in wide steps; wherever a run starts
// or ends inside or across a step, each pixel must still be skipped, copied or blended by the formula.
TEST_F(SurfaceTest, MaskedDrawsMatchTheFormulaWhereverTheirRunsStartAndEnd) {
    HeadlessPlatform platform(32);
    struct Run {
        int length;
        // Partial runs take random bytes from 1 to 254, so they never hit the skip or copy
        // shortcuts.
        int kind; // 0 clear, 255 solid, 1 partial (1..254)
    };
    struct Case {
        const char* name;
        std::vector<Run> runs;
    };
    const Case cases[] = {
        {"long clear and solid runs", {{64, 0}, {64, 255}, {64, 1}, {13, 255}}},
        {"runs of eight inside wide steps", {{8, 0}, {8, 255}, {8, 1}, {8, 0}, {8, 255}, {16, 1}, {9, 255}}},
        {"odd runs across every step",
         {{3, 255}, {5, 0}, {7, 1}, {11, 255}, {2, 0}, {17, 1}, {29, 0}, {1, 255}}},
        {"partial with a single clear and solid pixel", {{31, 1}, {1, 0}, {31, 1}, {1, 255}, {7, 1}}},
        {"shorter than any step", {{2, 1}, {1, 255}, {2, 0}}},
    };
    std::mt19937 random(777);
    for (const Case& c : cases) {
        std::vector<uint8_t> mask;
        for (const Run& run : c.runs)
            for (int i = 0; i < run.length; ++i)
                mask.push_back(run.kind == 1 ? static_cast<uint8_t>(1 + random() % 254)
                                             : static_cast<uint8_t>(run.kind));
        // Width is the sum of the run lengths, e.g. 64 + 64 + 64 + 13 = 205 for the first case, so
        // every row holds each run once.
        const int w = static_cast<int>(mask.size()), h = 3;
        std::vector<uint8_t> bgra(static_cast<size_t>(w) * h * 4);
        for (size_t i = 0; i < bgra.size(); ++i)
            bgra[i] = i % 4 == 3 ? mask[(i / 4) % static_cast<size_t>(w)] : static_cast<uint8_t>(random());
        ZandorSurface s;
        ASSERT_TRUE(s.CreateFromPixels(w, h, true, 4, bgra.data()));
        // Drawing at column 5 as well as 0 moves every run boundary to a different destination
        // offset.
        for (int x0 : {0, 5}) {
            PixelBuffer back = Display::BackSurface();
            for (size_t i = 0; i < static_cast<size_t>(back.pitch) * back.height; ++i)
                back.pixels[i] = static_cast<uint8_t>(random());
            std::vector<uint8_t> before(back.pixels,
                                        back.pixels + static_cast<size_t>(back.pitch) * back.height);
            s.Draw(x0, 2);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    uint32_t dst = 0;
                    std::memcpy(&dst, before.data() + static_cast<size_t>(y + 2) * back.pitch + (x + x0) * 4u,
                                4);
                    const uint32_t a = mask[static_cast<size_t>(x)];
                    const uint32_t src = SurfacePixel(s, x, y);
                    // Mask 0 keeps the old screen pixel, 255 copies the source including its top
                    // byte, anything else blends.
                    const uint32_t expected = a == 0 ? dst : a == 255 ? src : Reference32(src, dst, a);
                    ASSERT_EQ(platform.PixelAt(x + x0, y + 2), expected)
                        << c.name << ", drawn at " << x0 << ", pixel " << x << "," << y;
                }
        }
    }
}

} // namespace

namespace {

TEST_F(SurfaceTest, DrawOntoAnotherSurfaceStaysInsideItAndNullTargetIsDraw) {
    HeadlessPlatform platform;
    ZandorSurface target;
    target.Create(10, 10);
    target.Fill(0, 0, 0);
    ZandorSurface sprite;
    // All mask bytes start at 255, then pixel 0 is made fully transparent.
    MakeGradient(sprite, 4, 4, true, 255);
    sprite.SetAlphaAt(0, 0);
    const uint32_t fourth = 0xFF000000u; // copied pixels bring the alpha written into their fourth byte
    // Drawn at (8, -1) on a 10x10 target, target (8, 0) shows sprite (0, 1) and (9, 2) shows
    // sprite (1, 3); the rest of the sprite is clipped to the target.
    sprite.DrawOnto(&target, 8, -1);
    EXPECT_EQ(SurfacePixel(target, 8, 0), (Display::Format().Pack(7, 1, 0) | fourth));
    EXPECT_EQ(SurfacePixel(target, 9, 2), (Display::Format().Pack(7, 3, 1) | fourth));
    EXPECT_EQ(SurfacePixel(target, 7, 0), 0u);
    sprite.DrawOnto(&target, 0, 0);
    EXPECT_EQ(SurfacePixel(target, 0, 0), 0u); // transparent through the mask
    EXPECT_EQ(SurfacePixel(target, 1, 0), (Display::Format().Pack(7, 0, 1) | fourth));

    // A null target draws on the screen and, like Draw, follows the offset: screen (6, 5) shows
    // sprite (1, 0), while (5, 5) is the transparent pixel 0.
    SetDrawOffset(5, 5);
    ClearScreen(0, 0, 0);
    sprite.DrawOnto(nullptr, 0, 0);
    EXPECT_EQ(platform.PixelAt(6, 5), (Display::Format().Pack(7, 0, 1) | fourth));
    EXPECT_EQ(platform.PixelAt(1, 0), 0u);
}

// Blending onto another picture gives the pixels blending onto the screen gives, in both blend kinds.
TEST_F(SurfaceTest, DrawBlendedOntoAnotherSurfaceMatchesDrawBlended) {
    HeadlessPlatform platform;
    for (bool masked : {false, true}) {
        // Unmasked, the sprite blends by the constant alone; masked, each pixel blends by its 200
        // times 128 >> 8.
        SCOPED_TRACE(masked ? "mask x alpha" : "constant alpha");
        ZandorSurface sprite;
        MakeGradient(sprite, 4, 4, masked, 200);
        ZandorSurface target;
        target.Create(6, 6);
        target.Fill(40, 80, 120);
        ClearScreen(40, 80, 120);
        // The target and the screen start the same colour and receive the same blend at the same
        // place, so their pixels must match.
        sprite.DrawBlendedOnto(&target, 1, 2, 128);
        sprite.DrawBlended(1, 2, 128);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 6; ++x)
                EXPECT_EQ(SurfacePixel(target, x, y) & 0xFFFFFFu, platform.PixelAt(x, y) & 0xFFFFFFu)
                    << x << "," << y;
        // This confirms the blend changed at least one pixel, so the equality above is not merely
        // two untouched backgrounds.
        EXPECT_NE(SurfacePixel(target, 2, 3) & 0xFFFFFFu, Display::Format().Pack(40, 80, 120) & 0xFFFFFFu);
        ClearScreen(0, 0, 0);
        // With a null target the blend goes to the screen.
        sprite.DrawBlendedOnto(nullptr, 0, 0, 255);
        EXPECT_NE(platform.PixelAt(1, 1) & 0xFFFFFFu, 0u);
    }
}

TEST_F(SurfaceTest, PixelAlphaAndFillEditsStayInsideThePicture) {
    for (int bits : {32, 16}) {
        HeadlessPlatform platform(bits);
        ZandorSurface s;
        // 3 bytes a pixel into a 16-bit picture: packed by truncation; a larger buffer is cut.
        std::vector<uint8_t> bgr = {0x0F, 0x83, 0xFF, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        ASSERT_TRUE(s.CreateFromPixels(2, 1, true, 3, bgr.data()));
        // The first three bytes are blue 0x0F, green 0x83, red 0xFF; on 16 bits Pack drops their
        // low bits in the same way.
        EXPECT_EQ(SurfacePixel(s, 0, 0), Display::Format().Pack(0xFF, 0x83, 0x0F));
        EXPECT_EQ(s.GetAlphaAt(0), 0); // the mask starts all zero; 3 bytes carry no alpha
        // A 4x4 source copied into the 2x1 picture fills only what fits, and its fourth byte
        // becomes both the mask and, on 32 bits, the pixels' top byte.
        s.CopyPixels(std::vector<uint8_t>(4 * 4 * 4, 0xAA).data(), 4, 4, true, 4);
        EXPECT_EQ(s.GetAlphaAt(1), 0xAA);
        EXPECT_EQ(SurfacePixel(s, 1, 0),
                  Display::Format().Pack(0xAA, 0xAA, 0xAA) | (bits == 32 ? 0xAA000000u : 0));

        // The rectangle reaches in from negative coordinates and is clipped, so only pixel 0 takes
        // 17 and pixel 1 keeps 0xAA.
        s.SetAlphaRect(-5, -5, 1, 9, 17);
        EXPECT_EQ(s.GetAlphaAt(0), 17);
        EXPECT_EQ(s.GetAlphaAt(1), 0xAA);
        // Index 2 lies past a two-pixel mask and -1 before it; both writes are ignored and both
        // reads give 0.
        s.SetAlphaAt(2, 99); // past the mask: nothing
        s.SetAlphaAt(-1, 99);
        EXPECT_EQ(s.GetAlphaAt(2), 0);
        EXPECT_EQ(s.GetAlphaAt(-1), 0);

        Rect r;
        // The fill rectangle is clipped to the picture, so only column 1 changes; column 0 keeps
        // its copied colour.
        s.Fill(MakeRect(&r, 1, -3, 50, 50), 10, 20, 30);
        EXPECT_EQ(SurfacePixel(s, 1, 0), Display::Format().Pack(10, 20, 30));
        EXPECT_EQ(SurfacePixel(s, 0, 0),
                  Display::Format().Pack(0xAA, 0xAA, 0xAA) | (bits == 32 ? 0xAA000000u : 0));
        EXPECT_EQ(s.GetAlphaAt(1), 0xAA); // fills leave the mask
    }
}

TEST_F(SurfaceTest, OddSizesAndRectanglesDrawOnlyWhatExists) {
    HeadlessPlatform platform;
    ZandorSurface s;
    // A side over kMaxSurfaceSide or a negative side leaves an empty picture of width 0.
    s.Create(kMaxSurfaceSide + 1, 4);
    EXPECT_EQ(s.Width(), 0);
    s.Create(-3, 4);
    EXPECT_EQ(s.Width(), 0);
    EXPECT_FALSE(s.CreateFromPixels(0, 5, false, 4, nullptr));
    // Drawing the empty picture must do nothing.
    s.Draw(0, 0);

    // A source rectangle reaching outside the picture draws only the picture's own pixels.
    MakeGradient(s, 4, 4);
    ClearScreen(0, 0, 0);
    Rect wide;
    // The source rectangle starts at (-2, -2), so the picture's pixel (0, 0) lands at (102, 102)
    // and its last pixel at (105, 105); nothing is drawn outside those.
    s.DrawPart(100, 100, MakeRect(&wide, -2, -2, 40, 40));
    EXPECT_EQ(platform.PixelAt(102, 102), Display::Format().Pack(7, 0, 0));
    EXPECT_EQ(platform.PixelAt(105, 105), Display::Format().Pack(7, 3, 3));
    EXPECT_EQ(platform.PixelAt(106, 105), 0u);
    EXPECT_EQ(platform.PixelAt(101, 101), 0u);

    // The alpha-channel draws need a mask.
    s.DrawBlendedAlphaChannel(0, 0, 255);
    EXPECT_EQ(platform.PixelAt(0, 0), 0u);

    // A created picture larger than the screen still stays on it.
    ZandorSurface big;
    big.Create(900, 700);
    big.Fill(1, 2, 3);
    // A created picture larger than the screen, drawn at (-50, -50), still covers the screen's
    // last pixel.
    big.Draw(-50, -50);
    EXPECT_EQ(platform.PixelAt(799, 599), Display::Format().Pack(1, 2, 3));
    // The fill is clipped to the screen as well, so a rectangle well past the edge still colours
    // (799, 599).
    FillScreenRect(790, 590, 900, 900, 4, 5, 6);
    EXPECT_EQ(platform.PixelAt(799, 599), Display::Format().Pack(4, 5, 6));
}

TEST_F(SurfaceTest, StretchedDrawScalesTheWholePictureAndCutsItAtTheEdge) {
    HeadlessPlatform platform;
    ZandorSurface s;
    MakeGradient(s, 4, 2);
    ClearScreen(0, 0, 0);
    // The 4x2 picture is spread over 8x4 screen pixels, each source pixel covering a 2x2 block:
    // (13, 13) is picture (1, 1), (17, 13) is picture (3, 1), and column 18 is outside.
    s.DrawStretched(10, 10, 18, 14);
    EXPECT_EQ(platform.PixelAt(10, 10), Display::Format().Pack(7, 0, 0));
    EXPECT_EQ(platform.PixelAt(13, 13), Display::Format().Pack(7, 1, 1));
    EXPECT_EQ(platform.PixelAt(17, 13), Display::Format().Pack(7, 1, 3));
    EXPECT_EQ(platform.PixelAt(18, 13), 0u);
    ClearScreen(0, 0, 0);
    // Spread over columns -4..3, screen column 0 is picture column 2, so blue 2; the off-screen
    // half is cut.
    s.DrawStretched(-4, 0, 4, 4); // the left half is off the screen
    EXPECT_EQ(platform.PixelAt(0, 0), Display::Format().Pack(7, 0, 2));
    EXPECT_EQ(platform.PixelAt(3, 3), Display::Format().Pack(7, 1, 3));
}

TEST(GraphicsFolder, KeepsAtMost511Characters) {
    // A 600-character folder is cut to 511 characters.
    SetGraphicsFolder(std::string(600, 'a'));
    EXPECT_EQ(GetGraphicsFolder().size(), 511u);
    SetGraphicsFolder("..\\Gfx\\");
    EXPECT_EQ(GetGraphicsFolder(), "..\\Gfx\\");
    SetGraphicsFolder("");
    // No HeadlessPlatform exists in this test, and no window handle is expected.
    EXPECT_EQ(GetWindowHandle(), nullptr);
}

TEST_F(SurfaceTest, PointInPictureTakesThePicturesRectangleOrTheStandInSquare) {
    ZandorSurface button;
    button.Create(40, 20);
    ZandorSurface missing;
    struct Case {
        const ZandorSurface* picture;
        int x, y;
        bool inside;
    };
    // A 40x20 button at (100, 50) counts both its right edge 140 and bottom edge 70 as inside; a
    // missing or null picture uses a square of side 10, so 110 is inside and 111 and 99 are not.
    for (const Case& c :
         {Case{&button, 100, 50, true}, Case{&button, 140, 70, true}, Case{&button, 141, 70, false},
          Case{&button, 120, 71, false}, Case{&missing, 110, 60, true}, Case{nullptr, 110, 60, true},
          Case{nullptr, 111, 60, false}, Case{&missing, 99, 50, false}})
        EXPECT_EQ(PointInPicture(c.x, c.y, c.picture, Point{100, 50}, 10), c.inside) << c.x << "," << c.y;
}

} // namespace
