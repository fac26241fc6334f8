#pragma once

#include "engine/ui/RectTransform.h"

namespace Utilities {

/// Sizes a content rectangle round its active children.
class ContentRectSizeFilter : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ContentRectSizeFilter>& type);

    void AutoSize();
    /// Also centres the children in it.
    void RepositionChildren();
    /// To one of the children last measured. The move is immediate, smooth or not.
    void MoveContentToChild(int pIndex, bool pSmooth);

    Ref<Engine::RectTransform> m_Content;
    /// These three are kept, but have no effect.
    float m_mMinTweenTime = 0.25f;
    float m_mMaxTweenTime = 0.75f;
    float m_TransitionSpeed = 10;
    std::vector<Ref<Engine::RectTransform>> m_Children;
    int m_Index = 0;
    Vec2 m_ChildPosOffset;
    Vec2 m_ContentSizeBonus;
    /// The extent last measured, which always takes in the origin.
    Vec2 m_ChildTopRight;
    Vec2 m_ChilBotLeft;
};

}  // namespace Utilities
