/*
 * Describes the group's fields and answers whether an object may be interacted with, by walking up
 * its parents.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/SceneObject.h"

namespace Engine {

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("takesPointer", &CanvasGroup::takesPointer);
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    const auto* group = object.Get<CanvasGroup>();
    // A disabled group forbids nothing, and an interactable one does not overrule those above it.
    if (group && group->IsEnabled() && !group->interactable) return false;
    return !object.Parent() || AllowsInteraction(*object.Parent());
}

}  // namespace Engine
