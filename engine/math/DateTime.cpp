/*
 * Converts between a single tick count and calendar dates, with range-checked building, clamped
 * arithmetic and a fixed text form. FromParts checks its parts and goes through DaysFromCivil,
 * while the date getters and ToString go back through CivilFromDays. The clock getters need no
 * calendar and take remainders of the ticks. Parse checks the layout itself and leaves the ranges
 * to FromParts.
 */
#include "engine/math/DateTime.h"

#include <cmath>
#include <cstdio>

namespace engine {
namespace {
constexpr int64_t TicksPerDay = DateTime::TicksPerSecond * 86400;

bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}
// m must be 1..12, since it indexes the table; FromParts checks the month before it calls this.
int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}
// Days since 0001-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int y, int m, int d) {
    int64_t yy = y - 1;
    // Full years before y, plus their leap days. For 2000-03-01, yy is 1999: 729635 + 499 - 19 + 4
    // = 730119 days, then 60 for January and February, giving 730179.
    int64_t days = yy * 365 + yy / 4 - yy / 100 + yy / 400;
    for (int i = 1; i < m; ++i) days += DaysInMonth(y, i);
    return days + d - 1;
}
struct Civil {
    int year, month, day, dayOfYear;
};
Civil CivilFromDays(int64_t days) {
    // 400-year cycles hold 146097 days.
    int64_t n400 = days / 146097;
    int64_t rem = days % 146097;
    int64_t n100 = rem / 36524;
    // The last day of a 400-year cycle, rem 146096, divides to 4 because the fourth century is a
    // day longer. It belongs to that century, as December 31 of year 400.
    if (n100 == 4) n100 = 3;
    rem -= n100 * 36524;
    int64_t n4 = rem / 1461;
    rem -= n4 * 1461;
    int64_t n1 = rem / 365;
    // The same for the last day of a leap year, the 1461st of its four years, which would
    // otherwise fall into the next year.
    if (n1 == 4) n1 = 3;
    rem -= n1 * 365;
    int year = static_cast<int>(n400 * 400 + n100 * 100 + n4 * 4 + n1 + 1);
    int dayOfYear = static_cast<int>(rem) + 1;
    int month = 1;
    // Day 730179 arrives here with year 2000 and left 60; taking off 31 and 29 leaves 0 in month
    // 3, so March 1.
    int left = static_cast<int>(rem);
    while (left >= DaysInMonth(year, month)) left -= DaysInMonth(year, month++);
    return {year, month, left + 1, dayOfYear};
}
}  // namespace

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
    if (day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    if (millisecond < 0 || millisecond > 999) return std::nullopt;
    int64_t t = DaysFromCivil(year, month, day) * TicksPerDay;
    t += ((hour * 60 + minute) * 60 + second) * TicksPerSecond + millisecond * TicksPerMillisecond;
    return DateTime(t);
}

DateTime DateTime::MaxValue() {
    // The last tick before year 10000.
    return DateTime(DaysFromCivil(10000, 1, 1) * TicksPerDay - 1);
}

int DateTime::Year() const {
    return CivilFromDays(ticks / TicksPerDay).year;
}
int DateTime::Month() const {
    return CivilFromDays(ticks / TicksPerDay).month;
}
int DateTime::Day() const {
    return CivilFromDays(ticks / TicksPerDay).day;
}
int DateTime::DayOfYear() const {
    return CivilFromDays(ticks / TicksPerDay).dayOfYear;
}
int DateTime::Hour() const {
    // At 13:05:00 the day's remainder is 47100 seconds of ticks, and dividing by 3600 seconds of
    // ticks gives 13.
    return static_cast<int>(ticks % TicksPerDay / (3600 * TicksPerSecond));
}
int DateTime::Minute() const {
    return static_cast<int>(ticks % (3600 * TicksPerSecond) / (60 * TicksPerSecond));
}
int DateTime::Second() const {
    return static_cast<int>(ticks % (60 * TicksPerSecond) / TicksPerSecond);
}
int DateTime::Millisecond() const {
    return static_cast<int>(ticks % TicksPerSecond / TicksPerMillisecond);
}

DateTime DateTime::AddSeconds(double seconds) const {
    if (std::isnan(seconds)) return *this;
    // Summed as whole ticks: a double holds today's tick count only to the nearest 128 ticks.
    const int64_t maxTicks = MaxValue().ticks;
    // Rounds to whole milliseconds, so adding 0.0004 seconds changes nothing.
    double millis = std::round(seconds * 1000.0);
    // Checked before the cast below, since converting an infinite or too large double to int64_t
    // is undefined.
    if (millis >= static_cast<double>(maxTicks / TicksPerMillisecond)) return MaxValue();
    if (millis <= -static_cast<double>(maxTicks / TicksPerMillisecond)) return MinValue();
    int64_t delta = static_cast<int64_t>(millis) * TicksPerMillisecond;
    if (delta >= maxTicks - ticks) return MaxValue();
    if (delta <= -ticks) return MinValue();
    return DateTime(ticks + delta);
}

double DateTime::SecondsSince(const DateTime& other) const {
    // Subtracted as integers first, so short spans keep their single ticks.
    return static_cast<double>(ticks - other.ticks) / TicksPerSecond;
}

std::string DateTime::ToString() const {
    Civil c = CivilFromDays(ticks / TicksPerDay);
    char buf[32];
    // Fractions of a second are dropped, so Parse gives back the time cut to the whole second.
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", c.month, c.day, c.year, Hour(), Minute(),
                  Second());
    return buf;
}

std::optional<DateTime> DateTime::Parse(const std::string& text) {
    // The length must match first, because the loop indexes pattern by the text's position.
    if (text.size() != 19) return std::nullopt;
    static const char pattern[] = "dd/dd/dddd dd:dd:dd";
    for (size_t i = 0; i < text.size(); ++i) {
        bool digit = text[i] >= '0' && text[i] <= '9';
        if (pattern[i] == 'd' ? !digit : text[i] != pattern[i]) return std::nullopt;
    }
    auto num = [&](size_t at, size_t len) {
        int v = 0;
        for (size_t i = at; i < at + len; ++i) v = v * 10 + (text[i] - '0');
        return v;
    };
    // The text has the month first. "02/30/2026 10:00:00" fits the pattern but is refused by
    // FromParts.
    return FromParts(num(6, 4), num(0, 2), num(3, 2), num(11, 2), num(14, 2), num(17, 2));
}

}  // namespace engine
