/*
 * Moves the object in each late frame straight towards a point near the target, at a limited
 * speed.
 */
#include "framework/view/CameraFollow2D.h"

#include "framework/helpers/Ez.h"

namespace Kavo {

namespace {

constexpr float kSpeed = 40;
constexpr float kBelowTarget = 2;

}  // namespace

void CameraFollow2D::Describe(Engine::TypeBuilder<CameraFollow2D>& type) {
    type.Field("target", &CameraFollow2D::target);
}

void CameraFollow2D::OnLateFrame() {
    if (!target) return;
    Vec3 goal = target->Position();
    // A yaw of 90 degrees shifts the goal by 1, and a yaw of 0 not at all.
    goal.x += std::sin(glm::radians(target->Euler().y));
    goal.y = std::max(goal.y - kBelowTarget, 0.0f);

    const Vec3 position = Object().Position();
    const float distance = glm::distance(position, goal);
    const float step = kSpeed * Ez::TimeMod();
    // Landing on the goal prevents overshoot and a division by zero.
    Object().SetPosition(distance <= step ? goal : Engine::Lerp(position, goal, step / distance));
}

}  // namespace Kavo
