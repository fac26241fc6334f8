/*
 * Each prop runs the shared ItemInteract::Do first and then opens its popup through
 * UIBase::Instantiate, which must be set by then.
 */
#include "game/base/BaseProps.h"

#include "game/base/UIBase.h"

namespace Velt {

void BoardMision::Do(const Payload& payload) {
    ItemInteract::Do(payload);
    UIBase::Instantiate->ShowPanelMision();
}

void UpgradeAgent::Do(const Payload& payload) {
    ItemInteract::Do(payload);
    UIBase::Instantiate->ShowPopUpUpgrade();
}

void SlotMachine::Do(const Payload& payload) {
    ItemInteract::Do(payload);
    UIBase::Instantiate->ShowSlotMachine();
}

}  // namespace Velt
