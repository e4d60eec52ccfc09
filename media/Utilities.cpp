/*
 * Gives hit tests that can report each tested rectangle to an installed recorder, mouse reads from
 * the input record, text forms of money, numbers and times, and small file and date helpers. The
 * hit tests widen edges to 64 bits before adding, so a width added to a left edge near the int
 * limit cannot wrap. Money and number texts build digits with to_chars and three-digit groups,
 * clock and duration texts with snprintf; each writes into the caller's buffer of
 * kFormatBufferSize bytes and returns that buffer.
 */
#include "media/Utilities.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "media/HitTestRecorder.h"
#include "platform/Input.h"

namespace {

// Null until SetHitTestRecorder installs one; each PointInRect form hands it the tested rectangle
// before testing, RectsTouch does not.
HitTestRecorder hitTestRecorder = nullptr;

// Wide arithmetic so that edges near the ends of the int range cannot overflow.
bool InsideInclusive(int64_t x, int64_t y, int64_t left, int64_t top, int64_t right, int64_t bottom) {
    return left <= x && x <= right && top <= y && y <= bottom;
}

bool SpansTouch(int64_t a, int64_t sizeA, int64_t b, int64_t sizeB) {
    // Whichever span starts first must reach the other's start; spans 10 + 5 and 15 + 3 touch
    // because 10 + 5 >= 15.
    if (b < a) return b + sizeB >= a;
    return a + sizeA >= b;
}

// The magnitude of a value whose sign goes into the text separately; safe for the most negative value.
uint64_t Magnitude(int64_t value) {
    return value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

// Callers ask for at most 4, giving 10^12, far inside 64 bits.
uint64_t Power1000(int thousands) {
    uint64_t power = 1;
    for (int i = 0; i < thousands; ++i)
        power *= 1000;
    return power;
}

// The texts are drawn every frame, so they are written with to_chars rather than a format parser.
char* WriteDigits(char* out, uint64_t value) {
    // The largest 64-bit value has 20 digits, so 20 bytes always hold the result.
    return std::to_chars(out, out + 20, value).ptr;
}

// Value must be below 1000; leading zeros stay, so 5 gives "005".
char* WriteThreeDigits(char* out, unsigned value) {
    out[0] = static_cast<char>('0' + value / 100);
    out[1] = static_cast<char>('0' + value / 10 % 10);
    out[2] = static_cast<char>('0' + value % 10);
    return out + 3;
}

// The groups of three digits below a trillion, the trillions and above as one run of digits (never cut
// to three), joined by commas when asked.
char* WriteGroups(char* out, uint64_t value, bool commas) {
    // Trace of 1234567: no trillions; group falls from 3 to 2, where 1234567 / 10^6 = 1 is written
    // bare, then ",234" and ",567" give "1,234,567". Zero ends with group 0 and writes "0".
    const uint64_t trillions = value / Power1000(4);
    int group = 3; // the highest group below the trillions that is written
    if (trillions != 0)
        out = WriteDigits(out, trillions);
    else {
        while (group > 0 && value / Power1000(group) == 0)
            --group;
        out = WriteDigits(out, value / Power1000(group) % 1000);
        --group;
    }
    // With trillions every lower group is written padded: 5000000000123 gives "5,000,000,000,123".
    for (; group >= 0; --group) {
        if (commas) *out++ = ',';
        out = WriteThreeDigits(out, static_cast<unsigned>(value / Power1000(group) % 1000));
    }
    return out;
}

} // namespace

void SetHitTestRecorder(HitTestRecorder recorder) {
    hitTestRecorder = recorder;
}

bool PointInRect(int x, int y, int left, int top, int width, int height) {
    if (hitTestRecorder) hitTestRecorder(left, top, width, height);
    // Inclusive at both ends: left 10 and width 5 accept x from 10 to 15, six pixels.
    return InsideInclusive(x, y, left, top, static_cast<int64_t>(left) + width,
                           static_cast<int64_t>(top) + height);
}

bool PointInRect(int x, int y, const HitRect& area) {
    return PointInRect(x, y, area.x, area.y, area.width, area.height);
}

bool PointInRectLTRB(int x, int y, int left, int top, int right, int bottom) {
    // The width and height given to the recorder are worked out in 64 bits and then narrowed back
    // to int.
    if (hitTestRecorder)
        hitTestRecorder(left, top, static_cast<int>(static_cast<int64_t>(right) - left),
                        static_cast<int>(static_cast<int64_t>(bottom) - top));
    return InsideInclusive(x, y, left, top, right, bottom);
}

bool PointInRectOffset(int x, int y, int left, int top, int width, int height, int dx, int dy) {
    if (hitTestRecorder)
        hitTestRecorder(static_cast<int>(static_cast<int64_t>(left) + dx),
                        static_cast<int>(static_cast<int64_t>(top) + dy), width, height);
    // Moving the point back by the offset tests the same thing as moving the rectangle by it,
    // which is what the recorder is shown.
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

// Trace of 300000000 cents with abbreviate: no cents, 3000000 dollars; at thousands 2 the count is
// 3 and nothing is left over, so the text is "$3 M". For $1,500,000 the millions leave 500000 over
// and the thousands count 1500 is not below 1000, so it is written in full as "$1,500,000".
char* FormatMoney(char* buffer, int64_t cents, bool abbreviate) {
    const uint64_t value = Magnitude(cents);
    const unsigned c = static_cast<unsigned>(value % 100);
    const uint64_t dollars = value / 100;
    char* out = buffer;
    if (cents < 0) *out++ = '-';
    *out++ = '$';
    if (c == 0 && abbreviate) {
        // Only an exact multiple of a power of a thousand gets the short form; the trillions are not
        // cut to three digits.
        static constexpr const char* Suffixes[] = {" K", " M", " B", " T"};
        for (int thousands = 4; thousands >= 1; --thousands) {
            const uint64_t unit = Power1000(thousands);
            const uint64_t count = dollars / unit;
            if (count != 0 && dollars % unit == 0 && (thousands == 4 || count < 1000)) {
                out = WriteDigits(out, count);
                // Copies the two suffix characters and their terminating zero, which ends the
                // text.
                std::memcpy(out, Suffixes[thousands - 1], 3);
                return buffer;
            }
        }
    }
    out = WriteGroups(out, dollars, true);
    // Cents always take two digits: 5 cents gives ".05".
    if (c != 0) {
        *out++ = '.';
        *out++ = static_cast<char>('0' + c / 10);
        *out++ = static_cast<char>('0' + c % 10);
    }
    *out = '\0';
    return buffer;
}

char* FormatNumber(char* buffer, int64_t value, bool commas) {
    char* out = buffer;
    if (value < 0) *out++ = '-';
    *WriteGroups(out, Magnitude(value), commas) = '\0';
    return buffer;
}

// A comma goes before each digit that has a multiple of three digits left after it; 1234567 has
// seven digits, so commas fall before the second and fifth, giving "1,234,567". Unlike
// FormatNumber, trillions are grouped as well.
char* FormatWithCommas(char* buffer, int64_t value) {
    char digits[kFormatBufferSize];
    const size_t count = static_cast<size_t>(WriteDigits(digits, Magnitude(value)) - digits);
    char* out = buffer;
    if (value < 0) *out++ = '-';
    for (size_t i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0) *out++ = ',';
        *out++ = digits[i];
    }
    *out = '\0';
    return buffer;
}

char* FormatClock(char* buffer, uint32_t ms) {
    // Hours are not capped at 24; 3725000 ms gives "1:02:05".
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
    // Days are checked before the plain hours case, so 90061 seconds gives "1d,1h:01m:01s".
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
    // Measures by seeking to the end and reading the position, then seeks back to where the file
    // was.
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
    // Both checks come before any write, so out is untouched on failure.
    if (out == nullptr || ticks > 0x7FFFFFFFFFFFFFFFull) return false;

    uint64_t ms = ticks / 10000;
    uint64_t days = ms / 86400000;
    uint64_t msOfDay = ms % 86400000;

    // Civil date from a day count, in 400-year eras of March-based years.
    // 1 January 1601 lies 584694 days after 1 March 0000.
    int64_t z = static_cast<int64_t>(days) + 584694;
    // Worked from tick 0: days 0, z 584694, era 4, dayOfEra 306, yearOfEra 0, monthIndex 10, day
    // 1, month 1, year 1601, that is 1 January 1601.
    int64_t era = z / 146097;
    int64_t dayOfEra = z - era * 146097;
    int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    int64_t monthIndex = (5 * dayOfYear + 2) / 153; // 0 = March
    int64_t day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    int64_t month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);

    // The largest accepted tick count lies some 29000 years after 1601, so the year always fits in
    // 16 bits.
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
