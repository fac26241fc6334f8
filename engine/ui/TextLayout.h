#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/Align.h"

namespace Engine {

/// A text broken into lines and placed in a box.
struct TextLayout {
    struct Style {
        Rect box;
        float size = 0;
        Align align = Align::Center;
        bool wrap = false;
        bool shrink = false;
        bool markup = false;
        bool operator==(const Style&) const = default;
    };
    struct Letter {
        char32_t code = 0;
        /// From the markup.
        std::optional<Color> color;
        /// Where it starts on the baseline.
        Vec2 pen;
        int line = 0;
    };

    /// Bytes that are not UTF-8 show as "?", and a tag that is not understood as it is written.
    void Set(std::string_view text, const Style& style);

    std::vector<Letter> letters;
    /// The font's size after shrinking.
    float size = 0;
    /// The width of the longest line and the height of all.
    Vec2 extent;

private:
    void Parse(std::string_view text, bool markup);
    void BreakLines(float width);

    std::vector<float> lineWidths_;
};

}  // namespace Engine
