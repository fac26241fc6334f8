#pragma once

#include "engine/core/Bounded.h"
#include "engine/core/Task.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
class LineRenderer;
}  // namespace Engine

namespace Pirra {
struct DataItem;
}  // namespace Pirra

namespace Velt {
class Weapon;
}  // namespace Velt

/// Draws the arc from the mosquito to the human's head in a fight, and throws weapons along it.
class ArcLineRenderer : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ArcLineRenderer>& type);

    /// Takes the carried weapon from the mosquito, which is then free to pick up another.
    Task<> ThrowProjectile();
    void SetTarget(const Ref<SceneObject>& target) { enemyTargetPoint = target; }
    void CancelTarget() { enemyTargetPoint = nullptr; }
    void HideLine();

    /// Its forward is the aim.
    Ref<SceneObject> startPoint;
    Ref<SceneObject> enemyTargetPoint;
    float attackRange = 10;
    Engine::Bounded<int, 2, 1000> segmentCount = 20;
    float arcHeight = 2;
    /// Half the angle of the aiming cone.
    float detectPOV = 60;
    float travelTime = 1;
    Ref<Engine::LineRenderer> lineRenderer;
    bool isThrowing = false;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    bool CanReach() const;
    Vec3 ArcPoint(const Vec3& start, float t) const;
    Routine Flight(Ref<Velt::Weapon> weapon, const Pirra::DataItem* data);

    bool endCombat = false;
};
