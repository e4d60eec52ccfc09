#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "media/Rect.h"
#include "platform/Display.h"

// Pictures are never larger than this on either side; a file or caller asking for more fails.
constexpr int kMaxSurfaceSide = 8192;

// One picture in the screen's pixel format (16 or 32 bits) with an optional 8-bit alpha mask (one
// byte per pixel, row after row, no gap; 0 transparent, 255 opaque). Drawn onto the back surface
// whole or in part, through its mask, at a constant alpha, scaled or stretched; no colour key ever.
//
// Clipping: the position of every draw is clipped against the picture's clipping rectangle, which is
// the screen (0, 0, 800, 600) for pictures made by Load, LoadJpeg and CreateFromPixels and the
// picture's own (0, 0, width, height) for pictures made by Create; every draw also stays inside the
// surface it draws onto and reads only pixels the picture has.
//
// The draw offset (SetDrawOffset) is added by Draw, DrawPart and DrawScaled with a factor other than 1,
// by nothing else here.
class ZandorSurface {
  public:
    // Empty: no pixels, no alpha, width and height 0. Empty pictures draw nothing.
    ZandorSurface();
    virtual ~ZandorSurface();
    ZandorSurface(const ZandorSurface&) = delete;
    ZandorSurface& operator=(const ZandorSurface&) = delete;

    // Loading. On failure: the box "Load of file: '<path>' failed!" titled "Uh-oh!", false, and the
    // picture is left as it was.
    // A .psd (8-bit RGB, 3 or 4 channels, raw or PackBits, merged image); with hasAlpha the fourth
    // channel (255 when the file has none) becomes the alpha mask.
    bool Load(const std::string& path, bool hasAlpha);
    // Load of a .psd file's bytes already in memory; path names it in the box.
    bool LoadPsd(const uint8_t* bytes, size_t size, const std::string& path, bool hasAlpha);
    // Load of the graphics folder (SetGraphicsFolder) followed directly by name.
    bool LoadFromFolder(const std::string& name, bool hasAlpha);
    // A .jpg at its natural size, without alpha.
    bool LoadJpeg(const std::string& path);

    // A blank picture of that size (no alpha mask) clipped to itself; has-alpha is left as it was.
    // A size of 0 or less, or larger than kMaxSurfaceSide, leaves an empty picture.
    void Create(int width, int height);
    // A picture of that size (an all-zero alpha mask when hasAlpha), then CopyPixels; has-alpha :=
    // hasAlpha. False when the picture cannot be made (bad size, no memory); it is then left as it was.
    bool CreateFromPixels(int width, int height, bool hasAlpha, int bytesPerPixel, const uint8_t* pixels);
    // Writes a packed buffer of width x height pixels of bytesPerPixel (3 or 4) bytes in the order
    // blue, green, red, alpha. With hasAlpha and 4 bytes a pixel the fourth byte goes into the alpha
    // mask (when there is one) and, at 32 bits, into the pixel's fourth byte. Only the part that both
    // the buffer and the picture cover is written.
    void CopyPixels(const uint8_t* pixels, int width, int height, bool hasAlpha, int bytesPerPixel);

    // Drawing onto the back surface; (x, y) is where the source's top-left corner goes. Alpha values
    // are 0 to 255 (others are held to that range). Draws through the mask (has-alpha set, and the
    // "alpha channel" draws) need an alpha mask and draw nothing without one (Create keeps has-alpha
    // but makes no mask). A picture made for another depth than the screen's draws nothing.
    // Many frames draw pictures that never loaded: those draws return here, without a call, unless still
    // frames are kept (which note every draw).
    // Whole picture at (x, y) + draw offset: through the mask when has-alpha, else opaque.
    void Draw(int x, int y) { DrawPart(x, y, nullptr); }
    // The source rectangle (null: the whole picture) at (x, y) + draw offset, same two cases.
    void DrawPart(int x, int y, const Rect* sourceRect) {
        if (CanShow()) DrawPartAt(x, y, sourceRect);
    }
    // Whole picture at (x, y), no offset: mask x alpha when has-alpha, else constant alpha.
    void DrawBlended(int x, int y, int alpha) { DrawPartBlended(x, y, nullptr, alpha); }
    void DrawPartBlended(int x, int y, const Rect* sourceRect, int alpha) {
        if (CanShow()) DrawPartBlendedAt(x, y, sourceRect, alpha);
    }
    // Always mask x alpha, no offset.
    void DrawPartBlendedAlphaChannel(int x, int y, const Rect* sourceRect, int alpha);
    void DrawBlendedAlphaChannel(int x, int y, int alpha);
    // Factor exactly 1: the whole picture at (x, y), no offset, mask or opaque. Otherwise nearest-pixel
    // scaling at (x, y) + draw offset, clipped to the screen; sourceRect (null: whole picture) is used
    // by pictures with alpha only.
    void DrawScaled(int x, int y, float factor, const Rect* sourceRect = nullptr);
    // Whole picture onto target at (x, y), no offset, mask or opaque; a null target is Draw(x, y).
    void DrawOnto(ZandorSurface* target, int x, int y);
    // Whole picture onto target at (x, y), no offset, as DrawBlended blends it; a null target is
    // DrawBlended(x, y, alpha).
    void DrawBlendedOnto(ZandorSurface* target, int x, int y, int alpha);
    // Whole picture stretched (nearest pixel, opaque) into left..right x top..bottom of the back
    // surface, no offset; the visible part of the source is cut in proportion.
    void DrawStretched(int left, int top, int right, int bottom);

    // The scalers behind DrawScaled, onto dest (the back surface), at (x, y) as given (no offset).
    void DrawScaled16(const PixelBuffer& dest, int x, int y, float factor);
    void DrawScaledAlpha16(const PixelBuffer& dest, int x, int y, float factor, const Rect* sourceRect);
    void DrawScaled32(const PixelBuffer& dest, int x, int y, float factor);
    void DrawScaledAlpha32(const PixelBuffer& dest, int x, int y, float factor, const Rect* sourceRect);

    // Pixels and alpha.
    // Fills the rectangle (null: whole picture) with the colour packed for the picture's format; the
    // alpha mask stays.
    void Fill(const Rect* rect, uint8_t r, uint8_t g, uint8_t b);
    void Fill(uint8_t r, uint8_t g, uint8_t b) { Fill(nullptr, r, g, b); }
    // Columns left <= x < right, rows top <= y < bottom of the alpha mask (cut to the picture).
    void SetAlphaRect(int left, int top, int right, int bottom, uint8_t value);
    // One byte of the alpha mask by pixel index (y * width + x); 0 / nothing outside the mask.
    uint8_t GetAlphaAt(int index) const;
    void SetAlphaAt(int index, uint8_t value);

    // False when no draw of the picture can have an effect: it never loaded (no pixels) and still frames
    // are not kept. Work done only for its draws (a position, a frame to show) may then be left out.
    bool CanShow() const { return pixels || framesMayBeKept; }

    int Width() const { return width; }
    int Height() const { return height; }
    bool HasAlpha() const { return hasAlpha != 0; }

    // Raw access for code that fills pictures itself (fonts, movies). Pixels are in the picture's
    // format (BitsPerPixel, the display's format when the picture was made; 32 before any screen),
    // Pitch bytes a row. AlphaMask is null when the picture has none; MakeAlphaMask gives it an all-zero
    // one (a picture without pixels gets none).
    uint8_t* Pixels() { return pixels.get(); }
    const uint8_t* Pixels() const { return pixels.get(); }
    int Pitch() const { return pitch; }
    int BitsPerPixel() const { return bitsPerPixel; }
    uint8_t* AlphaMask() { return alpha.get(); }
    const uint8_t* AlphaMask() const { return alpha.get(); }
    bool MakeAlphaMask();
    const Rect& ClipRect() const { return clip; }

  private:
    friend void SetStillFramesKept(bool kept);
    // Still frames have been switched on (the draws of a frame may be held back).
    static inline bool framesMayBeKept = false;
    void DrawPartAt(int x, int y, const Rect* sourceRect);
    void DrawPartBlendedAt(int x, int y, const Rect* sourceRect, int alpha);

    enum class Mode { Opaque, Mask, MaskTimesAlpha, ConstantAlpha };
    bool Allocate(int newWidth, int newHeight, bool withAlphaMask, const Rect& newClip);
    void Blit(uint8_t* dstPixels, int dstWidth, int dstHeight, int dstPitch, int x, int y,
              const Rect* sourceRect, Mode mode, int alphaValue) const;
    void BlitToScreen(int x, int y, const Rect* sourceRect, Mode mode, int alphaValue) const;
    bool FailLoad(const std::string& path) const;
    // The file's bytes are let go (when given) once decoded, before the picture's memory is made.
    bool DecodePsd(const uint8_t* bytes, size_t size, std::vector<uint8_t>* release, const std::string& path,
                   bool withAlpha);

    // The kit surface: pixels, optional alpha mask, clipping rectangle.
    std::unique_ptr<uint8_t[]> pixels;
    std::unique_ptr<uint8_t[]> alpha;
    int pitch = 0;
    int bitsPerPixel = 0;
    Rect clip{};

    uint8_t hasAlpha = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// The prefix LoadFromFolder puts before names (at most 511 characters are kept).
void SetGraphicsFolder(const std::string& prefix);
const std::string& GetGraphicsFolder();
// The shift some draws add to every position (the machines shake the screen with it).
void SetDrawOffset(int x, int y);
Point GetDrawOffset();
// Fills that rectangle of the back surface (packed as for Fill); no offset; nothing before the screen.
void FillScreenRect(int left, int top, int right, int bottom, uint8_t r, uint8_t g, uint8_t b);
// The game window's handle (owner of error boxes); null before the window exists.
void* GetWindowHandle();
// A click on a button or item whose area is its picture's rectangle at `at` (edges inside). Without the
// picture a square of missingSize stands in, so that a game with missing pictures can still be played
// to its end.
bool PointInPicture(int x, int y, const ZandorSurface* picture, Point at, int missingSize);
