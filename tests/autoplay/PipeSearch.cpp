/*
 * Searches depth first, with backtracking, for turns that join all the ends. Lay and Grow call
 * each other: Lay fixes one tile at a turn, and Grow follows an open side to the next tile. They
 * share `laid`, where 0 marks a tile outside the tree.
 */
#include "tests/autoplay/PipeSearch.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace Autoplay {
namespace {

constexpr int kSides = 4;

struct Search {
    struct Outlet {
        int tile;
        int side;
    };

    int Beside(int tile, int side) const {
        // In the order of the side bits, so the side facing `side` is `(side + 2) % 4`.
        constexpr std::array<std::pair<int, int>, kSides> kSteps{
            {{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};
        const PipeTile& from = tiles.at(static_cast<size_t>(tile));
        const auto& [down, across] = kSteps.at(static_cast<size_t>(side));
        const auto it = places.find({from.row + down, from.column + across});
        return it == places.end() ? -1 : it->second;
    }

    /// Tries each turn of a tile that has all the `needed` openings.
    bool Lay(int tile, unsigned needed, const std::vector<Outlet>& outlets) {
        unsigned& openings = laid.at(static_cast<size_t>(tile));
        for (int turns = 0; turns < kSides; ++turns) {
            openings = TurnedPipe(tiles.at(static_cast<size_t>(tile)).shape, turns);
            if ((openings & needed) != needed) continue;
            // Each turn gets its own copy of the outlets, so a failed branch leaves the caller's
            // list as it was.
            std::vector<Outlet> more = outlets;
            for (int side = 0; side < kSides; ++side) {
                if (openings >> side & 1) more.push_back({tile, side});
            }
            if (Grow(std::move(more))) return true;
        }
        // Frees the tile for other branches once all four turns have failed.
        openings = 0;
        return false;
    }

    bool Grow(std::vector<Outlet> outlets) {
        bool loose = false;
        for (size_t i = 0; i < tiles.size(); ++i) loose |= tiles[i].isEnd && laid[i] == 0;
        // Enough once each end is laid; spare openings may still lead nowhere.
        if (!loose) return true;
        while (!outlets.empty()) {
            const auto [from, side] = outlets.back();
            outlets.pop_back();
            const int next = Beside(from, side);
            // A tile already laid is passed over, which keeps the search from going in circles.
            // Leaving by side 1, right, needs side 3, left, open on the neighbour: the mask is 8.
            if (next >= 0 && laid.at(static_cast<size_t>(next)) == 0 &&
                Lay(next, 1u << (side + 2) % kSides, outlets)) {
                return true;
            }
        }
        return false;
    }

    const std::vector<PipeTile>& tiles;
    std::map<std::pair<int, int>, int> places;
    std::vector<unsigned> laid = std::vector<unsigned>(tiles.size());
};

}  // namespace

// Turning moves each bit up, and side 3 wraps to 0: openings 0b1001 turned by one quarter become
// 0b0011. `quarters` must not be negative.
unsigned TurnedPipe(unsigned openings, int quarters) {
    unsigned turned = 0;
    for (int side = 0; side < kSides; ++side) {
        if (openings >> side & 1) turned |= 1u << (side + quarters) % kSides;
    }
    return turned;
}

std::vector<unsigned> JoinPipes(const std::vector<PipeTile>& tiles) {
    Search search{.tiles = tiles, .places = {}};
    for (size_t i = 0; i < tiles.size(); ++i) {
        search.places[{tiles[i].row, tiles[i].column}] = static_cast<int>(i);
    }
    const auto end = std::ranges::find_if(tiles, &PipeTile::isEnd);
    // The first end has no neighbour to meet, so it needs no particular opening and may take any
    // turn.
    if (end == tiles.end() || !search.Lay(static_cast<int>(end - tiles.begin()), 0, {})) return {};
    return search.laid;
}

}  // namespace Autoplay
