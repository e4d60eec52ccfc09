#pragma once
#include <cstdint>
#include <memory>
#include <string>

struct jpeg_common_struct;

// Decoded pictures are width x height pixels of 3 bytes, rows from the top, no gap between rows.

// Decodes a .jpg (a game path) at its natural size into red, green, blue. Null when the file cannot
// be opened or decoded or the memory cannot be had; the outputs stay 0 until the header is read.
// Recoverable damage shows one "JPEG Error" box with the library's text and still gives the picture.
std::unique_ptr<uint8_t[]> DecodeJpegFile(const std::string& path, int* widthOut, int* heightOut);
// The decoder's fatal-error handler: jumps back into DecodeJpegFile, which cleans up and fails.
[[noreturn]] void JpegErrorExit(jpeg_common_struct* cinfo);
// One decoded row into the image at rowIndex: 3 components as they are, or 1 grey component as equal
// red, green and blue.
void CopyRGBScanline(const uint8_t* row, int width, uint8_t* image, int rowIndex);
void CopyGreyScanline(const uint8_t* row, int width, uint8_t* image, int rowIndex);
// Exchanges the first and third byte of every pixel; 0 for a null image, else 1.
int SwapRedBlue(uint8_t* image, int width, int height);
// DecodeJpegFile then SwapRedBlue: blue, green, red, ready for ZandorSurface::CreateFromPixels. The
// picture always comes at its natural size (the game passes -1 for width and height).
std::unique_ptr<uint8_t[]> LoadJpegRGB(const std::string& path, int width, int height, int* widthOut,
                                       int* heightOut);
