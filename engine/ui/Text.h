#pragma once

#include <memory>
#include <string>

#include "engine/ui/Align.h"
#include "engine/ui/Graphic.h"

namespace Engine {

struct TextLayout;

/// A label in UTF-8. "<color=#RRGGBB>" and "</color>" colour a part of it. Presses go through it
/// unless `takesPointer` is set.
class Text final : public Graphic {
public:
    static void Describe(TypeBuilder<Text>& type);
    Text();
    ~Text() override;

    /// The height of the font, in canvas units.
    float size = 40;
    Align align = Align::Center;
    /// Breaks lines at the rectangle's width.
    bool wrap = false;
    /// Makes the letters smaller until they fit the rectangle.
    bool shrink = false;
    /// Off for what a player has typed.
    bool markup = true;
    /// The outline's width as a fraction of `size`; 0 for none.
    float outline = 0.09f;
    Color outlineColor{0.227f, 0.129f, 0.251f, 1};

    const std::string& GetText() const { return text_; }
    void SetText(std::string_view text);

    /// The width without wrapping, or the height at the rectangle's width.
    float PreferredSize(int axis) const override;
    /// The letters as they stand in the rectangle.
    const TextLayout& Letters() const;
    void Paint(CanvasPainter& painter) override;

private:
    struct Cache;

    std::string text_;
    mutable std::unique_ptr<Cache> cache_;
};

}  // namespace Engine
