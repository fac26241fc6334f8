#include "engine/ui/Text.h"

#include "engine/ui/Layout.h"
#include "engine/ui/TextLayout.h"

namespace Engine {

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
    if (text_ == text) return;
    text_ = text;
    Layout::Invalidate(Object());
}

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

void Text::Paint(CanvasPainter&) {}

}  // namespace Engine
