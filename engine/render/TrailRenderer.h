#pragma once

#include "engine/render/RibbonRenderer.h"

namespace Engine {

/// Follows its object, where it starts. It begins anew each time it becomes live.
class TrailRenderer final : public RibbonRenderer {
public:
    static void Describe(TypeBuilder<TrailRenderer>& type);

    /// How long a place stays part of it.
    float seconds = 0.3f;
    /// How far the object moves before another place is kept.
    float spacing = 0.05f;

private:
    struct Mark {
        Vec3 position;
        double time;
    };

    void OnActivated() override;
    void OnLateFrame() override;
    void Trace(std::vector<Vec3>& path) const override;

    /// The oldest first.
    std::vector<Mark> marks_;
};

}  // namespace Engine
