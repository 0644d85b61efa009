/*
 * Checks the calendar type DateTime: its fixed text form, the validity of dates, leap years, tick
 * counts and arithmetic. Many tests make their values through At, which wraps FromParts, so text
 * and calendar checks rest on the same construction. Tables hold the accepted and rejected texts,
 * and one test walks day by day over a century to catch errors at month and year ends.
 */
#include "engine/math/DateTime.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/TestNames.h"

namespace {
using engine::DateTime;

// Builds a date that the test takes to be valid. The check is non-fatal, since a fatal one can't
// be used in a function that returns a value; on failure the test goes on with a default DateTime.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    auto t = DateTime::FromParts(y, mo, d, h, mi, s, ms);
    EXPECT_TRUE(t) << y << "-" << mo << "-" << d;
    return t.value_or(DateTime{});
}

struct TextCase {
    int year, month, day, hour, minute, second;
    const char* text;
};

class DateTimeText : public ::testing::TestWithParam<TextCase> {};

TEST_P(DateTimeText, FormatsAndParsesTheFixedForm) {
    const TextCase& c = GetParam();
    DateTime t = At(c.year, c.month, c.day, c.hour, c.minute, c.second);
    EXPECT_EQ(t.ToString(), c.text);
    auto parsed = DateTime::Parse(c.text);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, t);
}

// {2026, 1, 2} shows that the month comes first, year 1 shows the padding to four digits, and 29
// February is taken from the leap years 2024 and 2000.
INSTANTIATE_TEST_SUITE_P(DateTime, DateTimeText,
                         ::testing::Values(TextCase{2026, 12, 25, 13, 5, 0, "12/25/2026 13:05:00"},
                                           TextCase{2026, 1, 2, 3, 4, 5, "01/02/2026 03:04:05"},
                                           TextCase{2024, 2, 29, 23, 59, 59, "02/29/2024 23:59:59"},
                                           TextCase{2000, 2, 29, 0, 0, 0, "02/29/2000 00:00:00"},
                                           TextCase{1, 1, 1, 0, 0, 0, "01/01/0001 00:00:00"},
                                           TextCase{9999, 12, 31, 23, 59, 59, "12/31/9999 23:59:59"}),
                         [](const auto& info) {
                             const TextCase& c = info.param;
                             // Test names allow no slashes, colons or spaces, so the name is built
                             // from the numbers: the first case ends in Y2026_M12_D25_13h5m0s.
                             return "Y" + std::to_string(c.year) + "_M" + std::to_string(c.month) + "_D" +
                                    std::to_string(c.day) + "_" + std::to_string(c.hour) + "h" +
                                    std::to_string(c.minute) + "m" + std::to_string(c.second) + "s";
                         });

TEST(DateTime, FormattingDropsTheMilliseconds) {
    // 999 milliseconds are cut off, not rounded up to 12:00:01, so they don't survive a trip
    // through text.
    EXPECT_EQ(At(2026, 6, 15, 12, 0, 0, 999).ToString(), "06/15/2026 12:00:00");
}

struct BadText {
    const char* name;
    const char* text;
};

class DateTimeBadText : public ::testing::TestWithParam<BadText> {};

TEST_P(DateTimeBadText, IsRejected) {
    EXPECT_FALSE(DateTime::Parse(GetParam().text)) << GetParam().text;
}

// Besides impossible dates and times, the list holds texts a lenient number reader would take,
// such as +2 for a month or a one-digit hour. Spaces at either end are refused too.
INSTANTIATE_TEST_SUITE_P(
    DateTime, DateTimeBadText,
    ::testing::Values(
        BadText{"Empty", ""}, BadText{"Garbage", "garbage"}, BadText{"Month13", "13/01/2026 00:00:00"},
        BadText{"Month0", "00/10/2026 00:00:00"}, BadText{"Feb29InACommonYear", "02/29/2023 12:00:00"},
        BadText{"Feb29In1900", "02/29/1900 12:00:00"}, BadText{"April31", "04/31/2026 12:00:00"},
        BadText{"Hour24", "12/25/2026 24:00:00"}, BadText{"Minute60", "12/25/2026 13:60:00"},
        BadText{"Second60", "12/25/2026 13:05:60"}, BadText{"Year0", "12/25/0000 13:05:00"},
        BadText{"DashedDate", "2026-12-25 13:05:00"}, BadText{"TInsteadOfSpace", "12/25/2026T13:05:00"},
        BadText{"OneDigitHour", "12/25/2026 1:05:00"}, BadText{"OneDigitMonth", "1/25/2026 13:05:00"},
        BadText{"TrailingSpace", "12/25/2026 13:05:00 "}, BadText{"LeadingSpace", " 12/25/2026 13:05:00"},
        BadText{"NoSeconds", "12/25/2026 13:05"}, BadText{"PlusSign", "+2/25/2026 13:05:00"},
        BadText{"LetterInSeconds", "12/25/2026 13:05:0x"}),
    testnames::ByName{});

TEST(DateTime, LeapYearsFollowTheGregorianRules) {
    struct Case {
        int year;
        bool leap;
    };
    // Centuries are leap years only when divisible by 400: 2000 and 1600 are, 2100 and 1900
    // aren't.
    const Case cases[] = {{2024, true},  {2023, false}, {2100, false}, {2000, true},
                          {1900, false}, {1600, true},  {4, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(DateTime::FromParts(c.year, 2, 29).has_value(), c.leap) << c.year;
        EXPECT_EQ(At(c.year, 12, 31).DayOfYear(), c.leap ? 366 : 365) << c.year;
    }
}

TEST(DateTime, DayOfYearCountsFromTheFirstOfJanuary) {
    struct Case {
        int year, month, day, dayOfYear;
    };
    // 1 March is day 31 + 28 + 1 = 60, or 61 after a leap February.
    const Case cases[] = {
        {2026, 1, 1, 1}, {2026, 2, 1, 32}, {2026, 3, 1, 60}, {2024, 3, 1, 61}, {2026, 12, 31, 365}};
    for (const Case& c : cases) EXPECT_EQ(At(c.year, c.month, c.day).DayOfYear(), c.dayOfYear);
}

TEST(DateTime, EveryDayReadsBackTheDateItWasMadeFrom) {
    // The span includes February 2000, which has 29 days, and February 2100, which has 28.
    DateTime day = At(1999, 12, 1);
    DateTime end = At(2101, 3, 1);
    int previousDayOfYear = day.DayOfYear() - 1;
    for (; day < end; day = day.AddSeconds(86400)) {
        auto again = DateTime::FromParts(day.Year(), day.Month(), day.Day());
        ASSERT_TRUE(again) << day.ToString();
        ASSERT_EQ(*again, day) << day.ToString();
        int doy = day.DayOfYear();
        // The count either grows by one or starts again at 1 in a new year.
        ASSERT_TRUE(doy == previousDayOfYear + 1 || doy == 1) << day.ToString();
        previousDayOfYear = doy;
    }
}

TEST(DateTime, TicksCountHundredsOfNanosecondsSinceYearOne) {
    EXPECT_EQ(DateTime::MinValue().Ticks(), 0);
    EXPECT_EQ(At(1970, 1, 1).Ticks(), 621355968000000000LL);
    EXPECT_EQ(At(2000, 1, 1).Ticks(), 630822816000000000LL);
    // One second is 10,000,000 ticks and 5 milliseconds are 50,000, which makes 10,050,000.
    EXPECT_EQ(At(2000, 1, 1, 0, 0, 1, 5).Ticks(), 630822816000000000LL + 10'050'000);
    EXPECT_EQ(DateTime::MaxValue().Ticks(), 3155378975999999999LL);
}

TEST(DateTime, PartsReadBack) {
    DateTime t = At(2026, 7, 9, 18, 45, 30, 123);
    EXPECT_EQ(t.Year(), 2026);
    EXPECT_EQ(t.Month(), 7);
    EXPECT_EQ(t.Day(), 9);
    EXPECT_EQ(t.Hour(), 18);
    EXPECT_EQ(t.Minute(), 45);
    EXPECT_EQ(t.Second(), 30);
    EXPECT_EQ(t.Millisecond(), 123);
}

TEST(DateTime, ArithmeticAndComparison) {
    DateTime t = At(2026, 12, 31, 23, 59, 30);
    DateTime later = t.AddSeconds(45);
    EXPECT_EQ(later.ToString(), "01/01/2027 00:00:15");
    EXPECT_EQ(later.SecondsSince(t), 45.0);
    EXPECT_EQ(t.SecondsSince(later), -45.0);
    EXPECT_LT(t, later);
    // Sums outside the range stop at the first or last value instead of overflowing.
    EXPECT_EQ(t.AddSeconds(-1e18), DateTime::MinValue());
    EXPECT_EQ(t.AddSeconds(1e18), DateTime::MaxValue());
    // Added seconds are rounded to whole milliseconds: 0.4 ms becomes 0 and 2.6 ms becomes 3.
    EXPECT_EQ(t.AddSeconds(0.0004), t);
    EXPECT_EQ(t.AddSeconds(0.0026).Millisecond(), 3);
    EXPECT_EQ(t.AddSeconds(0.5).Millisecond(), 500);
    EXPECT_EQ(t.AddSeconds(0.001).SecondsSince(t), 0.001);
}

}  // namespace
