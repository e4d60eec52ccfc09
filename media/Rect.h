#pragma once
#include <cstdint>

struct Point {
    int32_t x = 0;
    int32_t y = 0;
};

// A rectangle as x, y, width and height, all four edges inside.
struct HitRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// Right and bottom are exclusive when drawing: width = right - left.
struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

inline Point* MakePoint(Point* out, int32_t x, int32_t y) {
    *out = Point{x, y};
    return out;
}

inline Rect* MakeRect(Rect* out, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    *out = Rect{left, top, right, bottom};
    return out;
}

inline Rect* MakeRectXYWH(Rect* out, int32_t x, int32_t y, int32_t width, int32_t height) {
    *out = Rect{x, y, x + width, y + height};
    return out;
}
