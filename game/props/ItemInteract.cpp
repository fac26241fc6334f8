/*
 * Keeps the common states of a usable prop. SetInteractable changes the flag and the outline layer
 * together, Do clears them when use begins, and Done also turns the trigger off and, for an
 * electric prop, raises the event that cuts the power.
 */
#include "game/props/ItemInteract.h"

#include "engine/physics/Collider.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerControl.h"

using namespace Engine;

void ItemInteract::Describe(TypeBuilder<ItemInteract>& type) {
    type.Field("_layerOutLine", &ItemInteract::_layerOutLine)
        .Field("_layerDefault", &ItemInteract::_layerDefault)
        .Field("typeItemInteract", &ItemInteract::typeItemInteract)
        .Field("posAction", &ItemInteract::posAction);
}

void ItemInteract::SetInteractable(bool interactable) {
    isInteractable = interactable;
    const int layer = interactable ? _layerOutLine : _layerDefault;
    // The walk starts at the children, so this object's own layer stays as it is.
    for (const auto& child : Object().Children()) {
        child->Walk([layer](SceneObject& part) { part.layer = layer; });
    }
}

void ItemInteract::Do(const Payload&) {
    SetInteractable(false);
}

void ItemInteract::Done(const Payload&) {
    DisableTrigger();
    // With its trigger off, no exit will take the outline away.
    SetInteractable(false);
    Player().isAtContainer = false;
    if (typeItemInteract == TypeItemInteract::MISION_ELECTRIC) {
        ManagerEvent::RaiseEvent(EventCMD::CUT_ELECTRIC);
    }
}

void ItemInteract::DisableTrigger() {
    // A prop without a collider is simply left alone.
    if (auto* trigger = Object().Get<Collider>()) trigger->SetEnabled(false);
}
