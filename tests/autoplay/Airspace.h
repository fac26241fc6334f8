#pragma once

#include <vector>

#include "engine/core/Math.h"

/// The room as a mosquito sees it, from physics queries. The human is no part of it.
namespace Autoplay::Airspace {

/// The box that holds the floor, the walls and the ceiling.
Engine::Bounds Room();

/// Whether a straight flight is open and safe all the way.
bool IsClear(const Vec3& from, const Vec3& to);

/// The corners of a flight that ends within `reach` of a goal, or else as near to it as one can.
/// It is never steeper than the mosquito flies, and passes through danger only where it must.
std::vector<Vec3> Route(const Vec3& from, const Vec3& goal, float reach);

}  // namespace Autoplay::Airspace
