/*
 * Keeps an array of owned digit pictures and draws decimal strings by placing them side by side.
 * AllocateDigitImages has to run first, because LoadDigitImages only fills the pictures that
 * already exist. Measuring and drawing both find each character's picture through PictureOf, which
 * skips non-digits and digits beyond count. DrawDigits aligns the whole string in a box using the
 * summed widths and the height of the first digit that has a picture.
 */
#include "machines/DoruvazEredi/SingleGraphicsNumberFontManager.h"

#include <cstdio>
#include <cstring>
#include <string>

SingleGraphicsNumberFontManager::~SingleGraphicsNumberFontManager() {
    FreeDigitImages();
}

// The old pictures are freed first, so a zero or negative count leaves the manager empty with
// count 0.
void SingleGraphicsNumberFontManager::AllocateDigitImages(int32_t newCount) {
    FreeDigitImages();
    if (newCount <= 0) return;
    digits.reset(new Owned<ZandorSurface>[static_cast<size_t>(newCount)]);
    for (int32_t i = 0; i < newCount; ++i)
        digits[static_cast<size_t>(i)].reset(new ZandorSurface());
    count = newCount;
}

void SingleGraphicsNumberFontManager::LoadDigitImages(const char* pattern, int32_t firstNumber,
                                                      bool hasAlpha) {
    if (!pattern) return;
    for (int32_t i = 0; i < count; ++i) {
        char path[128];
        // The pattern is a printf format taking one int: with firstNumber 5, picture 0 is read
        // from the path made with 5 and picture 2 from the one made with 7. A path longer than 127
        // characters is cut short.
        std::snprintf(path, sizeof path, pattern, static_cast<int>(firstNumber + i));
        digits[static_cast<size_t>(i)]->Load(std::string(path), hasAlpha);
    }
}

ZandorSurface* SingleGraphicsNumberFontManager::Digit(int32_t index) const {
    if (index < 0 || index >= count) return nullptr;
    return digits[static_cast<size_t>(index)];
}

ZandorSurface* SingleGraphicsNumberFontManager::PictureOf(char character) const {
    if (character < '0' || character > '9') return nullptr;
    // For example, '7' gives index 7, which is null when fewer than eight pictures are held.
    return Digit(character - '0');
}

int32_t SingleGraphicsNumberFontManager::GetTextWidth(const char* text) const {
    if (!text) return 0;
    int32_t width = 0;
    for (const char* c = text; *c; ++c)
        if (ZandorSurface* picture = PictureOf(*c)) width += picture->Width();
    return width;
}

int32_t SingleGraphicsNumberFontManager::DrawDigits(const char* text, const Rect& box, int32_t alpha,
                                                    int32_t horizontal, int32_t vertical) {
    if (!text) return 0;
    const int32_t length = static_cast<int32_t>(std::strlen(text));
    // The height comes from the first digit; a text without one has nothing to draw.
    ZandorSurface* first = nullptr;
    for (const char* c = text; *c && !first; ++c)
        first = PictureOf(*c);
    // The length returned counts every character, including those drawn as nothing.
    if (!first) return length;
    const int32_t width = GetTextWidth(text);
    const int32_t height = first->Height();
    // Integer division rounds toward zero, also for a text wider than its box.
    int32_t dx = 0;
    // For a box 100 wide and text 37 wide, Centre gives dx 63 / 2 = 31. For text 120 wide it gives
    // -10, so the text spills past both edges. Start and any other value leave dx at 0.
    if (horizontal == Centre)
        dx = (box.right - box.left - width) / 2;
    else if (horizontal == End)
        dx = box.right - box.left - width;
    int32_t dy = 0;
    if (vertical == Centre)
        dy = (box.bottom - box.top - height) / 2;
    else if (vertical == End)
        dy = box.bottom - box.top - height;
    int32_t x = box.left + dx;
    for (const char* c = text; *c; ++c) {
        ZandorSurface* picture = PictureOf(*c);
        if (!picture) continue;
        // Every picture shares one top edge, so a digit taller than the first one reaches below
        // the aligned height.
        picture->DrawBlended(x, box.top + dy, alpha);
        x += picture->Width();
    }
    return length;
}

void SingleGraphicsNumberFontManager::FreeDigitImages() {
    digits.reset();
    count = 0;
}
