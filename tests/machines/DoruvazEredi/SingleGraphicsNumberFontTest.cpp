// The digit font drawn from one picture per digit: widths, the offsets of each alignment (halved toward
// zero), characters that are not digits, and freeing.
#include <vector>

#include "machines/DoruvazEredi/SingleGraphicsNumberFontManager.h"
#include "tests/machines/DoruvazEredi/DoruvazErediFixture.h"

namespace {

class SingleGraphicsNumberFont : public DoruvazErediTest {
  protected:
    // Digit i is 10 + i pixels wide and 20 high, in a colour of its own.
    void MakeDigits(SingleGraphicsNumberFontManager& font) {
        font.AllocateDigitImages(10);
        for (int32_t i = 0; i < 10; ++i) {
            const int32_t width = 10 + i;
            std::vector<uint8_t> pixels;
            for (int32_t p = 0; p < width * 20; ++p)
                pixels.insert(pixels.end(), {uint8_t(20 * i + 10), uint8_t(200 - 15 * i), uint8_t(100 + i)});
            font.Digit(i)->CreateFromPixels(width, 20, false, 3, pixels.data());
        }
    }
};

TEST_F(SingleGraphicsNumberFont, WidthsSkipWhatIsNotADigit) {
    SingleGraphicsNumberFontManager font;
    EXPECT_EQ(font.GetTextWidth("123"), 0); // nothing allocated yet
    MakeDigits(font);
    EXPECT_EQ(font.GetTextWidth(""), 0);
    EXPECT_EQ(font.GetTextWidth("0"), 10);
    EXPECT_EQ(font.GetTextWidth("109"), 11 + 10 + 19);
    EXPECT_EQ(font.GetTextWidth("-12"), 23);
    EXPECT_EQ(font.GetTextWidth("x:/"), 0);
}

TEST_F(SingleGraphicsNumberFont, OffsetsByAlignment) {
    SingleGraphicsNumberFontManager font;
    MakeDigits(font);
    const uint32_t background = platform.PixelAt(5, 5);
    struct Case {
        const char* name;
        const char* text;
        Rect box;
        int32_t horizontal, vertical;
        int32_t x, y; // where the first digit's top-left corner lands
    };
    const Case cases[] = {
        // "12" is 23 wide, 20 high.
        {"centre, centre", "12", {100, 100, 200, 150}, 1, 1, 100 + 38, 100 + 15},
        {"left, top", "12", {100, 200, 200, 250}, 2, 2, 100, 200},
        {"right, bottom", "12", {100, 300, 200, 350}, 3, 3, 200 - 23, 350 - 20},
        // "89" is 37 wide in a box 20 wide: (20 - 37) / 2 is -8 toward zero, not -9.
        {"wider than its box", "89", {300, 100, 320, 121}, 1, 1, 300 - 8, 100 + 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(font.DrawDigits(c.text, c.box, 255, c.horizontal, c.vertical), 2);
        EXPECT_NE(platform.PixelAt(c.x, c.y), background);
        EXPECT_EQ(platform.PixelAt(c.x - 1, c.y), background);
        EXPECT_EQ(platform.PixelAt(c.x, c.y - 1), background);
    }
}

TEST_F(SingleGraphicsNumberFont, TextsWithoutDigitsDrawNothing) {
    SingleGraphicsNumberFontManager font;
    MakeDigits(font);
    const uint32_t background = platform.PixelAt(150, 150);
    // Under the sanitizers: no picture outside the ten is read.
    EXPECT_EQ(font.DrawDigits("-", Rect{100, 100, 200, 200}, 255, 1, 1), 1);
    EXPECT_EQ(font.DrawDigits("", Rect{100, 100, 200, 200}, 255, 1, 1), 0);
    EXPECT_EQ(font.DrawDigits("ab\x7f\xff", Rect{100, 100, 200, 200}, 255, 1, 1), 4);
    for (int32_t x = 100; x < 200; x += 7)
        EXPECT_EQ(platform.PixelAt(x, 150), background);
    // A minus sign before digits is skipped; the digits are placed by their own width.
    EXPECT_EQ(font.DrawDigits("-1", Rect{400, 100, 500, 150}, 255, 2, 2), 2);
    EXPECT_NE(platform.PixelAt(400, 100), background);
    EXPECT_NE(platform.PixelAt(410, 100), background);
    EXPECT_EQ(platform.PixelAt(411, 100), background);
}

TEST_F(SingleGraphicsNumberFont, FreeingIsHarmlessTwice) {
    SingleGraphicsNumberFontManager font;
    font.FreeDigitImages();
    EXPECT_EQ(font.Count(), 0);
    MakeDigits(font);
    EXPECT_EQ(font.Count(), 10);
    font.FreeDigitImages();
    font.FreeDigitImages();
    EXPECT_EQ(font.Count(), 0);
    EXPECT_EQ(font.Digit(0), nullptr);
    EXPECT_EQ(font.GetTextWidth("42"), 0);
    EXPECT_EQ(font.DrawDigits("42", Rect{0, 0, 100, 100}, 255, 1, 1), 2);
}

} // namespace
