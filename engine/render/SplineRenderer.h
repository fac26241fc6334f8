#pragma once

#include "engine/render/RibbonRenderer.h"

namespace Engine {

/// A smooth curve through points in its object's space, such as a cable.
class SplineRenderer final : public RibbonRenderer {
public:
    static void Describe(TypeBuilder<SplineRenderer>& type);

    std::vector<Vec3> points;

private:
    void Trace(std::vector<Vec3>& path) const override;
};

}  // namespace Engine
