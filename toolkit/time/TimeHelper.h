#pragma once

#include "engine/core/Callback.h"
#include "toolkit/time/DateTime.h"

namespace Utilities::Common {

namespace TimeHelper {

// Durations (TimeHelperFormats.cpp). Without `showFull`, leading units that are 0 are left out, and
// a duration that is not above 0 is the empty text.

/// "25:01:01"
std::string FormatHHMMss(double seconds, bool showFull);
/// "62:05", without whole days.
std::string FormatMMss(double seconds, bool showFull);
/// "00:01:05:250", without whole days.
std::string FormatHHMMssMs(double seconds, bool showFull);
/// "1 day 01:01:01"
std::string FormatDayHHMMss(double seconds, bool showFull);
/// "1h0m5s", without whole days.
std::string FormatHMs(double seconds, bool showFull);
/// "1 Hour 2 Minutes 5 Seconds", without whole days.
std::string FormatHMsFull(double seconds, bool showFull);

// The calendar (TimeHelperCalendar.cpp).

/// To the coming midnight by the device's clock, whatever day `from` is on.
double GetSecondsTillMindNight(DateTime from);
DateTime ConvertToLocalTime(DateTime timeInUtcPlus7);
/// In the week from Monday to Sunday that the date lies in; for a Sunday, in the week after.
DateTime GetStartTimeOfWeekDay(DateTime date, std::chrono::weekday day);
DateTime GetEndTimeOfWeekDay(DateTime date, std::chrono::weekday day);
DateTime GetStartTimeOfMonth(DateTime date);
DateTime GetEndTimeOfMonth(DateTime date);
/// To the start of the next such day after today.
double GetSecondsTillDayOfWeek(std::chrono::weekday day, DateTime now);
/// To the end of the next such day, which may be today.
double GetSecondsTillEndDayOfWeek(std::chrono::weekday day, DateTime now);
/// The whole intervals in the time passed. When none has passed, the remainder is the interval.
int CalcTimeStepsPassed(std::int64_t passed, std::int64_t interval, std::int64_t& remainder);
/// As `ParseDateTime`; on failure the time is the earliest there is.
bool TryParse(std::string_view text, DateTime& time);

// The server clock (TimeHelperServer.cpp).

/// A URL that answers a POST with the date and time. It is empty at first, and every check fails.
void SetServerAddress(std::string url);
/// Asks the server, and later says whether that set the clock. While a request is under way it
/// does nothing at all.
void CheckServerTime(Engine::Callback<void(bool)> callback);
/// The server's last answer, moved on by the time since; nothing before there is one.
std::optional<DateTime> GetServerTime();

}  // namespace TimeHelper

namespace TimeExtension {

inline constexpr DateTime Epoch = MidnightOf(std::chrono::year(1970) / 1 / 1);

/// Unix seconds, with the value taken as UTC.
inline std::int64_t ConvertToTimestamp(DateTime value) {
    return std::chrono::duration_cast<std::chrono::seconds>(value - Epoch).count();
}

}  // namespace TimeExtension
}  // namespace Utilities::Common
