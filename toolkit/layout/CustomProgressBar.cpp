/*
 * Shows a fraction as the horizontal scale of a sprite, which is looked up among the children on
 * first use and then kept.
 */
#include "toolkit/layout/CustomProgressBar.h"

namespace Utilities {

using namespace Engine;

void CustomProgressBar::Describe(TypeBuilder<CustomProgressBar>& type) {
    type.Field("sprProgressBar", &CustomProgressBar::sprProgressBar)
        .Cloned(&CustomProgressBar::_sprProgressBarValue);
}

void CustomProgressBar::SetFillAmount(float amount) {
    SceneObject& value = ValueSprite().Object();
    // Only x changes. An amount of 1.3 is drawn as 1, and a negative one as 0.
    value.SetLocalScale({Clamp01(amount), value.LocalScale().y, value.LocalScale().z});
}

SpriteRenderer& CustomProgressBar::ValueSprite() {
    // The first child whose search succeeds wins, so the order of the children matters. One of
    // them must yield a sprite.
    for (const auto& child : Object().Children()) {
        if (_sprProgressBarValue) break;
        _sprProgressBarValue = child->GetInChildren<SpriteRenderer>(Search::All);
    }
    return *_sprProgressBarValue;
}

}  // namespace Utilities
