#pragma once

#include <string>

#include "engine/core/Math.h"

namespace Engine {
class Component;
class SceneObject;
}  // namespace Engine

namespace Utilities {

namespace MathHelper {

/// As `Engine::Round`.
float Round(float value, int decimals);

}  // namespace MathHelper

namespace MathExtension {

/// -1, 0 or 1.
inline int Sign(int value) {
    return (value > 0) - (value < 0);
}
inline int Sign(float value) {
    return (value > 0) - (value < 0);
}

Vec3 Round(const Vec3& vector, int decimals);
/// The lowest bits, at most 32, with a space before each of the three lower bytes.
std::string ToBinary(int val, int bits);
/// With whole turns added until it is not negative.
float ToPositiveAngle(float angle);
Vec3 ToPositiveAngle(const Vec3& angles);

float DistanceTo(const Vec3& from, const Vec3& to);
float DistanceTo(const Engine::SceneObject& from, const Vec3& to);
float DistanceTo(const Engine::SceneObject& from, const Engine::Component& to);

}  // namespace MathExtension
}  // namespace Utilities
