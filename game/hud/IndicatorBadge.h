#pragma once

#include "engine/scene/SceneObject.h"

namespace Velt {

/// The picture of a `TargetIndicator`, on a child of it. It stands as near to the indicator's point
/// as it can while staying clear of the screen's border, the mosquito and the other badges.
class IndicatorBadge : public Engine::Component {
private:
    void OnLateFrame() override;
    Vec2 ClearOfOthers(Vec2 point, float pixelsPerUnit) const;

    /// How far it has stepped aside, in pixels. Eased, as the side to step to can flip.
    Vec2 aside_;
};

}  // namespace Velt
