/*
 * Each format first deals with durations that are not above 0, then splits the rest into a Span
 * and prints the parts it needs. The formats differ in what becomes of whole days, which are added
 * to the hours, named, or dropped, and in whether units of 0 after the first are kept.
 */
#include <fmt/core.h>

#include <cmath>

#include "toolkit/time/TimeHelper.h"

namespace Utilities::Common::TimeHelper {
namespace {

struct Span {
    /// Throws `std::overflow_error` for more than can be counted in ticks.
    explicit Span(double totalSeconds) {
        // This comes before the rounding, as `llround` has no defined result for a value that does
        // not fit. Infinity ends here too.
        if (std::chrono::duration<double>(totalSeconds) > Ticks::max()) {
            throw std::overflow_error("the duration is too long");
        }
        // Rounding once, before the split, lets a carry reach every unit: 59.9996 seconds become
        // 60000 ms and show as "01:00". For 90061.25 seconds the parts are 1 day, 1 hour, 1
        // minute, 1 second and 250 ms.
        const std::int64_t total = std::llround(totalSeconds * 1000);
        milliseconds = total % 1000;
        seconds = total / 1000 % 60;
        minutes = total / 60'000 % 60;
        hours = total / 3'600'000 % 24;
        days = total / 86'400'000;
    }

    /// "01:05", or "05" without minutes.
    std::string Short() const {
        return minutes > 0 ? fmt::format("{:02}:{:02}", minutes, seconds)
                           : fmt::format("{:02}", seconds);
    }
    std::string Clock(std::int64_t shownHours) const {
        return fmt::format("{:02}:{:02}:{:02}", shownHours, minutes, seconds);
    }

    std::int64_t days;
    std::int64_t hours;
    std::int64_t minutes;
    std::int64_t seconds;
    std::int64_t milliseconds;
};

/// Also true for not-a-number.
bool IsEmpty(double seconds) {
    // Written as a negation because every comparison with not-a-number is false; `seconds <= 0`
    // would let it through to the rounding.
    return !(seconds > 0);
}

std::string Counted(std::int64_t count, std::string_view unit) {
    // Just counts above 1 take the plural, so 0 gives "0 Hour".
    return fmt::format("{} {}{}", count, unit, count > 1 ? "s" : "");
}

}  // namespace

std::string FormatHHMMss(double seconds, bool showFull) {
    if (IsEmpty(seconds)) return showFull ? "00:00:00" : "";
    const Span span(seconds);
    const std::int64_t hours = span.days * 24 + span.hours;
    return showFull || hours > 0 ? span.Clock(hours) : span.Short();
}

std::string FormatMMss(double seconds, bool showFull) {
    if (IsEmpty(seconds)) return showFull ? "00:00" : "";
    const Span span(seconds);
    // From one hour on, the hours go into the minutes even without `showFull`. Days do not: 25
    // hours show as "60:00".
    if (!showFull && span.hours == 0) return span.Short();
    return fmt::format("{:02}:{:02}", span.hours * 60 + span.minutes, span.seconds);
}

std::string FormatHHMMssMs(double seconds, bool showFull) {
    if (IsEmpty(seconds)) return showFull ? "00:00:00:000" : "";
    const Span span(seconds);
    // The milliseconds are there in either form: 65.25 seconds without `showFull` are "01:05:250".
    return fmt::format("{}:{:03}",
                       showFull || span.hours > 0 ? span.Clock(span.hours) : span.Short(),
                       span.milliseconds);
}

std::string FormatDayHHMMss(double seconds, bool showFull) {
    if (IsEmpty(seconds)) return "";
    const Span span(seconds);
    // Once there is a day the hours stay even at 0, as in "1 day 00:00:05". `showFull` brings in
    // the hours but no count of 0 days.
    if (span.days > 0) return Counted(span.days, "day") + " " + span.Clock(span.hours);
    if (showFull || span.hours > 0) return span.Clock(span.hours);
    // Unlike Short, this keeps minutes of 0: 5 seconds are "00:05".
    return fmt::format("{:02}:{:02}", span.minutes, span.seconds);
}

std::string FormatHMs(double seconds, bool showFull) {
    if (IsEmpty(seconds)) return "";
    const Span span(seconds);
    if (showFull || span.hours > 0) {
        return fmt::format("{}h{}m{}s", span.hours, span.minutes, span.seconds);
    }
    if (span.minutes > 0) return fmt::format("{}m{}s", span.minutes, span.seconds);
    return fmt::format("{}s", span.seconds);
}

std::string FormatHMsFull(double seconds, bool showFull) {
    if (IsEmpty(seconds)) return "";
    const Span span(seconds);
    std::string text;
    // Minutes and seconds of 0 are left out even between other units or with `showFull`, so 3605
    // seconds are "1 Hour 5 Seconds", where FormatHMs gives "1h0m5s".
    if (showFull || span.hours > 0) text += Counted(span.hours, "Hour") + " ";
    if (span.minutes > 0) text += Counted(span.minutes, "Minute") + " ";
    if (span.seconds > 0) text += Counted(span.seconds, "Second");
    return text;
}

}  // namespace Utilities::Common::TimeHelper
