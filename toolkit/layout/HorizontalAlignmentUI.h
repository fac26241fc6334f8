#pragma once

#include "engine/ui/RectTransform.h"
#include "toolkit/layout/MyAlignment.h"

namespace Utilities {

/// Puts its active children in a row.
class HorizontalAlignmentUI : public MyAlignment {
public:
    enum class Alignment { Left, Right, Center };

    static void Describe(Engine::TypeBuilder<HorizontalAlignmentUI>& type);

    void Align() override;
    void AlignByTweener(Engine::Action onFinish) override;

    /// Above 0, a wider row has its `cellDistance` reduced for good.
    float maxContainerWidth = 0;
    Alignment alignmentType = Alignment::Left;
    float cellDistance = 0;
    float tweenTime = 0.25f;
    bool autoWhenStart = false;
    /// The vertical step between children.
    float yOffset = 0;

private:
    struct Move {
        Ref<Engine::RectTransform> child;
        Vec2 from;
        Vec2 to;
    };

    void OnStarted() override;
    std::vector<Move> PlanMoves();
    Vec2 TargetOf(float index, float count) const;
    Routine AlignOverTime(Engine::Action onFinish);
    Routine MoveChildren(std::vector<Move> moves, float duration);

    RoutineHandle mRoutine;
};

constexpr auto EnumNames(HorizontalAlignmentUI::Alignment) {
    return std::array{"Left", "Right", "Center"};
}

}  // namespace Utilities
