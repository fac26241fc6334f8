#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

/// Aids for laying out scenes.
namespace Utilities::DebugDrawHandles {

/// Halves go to the even neighbour.
Vec3 RoundVector(const Vec3& vector, int decimals);

/// Only an authoring tool has a pointer in the world.
inline Vec3 MouseWolrdPosition() {
    return {};
}

/// The centres of a floor of tiles, column by column. The root is its corner or its centre.
std::vector<Vec3> BuildGridNodes(const Vec3& root, int width, int length, float tileSize,
                                 bool rootIsCenter);

// Only an authoring tool draws these.
inline void DrawLine(const Vec3& /*from*/, const Vec3& /*to*/, const Engine::Color&) {}
inline void DrawGrid(const std::vector<Vec3>& /*nodes*/, float /*tileSize*/, const Engine::Color&) {
}

}  // namespace Utilities::DebugDrawHandles
