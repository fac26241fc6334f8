#pragma once

#include <any>

#include "engine/core/Callback.h"
#include "framework/events/EventCMD.h"

namespace Kavo {

/// What a raiser hands to the handlers; empty for most events.
using Payload = std::any;
using EventHandler = Engine::Callback<void(const Payload&)>;

/// One registration.
struct EventObject {
    EventCMD cmd;
    EventHandler callBack;
};

/// One deferred raise.
struct RaiseEventObject {
    EventCMD cmd;
    Payload obj;
};

/// The event bus. Nobody needs to unregister: every scene switch clears it, and the handler of a
/// destroyed owner is skipped.
namespace ManagerEvent {

/// Ignores an empty handler, and one that is already registered for the id.
void RegEvent(EventCMD cmd, EventHandler cal);
/// Calls the handlers now, in the order of registration, also those that register meanwhile. What
/// one of them throws ends the raise and reaches the caller.
void RaiseEvent(EventCMD cmd, const Payload& obj = {});
/// Leaves the raise to the frame driver.
void RaiseEventNextFrame(EventCMD cmd, Payload obj = {});
/// Without a handler, it removes all of the id.
void RemoveEvent(EventCMD cmd, const EventHandler& cal = {});
void ClearEvent();

}  // namespace ManagerEvent
}  // namespace Kavo

using Kavo::Payload;
namespace ManagerEvent = Kavo::ManagerEvent;
