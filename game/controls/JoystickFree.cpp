/*
 * Puts an on-screen stick under the pressing finger and lets it glide back to the place noted at
 * the start once that finger lifts. `finger_` links the two: each press overwrites it, so the
 * latest finger owns the stick.
 */
#include "game/controls/JoystickFree.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasTweens.h"
#include "engine/ui/OnScreenStick.h"
#include "engine/ui/RectTransform.h"

using namespace Engine;

namespace Velt {

void JoystickFree::Describe(TypeBuilder<JoystickFree>& type) {
    type.Field("screenStick", &JoystickFree::screenStick)
        .Field("joyStick", &JoystickFree::joyStick);
}

void JoystickFree::OnStarted() {
    originalPos = joyStick->AnchoredPosition();
}

void JoystickFree::ResetPos() {
    joyStick->SetAnchoredPosition(originalPos);
}

void JoystickFree::HandlePress(const PointerEvent& event) {
    finger_ = event.pointerId;
    // A tween still carrying the stick home would pull it away from the new finger.
    Tweens::Kill(*joyStick);
    screenStick->SetEnabled(false);
    joyStick->Object().SetPosition({event.position, 0});
    screenStick->SetEnabled(true);
}

void JoystickFree::HandleRelease(const PointerEvent& event) {
    constexpr float kReturnSeconds = 0.2f;
    // The release of another finger, or a stick that is already home, starts no tween.
    if (event.pointerId != finger_ || joyStick->AnchoredPosition() == originalPos) return;
    Tweens::Anchor(*joyStick, originalPos, kReturnSeconds);
}

}  // namespace Velt
