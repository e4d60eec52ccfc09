#pragma once
#include <cstdint>

#include "platform/PixelFormat.h"

// Software blits between pictures in the display's pixel format (16 or 32 bits per pixel).
// Blending a channel at alpha a is always dst + ((src - dst) * a >> 8), kept to the channel's width:
// at 32 bits on the bytes blue, green, red (the fourth byte is left alone), at 16 bits on each
// channel's bit field in place, masked back to the field.

// A picture as the blitters see it; alpha is one byte per pixel, width bytes a row, or null.
struct BlitImage {
    uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
    int bytesPerPixel = 0;
    uint8_t* alpha = nullptr;
};

// Left, top, right, bottom; right and bottom exclusive.
struct BlitBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Which source pixels land where once everything is clipped.
struct BlitSpan {
    int srcX = 0;
    int srcY = 0;
    int dstX = 0;
    int dstY = 0;
    int width = 0;
    int height = 0;
};

// The source rectangle of src drawn with its top-left corner at (x, y): the destination is kept inside
// clip (a position left of or above it moves the source's edge in by the same amount, the size is cut
// at its right and bottom) and inside dst; the source is kept inside src. False when nothing is left.
bool ClipBlit(const BlitImage& src, BlitBox sourceRect, const BlitBox& clip, const BlitImage& dst, int x,
              int y, BlitSpan& out);

// Straight copy.
void BlitOpaque(const BlitImage& dst, const BlitImage& src, const BlitSpan& span);
// Through src's alpha mask (needed): 0 leaves the destination, 255 copies the pixel, else blends.
void BlitAlphaMask(const BlitImage& dst, const BlitImage& src, const BlitSpan& span,
                   const PixelFormat& format);
// Through the mask scaled by a constant: e = (a * alpha) >> 8; 0 leaves, 255 or more copies, else blends.
void BlitAlphaMaskScaled(const BlitImage& dst, const BlitImage& src, const BlitSpan& span,
                         const PixelFormat& format, int alpha);
// Every pixel blended at alpha (255 too).
void BlitConstantAlpha(const BlitImage& dst, const BlitImage& src, const BlitSpan& span,
                       const PixelFormat& format, int alpha);
// The whole of src stretched into dest (nearest pixel), opaque; only the part inside clip and dst is
// drawn, the source cut in proportion.
void BlitStretched(const BlitImage& dst, const BlitBox& dest, const BlitImage& src, const BlitBox& clip);
// Fills box (cut to dst) with a packed colour.
void FillBox(const BlitImage& dst, BlitBox box, uint32_t colour);

// One blended channel value (also the reference the fast paths must match).
inline uint32_t BlendChannel(uint32_t src, uint32_t dst, uint32_t a) {
    return static_cast<uint32_t>(
        static_cast<int32_t>(dst) +
        ((static_cast<int32_t>(src) - static_cast<int32_t>(dst)) * static_cast<int32_t>(a) >> 8));
}
// A 16-bit pixel blended at a on the fields of format, each masked back to its field.
inline uint16_t Blend16(uint16_t src, uint16_t dst, uint32_t a, const PixelFormat& format) {
    uint32_t red = BlendChannel(src & format.redMask, dst & format.redMask, a) & format.redMask;
    uint32_t green = BlendChannel(src & format.greenMask, dst & format.greenMask, a) & format.greenMask;
    uint32_t blue = BlendChannel(src & format.blueMask, dst & format.blueMask, a) & format.blueMask;
    return static_cast<uint16_t>(red | green | blue);
}
// A 32-bit pixel blended at a (0..256) on blue, green, red; the fourth byte is keep's. Uses
// dst + ((src - dst) * a >> 8) == (dst * (256 - a) + src * a) >> 8, which stays below 2^16 a channel,
// so red and blue blend together in one word without carrying into each other.
inline uint32_t Blend32(uint32_t src, uint32_t dst, uint32_t a, uint32_t keep) {
    uint32_t inverse = 256 - a;
    uint32_t redBlue = (((src & 0x00FF00FFu) * a + (dst & 0x00FF00FFu) * inverse) >> 8) & 0x00FF00FFu;
    uint32_t green = (((src & 0x0000FF00u) * a + (dst & 0x0000FF00u) * inverse) >> 8) & 0x0000FF00u;
    return redBlue | green | (keep & 0xFF000000u);
}
