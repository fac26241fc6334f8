#pragma once

#include <future>
#include <map>
#include <tuple>

#include "engine/ui/Atlas.h"
#include "engine/ui/Sprite.h"

namespace Engine {

/// Sprites and letters as pixels, each made when it is first needed at a size.
class Pictures {
public:
    struct Glyph {
        Patch patch;
        /// Its bottom left corner from the pen, in pixels.
        Vec2 offset;
    };

    /// At about so many pixels to a unit of its native size. A damaged one is logged once.
    const Patch& Of(const Sprite& sprite, float scale, bool grey);
    /// The picture that `Of` would give, if it is made already.
    const Patch* Find(const Sprite& sprite, float scale, bool grey) const;
    /// Starts making the picture that `Of` will be asked for with the same values, beside the
    /// thread that draws, unless it is made already. All but handing it to the driver is done
    /// there, so that a large one costs the frame that first shows it little.
    void Expect(const Sprite& sprite, float scale, bool grey);
    /// Whether some picture of the sprite at that path is made, or being made.
    bool Has(const std::string& path) const;
    /// White, and fattened by `outline` pixels all round.
    const Glyph& Of(char32_t letter, int pixelSize, float outline);

    size_t PixelCount() const { return atlas_.PixelCount(); }

private:
    Atlas atlas_;
    /// By path, then by width and greyness.
    std::map<std::string, std::map<std::pair<int, bool>, Patch>> sprites_;
    std::map<std::tuple<char32_t, int, int>, Glyph> glyphs_;
    /// By path, width and greyness.
    std::map<std::tuple<std::string, int, bool>, std::future<Atlas::Framed>> expected_;
};

/// Of the same brightness.
Color Greyed(const Color& color);

}  // namespace Engine
