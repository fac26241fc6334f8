/*
 * Lays out a label in canvas units and draws it from glyph pictures made for the size in screen
 * pixels. The layout is kept between frames and made again by `Letters` when the text, the
 * rectangle or a setting differs from what it was made with. The settings are public fields that
 * can change without a call, which is why they are compared each time.
 */
#include "engine/ui/Text.h"

#include "engine/ui/CanvasPainter.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextLayout.h"

namespace Engine {
namespace {

constexpr float kLargestPixelSize = 320;
constexpr float kWidestOutline = 0.3f;

}  // namespace

struct Text::Cache {
    std::string text;
    TextLayout::Style style;
    TextLayout layout;
};

void Text::Describe(TypeBuilder<Text>& type) {
    type.Base<Graphic>()
        .Field("text", &Text::text_)
        .Field("size", &Text::size)
        .Field("align", &Text::align)
        .Field("wrap", &Text::wrap)
        .Field("shrink", &Text::shrink)
        .Field("markup", &Text::markup)
        .Field("outline", &Text::outline)
        .Field("outlineColor", &Text::outlineColor);
}

Text::Text() {
    takesPointer = false;
}

Text::~Text() = default;

void Text::SetText(std::string_view text) {
    // Setting the same text again costs no new layout.
    if (text_ == text) return;
    text_ = text;
    Layout::Invalidate(Object());
}

// Measures with a layout of its own, so the cached one stays valid. Shrinking is not passed on:
// the size asked for is that of letters at full size.
float Text::PreferredSize(int axis) const {
    TextLayout layout;
    layout.Set(text_, {.box = Rectangle().LocalRect(),
                       .size = size,
                       .wrap = wrap && axis == 1,
                       .markup = markup});
    return layout.extent[axis];
}

const TextLayout& Text::Letters() const {
    const TextLayout::Style style{Rectangle().LocalRect(), size, align, wrap, shrink, markup};
    if (!cache_) cache_ = std::make_unique<Cache>();
    if (cache_->text != text_ || cache_->style != style) {
        cache_->layout.Set(text_, style);
        cache_->text = text_;
        cache_->style = style;
    }
    return cache_->layout;
}

void Text::Paint(CanvasPainter& painter) {
    const float density = PixelsPerUnit();
    const TextLayout& layout = Letters();
    const float wanted = layout.size * density;
    if (wanted < 1) return;
    const int pixelSize = RoundToInt(std::min(wanted, kLargestPixelSize));
    // Glyphs are made no larger than the limit and stretched beyond it. At 2 pixels to a unit, a
    // wanted height of 640 uses glyphs of 320, each of whose pixels covers 1 unit instead of 0.5.
    const float unitsPerPixel = std::max(wanted / kLargestPixelSize, 1.0f) / density;

    // Upright letters at rest start on whole pixels, which keeps them crisp.
    const Mat4& world = Object().WorldMatrix();
    const bool snaps = std::abs(world[0].x - density) + std::abs(world[1].y - density) < 1e-4f;
    const Vec2 origin = world[3];

    const auto paint = [&](const TextLayout::Letter& letter, float fattening, const Color& tint) {
        // Spaces and line feeds take up a place in the layout but have no picture.
        if (letter.code <= ' ') return;
        const Pictures::Glyph& glyph = painter.GetPictures().Of(
            letter.code, pixelSize, fattening * static_cast<float>(pixelSize));
        // The rounding is done in screen pixels and then taken back to the label's own units. With
        // an origin of 10.3, a pen of 2 and a density of 2, the letter would start at 14.3; it is
        // put at 14, a pen of 1.85.
        const Vec2 pen =
            snaps ? (glm::round(origin + letter.pen * density) - origin) / density : letter.pen;
        const Vec2 corner = pen + glyph.offset * unitsPerPixel;
        painter.AddPicture(glyph.patch, {{0, 0}, {1, 1}},
                           {corner, corner + glyph.patch.size * unitsPerPixel}, tint);
    };
    if (outline > 0) {
        // It shows through fading letters, so it fades sooner than they do.
        const float opacity = color.a * color.a * painter.Current().alpha;
        const Color tint = outlineColor.WithAlpha(outlineColor.a * opacity);
        // All outlines are drawn before the first letter, or the outline of one would cover its
        // neighbour.
        for (const auto& letter : layout.letters) {
            paint(letter, std::min(outline, kWidestOutline), tint);
        }
    }
    for (const auto& letter : layout.letters) {
        // A colour from the markup replaces the label's but still fades with its alpha.
        paint(letter, 0, letter.color ? letter.color->WithAlpha(letter.color->a * color.a) : color);
    }
}

}  // namespace Engine
