/*
 * Measures and draws letters through SDL_ttf with two faces of one font file. The measuring face
 * stays unhinted at a fixed large size, and its results are divided by that size to give
 * fractions; advances are kept after the first request. The drawing face is resized to whatever
 * `Render` asks for, so measures do not depend on what was drawn last.
 */
#include "engine/ui/Font.h"

#include <SDL_ttf.h>

#include "engine/assets/Assets.h"

namespace Engine {
namespace {

constexpr const char* kPath = "fonts/Dosis-ExtraBold.otf";
/// Large enough for whole pixels to be exact measures.
constexpr int kMeasuringSize = 1000;

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

Face Open(int hinting) {
    Face face(TTF_OpenFont(Service<Assets>().Locate(kPath).c_str(), kMeasuringSize), TTF_CloseFont);
    if (!face) throw ContentError(std::string(kPath) + ": " + TTF_GetError());
    TTF_SetFontHinting(face.get(), hinting);
    return face;
}

struct Library {
    Library() { TTF_Init(); }
    ~Library() { TTF_Quit(); }
};

struct Metrics {
    Metrics(const Face& face, char32_t letter) {
        TTF_GlyphMetrics32(face.get(), letter, &left, nullptr, nullptr, &top, &advance);
    }
    int left = 0;
    int top = 0;
    int advance = 0;
};

}  // namespace

// The order of the members matters: the library starts before the faces open and, as members are
// destroyed in reverse, quits after they are closed.
struct Font::Faces {
    Library library;
    Face measuring = Open(TTF_HINTING_NONE);
    Face drawing = Open(TTF_HINTING_LIGHT);
    int drawingSize = kMeasuringSize;
};

Font::Font() : faces_(std::make_unique<Faces>()) {
    capitalHeight_ = static_cast<float>(Metrics(faces_->measuring, 'H').top) / kMeasuringSize;
}

Font::~Font() = default;

float Font::Advance(char32_t letter) {
    const auto [entry, isNew] = advances_.try_emplace(letter);
    if (isNew) {
        entry->second =
            static_cast<float>(Metrics(faces_->measuring, letter).advance) / kMeasuringSize;
    }
    return entry->second;
}

Font::Coverage Font::Render(char32_t letter, int pixelSize, int margin) {
    TTF_Font* face = faces_->drawing.get();
    if (std::exchange(faces_->drawingSize, pixelSize) != pixelSize) {
        TTF_SetFontSize(face, pixelSize);
    }
    // In a shaded surface the palette index of a pixel is its coverage.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> line(
        TTF_RenderGlyph32_Shaded(face, letter, {255, 255, 255, 255}, {0, 0, 0, 255}),
        SDL_FreeSurface);
    if (!line) return {};
    const auto at = [&](int x, int y) {
        // Rows are `pitch` bytes apart, which can be more than the width.
        return static_cast<const std::uint8_t*>(line->pixels)[y * line->pitch + x];
    };

    // The bounds start inverted, so `last` stays at -1 when no pixel has ink.
    glm::ivec2 first{line->w, line->h};
    glm::ivec2 last{-1, -1};
    for (int y = 0; y < line->h; ++y) {
        for (int x = 0; x < line->w; ++x) {
            if (at(x, y) == 0) continue;
            first = glm::min(first, {x, y});
            last = glm::max(last, {x, y});
        }
    }
    if (last.x < 0) return {};

    // The surface grows to hold ink that lies left of the pen or above the ascent.
    const Metrics metrics(faces_->drawing, letter);
    // Brings the first inked column and row to the margin. With ink from 3 to 10 across and a
    // margin of 2, the shift is -1 and the width 10 - 1 + 2 + 1 = 12: 8 of ink and 2 on either
    // side.
    const glm::ivec2 shift = margin - first;
    Coverage coverage{.width = last.x + shift.x + margin + 1,
                      .height = last.y + shift.y + margin + 1,
                      .penX = std::max(0, -metrics.left) + shift.x,
                      .penY = std::max(TTF_FontAscent(face), metrics.top) + shift.y};
    coverage.values.resize(static_cast<size_t>(coverage.width) * coverage.height);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            coverage.values[(y + shift.y) * coverage.width + x + shift.x] = at(x, y);
        }
    }
    return coverage;
}

}  // namespace Engine
