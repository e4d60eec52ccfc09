#include "media/FontClass.h"
#include "media/DrawnTextWatcher.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "media/ZandorSurface.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"

namespace {

// A font covers at most every 8-bit character code.
constexpr int kMaxWidthCount = 256;

// The newest revealed characters fade in: the newest at 25, then 51, 102, 153 and 204.
constexpr int kRevealFade[] = {25, 51, 102, 153, 204};

int ParseInt(const std::string& token) {
    long value = std::strtol(token.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

void SplitTokens(const char* line, std::vector<std::string>& tokens) {
    const char* separators = " ,\t\n\r";
    for (const char* p = line; *p != '\0';) {
        size_t gap = std::strspn(p, separators);
        p += gap;
        size_t length = std::strcspn(p, separators);
        if (length > 0) tokens.emplace_back(p, length);
        p += length;
    }
}

uint32_t PackRgb(uint8_t r, uint8_t g, uint8_t b) {
    return static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 | b;
}

// A sheet of the same size, alpha mask and clipping as the one given, for another tint; null when it
// cannot be made alike (no memory, or the screen's depth changed since the sheet was loaded).
std::unique_ptr<ZandorSurface> ShapeOf(const ZandorSurface& sheet) {
    auto copy = std::make_unique<ZandorSurface>();
    if (!copy->CreateFromPixels(sheet.Width(), sheet.Height(), true, 4, nullptr) ||
        copy->BitsPerPixel() != sheet.BitsPerPixel() || !copy->AlphaMask())
        return nullptr;
    std::memcpy(copy->AlphaMask(), sheet.AlphaMask(), static_cast<size_t>(sheet.Width()) * sheet.Height());
    return copy;
}

// Whether a font's numbers can describe cells of a glyph sheet no larger than a surface can be: cells
// of 1 to kMaxSurfaceSide pixels, the glyphs' rows and columns within the side limit, widths no wider
// than a sheet, and a first code that is a character's (signed or unsigned). Within these bounds no
// layout sum of a text, glyph source or drawing position can overflow.
bool DescribesSheet(int cellWidth, int cellHeight, int count, int glyphsPerRow, int firstChar,
                    const std::vector<int32_t>& widths) {
    if (cellWidth < 1 || cellWidth > kMaxSurfaceSide || cellHeight < 1 || cellHeight > kMaxSurfaceSide)
        return false;
    if (firstChar < -128 || firstChar > 255) return false;
    const int64_t columns = std::min(glyphsPerRow, count);
    const int64_t rows = (static_cast<int64_t>(count) + glyphsPerRow - 1) / glyphsPerRow;
    if (columns * cellWidth > kMaxSurfaceSide || rows * cellHeight > kMaxSurfaceSide) return false;
    return std::all_of(widths.begin(), widths.end(),
                       [](int32_t width) { return width >= 0 && width <= kMaxSurfaceSide; });
}

// At most this many tiles a sheet: a colour each.
constexpr int64_t kMaxTintTiles = 4096;

unsigned CharacterAt(const char* text, size_t index, bool upperCase) {
    unsigned c = static_cast<unsigned char>(text[index]);
    return upperCase ? static_cast<unsigned>(std::toupper(static_cast<int>(c))) : c;
}

} // namespace

FontClass::FontClass() : revealTime(timeGetTime()) {}

FontClass::~FontClass() {
    Release();
}

void FontClass::Release() {
    sheet.reset();
    ForgetTints();
    widthTable.clear();
}

void FontClass::ForgetTints() {
    tileTints.clear();
    otherTints.clear();
    sheetTinted = false;
}

void FontClass::SetWidthCount(int count, const int32_t* widths) {
    widthTable.clear();
    if (count < 0 || count > kMaxWidthCount) {
        // A count no font can have: the font covers nothing.
        widthCount = 0;
        return;
    }
    widthCount = count;
    if (widths != nullptr) widthTable.assign(widths, widths + count);
}

void FontClass::Init(int newCellWidth, int newCellHeight, const std::string& sheetPath, int newGlyphsPerRow,
                     const int32_t* widths, int count, int newFirstChar) {
    cellWidth = newCellWidth;
    cellHeight = newCellHeight;
    sheet = std::make_unique<ZandorSurface>();
    ForgetTints();
    sheet->Load(sheetPath, true);
    SetWidthCount(count, widths);
    glyphsPerRow = newGlyphsPerRow;
    firstChar = newFirstChar;
}

// Besides the header's cases, a description whose cells, glyph rows and columns, widths or first code
// cannot describe a glyph sheet within kMaxSurfaceSide shows the "Load of file" box for the description
// and leaves a font that draws nothing.
void FontClass::LoadFnt(const std::string& path) {
    FILE* file = OpenGameFile(path, "r");
    if (file == nullptr) return;

    // Lines of at most 99 characters; '#' and blank carriage-return lines are comments. Carriage
    // returns also end tokens, so descriptions written with either line end read the same.
    std::vector<std::string> tokens;
    char line[100];
    while (std::fgets(line, sizeof line, file) != nullptr) {
        if (line[0] == '#' || line[0] == '\r') continue;
        SplitTokens(line, tokens);
    }
    std::fclose(file);

    int values[5] = {};
    for (size_t i = 0; i < 5 && i < tokens.size(); ++i)
        values[i] = ParseInt(tokens[i]);
    cellWidth = values[0];
    cellHeight = values[1];
    glyphsPerRow = values[3];
    firstChar = values[4];
    if (tokens.size() < 6 || values[2] < 0 || values[2] > kMaxWidthCount || glyphsPerRow <= 0) {
        // Not a font we can draw with.
        Release();
        widthCount = 0;
        glyphsPerRow = 0;
        return;
    }

    std::vector<int32_t> widths;
    for (size_t i = 6; i < tokens.size() && widths.size() < static_cast<size_t>(values[2]); ++i)
        widths.push_back(ParseInt(tokens[i]));
    if (!DescribesSheet(cellWidth, cellHeight, values[2], glyphsPerRow, firstChar, widths)) {
        // Numbers no glyph sheet can have: a damaged file, refused before they reach any arithmetic.
        ShowMessageBox("Uh-oh!", "Load of file: '" + path + "' failed!");
        Release();
        cellWidth = 0;
        cellHeight = 0;
        widthCount = 0;
        glyphsPerRow = 0;
        firstChar = 0;
        return;
    }

    SetWidthCount(values[2], nullptr);
    widthTable.assign(static_cast<size_t>(widthCount), 0);
    std::copy(widths.begin(), widths.end(), widthTable.begin());
    sheet = std::make_unique<ZandorSurface>();
    ForgetTints();
    sheet->Load(tokens[5], true);

    for (size_t i = 6 + widths.size(); i < tokens.size(); ++i)
        ShowMessageBox("Uh-oh!", "Too many font widths in " + path + "!!");
}

void FontClass::ChangeTint(uint8_t r, uint8_t g, uint8_t b) {
    if (sheet) {
        // The loaded pixels are never drawn again once tinted, so their sheet takes the first tint.
        if (sheetTinted) SwapInTint(PackRgb(r, g, b));
        sheetTinted = true;
    }
    tintRed = r;
    tintGreen = g;
    tintBlue = b;
}

void FontClass::SwapInTint(uint32_t wanted) {
    const uint32_t current = PackRgb(tintRed, tintGreen, tintBlue);
    auto found = std::find_if(otherTints.begin(), otherTints.end(),
                              [wanted](const TintedSheet& other) { return other.rgb == wanted; });
    if (found == otherTints.end()) {
        // Without a mask, or without memory for another sheet, the one sheet takes every tint.
        if (!sheet->AlphaMask()) return;
        if (otherTints.size() < kKeptTints) {
            std::unique_ptr<ZandorSurface> copy = ShapeOf(*sheet);
            if (!copy) return;
            // Its tiles are tinted as its glyphs are drawn.
            otherTints.push_back(TintedSheet{wanted, std::move(copy), {}});
        } else {
            // The colour used longest ago makes room; its tiles are tinted again as they are drawn.
            std::rotate(otherTints.begin(), otherTints.begin() + 1, otherTints.end());
            otherTints.back().rgb = wanted;
        }
        found = otherTints.end() - 1;
    }
    std::swap(found->sheet, sheet);
    std::swap(found->tileTints, tileTints);
    found->rgb = current;
    // The sheet just left is now the most recently used of the others.
    std::rotate(found, found + 1, otherTints.end());
}

void FontClass::TintUnder(const Rect& source) {
    if (!sheetTinted || sheet->Width() <= 0 || sheet->Height() <= 0) return;
    if (tileTints.empty()) {
        // The font's cells, or blocks of them when a sheet would have more than kMaxTintTiles. The tiles
        // cover the whole sheet, so any source is covered however its glyph's width or clip cut it.
        tileWidth = std::clamp(cellWidth, 1, sheet->Width());
        tileHeight = std::clamp(cellHeight, 1, sheet->Height());
        for (;;) {
            tileColumns = (sheet->Width() + tileWidth - 1) / tileWidth;
            const int64_t rows = (sheet->Height() + tileHeight - 1) / tileHeight;
            if (tileColumns * rows <= kMaxTintTiles) {
                // Beyond any colour, so every tile is filled at its first tint.
                tileTints.assign(static_cast<size_t>(tileColumns * rows), UINT32_MAX);
                break;
            }
            tileWidth = std::min(tileWidth * 2, sheet->Width());
            tileHeight = std::min(tileHeight * 2, sheet->Height());
        }
    }
    const int left = std::max(source.left, 0);
    const int top = std::max(source.top, 0);
    const int right = std::min(source.right, sheet->Width());
    const int bottom = std::min(source.bottom, sheet->Height());
    if (right <= left || bottom <= top) return;
    const uint32_t rgb = PackRgb(tintRed, tintGreen, tintBlue);
    for (int row = top / tileHeight; row <= (bottom - 1) / tileHeight; ++row)
        for (int column = left / tileWidth; column <= (right - 1) / tileWidth; ++column) {
            uint32_t& tint = tileTints[static_cast<size_t>(row) * tileColumns + column];
            if (tint == rgb) continue;
            Rect area;
            MakeRect(&area, column * tileWidth, row * tileHeight, (column + 1) * tileWidth,
                     (row + 1) * tileHeight);
            sheet->Fill(&area, tintRed, tintGreen, tintBlue);
            tint = rgb;
        }
}

void FontClass::SetColorRGB(uint32_t rgb) {
    SetColor(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb));
}

void FontClass::ResetReveal() {
    revealCount = 0;
    revealTime = timeGetTime();
}

bool FontClass::Covers(unsigned character) const {
    // Wide arithmetic: a description unusable for too few values keeps whatever first code it gave.
    int64_t c = character;
    return c >= firstChar && c - firstChar < widthCount;
}

int FontClass::LayoutAdvance(unsigned character) const {
    if (Covers(character) && !widthTable.empty()) return widthTable[character - firstChar];
    return cellWidth;
}

int FontClass::GetCharWidth(int character) const {
    unsigned c = static_cast<unsigned char>(character);
    if (!Covers(c)) return 0;
    return widthTable.empty() ? cellWidth : widthTable[c - firstChar];
}

int FontClass::GetTextWidth(const char* text) const {
    if (text == nullptr) return 0;
    int width = 0;
    for (const char* p = text; *p != '\0'; ++p)
        width += GetCharWidth(static_cast<unsigned char>(*p));
    return width;
}

void FontClass::FillRect(int left, int top, int right, int bottom, uint8_t r, uint8_t g, uint8_t b) {
    FillScreenRect(left, top, right, bottom, r, g, b);
}

namespace {
DrawnTextWatcher drawnTextWatcher = nullptr;
} // namespace

// Whether a text drawn with the font can have any effect: glyphs with height, from a sheet that can show
// or for a watcher to be told of. A font of no height (its description never loaded) and a sheet whose
// picture never loaded draw nothing, so their texts are not laid out (nor made, by callers that ask first).
bool FontClass::Drawable() const {
    return cellHeight > 0 && sheet && glyphsPerRow > 0 && (sheet->CanShow() || drawnTextWatcher);
}

bool FontClass::GlyphSource(unsigned character, int clip, Rect* source) const {
    int index = static_cast<int>(character) - firstChar;
    int left = index % glyphsPerRow * cellWidth;
    int top = index / glyphsPerRow * cellHeight;
    MakeRect(source, left, top, left + LayoutAdvance(character), top + cellHeight);
    if (clip > 0)
        source->bottom -= clip;
    else if (clip < 0)
        source->top -= clip;
    return source->right > source->left && source->bottom > source->top;
}

void FontClass::DrawGlyph(int x, int y, unsigned character, int clip, int alpha) {
    Rect source;
    if (!GlyphSource(character, clip, &source)) return;
    TintUnder(source);
    if (alpha == 255)
        sheet->DrawPart(x, y, &source);
    else
        sheet->DrawPartBlendedAlphaChannel(x, y, &source, alpha);
}

int FontClass::MeasureLayout(const char* text, int flags) const {
    bool upper = (flags & kFontUpperCase) != 0;
    int width = 0;
    for (size_t i = 0; text[i] != '\0'; ++i)
        width += (flags & kFontFixedAdvance) ? cellWidth : LayoutAdvance(CharacterAt(text, i, upper));
    return width;
}

namespace {
// The area of a text's glyph cells so far; empty (right <= left) before the first.
void AddToArea(Rect* area, int x, int y, int width, int height) {
    if (width <= 0 || height <= 0) return;
    if (area->right <= area->left) {
        *area = Rect{x, y, x + width, y + height};
        return;
    }
    *area = Rect{std::min(area->left, x), std::min(area->top, y), std::max(area->right, x + width),
                 std::max(area->bottom, y + height)};
}

void TellWatcher(const char* text, const Rect& area) {
    if (drawnTextWatcher && area.right > area.left) drawnTextWatcher(text, area);
}
} // namespace

void SetDrawnTextWatcher(DrawnTextWatcher watcher) {
    drawnTextWatcher = watcher;
}

void FontClass::DrawText(int x, int y, const char* text, int flags, int alpha) {
    if (text == nullptr || !Drawable()) return;
    bool upper = (flags & kFontUpperCase) != 0;
    int start = 0;
    if (flags & (kFontCenter | kFontRight)) {
        int width = MeasureLayout(text, flags);
        start = (flags & kFontCenter) ? -(width / 2) : -width;
    }
    int verticalOffset = (flags & kFontCenterVertical) ? -(cellHeight / 2) : 0;
    // With a watcher, a first pass finds the text's area and tells it before anything is drawn.
    for (int pass = drawnTextWatcher ? 0 : 1; pass < 2; ++pass) {
        Rect area;
        int offset = start;
        for (size_t i = 0; text[i] != '\0'; ++i) {
            unsigned c = CharacterAt(text, i, upper);
            if (Covers(c)) {
                if (pass == 0)
                    AddToArea(&area, x + offset, y + verticalOffset, LayoutAdvance(c), cellHeight);
                else
                    DrawGlyph(x + offset, y + verticalOffset, c, 0, alpha);
            }
            offset += (flags & kFontFixedAdvance) ? cellWidth : LayoutAdvance(c);
        }
        if (pass == 0) TellWatcher(text, area);
    }
}

void FontClass::DrawBox(int left, int top, int right, int bottom, const char* text, int flags, int clip,
                        int alpha, int revealLimit, bool fade) {
    int startX = 0;
    int startY = 0;
    if (flags & (kFontCenter | kFontRight)) {
        int width = MeasureLayout(text, 0);
        startX = (flags & kFontCenter) ? (right - left) / 2 - width / 2 : right - left - width;
    }
    if (flags & kFontCenterVertical) startY = (bottom - top) / 2 - cellHeight / 2;

    size_t length = std::strlen(text);
    bool fading = fade && revealLimit >= 0 && static_cast<size_t>(revealLimit) < length;
    // With a watcher, a first pass finds the text's area and tells it before anything is drawn.
    for (int pass = drawnTextWatcher ? 0 : 1; pass < 2; ++pass) {
        Rect area;
        int x = startX;
        int y = startY;
        for (size_t i = 0; i < length; ++i) {
            if (revealLimit >= 0 && i > static_cast<size_t>(revealLimit)) break;
            unsigned c = CharacterAt(text, i, false);
            if ((flags & kFontWordWrap) && x != 0) {
                int word = 0;
                for (size_t j = i; j < length && text[j] != ' '; ++j)
                    word += LayoutAdvance(CharacterAt(text, j, false));
                if (left + x + word > right) {
                    x = 0;
                    y += cellHeight;
                }
            }
            int advance = LayoutAdvance(c);
            if (Covers(c) && top + y + cellHeight <= bottom && left + x + advance <= right) {
                if (pass == 0) {
                    AddToArea(&area, left + x, top + y + std::max(clip, 0), advance,
                              cellHeight - std::abs(clip));
                } else {
                    int glyphAlpha = alpha;
                    if (fading) {
                        size_t age = static_cast<size_t>(revealLimit) - i;
                        if (age < std::size(kRevealFade)) glyphAlpha = kRevealFade[age];
                    }
                    DrawGlyph(left + x, top + y + std::max(clip, 0), c, clip, glyphAlpha);
                }
            }
            x += advance;
        }
        if (pass == 0) TellWatcher(text, area);
    }
}

void FontClass::DrawTextInBox(int left, int top, int right, int bottom, const char* text, int flags,
                              int clip) {
    if (text == nullptr || !Drawable()) return;
    DrawBox(left, top, right, bottom, text, flags, clip, 255, -1, false);
}

void FontClass::DrawTextInBoxAlpha(int left, int top, int right, int bottom, const char* text, int flags,
                                   int clip, int alpha) {
    if (text == nullptr || !Drawable()) return;
    DrawBox(left, top, right, bottom, text, flags, clip, alpha, -1, false);
}

void FontClass::DrawRevealText(int left, int top, int right, int bottom, const char* text, int flags,
                               bool fade, int clip) {
    if (text == nullptr) return;
    int length = static_cast<int>(std::min<size_t>(std::strlen(text), INT_MAX));
    if (revealRate <= 0) revealCount = length;
    if (Drawable()) DrawBox(left, top, right, bottom, text, flags, clip, 255, revealCount, fade);
    if (revealRate > 0 && timeGetTime() - revealTime > static_cast<uint32_t>(1000 / revealRate)) {
        revealCount = std::min(revealCount + 1, length);
        revealTime = timeGetTime();
    }
}

void FontClass::DrawTextScaled(int x, int y, const char* text, int flags, float scale, int clip) {
    if (text == nullptr || !Drawable()) return;
    float width = static_cast<float>(MeasureLayout(text, 0));
    float offset = 0.0f;
    if (flags & kFontCenter)
        offset = -0.5f * scale * width;
    else if (flags & kFontRight)
        offset = -scale * width;
    float verticalOffset =
        (flags & kFontCenterVertical) ? -0.5f * scale * static_cast<float>(cellHeight) : 0.0f;
    int destY = static_cast<int>(static_cast<float>(y) + verticalOffset) + std::max(clip, 0);
    for (size_t i = 0; text[i] != '\0'; ++i) {
        unsigned c = CharacterAt(text, i, false);
        if (Covers(c)) {
            int destX = static_cast<int>(static_cast<float>(x) + offset);
            Rect source;
            if (GlyphSource(c, clip, &source)) {
                // A picture without alpha is scaled whole, whatever the source.
                Rect whole;
                MakeRect(&whole, 0, 0, sheet->Width(), sheet->Height());
                TintUnder(scale == 1.0f || sheet->HasAlpha() ? source : whole);
                if (scale == 1.0f)
                    sheet->DrawPart(destX, destY, &source);
                else
                    sheet->DrawScaled(destX, destY, scale, &source);
            }
        }
        offset += scale * static_cast<float>(LayoutAdvance(c));
    }
}
