#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "machines/RezirOdoRod/RezirOdoRodTables.h"
#include "media/Owned.h"
#include "media/ZandorSurface.h"

namespace RezirOdoRod {

// One pooled bubble.
struct BubbleRecord {
    uint8_t active = 0;
    uint8_t fadingIn = 0;
    uint8_t fadingOut = 0;
    int32_t picture = 0; // 0 to 4
    // The sway as last taken, as the angle and amplitude of then: its sine is worked out only where the
    // bubble can be seen (Sway).
    double swayAngle = 0.0;
    float swayScale = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
    uint32_t fadeStart = 0;
    uint32_t swayStart = 0;
    uint32_t moveTick = 0;

    // Pixels to the side.
    int32_t Sway() const;
};

using BubblePictures = std::span<const Owned<ZandorSurface>, BubblePictureCount>;

// A fixed pool of bubbles that rise, sway and fade the same way; the four systems of the machine each
// hold one and add their own emission rules. Nothing is allocated once the pool exists.
template <int32_t Size> class BubblePool {
  public:
    std::array<BubbleRecord, Size> records{};

    // Every record free, with a random picture, at (x, y) from `place`, its clocks at now.
    void Reset(uint32_t now, const std::function<void(BubbleRecord&)>& place);
    // The first free record from `first` up to (not including) `last`; -1 when all are in use.
    int32_t FirstFree(int32_t first = 0, int32_t last = Size) const;
    // Starts a new bubble in record `index` with a random picture; the system places it after.
    BubbleRecord& Start(int32_t index, uint32_t now);
    // The common motion of every active record; onFreed is told each record freed.
    void Update(const BubbleMotion& motion, BubblePictures pictures, uint32_t now,
                const std::function<void(int32_t index)>& onFreed);
    // Every active record in order, faded as it is.
    void Draw(BubblePictures pictures, uint32_t now) const;
    int32_t ActiveCount() const;
};

// The width and height of a bubble picture, 0 when it is not loaded.
int32_t BubbleWidth(BubblePictures pictures, int32_t picture);
int32_t BubbleHeight(BubblePictures pictures, int32_t picture);

// A stream of the blowfish screen.
struct BubbleStream {
    uint8_t running = 0;
    int32_t runLength = 0;
    int32_t live = 0;
    uint32_t clock = 0;
    int32_t wait = 0;
};

extern template class BubblePool<AmbientPool>;
extern template class BubblePool<CurtainPool>;
extern template class BubblePool<StreamCount * StreamPool>;

} // namespace RezirOdoRod
