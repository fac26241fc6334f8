#include "tests/autoplay/PipeSolver.h"

#include <stdexcept>

#include "game/minigames/ItemPipe.h"
#include "game/minigames/PuzzlePipePanel.h"
#include "game/reels/GridIndex.h"

using Pirra::ItemPipe;

namespace Autoplay {
namespace {

constexpr int kSides = ItemPipe::kDirections;

/// One bit for each open side.
unsigned Openings(const std::vector<int>& portals, int turns) {
    unsigned openings = 0;
    for (const int portal : portals) openings |= 1u << (portal + turns) % kSides;
    return openings;
}

/// Grows a tree of pipes from one end, and backs out of what leads nowhere.
struct Solver {
    struct Outlet {
        int tile;
        int side;
    };

    const ItemPipe& Tile(int index) const { return *tiles.at(static_cast<size_t>(index)); }

    /// Tries each turn of a tile that has all the `needed` openings.
    bool Lay(int tile, unsigned needed, const std::vector<Outlet>& outlets) {
        unsigned& openings = laid.at(static_cast<size_t>(tile));
        for (int turns = 0; turns < kSides; ++turns) {
            openings = Openings(Tile(tile).data.listPortal, turns);
            if ((openings & needed) != needed) continue;
            std::vector<Outlet> more = outlets;
            for (int side = 0; side < kSides; ++side) {
                if (openings >> side & 1) more.push_back({tile, side});
            }
            if (Grow(std::move(more))) return true;
        }
        openings = 0;
        return false;
    }

    bool Grow(std::vector<Outlet> outlets) {
        const auto isLoose = [this](const Ref<ItemPipe>& tile) {
            return tile->IsEnd() && laid.at(static_cast<size_t>(tile->index)) == 0;
        };
        if (std::ranges::none_of(tiles, isLoose)) return true;
        while (!outlets.empty()) {
            const auto [from, side] = outlets.back();
            outlets.pop_back();
            const int next = ItemPipe::Beside(from, side);
            if (next == Zendric::GridIndex::kNone) continue;
            if (laid.at(static_cast<size_t>(next)) == 0 &&
                Lay(next, 1u << (side + 2) % kSides, outlets)) {
                return true;
            }
        }
        return false;
    }

    const std::vector<Ref<ItemPipe>>& tiles;
    /// The openings chosen for each tile; 0 for one that is no part of the tree.
    std::array<unsigned, size_t{ItemPipe::kColumns} * ItemPipe::kRows> laid{};
};

}  // namespace

ItemPipe* NextPipeToTurn(const Pirra::PuzzlePipePanel& panel) {
    Solver solver{panel.listItemPipe};
    const auto end = std::ranges::find_if(panel.listItemPipe, &ItemPipe::IsEnd);
    if (end == panel.listItemPipe.end() || !solver.Lay((*end)->index, 0, {})) {
        throw std::runtime_error("the pipe puzzle has no solution");
    }

    for (const Ref<ItemPipe>& tile : panel.listItemPipe) {
        const unsigned wanted = solver.laid.at(static_cast<size_t>(tile->index));
        if (wanted != 0 && wanted != Openings(tile->listPortalFinal, 0)) return tile.Get();
    }
    return nullptr;
}

}  // namespace Autoplay
