#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "media/FontClass.h"
#include "media/ZandorSurface.h"
#include "platform/Display.h"
#include "tests/media/PsdFixture.h"
#include "tests/support/TestPlatform.h"

namespace {

// A glyph sheet of 4 x 4 cells, 4 glyphs a row, for the characters 'A' to 'H'. Every pixel of glyph i
// has red 20 x (i + 1), so the screen shows which glyph landed where, and green 60 x its row in the
// cell, so clipped rows can be told apart. The alpha channel is opaque everywhere.
constexpr int kCell = 4;
const int32_t kWidths[8] = {3, 2, 4, 1, 3, 2, 4, 3};
const char* kSheet = "..\\Gfx\\Fonts\\Sheet.psd";

// An opaque glyph pixel of this red over black, blended at a constant alpha through its mask.
int Blend(int red, int alpha) {
    return red * ((255 * alpha) >> 8) >> 8;
}

std::vector<uint8_t> SheetFile() {
    PsdFixture psd = PsdFixture::Solid(16, 8, 0, 0, 0, 255);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) {
            int glyph = y / kCell * 4 + x / kCell;
            psd.planes[0][y * 16 + x] = static_cast<uint8_t>(20 * (glyph + 1));
            psd.planes[1][y * 16 + x] = static_cast<uint8_t>(60 * (y % kCell));
        }
    return psd.Build();
}

class FontTest : public ::testing::Test {
  protected:
    FontTest() {
        root.WriteFile("Gfx/Fonts/Sheet.psd", SheetFile());
        font.Init(kCell, kCell, kSheet, 4, kWidths, 8, 'A');
        Clear();
    }
    ~FontTest() override { SetDrawOffset(0, 0); } // no draw offset leaks into the next test

    void Clear() { FillScreenRect(0, 0, 800, 600, 0, 0, 0); }

    uint8_t Red(int x, int y) const {
        const PixelFormat& f = Display::Format();
        return static_cast<uint8_t>((platform.PixelAt(x, y) & f.redMask) >> f.redShift << f.redLoss);
    }
    uint8_t Green(int x, int y) const {
        const PixelFormat& f = Display::Format();
        return static_cast<uint8_t>((platform.PixelAt(x, y) & f.greenMask) >> f.greenShift << f.greenLoss);
    }
    // One screen row as letters: the glyph drawn at each pixel, '.' for none, '?' for a blend.
    std::string Row(int y, int x0, int x1) const {
        std::string out;
        for (int x = x0; x < x1; ++x) {
            uint8_t red = Red(x, y);
            if (red == 0)
                out += '.';
            else if (red % 20 == 0 && red <= 160)
                out += static_cast<char>('A' + red / 20 - 1);
            else
                out += '?';
        }
        return out;
    }

    TempGameRoot root;
    HeadlessPlatform platform;
    FontClass font;
};

TEST_F(FontTest, Measuring) {
    EXPECT_EQ(font.GetCellWidth(), 4);
    EXPECT_EQ(font.GetHeight(), 4);
    struct Case {
        int character;
        int width;
    };
    const Case cases[] = {{'A', 3}, {'D', 1}, {'H', 3}, {'@', 0}, {'I', 0}, {'a', 0}, {0xE9, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(font.GetCharWidth(c.character), c.width) << c.character;
    EXPECT_EQ(font.GetTextWidth("ABC"), 9);
    EXPECT_EQ(font.GetTextWidth("A?B"), 5); // outside the font: 0
    EXPECT_EQ(font.GetTextWidth(""), 0);
    EXPECT_EQ(font.GetTextWidth(nullptr), 0);

    FontClass plain; // no width table: every covered character is a cell wide
    plain.Init(kCell, kCell, kSheet, 4, nullptr, 8, 'A');
    EXPECT_EQ(plain.GetCharWidth('B'), 4);
    EXPECT_EQ(plain.GetCharWidth('Z'), 0);

    FontClass high; // a font of codes from 0xA0 up: its first character is a code, not a signed byte
    high.Init(kCell, kCell, kSheet, 4, kWidths, 8, 0xA0);
    EXPECT_EQ(high.GetCharWidth(0xA2), 4);
    EXPECT_EQ(high.GetCharWidth('A'), 0);
    EXPECT_EQ(high.GetTextWidth("\xA0\xA7"), 6);
}

TEST_F(FontTest, DrawTextAlignment) {
    struct Case {
        const char* text;
        int flags;
        const char* row; // screen row 10, x 10 to 29; text drawn at (20, 10) or (20, 12)
    };
    const Case cases[] = {
        {"AB", 0, "..........AAABB....."},
        {"AB", kFontCenter, "........AAABB......."},              // width 5: starts at x - 2
        {"AB", kFontRight, ".....AAABB.........."},               // starts at x - 5
        {"AB", kFontCenter | kFontRight, "........AAABB......."}, // centre wins
        {"AB", kFontFixedAdvance, "..........AAA.BB...."},        // cut at the table width, cell advance
        {"ab", kFontUpperCase, "..........AAABB....."},
        {"ab", 0, "...................."},                   // lower case is outside the font
        {"A?B", 0, "..........AAA....BB."},                  // outside: nothing, a cell's advance
        {"A?B", kFontCenter, "......AAA....BB....."},        // measured with the cell width: 9
        {"AB", kFontCenterVertical, "..........AAABB....."}, // drawn at (20, 12), 2 rows up
    };
    for (const Case& c : cases) {
        Clear();
        font.DrawText(20, (c.flags & kFontCenterVertical) ? 12 : 10, c.text, c.flags);
        EXPECT_EQ(Row(10, 10, 30), c.row) << c.text << " flags " << c.flags;
    }
    Clear();
    font.DrawText(20, 12, "AB", kFontCenterVertical);
    EXPECT_EQ(Row(9, 20, 25), ".....");
    EXPECT_EQ(Row(13, 20, 25), "AAABB");
    EXPECT_EQ(Row(14, 20, 25), ".....");

    Clear();
    font.DrawText(20, 10, nullptr, 0);
    EXPECT_EQ(Row(10, 10, 30), "....................");
}

TEST_F(FontTest, OddWidthCentresTowardsTheLeft) {
    std::string text(101, 'D'); // 101 glyphs of width 1
    font.DrawText(200, 10, text.c_str(), kFontCenter);
    EXPECT_EQ(Row(10, 149, 151), ".D"); // x - 50
    EXPECT_EQ(Row(10, 250, 252), "D.");
}

TEST_F(FontTest, AlphaDrawBlendsAndIgnoresTheDrawOffset) {
    SetDrawOffset(2, 1);
    font.DrawText(20, 10, "A", 0);
    EXPECT_EQ(Row(11, 20, 26), "..AAA."); // plain glyphs follow the offset
    Clear();
    font.DrawText(20, 10, "A", 0, 128);
    EXPECT_EQ(Row(10, 20, 24), "???.");
    EXPECT_GT(Red(20, 10), 0);
    EXPECT_LT(Red(20, 10), 20);
}

TEST_F(FontTest, BoxAlignmentWrapAndEdges) {
    struct Case {
        int right, bottom;
        const char* text;
        int flags;
        const char* row0; // rows 0 and 4 of the box, x 0 to 15 (the box sits at (0, 0))
        const char* row4;
    };
    const Case cases[] = {
        {20, 20, "AB", 0, "AAABB...........", "................"},
        {20, 20, "AB", kFontCenter, "........AAABB...", "................"}, // 10 - 2
        {20, 20, "AB", kFontRight, "...............A", "................"},  // 20 - 5
        // Word wrap: "CD" does not fit after "AB " and starts the next line.
        {12, 20, "AB CD", kFontWordWrap, "AAABB...........", "CCCCD..........."},
        {12, 20, "AB CD", 0, "AAABB...........", "................"}, // C would cross x 12: not drawn
        // Without room for a second line the wrapped word is not drawn.
        {12, 7, "AB CD", kFontWordWrap, "AAABB...........", "................"},
        // A glyph that would cross the right edge is not drawn; the text goes on after it.
        {6, 20, "ACD", 0, "AAA.............", "................"},
        {7, 20, "ACD", 0, "AAACCCC.........", "................"},
        {8, 20, "ACD", 0, "AAACCCCD........", "................"},
    };
    for (const Case& c : cases) {
        Clear();
        font.DrawTextInBox(0, 0, c.right, c.bottom, c.text, c.flags);
        EXPECT_EQ(Row(0, 0, 16), c.row0) << c.text << " right " << c.right << " flags " << c.flags;
        EXPECT_EQ(Row(4, 0, 16), c.row4) << c.text << " right " << c.right << " flags " << c.flags;
    }

    Clear();
    font.DrawTextInBox(0, 0, 20, 11, "A", kFontCenterVertical); // y = 5 - 2
    EXPECT_EQ(Row(2, 0, 3), "...");
    EXPECT_EQ(Row(3, 0, 3), "AAA");
    EXPECT_EQ(Row(6, 0, 3), "AAA");
    EXPECT_EQ(Row(7, 0, 3), "...");
}

TEST_F(FontTest, ClipScrollsGlyphsWithinTheirLine) {
    struct Case {
        int clip;
        int firstRow;     // first screen row painted
        int rows;         // rows painted
        uint8_t topGreen; // green of the first painted row: 60 x its row in the cell
    };
    const Case cases[] = {{0, 10, 4, 0},    {1, 11, 3, 0}, {-1, 10, 3, 60},
                          {-3, 10, 1, 180}, {4, 0, 0, 0},  {-4, 0, 0, 0}};
    for (const Case& c : cases) {
        Clear();
        font.DrawTextInBox(0, 10, 20, 20, "A", 0, c.clip);
        int painted = 0;
        for (int y = 8; y < 16; ++y)
            if (Red(0, y) != 0) ++painted;
        EXPECT_EQ(painted, c.rows) << "clip " << c.clip;
        if (c.rows > 0) {
            EXPECT_EQ(Red(0, c.firstRow), 20) << "clip " << c.clip;
            EXPECT_EQ(Green(0, c.firstRow), c.topGreen) << "clip " << c.clip;
        }
    }
}

TEST_F(FontTest, TintFillsTheSheetOnlyWhenItChanges) {
    font.SetColor(255, 255, 255); // already the tint: the sheet keeps its own colours
    font.DrawText(0, 0, "B", 0);
    EXPECT_EQ(Row(0, 0, 3), "BB.");

    font.SetColorRGB(0x0000FF);
    Clear();
    font.DrawText(0, 0, "B", 0);
    const PixelFormat& f = Display::Format();
    EXPECT_EQ(platform.PixelAt(0, 0) & (f.redMask | f.greenMask | f.blueMask), f.Pack(0, 0, 255));
    EXPECT_EQ(Red(2, 0), 0);
}

TEST_F(FontTest, EveryColourInUseDrawsItsOwnTintThroughTheGlyphShapes) {
    // Glyph B with a transparent top-left pixel, so a sheet tinted without its shape would show.
    PsdFixture psd = PsdFixture::Solid(16, 8, 0, 0, 0, 255);
    psd.planes[3][4] = 0;
    root.WriteFile("Gfx/Fonts/Holed.psd", psd.Build());
    font.Init(kCell, kCell, "..\\Gfx\\Fonts\\Holed.psd", 4, kWidths, 8, 'A');

    // More colours than a font keeps, coming back to kept and to dropped ones.
    const uint32_t colours[] = {0x0000FF, 0x00FF00, 0x0000FF, 0xFF0000, 0x808080, 0x00FF00,
                                0x0000FF, 0x123456, 0xFF0000, 0x0000FF, 0x0000FF, 0x00FF00};
    const PixelFormat& f = Display::Format();
    const uint32_t rgbMask = f.redMask | f.greenMask | f.blueMask;
    for (uint32_t rgb : colours) {
        font.SetColorRGB(rgb);
        Clear();
        font.DrawText(0, 0, "B", 0);
        const uint32_t packed = f.Pack(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                                       static_cast<uint8_t>(rgb));
        EXPECT_EQ(platform.PixelAt(0, 0) & rgbMask, 0u) << std::hex << rgb;
        EXPECT_EQ(platform.PixelAt(1, 0) & rgbMask, packed) << std::hex << rgb;
        EXPECT_EQ(platform.PixelAt(0, 1) & rgbMask, packed) << std::hex << rgb;
        EXPECT_EQ(platform.PixelAt(2, 0) & rgbMask, 0u) << std::hex << rgb;
    }

    // A sheet loaded again shows its own colours until it is tinted anew.
    font.Init(kCell, kCell, kSheet, 4, kWidths, 8, 'A');
    Clear();
    font.DrawText(0, 0, "B", 0);
    EXPECT_EQ(Row(0, 0, 3), "BB.");
    font.SetColorRGB(0xFF0000);
    Clear();
    font.DrawText(0, 0, "B", 0);
    EXPECT_EQ(platform.PixelAt(0, 0) & rgbMask, f.Pack(255, 0, 0));
}

TEST_F(FontTest, EveryTintDrawsAsAFreshFontInThatColourWould) {
    // Soft glyph shapes over varied colours, so a glyph left in another tint, or with its loaded pixels,
    // shows in the blend.
    PsdFixture psd = PsdFixture::Solid(128, 64, 0, 0, 0, 255);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 128; ++x) {
            psd.planes[0][y * 128 + x] = static_cast<uint8_t>(x * 2);
            psd.planes[1][y * 128 + x] = static_cast<uint8_t>(y * 4);
            psd.planes[3][y * 128 + x] = static_cast<uint8_t>(x * 7 + y * 13);
        }
    root.WriteFile("Gfx/Fonts/Soft.psd", psd.Build());
    const char* soft = "..\\Gfx\\Fonts\\Soft.psd";

    struct Setup {
        int cell;
        int glyphsPerRow;
        const int32_t* widths;
        const char* what;
    };
    const int32_t wide[8] = {3, 6, 4, 1, 9, 2, 4, 3}; // B and E reach into the cells beside them
    const Setup setups[] = {{4, 4, wide, "cells of 4"},
                            {1, 128, nullptr, "cells of 1, more than a font fills one by one"}};
    // More colours than a font keeps, coming back to kept and to dropped ones, each with other glyphs.
    const uint32_t colours[] = {0x0000FF, 0x00FF00, 0x0000FF, 0xFF0000, 0x808080, 0x00FF00, 0x0000FF,
                                0x123456, 0xFF0000, 0x0000FF, 0x0000FF, 0x00FF00, 0x808080, 0x123456};
    const char* texts[] = {"AB", "HGFE", "CAB", "DDE", "BH"};
    auto draw = [](FontClass& f, const char* text) {
        f.DrawText(2, 2, text, 0);
        f.DrawText(60, 2, text, kFontCenter, 128);
        f.DrawTextInBox(0, 12, 100, 30, text, 0, -1);
        f.DrawTextScaled(2, 30, text, 0, 2.5f);
    };
    auto shot = [this] {
        std::vector<uint32_t> pixels;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 110; ++x)
                pixels.push_back(platform.PixelAt(x, y));
        return pixels;
    };
    for (const Setup& setup : setups) {
        font.Init(setup.cell, setup.cell, soft, setup.glyphsPerRow, setup.widths, 8, 'A');
        for (size_t i = 0; i < std::size(colours); ++i) {
            const char* text = texts[i % std::size(texts)];
            font.SetColorRGB(colours[i]);
            Clear();
            draw(font, text);
            const std::vector<uint32_t> drawn = shot();

            FontClass fresh;
            fresh.Init(setup.cell, setup.cell, soft, setup.glyphsPerRow, setup.widths, 8, 'A');
            fresh.SetColorRGB(colours[i]);
            Clear();
            draw(fresh, text);
            EXPECT_EQ(drawn, shot()) << setup.what << ", colour " << i;
        }
    }
}

TEST_F(FontTest, RevealOneCharacterAtATimeWithFade) {
    const char* text = "ABCDEFGHAB";
    font.ResetReveal();
    font.DrawRevealText(0, 0, 100, 20, text, 0, true);
    EXPECT_EQ(Row(0, 0, 8), "???....."); // only the first, faded in at 25
    EXPECT_EQ(Red(0, 0), Blend(20, 25));
    EXPECT_EQ(font.GetRevealCount(), 0);

    platform.Advance(40); // 1000 / 25 = 40 ms must be exceeded
    font.DrawRevealText(0, 0, 100, 20, text, 0, true);
    EXPECT_EQ(font.GetRevealCount(), 0);
    platform.Advance(1);
    font.DrawRevealText(0, 0, 100, 20, text, 0, true);
    EXPECT_EQ(font.GetRevealCount(), 1);
    platform.Advance(500); // still one step per call
    font.DrawRevealText(0, 0, 100, 20, text, 0, true);
    EXPECT_EQ(font.GetRevealCount(), 2);

    for (int i = 0; i < 20; ++i) {
        platform.Advance(41);
        font.DrawRevealText(0, 0, 100, 20, text, 0, true);
    }
    EXPECT_EQ(font.GetRevealCount(), 10); // capped at the length
    Clear();
    font.DrawRevealText(0, 0, 100, 20, text, 0, true);
    EXPECT_EQ(Row(0, 0, 30), "AAABBCCCCDEEEFFGGGGHHHAAABB...");

    // Partway, the five newest characters blend in 25, 51, 102, 153, 204 and older ones are plain.
    font.ResetReveal();
    for (int i = 0; i < 6; ++i) {
        platform.Advance(41);
        font.DrawRevealText(0, 0, 100, 20, text, 0, true);
    }
    ASSERT_EQ(font.GetRevealCount(), 6);
    Clear();
    font.DrawRevealText(0, 0, 100, 20, text, 0, true);
    // x of each character: A0 B3 C5 D9 E10 F13 G15 H19
    EXPECT_EQ(Red(0, 0), 20);
    EXPECT_EQ(Red(3, 0), 40);
    EXPECT_EQ(Red(5, 0), Blend(60, 204));
    EXPECT_EQ(Red(9, 0), Blend(80, 153));
    EXPECT_EQ(Red(10, 0), Blend(100, 102));
    EXPECT_EQ(Red(13, 0), Blend(120, 51));
    EXPECT_EQ(Red(15, 0), Blend(140, 25));
    EXPECT_EQ(Red(19, 0), 0); // character 7 not yet revealed
}

TEST_F(FontTest, RevealWithoutARateShowsEverything) {
    for (int rate : {0, -3}) {
        font.ResetReveal();
        font.SetRevealRate(rate);
        Clear();
        font.DrawRevealText(0, 0, 100, 20, "ABC", 0, false);
        EXPECT_EQ(Row(0, 0, 10), "AAABBCCCC.") << rate;
        EXPECT_EQ(font.GetRevealCount(), 3) << rate;
    }
}

TEST_F(FontTest, ScaledText) {
    font.DrawTextScaled(20, 10, "AB", 0, 1.0f);
    EXPECT_EQ(Row(10, 18, 28), "..AAABB...");

    Clear();
    font.DrawTextScaled(20, 10, "AB", kFontCenter, 2.0f); // offset -0.5 x 2 x 5 = -5
    EXPECT_EQ(Row(10, 13, 27), "..AAAAAABBBB..");
    EXPECT_EQ(Row(17, 15, 16), "A");
    EXPECT_EQ(Row(18, 15, 16), ".");
}

TEST_F(FontTest, LoadFntDescription) {
    root.WriteFile("Gfx/Fonts/Test4x4.fnt", "# cell width, cell height, widths, per row, first, sheet\r\n"
                                            "4, 4, 8, 4, 65\r\n"
                                            "\r\n"
                                            "..\\Gfx\\Fonts\\Sheet.psd\r\n"
                                            "3,2,4,1\t3 2\n"
                                            "4,3\n");
    FontClass loaded;
    loaded.LoadFnt("..\\Gfx\\Fonts\\Test4x4.fnt");
    EXPECT_TRUE(platform.messageBoxes.empty());
    EXPECT_EQ(loaded.GetCellWidth(), 4);
    EXPECT_EQ(loaded.GetHeight(), 4);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(loaded.GetCharWidth('A' + i), kWidths[i]) << i;
    loaded.DrawText(0, 0, "HAD", 0);
    EXPECT_EQ(Row(0, 0, 8), "HHHAAAD.");

    // A missing description leaves the font as it was.
    loaded.LoadFnt("..\\Gfx\\Fonts\\Nowhere.fnt");
    EXPECT_EQ(loaded.GetCharWidth('C'), 4);
    EXPECT_TRUE(platform.messageBoxes.empty());
}

TEST_F(FontTest, LoadFntWithTooManyWidths) {
    root.WriteFile("Gfx/Fonts/Extra.fnt", "4 4 2 4 65 ..\\Gfx\\Fonts\\Sheet.psd 3 2 9 9\n");
    FontClass loaded;
    loaded.LoadFnt("..\\Gfx\\Fonts\\Extra.fnt");
    ASSERT_EQ(platform.messageBoxes.size(), 2u);
    EXPECT_EQ(platform.messageBoxes[0].first, "Uh-oh!");
    EXPECT_EQ(platform.messageBoxes[0].second, "Too many font widths in ..\\Gfx\\Fonts\\Extra.fnt!!");
    EXPECT_EQ(loaded.GetTextWidth("ABC"), 5); // C is outside a two-character font
    loaded.DrawText(0, 0, "ABC", 0);
    EXPECT_EQ(Row(0, 0, 10), "AAABB.....");
}

TEST_F(FontTest, UnusableDescriptionsDrawNothing) {
    const char* descriptions[] = {
        "4 4 8 4\n",                                        // too few values
        "4 4 8 0 65 ..\\Gfx\\Fonts\\Sheet.psd 3 2\n",       // no glyphs per row
        "4 4 -1 4 65 ..\\Gfx\\Fonts\\Sheet.psd 3 2\n",      // negative width count
        "4 4 -1 4 -2147483648 ..\\Gfx\\Fonts\\Sheet.psd\n", // and a first code no character has
        "4 4 2000000000 4 65 ..\\Gfx\\Fonts\\Sheet.psd\n",  // no font covers that many characters
    };
    for (const char* description : descriptions) {
        root.WriteFile("Gfx/Fonts/Bad.fnt", description);
        FontClass loaded;
        loaded.LoadFnt("..\\Gfx\\Fonts\\Bad.fnt");
        Clear();
        loaded.DrawText(0, 0, "ABC", 0);
        loaded.DrawTextInBox(0, 0, 100, 100, "ABC", kFontWordWrap);
        loaded.DrawTextScaled(0, 0, "ABC", 0, 2.0f);
        loaded.DrawRevealText(0, 0, 100, 100, "ABC", 0, true);
        EXPECT_EQ(Row(0, 0, 10), "..........") << description;
        EXPECT_EQ(loaded.GetTextWidth("ABC"), 0) << description;
    }
    // Set from code without glyphs per row: nothing to divide by, nothing drawn.
    FontClass none;
    none.Init(kCell, kCell, kSheet, 0, kWidths, 8, 'A');
    Clear();
    none.DrawText(0, 0, "ABC", 0);
    EXPECT_EQ(Row(0, 0, 10), "..........");
}

// The dashboard neither makes nor goes through the texts of a font of no height: such a font must show no
// pixel of any box or scaled draw, whatever its sheet, widths, alignment or clip.
TEST_F(FontTest, AFontOfNoHeightShowsNothing) {
    root.WriteFile("Gfx/Fonts/Flat.fnt", "4 0 8 4 65 ..\\Gfx\\Fonts\\Sheet.psd 3 2 4 1 3 2 4 3\n");
    FontClass loaded;
    loaded.LoadFnt("..\\Gfx\\Fonts\\Flat.fnt");
    FontClass fromCode;
    fromCode.Init(kCell, 0, kSheet, 4, kWidths, 8, 'A');
    FontClass neverLoaded;
    struct Case {
        const char* name;
        FontClass* font;
    };
    const Case fonts[] = {{"description of height 0", &loaded},
                          {"set from code with height 0", &fromCode},
                          {"never loaded", &neverLoaded}};
    for (const Case& c : fonts) {
        EXPECT_EQ(c.font->GetHeight(), 0) << c.name;
        c.font->SetColor(200, 100, 50);
        Clear();
        for (int flags :
             {0, kFontCenter | kFontCenterVertical, kFontRight | kFontCenterVertical, kFontWordWrap})
            for (int clip : {0, 2, -2}) {
                c.font->DrawTextInBox(0, 0, 40, 20, "ABCDEFGH", flags, clip);
                c.font->DrawTextScaled(20, 10, "ABCDEFGH", flags, 1.0f, clip);
                c.font->DrawTextScaled(20, 10, "ABCDEFGH", flags, 2.5f, clip);
            }
        for (int y = 0; y < 24; ++y)
            ASSERT_EQ(Row(y, 0, 60), std::string(60, '.')) << c.name << ", row " << y;
    }
}

// Numbers no glyph sheet can have would overflow the layout arithmetic: the description is refused.
TEST_F(FontTest, DescriptionsBeyondTheSurfaceLimitAreRefused) {
    struct Case {
        const char* values; // before the sheet's path
        const char* widths;
        bool refused;
    };
    const Case cases[] = {
        {"4 4 8 4 65", "3 2 4 1 3 2 4 3", false},
        {"4096 2048 8 2 65", "3 2 4 1 3 2 4 3", false},   // two cells a row of half the limit
        {"4 4 8 4 -128", "3 2 4 1 3 2 4 3", false},       // a signed first code
        {"4 4 8 4 65", "3 2 4 1 3 2 4 8192", false},      // a width up to the limit
        {"0 4 8 4 65", "3 2 4 1 3 2 4 3", true},          // no cell width
        {"4 -4 8 4 65", "3 2 4 1 3 2 4 3", true},         // negative cell height
        {"8193 4 8 4 65", "3 2 4 1 3 2 4 3", true},       // a cell wider than any sheet
        {"4097 4 8 2 65", "3 2 4 1 3 2 4 3", true},       // a row of cells wider than any sheet
        {"4 2049 8 2 65", "3 2 4 1 3 2 4 3", true},       // four rows of cells taller than any sheet
        {"4 4 8 4 -2147483648", "3 2 4 1 3 2 4 3", true}, // first codes no character has
        {"4 4 8 4 256", "3 2 4 1 3 2 4 3", true},
        {"4 4 8 4 65", "3 2 4 1 3 2 4 2147483647", true}, // widths that overflow any sum
        {"4 4 8 4 65", "3 2 -4 1 3 2 4 3", true},
    };
    for (const Case& c : cases) {
        root.WriteFile("Gfx/Fonts/Odd.fnt",
                       std::string(c.values) + " ..\\Gfx\\Fonts\\Sheet.psd " + c.widths + "\n");
        platform.messageBoxes.clear();
        FontClass loaded;
        loaded.LoadFnt("..\\Gfx\\Fonts\\Odd.fnt");
        Clear();
        loaded.DrawText(400, 0, "HAD", kFontCenter);
        loaded.DrawTextInBox(0, 10, 800, 100, "HAD HAD", kFontRight | kFontWordWrap, -1);
        loaded.DrawTextScaled(400, 20, "HAD", kFontCenter, 1.5f, 1);
        if (c.refused) {
            ASSERT_EQ(platform.messageBoxes.size(), 1u) << c.values << " / " << c.widths;
            EXPECT_EQ(platform.messageBoxes[0].second, "Load of file: '..\\Gfx\\Fonts\\Odd.fnt' failed!");
            EXPECT_EQ(loaded.GetTextWidth("HAD"), 0);
            for (int y = 0; y < 30; ++y)
                EXPECT_EQ(Row(y, 0, 800), std::string(800, '.')) << c.values << " / " << c.widths;
        } else {
            EXPECT_TRUE(platform.messageBoxes.empty()) << c.values << " / " << c.widths;
        }
    }
}

TEST_F(FontTest, MissingSheetShowsTheLoadBox) {
    FontClass missing;
    missing.Init(kCell, kCell, "..\\Gfx\\Fonts\\Missing.psd", 4, kWidths, 8, 'A');
    ASSERT_EQ(platform.messageBoxes.size(), 1u);
    EXPECT_EQ(platform.messageBoxes[0].second, "Load of file: '..\\Gfx\\Fonts\\Missing.psd' failed!");
    missing.DrawText(0, 0, "ABC", 0);
    EXPECT_EQ(Row(0, 0, 10), "..........");
}

} // namespace
