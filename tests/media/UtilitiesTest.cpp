/*
 * Pins the text of the formatting helpers, for money, grouped numbers, clock times and durations,
 * with worked cases that include the int64 and uint32 extremes. It also covers the inclusive-edge
 * hit tests, the mouse position read back from scripted input, ReverseString, FileLength and the
 * conversion of 100-nanosecond file-time ticks into calendar parts. Each formatter writes into a
 * caller's buffer of kFormatBufferSize and returns text that the test compares.
 */
#include <cstdint>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "media/Utilities.h"
#include "tests/support/TestPlatform.h"

namespace {

std::string Money(int64_t cents, bool abbreviate) {
    // The returned text is copied into a std::string before the stack buffer goes out of scope.
    char buffer[kFormatBufferSize];
    return FormatMoney(buffer, cents, abbreviate);
}

TEST(FormatMoney, Examples) {
    constexpr int64_t kTrillionDollars = 100000000000000LL; // in cents
    struct Case {
        int64_t cents;
        bool abbreviate;
        const char* expected;
    };
    // With abbreviate set, the cases are consistent with one rule. The amount is abbreviated only
    // when it is a whole multiple of the largest unit it reaches. So $2,500, $1,001,000 and a
    // trillion plus one cent stay in full, while $1234 T stays abbreviated. Cents appear only when
    // nonzero.
    const Case cases[] = {
        {123456, false, "$1,234.56"},
        {250000, false, "$2,500"},
        {250000, true, "$2,500"},
        {5000000, true, "$50 K"},
        {5000000, false, "$50,000"},
        {100000000, true, "$1 M"},
        {100000000000LL, true, "$1 B"},
        {kTrillionDollars, true, "$1 T"},
        {kTrillionDollars, false, "$1,000,000,000,000"},
        {kTrillionDollars + 1, true, "$1,000,000,000,000.01"},
        {kTrillionDollars * 1234, true, "$1234 T"},
        {kTrillionDollars + 100000, true, "$1,000,000,001,000"},
        {-2500, false, "-$25"},
        {-5000000, true, "-$50 K"},
        {-123456, false, "-$1,234.56"},
        {0, false, "$0"},
        {0, true, "$0"},
        {5, false, "$0.05"},
        {100, true, "$1"},
        {100100000, true, "$1,001,000"},
        {1000000005, false, "$10,000,000.05"},
        {123456789012345LL, false, "$1,234,567,890,123.45"},
        {INT64_MAX, false, "$92233,720,368,547,758.07"},
        {INT64_MIN, false, "-$92233,720,368,547,758.08"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Money(c.cents, c.abbreviate), c.expected) << c.cents;
}

TEST(FormatNumber, GroupsWithAndWithoutCommas) {
    struct Case {
        int64_t value;
        const char* withCommas;
        const char* without;
    };
    // The 5000000000000000 case shows FormatNumber writing at most four commas, leaving the
    // highest digits ungrouped.
    const Case cases[] = {
        {0, "0", "0"},
        {5, "5", "5"},
        {999, "999", "999"},
        {1000, "1,000", "1000"},
        {1234567, "1,234,567", "1234567"},
        {1000000007, "1,000,000,007", "1000000007"},
        {1234567890123LL, "1,234,567,890,123", "1234567890123"},
        {5000000000000000LL, "5000,000,000,000,000", "5000000000000000"},
        {-1234, "-1,234", "-1234"},
    };
    char buffer[kFormatBufferSize];
    for (const Case& c : cases) {
        EXPECT_STREQ(FormatNumber(buffer, c.value, true), c.withCommas);
        EXPECT_STREQ(FormatNumber(buffer, c.value, false), c.without);
    }
}

TEST(FormatWithCommas, CommaEveryThreeDigits) {
    struct Case {
        int64_t value;
        const char* expected;
    };
    // Unlike FormatNumber, FormatWithCommas groups every digit, and INT64_MIN, whose magnitude has
    // no positive int64, still comes out whole.
    const Case cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {1234567, "1,234,567"},
        {-1234567, "-1,234,567"},
        {-12, "-12"},
        {2147483647, "2,147,483,647"},
        {INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    char buffer[kFormatBufferSize];
    for (const Case& c : cases)
        EXPECT_STREQ(FormatWithCommas(buffer, c.value), c.expected);
}

TEST(FormatClockAndDuration, Examples) {
    char buffer[kFormatBufferSize];
    struct ClockCase {
        uint32_t ms;
        const char* expected;
    };
    // Milliseconds are truncated, not rounded, so 59999 is 0:59. Hours appear only from 3600000
    // upward and are never folded into days: UINT32_MAX ms is 4294967 s, which is 1193 h, 2 min
    // and 47 s.
    const ClockCase clocks[] = {
        {0, "0:00"},          {65000, "1:05"},    {59999, "0:59"},
        {3725000, "1:02:05"}, {3599999, "59:59"}, {UINT32_MAX, "1193:02:47"},
    };
    for (const ClockCase& c : clocks)
        EXPECT_STREQ(FormatClock(buffer, c.ms), c.expected) << c.ms;

    struct DurationCase {
        uint32_t seconds;
        const char* expected;
    };
    // Seconds alone are padded to two characters with a space. UINT32_MAX seconds is 49710 days
    // (4294944000 s) plus 23295 s, which makes 6 h, 28 min and 15 s.
    const DurationCase durations[] = {
        {0, " 0s"},
        {7, " 7s"},
        {59, "59s"},
        {60, "1m:00s"},
        {125, "2m:05s"},
        {3599, "59m:59s"},
        {3600, "1h:00m:00s"},
        {86399, "23h:59m:59s"},
        {86400, "1d,0h:00m:00s"},
        {90061, "1d,1h:01m:01s"},
        {UINT32_MAX, "49710d,6h:28m:15s"},
    };
    for (const DurationCase& c : durations)
        EXPECT_STREQ(FormatDuration(buffer, c.seconds), c.expected) << c.seconds;
}

TEST(HitTests, EdgesAreInside) {
    struct Case {
        int x, y;
        bool expected;
    };
    // Rectangle at (10, 10), 100 wide and 40 high: x 10..110, y 10..50 inclusive.
    const Case cases[] = {
        {110, 50, true}, {111, 50, false}, {10, 10, true}, {9, 10, false},
        {10, 9, false},  {60, 51, false},  {60, 30, true},
    };
    // Edges are inclusive, so a width of 100 spans 101 columns. The offset variant gets the same
    // answers when the point is shifted by the same (5, -3).
    for (const Case& c : cases) {
        EXPECT_EQ(PointInRect(c.x, c.y, 10, 10, 100, 40), c.expected) << c.x << "," << c.y;
        EXPECT_EQ(PointInRect(c.x, c.y, HitRect{10, 10, 100, 40}), c.expected) << c.x << "," << c.y;
        EXPECT_EQ(PointInRectLTRB(c.x, c.y, 10, 10, 110, 50), c.expected) << c.x << "," << c.y;
        EXPECT_EQ(PointInRectOffset(c.x + 5, c.y - 3, 10, 10, 100, 40, 5, -3), c.expected)
            << c.x << "," << c.y;
    }
    // With the left edge at INT32_MAX - 1 and a width of 10, left plus width is past INT32_MAX,
    // yet the point at INT32_MAX must still count as inside.
    EXPECT_FALSE(PointInRect(INT32_MAX, 0, INT32_MAX - 1, 0, 0, 0));
    EXPECT_TRUE(PointInRect(INT32_MAX, 0, INT32_MAX - 1, 0, 10, 0));
}

TEST(HitTests, RectsTouch) {
    struct Case {
        int x1, y1, w1, h1, x2, y2, w2, h2;
        bool expected;
    };
    // Shared edges count as touching. A second rectangle spanning y 0 to 19 misses one starting at
    // 20, and a height of 20 reaches it.
    const Case cases[] = {
        {0, 0, 10, 10, 10, 0, 5, 5, true},    // touching on the right edge
        {10, 0, 5, 5, 0, 0, 10, 10, true},    // the same, the other way round
        {0, 0, 10, 10, 11, 0, 5, 5, false},   // one pixel apart
        {0, 0, 10, 10, 0, 10, 5, 5, true},    // touching below
        {0, 20, 10, 10, 0, 0, 10, 19, false}, // one pixel above
        {0, 20, 10, 10, 0, 0, 10, 20, true},  {5, 5, 2, 2, 0, 0, 20, 20, true}, // inside
        {0, 7, 10, 10, 30, 7, 5, 5, false},                                     // equal tops, apart sideways
    };
    for (const Case& c : cases)
        EXPECT_EQ(RectsTouch(c.x1, c.y1, c.w1, c.h1, c.x2, c.y2, c.w2, c.h2), c.expected)
            << c.x1 << "," << c.y1 << " / " << c.x2 << "," << c.y2;
}

TEST(Mouse, ReadsTheInputRecord) {
    HeadlessPlatform platform;
    // Moves are queued until PumpAll delivers them; only then do the mouse getters see the new
    // position.
    ScriptedInput::Move(123, 456);
    ScriptedInput::PumpAll();
    Point p = GetMousePosition();
    EXPECT_EQ(p.x, 123);
    EXPECT_EQ(p.y, 456);
    EXPECT_EQ(GetMouseX(), 123);
    EXPECT_EQ(GetMouseY(), 456);
}

TEST(SmallUtilities, ReverseAndFileLength) {
    char text[] = "abcde";
    // Reverses in place and returns the same buffer; the empty string comes back empty.
    EXPECT_STREQ(ReverseString(text), "edcba");
    char empty[] = "";
    EXPECT_STREQ(ReverseString(empty), "");

    FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    std::fputs("0123456789", file);
    std::fseek(file, 3, SEEK_SET);
    EXPECT_EQ(FileLength(file), 10);
    // FileLength must measure the whole file and put the position back where it was.
    EXPECT_EQ(std::ftell(file), 3);
    std::fclose(file);
}

TEST(SmallUtilities, FileTimeToCalendar) {
    struct Case {
        uint64_t ticks;
        SystemTime expected;
    };
    // Ticks count 100 ns from 1601-01-01, a Monday. The day of the week counts from 0 for Sunday,
    // so Monday is 1, Thursday 4 and Tuesday 2. Milliseconds become ticks by multiplying by 10000.
    const Case cases[] = {
        {0, {1601, 1, 1, 1, 0, 0, 0, 0}},
        // 1970-01-01 00:00:00, a Thursday.
        {116444736000000000ull, {1970, 1, 4, 1, 0, 0, 0, 0}},
        // 2000-02-29 13:45:30.250, a Tuesday.
        {116444736000000000ull + 951831930250ull * 10000, {2000, 2, 2, 29, 13, 45, 30, 250}},
        // 2024-12-31 23:59:59.999, a Tuesday.
        {116444736000000000ull + 1735689599999ull * 10000, {2024, 12, 2, 31, 23, 59, 59, 999}},
    };
    for (const Case& c : cases) {
        SystemTime t;
        // The 64-bit tick count is passed as its low and high 32-bit halves.
        ASSERT_TRUE(FileTimeToSystemTimeParts(&t, static_cast<uint32_t>(c.ticks),
                                              static_cast<uint32_t>(c.ticks >> 32)));
        EXPECT_EQ(t.year, c.expected.year);
        EXPECT_EQ(t.month, c.expected.month);
        EXPECT_EQ(t.dayOfWeek, c.expected.dayOfWeek);
        EXPECT_EQ(t.day, c.expected.day);
        EXPECT_EQ(t.hour, c.expected.hour);
        EXPECT_EQ(t.minute, c.expected.minute);
        EXPECT_EQ(t.second, c.expected.second);
        EXPECT_EQ(t.milliseconds, c.expected.milliseconds);
    }
    SystemTime t;
    // A tick count with the top bit of the high half set is rejected, with false returned.
    EXPECT_FALSE(FileTimeToSystemTimeParts(&t, 0, 0x80000000u));
}

} // namespace
