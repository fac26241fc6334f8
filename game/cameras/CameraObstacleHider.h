#pragma once

#include <vector>

#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
class MeshRenderer;
}  // namespace Engine

/// Makes the meshes between its camera and the mosquito see-through, or, while its camera shows
/// something else, as a human's close-up, those between its camera and that.
class CameraObstacleHider : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CameraObstacleHider>& type);

    /// Leaves alone what is see-through by nature.
    static void SetTransparent(Engine::MeshRenderer& renderer, bool transparent);

    Ref<SceneObject> mosquito;
    Engine::LayerMask obstacleLayers;

private:
    void OnStarted() override;
    void OnFrame() override;
    /// Judges the way from where the camera stands now.
    void Refresh();
    void ClearTheWay(const Vec3& camera, const Vec3& target);
    /// The meshes that the collider stands for, as far as they lie on the way.
    void HideBehind(const Engine::Collider& collider, const Vec3& camera, const Vec3& target);
    void Hide(Engine::MeshRenderer& renderer);

    std::vector<Ref<Engine::MeshRenderer>> hiddenRenderers;
    std::vector<Engine::RayHit> hits_;
    /// What the live camera looks at when that is not the mosquito.
    Ref<SceneObject> subject_;
};
