/*
 * Keeps delayed calls and, each tick, makes those that are due and were not added in the same
 * frame.
 */
#include "engine/scene/DelayedCalls.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

void DelayedCalls::Add(const Tracked& owner, Action action, float seconds) {
    calls_.push_back({owner, std::move(action), Time::Now() + seconds, Time::Frame()});
}

void DelayedCalls::Cancel(const Tracked& owner) {
    for (Call& call : calls_) {
        // Only marked, as erasing would shift the calls under a running Tick.
        if (call.owner == &owner) call.owner = nullptr;
    }
}

void DelayedCalls::Tick() {
    for (size_t i = 0, count = calls_.size(); i < count; ++i) {
        Call& call = calls_[i];
        if (!call.owner || call.frame == Time::Frame()) continue;
        if (!Time::Reached(Time::Now(), call.dueTime)) continue;
        // Taken out first, as the action may add calls and so move the list.
        const Action action = std::move(call.action);
        Log::Guard(std::exchange(call.owner, nullptr).Get(), action);
    }
    std::erase_if(calls_, [](const Call& call) { return !call.owner; });
}

}  // namespace Engine
