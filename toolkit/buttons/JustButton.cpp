/*
 * Adds a shrink effect, a disabled look and a hold action to the base button. `mActive` is kept
 * apart from the component's own enabled state: a disabled button with an inactive action stays
 * switched on so that presses still reach it. The handlers therefore test `mActive` before they
 * pass a press, click or selection on to the base. A counted press starts the countdown that
 * `OnFrame` runs down.
 */
#include "toolkit/buttons/JustButton.h"

#include "engine/core/Time.h"

namespace Utilities {

using namespace Engine;

namespace {

constexpr float kPressedScale = 0.95f;

/// In the order of `PivotForScale`.
constexpr std::array<Vec2, 7> kPivots{
    {{0.5f, 0}, {0.5f, 1}, {0, 1}, {0, 0}, {1, 1}, {1, 0}, {0.5f, 0.5f}}};

void SetPivot(const Ref<RectTransform>& rectangle, const Vec2& pivot) {
    if (!rectangle) return;
    // Worked out before the pivot changes, as the old one is needed. For a 200 by 100 rectangle
    // going from pivot (0.5, 0.5) to (0.5, 0), the shift is (0, -50), which moves the position
    // down to the new pivot.
    const Vec2 shift = rectangle->Size() * (pivot - rectangle->Pivot());
    const Vec3 position = rectangle->Object().LocalPosition() + Vec3(shift, 0);
    rectangle->SetPivot(pivot);
    rectangle->Object().SetLocalPosition(position);
}

}  // namespace

void JustButton::Describe(TypeBuilder<JustButton>& type) {
    type.Base<Button>()
        .Field("mPivotForFX", &JustButton::mPivotForFX)
        .Field("mEnabledFX", &JustButton::mEnabledFX)
        .Field("mImg", &JustButton::mImg)
        .Field("mRelatedObjects", &JustButton::mRelatedObjects)
        .Field("mInitialScale", &JustButton::mInitialScale)
        .Field("mGreyMatEnabled", &JustButton::mGreyMatEnabled)
        .Field("mImgSwapEnabled", &JustButton::mImgSwapEnabled)
        .Field("mImgActive", &JustButton::mImgActive)
        .Field("mImgInactive", &JustButton::mImgInactive)
        .Field("timeHold", &JustButton::timeHold)
        .Cloned(&JustButton::mActive);
}

Ref<Image> JustButton::img() {
    if (!mImg) mImg = dynamic_cast<Image*>(TargetGraphic());
    return mImg;
}

Ref<RectTransform> JustButton::rectTransform() const {
    const Graphic* graphic = TargetGraphic();
    return graphic ? &graphic->Rectangle() : nullptr;
}

void JustButton::SetEnable(bool pValue) {
    mActive = pValue;
    SwitchOn(mActive || mInactionStateAction);
    if (!mActive && !mImgSwapEnabled) SetScale(1);
    if (!img()) return;
    if (mImgSwapEnabled) {
        mImg->sprite = mActive ? mImgActive : mImgInactive;
    } else if (mActive) {
        // Done even when grey is turned off, so a button that was greyed before
        // `EnableGrey(false)` still becomes plain again.
        SetImgMaterial(ImageMaterial::Plain);
    } else if (mGreyMatEnabled) {
        SetImgMaterial(GetGreyMat());
    }
}

void JustButton::SetInactiveStateAction(Action pAction) {
    mInactionStateAction = std::move(pAction);
    // Setting or clearing the action can change whether a disabled button takes presses, so the
    // switch is worked out again. The look stays as it is.
    SwitchOn(mActive || mInactionStateAction);
}

void JustButton::SwitchOn(bool on) {
    // Only the object's coming and going puts the button back at rest: a button that swaps its
    // sprites keeps its scale when it is switched off.
    const bool wasSwitching = std::exchange(switching_, true);
    SetEnabled(on);
    // Restores the earlier value instead of false, so that a nested call made during `SetEnabled`
    // does not end the outer one's guard.
    switching_ = wasSwitching;
}

void JustButton::RefreshPivot() {
    const Vec2& pivot = kPivots.at(static_cast<size_t>(mPivotForFX));
    SetPivot(rectTransform(), pivot);
    for (const auto& related : mRelatedObjects) SetPivot(related, pivot);
}

void JustButton::HandlePress(const PointerEvent& event) {
    // The action may enable the button, and this press then counts.
    if (!mActive) mInactionStateAction();
    if (mActive) {
        Button::HandlePress(event);
        countTimeHold = timeHold;
    }
    if (!mEnabledFX) return;
    // Remembers the current pivot and compares it with the one before, so rectangles are only
    // adjusted after a change. This must precede the scaling, which shrinks towards the pivot.
    if (std::exchange(mPrePivot, mPivotForFX) != mPivotForFX) RefreshPivot();
    SetScale(kPressedScale);
}

void JustButton::HandleRelease(const PointerEvent& event) {
    // Also when it was disabled under the finger, or it would count as held from then on.
    Button::HandleRelease(event);
    if (mEnabledFX) SetScale(1);
}

void JustButton::HandleClick(const PointerEvent& event) {
    if (mActive) Button::HandleClick(event);
}

void JustButton::HandleSelect(const PointerEvent& event) {
    if (mActive) Button::HandleSelect(event);
}

void JustButton::OnStarted() {
    // Recorded here so that the first press does not apply the same pivot again.
    mPrePivot = mPivotForFX;
    if (mEnabledFX) RefreshPivot();
}

void JustButton::OnActivated() {
    Button::OnActivated();
    if (mEnabledFX && !switching_) SetScale(1);
}

void JustButton::OnDeactivated() {
    Button::OnDeactivated();
    if (mEnabledFX && !switching_) SetScale(1);
}

void JustButton::OnFrame() {
    if (!IsPressed() || !holdButton) return;
    countTimeHold -= Time::UnscaledDelta();
    // The countdown is not refilled here, so the action repeats in each further frame of the hold.
    // With 0.5 seconds and frames of 0.2, it goes 0.3, 0.1, -0.1 and first runs in the third
    // frame.
    if (countTimeHold <= 0) WhilePressed();
}

void JustButton::SetScale(float fractionOfRest) {
    // Taken from the rest scale, not the current one, so repeated presses do not add up: a rest
    // scale of 2 gives 1.9 each time. Related objects receive this same scale in place of their
    // own.
    const Vec3 scale = mInitialScale * fractionOfRest;
    Object().SetLocalScale(scale);
    for (const auto& related : mRelatedObjects) {
        if (related) related->Object().SetLocalScale(scale);
    }
}

}  // namespace Utilities
