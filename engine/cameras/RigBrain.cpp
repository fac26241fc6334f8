#include "engine/cameras/RigBrain.h"

#include "engine/cameras/CameraRigs.h"
#include "engine/core/Service.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace Engine {
namespace {

constexpr float kLeastClearance = 0.1f;
/// A camera that a wall presses closer than this to its target rises to look over it or, with
/// less headroom than that takes, sinks to look up at it.
constexpr float kCrampedDistance = 1;
constexpr float kRiseWhenCramped = 0.7f;
constexpr float kHeadroom = 0.6f;
constexpr float kDodgePerSecond = 6;
/// How far beyond its target a displaced camera aims, so that it never turns round.
constexpr float kAimBeyond = 0.2f;

/// From the camera to the corners of its near plane.
float Clearance(const Camera& camera, float fieldOfView) {
    const float halfHeight = std::tan(glm::radians(fieldOfView / 2));
    const Vec3 corner{halfHeight * camera.Aspect(), halfHeight, 1};
    return std::max(glm::length(corner) * camera.nearClip, kLeastClearance);
}

}  // namespace

void RigBrain::Describe(TypeBuilder<RigBrain>& type) {
    type.Field("blendSeconds", &RigBrain::blendSeconds)
        .Field("updateInPhysicsStep", &RigBrain::updateInPhysicsStep)
        .Field("shellLayers", &RigBrain::shellLayers);
}

void RigBrain::OnActivated() {
    camera_ = Object().Require<Camera>();
    hasShown_ = false;
    Service<CameraRigs>().brains_.push_back(this);
}

void RigBrain::OnDeactivated() {
    std::erase(Service<CameraRigs>().brains_, this);
}

void RigBrain::Show(VirtualCamera& winner, float seconds, float lag) {
    if (!camera_) return;
    if (current_ != &winner) {
        current_ = winner;
        blendFrom_ = {Object().Position(), Object().Rotation(), camera_->fieldOfView};
        blendTurn_ = {};
        blend_ = hasShown_ ? 0 : 1;
    }
    blend_ = blendSeconds > 0 ? std::min(blend_ + seconds / blendSeconds, 1.0f) : 1;

    winner.Place(lag);
    View view = ViewInsideShell(winner, seconds);
    if (IsBlending()) {
        const float t = glm::smoothstep(0.0f, 1.0f, blend_);
        view = {Lerp(blendFrom_.position, view.position, t),
                BlendUpright(blendFrom_.rotation, view.rotation, t),
                Lerp(blendFrom_.fieldOfView, view.fieldOfView, t)};
    }
    Object().SetPosition(view.position);
    Object().SetRotation(view.rotation);
    camera_->fieldOfView = view.fieldOfView;
}

Quat RigBrain::BlendUpright(const Quat& from, const Quat& to, float t) {
    const Vec3 start = ToEuler(from);
    const Vec3 end = ToEuler(to);
    // Once under way it keeps its way round, also when the target passes behind it.
    for (int axis = 0; axis < 3; ++axis) {
        blendTurn_[axis] += DeltaAngle(start[axis] + blendTurn_[axis], end[axis]);
    }
    return FromEuler(start + blendTurn_ * t);
}

RigBrain::View RigBrain::ViewInsideShell(const VirtualCamera& source, float seconds) {
    const SceneObject& wanted = source.Object();
    View view{wanted.Position(), wanted.Rotation(), source.fieldOfView};
    const Ref<SceneObject>& target = source.lookAt ? source.lookAt : source.follow;
    const Vec3 anchor = target ? target->Position() : view.position;
    const float clearance = Clearance(*camera_, view.fieldOfView);

    const float dodge = Physics::FirstHit({anchor, kUp}, kHeadroom, shellLayers) ? -1 : 1;
    dodge_ = std::clamp(dodge_ + dodge * kDodgePerSecond * seconds, -1.0f, 1.0f);

    Vec3 position = Physics::SlideSphere(anchor, view.position, clearance, shellLayers);
    const float distance = glm::distance(anchor, view.position);
    const float lack = std::min(distance, kCrampedDistance) - glm::distance(anchor, position);
    if (lack > 0) {
        const Vec3 raised = position + kUp * (lack * kRiseWhenCramped * dodge_);
        position = Physics::SlideSphere(position, raised, clearance, shellLayers);
    }
    const Vec3 shift = position - view.position;
    if (target && glm::length(shift) > 1e-4f) {
        view.rotation = LookRotation(wanted.Forward() * (distance + kAimBeyond) - shift, kUp);
    }
    view.position = position;
    return view;
}

}  // namespace Engine
