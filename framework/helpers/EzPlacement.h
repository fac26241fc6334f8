#pragma once

#include "engine/scene/SceneObject.h"

namespace Kavo::Ez {

/// A scene object, given as itself or as one of its components, directly or by a `Ref` or pointer.
class Placed {
public:
    Placed(SceneObject& object) : object_(&object) {}
    Placed(const Engine::Component& component) : object_(&component.Object()) {}
    template <class T>
    Placed(T* target) : object_(target ? Placed(*target).object_ : nullptr) {}
    template <class T>
    Placed(const Ref<T>& target) : Placed(target.Get()) {}

    explicit operator bool() const { return object_ != nullptr; }
    /// Throws when it is missing.
    SceneObject* operator->() const {
        if (!object_) Engine::ThrowEmptyRef(typeid(object_));
        return object_;
    }

private:
    SceneObject* object_;
};

/// The world position; zero for a missing object.
Vec3 Pos(Placed obj);
void Pos(Placed obj, const Vec3& pos);
void PosX(Placed obj, float v);
void PosY(Placed obj, float v);
void PosZ(Placed obj, float v);
/// Keeps z.
void Pos2D(Placed obj, const Vec3& pos);

/// The local x and y; zero for a missing object.
Vec2 Lpos(Placed obj);
/// Both keep z.
void Lpos(Placed obj, const Vec2& pos);
void Lpos2D(Placed obj, const Vec2& pos);
void LposX(Placed obj, float v);
void LposY(Placed obj, float v);

float GetDistance(const Vec2& pos1, const Vec2& pos2);
float GetDistance3D(const Vec3& pos1, const Vec3& pos2);

/// As a turn rate: more than any turn needs.
inline constexpr float kAtOnce = 1000;

// These turn about the vertical to a heading plus `d` degrees, by at most `turnRate` degrees a
// call.

/// To face a point.
void RotateToY(Placed me, const Vec3& target, float d = 0, float turnRate = kAtOnce);
/// To the direction from `to` towards `from`.
void RotateToY(Placed me, const Vec3& from, const Vec3& to, float d = 0, float turnRate = kAtOnce);
/// To the heading of the target in the x-y plane, unless it is very near there.
void RotateToZ(Placed me, Placed target, float d = 0, float turnRate = kAtOnce);

}  // namespace Kavo::Ez
