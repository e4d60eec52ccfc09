/*
 * Defines the advance tables of the three shared bitmap fonts and the factories that build each
 * font from its glyph sheet. The two Arial tables are written out for codes 32 to 127. The small
 * font's 256-entry table is built at compile time by MakeSmallFontWidths from a 97-entry run plus
 * four single codes, and every other code stays at width 0. NewWhiteFont does the shared step of
 * Init and then a white tint, and each factory hands back a fresh heap font.
 */
#include "casino/StandardFonts.h"

#include "media/FontClass.h"

namespace {

// clang-format off
// Codes 30 to 126; every other code but four has no glyph.
constexpr int32_t kSmallFontPrintable[97] = {
    8, 8, 3, 2, 4, 8, 6, 8, 6, 2, 3, 3, 6, 4, 3, 3,
    2, 5, 6, 4, 6, 6, 6, 6, 6, 6, 6, 6, 2, 3, 5, 5,
    5, 6, 8, 8, 6, 7, 7, 6, 6, 7, 7, 2, 5, 6, 6, 8,
    7, 7, 7, 7, 7, 6, 6, 7, 8, 12, 8, 8, 8, 4, 5, 4,
    6, 7, 5, 6, 6, 6, 6, 6, 3, 6, 6, 2, 2, 6, 2, 8,
    6, 6, 6, 6, 3, 5, 3, 6, 6, 8, 5, 6, 5, 4, 2, 4,
    8,
};
// clang-format on

constexpr std::array<int32_t, 256> MakeSmallFontWidths() {
    std::array<int32_t, 256> widths{};
    // Entry i of the run lands at code 30 + i, so the last entry, i = 96, is code 126.
    for (int i = 0; i < 97; ++i)
        widths[30 + i] = kSmallFontPrintable[i];
    widths[168] = 8;
    widths[189] = 8;
    widths[210] = 8;
    widths[219] = 12;
    return widths;
}

// count and firstCode tell Init which codes the widths array covers. The Arial fonts pass 96 codes
// starting at 32, and the small font passes 256 codes starting at 0.
FontClass* NewWhiteFont(int cellWidth, int cellHeight, const char* sheet, int glyphsPerRow,
                        const int32_t* widths, int count, int firstCode) {
    FontClass* font = new FontClass();
    font->Init(cellWidth, cellHeight, sheet, glyphsPerRow, widths, count, firstCode);
    font->SetColor(255, 255, 255);
    return font;
}

} // namespace

// clang-format off
const std::array<int32_t, 96> kArialFont16x16Widths = {
    5, 3, 5, 9, 8, 13, 10, 3, 5, 5, 6, 9, 3, 5, 3, 6,
    7, 5, 7, 7, 9, 7, 7, 7, 7, 7, 3, 3, 8, 8, 8, 8,
    13, 11, 9, 10, 10, 9, 8, 10, 9, 3, 7, 10, 8, 11, 9, 11,
    9, 11, 10, 9, 9, 9, 11, 14, 11, 10, 10, 4, 6, 5, 7, 9,
    3, 8, 8, 7, 7, 8, 6, 8, 7, 3, 5, 7, 3, 11, 7, 8,
    8, 7, 5, 8, 6, 7, 8, 11, 8, 8, 8, 6, 3, 5, 8, 0,
};
const std::array<int32_t, 96> kArialFont8x16Widths = {
    8, 3, 5, 6, 6, 8, 7, 3, 4, 4, 5, 6, 3, 4, 3, 4,
    6, 5, 6, 6, 6, 6, 6, 6, 6, 6, 3, 3, 6, 6, 6, 6,
    9, 7, 7, 7, 7, 6, 6, 7, 6, 3, 6, 7, 6, 8, 7, 7,
    6, 8, 7, 7, 6, 7, 7, 9, 7, 7, 7, 4, 4, 4, 6, 6,
    4, 6, 6, 6, 6, 6, 5, 6, 6, 3, 4, 5, 3, 8, 6, 6,
    6, 6, 5, 6, 4, 6, 6, 8, 6, 6, 6, 5, 3, 5, 6, 0,
};
// clang-format on
const std::array<int32_t, 256> kSmallFont12x12Widths = MakeSmallFontWidths();

FontClass* NewLargeFont() {
    return NewWhiteFont(16, 16, "..\\Gfx\\Fonts\\ArialFont16x16.psd", 16, kArialFont16x16Widths.data(), 96,
                        32);
}

FontClass* NewSmallFont() {
    // The small sheet has 21 glyphs per row, while each Arial sheet has 16.
    return NewWhiteFont(12, 12, "..\\Gfx\\Fonts\\SmallFont12x12.psd", 21, kSmallFont12x12Widths.data(), 256,
                        0);
}

FontClass* NewNarrowFont() {
    return NewWhiteFont(8, 16, "..\\Gfx\\Fonts\\ArialFont8x16.psd", 16, kArialFont8x16Widths.data(), 96, 32);
}
