#pragma once
// Small pieces the dashboard's drawing and input share: colours, hit tests and text boxes.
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

inline void Tint(FontClass* font, RgbColour colour) {
    if (font) font->SetColor(colour.r, colour.g, colour.b);
}

inline void DrawInBox(FontClass* font, const Rect& box, const char* text, int flags) {
    if (font) font->DrawTextInBox(box.left, box.top, box.right, box.bottom, text, flags);
}

// The part of a whole-dashboard picture (hover or pressed buttons) that lies under a button, drawn in
// place.
inline void DrawPartUnder(ZandorSurface* picture, const HitRect& area) {
    if (!picture) return;
    Rect source;
    MakeRectXYWH(&source, area.x, area.y, area.width, area.height);
    picture->DrawPart(area.x, area.y, &source);
}

} // namespace dashboard
