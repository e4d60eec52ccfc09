#pragma once
#include <cstdint>
#include <vector>

// A rectangle of pixels, right and bottom edges excluded.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x0 >= x1 || y0 >= y1; }
};

// Where a picture lies in a window: aspect kept, centred, black bars on the rest, the way SDL's
// logical size letter-boxes it.
struct Letterbox {
    int x = 0, y = 0, w = 0, h = 0;
    float scale = 1.0f;
};
Letterbox ComputeLetterbox(int pictureWidth, int pictureHeight, int windowWidth, int windowHeight);

// A window position in picture coordinates, rounded as SDL's logical size rounds mouse positions
// (toward zero); positions on the bars fall outside the picture and are left for the caller to clamp.
void WindowToPicture(const Letterbox& box, int& x, int& y);

// The areas where two pictures of the same layout differ: one rectangle for each run of changed
// rows (runs a few rows apart are joined), spanning the changed columns of its rows.
std::vector<PixelRect> FindChangedAreas(const uint8_t* before, const uint8_t* after, int width, int height,
                                        int pitch, int bytesPerPixel);

// Scales a picture of 32 bits (0x00RRGGBB) or 16 bits (RGB565) into 32-bit 0x00RRGGBB pixels with
// bilinear filtering, sampling at texel centres with the edges clamped as GL's linear filter does.
// Any part of the scaled picture can be made alone, equal to the same part of a whole one.
class WindowScaler {
  public:
    void Prepare(int sourceWidth, int sourceHeight, int sourceBits, int width, int height);
    int Width() const { return static_cast<int>(columns_.size()); }
    int Height() const { return static_cast<int>(rows_.size()); }
    // The scaled pixels that a change of the source pixels in `changed` can alter.
    PixelRect Affected(const PixelRect& changed) const;
    // Writes the scaled pixels of `area` into `target`, the scaled picture's top-left pixel.
    void Scale(const uint8_t* source, int sourcePitch, uint8_t* target, int targetPitch,
               const PixelRect& area);

  private:
    // The two source texels a scaled pixel lies between and the weight of the second, in 1/256.
    struct Tap {
        int first = 0, second = 0;
        uint32_t weight = 0;
    };
    // One source row filtered across: blue, green, red and a zero for each scaled column.
    struct FilteredRow {
        int sourceRow = -1;
        std::vector<uint16_t> channels;
    };
    const FilteredRow& Filtered(const uint8_t* source, int sourcePitch, int row, int x0, int x1);

    int sourceWidth_ = 0, sourceHeight_ = 0, sourceBits_ = 32;
    std::vector<Tap> columns_, rows_;
    FilteredRow cache_[2];
    int nextSlot_ = 0;
    std::vector<uint64_t> expanded_, steps_;
};
