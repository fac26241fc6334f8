#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine {

/// The interface's one typeface: `Service<Font>()`. Measures are fractions of the font's size, and
/// need no window.
class Font {
public:
    /// How much of each pixel a letter covers, rows from the top.
    struct Coverage {
        int width = 0;
        int height = 0;
        /// The pen's place on the baseline, from the top left.
        int penX = 0;
        int penY = 0;
        std::vector<std::uint8_t> values;
    };

    Font();
    ~Font();

    float Advance(char32_t letter);
    float CapitalHeight() const { return capitalHeight_; }
    /// Cropped to the ink, with `margin` empty pixels on every side; empty for a blank letter.
    Coverage Render(char32_t letter, int pixelSize, int margin);

private:
    struct Faces;

    std::unique_ptr<Faces> faces_;
    std::unordered_map<char32_t, float> advances_;
    float capitalHeight_ = 0;
};

}  // namespace Engine
