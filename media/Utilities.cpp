#include "media/Utilities.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/Input.h"

namespace {

// Wide arithmetic so that edges near the ends of the int range cannot overflow.
bool InsideInclusive(int64_t x, int64_t y, int64_t left, int64_t top, int64_t right, int64_t bottom) {
    return left <= x && x <= right && top <= y && y <= bottom;
}

bool SpansTouch(int64_t a, int64_t sizeA, int64_t b, int64_t sizeB) {
    if (b < a) return b + sizeB >= a;
    return a + sizeA >= b;
}

// The magnitude of a value whose sign goes into the text separately; safe for the most negative value.
uint64_t Magnitude(int64_t value) {
    return value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

unsigned Group(uint64_t value, int thousands) {
    for (int i = 0; i < thousands; ++i)
        value /= 1000;
    return static_cast<unsigned>(value % 1000);
}

} // namespace

bool PointInRect(int x, int y, int left, int top, int width, int height) {
    return InsideInclusive(x, y, left, top, static_cast<int64_t>(left) + width,
                           static_cast<int64_t>(top) + height);
}

bool PointInRect(int x, int y, const HitRect& area) {
    return PointInRect(x, y, area.x, area.y, area.width, area.height);
}

bool PointInRectLTRB(int x, int y, int left, int top, int right, int bottom) {
    return InsideInclusive(x, y, left, top, right, bottom);
}

bool PointInRectOffset(int x, int y, int left, int top, int width, int height, int dx, int dy) {
    int64_t px = static_cast<int64_t>(x) - dx;
    int64_t py = static_cast<int64_t>(y) - dy;
    return InsideInclusive(px, py, left, top, static_cast<int64_t>(left) + width,
                           static_cast<int64_t>(top) + height);
}

bool RectsTouch(int x1, int y1, int width1, int height1, int x2, int y2, int width2, int height2) {
    return SpansTouch(x1, width1, x2, width2) && SpansTouch(y1, height1, y2, height2);
}

Point GetMousePosition() {
    const InputRecord& input = GetInputRecord();
    return Point{input.mouseX, input.mouseY};
}

int GetMouseX() {
    return GetInputRecord().mouseX;
}

int GetMouseY() {
    return GetInputRecord().mouseY;
}

char* FormatMoney(char* buffer, int64_t cents, bool abbreviate) {
    const char* sign = cents < 0 ? "-" : "";
    uint64_t value = Magnitude(cents);
    unsigned c = static_cast<unsigned>(value % 100);
    uint64_t dollars = value / 100;
    unsigned h = Group(dollars, 0);
    unsigned g = Group(dollars, 1);
    unsigned f = Group(dollars, 2);
    unsigned d = Group(dollars, 3);
    unsigned long long e = dollars / 1000000000000ull; // the trillions are not cut to three digits

    const size_t n = kFormatBufferSize;
    if (c != 0) {
        if (e != 0)
            snprintf(buffer, n, "%s$%llu,%03u,%03u,%03u,%03u.%02u", sign, e, d, f, g, h, c);
        else if (d != 0)
            snprintf(buffer, n, "%s$%u,%03u,%03u,%03u.%02u", sign, d, f, g, h, c);
        else if (f != 0)
            snprintf(buffer, n, "%s$%u,%03u,%03u.%02u", sign, f, g, h, c);
        else if (g != 0)
            snprintf(buffer, n, "%s$%u,%03u.%02u", sign, g, h, c);
        else
            snprintf(buffer, n, "%s$%u.%02u", sign, h, c);
        return buffer;
    }
    if (abbreviate) {
        // Only an exact multiple of a power of a thousand gets the short form.
        if (e != 0 && d == 0 && f == 0 && g == 0 && h == 0) {
            snprintf(buffer, n, "%s$%llu T", sign, e);
            return buffer;
        }
        if (e == 0 && d != 0 && f == 0 && g == 0 && h == 0) {
            snprintf(buffer, n, "%s$%u B", sign, d);
            return buffer;
        }
        if (e == 0 && d == 0 && f != 0 && g == 0 && h == 0) {
            snprintf(buffer, n, "%s$%u M", sign, f);
            return buffer;
        }
        if (e == 0 && d == 0 && f == 0 && g != 0 && h == 0) {
            snprintf(buffer, n, "%s$%u K", sign, g);
            return buffer;
        }
    }
    if (e != 0)
        snprintf(buffer, n, "%s$%llu,%03u,%03u,%03u,%03u", sign, e, d, f, g, h);
    else if (d != 0)
        snprintf(buffer, n, "%s$%u,%03u,%03u,%03u", sign, d, f, g, h);
    else if (f != 0)
        snprintf(buffer, n, "%s$%u,%03u,%03u", sign, f, g, h);
    else if (g != 0)
        snprintf(buffer, n, "%s$%u,%03u", sign, g, h);
    else
        snprintf(buffer, n, "%s$%u", sign, h);
    return buffer;
}

char* FormatNumber(char* buffer, int64_t value, bool commas) {
    const char* sign = value < 0 ? "-" : "";
    uint64_t v = Magnitude(value);
    unsigned a = Group(v, 0);
    unsigned b = Group(v, 1);
    unsigned c = Group(v, 2);
    unsigned d = Group(v, 3);
    unsigned long long e = v / 1000000000000ull;
    const char* s = commas ? "," : "";

    const size_t n = kFormatBufferSize;
    if (e != 0)
        snprintf(buffer, n, "%s%llu%s%03u%s%03u%s%03u%s%03u", sign, e, s, d, s, c, s, b, s, a);
    else if (d != 0)
        snprintf(buffer, n, "%s%u%s%03u%s%03u%s%03u", sign, d, s, c, s, b, s, a);
    else if (c != 0)
        snprintf(buffer, n, "%s%u%s%03u%s%03u", sign, c, s, b, s, a);
    else if (b != 0)
        snprintf(buffer, n, "%s%u%s%03u", sign, b, s, a);
    else
        snprintf(buffer, n, "%s%u", sign, a);
    return buffer;
}

char* FormatWithCommas(char* buffer, int64_t value) {
    char digits[kFormatBufferSize];
    snprintf(digits, sizeof digits, "%llu", static_cast<unsigned long long>(Magnitude(value)));
    size_t count = strlen(digits);
    size_t out = 0;
    if (value < 0) buffer[out++] = '-';
    for (size_t i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0) buffer[out++] = ',';
        buffer[out++] = digits[i];
    }
    buffer[out] = '\0';
    return buffer;
}

char* FormatClock(char* buffer, uint32_t ms) {
    unsigned h = ms / 3600000;
    unsigned m = ms % 3600000 / 60000;
    unsigned s = ms % 60000 / 1000;
    if (h > 0)
        snprintf(buffer, kFormatBufferSize, "%u:%02u:%02u", h, m, s);
    else
        snprintf(buffer, kFormatBufferSize, "%u:%02u", m, s);
    return buffer;
}

char* FormatDuration(char* buffer, uint32_t seconds) {
    unsigned days = seconds / 86400;
    unsigned hours = seconds % 86400 / 3600;
    unsigned minutes = seconds % 3600 / 60;
    unsigned secs = seconds % 60;
    if (seconds < 60)
        snprintf(buffer, kFormatBufferSize, "%2us", secs);
    else if (seconds < 3600)
        snprintf(buffer, kFormatBufferSize, "%um:%02us", minutes, secs);
    else if (seconds >= 86400)
        snprintf(buffer, kFormatBufferSize, "%ud,%uh:%02um:%02us", days, hours, minutes, secs);
    else
        snprintf(buffer, kFormatBufferSize, "%uh:%02um:%02us", hours, minutes, secs);
    return buffer;
}

int64_t FileLength(FILE* file) {
    if (file == nullptr) return -1;
    long position = ftell(file);
    if (position < 0 || fseek(file, 0, SEEK_END) != 0) return -1;
    long length = ftell(file);
    fseek(file, position, SEEK_SET);
    return length;
}

char* ReverseString(char* text) {
    if (text != nullptr) std::reverse(text, text + strlen(text));
    return text;
}

bool FileTimeToSystemTimeParts(SystemTime* out, uint32_t low, uint32_t high) {
    uint64_t ticks = (static_cast<uint64_t>(high) << 32) | low;
    if (out == nullptr || ticks > 0x7FFFFFFFFFFFFFFFull) return false;

    uint64_t ms = ticks / 10000;
    uint64_t days = ms / 86400000;
    uint64_t msOfDay = ms % 86400000;

    // Civil date from a day count, in 400-year eras of March-based years.
    // 1 January 1601 lies 584694 days after 1 March 0000.
    int64_t z = static_cast<int64_t>(days) + 584694;
    int64_t era = z / 146097;
    int64_t dayOfEra = z - era * 146097;
    int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    int64_t monthIndex = (5 * dayOfYear + 2) / 153; // 0 = March
    int64_t day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    int64_t month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);

    out->year = static_cast<uint16_t>(year);
    out->month = static_cast<uint16_t>(month);
    out->day = static_cast<uint16_t>(day);
    out->dayOfWeek = static_cast<uint16_t>((days + 1) % 7); // 1 January 1601 was a Monday
    out->hour = static_cast<uint16_t>(msOfDay / 3600000);
    out->minute = static_cast<uint16_t>(msOfDay % 3600000 / 60000);
    out->second = static_cast<uint16_t>(msOfDay % 60000 / 1000);
    out->milliseconds = static_cast<uint16_t>(msOfDay % 1000);
    return true;
}
