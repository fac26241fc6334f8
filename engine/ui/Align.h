#pragma once

#include <array>

#include "engine/core/Math.h"

namespace Engine {

/// One of nine places in a rectangle.
enum class Align { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

constexpr auto EnumNames(Align) {
    return std::array{"BottomLeft", "Bottom",  "BottomRight", "Left",    "Center",
                      "Right",      "TopLeft", "Top",         "TopRight"};
}

/// From (0, 0) at the bottom left to (1, 1) at the top right.
inline Vec2 FractionOf(Align place) {
    return Vec2(static_cast<int>(place) % 3, static_cast<int>(place) / 3) * 0.5f;
}

}  // namespace Engine
