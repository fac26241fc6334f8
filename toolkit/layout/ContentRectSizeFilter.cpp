/*
 * Measures the active children of a content rectangle and fits its size to them. AutoSize
 * refreshes the list of children and their extent, on which RepositionChildren and
 * MoveContentToChild rely. Children added or switched on later are unknown to MoveContentToChild
 * until the next measurement.
 */
#include "toolkit/layout/ContentRectSizeFilter.h"

#include "engine/core/Log.h"
#include "toolkit/layout/TransformExtension.h"

namespace Utilities {

using namespace TransformExtension;

// The two measured corners are not described; AutoSize works them out from zero on each call.
void ContentRectSizeFilter::Describe(Engine::TypeBuilder<ContentRectSizeFilter>& type) {
    type.Field("m_Content", &ContentRectSizeFilter::m_Content)
        .Field("m_mMinTweenTime", &ContentRectSizeFilter::m_mMinTweenTime)
        .Field("m_mMaxTweenTime", &ContentRectSizeFilter::m_mMaxTweenTime)
        .Field("m_TransitionSpeed", &ContentRectSizeFilter::m_TransitionSpeed)
        .Field("m_Children", &ContentRectSizeFilter::m_Children)
        .Field("m_Index", &ContentRectSizeFilter::m_Index)
        .Field("m_ChildPosOffset", &ContentRectSizeFilter::m_ChildPosOffset)
        .Field("m_ContentSizeBonus", &ContentRectSizeFilter::m_ContentSizeBonus)
        .Method("AutoSize", &ContentRectSizeFilter::AutoSize)
        .Method("RepositionChildren", &ContentRectSizeFilter::RepositionChildren);
}

void ContentRectSizeFilter::AutoSize() {
    m_Children = ActiveChildren(m_Content->Object());
    // Starting from zero keeps the origin inside: children from 10 to 50 give an extent of 0 to
    // 50.
    m_ChildTopRight = m_ChilBotLeft = {};
    for (const auto& child : m_Children) {
        m_ChildTopRight = glm::max(m_ChildTopRight, TopRight(*child));
        m_ChilBotLeft = glm::min(m_ChilBotLeft, BotLeft(*child));
    }
    m_Content->SetSizeDelta(m_ChildTopRight - m_ChilBotLeft + m_ContentSizeBonus);
}

void ContentRectSizeFilter::RepositionChildren() {
    AutoSize();
    // With the size that AutoSize has just set, this is the middle of the extent: 0 to 50 with a
    // bonus of 10 gives size 60 and shift 50 + (10 - 60) / 2 = 25.
    const Vec2 shift = m_ChildTopRight + (m_ContentSizeBonus - m_Content->Size()) * 0.5f;
    for (const auto& child : m_Children) {
        child->SetAnchoredPosition(child->AnchoredPosition() - shift);
    }
    // The move has made the stored corners stale, so they and the size are taken again.
    AutoSize();
}

void ContentRectSizeFilter::MoveContentToChild(int pIndex, bool) {
    // std::ssize is signed, so the comparison is too. An empty list rejects every index, and a
    // rejected one leaves m_Index and the content as they were.
    if (pIndex < 0 || pIndex >= std::ssize(m_Children)) {
        return Engine::Log::Error("Index is invalid");
    }
    m_Index = pIndex;
    m_Content->SetAnchoredPosition(
        CovertAnchoredPosFromChildToParent(*m_Children[pIndex], *m_Content) - m_ChildPosOffset);
}

}  // namespace Utilities
