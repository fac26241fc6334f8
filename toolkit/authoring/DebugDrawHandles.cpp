/*
 * Computes rounded vectors and tile centres from its arguments alone, without touching a scene.
 */
#include "toolkit/authoring/DebugDrawHandles.h"

namespace Utilities::DebugDrawHandles {

Vec3 RoundVector(const Vec3& vector, int decimals) {
    const double factor = std::pow(10.0, decimals);
    // At 2 decimals, 0.125 becomes 12.5, then 12, then 0.12.
    const auto round = [factor](double value) { return std::nearbyint(value * factor) / factor; };
    return {round(vector.x), round(vector.y), round(vector.z)};
}

std::vector<Vec3> BuildGridNodes(const Vec3& root, int width, int length, float tileSize,
                                 bool rootIsCenter) {
    // For 4 by 2 tiles of size 1 around the origin, the corner is (-2, 0, -1) and the first centre
    // (-1.5, 0, -0.5).
    const Vec3 corner = rootIsCenter ? root - Vec3(width, 0, length) * (tileSize * 0.5f) : root;
    std::vector<Vec3> nodes;
    for (int i = 0; i < width; ++i) {
        for (int j = 0; j < length; ++j) {
            nodes.push_back(corner + Vec3(i + 0.5, 0, j + 0.5) * tileSize);
        }
    }
    return nodes;
}

}  // namespace Utilities::DebugDrawHandles
