#pragma once

#include <vector>

#include "engine/core/Math.h"

/// The room as a mosquito sees it, from physics queries. The human is no part of it.
namespace Autoplay::Airspace {

/// The box that holds the floor, the walls and the ceiling.
Engine::Bounds Room();

/// Whether the mosquito fits at a point, with a little to spare.
bool IsOpen(const Vec3& point);
/// How unwelcome a point is: 0 in safe air, more in a camera's zone or a light, most in a draught.
float Danger(const Vec3& point);
/// Whether a straight flight is open and safe all the way.
bool IsClear(const Vec3& from, const Vec3& to);

/// The corners of a flight that ends within `reach` of a goal, or else as near to it as one can.
/// It is never steeper than the mosquito flies, and passes through danger only where it must.
std::vector<Vec3> Route(const Vec3& from, const Vec3& goal, float reach);

}  // namespace Autoplay::Airspace
