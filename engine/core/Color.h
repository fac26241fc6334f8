#pragma once

#include <optional>
#include <string_view>

namespace Engine {

/// A colour as it is seen (sRGB), each part from 0 to 1, alpha not multiplied in.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// Reads "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA"; nothing for any other text.
    static std::optional<Color> Parse(std::string_view html);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    Color operator+(const Color& c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    Color operator-(const Color& c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    Color operator*(const Color& c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kRed{1, 0, 0, 1};

}  // namespace Engine
