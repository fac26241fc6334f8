#pragma once

#include <array>

#include "engine/scene/SceneObject.h"
#include "framework/events/ManagerEvent.h"

/// Something that the action button acts on. It is outlined while the mosquito is in its trigger.
class ItemInteract : public Engine::Component {
public:
    /// Tells the action button what to do.
    enum class TypeItemInteract {
        None,
        BLOOD_CONTAIN,
        MISION_WIRETAP,
        MISION_TAKE_PHOTO,
        MISION_ELECTRIC,
        MISiON_CAGE,
        BLOOD_SUCK,
        SLOT_MACHINE,
        HACK_COMPUTER
    };

    static void Describe(Engine::TypeBuilder<ItemInteract>& type);

    void SetInteractable(bool interactable);
    /// It is being used. An override calls this first.
    virtual void Do(const Payload& payload = {});
    /// It is used up. An override calls this first.
    virtual void Done(const Payload& payload = {});
    ItemInteract* CheckInteract() const { return nullptr; }

    bool isInteractable = false;
    int _layerOutLine = 9;
    int _layerDefault = 0;
    TypeItemInteract typeItemInteract = TypeItemInteract::None;
    /// Where the mosquito goes to act.
    Ref<SceneObject> posAction;

protected:
    void DisableTrigger();
};

constexpr auto EnumNames(ItemInteract::TypeItemInteract) {
    return std::array{
        "None",        "BLOOD_CONTAIN", "MISION_WIRETAP", "MISION_TAKE_PHOTO", "MISION_ELECTRIC",
        "MISiON_CAGE", "BLOOD_SUCK",    "SLOT_MACHINE",   "HACK_COMPUTER"};
}
