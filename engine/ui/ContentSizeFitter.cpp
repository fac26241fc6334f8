/*
 * Sets its rectangle to the preferred size along one axis per call, and only if that axis is to be
 * fitted; the other keeps its size.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/RectTransform.h"

namespace Engine {

void ContentSizeFitter::Describe(TypeBuilder<ContentSizeFitter>& type) {
    type.Field("fitWidth", &ContentSizeFitter::fitWidth)
        .Field("fitHeight", &ContentSizeFitter::fitHeight);
}

void ContentSizeFitter::Arrange(int axis) {
    if (!Fits(axis)) return;
    RectTransform& rect = RectOf(*this);
    Vec2 size = rect.Size();
    size[axis] = Layout::PreferredSize(Object(), axis);
    rect.SetSize(size);
}

}  // namespace Engine
