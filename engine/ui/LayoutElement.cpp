/*
 * Stores the sizes an object asks for in place of its content's, and invalidates the layout when
 * code changes the width.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/Layout.h"

namespace Engine {

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type) {
    type.Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("preferredWidth", &LayoutElement::width_)
        .Field("preferredHeight", &LayoutElement::height_);
}

void LayoutElement::SetPreferredWidth(std::optional<float> width) {
    width_ = width;
    Layout::Invalidate(Object());
}

}  // namespace Engine
