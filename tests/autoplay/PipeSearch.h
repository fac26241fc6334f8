#pragma once

#include <vector>

namespace Autoplay {

/// A tile of the pipe game as a search sees it. Sides go up, right, down, left from bit 0; a row
/// lies below the one before.
struct PipeTile {
    /// The sides open as the tile is drawn unturned.
    unsigned shape = 0;
    bool isEnd = false;
    int row = 0;
    int column = 0;
};

/// The open sides after turning a quarter at a time, as the game turns a tile.
unsigned TurnedPipe(unsigned openings, int quarters);

/// The open sides that each tile needs for a pipe to join every end, 0 for a tile that is no part
/// of it; empty when no pipe can. It grows a tree of pipes from the first end and backs out of
/// what leads nowhere, so it finds the same pipe however the tiles stand.
std::vector<unsigned> JoinPipes(const std::vector<PipeTile>& tiles);

}  // namespace Autoplay
