#pragma once

#include <string>

#include "engine/assets/Assets.h"

namespace Engine {

/// An SVG or PNG picture for the canvas: `Asset<Sprite>`. It is turned into pixels only when it is
/// drawn, and for the size at which it is shown.
struct Sprite {
    static std::shared_ptr<Sprite> Load(const std::string& path);

    std::string path;
    /// The native size, in canvas units.
    Vec2 size;
    /// The margins that do not stretch, from the "data-slice" of an SVG.
    Vec2 borderBottomLeft;
    Vec2 borderTopRight;
    bool scalable = false;
    /// The file as it is.
    std::string bytes;
};

}  // namespace Engine
