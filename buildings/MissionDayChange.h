#pragma once

namespace game {

// How today's date stands to the date of the stored pair of missions.
enum class MissionDayChange {
    // The pair's own date, or a save that kept only the day of the year and shows today's.
    SameDay,
    // A later date: a new pair, every count and claim mark starts afresh.
    NewDay,
    // The clock shows an earlier date than the pair's: nothing is drawn or reopened.
    ClockBack,
};

}  // namespace game
