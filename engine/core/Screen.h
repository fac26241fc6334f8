#pragma once

#include <string_view>
#include <utility>

#include "engine/core/Math.h"

namespace Engine {

/// The surface that the game is shown on: `Service<Screen>()`. It has a size without pixels too.
struct Screen {
    static constexpr int kQualityLevels = 3;

    /// In pixels, at least 1 each. The platform keeps them up to date.
    int width = 1280;
    int height = 720;
    /// Pixels along each edge that a notch or a rounded corner may hide.
    Vec2 unsafeBottomLeft;
    Vec2 unsafeTopRight;

    /// Frames a second that a window is paced to.
    int targetFrameRate = 60;
    /// From 0 to `kQualityLevels` - 1. The highest has smooth edges and wants a real GPU.
    int quality = 1;

    Vec2 Size() const { return {width, height}; }
    Rect SafeArea() const { return {unsafeBottomLeft, Size() - unsafeTopRight}; }
};

/// The width and height in a text such as "1280x720". Throws `std::invalid_argument`.
std::pair<int, int> ParseScreenSize(std::string_view text);

}  // namespace Engine
