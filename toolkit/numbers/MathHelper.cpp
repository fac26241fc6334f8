/*
 * Small helpers for numbers, angles and distances. The vector forms apply the scalar ones to x, y
 * and z, and the distance forms reduce objects and components to their positions.
 */
#include "toolkit/numbers/MathHelper.h"

#include "engine/scene/SceneObject.h"

namespace Utilities {

float MathHelper::Round(float value, int decimals) {
    return Engine::Round(value, decimals);
}

namespace MathExtension {

Vec3 Round(const Vec3& vector, int decimals) {
    return {MathHelper::Round(vector.x, decimals), MathHelper::Round(vector.y, decimals),
            MathHelper::Round(vector.z, decimals)};
}

std::string ToBinary(int val, int bits) {
    std::string digits;
    // The clamp keeps the shift below the 32 bits of an `int`; a count of 0 or less gives an empty
    // string. 300 in 10 bits is "01 00101100".
    for (int bit = std::clamp(bits, 0, 32) - 1; bit >= 0; --bit) {
        if (bit == 23 || bit == 15 || bit == 7) digits += ' ';
        digits += (val >> bit) & 1 ? '1' : '0';
    }
    return digits;
}

float ToPositiveAngle(float angle) {
    // -90 becomes 270, but 450 stays 450: angles that are not negative are not reduced to one
    // turn.
    return angle < 0 ? Engine::Repeat(angle, 360) : angle;
}

Vec3 ToPositiveAngle(const Vec3& angles) {
    return {ToPositiveAngle(angles.x), ToPositiveAngle(angles.y), ToPositiveAngle(angles.z)};
}

float DistanceTo(const Vec3& from, const Vec3& to) {
    return glm::distance(from, to);
}

float DistanceTo(const SceneObject& from, const Vec3& to) {
    return DistanceTo(from.Position(), to);
}

float DistanceTo(const SceneObject& from, const Engine::Component& to) {
    return DistanceTo(from, to.Object().Position());
}

}  // namespace MathExtension
}  // namespace Utilities
