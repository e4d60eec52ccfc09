#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A 24-bit .bmp kept whole and never shown: a colour map in which each clickable region is painted in a
// colour of its own. The size comes from the owner, not from the file's header; rows are stored bottom
// up after a 54-byte header, 3 bytes a pixel (blue, green, red) with no fill at the row ends.
class Bitmap24PixelInfo {
  public:
    Bitmap24PixelInfo() = default;
    Bitmap24PixelInfo(int width, int height) : width(width), height(height) {}
    virtual ~Bitmap24PixelInfo() = default;

    // Reads the whole file; a file that cannot be read leaves the map without an image.
    void Load(const std::string& path);
    // The red or green byte under (x, y), y = 0 the top row; 0 outside the map, without an image, or
    // past the end of a short file.
    uint8_t GetRed(int x, int y) const { return ByteAt(x, y, 2); }
    uint8_t GetGreen(int x, int y) const { return ByteAt(x, y, 1); }

    bool HasImage() const { return !image.empty(); }
    // True when the file holds every pixel of the owner's size: a short file leaves its first rows
    // (the bottom ones) and nothing above them.
    bool HoldsWholeImage() const;
    int GetWidth() const { return width; }
    int GetHeight() const { return height; }

  private:
    uint8_t ByteAt(int x, int y, int channel) const;

    std::vector<uint8_t> image;
    int width = 800;
    int height = 600;
};
