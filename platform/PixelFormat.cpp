/*
 * Builds the two display layouts that Pack uses: 32-bit, with a whole byte for each colour and no
 * loss, and 16-bit 5-6-5.
 */
#include "platform/PixelFormat.h"

PixelFormat MakePixelFormat32() {
    PixelFormat f;
    f.bitsPerPixel = 32;
    f.redMask = 0x00FF0000u;
    f.greenMask = 0x0000FF00u;
    f.blueMask = 0x000000FFu;
    f.redShift = 16;
    f.greenShift = 8;
    f.blueShift = 0;
    return f;
}

PixelFormat MakePixelFormat16() {
    PixelFormat f;
    f.bitsPerPixel = 16;
    f.redMask = 0xF800u;
    f.greenMask = 0x07E0u;
    f.blueMask = 0x001Fu;
    f.redShift = 11;
    f.greenShift = 5;
    f.blueShift = 0;
    // Loss is 8 minus the field's width, so a red of 255 keeps 31, which is 0xF800 once shifted.
    f.redLoss = 3;
    f.greenLoss = 2;
    f.blueLoss = 3;
    return f;
}
