#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "media/Rect.h"

// Hit tests. All four edges of a rectangle count as inside, so a rectangle of width w and height h
// covers w + 1 by h + 1 pixels.
bool PointInRect(int x, int y, int left, int top, int width, int height);
bool PointInRect(int x, int y, const HitRect& area);
bool PointInRectLTRB(int x, int y, int left, int top, int right, int bottom);
// The same test of (x - dx, y - dy).
bool PointInRectOffset(int x, int y, int left, int top, int width, int height, int dx, int dy);
// Two rectangles given as x, y, width, height overlap; touching edges count.
bool RectsTouch(int x1, int y1, int width1, int height1, int x2, int y2, int width2, int height2);

// The mouse on the 800 x 600 screen, from the window's input record.
Point GetMousePosition();
int GetMouseX();
int GetMouseY();

// Every text form below fits in this many bytes with its terminating zero, and none writes more.
constexpr size_t kFormatBufferSize = 32;

// Dollars and cents with comma groups, cents only when there are any; with abbreviate, exact multiples
// of a thousand, million, billion or trillion dollars end " K", " M", " B" or " T".
char* FormatMoney(char* buffer, int64_t cents, bool abbreviate);
// Groups of three digits, joined by "," when asked.
char* FormatNumber(char* buffer, int64_t value, bool commas);
// The decimal digits with "," every three digits from the right.
char* FormatWithCommas(char* buffer, int64_t value);
// "m:ss", or "h:mm:ss" from an hour on.
char* FormatClock(char* buffer, uint32_t ms);
// " 7s", "2m:05s", "1h:00m:00s", "1d,1h:01m:01s".
char* FormatDuration(char* buffer, uint32_t seconds);

// The size in bytes of an open file; its position is kept. -1 when the size cannot be had.
int64_t FileLength(FILE* file);
// Reverses a zero-terminated text in place and returns it.
char* ReverseString(char* text);

// A calendar time in the fields and order the game stores dates in.
struct SystemTime {
    uint16_t year = 0;
    uint16_t month = 0;     // 1 to 12
    uint16_t dayOfWeek = 0; // 0 Sunday
    uint16_t day = 0;
    uint16_t hour = 0;
    uint16_t minute = 0;
    uint16_t second = 0;
    uint16_t milliseconds = 0;
};

// A file time (100-nanosecond steps since 1 January 1601, UTC) given as its low and high 32-bit halves,
// as calendar parts. False, with out untouched, for a time past the representable range.
bool FileTimeToSystemTimeParts(SystemTime* out, uint32_t low, uint32_t high);

// Frees an owned object and forgets it, so an unload can run twice safely.
template <typename T> void DeleteAndClear(T*& object) {
    delete object;
    object = nullptr;
}
