#pragma once
#include <cstdint>

// Layout of one pixel on the display: for each of red, green and blue a mask, the shift of its field
// and the loss (low bits dropped from an 8-bit value).
struct PixelFormat {
    int bitsPerPixel = 0;
    uint32_t redMask = 0, greenMask = 0, blueMask = 0;
    int redShift = 0, greenShift = 0, blueShift = 0;
    int redLoss = 0, greenLoss = 0, blueLoss = 0;

    // The colour packed as the drawing code packs it: plain truncation to each field.
    uint32_t Pack(uint8_t r, uint8_t g, uint8_t b) const {
        return (static_cast<uint32_t>(r >> redLoss) << redShift) |
               (static_cast<uint32_t>(g >> greenLoss) << greenShift) |
               (static_cast<uint32_t>(b >> blueLoss) << blueShift);
    }
    int BytesPerPixel() const { return bitsPerPixel / 8; }
};

// 32 bits: bytes blue, green, red, unused in memory order.
PixelFormat MakePixelFormat32();
// 16 bits: 5-6-5, red in the top bits.
PixelFormat MakePixelFormat16();
