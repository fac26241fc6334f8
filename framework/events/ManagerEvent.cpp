#include "framework/events/ManagerEvent.h"

#include <algorithm>
#include <vector>

#include "engine/core/Service.h"
#include "framework/driver/ManagerGame.h"

namespace Kavo::ManagerEvent {

namespace {

struct Bus {
    std::vector<EventObject> listEvent;
};

std::vector<EventObject>& Registrations() {
    return Engine::Service<Bus>().listEvent;
}

}  // namespace

void RegEvent(EventCMD cmd, EventHandler cal) {
    const auto same = [&](const EventObject& e) { return e.cmd == cmd && e.callBack == cal; };
    if (!cal || std::ranges::any_of(Registrations(), same)) return;
    Registrations().push_back({cmd, std::move(cal)});
}

void RaiseEvent(EventCMD cmd, const Payload& obj) {
    // By index, as a handler may register others or clear the bus.
    const std::vector<EventObject>& registrations = Registrations();
    for (size_t i = 0; i < registrations.size(); ++i) {
        if (registrations[i].cmd == cmd) registrations[i].callBack(obj);
    }
}

void RaiseEventNextFrame(EventCMD cmd, Payload obj) {
    ManagerGame::ListEvent().Add({cmd, std::move(obj)});
}

void RemoveEvent(EventCMD cmd, const EventHandler& cal) {
    // A handler whose owner is gone also tests false, but it must not stand for all.
    const bool all = cal == EventHandler();
    std::erase_if(Registrations(),
                  [&](const EventObject& e) { return e.cmd == cmd && (all || e.callBack == cal); });
}

void ClearEvent() {
    Registrations().clear();
}

}  // namespace Kavo::ManagerEvent
