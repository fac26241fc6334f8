#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Keeps what its object renders to where its openings show on the screen, as the scenery outside
/// a room shows only through the windows. Software drawing would otherwise sort every triangle
/// behind the wall and test each of its pixels.
class SeenThrough final : public Component {
public:
    static void Describe(TypeBuilder<SeenThrough>& type);

    /// Where the openings show, from -1 to 1 across the view, and empty when none is in view. Null
    /// when they may show anywhere: an opening that reaches behind the viewer has no outline.
    std::optional<Rect> InView(const Mat4& worldToClip) const;

    /// The corners of the openings, in the object's space. Each opening is flat and convex, so its
    /// outline on the screen is that of its corners.
    std::vector<Vec3> corners;

private:
    void OnActivated() override;
    void OnDeactivated() override;
};

}  // namespace Engine
