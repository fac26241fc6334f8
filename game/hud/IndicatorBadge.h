#pragma once

#include <vector>

#include "engine/ui/RectTransform.h"

namespace Velt {

/// The picture of a `TargetIndicator`, on a child of it. It stands as near to the indicator's point
/// as it can while staying clear of the screen's border, the controls, the mosquito and the
/// other badges.
class IndicatorBadge : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<IndicatorBadge>& type);

    /// What it must not slip behind, while that is shown.
    std::vector<Ref<Engine::RectTransform>> controls;

private:
    void OnLateFrame() override;
    Vec2 ClearOfControls(Vec2 point, float pixelsPerUnit) const;
    Vec2 ClearOfOthers(Vec2 point, float pixelsPerUnit) const;

    /// How far it has stepped aside, in pixels. Eased, as the side to step to can flip.
    Vec2 aside_;
};

}  // namespace Velt
