/*
 * Binds the close buttons to Hide, which switches the popup off and tells the popup manager
 * through an event.
 */
#include "framework/popups/Popup.h"

#include "framework/events/ManagerEvent.h"

namespace Kavo {

void Popup::Describe(Engine::TypeBuilder<Popup>& type) {
    type.Field("btnClose", &Popup::btnClose)
        .Method("Init", &Popup::Init)
        .Method("Hide", &Popup::Hide);
}

void Popup::Init() {
    // Sets the flag and reads its old value in one step, so a second call changes nothing.
    if (std::exchange(init, true)) return;
    for (const Ref<EasyButton>& button : btnClose) button->act = {this, &Popup::Hide};
}

void Popup::Hide() {
    // Comes before the event, as the manager counts active popups when it hears it.
    Object().SetActive(false);
    ManagerEvent::RaiseEvent(EventCMD::EVENT_POPUP_CLOSE, Ref<Popup>(this));
}

}  // namespace Kavo
