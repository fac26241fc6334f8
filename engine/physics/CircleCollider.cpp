/*
 * Keeps a list of the active circles and sweeps a circle past them with plane geometry, apart from
 * the set that the other colliders share. Circles join and leave the list as they are switched,
 * while each cast reads their layer, scale and place afresh, so moving one needs no notice.
 */
#include "engine/physics/CircleCollider.h"

#include "engine/core/Service.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

struct LiveCircles : std::vector<CircleCollider*> {};

}  // namespace

void CircleCollider::Describe(TypeBuilder<CircleCollider>& type) {
    type.Field("center", &CircleCollider::center).Field("radius", &CircleCollider::radius);
}

void CircleCollider::OnActivated() {
    Service<LiveCircles>().push_back(this);
}

void CircleCollider::OnDeactivated() {
    std::erase(Service<LiveCircles>(), this);
}

CircleCollider* Physics::CircleCast(const Vec2& origin, float radius, const Vec2& direction,
                                    float distance, LayerMask layers) {
    const Vec2 heading = Normalized(direction);
    CircleCollider* first = nullptr;
    std::pair<float, float> firstRank;
    for (CircleCollider* circle : Service<LiveCircles>()) {
        const SceneObject& object = circle->Object();
        if (!layers.Has(object.layer)) continue;
        const Vec3 scale = glm::abs(object.Scale());
        // Adding both radii lets the moving circle be treated as a point. The larger of the x and
        // y scales keeps the target round, and a mirrored object still gets a positive radius.
        const float reach = radius + circle->radius * std::max(scale.x, scale.y);
        const Vec2 offset = Vec2(object.PointToWorld({circle->center, 0})) - origin;

        const float apart = glm::length(offset);
        float travel = 0;
        if (apart > reach) {
            const float along = glm::dot(offset, heading);
            // Pythagoras on the line of travel. With a reach of 1.5, heading (1, 0) and offset (4,
            // 0.9) this is 2.25 - 0.81 = 1.44, so the circles touch after 4 - 1.2 = 2.8. A
            // negative value means the line passes by.
            const float halfChordSquared = reach * reach - (apart * apart - along * along);
            if (along <= 0 || halfChordSquared < 0) continue;
            travel = along - std::sqrt(halfChordSquared);
        }
        // Travel is compared first. Circles overlapped at the start all have a travel of 0, so
        // among them the distance between centres decides.
        const std::pair rank{travel, apart};
        if (travel <= distance && (!first || rank < firstRank)) {
            first = circle;
            firstRank = rank;
        }
    }
    return first;
}

}  // namespace Engine
