#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

/// A component that sizes or places rectangles. It does so at the end of a frame in which
/// something that it depends on has changed.
class LayoutController : public Component {
public:
    /// Lays out one axis (0 is x). All widths are settled before any height.
    virtual void Arrange(int axis) = 0;

protected:
    void OnActivated() override;
};

namespace Layout {

/// Asks for the layout that an object takes part in to be done again at the end of the frame.
void Invalidate(SceneObject& object);
/// Lays out an object and all below it now.
void Rebuild(SceneObject& object);
/// What its layout element, layout group or graphic asks for, else the size that it has.
float PreferredSize(SceneObject& object, int axis);
/// For the frame loop: rebuilds what has been invalidated.
void RebuildInvalid();

}  // namespace Layout
}  // namespace Engine
