/*
 * Reduces a time to its local day, moves by whole days or months and, where a wait is asked for,
 * measures the seconds to that midnight. The end of a day or month is the midnight that starts the
 * next one, so it lies just outside the period.
 */
#include <algorithm>
#include <limits>

#include "toolkit/time/TimeHelper.h"

namespace Utilities::Common::TimeHelper {
namespace {

using namespace std::chrono;

/// Sunday is 0.
int NumberOf(weekday day) {
    return static_cast<int>(day.c_encoding());
}

int WeekdayOf(DateTime time) {
    return NumberOf(weekday(DayOf(time)));
}

/// To the next midnight that comes `daysAfter` the start of such a day.
double SecondsTill(weekday day, int daysAfter, DateTime now) {
    // From a Wednesday (3), Friday (5) is 2 days ahead, while Monday (1) gives -2 and becomes 5.
    // The same weekday gives 0 and so a full week, but with `daysAfter` 1 it gives the coming
    // midnight. An invalid weekday also waits 7 days.
    int ahead = day.ok() ? NumberOf(day) + daysAfter - WeekdayOf(now) : 0;
    if (ahead <= 0) ahead += 7;
    return SecondsBetween(now, DayOf(now) + days(ahead));
}

}  // namespace

double GetSecondsTillMindNight(DateTime from) {
    return SecondsBetween(from, DayOf(LocalNow()) + days(1));
}

DateTime ConvertToLocalTime(DateTime timeInUtcPlus7) {
    return LocalFromUtc(timeInUtcPlus7 - 7h);
}

DateTime GetStartTimeOfWeekDay(DateTime date, weekday day) {
    // Wednesday the 10th moves by 1 - 3 days to Monday the 8th.
    const local_days monday = DayOf(date) + days(1 - WeekdayOf(date));
    // The ISO number runs from 1 for Monday to 7 for Sunday, so Sunday ends the week here although
    // it is 0 above.
    return monday + days(day.iso_encoding() - 1);
}

DateTime GetEndTimeOfWeekDay(DateTime date, weekday day) {
    return GetStartTimeOfWeekDay(date, day) + days(1);
}

DateTime GetStartTimeOfMonth(DateTime date) {
    const year_month_day day(DayOf(date));
    return MidnightOf(day.year() / day.month() / 1);
}

DateTime GetEndTimeOfMonth(DateTime date) {
    return PlusMonths(GetStartTimeOfMonth(date), 1);
}

double GetSecondsTillDayOfWeek(weekday day, DateTime now) {
    return SecondsTill(day, 0, now);
}

double GetSecondsTillEndDayOfWeek(weekday day, DateTime now) {
    return SecondsTill(day, 1, now);
}

int CalcTimeStepsPassed(std::int64_t passed, std::int64_t interval, std::int64_t& remainder) {
    remainder = interval;
    if (passed < 1) return 0;
    // 125 passed at an interval of 60 give 2 steps and a remainder of 5. An interval of 0 gives no
    // steps, and the remainder is all that has passed.
    const std::int64_t steps = interval == 0 ? 0 : passed / interval;
    remainder = passed - steps * interval;
    using Limits = std::numeric_limits<int>;
    // Only the returned count is limited; the remainder comes from the full one.
    return static_cast<int>(std::clamp<std::int64_t>(steps, Limits::min(), Limits::max()));
}

bool TryParse(std::string_view text, DateTime& time) {
    const std::optional<DateTime> parsed = ParseDateTime(text);
    time = parsed.value_or(kEarliestDateTime);
    return parsed.has_value();
}

}  // namespace Utilities::Common::TimeHelper
