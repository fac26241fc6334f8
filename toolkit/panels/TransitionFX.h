#pragma once

#include "toolkit/panels/PanelController.h"

namespace Utilities {

/// Puts a panel where a transition would leave it. Every change is immediate, whatever the time.
class TransitionFX {
public:
    TransitionFX(PanelController& pPanel, const Vec2& defaultPosition)
        : panel(pPanel), mDefaultAnchoredPosition(defaultPosition) {}

    void TransitLeftToMid(float pTime);
    /// Just beyond the right edge of its root panel.
    void TransitMidToRight(float pTime);
    /// Makes it fully visible.
    void Fade(float pFrom, float pTo, float pTime);

    Ref<PanelController> panel;

private:
    Vec2 mDefaultAnchoredPosition;
};

}  // namespace Utilities
