#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "media/Rect.h"

class ZandorSurface;

// Text flags. DrawText takes all of them except word wrap; the box draws take centre, right, vertical
// centre and word wrap; the scaled draw takes centre, right and vertical centre.
constexpr int kFontCenter = 0x01;         // centre on x, or between left and right
constexpr int kFontCenterVertical = 0x02; // centre on y, or between top and bottom
constexpr int kFontRight = 0x04;          // right-align (when not centred)
constexpr int kFontFixedAdvance = 0x08;   // every character advances by the cell width
constexpr int kFontWordWrap = 0x10;
constexpr int kFontUpperCase = 0x20;

// A bitmap font: a glyph sheet of equal cells whose alpha channel gives the glyph shapes, tinted by
// filling the sheet with one colour (the glyphs' cells as they are drawn). Set up from code (Init) or from a
// .fnt description (LoadFnt). Text is zero-terminated, its characters taken as unsigned codes; a null text
// draws nothing.
class FontClass {
  public:
    FontClass();
    ~FontClass();
    FontClass(const FontClass&) = delete;
    FontClass& operator=(const FontClass&) = delete;

    // widths may be null: every character then advances by the cell width. The sheet path is used as
    // given, not through the graphics folder.
    void Init(int cellWidth, int cellHeight, const std::string& sheetPath, int glyphsPerRow,
              const int32_t* widths, int count, int firstChar);
    // A file that cannot be opened leaves the font as it was; a description without the six leading
    // values, with no glyphs per row or an impossible width count leaves a font that draws nothing.
    void LoadFnt(const std::string& path);
    // Frees the sheet and the width table.
    void Release();

    // Tints the sheet with the colour when it differs from the current tint. Asked many times a frame, mostly
    // for the colour already set: that case costs no call.
    void SetColor(uint8_t r, uint8_t g, uint8_t b) {
        if (r != tintRed || g != tintGreen || b != tintBlue) ChangeTint(r, g, b);
    }
    void SetColorRGB(uint32_t rgb);

    void ResetReveal();
    void SetRevealRate(int charactersPerSecond) { revealRate = charactersPerSecond; }
    int GetRevealCount() const { return revealCount; }

    int GetCellWidth() const { return cellWidth; }
    int GetHeight() const { return cellHeight; }
    // 0 for a character outside the font, else its width entry (the cell width without a table).
    int GetCharWidth(int character) const;
    int GetTextWidth(const char* text) const;

    // Fills a rectangle of the screen; the font itself is not used.
    void FillRect(int left, int top, int right, int bottom, uint8_t r, uint8_t g, uint8_t b);

    // Alpha 255 draws opaque glyphs; any other value blends them at that alpha.
    void DrawText(int x, int y, const char* text, int flags, int alpha = 255);
    // Only glyphs whose whole cell fits in the box are drawn. A clip above 0 drops the glyphs' lowest
    // clip rows and draws them that much lower; below 0 it drops their top rows.
    void DrawTextInBox(int left, int top, int right, int bottom, const char* text, int flags, int clip = 0);
    void DrawTextInBoxAlpha(int left, int top, int right, int bottom, const char* text, int flags, int clip,
                            int alpha);
    // The box draw of the characters revealed so far; fade blends in the newest ones. Each call may
    // reveal one more character at the reveal rate; a rate of 0 or less shows the whole text at once.
    void DrawRevealText(int left, int top, int right, int bottom, const char* text, int flags,
                        bool fade = false, int clip = 0);
    void DrawTextScaled(int x, int y, const char* text, int flags, float scale, int clip = 0);
    // Whether a text drawn with the font can have any effect: its glyph sheet can show, or a watcher is
    // told of drawn texts. Code that makes a text only to draw it asks first.
    bool Drawable() const;

  private:
    void ChangeTint(uint8_t r, uint8_t g, uint8_t b);
    bool Covers(unsigned character) const;
    int LayoutAdvance(unsigned character) const;
    // The glyph's cell cut to its width and by the clip rule; false when nothing of it remains.
    bool GlyphSource(unsigned character, int clip, Rect* source) const;
    void DrawGlyph(int x, int y, unsigned character, int clip, int alpha);
    int MeasureLayout(const char* text, int flags) const;
    // The common box draw: revealLimit is the last character number drawn (-1 for all), fade as above.
    void DrawBox(int left, int top, int right, int bottom, const char* text, int flags, int clip, int alpha,
                 int revealLimit, bool fade);
    void SetWidthCount(int count, const int32_t* widths);
    // A fresh sheet: tints made for the old one are dropped.
    void ForgetTints();
    // Fills the tiles of the sheet under source that do not have the tint yet.
    void TintUnder(const Rect& source);
    // Makes the sheet in use one for the colour: a kept sheet of that colour, else one to tint.
    void SwapInTint(uint32_t wanted);
    static constexpr size_t kKeptTints = 3;

    int cellHeight = 0;
    int cellWidth = 0;
    std::unique_ptr<ZandorSurface> sheet;
    // The sheet takes a tint tile by tile (a cell, or a block of cells on a sheet of very many) as its
    // glyphs are drawn, so a change of colour costs only the glyphs then drawn, never a whole sheet: the
    // colour each tile was last filled with, empty before the first tint.
    std::vector<uint32_t> tileTints;
    int tileWidth = 1;
    int tileHeight = 1;
    int tileColumns = 0;
    bool sheetTinted = false; // false: the sheet still has the pixels it was loaded with
    // Lists draw cells in alternating colours: sheets of the other colours in use (the most recently used
    // last), each with its tiles, turn a change of tint into a swap instead of a refill.
    struct TintedSheet {
        uint32_t rgb = 0;
        std::unique_ptr<ZandorSurface> sheet;
        std::vector<uint32_t> tileTints;
    };
    std::vector<TintedSheet> otherTints;
    int glyphsPerRow = 0;
    std::vector<int32_t> widthTable; // empty: no table
    int widthCount = 0;
    int firstChar = 0;
    uint8_t tintRed = 255;
    uint8_t tintBlue = 255;
    uint8_t tintGreen = 255;
    int revealCount = 0;
    int revealRate = 25;
    uint32_t revealTime = 0;
};
