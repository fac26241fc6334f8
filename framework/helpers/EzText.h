#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Kavo::Ez {

/// Zero-padded to `n` digits, as "007".
std::string ToString(int value, int n = 3);
/// True when every character is plain ASCII, despite the name.
bool IsUnicode(std::string_view str);
/// A text of more than `len` characters becomes its first `len` - 1 and "...".
std::string StringShorten(std::string_view value, int len);

/// "1,234", or with `KM` "12.3K" for more than 10,000. Only `change` shows a sign.
std::string ConvertMoney(int value, bool KM = false, bool change = false);
std::string ConvertMoney(double value, bool KM = false, bool change = false);
/// The digits of a text such as "+1,234", without the sign. Throws `std::invalid_argument`.
int GetMoneyValue(std::string_view str);

/// Seconds as "07:09", with `h` as "05:07:09", or with `d` as "1D 05:07:09".
std::string ConvertTime(std::int64_t value, bool h = false, bool d = false);
std::string ConvertTime(int value, bool h = false, bool d = false);
std::string ConvertTime(double value, bool h = false, bool d = false);

}  // namespace Kavo::Ez
