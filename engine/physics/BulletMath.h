#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/Math.h"

// Nothing in Bullet depends on the handedness of space, so the numbers pass unchanged.
namespace Engine {

inline btVector3 ToBullet(const Vec3& vector) {
    return {vector.x, vector.y, vector.z};
}
inline btTransform ToBullet(const Vec3& position, const Quat& rotation) {
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}
inline Quat FromBullet(const btQuaternion& rotation) {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

}  // namespace Engine
