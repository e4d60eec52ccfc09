// A .fnt description with its glyph sheet, loaded and used as the game uses its fonts. The input is the
// description up to the first NUL byte and the sheet after it, stored as ..\Gfx\Fonts\Fuzz.psd.
#include <cstring>

#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"
#include "media/FontClass.h"
#include "platform/Clock.h"

VANTARO_FUZZ_TARGET(Font) {
    const uint8_t* end = static_cast<const uint8_t*>(std::memchr(data, 0, size));
    size_t textSize = end ? static_cast<size_t>(end - data) : size;
    size_t sheetOffset = end ? textSize + 1 : size;
    FuzzWriteInput("Gfx/Fonts/Fuzz.psd", data + sheetOffset, size - sheetOffset);
    std::string path = FuzzWriteInput("Gfx/Fonts/Fuzz.fnt", data, textSize);

    FontClass font;
    font.LoadFnt(path);
    const char* text = "BALANCE: $1,234.56 WIN x25! \xA9\xFF";
    font.SetColor(220, 0, 0);
    font.DrawText(400, 300, text, kFontCenter | kFontCenterVertical);
    font.DrawText(790, 20, text, kFontRight | kFontUpperCase, 128);
    font.DrawText(10, 40, text, kFontFixedAdvance);
    font.SetColor(0, 215, 0);
    font.DrawTextInBox(100, 100, 300, 200, text, kFontCenter | kFontWordWrap, 3);
    font.DrawTextInBoxAlpha(100, 100, 300, 200, text, kFontRight | kFontCenterVertical, -2, 90);
    font.SetRevealRate(0);
    font.DrawRevealText(0, 300, 800, 600, text, kFontWordWrap, true);
    font.SetRevealRate(25);
    font.ResetReveal();
    AdvanceManualTime(100);
    font.DrawRevealText(0, 300, 800, 600, text, 0, true, 1);
    font.DrawTextScaled(400, 500, text, kFontCenter, 0.5f);
    font.DrawTextScaled(780, 550, text, kFontRight | kFontCenterVertical, 1.75f, -1);
    font.DrawTextScaled(0, 0, text, 0, 1.0f, 2);
    volatile int width = font.GetTextWidth(text) + font.GetCharWidth('A');
    (void)width;
    FuzzTakeMessageBoxCount();
    return 0;
}
