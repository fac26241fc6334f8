#pragma once

#include <vector>

#include "engine/ui/RectTransform.h"

/// Geometry of rectangles, in anchored positions.
namespace Utilities::TransformExtension {

using Engine::RectTransform;

inline void SetX(RectTransform& rectangle, float x) {
    rectangle.SetAnchoredX(x);
}

inline Vec2 TopRight(const RectTransform& rectangle) {
    return rectangle.AnchoredPosition() + rectangle.LocalRect().max;
}

inline Vec2 BotLeft(const RectTransform& rectangle) {
    return rectangle.AnchoredPosition() + rectangle.LocalRect().min;
}

/// The anchored position of the parent that brings the child to where the parent is anchored.
inline Vec2 CovertAnchoredPosFromChildToParent(const RectTransform& child,
                                               const RectTransform& parent) {
    return parent.Size() * (parent.Pivot() - child.AnchorMax()) - child.AnchoredPosition();
}

/// The rectangles of the direct children that are switched on, in order.
inline std::vector<Ref<RectTransform>> ActiveChildren(const SceneObject& parent) {
    std::vector<Ref<RectTransform>> children;
    for (const auto& child : parent.Children()) {
        if (child->IsActive()) children.emplace_back(Engine::RectOf(*child));
    }
    return children;
}

}  // namespace Utilities::TransformExtension
