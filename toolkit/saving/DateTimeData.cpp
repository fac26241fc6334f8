#include "toolkit/saving/DateTimeData.h"

#include "engine/core/Log.h"

namespace Utilities {

std::optional<DateTime> DateTimeData::GetSavedValue() {
    const std::string text = GetStringValue().value_or("");
    if (text.empty()) return mDefaultValue;
    if (const auto value = ParseDateTime(text)) return value;
    Engine::Log::Error("can not parse key {} with value {} to DateTime", Key(), text);
    return mDefaultValue;
}

OptionalText DateTimeData::ToText() const {
    return mValue ? FormatDateTime(*mValue) : "";
}

void DateTimeData::AddYears(int years) {
    MoveByMonths(std::chrono::months(std::chrono::years(years)).count());
}

void DateTimeData::AddMonths(int months) {
    MoveByMonths(months);
}

void DateTimeData::AddDays(int days) {
    MoveBy(std::chrono::days(days));
}

void DateTimeData::AddHours(int hours) {
    MoveBy(std::chrono::hours(hours));
}

void DateTimeData::AddMinutes(int minutes) {
    MoveBy(std::chrono::minutes(minutes));
}

void DateTimeData::AddSeconds(int seconds) {
    MoveBy(std::chrono::seconds(seconds));
}

void DateTimeData::MoveByMonths(std::int64_t months) {
    if (!mValue) return;
    mValue = PlusMonths(*mValue, months);
    mChanged = true;
}

void DateTimeData::MoveBy(std::chrono::seconds time) {
    if (!mValue) return;
    mValue = Plus(*mValue, time);
    mChanged = true;
}

}  // namespace Utilities
