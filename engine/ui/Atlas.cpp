/*
 * Prepares pictures for drawing and packs them into textures. `Frame` does the work on the pixels:
 * it multiplies in the alpha, adds an edge, and finds the parts with ink and the largest opaque
 * part. `Add` uploads the result, so it needs a current graphics context, and returns where the
 * picture lies. Small pictures stand side by side on shelves in shared pages, large ones get a
 * texture of their own. Space on a shelf is not given back while the atlas lives.
 */
#include "engine/ui/Atlas.h"

namespace Engine {
namespace {

constexpr int kPageSide = 2048;
// Compared with the longer side, edge included.
constexpr int kLargestShared = 640;
constexpr int kShelfStep = 16;
/// Pictures are searched for empty parts in cells of this many pixels.
constexpr int kCell = 32;
// Measured on the shorter side: below 192 pixels a picture counts as inked all over.
constexpr int kSmallestSearched = 6 * kCell;
/// Wholly opaque parts are looked for in finer cells, and only in pictures this large.
constexpr int kSolidCell = 8;
constexpr int kSmallestSolid = 96;

/// With its edge repeated all round, so that filtering never reaches a neighbour.
std::vector<std::uint8_t> FramedAndMultiplied(const Bitmap& picture) {
    // One pixel more on each side: a picture of 10 by 6 becomes 12 by 8.
    std::vector<std::uint8_t> pixels(static_cast<size_t>(picture.width + 2) * (picture.height + 2) *
                                     4);
    std::uint8_t* out = pixels.data();
    for (int y = -1; y <= picture.height; ++y) {
        for (int x = -1; x <= picture.width; ++x) {
            const std::uint8_t* in = picture.Pixel(std::clamp(x, 0, picture.width - 1),
                                                   std::clamp(y, 0, picture.height - 1));
            // Adding 127 rounds to the nearest: 100 at alpha 129 is 50.59 and becomes 51.
            for (int part = 0; part < 3; ++part) *out++ = (in[part] * in[3] + 127) / 255;
            *out++ = in[3];
        }
    }
    return pixels;
}

/// Looks a pixel beyond the cell, as filtering does.
bool HasInk(const Bitmap& picture, int left, int top) {
    for (int y = std::max(top - 1, 0); y < std::min(top + kCell + 1, picture.height); ++y) {
        for (int x = std::max(left - 1, 0); x < std::min(left + kCell + 1, picture.width); ++x) {
            // An alpha of 1 still counts as clear.
            if (picture.Pixel(x, y)[3] > 1) return true;
        }
    }
    return false;
}

/// A software rasteriser pays as much for a clear pixel as for any other.
std::vector<Rect> InkedParts(const Bitmap& picture) {
    if (std::min(picture.width, picture.height) < kSmallestSearched) return {{{0, 0}, {1, 1}}};
    const auto fraction = [&](int x, int y) {
        // The last cell may reach past the picture: in a width of 200 it ends at 224, which is cut
        // to 1.
        const Vec2 fromTop = glm::min(Vec2(x, y) / Vec2(picture.width, picture.height), 1.0f);
        return Vec2(fromTop.x, 1 - fromTop.y);
    };
    // Stays empty for a wholly clear picture, so that nothing of it is drawn.
    std::vector<Rect> parts;
    for (int top = 0; top < picture.height; top += kCell) {
        for (int left = 0; left < picture.width; left += kCell) {
            // Joins neighbouring inked cells into one run. It stops at a clear cell or the edge,
            // which the outer loop's step may then skip.
            const int start = left;
            while (left < picture.width && HasInk(picture, left, top)) left += kCell;
            if (left == start) continue;
            const Rect run{fraction(start, top + kCell), fraction(left, top)};
            // A run straight below a part with the same left and right edges makes that part
            // taller instead of adding one. Comparing floats exactly works here, as equal pixel
            // positions go through the same sum.
            const auto above = std::ranges::find_if(parts, [&](const Rect& part) {
                return part.min == Vec2(run.min.x, run.max.y) && part.max.x == run.max.x;
            });
            if (above == parts.end()) {
                parts.push_back(run);
            } else {
                above->min = run.min;
            }
        }
    }
    return parts;
}

/// Looks a pixel beyond the cell, as filtering does.
bool IsSolid(const Bitmap& picture, int left, int top) {
    for (int y = std::max(top - 1, 0); y < std::min(top + kSolidCell + 1, picture.height); ++y) {
        for (int x = std::max(left - 1, 0); x < std::min(left + kSolidCell + 1, picture.width);
             ++x) {
            if (picture.Pixel(x, y)[3] < 255) return false;
        }
    }
    return true;
}

/// The largest rectangle of opaque cells, found row by row from the height of the opaque column
/// that stands on each cell.
Rect SolidPart(const Bitmap& picture) {
    if (std::min(picture.width, picture.height) < kSmallestSolid) return {};
    // Pixels left over at the right and bottom, fewer than a cell, are not looked at.
    const int columns = picture.width / kSolidCell;
    const int rows = picture.height / kSolidCell;
    // The extra last column keeps height 0, which empties the stack at the end of each row.
    std::vector<int> heights(columns + 1, 0);
    std::vector<int> rising;
    int bestArea = 0;
    glm::ivec2 low{};
    glm::ivec2 high{};
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const bool solid = IsSolid(picture, column * kSolidCell, row * kSolidCell);
            // Counts the solid cells from this row upwards without a gap.
            heights[column] = solid ? heights[column] + 1 : 0;
        }
        rising.clear();
        for (int column = 0; column <= columns; ++column) {
            // `rising` holds columns of growing height. A column that is no higher ends the taller
            // ones, and each is measured as it leaves, from just after the column left below it on
            // the stack. With heights 2, 3, 1, the third column ends the 3 with area 3, then the 2
            // with 2 * 2 = 4, the best.
            while (!rising.empty() && heights[rising.back()] >= heights[column]) {
                const int height = heights[rising.back()];
                rising.pop_back();
                const int first = rising.empty() ? 0 : rising.back() + 1;
                if (height * (column - first) > bestArea) {
                    bestArea = height * (column - first);
                    // `low` is the first cell inside, `high` the first one past the rectangle.
                    low = {first, row + 1 - height};
                    high = {column, row + 1};
                }
            }
            rising.push_back(column);
        }
    }
    if (bestArea == 0) return {};
    // Counted from the top left in cells; as fractions from the bottom left.
    const Vec2 size(picture.width, picture.height);
    const Vec2 from = Vec2(low * kSolidCell) / size;
    const Vec2 to = Vec2(high * kSolidCell) / size;
    // Turning the y axis round swaps the two edges: the lower one in the picture becomes the
    // minimum.
    return {{from.x, 1 - to.y}, {to.x, 1 - from.y}};
}

}  // namespace

Atlas::Framed Atlas::Frame(const Bitmap& picture) {
    // An empty result here makes `Add` return a patch with texture 0.
    if (picture.pixels.empty()) return {};
    return {{picture.width, picture.height},
            FramedAndMultiplied(picture),
            InkedParts(picture),
            SolidPart(picture)};
}

Patch Atlas::Add(const Framed& picture) {
    if (picture.pixels.empty()) return {};
    const glm::ivec2 framed = picture.size + 2;
    Patch patch;
    glm::ivec2 place{0, 0};
    Vec2 textureSize = framed;
    if (std::max(framed.x, framed.y) > kLargestShared) {
        patch.texture = AddTexture(framed);
    } else {
        Shelf& shelf = ShelfFor(framed);
        patch.texture = shelf.texture;
        place = shelf.next;
        // Only x moves on; `next.y` remains the top of the shelf.
        shelf.next.x += framed.x;
        textureSize = Vec2(kPageSide);
    }
    glBindTexture(GL_TEXTURE_2D, patch.texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, place.x, place.y, framed.x, framed.y, GL_RGBA,
                    GL_UNSIGNED_BYTE, picture.pixels.data());

    patch.size = picture.size;
    // Steps over the repeated edge.
    const Vec2 topLeft = place + 1;
    // Rows are uploaded from the top, so the bottom left corner has the larger y. A picture of 30
    // by 20 at the start of a page gets (1, 21) / 2048 and (31, 1) / 2048.
    patch.corners = {(topLeft + Vec2(0, patch.size.y)) / textureSize,
                     (topLeft + Vec2(patch.size.x, 0)) / textureSize};
    patch.inked = picture.inked;
    patch.solid = picture.solid;
    return patch;
}

GLuint Atlas::AddTexture(const glm::ivec2& size) {
    // Counts a shared page in full as soon as it is made, however little is on it.
    pixelCount_ += static_cast<size_t>(size.x) * size.y;
    return textures_.emplace_back(size.x, size.y, nullptr).Id();
}

Atlas::Shelf& Atlas::ShelfFor(const glm::ivec2& size) {
    // Rounds up, so that pictures of similar height share a shelf: 50 becomes 64.
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves_) {
        // Up to half as high again is accepted, so 64 may go on a shelf of 96 but not on a higher
        // one, where it would waste too much.
        const bool snug = shelf.height >= height && shelf.height <= height * 3 / 2;
        if (snug && shelf.next.x + size.x <= kPageSide) return shelf;
    }
    // With no shelf yet, this starts at the page's end, so the test below fails and makes a page
    // without touching `back()`.
    const int top = shelves_.empty() ? kPageSide : shelves_.back().next.y + shelves_.back().height;
    const Shelf shelf = top + height <= kPageSide
                            ? Shelf{shelves_.back().texture, {0, top}, height}
                            : Shelf{AddTexture(glm::ivec2(kPageSide)), {0, 0}, height};
    // The reference holds until the next shelf is added, as the list may then move.
    return shelves_.emplace_back(shelf);
}

}  // namespace Engine
