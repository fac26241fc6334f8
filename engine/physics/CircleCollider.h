#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace Engine {

/// A circle in the world's x-y plane, whatever its depth. Only `CircleCast` finds it.
class CircleCollider : public Component {
public:
    static void Describe(TypeBuilder<CircleCollider>& type);

    Vec2 center;
    float radius = 0.5f;

private:
    void OnActivated() override;
    void OnDeactivated() override;
};

namespace Physics {

/// The first live circle that a moving circle touches; of those that it overlaps at the start, the
/// nearest. Without a direction it stays where it is. Null when there is none.
CircleCollider* CircleCast(const Vec2& origin, float radius, const Vec2& direction, float distance,
                           LayerMask layers = LayerMask::All());

}  // namespace Physics
}  // namespace Engine
