/*
 * Sets the panel's anchored x or its canvas group's alpha in a single step; the time arguments,
 * and the start and end values given to Fade, are ignored.
 */
#include "toolkit/panels/TransitionFX.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Utilities {

void TransitionFX::TransitLeftToMid(float) {
    Engine::RectOf(*panel).SetAnchoredX(mDefaultAnchoredPosition.x);
}

void TransitionFX::TransitMidToRight(float) {
    Engine::RectTransform& rectangle = Engine::RectOf(*panel);
    const float rootWidth = Engine::RectOf(panel->GetRootPanel()).Size().x;
    rectangle.SetAnchoredX(rootWidth / 2 + rectangle.Size().x * (1 - rectangle.Pivot().x));
}

void TransitionFX::Fade(float, float, float) {
    panel->CanvasGroup().alpha = 1;
}

}  // namespace Utilities
