#pragma once
#include <cstdint>
#include <memory>
#include <string>

struct jpeg_common_struct;

// Decoded pictures are width x height pixels of 3 bytes, rows from the top, no gap between rows.

// A file of more scans fails to decode. Common encoders write at most about a dozen (libjpeg's own
// progressive script has 10) and every scan passes over the whole picture again: ten times that
// allows any real picture, while a damaged file of thousands of tiny scans fails at once instead of
// taking seconds.
constexpr int kMaxJpegScans = 100;

// Decodes a .jpg (a game path) at its natural size into red, green, blue. Null when the file cannot
// be opened or decoded or the memory cannot be had; the outputs stay 0 until the header is read.
// A header declaring more than kMaxSurfaceSide on a side or kMaxPicturePixels in all fails before any
// decoding, and the decoder's
// memory is capped. Recoverable damage shows one "JPEG Error" box with the library's text and still gives the
// picture.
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
