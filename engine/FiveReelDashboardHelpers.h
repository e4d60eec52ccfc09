#pragma once
// Small pieces the dashboard's drawing and input share: colours, hit tests and text boxes.
#include <cstddef>
#include <cstdint>

#include "engine/FiveReelSlotGameClass.h"
#include "media/FontClass.h"
#include "media/Rect.h"
#include "media/Utilities.h"
#include "media/ZandorSurface.h"

namespace dashboard {

// The message line shows RealWorld in a brighter red than the other drawers.
constexpr RgbColour RealWorldMessageColour{247, 0, 0};
constexpr RgbColour Green{0, 255, 0};

// Text flags of the box draws.
constexpr int CentreVertically = kFontCenterVertical;
constexpr int CentreBoth = kFontCenter | kFontCenterVertical;
constexpr int RightCentredVertically = kFontRight | kFontCenterVertical;

// A font whose texts can show nothing (see FontClass::Drawable) needs them neither made, measured nor
// gone through. Its colour is still set wherever it was, so that it stays the same.
inline bool Shows(const FontClass* font) {
    return font && font->Drawable();
}

inline void Tint(FontClass* font, RgbColour colour) {
    if (font) font->SetColor(colour.r, colour.g, colour.b);
}

inline void DrawInBox(FontClass* font, const Rect& box, const char* text, int flags) {
    if (font) font->DrawTextInBox(box.left, box.top, box.right, box.bottom, text, flags);
}

// The text of a number drawn every frame, made again only when the number changes. The text depends on
// the number alone, so one cache may serve every machine that draws that box.
template <size_t Size> class TextOfNumber {
  public:
    template <typename Make> const char* For(int64_t value, Make make) {
        if (!made || value != shown) {
            make(text, value);
            shown = value;
            made = true;
        }
        return text;
    }

  private:
    int64_t shown = 0;
    bool made = false;
    char text[Size] = {};
};

// The free-spin counters in yellow: "SPINS REMAINING: n" centred in the message box (left out without
// showLeft) and "TOTAL: n" in the total box. Each text is made again only when its number changes, and
// nothing is made without the font.
void DrawSpinCounters(FontClass* font, const Rect& messageBox, const Rect& totalBox, bool showLeft,
                      int32_t left, int32_t total);

// The part of a whole-dashboard picture (hover or pressed buttons) that lies under a button, drawn in
// place.
inline void DrawPartUnder(ZandorSurface* picture, const HitRect& area) {
    if (!picture) return;
    Rect source;
    MakeRectXYWH(&source, area.x, area.y, area.width, area.height);
    picture->DrawPart(area.x, area.y, &source);
}

} // namespace dashboard
