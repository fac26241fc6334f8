#include "toolkit/time/DateTime.h"

#include <fmt/core.h>

#include <ctime>
#include <regex>

#include "engine/core/Time.h"

namespace Utilities {
namespace {

using namespace std::chrono;

constexpr int kLastYear = 9999;
constexpr DateTime kEndOfTime = MidnightOf(year(kLastYear + 1) / 1 / 1);
constexpr size_t kLongestText = std::string_view("MM/dd/yyyy hh:mm:ss tt +hh:mm").size();
constexpr hours kLargestOffset{14};

[[noreturn]] void ThrowOutsideCalendar() {
    throw std::out_of_range("the date would lie outside the calendar");
}

}  // namespace

DateTime LocalNow() {
    return LocalFromUtc(DateTime(floor<Ticks>(Engine::Time::Wall().time_since_epoch())));
}

DateTime LocalFromUtc(DateTime utc) {
    const std::time_t moment = floor<seconds>(utc.time_since_epoch()).count();
    std::tm local{};
    localtime_r(&moment, &local);
    return utc + seconds(local.tm_gmtoff);
}

DateTime Plus(DateTime time, seconds amount) {
    const duration<double> exact = amount;
    if (exact < kEarliestDateTime - time || exact >= kEndOfTime - time) ThrowOutsideCalendar();
    return time + amount;
}

DateTime PlusMonths(DateTime time, std::int64_t count) {
    const year_month_day date(DayOf(time));
    const std::int64_t total = int{date.year()} * 12 + (int(unsigned{date.month()}) - 1) + count;
    if (total / 12 < 1 || total / 12 > kLastYear) ThrowOutsideCalendar();
    const year_month month = date.year() / date.month() + months(count);
    return MidnightOf(month / std::min(date.day(), (month / last).day())) + (time - DayOf(time));
}

std::string FormatDateTime(DateTime time) {
    const year_month_day date(DayOf(time));
    const hh_mm_ss clock(time - DayOf(time));
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", unsigned{date.month()},
                       unsigned{date.day()}, int{date.year()}, clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count());
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
    enum Group { Month = 1, Day, Year, Hour, Minute, Second, Half, Sign, ZoneHour, ZoneMinute };
    static const std::regex kPattern(R"((\d\d)/(\d\d)/(\d{4}) ([01]\d|2[0-3]):([0-5]\d))"
                                     R"((?::([0-5]\d)(?: ([AP])M(?: ([-+])(\d\d?):([0-5]\d))?)?)?)",
                                     std::regex::icase);
    std::cmatch match;
    if (text.size() > kLongestText) return std::nullopt;
    if (!std::regex_match(text.begin(), text.end(), match, kPattern)) return std::nullopt;
    const auto number = [&](Group group) {
        return match[group].matched ? std::stoi(match[group]) : 0;
    };

    const year_month_day date = year(number(Year)) / number(Month) / number(Day);
    if (!date.ok() || number(Year) < 1) return std::nullopt;
    hours hour(number(Hour));
    if (match[Half].matched) {
        if (hour < 1h || hour > 12h) return std::nullopt;
        hour = make24(hour, std::toupper(*match[Half].first) == 'P');
    }
    const DateTime time =
        MidnightOf(date) + hour + minutes(number(Minute)) + seconds(number(Second));
    if (!match[Sign].matched) return time;

    const minutes offset = hours(number(ZoneHour)) + minutes(number(ZoneMinute));
    if (offset > kLargestOffset) return std::nullopt;
    return LocalFromUtc(match[Sign] == "-" ? time + offset : time - offset);
}

}  // namespace Utilities
