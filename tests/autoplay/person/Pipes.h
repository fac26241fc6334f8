#pragma once

#include <optional>

#include "engine/ui/Drawn.h"

namespace Autoplay {

/// Reads the pipe game from the pictures of its tiles, as they are turned on the screen, and
/// works out which to tap next so that a pipe joins every round end. Nothing while a tile is
/// turning, or when all are where they should be.
std::optional<Vec2> NextPipeToTap(const Engine::Drawn& seen);

/// Whether the pipe game shows.
bool ShowsPipes(const Engine::Drawn& seen);

}  // namespace Autoplay
