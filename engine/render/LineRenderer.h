#pragma once

#include "engine/render/RibbonRenderer.h"

namespace Engine {

/// Straight from point to point.
class LineRenderer final : public RibbonRenderer {
public:
    static void Describe(TypeBuilder<LineRenderer>& type);

    std::vector<Vec3> points;
    /// Otherwise the points are in its object's space.
    bool worldSpace = true;

private:
    void Trace(std::vector<Vec3>& path) const override;
};

}  // namespace Engine
