/*
 * Turns pointer events into a click action and a pressed look. Press and release go through one
 * method that sets the sprite and the lowered child at once and only picks a direction for the
 * scale, which the frame update then follows step by step. The resting height and scale are read
 * once at creation, and the pressed values are worked out from them, so repeated presses do not
 * drift.
 */
#include "framework/buttons/EasyButton.h"

#include "framework/helpers/EzPlacement.h"

namespace Kavo {

using Engine::PointerEvent;

namespace {

constexpr float kScaleStepPerFrame = 0.02f;

}  // namespace

void EasyButton::Describe(Engine::TypeBuilder<EasyButton>& type) {
    type.Field("img", &EasyButton::img)
        .Field("normalSprite", &EasyButton::normalSprite)
        .Field("pressedSprite", &EasyButton::pressedSprite)
        .Field("disableSprite", &EasyButton::disableSprite)
        .Field("txt", &EasyButton::txt)
        .Field("Down", &EasyButton::Down)
        .Field("DownPixel", &EasyButton::DownPixel)
        .Field("Sound", &EasyButton::Sound)
        .Field("enableScaleFX", &EasyButton::enableScaleFX)
        .Field("enableSpriteFX", &EasyButton::enableSpriteFX)
        .Field("scaleRatio", &EasyButton::scaleRatio)
        .Field("disable", &EasyButton::disable);
}

std::string EasyButton::Text() const {
    return txt ? txt->GetText() : "";
}

void EasyButton::SetText(std::string_view text) {
    if (txt) txt->SetText(text);
}

void EasyButton::OnClick(ObjectAction action, std::any argument) {
    actO = std::move(action);
    o = std::move(argument);
}

void EasyButton::SetDisable(bool value) {
    if (img && enableSpriteFX && disableSprite) img->sprite = value ? disableSprite : normalSprite;
    disable = value;
}

void EasyButton::HandleClick(const PointerEvent& event) {
    if (!Accepts(event)) return;
    // `act` wins when both are set. The other action gets a copy, so its argument stays intact
    // even if the handler assigns a new `o`.
    act ? act() : actO(std::any(o));
}

void EasyButton::HandlePress(const PointerEvent& event) {
    if (Accepts(event)) ShowPressed(true);
}

void EasyButton::HandleRelease(const PointerEvent& event) {
    if (Accepts(event)) ShowPressed(false);
}

void EasyButton::HandleExit(const PointerEvent&) {
    if (scaleFlow_ == Flow::Shrinking) ShowPressed(false);
}

void EasyButton::OnCreated() {
    posY_ = Ez::Lpos(Down).y;
    scaleBase_ = Object().LocalScale().x;
}

void EasyButton::OnDeactivated() {
    HandleExit({});
    // Skips the gradual growth. A flow left at Growing ends on the next frame update, whose step
    // overshoots the base and is cut back to it.
    Object().SetLocalScale({scaleBase_, scaleBase_, 1});
}

void EasyButton::OnFrame() {
    // With the effect off the flow is not advanced, so it stays at Shrinking after a press and
    // still tells HandleExit that there is a press to undo.
    if (!enableScaleFX || scaleFlow_ == Flow::Idle) return;
    // The flow's value is the sign of the step.
    const float step = kScaleStepPerFrame * static_cast<float>(scaleFlow_);
    const float pressedScale = scaleBase_ * scaleRatio;
    Vec3 scale = Object().LocalScale() + Vec3(step, step, 0);
    // With a base of 1 and a ratio of 0.95, the frames give 0.98, 0.96 and then 0.94, which is cut
    // to 0.95 and ends the flow.
    if (scaleFlow_ == Flow::Shrinking && scale.x < pressedScale) {
        scale = {pressedScale, pressedScale, scaleRatio};
        scaleFlow_ = Flow::Idle;
    } else if (scaleFlow_ == Flow::Growing && scale.x > scaleBase_) {
        scale = {scaleBase_, scaleBase_, 1};
        scaleFlow_ = Flow::Idle;
    }
    Object().SetLocalScale(scale);
}

bool EasyButton::Accepts(const PointerEvent& event) const {
    return event.button == Engine::PointerButton::Left && !disable;
}

void EasyButton::ShowPressed(bool pressed) {
    const Asset<Engine::Sprite>& sprite = pressed ? pressedSprite : normalSprite;
    if (enableSpriteFX && sprite && img) img->sprite = sprite;
    if (Down) Ez::LposY(Down, pressed ? posY_ - static_cast<float>(DownPixel) : posY_);
    scaleFlow_ = pressed ? Flow::Shrinking : Flow::Growing;
}

}  // namespace Kavo
