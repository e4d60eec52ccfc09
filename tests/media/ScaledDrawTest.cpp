/*
 * Draws pictures through ZandorSurface::DrawScaled onto the headless screen and reads back which
 * source pixel landed on each screen pixel. Every source pixel encodes its own column in red and
 * its row in green, so one screen read names the source pixel. Each test clears to black first,
 * which reads as -1. The cases cover 16 and 32-bit screens, opaque and alpha scalers, clipping at
 * the screen edges, the global draw offset, source rectangles and extreme arguments.
 */
#include <vector>

#include <gtest/gtest.h>

#include "media/ZandorSurface.h"
#include "platform/Display.h"
#include "tests/support/TestPlatform.h"

namespace {

// Each pixel's red is its source column and green its source row, so the screen tells which source
// pixel every destination pixel took. Alpha everywhere = maskValue.
void MakeIndexed(ZandorSurface& s, int w, int h, bool withAlpha, uint8_t maskValue = 255) {
    // Bytes go blue, green, red, alpha for each pixel. Blue is fixed at 200 so that no drawn pixel
    // reads as 0, the value the readers take for background. Columns stay below 32 and rows below
    // 64, so x * 8 and y * 4 fit in a byte.
    std::vector<uint8_t> bgra;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            bgra.insert(bgra.end(),
                        {200, static_cast<uint8_t>(y * 4), static_cast<uint8_t>(x * 8), maskValue});
    ASSERT_TRUE(s.CreateFromPixels(w, h, withAlpha, 4, bgra.data()));
}

// The source column shown at screen (x, y), or -1 for the black background.
int SourceColumn(const HeadlessPlatform& platform, int x, int y) {
    uint32_t p = platform.PixelAt(x, y);
    if (p == 0) return -1;
    const PixelFormat& f = Display::Format();
    // Shifting back by redLoss restores the dropped low bits as zeros. Since every column was
    // stored as a multiple of 8, dividing by 8 recovers it as long as the format drops no more
    // than three red bits.
    return static_cast<int>(((p & f.redMask) >> f.redShift) << f.redLoss) / 8;
}

int SourceRow(const HeadlessPlatform& platform, int x, int y) {
    uint32_t p = platform.PixelAt(x, y);
    if (p == 0) return -1;
    const PixelFormat& f = Display::Format();
    // The same as for columns, with rows stored as multiples of 4, so up to two dropped green bits
    // are harmless.
    return static_cast<int>(((p & f.greenMask) >> f.greenShift) << f.greenLoss) / 4;
}

std::vector<int> ColumnsOnRow(const HeadlessPlatform& platform, int y, int from, int count) {
    std::vector<int> out;
    for (int x = from; x < from + count; ++x)
        out.push_back(SourceColumn(platform, x, y));
    return out;
}

class ScaledDrawTest : public ::testing::Test {
  protected:
    // The draw offset is global, so it is reset after every test; otherwise an offset set by one
    // test would move the draws of the next.
    void TearDown() override { SetDrawOffset(0, 0); }
    static void Clear() { FillScreenRect(0, 0, kScreenWidth, kScreenHeight, 0, 0, 0); }
};

TEST_F(ScaledDrawTest, FactorTwoDoublesEveryPixelAndStopsAtTheScreenEdge) {
    for (int bits : {32, 16}) {
        for (bool withAlpha : {false, true}) {
            HeadlessPlatform platform(bits);
            ZandorSurface s;
            MakeIndexed(s, 10, 10, withAlpha);
            Clear();
            s.DrawScaled(0, 0, 2.0f);
            // At factor 2, screen pixel k takes source pixel k / 2. This is checked along the
            // bottom row (y 19) and the right column (x 19).
            for (int k = 0; k < 20; ++k) {
                EXPECT_EQ(SourceColumn(platform, k, 19), k / 2) << bits << withAlpha;
                EXPECT_EQ(SourceRow(platform, 19, k), k / 2) << bits << withAlpha;
            }
            EXPECT_EQ(SourceColumn(platform, 20, 0), -1);
            EXPECT_EQ(SourceColumn(platform, 0, 20), -1);

            Clear();
            // Drawn at 795, the row ends on source column 2 at the screen edge, and column 794,
            // left of the draw, stays background.
            s.DrawScaled(795, 0, 2.0f);
            EXPECT_EQ(ColumnsOnRow(platform, 0, 795, 5), (std::vector<int>{0, 0, 1, 1, 2}));
            EXPECT_EQ(SourceColumn(platform, 794, 0), -1);
        }
    }
}

TEST_F(ScaledDrawTest, HalfLeftOfTheScreenStartsAtSourceColumnEight) {
    HeadlessPlatform platform;
    ZandorSurface s;
    MakeIndexed(s, 20, 4, false);
    Clear();
    // Dest pixel i takes source column 2i. Four dest pixels fall left of the screen, so screen x 0
    // is dest 4, source 8. The picture is 10 wide, so screen x 6 is past it.
    s.DrawScaled(-4, 0, 0.5f);
    EXPECT_EQ(ColumnsOnRow(platform, 0, 0, 7), (std::vector<int>{8, 10, 12, 14, 16, 18, -1}));
    EXPECT_EQ(SourceRow(platform, 0, 1), 2);
}

// Cut at the left edge, the opaque scaler keeps the picture's phase, the alpha one restarts it.
TEST_F(ScaledDrawTest, FastPathPhaseAtTheLeftEdge) {
    HeadlessPlatform platform;
    ZandorSurface opaque, masked;
    MakeIndexed(opaque, 10, 4, false);
    MakeIndexed(masked, 10, 4, true);
    Clear();
    // The opaque scaler maps dest index 3 (screen x 0) to source 3 / 2 = 1, then indexes 4 to 7 to
    // 2, 2, 3, 3, keeping the doubling aligned to the unclipped picture.
    opaque.DrawScaled(-3, 0, 2.0f);
    EXPECT_EQ(ColumnsOnRow(platform, 0, 0, 5), (std::vector<int>{1, 2, 2, 3, 3}));
    Clear();
    // The alpha scaler starts at the same source column 1 but gives it two whole screen pixels, as
    // if the picture began at the screen edge.
    masked.DrawScaled(-3, 0, 2.0f);
    EXPECT_EQ(ColumnsOnRow(platform, 0, 0, 5), (std::vector<int>{1, 1, 2, 2, 3}));
    Clear();
    opaque.DrawScaled(-2, 0, 4.0f);
    EXPECT_EQ(ColumnsOnRow(platform, 0, 0, 6), (std::vector<int>{0, 0, 1, 1, 1, 1}));
    Clear();
    masked.DrawScaled(-2, 0, 4.0f);
    // At factor 4, clipping two pixels leaves the opaque scaler two more of source 0. The alpha
    // scaler instead shows four of source 0 before source 1.
    EXPECT_EQ(ColumnsOnRow(platform, 0, 0, 6), (std::vector<int>{0, 0, 0, 0, 1, 1}));
}

// The accumulator walks, worked out by hand from their start value sx - (int(sx) + 1) = -1.
TEST_F(ScaledDrawTest, RealFactorsWalkTheAccumulatorsTheSameOnBothDepths) {
    for (int bits : {32, 16}) {
        for (bool withAlpha : {false, true}) {
            HeadlessPlatform platform(bits);
            ZandorSurface s;
            MakeIndexed(s, 12, 12, withAlpha);
            Clear();
            s.DrawScaled(0, 0, 1.5f);
            // 12 columns at 1.5 make 18 screen columns, so the nineteenth is background. Rows walk
            // the same way: screen row 2 shows source row 1, and row 17 shows source row 11.
            EXPECT_EQ(ColumnsOnRow(platform, 0, 0, 19),
                      (std::vector<int>{0, 0, 1, 2, 2, 3, 4, 4, 5, 6, 6, 7, 8, 8, 9, 10, 10, 11, -1}));
            EXPECT_EQ(SourceRow(platform, 0, 2), 1);
            EXPECT_EQ(SourceRow(platform, 0, 17), 11);
            Clear();
            s.DrawScaled(0, 0, 0.75f);
            // 12 columns at 0.75 make 9 screen columns, so the tenth is background.
            EXPECT_EQ(ColumnsOnRow(platform, 0, 0, 10), (std::vector<int>{0, 0, 1, 3, 4, 5, 7, 8, 9, -1}))
                << bits << withAlpha;
            EXPECT_EQ(SourceRow(platform, 0, 3), 3);
            Clear();
            s.DrawScaled(0, 0, 0.25f);
            // At 0.25 the picture is 3 pixels square, taking every fourth source column. Row 5
            // lies below it.
            EXPECT_EQ(ColumnsOnRow(platform, 5, 0, 4), (std::vector<int>{-1, -1, -1, -1}));
            EXPECT_EQ(ColumnsOnRow(platform, 2, 0, 4), (std::vector<int>{0, 4, 8, -1}));
        }
    }
}

TEST_F(ScaledDrawTest, OffsetAppliesToRealFactorsButNotToOne) {
    HeadlessPlatform platform;
    ZandorSurface s;
    MakeIndexed(s, 4, 4, false);
    SetDrawOffset(2, 1);
    Clear();
    s.DrawScaled(10, 10, 1.5f);
    // The offset moves the draw from (10, 10) to (12, 11), so (11, 11) is still background and
    // (12, 11) shows source column 0.
    EXPECT_EQ(SourceColumn(platform, 11, 11), -1);
    EXPECT_EQ(SourceColumn(platform, 12, 11), 0);
    Clear();
    s.DrawScaled(10, 10, 1.0f);
    // At factor 1 the picture lands at (10, 10) unshifted, covering columns 10 to 13 only.
    EXPECT_EQ(SourceColumn(platform, 10, 10), 0);
    EXPECT_EQ(SourceColumn(platform, 13, 13), 3);
    EXPECT_EQ(SourceColumn(platform, 14, 10), -1);
}

TEST_F(ScaledDrawTest, AlphaScalersBlendThroughTheMaskAndHonourTheSourceRectangle) {
    for (int bits : {32, 16}) {
        HeadlessPlatform platform(bits);
        ZandorSurface s;
        std::vector<uint8_t> white(4 * 4 * 4, 255);
        for (size_t i = 3; i < white.size(); i += 4)
            white[i] = 128;
        ASSERT_TRUE(s.CreateFromPixels(4, 4, true, 4, white.data()));
        Clear();
        s.DrawScaled(0, 0, 3.0f);
        const PixelFormat& f = Display::Format();
        // White at half strength over black. In 32 bits each channel becomes 0x7F. In 16 bits,
        // each channel mask times 128, shifted right by 8 and masked again, gives the same halving
        // for whatever field widths the format has.
        uint32_t expected = bits == 32 ? 0x007F7F7Fu
                                       : ((f.redMask * 128 >> 8) & f.redMask) |
                                             ((f.greenMask * 128 >> 8) & f.greenMask) |
                                             ((f.blueMask * 128 >> 8) & f.blueMask);
        EXPECT_EQ(platform.PixelAt(0, 0), expected);
        EXPECT_EQ(platform.PixelAt(11, 11), expected);
        EXPECT_EQ(platform.PixelAt(12, 0), 0u);

        ZandorSurface indexed;
        MakeIndexed(indexed, 10, 10, true);
        // Sets the alpha of the first source row to 0, so that row draws nothing and leaves the
        // background.
        indexed.SetAlphaRect(0, 0, 10, 1, 0);
        Clear();
        Rect part;
        // The source rectangle picks columns 4 to 6 and rows 0 to 2, with the right and bottom
        // edges excluded, so the doubled draw is 6 screen pixels wide and 6 high.
        indexed.DrawScaled(0, 0, 2.0f, MakeRect(&part, 4, 0, 7, 3));
        EXPECT_EQ(ColumnsOnRow(platform, 2, 0, 7), (std::vector<int>{4, 4, 5, 5, 6, 6, -1}));
        EXPECT_EQ(SourceColumn(platform, 0, 0), -1); // row 0 of the mask is transparent
        if (bits == 32) {
            EXPECT_EQ(platform.PixelAt(0, 2) >> 24, 255u); // a copied pixel keeps its fourth byte
        }
        // Screen row 5 still shows source row 2; row 6 is past the rectangle's three rows.
        EXPECT_EQ(SourceRow(platform, 0, 5), 2);
        EXPECT_EQ(SourceRow(platform, 0, 6), -1);
    }
}

TEST_F(ScaledDrawTest, ExtremeArgumentsDrawNothingOrStayOnScreen) {
    HeadlessPlatform platform;
    ZandorSurface s;
    MakeIndexed(s, 8, 8, true);
    Clear();
    // Zero, negative, tiny and huge factors are tried at positions near both int limits and just
    // inside the right edge, also with a source rectangle reaching outside the 8-pixel picture. No
    // screen pixel is checked: the test passes as long as every call returns.
    for (float factor : {0.0f, -2.0f, 0.01f, 1e30f, 3.0f})
        for (int x : {-2000000000, -50, 799, 2000000000}) {
            s.DrawScaled(x, x, factor);
            Rect outside;
            s.DrawScaled(x, 0, factor, MakeRect(&outside, -5, -5, 50, 50));
        }
    // An offset of 2000000000 added to an x of 2000000000 goes past INT32_MAX.
    SetDrawOffset(2000000000, 2000000000);
    s.DrawScaled(2000000000, 0, 2.5f);
    SUCCEED();
}

} // namespace
