/*
 * Fades each listed control towards `seeThroughAlpha` while its screen rectangle hides something
 * the player steers to, and back to opaque afterwards. The jars are gathered once at the start,
 * and the test against them is repeated every late frame.
 */
#include "game/hud/SeeThroughControls.h"

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/APILogic.h"

using namespace Engine;

namespace Velt {
namespace {

/// A fade takes about a fifth of a second either way.
constexpr float kFadeRate = 12;

}  // namespace

void SeeThroughControls::Describe(TypeBuilder<SeeThroughControls>& type) {
    type.Field("controls", &SeeThroughControls::controls)
        .Field("seeThroughAlpha", &SeeThroughControls::seeThroughAlpha);
}

void SeeThroughControls::OnStarted() {
    jars_ = APILogic::FindJars();
}

void SeeThroughControls::OnLateFrame() {
    // At 60 frames a second this is 0.2, so alpha goes from 1 to 0.86 and then 0.748 on its way to
    // 0.3. The clamp keeps a frame longer than a twelfth of a second from overshooting.
    const float ease = Clamp01(Time::Delta() * kFadeRate);
    for (const auto& control : controls) {
        if (!control->Object().IsActiveInHierarchy()) continue;
        CanvasGroup& group = control->Object().GetOrAdd<CanvasGroup>();
        const bool inTheWay = APILogic::HidesTheWay(control->ScreenRect(), jars_);
        group.alpha = Lerp(group.alpha, inTheWay ? seeThroughAlpha : 1.0f, ease);
    }
}

}  // namespace Velt
