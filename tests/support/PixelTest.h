#pragma once

#include <functional>
#include <ostream>

#include "engine/core/Color.h"
#include "tests/support/EngineTest.h"

/// An `EngineTest` that draws offscreen. Pixels are those of the last frame stepped, counted from
/// the bottom left.
class PixelTest : public EngineTest {
protected:
    std::unique_ptr<Engine::Platform> MakePlatform() override;

    static Engine::Color Pixel(int x, int y);
    static int CountPixels(const std::function<bool(const Engine::Color&)>& matches);

    /// For the next `Restart`.
    int screenWidth = 320;
    int screenHeight = 180;
};

/// Whether red, green and blue are each close.
bool Resembles(const Engine::Color& a, const Engine::Color& b, float tolerance = 0.04f);

MATCHER_P(IsColor, expected, "") {
    return Resembles(arg, expected);
}

namespace Engine {

inline void PrintTo(const Color& color, std::ostream* out) {
    *out << "(" << color.r << ", " << color.g << ", " << color.b << ", " << color.a << ")";
}

}  // namespace Engine
