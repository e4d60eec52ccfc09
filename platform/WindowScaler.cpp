#include "platform/WindowScaler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Changed rows this close are sent as one area: a few unchanged rows cost less than another request.
constexpr int kJoinedRowGap = 8;

int FirstDifference(const uint8_t* a, const uint8_t* b, int size) {
    int i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t x, y;
        std::memcpy(&x, a + i, 8);
        std::memcpy(&y, b + i, 8);
        if (x != y) break;
    }
    while (i < size && a[i] == b[i])
        ++i;
    return i;
}

int LastDifference(const uint8_t* a, const uint8_t* b, int size) {
    int i = size;
    for (; i >= 8; i -= 8) {
        uint64_t x, y;
        std::memcpy(&x, a + i - 8, 8);
        std::memcpy(&y, b + i - 8, 8);
        if (x != y) break;
    }
    while (i > 0 && a[i - 1] == b[i - 1])
        --i;
    return i - 1;
}

// A texel's blue, green and red, each in 16 bits of its own: one multiplication weighs all three.
uint64_t Spread(uint32_t p) {
    return (p & 0xFFu) | (static_cast<uint64_t>(p & 0xFF00u) << 8) |
           (static_cast<uint64_t>(p & 0xFF0000u) << 16);
}

uint64_t Spread565(uint16_t p) {
    const uint32_t r = (p >> 11) & 31, g = (p >> 5) & 63, b = p & 31;
    return Spread(((r << 3 | r >> 2) << 16) | ((g << 2 | g >> 4) << 8) | (b << 3 | b >> 2));
}

} // namespace

Letterbox ComputeLetterbox(int pictureWidth, int pictureHeight, int windowWidth, int windowHeight) {
    Letterbox box{0, 0, windowWidth, windowHeight, 1.0f};
    if (pictureWidth <= 0 || pictureHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) return box;
    // Single precision and these roundings, as SDL computes its logical-size viewport.
    const float want = static_cast<float>(pictureWidth) / static_cast<float>(pictureHeight);
    const float real = static_cast<float>(windowWidth) / static_cast<float>(windowHeight);
    if (std::fabs(want - real) < 0.0001f) {
        box.scale = static_cast<float>(windowWidth) / static_cast<float>(pictureWidth);
    } else if (want > real) {
        box.scale = static_cast<float>(windowWidth) / static_cast<float>(pictureWidth);
        box.h = static_cast<int>(std::floor(static_cast<float>(pictureHeight) * box.scale));
        box.y = (windowHeight - box.h) / 2;
    } else {
        box.scale = static_cast<float>(windowHeight) / static_cast<float>(pictureHeight);
        box.w = static_cast<int>(std::floor(static_cast<float>(pictureWidth) * box.scale));
        box.x = (windowWidth - box.w) / 2;
    }
    return box;
}

void WindowToPicture(const Letterbox& box, int& x, int& y) {
    x = static_cast<int>(static_cast<float>(x - box.x) / box.scale);
    y = static_cast<int>(static_cast<float>(y - box.y) / box.scale);
}

std::vector<PixelRect> FindChangedAreas(const uint8_t* before, const uint8_t* after, int width, int height,
                                        int pitch, int bytesPerPixel) {
    std::vector<PixelRect> areas;
    const int rowBytes = width * bytesPerPixel;
    PixelRect run;
    bool inRun = false;
    for (int y = 0; y < height; ++y) {
        const uint8_t* a = before + static_cast<size_t>(y) * pitch;
        const uint8_t* b = after + static_cast<size_t>(y) * pitch;
        if (std::memcmp(a, b, rowBytes) == 0) continue;
        const int left = FirstDifference(a, b, rowBytes) / bytesPerPixel;
        const int right = LastDifference(a, b, rowBytes) / bytesPerPixel + 1;
        if (inRun && y - run.y1 >= kJoinedRowGap) {
            areas.push_back(run);
            inRun = false;
        }
        if (!inRun) {
            run = PixelRect{left, y, right, y + 1};
            inRun = true;
        } else {
            run.x0 = std::min(run.x0, left);
            run.x1 = std::max(run.x1, right);
            run.y1 = y + 1;
        }
    }
    if (inRun) areas.push_back(run);
    return areas;
}

namespace {

template <typename Tap> std::vector<Tap> MakeTaps(int source, int scaled) {
    std::vector<Tap> taps(static_cast<size_t>(std::max(scaled, 0)));
    if (source <= 0) return taps;
    const double ratio = static_cast<double>(source) / scaled;
    for (int d = 0; d < scaled; ++d) {
        Tap& tap = taps[static_cast<size_t>(d)];
        const double u = (d + 0.5) * ratio - 0.5;
        if (u <= 0) continue; // clamped to the first texel
        const int i = static_cast<int>(std::floor(u));
        tap.first = std::min(i, source - 1);
        tap.second = std::min(i + 1, source - 1);
        tap.weight = tap.first == tap.second ? 0u : static_cast<uint32_t>(std::lround((u - i) * 256));
    }
    return taps;
}

} // namespace

void WindowScaler::Prepare(int sourceWidth, int sourceHeight, int sourceBits, int width, int height) {
    sourceWidth_ = sourceWidth;
    sourceHeight_ = sourceHeight;
    sourceBits_ = sourceBits;
    columns_ = MakeTaps<Tap>(sourceWidth, width);
    rows_ = MakeTaps<Tap>(sourceHeight, height);
    expanded_.resize(static_cast<size_t>(std::max(sourceWidth, 0)));
    steps_.resize(expanded_.size());
    for (FilteredRow& row : cache_) {
        row.sourceRow = -1;
        row.channels.resize(columns_.size() * 4);
    }
}

PixelRect WindowScaler::Affected(const PixelRect& changed) const {
    // A scaled pixel reads the two texels around it, so it changes when either of them does.
    auto span = [](const std::vector<Tap>& taps, int from, int to, int& lo, int& hi) {
        lo = static_cast<int>(taps.size());
        hi = 0;
        for (int d = 0; d < static_cast<int>(taps.size()); ++d) {
            const Tap& t = taps[static_cast<size_t>(d)];
            if (t.second >= from && t.first < to) {
                lo = std::min(lo, d);
                hi = d + 1;
            }
        }
    };
    PixelRect area;
    span(columns_, changed.x0, changed.x1, area.x0, area.x1);
    span(rows_, changed.y0, changed.y1, area.y0, area.y1);
    return area;
}

const WindowScaler::FilteredRow& WindowScaler::Filtered(const uint8_t* source, int sourcePitch, int row,
                                                        int x0, int x1) {
    const uint8_t* line = source + static_cast<size_t>(row) * sourcePitch;
    const int from = columns_[static_cast<size_t>(x0)].first;
    const int to = columns_[static_cast<size_t>(x1 - 1)].second + 1;
    uint64_t* texels = expanded_.data();
    if (sourceBits_ == 16) {
        const auto* packed = reinterpret_cast<const uint16_t*>(line);
        for (int x = from; x < to; ++x)
            texels[x] = Spread565(packed[x]);
    } else {
        const auto* packed = reinterpret_cast<const uint32_t*>(line);
        for (int x = from; x < to; ++x)
            texels[x] = Spread(packed[x]);
    }
    // A texel in 1/256 units with the rounding added, and the step to the next one: a scaled pixel
    // is then one multiplication away. The step is taken modulo 2^64: the sum of both is exact in
    // every channel since each weighted channel stays within its 16 bits.
    constexpr uint64_t kHalf = 0x0000008000800080u, kMask = 0x000000FF00FF00FFu;
    uint64_t* steps = steps_.data();
    for (int x = from; x < to; ++x) {
        steps[x] = (x + 1 < to ? texels[x + 1] : texels[x]) - texels[x];
        texels[x] = (texels[x] << 8) + kHalf;
    }
    FilteredRow& out = cache_[nextSlot_];
    out.sourceRow = row;
    const Tap* taps = columns_.data() + x0;
    uint16_t* channels = out.channels.data();
    // Rounded to 8 bits, so the pass down the rows weighs them in 16 bits too.
    for (int i = 0, n = x1 - x0; i < n; ++i) {
        const int first = taps[i].first;
        const uint64_t mixed = ((texels[first] + steps[first] * taps[i].weight) >> 8) & kMask;
        std::memcpy(channels + 4 * i, &mixed, sizeof mixed);
    }
    return out;
}

void WindowScaler::Scale(const uint8_t* source, int sourcePitch, uint8_t* target, int targetPitch,
                         const PixelRect& area) {
    const int x0 = std::max(area.x0, 0), x1 = std::min(area.x1, Width());
    const int y0 = std::max(area.y0, 0), y1 = std::min(area.y1, Height());
    if (x0 >= x1 || y0 >= y1) return;
    // Filtered rows hold only this area's columns.
    cache_[0].sourceRow = cache_[1].sourceRow = -1;
    for (int y = y0; y < y1; ++y) {
        const Tap& tap = rows_[static_cast<size_t>(y)];
        // Each filtered source row serves the output rows on either side of it: rows go down, so
        // a row missing from the cache replaces the one above it.
        auto find = [&](int row) -> const FilteredRow& {
            for (const FilteredRow& kept : cache_)
                if (kept.sourceRow == row) return kept;
            nextSlot_ = cache_[0].sourceRow < cache_[1].sourceRow ? 0 : 1;
            if (cache_[nextSlot_].sourceRow == tap.first) nextSlot_ ^= 1;
            return Filtered(source, sourcePitch, row, x0, x1);
        };
        const uint16_t* a = find(tap.first).channels.data();
        const uint16_t* b = find(tap.second).channels.data();
        const uint16_t w = static_cast<uint16_t>(tap.weight), v = static_cast<uint16_t>(256 - tap.weight);
        // Bytes blue, green, red, zero: the window's 0x00RRGGBB pixels in memory order.
        uint8_t* out = target + static_cast<size_t>(y) * targetPitch + static_cast<size_t>(x0) * 4;
        for (int i = 0, n = (x1 - x0) * 4; i < n; ++i)
            out[i] = static_cast<uint8_t>(static_cast<uint16_t>(a[i] * v + b[i] * w + 128) >> 8);
    }
}
