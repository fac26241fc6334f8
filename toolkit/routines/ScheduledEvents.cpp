/*
 * Lets events schedule themselves; a shared_ptr must already own them, or shared_from_this throws
 * std::bad_weak_ptr.
 */
#include "toolkit/routines/ScheduledEvents.h"

#include <utility>

#include "toolkit/routines/WaitUtil.h"

namespace Utilities::WaitUtil {

void CountdownEvent::Run() {
    Restart();
    Start(shared_from_this());
}

void CountdownEvent::Set(const CountdownEvent& other) {
    // The assignment overwrites every field, id and elapsed time included, so this one is saved
    // first.
    const bool ownAutoRestart = autoRestart;
    *this = other;
    autoRestart = ownAutoRestart;
}

void ConditionEvent::Run() {
    Start(shared_from_this());
}

}  // namespace Utilities::WaitUtil
