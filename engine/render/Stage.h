#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// A little world of its own, such as a preview inside a popup. The renderers, the camera and the
/// light on and below its object have nothing to do with the scene's, and show only through `Draw`.
/// The camera sees through its object's scale, so an evenly scaled parent changes nothing.
class Stage final : public Component {
public:
    /// Draws over a rectangle of the screen, in pixels. Call it only while the frame is drawn. It
    /// changes the program, the vertex array, the texture and the blending; it leaves the viewport
    /// on the whole screen and the depth, culling and scissor tests off.
    void Draw(const Rect& pixels) const;

private:
    void OnActivated() override;
    void OnDeactivated() override;
};

}  // namespace Engine
