#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// A local date and time in 100-nanosecond ticks since 0001-01-01 00:00:00.
class DateTime {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMillisecond = 10'000;

    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks) : ticks(ticks) {}
    // Out-of-range parts give std::nullopt.
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, int millisecond = 0);
    static constexpr DateTime MinValue() { return DateTime(0); }
    static DateTime MaxValue();

    int64_t Ticks() const { return ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    // 1..366
    int DayOfYear() const;

    // Clamped to the representable range.
    DateTime AddSeconds(double seconds) const;
    // (this - other) in seconds.
    double SecondsSince(const DateTime& other) const;

    auto operator<=>(const DateTime&) const = default;

    // "MM/dd/yyyy HH:mm:ss", 24-hour clock, the same on every device, e.g. "12/25/2026 13:05:00".
    std::string ToString() const;
    // Parses exactly the form ToString writes; anything else gives std::nullopt.
    static std::optional<DateTime> Parse(const std::string& text);

private:
    int64_t ticks = 0;
};

}  // namespace engine
