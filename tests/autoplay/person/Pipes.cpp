#include "tests/autoplay/person/Pipes.h"

#include <algorithm>
#include <array>
#include <map>
#include <string_view>
#include <vector>

using Engine::Drawn;

namespace Autoplay {
namespace {

constexpr std::string_view kTile = "/PipePanel/Window/Grid/Tile";
constexpr int kTileSides = 4;
/// Degrees from a quarter turn within which a tile is taken to be at rest.
constexpr float kAtRest = 5;

/// The sides open in each picture as it is drawn unturned: up, right, down, left from bit 0.
constexpr std::array<std::pair<std::string_view, unsigned>, 4> kShapes{{
    {"/end_", 0b0001},
    {"/straight_", 0b0101},
    {"/bend_", 0b0011},
    {"/tee_", 0b0111},
}};

unsigned Turned(unsigned openings, int quarters) {
    unsigned turned = 0;
    for (int side = 0; side < kTileSides; ++side) {
        if (openings >> side & 1) turned |= 1u << (side + quarters) % kTileSides;
    }
    return turned;
}

struct Tile {
    Vec2 at;
    unsigned shape = 0;
    unsigned openings = 0;
    bool isEnd = false;
    int row = 0;
    int column = 0;
};

/// Grows a tree of pipes from one end, and backs out of what leads nowhere.
struct PictureSolver {
    struct Outlet {
        int tile;
        int side;
    };

    int Beside(int tile, int side) const {
        constexpr std::array<std::pair<int, int>, kTileSides> kSteps{
            {{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};
        const Tile& from = tiles.at(static_cast<size_t>(tile));
        const auto& [down, across] = kSteps.at(static_cast<size_t>(side));
        const auto it = places.find({from.row + down, from.column + across});
        return it == places.end() ? -1 : it->second;
    }

    bool Lay(int tile, unsigned needed, const std::vector<Outlet>& outlets) {
        unsigned& openings = laid.at(static_cast<size_t>(tile));
        for (int turns = 0; turns < kTileSides; ++turns) {
            openings = Turned(tiles.at(static_cast<size_t>(tile)).shape, turns);
            if ((openings & needed) != needed) continue;
            std::vector<Outlet> more = outlets;
            for (int side = 0; side < kTileSides; ++side) {
                if (openings >> side & 1) more.push_back({tile, side});
            }
            if (Grow(std::move(more))) return true;
        }
        openings = 0;
        return false;
    }

    bool Grow(std::vector<Outlet> outlets) {
        bool loose = false;
        for (size_t i = 0; i < tiles.size(); ++i) loose |= tiles[i].isEnd && laid[i] == 0;
        if (!loose) return true;
        while (!outlets.empty()) {
            const auto [from, side] = outlets.back();
            outlets.pop_back();
            const int next = Beside(from, side);
            if (next >= 0 && laid.at(static_cast<size_t>(next)) == 0 &&
                Lay(next, 1u << (side + 2) % kTileSides, outlets)) {
                return true;
            }
        }
        return false;
    }

    const std::vector<Tile>& tiles;
    std::map<std::pair<int, int>, int> places;
    std::vector<unsigned> laid = std::vector<unsigned>(tiles.size());
};

/// The index of each distinct value, in order, with values this close taken as one.
std::vector<float> Lines(std::vector<float> values, float close) {
    std::ranges::sort(values);
    std::vector<float> lines;
    for (const float value : values) {
        if (lines.empty() || value - lines.back() > close) lines.push_back(value);
    }
    return lines;
}

int LineOf(const std::vector<float>& lines, float value) {
    const auto nearest =
        std::ranges::min_element(lines, {}, [&](float line) { return std::abs(line - value); });
    return static_cast<int>(nearest - lines.begin());
}

}  // namespace

bool ShowsPipes(const Drawn& seen) {
    return std::ranges::any_of(seen.widgets, [](const Drawn::Widget& widget) {
        return widget.path.find(kTile) != std::string::npos;
    });
}

std::optional<Vec2> NextPipeToTap(const Drawn& seen) {
    std::vector<Tile> tiles;
    float size = 0;
    for (const Drawn::Widget& widget : seen.widgets) {
        if (widget.path.find(kTile) == std::string::npos) continue;
        const auto shape = std::ranges::find_if(kShapes, [&](const auto& entry) {
            return widget.picture.find(entry.first) != std::string::npos;
        });
        if (shape == kShapes.end()) continue;
        const float quarters = -widget.turn / 90;
        if (std::abs(quarters - std::round(quarters)) * 90 > kAtRest) return {};
        const int turns =
            (static_cast<int>(std::lround(quarters)) % kTileSides + kTileSides) % kTileSides;
        tiles.push_back({.at = widget.rect.Center(),
                         .shape = shape->second,
                         .openings = Turned(shape->second, turns),
                         .isEnd = shape->first == "/end_"});
        size = std::max(size, std::min(widget.rect.Size().x, widget.rect.Size().y));
    }
    if (tiles.empty()) return {};

    std::vector<float> xs;
    std::vector<float> ys;
    for (const Tile& tile : tiles) {
        xs.push_back(tile.at.x);
        ys.push_back(-tile.at.y);
    }
    const std::vector<float> columns = Lines(xs, size / 2);
    const std::vector<float> rows = Lines(ys, size / 2);
    PictureSolver solver{.tiles = tiles, .places = {}};
    for (size_t i = 0; i < tiles.size(); ++i) {
        tiles[i].column = LineOf(columns, tiles[i].at.x);
        tiles[i].row = LineOf(rows, -tiles[i].at.y);
        solver.places[{tiles[i].row, tiles[i].column}] = static_cast<int>(i);
    }
    const auto end = std::ranges::find_if(tiles, &Tile::isEnd);
    if (end == tiles.end() || !solver.Lay(static_cast<int>(end - tiles.begin()), 0, {})) return {};
    for (size_t i = 0; i < tiles.size(); ++i) {
        if (solver.laid[i] != 0 && solver.laid[i] != tiles[i].openings) return tiles[i].at;
    }
    return {};
}

}  // namespace Autoplay
