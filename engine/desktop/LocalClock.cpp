/*
 * Splits the system time into local calendar parts plus milliseconds, falling back to MinValue if
 * they form no date.
 */
#include "engine/desktop/LocalClock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace engine {

DateTime LocalClock::Now() const {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm counts years from 1900 and months from 0; its seconds can reach 60 on a leap second, held
    // here at 59.
    auto parts = DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                     local.tm_min, std::min(local.tm_sec, 59), static_cast<int>(millis));
    return parts ? *parts : DateTime::MinValue();
}

}  // namespace engine
