/*
 * Follows the left pointer button to know whether the button is held, and runs its click lists if
 * it is interactable at the moment of the click.
 */
#include "engine/ui/Button.h"

#include "engine/ui/CanvasGroup.h"

namespace Engine {

void Button::Describe(TypeBuilder<Button>& type) {
    type.Field("interactable", &Button::interactable)
        .Field("onClick", &Button::onClick)
        .Field("targetGraphic", &Button::targetGraphic_);
}

Graphic* Button::TargetGraphic() const {
    return targetGraphic_ ? targetGraphic_.Get() : Object().Get<Graphic>();
}

bool Button::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(Object());
}

void Button::HandlePress(const PointerEvent& event) {
    // A press while it is not interactable does not count as held, even if it becomes interactable
    // before the release.
    if (event.button == PointerButton::Left) pressed_ = IsInteractable();
}

void Button::HandleRelease(const PointerEvent& event) {
    if (event.button == PointerButton::Left) pressed_ = false;
}

void Button::HandleClick(const PointerEvent& event) {
    if (event.button != PointerButton::Left || !IsInteractable()) return;
    // Copies, as a click may change the lists.
    for (const BoundMethod& method : std::vector(onClick)) method();
    // Copied after the bound methods ran, so actions that they add or clear already count for this
    // click.
    for (const Action& action : std::vector(clicks_)) action();
}

}  // namespace Engine
