/*
 * Reads a 24-bit colour map whole and looks up single bytes by screen position, flipping y because
 * rows run bottom up, and bounding every lookup by the owner's size and the bytes actually read.
 */
#include "media/Bitmap24PixelInfo.h"

#include "platform/Files.h"

namespace {
constexpr int64_t kHeaderSize = 54;
}

void Bitmap24PixelInfo::Load(const std::string& path) {
    std::vector<uint8_t> bytes;
    ReadGameFile(path, bytes); // leaves bytes empty when the file cannot be read
    image.swap(bytes);
}

uint8_t Bitmap24PixelInfo::ByteAt(int x, int y, int channel) const {
    if (image.empty() || x < 0 || y < 0 || x >= width || y >= height) return 0;
    // With width 800 and height 600, pixel (0, 599) is the bottom row, stored first, so its red
    // byte sits at 54 + 2 = 56.
    int64_t offset = kHeaderSize + 3 * ((static_cast<int64_t>(height) - 1 - y) * width + x) + channel;
    if (offset >= static_cast<int64_t>(image.size())) return 0;
    return image[static_cast<size_t>(offset)];
}

bool Bitmap24PixelInfo::HoldsWholeImage() const {
    if (image.empty() || width <= 0 || height <= 0) return false;
    return static_cast<int64_t>(image.size()) >= kHeaderSize + 3 * static_cast<int64_t>(width) * height;
}
