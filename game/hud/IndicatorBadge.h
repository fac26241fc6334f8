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
    /// How far above its target's point it stands while the target is on screen, in canvas units:
    /// on top of it, pointing down at it, rather than over it.
    float rise = 0;

private:
    void OnLateFrame() override;
    Vec2 FreePlaceNear(const Vec2& point, bool onScreen) const;
    Vec2 WithinBorder(const Vec2& point) const;
    /// Off the controls and the mosquito: above the mosquito while its target is on screen, beside
    /// it on the edge while the target is not.
    Vec2 ClearOfView(Vec2 point, bool onScreen) const;
    bool MeetsEarlierBadge(const Vec2& point) const;
    float Pixels(float canvasUnits) const;

    /// How far it has stepped aside, in pixels. Eased, as the side to step to can flip.
    Vec2 aside_;
};

}  // namespace Velt
