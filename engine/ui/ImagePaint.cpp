/*
 * Draws an image as a plain area or as nine slices of a sprite, cut down to the filled share.
 * Frame settles the area and the scales, and Slicing turns them into matching grid lines on the
 * picture and on the canvas. Paint, Foresee and Hides all go through Frame, so at equal densities
 * they name the same cached picture: Foresee asks for it early, Paint makes it if need be, and
 * Hides only looks it up. Nothing is drawn or hidden where Frame finds no usable size.
 */
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/Image.h"

namespace Engine {
namespace {

/// Calls `paint(cuts)` for each convex part of the filled share of an area.
template <class Paint>
void ForFilledParts(const Rect& area, Image::Fill from, float amount, Paint paint) {
    using Fill = Image::Fill;
    // A full image passes an empty span, so it is painted once and without cuts. `paint` therefore
    // has to accept a span as well as arrays of one or two half planes.
    if (amount >= 1) return paint(std::span<const HalfPlane>());
    // A straight fill needs one cut, whose normal points into the share that stays. Filled to 0.25
    // from the right, the edge lies at 0.75 of the width and the normal is (1, 0), which keeps the
    // rightmost quarter.
    if (from != Fill::Clockwise && from != Fill::Anticlockwise) {
        const bool backwards = from == Fill::Right || from == Fill::Top;
        const Vec2 axis = from == Fill::Left || from == Fill::Right ? Vec2(1, 0) : Vec2(0, 1);
        const Vec2 edge = glm::mix(area.min, area.max, backwards ? 1 - amount : amount);
        return paint(std::array{HalfPlane{edge, backwards ? axis : -axis}});
    }
    // A round fill starts at twelve o'clock. `sense` mirrors x, so both directions share the same
    // formulas.
    const float sense = from == Fill::Clockwise ? 1 : -1;
    const HalfPlane firstHalf{area.Center(), {sense, 0}};
    const HalfPlane secondHalf{area.Center(), {-sense, 0}};
    const float angle = glm::two_pi<float>() * amount;
    // The normal stands at right angles to the hand and points back over what it has swept.
    // Clockwise at 0.25 it is (0, 1), the upper half, which together with the right half leaves
    // the top right quarter.
    const HalfPlane behindHand{area.Center(), {-sense * std::cos(angle), std::sin(angle)}};
    // More than half a turn is not convex, so it is painted as the whole first half and a wedge of
    // the second. At 0.75 these are the right half and the bottom left quarter.
    if (amount > 0.5f) paint(std::array{firstHalf});
    paint(std::array{amount > 0.5f ? secondHalf : firstHalf, behindHand});
}

/// Borders shrink evenly where they would not fit, and a bar's ends follow its thickness.
float BorderScale(const Sprite& sprite, const Vec2& size, float wanted) {
    const Vec2 borders = sprite.borderBottomLeft + sprite.borderTopRight;
    // An axis without borders is stretched as a whole, and the other axis takes over its scale. A
    // 100 x 20 sprite with borders only at its left and right, shown 40 high, gets ends at scale
    // 2.
    for (int axis = 0; axis < 2; ++axis) {
        if (borders[axis] == 0) wanted = size[axis] / sprite.size[axis];
    }
    // This runs after the loop above so that it also limits the scale found there. Borders of 40
    // in a width of 30 allow at most 0.75.
    for (int axis = 0; axis < 2; ++axis) {
        if (borders[axis] > 0) wanted = std::min(wanted, size[axis] / borders[axis]);
    }
    return wanted;
}

}  // namespace

// The first lines are fractions of the picture, the second are positions in the area, both from
// the bottom left. With a width of 100, borders of 10 and 20, scale 2 and an area from 0 to 400,
// they are 0, 0.1, 0.8, 1 and 0, 20, 360, 400. Without borders the outer slices are empty.
std::pair<Image::Lines, Image::Lines> Image::Slicing(const Sprite& sprite, const Framing& frame) {
    const auto& [area, scale, pictureScale, low, high] = frame;
    return {{Vec2(0), low / sprite.size, 1.0f - high / sprite.size, Vec2(1)},
            {area.min, area.min + low * scale, area.max - high * scale, area.max}};
}

std::optional<Image::Framing> Image::Frame(float density) const {
    Rect area = Rectangle().LocalRect();
    if (!sprite || area.Size().x <= 0 || area.Size().y <= 0 || density <= 0) return std::nullopt;
    const Vec2 stretch = area.Size() / sprite->size;
    // The larger stretch decides how detailed the picture is, up to twice the smaller one. A 10 x
    // 10 sprite over 1000 x 20 stretches by 100 and 2, which gives 4.
    const float least = std::min(stretch.x, stretch.y);
    // A cable that is pulled long needs no more pixels for it.
    float scale = std::min(std::max(stretch.x, stretch.y), 2 * least);
    Vec2 low;
    Vec2 high;
    // Keeping the aspect comes before borders: the area shrinks about its centre to the largest
    // one that fits, and the picture is not sliced.
    if (keepAspect) {
        scale = least;
        const Vec2 half = sprite->size * scale / 2.0f;
        area = {area.Center() - half, area.Center() + half};
    } else if (sprite->borderBottomLeft + sprite->borderTopRight != Vec2()) {
        scale = BorderScale(*sprite, area.Size(), borderScale);
        low = sprite->borderBottomLeft;
        high = sprite->borderTopRight;
    }
    // Only a `borderScale` of zero or less can lead here, as the other scales come from positive
    // sizes.
    if (scale <= 0) return std::nullopt;
    return Framing{area, scale, scale * density, low, high};
}

void Image::Paint(CanvasPainter& painter) {
    const Rect area = Rectangle().LocalRect();
    const float density = PixelsPerUnit();
    if (fill_ <= 0 || area.Size().x <= 0 || area.Size().y <= 0 || density <= 0) return;
    // Picture and tint are both greyed, as a coloured tint would bring colour back into a grey
    // picture.
    const bool grey = material == ImageMaterial::Greyscale;
    const Color tint = grey ? Greyed(color) : color;
    if (!sprite) {
        return ForFilledParts(area, fillFrom, fill_,
                              [&](auto cuts) { painter.AddPlain(area, tint, cuts); });
    }
    const std::optional<Framing> frame = Frame(density);
    if (!frame) return;

    const Patch& patch = painter.GetPictures().Of(*sprite, frame->pictureScale, grey);
    const auto [parts, places] = Slicing(*sprite, *frame);
    // Slices count row by row from the bottom left, so index 5 is the right one of the middle row.
    const auto slice = [](const Lines& lines, int index) {
        const int x = index % 3;
        const int y = index / 3;
        return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
    };
    ForFilledParts(frame->area, fillFrom, fill_, [&](auto cuts) {
        for (int i = 0; i < 9; ++i) {
            painter.AddPicture(patch, slice(parts, i), slice(places, i), tint, cuts);
        }
    });
}

void Image::Foresee(CanvasPainter& painter) const {
    if (fill_ <= 0) return;
    // A frame exists only where there is a sprite, which is why the sprite is not tested again.
    if (const std::optional<Framing> frame = Frame(ForeseenPixelsPerUnit())) {
        painter.GetPictures().Expect(*sprite, frame->pictureScale,
                                     material == ImageMaterial::Greyscale);
    }
}

// The result has to be opaque throughout, since what lies behind it may be left out. A partial
// fill or a translucent colour therefore hides nothing, and a picture counts only by its solid
// part.
std::optional<Rect> Image::Hides(CanvasPainter& painter) const {
    if (fill_ < 1 || color.a < 1) return std::nullopt;
    if (!sprite) return Rectangle().LocalRect();
    const std::optional<Framing> frame = Frame(ForeseenPixelsPerUnit());
    if (!frame) return std::nullopt;
    const Patch* patch = painter.GetPictures().Find(*sprite, frame->pictureScale,
                                                    material == ImageMaterial::Greyscale);
    if (!patch || patch->texture == 0 || patch->solid.Size().x <= 0) return std::nullopt;
    // Each slice stretches its part of the picture evenly, so a line on the picture is shown
    // where it falls between the lines of its slice.
    const auto [parts, places] = Slicing(*sprite, *frame);
    const auto placed = [&](float fraction, int axis) {
        int slice = 0;
        while (slice < 2 && fraction > parts[slice + 1][axis]) ++slice;
        const float from = parts[slice][axis];
        const float to = parts[slice + 1][axis];
        // A slice without a border has no extent, and dividing by it must be avoided.
        const float along = to > from ? (fraction - from) / (to - from) : 0;
        return std::lerp(places[slice][axis], places[slice + 1][axis], along);
    };
    const Rect& solid = patch->solid;
    return Rect{{placed(solid.min.x, 0), placed(solid.min.y, 1)},
                {placed(solid.max.x, 0), placed(solid.max.y, 1)}};
}

}  // namespace Engine
