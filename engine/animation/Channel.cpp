/*
 * Reads one property of a scene object when a channel is made and writes values to it afterwards.
 * Absolute properties pass straight through, whereas offset, turn and size are applied to the
 * origin noted at the start. Objects and components are held through references that are tested
 * before use, so a channel may outlive what it moves.
 */
#include "engine/animation/Channel.h"

#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

int ShapeCount(const SkinnedMeshRenderer& renderer) {
    // Weights travel in a Vec4, so just the first four shapes can move.
    return std::min(static_cast<int>(renderer.BlendShapeCount()), Vec4::length());
}

}  // namespace

Channel::Channel(SceneObject& root, const Track& track)
    : property_(track.property), object_(root.Find(track.path)), path_(track.path) {
    if (!object_) throw ContentError(root.Path() + " has no \"" + path_ + "\" to animate");
    Capture(*object_);
    // Set compares with the value last sent, not with the object. Starting at rest means that a
    // pose at rest writes nothing, and a change made from outside stays until the animated value
    // differs.
    last_ = rest_;
}

void Channel::Capture(SceneObject& object) {
    const Quat& rotation = object.LocalRotation();
    switch (property_) {
        case Property::Position: rest_ = {object.LocalPosition(), 0}; break;
        case Property::Rotation: rest_ = {rotation.x, rotation.y, rotation.z, rotation.w}; break;
        case Property::Scale: rest_ = {object.LocalScale(), 0}; break;
        case Property::MorphWeights: {
            auto& renderer = object.Require<SkinnedMeshRenderer>();
            for (int i = 0; i < ShapeCount(renderer); ++i) rest_[i] = renderer.BlendShapeWeight(i);
            holder_ = renderer;
            break;
        }
        case Property::Offset: {
            auto* rectangle = object.Get<RectTransform>();
            // Interface objects are placed by their anchored position, others by their local one;
            // Write makes the same choice by whether holder_ is set.
            origin_ = rectangle ? Vec3(rectangle->AnchoredPosition(), 0) : object.LocalPosition();
            holder_ = rectangle;
            break;
        }
        case Property::Turn: origin_ = object.LocalEuler(); break;
        case Property::Size:
            origin_ = object.LocalScale();
            // Size is a factor, so 1 is rest: an object of scale 2 with a value of 1.5 is set to
            // 3.
            rest_ = {1, 1, 1, 0};
            break;
        case Property::Alpha: {
            auto& group = object.GetOrAdd<CanvasGroup>();
            rest_ = {Vec3(group.alpha), 0};
            holder_ = group;
            break;
        }
        case Property::Active: rest_ = Vec4(object.IsActive() ? 1.0f : 0.0f); break;
    }
}

void Channel::Write(const Vec4& value) {
    SceneObject& object = *object_;
    const Vec3 vector = value;
    switch (property_) {
        case Property::Position: object.SetLocalPosition(vector); break;
        // The value keeps x, y, z, w, but the quaternion's constructor takes w first.
        case Property::Rotation: object.SetLocalRotation({value.w, vector}); break;
        case Property::Scale: object.SetLocalScale(vector); break;
        case Property::MorphWeights:
            if (auto* renderer = static_cast<SkinnedMeshRenderer*>(holder_.Get())) {
                for (int i = 0; i < ShapeCount(*renderer); ++i) {
                    renderer->SetBlendShapeWeight(i, value[i]);
                }
            }
            break;
        case Property::Offset:
            if (auto* rectangle = static_cast<RectTransform*>(holder_.Get())) {
                rectangle->SetAnchoredPosition(origin_ + vector);
            } else {
                object.SetLocalPosition(origin_ + vector);
            }
            break;
        case Property::Turn: object.SetLocalEuler(origin_ + vector); break;
        case Property::Size: object.SetLocalScale(origin_ * vector); break;
        case Property::Alpha:
            if (holder_) static_cast<CanvasGroup&>(*holder_).alpha = Clamp01(value.x);
            break;
        case Property::Active: object.SetActive(value.x > 0); break;
    }
}

}  // namespace Engine
