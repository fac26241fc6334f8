/*
 * Turns numbers, money and durations into display text, and money text back into a number. The
 * overloads for doubles first cut the value to an integer that saturates, then share the integer
 * path. Money and time are computed in 64 bits.
 */
#include "framework/helpers/EzText.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/Strings.h"

namespace Kavo::Ez {

namespace {

using Engine::Strings::BeginsCharacter;

/// Cut towards zero; it saturates, and is 0 for not-a-number.
template <class Integer>
Integer Truncate(double value) {
    using Limits = std::numeric_limits<Integer>;
    // Not-a-number fails both comparisons below, and casting it to an integer would be undefined.
    if (std::isnan(value)) return 0;
    // The largest 64-bit integer rounds up to 2^63 as a double, so equality must saturate too, or
    // the cast would overflow.
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Integer>(value);
}

// Expects an amount of zero or more. 1234567 splits into 1234 and 567, then 1234 into 1 and 234,
// which gives "1,234,567".
std::string Grouped(std::int64_t amount) {
    if (amount < 1000) return std::to_string(amount);
    return fmt::format("{},{:03}", Grouped(amount / 1000), amount % 1000);
}

}  // namespace

std::string ToString(int value, int n) {
    // Adds a leading 1 and cuts it off again: 7 with `n` = 3 becomes 1007, then "007". The value
    // must lie from 0 to below 10^`n`.
    return fmt::format("{:.0f}", value + std::pow(10.0, n)).substr(1);
}

bool IsUnicode(std::string_view str) {
    return std::ranges::all_of(str, [](unsigned char byte) { return byte < 0x80; });
}

std::string StringShorten(std::string_view value, int len) {
    // Counts characters rather than bytes, so that a multi-byte character is neither counted twice
    // nor split.
    if (std::ranges::count_if(value, BeginsCharacter) <= std::max(len, 0)) {
        return std::string(value);
    }
    size_t end = 0;
    // Stops at the first byte of character number `len`, which exists as the text has more than
    // that. "abcdef" with 4 stops at index 3 and gives "abc..."; a `len` of 0 or less gives just
    // "...".
    for (int begun = 0; !BeginsCharacter(value[end]) || ++begun < len;) ++end;
    return fmt::format("{}...", value.substr(0, end));
}

std::string ConvertMoney(int value, bool KM, bool change) {
    constexpr std::int64_t kLongestInFull = 10'000;
    constexpr std::pair<std::int64_t, char> kUnits[] = {
        {1'000'000'000, 'B'}, {1'000'000, 'M'}, {1'000, 'K'}};

    const std::string sign = !change ? "" : value < 0 ? "-" : "+";
    // Widened first, as the lowest int has no positive counterpart in 32 bits.
    const std::int64_t amount = std::abs(std::int64_t{value});
    for (const auto& [unit, suffix] : kUnits) {
        if (!KM || amount <= kLongestInFull || amount < unit) continue;
        // The decimal is cut, not rounded: 12,399 has a remainder of 399, and 3990 / 1000 gives 3,
        // so "12.3K".
        return fmt::format("{}{}.{}{}", sign, amount / unit, amount % unit * 10 / unit, suffix);
    }
    return sign + Grouped(amount);
}

std::string ConvertMoney(double value, bool KM, bool change) {
    return ConvertMoney(Truncate<int>(value), KM, change);
}

int GetMoneyValue(std::string_view str) {
    std::string digits(str);
    std::erase_if(digits,
                  [](char c) { return std::string_view("., +-").find(c) != std::string::npos; });
    int value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // An empty or too large number sets the error, while a leftover such as the K in "12K" shows
    // as an early stop.
    if (error != std::errc() || stop != end) {
        throw std::invalid_argument(fmt::format("\"{}\" is not an amount of money", str));
    }
    return value;
}

std::string ConvertTime(std::int64_t value, bool h, bool d) {
    const std::int64_t seconds = std::max<std::int64_t>(value, 0);
    const std::int64_t minutes = seconds / 60;
    const std::int64_t hours = minutes / 60;
    if (d) {
        return fmt::format("{}D {:02}:{:02}:{:02}", hours / 24, hours % 24, minutes % 60,
                           seconds % 60);
    }
    if (h) return fmt::format("{:02}:{:02}:{:02}", hours, minutes % 60, seconds % 60);
    // The minutes are not wrapped at 60 here, so 3,661 seconds read "61:01".
    return fmt::format("{:02}:{:02}", minutes, seconds % 60);
}

std::string ConvertTime(int value, bool h, bool d) {
    return ConvertTime(std::int64_t{value}, h, d);
}

std::string ConvertTime(double value, bool h, bool d) {
    return ConvertTime(Truncate<std::int64_t>(value), h, d);
}

}  // namespace Kavo::Ez
