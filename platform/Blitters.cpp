#include "platform/Blitters.h"

#include <algorithm>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace {

uint8_t* PixelAt(const BlitImage& image, int x, int y) {
    return image.pixels + static_cast<size_t>(y) * image.pitch + static_cast<size_t>(x) * image.bytesPerPixel;
}

const uint8_t* MaskAt(const BlitImage& image, int x, int y) {
    return image.alpha + static_cast<size_t>(y) * image.width + x;
}

int ClampAlpha(int alpha) {
    return std::clamp(alpha, 0, 255);
}

// dst + ((src - dst) * w >> 8) equals (dst * (256 - w) + src * w) >> 8 exactly (dst * 256 is a whole
// multiple of 256), and that form stays within 16 unsigned bits, so four pixels blend at once. A weight
// of 256 copies; the fourth byte's weight is 256 or 0, so it is copied or kept.
#if defined(__SSE2__)
inline __m128i BlendFour(__m128i src, __m128i dst, __m128i weightsLo, __m128i weightsHi) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(256);
    __m128i sLo = _mm_unpacklo_epi8(src, zero), sHi = _mm_unpackhi_epi8(src, zero);
    __m128i dLo = _mm_unpacklo_epi8(dst, zero), dHi = _mm_unpackhi_epi8(dst, zero);
    __m128i lo =
        _mm_add_epi16(_mm_mullo_epi16(dLo, _mm_sub_epi16(full, weightsLo)), _mm_mullo_epi16(sLo, weightsLo));
    __m128i hi =
        _mm_add_epi16(_mm_mullo_epi16(dHi, _mm_sub_epi16(full, weightsHi)), _mm_mullo_epi16(sHi, weightsHi));
    return _mm_packus_epi16(_mm_srli_epi16(lo, 8), _mm_srli_epi16(hi, 8));
}

// Per-pixel weights (16-bit lanes 0..3, each 0..256) spread over blue, green, red, with the fourth
// byte's lane 256 where the weight is 256 and 0 elsewhere.
inline void SpreadWeights(__m128i weights, __m128i& lo, __m128i& hi) {
    const __m128i fourthByte = _mm_set_epi16(0x100, -1, -1, -1, 0x100, -1, -1, -1);
    __m128i pairs = _mm_unpacklo_epi16(weights, weights);
    lo = _mm_and_si128(_mm_unpacklo_epi32(pairs, pairs), fourthByte);
    hi = _mm_and_si128(_mm_unpackhi_epi32(pairs, pairs), fourthByte);
}

inline __m128i MaskWeights(uint32_t maskBytes) {
    const __m128i zero = _mm_setzero_si128();
    __m128i a = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(maskBytes)), zero);
    // 255 becomes 256: a copy.
    return _mm_sub_epi16(a, _mm_cmpeq_epi16(a, _mm_set1_epi16(255)));
}
#endif

// The pixels a mask leaves out of reach of the wide paths, one by one.
void MaskTail32(uint32_t* dst, const uint32_t* src, const uint8_t* mask, int from, int count) {
    for (int i = from; i < count; ++i) {
        uint32_t a = mask[i];
        if (a == 0) continue;
        dst[i] = a == 255 ? src[i] : Blend32(src[i], dst[i], a, dst[i]);
    }
}

#if defined(__SSE2__)
// Sixteen pixels a step: one look at their mask tells a wholly transparent or opaque run from a mixed
// one, and in a mixed run each four is skipped, copied or blended by bits already at hand (blending a
// four that holds 0s or 255s gives the same pixels as skipping or copying them).
void MaskRow32Sse2(uint32_t* dst, const uint32_t* src, const uint8_t* mask, int count) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i ones = _mm_set1_epi8(-1);
    int i = 0;
    for (; i + 16 <= count; i += 16) {
        const __m128i m = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mask + i));
        const int clear = _mm_movemask_epi8(_mm_cmpeq_epi8(m, zero));
        if (clear == 0xFFFF) continue;
        const int solid = _mm_movemask_epi8(_mm_cmpeq_epi8(m, ones));
        for (int k = 0; k < 16; k += 4) {
            if (((clear >> k) & 0xF) == 0xF) continue;
            __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i + k));
            if (((solid >> k) & 0xF) != 0xF) {
                uint32_t four;
                std::memcpy(&four, mask + i + k, 4);
                __m128i lo, hi;
                SpreadWeights(MaskWeights(four), lo, hi);
                s = BlendFour(s, _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i + k)), lo, hi);
            }
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + k), s);
        }
    }
    MaskTail32(dst, src, mask, i, count);
}
#endif

#if defined(__x86_64__) && defined(__GNUC__)
#define VANTARO_AVX2_BLIT 1
// Eight pixels of a mixed run: each 128-bit lane holds four pixels, and its weights are spread from that
// lane's four mask bytes.
__attribute__((target("avx2"))) inline void BlendEightAvx2(uint32_t* dst, const uint32_t* src,
                                                           const uint8_t* mask) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i full = _mm256_set1_epi16(256);
    const __m256i w255 = _mm256_set1_epi16(255);
    const __m256i fourthByte =
        _mm256_set_epi16(0x100, -1, -1, -1, 0x100, -1, -1, -1, 0x100, -1, -1, -1, 0x100, -1, -1, -1);
    // Each pixel's mask byte widened to 16 bits over its four bytes: the first two pixels of a lane, then
    // the last two.
    const __m256i spreadLo = _mm256_setr_epi8(0, -1, 0, -1, 0, -1, 0, -1, 1, -1, 1, -1, 1, -1, 1, -1, 0, -1,
                                              0, -1, 0, -1, 0, -1, 1, -1, 1, -1, 1, -1, 1, -1);
    const __m256i spreadHi = _mm256_setr_epi8(2, -1, 2, -1, 2, -1, 2, -1, 3, -1, 3, -1, 3, -1, 3, -1, 2, -1,
                                              2, -1, 2, -1, 2, -1, 3, -1, 3, -1, 3, -1, 3, -1);
    uint32_t first, second;
    std::memcpy(&first, mask, 4);
    std::memcpy(&second, mask + 4, 4);
    const __m256i m = _mm256_setr_epi32(static_cast<int>(first), 0, 0, 0, static_cast<int>(second), 0, 0, 0);
    __m256i lo = _mm256_shuffle_epi8(m, spreadLo);
    __m256i hi = _mm256_shuffle_epi8(m, spreadHi);
    // 255 becomes 256: a copy; the fourth byte takes 256 there and 0 elsewhere.
    lo = _mm256_and_si256(_mm256_sub_epi16(lo, _mm256_cmpeq_epi16(lo, w255)), fourthByte);
    hi = _mm256_and_si256(_mm256_sub_epi16(hi, _mm256_cmpeq_epi16(hi, w255)), fourthByte);
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src));
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst));
    const __m256i l =
        _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), _mm256_sub_epi16(full, lo)),
                         _mm256_mullo_epi16(_mm256_unpacklo_epi8(s, zero), lo));
    const __m256i h =
        _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), _mm256_sub_epi16(full, hi)),
                         _mm256_mullo_epi16(_mm256_unpackhi_epi8(s, zero), hi));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst),
                        _mm256_packus_epi16(_mm256_srli_epi16(l, 8), _mm256_srli_epi16(h, 8)));
}

// The same steps as the SSE2 row, 32 pixels at a time and eight to a blend, on processors that have AVX2
// (chosen when the program runs).
__attribute__((target("avx2"))) void MaskRow32Avx2(uint32_t* dst, const uint32_t* src, const uint8_t* mask,
                                                   int count) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i ones = _mm256_set1_epi8(-1);
    int i = 0;
    for (; i + 32 <= count; i += 32) {
        const __m256i m = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(mask + i));
        const uint32_t clear = static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(m, zero)));
        if (clear == 0xFFFFFFFFu) continue;
        const uint32_t solid = static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(m, ones)));
        for (int k = 0; k < 32; k += 8) {
            if (((clear >> k) & 0xFF) == 0xFF) continue;
            if (((solid >> k) & 0xFF) == 0xFF)
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i + k),
                                    _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i + k)));
            else
                BlendEightAvx2(dst + i + k, src + i + k, mask + i + k);
        }
    }
    for (; i + 8 <= count; i += 8) {
        uint64_t eight;
        std::memcpy(&eight, mask + i, 8);
        if (eight == 0) continue;
        if (eight == ~uint64_t{0})
            std::memcpy(dst + i, src + i, 8 * sizeof(uint32_t));
        else
            BlendEightAvx2(dst + i, src + i, mask + i);
    }
    // The wide registers are left clean before any other code runs: older SSE code after them (ours, or a
    // library's) would otherwise pay for their upper halves on every instruction.
    _mm256_zeroupper();
    MaskTail32(dst, src, mask, i, count);
}
#endif

using MaskRowFn = void (*)(uint32_t*, const uint32_t*, const uint8_t*, int);

MaskRowFn ChooseMaskRow32() {
#if defined(VANTARO_AVX2_BLIT)
    if (__builtin_cpu_supports("avx2")) return MaskRow32Avx2;
#endif
#if defined(__SSE2__)
    return MaskRow32Sse2;
#else
    return [](uint32_t* dst, const uint32_t* src, const uint8_t* mask, int count) {
        MaskTail32(dst, src, mask, 0, count);
    };
#endif
}

void MaskRow32(uint32_t* dst, const uint32_t* src, const uint8_t* mask, int count) {
    static const MaskRowFn row = ChooseMaskRow32();
    row(dst, src, mask, count);
}

// Mask times a constant, alpha 0..255: the weight never reaches 255, so every visible pixel blends.
void MaskScaledRow32(uint32_t* dst, const uint32_t* src, const uint8_t* mask, int count, uint32_t alpha) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i constant = _mm_set1_epi16(static_cast<short>(alpha));
    for (; i + 4 <= count; i += 4) {
        uint32_t four;
        std::memcpy(&four, mask + i, 4);
        if (four == 0) continue;
        __m128i a = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(four)), zero);
        __m128i weights = _mm_srli_epi16(_mm_mullo_epi16(a, constant), 8);
        __m128i lo, hi;
        SpreadWeights(weights, lo, hi);
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), BlendFour(s, d, lo, hi));
    }
#endif
    for (; i < count; ++i) {
        uint32_t e = (mask[i] * alpha) >> 8;
        if (e == 0) continue;
        dst[i] = e >= 255 ? src[i] : Blend32(src[i], dst[i], e, dst[i]);
    }
}

void ConstantRow32(uint32_t* dst, const uint32_t* src, int count, uint32_t alpha) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i weights =
        _mm_set_epi16(0, static_cast<short>(alpha), static_cast<short>(alpha), static_cast<short>(alpha), 0,
                      static_cast<short>(alpha), static_cast<short>(alpha), static_cast<short>(alpha));
    for (; i + 4 <= count; i += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), BlendFour(s, d, weights, weights));
    }
#endif
    for (; i < count; ++i)
        dst[i] = Blend32(src[i], dst[i], alpha, dst[i]);
}

template <typename RowFn>
void ForEachRow(const BlitImage& dst, const BlitImage& src, const BlitSpan& span, RowFn row) {
    for (int y = 0; y < span.height; ++y)
        row(PixelAt(dst, span.dstX, span.dstY + y), PixelAt(src, span.srcX, span.srcY + y),
            src.alpha ? MaskAt(src, span.srcX, span.srcY + y) : nullptr);
}

bool SameDepth(const BlitImage& dst, const BlitImage& src) {
    return dst.pixels && src.pixels && dst.bytesPerPixel == src.bytesPerPixel &&
           (src.bytesPerPixel == 2 || src.bytesPerPixel == 4);
}

} // namespace

bool ClipBlit(const BlitImage& src, BlitBox sourceRect, const BlitBox& clip, const BlitImage& dst, int x,
              int y, BlitSpan& out) {
    int64_t left = sourceRect.left, top = sourceRect.top;
    int64_t right = std::min<int64_t>(sourceRect.right, src.width);
    int64_t bottom = std::min<int64_t>(sourceRect.bottom, src.height);
    int64_t dx = x, dy = y;
    // There are no pixels outside the source.
    if (left < 0) {
        dx -= left;
        left = 0;
    }
    if (top < 0) {
        dy -= top;
        top = 0;
    }
    int64_t clipLeft = std::max(clip.left, 0), clipTop = std::max(clip.top, 0);
    int64_t clipRight = std::min(clip.right, dst.width), clipBottom = std::min(clip.bottom, dst.height);
    if (dx < clipLeft) {
        left += clipLeft - dx;
        dx = clipLeft;
    }
    if (dy < clipTop) {
        top += clipTop - dy;
        dy = clipTop;
    }
    int64_t w = std::min(right - left, clipRight - dx);
    int64_t h = std::min(bottom - top, clipBottom - dy);
    if (w <= 0 || h <= 0) return false;
    out = BlitSpan{static_cast<int>(left), static_cast<int>(top), static_cast<int>(dx),
                   static_cast<int>(dy),   static_cast<int>(w),   static_cast<int>(h)};
    return true;
}

void BlitOpaque(const BlitImage& dst, const BlitImage& src, const BlitSpan& span) {
    if (!SameDepth(dst, src)) return;
    size_t bytes = static_cast<size_t>(span.width) * src.bytesPerPixel;
    ForEachRow(dst, src, span,
               [bytes](uint8_t* d, const uint8_t* s, const uint8_t*) { std::memmove(d, s, bytes); });
}

void BlitAlphaMask(const BlitImage& dst, const BlitImage& src, const BlitSpan& span,
                   const PixelFormat& format) {
    if (!SameDepth(dst, src) || !src.alpha) return;
    int n = span.width;
    if (src.bytesPerPixel == 4) {
        ForEachRow(dst, src, span, [n](uint8_t* d, const uint8_t* s, const uint8_t* m) {
            MaskRow32(reinterpret_cast<uint32_t*>(d), reinterpret_cast<const uint32_t*>(s), m, n);
        });
        return;
    }
    ForEachRow(dst, src, span, [n, &format](uint8_t* d8, const uint8_t* s8, const uint8_t* m) {
        auto* d = reinterpret_cast<uint16_t*>(d8);
        const auto* s = reinterpret_cast<const uint16_t*>(s8);
        for (int i = 0; i < n; ++i) {
            uint32_t a = m[i];
            if (a == 0) continue;
            d[i] = a == 255 ? s[i] : Blend16(s[i], d[i], a, format);
        }
    });
}

void BlitAlphaMaskScaled(const BlitImage& dst, const BlitImage& src, const BlitSpan& span,
                         const PixelFormat& format, int alpha) {
    if (!SameDepth(dst, src) || !src.alpha) return;
    uint32_t c = static_cast<uint32_t>(ClampAlpha(alpha));
    if (c == 0) return;
    int n = span.width;
    if (src.bytesPerPixel == 4) {
        ForEachRow(dst, src, span, [n, c](uint8_t* d, const uint8_t* s, const uint8_t* m) {
            MaskScaledRow32(reinterpret_cast<uint32_t*>(d), reinterpret_cast<const uint32_t*>(s), m, n, c);
        });
        return;
    }
    ForEachRow(dst, src, span, [n, c, &format](uint8_t* d8, const uint8_t* s8, const uint8_t* m) {
        auto* d = reinterpret_cast<uint16_t*>(d8);
        const auto* s = reinterpret_cast<const uint16_t*>(s8);
        for (int i = 0; i < n; ++i) {
            uint32_t e = (m[i] * c) >> 8;
            if (e == 0) continue;
            d[i] = e >= 255 ? s[i] : Blend16(s[i], d[i], e, format);
        }
    });
}

void BlitConstantAlpha(const BlitImage& dst, const BlitImage& src, const BlitSpan& span,
                       const PixelFormat& format, int alpha) {
    if (!SameDepth(dst, src)) return;
    uint32_t c = static_cast<uint32_t>(ClampAlpha(alpha));
    if (c == 0) return;
    int n = span.width;
    if (src.bytesPerPixel == 4) {
        ForEachRow(dst, src, span, [n, c](uint8_t* d, const uint8_t* s, const uint8_t*) {
            ConstantRow32(reinterpret_cast<uint32_t*>(d), reinterpret_cast<const uint32_t*>(s), n, c);
        });
        return;
    }
    ForEachRow(dst, src, span, [n, c, &format](uint8_t* d8, const uint8_t* s8, const uint8_t*) {
        auto* d = reinterpret_cast<uint16_t*>(d8);
        const auto* s = reinterpret_cast<const uint16_t*>(s8);
        for (int i = 0; i < n; ++i)
            d[i] = Blend16(s[i], d[i], c, format);
    });
}

void BlitStretched(const BlitImage& dst, const BlitBox& dest, const BlitImage& src, const BlitBox& clip) {
    if (!SameDepth(dst, src) || src.width <= 0 || src.height <= 0) return;
    int64_t destW = static_cast<int64_t>(dest.right) - dest.left;
    int64_t destH = static_cast<int64_t>(dest.bottom) - dest.top;
    if (destW <= 0 || destH <= 0) return;
    int64_t x0 = std::max<int64_t>({dest.left, clip.left, 0});
    int64_t y0 = std::max<int64_t>({dest.top, clip.top, 0});
    int64_t x1 = std::min<int64_t>({dest.right, clip.right, dst.width});
    int64_t y1 = std::min<int64_t>({dest.bottom, clip.bottom, dst.height});
    if (x0 >= x1 || y0 >= y1) return;
    const int bpp = src.bytesPerPixel;
    // Where each column's pixel lies in a source row, worked out once: a division a pixel cost far more
    // than the copy, and movies are stretched over much of the screen every frame.
    std::vector<size_t> columns(static_cast<size_t>(x1 - x0));
    for (int64_t x = x0; x < x1; ++x)
        columns[static_cast<size_t>(x - x0)] = static_cast<size_t>((x - dest.left) * src.width / destW) * bpp;
    const size_t rowBytes = columns.size() * static_cast<size_t>(bpp);
    // A row that takes the same source row as the one above is a copy of it (unless the source is the
    // destination itself, whose rows may have changed under the draw).
    const bool reuseRows = src.pixels != dst.pixels;
    int lastSourceRow = -1;
    const uint8_t* lastOut = nullptr;
    for (int64_t y = y0; y < y1; ++y) {
        const int sy = static_cast<int>((y - dest.top) * src.height / destH);
        uint8_t* out = PixelAt(dst, static_cast<int>(x0), static_cast<int>(y));
        if (reuseRows && sy == lastSourceRow) {
            std::memcpy(out, lastOut, rowBytes);
            continue;
        }
        const uint8_t* srcRow = PixelAt(src, 0, sy);
        if (bpp == 4) {
            for (size_t i = 0; i < columns.size(); ++i)
                std::memcpy(out + i * 4, srcRow + columns[i], 4);
        } else if (bpp == 2) {
            for (size_t i = 0; i < columns.size(); ++i)
                std::memcpy(out + i * 2, srcRow + columns[i], 2);
        } else {
            for (size_t i = 0; i < columns.size(); ++i)
                std::memcpy(out + i * bpp, srcRow + columns[i], static_cast<size_t>(bpp));
        }
        lastSourceRow = sy;
        lastOut = out;
    }
}

void FillBox(const BlitImage& dst, BlitBox box, uint32_t colour) {
    if (!dst.pixels) return;
    box.left = std::max(box.left, 0);
    box.top = std::max(box.top, 0);
    box.right = std::min(box.right, dst.width);
    box.bottom = std::min(box.bottom, dst.height);
    if (box.right <= box.left || box.bottom <= box.top) return;
    for (int y = box.top; y < box.bottom; ++y) {
        uint8_t* row = PixelAt(dst, box.left, y);
        int n = box.right - box.left;
        if (dst.bytesPerPixel == 4) {
            std::fill_n(reinterpret_cast<uint32_t*>(row), n, colour);
        } else if (dst.bytesPerPixel == 2) {
            std::fill_n(reinterpret_cast<uint16_t*>(row), n, static_cast<uint16_t>(colour));
        }
    }
}
