/*
 * Turns hexadecimal colour text into parts from 0 to 1.
 */
#include "engine/core/Color.h"

#include <array>
#include <charconv>

namespace Engine {

std::optional<Color> Color::Parse(std::string_view html) {
    if (!html.starts_with('#')) return std::nullopt;
    html.remove_prefix(1);
    const size_t length = html.size();
    if (length != 3 && length != 4 && length != 6 && length != 8) return std::nullopt;

    // "#F80" and "#FF8800" give the same colour: 8 / 15 and 136 / 255 are both about 0.533. Alpha
    // stays 1 when it is left out.
    const size_t digits = length > 4 ? 2 : 1;
    std::array<float, 4> parts{1, 1, 1, 1};
    for (size_t i = 0; i < length / digits; ++i) {
        const char* first = html.data() + i * digits;
        unsigned value = 0;
        // Stopping early means a character that is not a hexadecimal digit.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) {
            return std::nullopt;
        }
        parts.at(i) = static_cast<float>(value) / (digits == 2 ? 255.0f : 15.0f);
    }
    return Color{parts[0], parts[1], parts[2], parts[3]};
}

}  // namespace Engine
