#pragma once
#include <array>
#include <cstdint>

class FontClass;

// The three bitmap fonts every screen shares, with the advance of each glyph from the first code on.
extern const std::array<int32_t, 96> kArialFont16x16Widths;  // codes 32 to 127
extern const std::array<int32_t, 256> kSmallFont12x12Widths; // codes 0 to 255
extern const std::array<int32_t, 96> kArialFont8x16Widths;   // codes 32 to 127

// Each a new font, loaded from its glyph sheet and tinted white; the caller owns it.
FontClass* NewLargeFont();  // "..\Gfx\Fonts\ArialFont16x16.psd"
FontClass* NewSmallFont();  // "..\Gfx\Fonts\SmallFont12x12.psd"
FontClass* NewNarrowFont(); // "..\Gfx\Fonts\ArialFont8x16.psd"
