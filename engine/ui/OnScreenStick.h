#pragma once

#include <optional>

#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

/// The knob of a stick, which feeds the gamepad's left stick. It follows the finger that presses
/// it, and the keys while it is shown. When another handler's press switches it on under the
/// finger, as a floating joystick does, that finger drives it; so does a finger that rests on it
/// and that nothing holds, as one that stayed on it while it was hidden or covered.
class OnScreenStick final : public Component, public PointerHandler {
public:
    static void Describe(TypeBuilder<OnScreenStick>& type);

    /// How far the knob moves for a full push, in canvas units.
    float range = 100;

    void HandlePress(const PointerEvent& event) override;
    void HandleDrag(const PointerEvent& event) override;
    void HandleRelease(const PointerEvent& event) override;

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrame() override;
    void TakeRestingFinger();
    float Reach() const;
    void Follow(const Vec2& way);
    void Push(const Vec2& push);

    std::optional<int> finger_;
    /// A finger of the input that rests on the stick, which no press has given it.
    std::optional<int> resting_;
    Vec2 restingFrom_;
    Vec2 push_;
    /// The knob's anchored position without a push.
    Vec2 rest_;
};

}  // namespace Engine
