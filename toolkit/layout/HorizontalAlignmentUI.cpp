/*
 * Lines up the active children in a row, at once or over `tweenTime`. Both ways take their targets
 * from `PlanMoves`, which also records where the children stand: `Align` jumps to the targets,
 * while `AlignByTweener` starts a routine that slides there and then calls back. Planning can
 * lower `cellDistance`, and later alignments then use the lower value.
 */
#include "toolkit/layout/HorizontalAlignmentUI.h"

#include "engine/core/Time.h"
#include "toolkit/layout/TransformExtension.h"

namespace Utilities {

using namespace Engine;

void HorizontalAlignmentUI::Describe(TypeBuilder<HorizontalAlignmentUI>& type) {
    type.Field("maxContainerWidth", &HorizontalAlignmentUI::maxContainerWidth)
        .Field("alignmentType", &HorizontalAlignmentUI::alignmentType)
        .Field("cellDistance", &HorizontalAlignmentUI::cellDistance)
        .Field("tweenTime", &HorizontalAlignmentUI::tweenTime)
        .Field("autoWhenStart", &HorizontalAlignmentUI::autoWhenStart)
        .Field("yOffset", &HorizontalAlignmentUI::yOffset)
        .Method("Align", &HorizontalAlignmentUI::Align);
}

void HorizontalAlignmentUI::OnStarted() {
    if (autoWhenStart) Align();
}

void HorizontalAlignmentUI::Align() {
    for (const Move& move : PlanMoves()) move.child->SetAnchoredPosition(move.to);
}

void HorizontalAlignmentUI::AlignByTweener(Action onFinish) {
    Start(AlignOverTime(std::move(onFinish)));
}

std::vector<HorizontalAlignmentUI::Move> HorizontalAlignmentUI::PlanMoves() {
    const auto children = TransformExtension::ActiveChildren(Object());
    const auto count = static_cast<float>(children.size());
    const float width = std::abs(cellDistance * count);
    // Five children 100 apart take 500, so a maximum of 400 brings `cellDistance` down to 80. This
    // comes before the loop because `TargetOf` reads the field.
    if (maxContainerWidth > 0 && width > maxContainerWidth) {
        cellDistance *= maxContainerWidth / width;
    }

    std::vector<Move> moves;
    for (const Ref<RectTransform>& child : children) {
        const auto index = static_cast<float>(moves.size());
        moves.push_back({child, child->AnchoredPosition(), TargetOf(index, count)});
    }
    return moves;
}

// For three children 100 apart, x is 0, 100, 200 with `Left`, -200, -100, 0 with `Right` and -100,
// 0, 100 with `Center`.
Vec2 HorizontalAlignmentUI::TargetOf(float index, float count) const {
    const Vec2 step{cellDistance, yOffset};
    if (alignmentType == Alignment::Left) return step * index;
    if (alignmentType == Alignment::Right) return -step * (count - 1 - index);
    return step * Vec2(index - 0.5f * (count - 1), index + 1);
}

Routine HorizontalAlignmentUI::AlignOverTime(Action onFinish) {
    // Stopped before planning, so that two routines do not move the same children and the new
    // start positions are the ones reached so far.
    mRoutine.Stop();
    mRoutine = Start(MoveChildren(PlanMoves(), tweenTime));
    co_await Seconds{tweenTime};
    onFinish();
}

Routine HorizontalAlignmentUI::MoveChildren(std::vector<Move> moves, float duration) {
    for (float clock = 0, t = 0; t < 1;) {
        co_await NextFrame{};
        clock += Time::Delta();
        // At 0.1 of 0.25 seconds `t` is 0.4. At the end it is exactly 1, which puts the children
        // on their targets and ends the loop.
        t = Time::Reached(clock, duration) ? 1 : clock / duration;
        for (const Move& move : moves) {
            if (move.child) move.child->SetAnchoredPosition(Lerp(move.from, move.to, t));
        }
    }
}

}  // namespace Utilities
