#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// What the screen showed in a frame, and nothing else: for a player that may know only what it
/// sees. It is made only when asked for, from what the cameras and canvases draw, with or without
/// pixels. Places are in screen pixels from the bottom left, as a press gives them.
struct Drawn {
    /// A renderer that a camera drew on the screen.
    struct Sight {
        /// Of its object, as "/Room/Sofa".
        std::string path;
        /// Round it, cut to the camera's part of the screen.
        Rect rect;
        /// From the camera to its nearest part.
        float distance = 0;
        /// Whether some of it is in plain view rather than behind something solid.
        bool inPlainView = false;
    };
    /// A graphic of the interface that shows, back to front.
    struct Widget {
        /// Of its object.
        std::string path;
        Rect rect;
        /// What it says, if it is a text.
        std::string text;
        /// The file of the picture that it shows, if it is an image.
        std::string picture;
        /// How much of the picture is filled in, from 0 to 1.
        float filled = 1;
        /// Degrees anticlockwise on the screen.
        float turn = 0;
        float alpha = 1;
    };

    /// The frame as it stands now.
    static Drawn Take();

    /// Unscaled.
    double time = 0;
    Vec2 screen;
    std::vector<Sight> sights;
    std::vector<Widget> widgets;
};

}  // namespace Engine
