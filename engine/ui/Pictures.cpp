/*
 * Makes and keeps the pictures of sprites and letters at the pixel sizes at which they are shown.
 * Sizes are rounded to steps first, so that near ones share a picture. Expect starts a sprite's
 * picture aside, and Of later takes that result or makes the picture on the spot. Entries go into
 * the maps before their picture is made, so a sprite that fails leaves one without a texture,
 * which stops further attempts.
 */
#include "engine/ui/Pictures.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"

namespace Engine {
namespace {

constexpr float kLargestSide = 2560;
/// Sizes go in steps, so that a sprite that is shown at many has few pictures.
constexpr float kStepsPerDoubling = 4;
constexpr float kOutlineStepsPerPixel = 4;

float SteppedScale(const Sprite& sprite, float scale) {
    // Other sprites are only halved, never enlarged. A scale of 0.3 becomes 0.5, while 0.26 is
    // near enough to the step below to become 0.25.
    if (!sprite.scalable) return std::min(std::exp2(std::ceil(std::log2(scale) - 0.1f)), 1.0f);
    // Steps count from the canvas's own scale, so a sprite shown at just that scale is made
    // without rounding. At 1.3 times it, the next step is 2 quarter doublings, about 1.41 times.
    const float native = Canvas::ScaleFactor();
    const float steps = std::ceil(std::log2(scale / native) * kStepsPerDoubling - 0.1f);
    return std::min(native * std::exp2(steps / kStepsPerDoubling),
                    kLargestSide / std::max(sprite.size.x, sprite.size.y));
}

/// Each pixel is the mean of a block of `factor` x `factor`, counted from the top left.
Bitmap Reduced(const Bitmap& source, const glm::ivec2& size, int factor, bool grey) {
    Bitmap result{size.x, size.y, {}};
    result.pixels.reserve(static_cast<size_t>(size.x) * size.y * 4);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            Vec4 sum;
            for (int i = 0; i < factor * factor; ++i) {
                // A block may reach past the last column or row, which is then repeated.
                const std::uint8_t* in =
                    source.Pixel(std::min(x * factor + i % factor, source.width - 1),
                                 std::min(y * factor + i / factor, source.height - 1));
                // Colours are weighted by alpha, so clear pixels do not bleed into the mean. One
                // opaque red pixel among four keeps its full red and gets an alpha of 64.
                sum += Vec4(in[0], in[1], in[2], 1) * static_cast<float>(in[3]);
            }
            // The lower limit avoids dividing by zero where the whole block is clear.
            const Vec3 rgb = Vec3(sum) / std::max(sum.a, 1.0f);
            Color mean{rgb.r, rgb.g, rgb.b, sum.a / static_cast<float>(factor * factor)};
            if (grey) mean = Greyed(mean);
            for (const float part : {mean.r, mean.g, mean.b, mean.a}) {
                result.pixels.push_back(static_cast<std::uint8_t>(std::lrint(part)));
            }
        }
    }
    return result;
}

/// Every inked pixel spreads a disc, which is the smaller the less of that pixel is covered.
std::vector<std::uint8_t> Fattened(const Font::Coverage& letter, float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    const std::vector<std::uint8_t>& values = letter.values;
    // Discs are written to a copy and read from the original, or they would spread again
    // themselves.
    std::vector<std::uint8_t> result = values;
    for (int at = 0; at < std::ssize(values); ++at) {
        if (values[at] == 0) continue;
        // The neighbours are read without a test of bounds, so the letter needs an empty margin of
        // at least one pixel, and one of `reach` for the discs. The glyph version of Of asks for
        // both.
        const int faintest = std::min({values[at], values[at - 1], values[at + 1],
                                       values[at - letter.width], values[at + letter.width]});
        if (faintest == 255) continue;
        // With a radius of 2, a full pixel has an edge of 3 and fills pixels up to a distance of
        // 2. One covered to a fifth has 2.2 and gives those at a distance of 2 only a fifth.
        const float edge = radius + static_cast<float>(values[at]) / 255;
        for (int y = -reach; y <= reach; ++y) {
            for (int x = -reach; x <= reach; ++x) {
                std::uint8_t& value = result[at + y * letter.width + x];
                if (value == 255) continue;
                const float covered = Clamp01(edge - glm::length(Vec2(x, y)));
                value = std::max(value, static_cast<std::uint8_t>(covered * 255));
            }
        }
    }
    return result;
}

// The width is whole and the height rounded down: a last row or column that the art covers only in
// part would show as a seam.
glm::ivec2 PictureSize(const Sprite& sprite, float scale) {
    // Taking off 0.01 keeps a rounding error from adding a column.
    const float width =
        std::max(std::ceil(sprite.size.x * SteppedScale(sprite, scale) - 0.01f), 1.0f);
    // The height follows from the rounded width, which keeps the proportions. A height of 16.5 is
    // cut to 16, while 15.9 still becomes 16 through the added 0.2.
    const float height = sprite.size.y * width / sprite.size.x;
    return {width, std::max(height + 0.2f, 1.0f)};
}

Bitmap Made(const Sprite& sprite, const glm::ivec2& size, bool grey) {
    Bitmap decoded = Bitmap::Decode(sprite.bytes, sprite.path, size.x, size.y + 1);
    // A scalable sprite is decoded at the size wanted. Any other is averaged down, by 4 for a
    // width of 400 shown at 100.
    const int factor = sprite.scalable ? 1 : RoundToInt(sprite.size.x / static_cast<float>(size.x));
    if (!grey && size == glm::ivec2(decoded.width, decoded.height)) return decoded;
    // With a factor of 1 this still greys the picture and drops rows beyond the size.
    return Reduced(decoded, size, factor, grey);
}

}  // namespace

Color Greyed(const Color& color) {
    // The weights add up to 1, so white stays white. This works alike for bytes and for parts of
    // one.
    const float brightness = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    return {brightness, brightness, brightness, color.a};
}

const Patch& Pictures::Of(const Sprite& sprite, float scale, bool grey) {
    const glm::ivec2 size = PictureSize(sprite, scale);
    auto& sizes = sprites_[sprite.path];
    // A first entry without a texture marks a sprite that failed, and it answers for every size.
    if (!sizes.empty() && sizes.begin()->second.texture == 0) return sizes.begin()->second;
    const auto [entry, isNew] = sizes.try_emplace({size.x, grey});
    if (!isNew) return entry->second;

    // Taking the entry out leaves nothing waiting for a picture that is now in the atlas.
    auto expected = expected_.extract({sprite.path, size.x, grey});
    Log::Guard(nullptr, [&] {
        entry->second =
            expected ? atlas_.Add(expected.mapped().get()) : atlas_.Add(Made(sprite, size, grey));
    });
    return entry->second;
}

// Never makes a picture. The patch found may be that of a failed one, so callers have to test its
// texture.
const Patch* Pictures::Find(const Sprite& sprite, float scale, bool grey) const {
    const auto made = sprites_.find(sprite.path);
    if (made == sprites_.end()) return nullptr;
    const auto patch = made->second.find({PictureSize(sprite, scale).x, grey});
    return patch == made->second.end() ? nullptr : &patch->second;
}

bool Pictures::Has(const std::string& path) const {
    // Keys sort by path, then width, so the lowest possible width finds the first entry of the
    // path, if there is one.
    const auto expected = expected_.lower_bound({path, std::numeric_limits<int>::min(), false});
    return sprites_.contains(path) ||
           (expected != expected_.end() && std::get<0>(expected->first) == path);
}

void Pictures::Expect(const Sprite& sprite, float scale, bool grey) {
    const glm::ivec2 size = PictureSize(sprite, scale);
    if (const auto made = sprites_.find(sprite.path); made != sprites_.end()) {
        const auto& sizes = made->second;
        // One that could not be made is not tried again.
        if (sizes.contains({size.x, grey}) || sizes.begin()->second.texture == 0) return;
    }
    // A picture that is already on its way is not begun twice.
    const auto [entry, isNew] = expected_.try_emplace({sprite.path, size.x, grey});
    if (!isNew) return;
    // A copy, as the sprite may be gone before its picture is asked for.
    entry->second =
        RunAside([copy = sprite, size, grey] { return Atlas::Frame(Made(copy, size, grey)); });
}

const Pictures::Glyph& Pictures::Of(char32_t letter, int pixelSize, float outline) {
    // Outlines are rounded to quarters of a pixel, so 1.1 shares the glyph of 1.
    const int steps = RoundToInt(outline * kOutlineStepsPerPixel);
    const auto [entry, isNew] = glyphs_.try_emplace({letter, pixelSize, steps});
    if (!isNew) return entry->second;

    const float radius = static_cast<float>(steps) / kOutlineStepsPerPixel;
    // A radius of 1.25 gives a margin of 3: two pixels for the outline and one that stays empty.
    const int margin = static_cast<int>(std::ceil(radius)) + 1;
    const Font::Coverage coverage = Service<Font>().Render(letter, pixelSize, margin);
    Bitmap picture{coverage.width, coverage.height, {}};
    for (const std::uint8_t value : steps > 0 ? Fattened(coverage, radius) : coverage.values) {
        // The letter is white throughout and its coverage becomes the alpha.
        picture.pixels.insert(picture.pixels.end(), {255, 255, 255, value});
    }
    // The offset leads from the pen to the picture's lower left corner. A pen at (3, 24) in a
    // picture 30 high gives (-3, -6).
    entry->second = {atlas_.Add(picture), {-coverage.penX, coverage.penY - coverage.height}};
    return entry->second;
}

}  // namespace Engine
