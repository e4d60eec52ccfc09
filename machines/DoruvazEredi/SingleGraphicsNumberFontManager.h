#pragma once
#include <cstdint>
#include <memory>

#include "media/Owned.h"
#include "media/Rect.h"
#include "media/ZandorSurface.h"

// Numbers drawn from one picture per digit, each with its own width: picture i shows '0' + i.
class SingleGraphicsNumberFontManager {
  public:
    // Horizontal: 1 centre, 2 left, 3 right; vertical: 1 centre, 2 top, 3 bottom.
    enum Alignment : int32_t { Centre = 1, Start = 2, End = 3 };

    SingleGraphicsNumberFontManager() = default;
    virtual ~SingleGraphicsNumberFontManager();
    SingleGraphicsNumberFontManager(const SingleGraphicsNumberFontManager&) = delete;
    SingleGraphicsNumberFontManager& operator=(const SingleGraphicsNumberFontManager&) = delete;

    // `count` blank pictures in place of any held before.
    void AllocateDigitImages(int32_t newCount);
    // Picture i from `pattern` filled with firstNumber + i; a file that cannot be read leaves it blank.
    void LoadDigitImages(const char* pattern, int32_t firstNumber, bool hasAlpha);
    // The sum of the widths of the text's digits.
    int32_t GetTextWidth(const char* text) const;
    // Draws the text in the box at the alignments; answers the text's length.
    int32_t DrawDigits(const char* text, const Rect& box, int32_t alpha, int32_t horizontal,
                       int32_t vertical);
    void FreeDigitImages();

    int32_t Count() const { return count; }
    ZandorSurface* Digit(int32_t index) const;

  private:
    // The picture of a character; null for one outside '0' to '9' or the pictures held, which the
    // measuring and the drawing both skip.
    ZandorSurface* PictureOf(char character) const;

    int32_t count = 0;
    std::unique_ptr<Owned<ZandorSurface>[]> digits;
};
