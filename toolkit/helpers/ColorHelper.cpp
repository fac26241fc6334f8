/*
 * Converts colours to and from hexadecimal texts and packed integers. ToHex builds on ColorToInt,
 * so both clamp and round channels alike.
 */
#include "toolkit/helpers/ColorHelper.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/Math.h"
#include "engine/core/Strings.h"

namespace Utilities::ColorHelper {

Color HexToColor(std::string text) {
    using Engine::Strings::Without;
    text = Without(Without(std::move(text), "0x"), "#");
    // Eight digits keep their alpha; any other length is cut to its first six, so "7DF9FF1" is
    // read as "#7DF9FF".
    const auto color = Color::Parse("#" + (text.size() == 8 ? text : text.substr(0, 6)));
    if (text.size() < 6 || !color) throw std::invalid_argument("\"" + text + "\" is no colour");
    return *color;
}

std::string ToHex(const Color& color) {
    // The shift drops alpha: 0x7DF9FFFF becomes 7DF9FF. It is done unsigned because a red of 0x80
    // or more makes the packed value negative, and a signed shift would bring in copies of the
    // sign bit.
    return fmt::format("{:06X}", static_cast<std::uint32_t>(ColorToInt(color)) >> 8);
}

std::int32_t ColorToInt(const Color& color) {
    std::uint32_t packed = 0;
    for (const float channel : {color.r, color.g, color.b, color.a}) {
        // Clamping keeps each channel within its byte, so none spills into its neighbour. Red 1,
        // green 0.2, blue 0 and alpha 1 give 0xFF3300FF.
        packed = packed << 8 | Engine::RoundToInt(Engine::Clamp01(channel) * 255);
    }
    return static_cast<std::int32_t>(packed);
}

Color IntToColor(std::int32_t packed) {
    // The mask also removes the sign bits that the shift of a negative value brings in.
    const auto channel = [packed](int shift) { return static_cast<float>(packed >> shift & 0xFF); };
    return Color{channel(24), channel(16), channel(8), channel(0)} * (1.0f / 255);
}

}  // namespace Utilities::ColorHelper
