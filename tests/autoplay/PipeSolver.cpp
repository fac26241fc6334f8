/*
 * Turns the panel into plain tiles, has JoinPipes solve them, and returns the first tile whose
 * present openings differ from the solution. Nothing is kept between calls, so the caller can turn
 * a tile and ask again.
 */
#include "tests/autoplay/PipeSolver.h"

#include <stdexcept>

#include "game/minigames/ItemPipe.h"
#include "game/minigames/PuzzlePipePanel.h"
#include "game/reels/GridIndex.h"
#include "tests/autoplay/PipeSearch.h"

using Pirra::ItemPipe;
namespace Grid = Zendric::GridIndex;

namespace Autoplay {
namespace {

/// One bit for each open side.
unsigned Openings(const std::vector<int>& portals) {
    unsigned openings = 0;
    // Portals 0 and 2 give 1 | 4 = 5.
    for (const int portal : portals) openings |= 1u << portal;
    return openings;
}

}  // namespace

ItemPipe* NextPipeToTurn(const Pirra::PuzzlePipePanel& panel) {
    std::vector<PipeTile> tiles;
    tiles.reserve(panel.listItemPipe.size());
    for (const Ref<ItemPipe>& tile : panel.listItemPipe) {
        // The shape comes from the unturned portals, not the present ones, so turning a tile does
        // not change the solution.
        tiles.push_back(
            {.shape = Openings(tile->data.listPortal),
             .isEnd = tile->IsEnd(),
             .row = Grid::GetRow(tile->index, ItemPipe::kRows, ItemPipe::kColumns),
             .column = Grid::GetColumn(tile->index, ItemPipe::kRows, ItemPipe::kColumns)});
    }
    const std::vector<unsigned> laid = JoinPipes(tiles);
    if (laid.empty()) throw std::runtime_error("the pipe puzzle has no solution");

    for (size_t i = 0; i < laid.size(); ++i) {
        const ItemPipe& tile = *panel.listItemPipe[i];
        // Comparing openings rather than turns accepts a straight pipe either way round. Tiles
        // outside the pipe may stand as they like.
        if (laid[i] != 0 && laid[i] != Openings(tile.listPortalFinal))
            return panel.listItemPipe[i].Get();
    }
    return nullptr;
}

}  // namespace Autoplay
