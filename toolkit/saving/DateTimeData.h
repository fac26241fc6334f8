#pragma once

#include "toolkit/saving/ValueData.h"
#include "toolkit/time/DateTime.h"

namespace Utilities {

/// A saved date and time, to the second, or none. None is stored as the empty text, which loads
/// as the default.
class DateTimeData final : public ValueData<std::optional<DateTime>> {
public:
    using ValueData::ValueData;

    std::optional<DateTime> GetSavedValue() override;
    bool IsNullOrEmpty() const { return !mValue; }

    /// Without a value these do nothing. Leaving the years 1 to 9999 throws `std::out_of_range`.
    void AddYears(int years);
    void AddMonths(int months);
    void AddDays(int days);
    void AddHours(int hours);
    void AddMinutes(int minutes);
    void AddSeconds(int seconds);

private:
    OptionalText ToText() const override;
    void MoveByMonths(std::int64_t months);
    void MoveBy(std::chrono::seconds time);
};

}  // namespace Utilities
