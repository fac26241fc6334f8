#pragma once

#include <memory>
#include <optional>

#include "engine/core/Bounded.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace Engine {

class WalkableFloor;

/// The part of a level floor that agents can walk on. It is built once, when it starts or is first
/// asked, from the solid colliders that are live then and belong to no body.
class NavMesh : public Component {
public:
    static void Describe(TypeBuilder<NavMesh>& type);
    NavMesh();
    ~NavMesh() override;

    LayerMask layers = LayerMask::Of({8, 10});
    Bounded<float, 0, 10> agentRadius = 0.7f;
    Bounded<float, 0, 25> agentHeight = 4;
    float floorHeight = 0;

    /// The floor of the mesh that became live last; null when there is none.
    static const WalkableFloor* Floor();

private:
    void OnActivated() override;
    void OnStarted() override { Build(); }
    void Build();

    std::unique_ptr<WalkableFloor> floor_;
    bool built_ = false;
};

/// Questions to the scene's navigation mesh. Without one, they find nothing.
namespace Navigation {

/// The nearest point of the mesh, when it is no further than `maxDistance`.
std::optional<Vec3> SamplePosition(const Vec3& point, float maxDistance);
/// The nearest point of the mesh's border.
std::optional<Vec3> ClosestEdge(const Vec3& point);

}  // namespace Navigation
}  // namespace Engine
