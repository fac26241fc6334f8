/*
 * Turns the drawn tiles of the pipe game into a grid and names one tile to tap. Paths pick out the
 * tiles, pictures give their shapes and the drawn turn gives the sides now open. The centres are
 * then sorted into columns and rows for JoinPipes, and its answer is compared with what is drawn.
 * Nothing is kept between calls, so a tile that needs several taps is found anew from later
 * frames.
 */
#include "tests/autoplay/person/Pipes.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "tests/autoplay/PipeSearch.h"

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

struct Tile {
    Vec2 at;
    /// As drawn now.
    unsigned openings = 0;
    PipeTile seen;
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
        // One tile in mid-turn stops the whole reading, as its openings are not settled. A turn of
        // -87 is 3 degrees off and passes; -80 is 10 off and does not.
        if (std::abs(quarters - std::round(quarters)) * 90 > kAtRest) return {};
        // The remainder of a negative number is negative in C++, hence the second step: a turn of
        // 90 gives -1 quarters, then 3.
        const int turns =
            (static_cast<int>(std::lround(quarters)) % kTileSides + kTileSides) % kTileSides;
        tiles.push_back({.at = widget.rect.Center(),
                         .openings = TurnedPipe(shape->second, turns),
                         .seen = {.shape = shape->second, .isEnd = shape->first == "/end_"}});
        size = std::max(size, std::min(widget.rect.Size().x, widget.rect.Size().y));
    }
    if (tiles.empty()) return {};

    std::vector<float> xs;
    std::vector<float> ys;
    for (const Tile& tile : tiles) {
        xs.push_back(tile.at.x);
        // Negated so that the tile with the greatest y lands in row 0.
        ys.push_back(-tile.at.y);
    }
    const std::vector<float> columns = Lines(xs, size / 2);
    const std::vector<float> rows = Lines(ys, size / 2);
    std::vector<PipeTile> grid;
    grid.reserve(tiles.size());
    for (Tile& tile : tiles) {
        tile.seen.column = LineOf(columns, tile.at.x);
        tile.seen.row = LineOf(rows, -tile.at.y);
        grid.push_back(tile.seen);
    }
    const std::vector<unsigned> laid = JoinPipes(grid);
    for (size_t i = 0; i < laid.size(); ++i) {
        // Relies on the answer keeping the order of the tiles. A zero asks nothing of its tile, so
        // it is passed over.
        if (laid[i] != 0 && laid[i] != tiles[i].openings) return tiles[i].at;
    }
    return {};
}

}  // namespace Autoplay
