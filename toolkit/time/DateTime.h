#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace Utilities {

/// 100 nanoseconds.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
/// A calendar date and time, as a rule in the device's time zone.
using DateTime = std::chrono::local_time<Ticks>;

constexpr DateTime MidnightOf(const std::chrono::year_month_day& date) {
    return std::chrono::local_days(date);
}
inline constexpr DateTime kEarliestDateTime = MidnightOf(std::chrono::year(1) / 1 / 1);

inline std::chrono::local_days DayOf(DateTime time) {
    return std::chrono::floor<std::chrono::days>(time);
}
inline double SecondsBetween(DateTime from, DateTime to) {
    return std::chrono::duration<double>(to - from).count();
}

/// By the device's clock.
DateTime LocalNow();
DateTime LocalFromUtc(DateTime utc);

/// Both throw `std::out_of_range` for a result outside the years 1 to 9999.
DateTime Plus(DateTime time, std::chrono::seconds amount);
/// A day that the new month does not have becomes its last.
DateTime PlusMonths(DateTime time, std::int64_t months);

/// "MM/dd/yyyy HH:mm:ss".
std::string FormatDateTime(DateTime time);
/// "MM/dd/yyyy HH:mm", then perhaps ":ss", then perhaps " AM" or " PM", then perhaps an offset such
/// as " +07:00", from which it is converted to local time. Nothing for any other text.
std::optional<DateTime> ParseDateTime(std::string_view text);

}  // namespace Utilities
