#include "toolkit/routines/RoutineMediator.h"

#include "engine/core/Time.h"

namespace Utilities {

RoutineMediator& RoutineMediator::Instance() {
    if (!instance_) {
        SceneObject& host = SceneObject::Create("RoutineMediator");
        host.KeepAcrossLoads();
        instance_ = host.Add<RoutineMediator>();
    }
    return *instance_;
}

RoutineMediator::Countdown RoutineMediator::WaitForSecond(Countdown event) {
    if (!event) throw std::invalid_argument("there is no countdown to schedule");
    countdowns_.Register(event);
    SetEnabled(true);
    return event;
}

RoutineMediator::Trigger RoutineMediator::WaitForCondition(Trigger event) {
    if (!event) throw std::invalid_argument("there is no condition to schedule");
    conditions_.Register(event);
    SetEnabled(true);
    return event;
}

IUpdate& RoutineMediator::AddUpdate(IUpdate& update) {
    if (!FindUpdater(update)) updaters_.push_back({&update, update.Lifetime()});
    SetEnabled(true);
    return update;
}

void RoutineMediator::Enqueue(Engine::Action action) {
    queue_.push_back(std::move(action));
    SetEnabled(true);
}

void RoutineMediator::RemoveUpdate(IUpdate& update) {
    if (Updater* updater = FindUpdater(update)) *updater = {};
}

void RoutineMediator::Clear() {
    countdowns_.Clear();
    conditions_.Clear();
    std::ranges::fill(updaters_, Updater{});
    queue_.clear();
    SetEnabled(false);
}

void RoutineMediator::OnLateFrame() {
    countdowns_.Pass();
    conditions_.Pass();
    TickUpdaters();
    if (!queue_.empty()) {
        const Engine::Action action = std::move(queue_.front());
        queue_.pop_front();
        action();
    }
    SetEnabled(!countdowns_.IsEmpty() || !conditions_.IsEmpty() || !updaters_.empty() ||
               !queue_.empty());
}

RoutineMediator::Updater* RoutineMediator::FindUpdater(const IUpdate& update) {
    const auto found = std::ranges::find_if(
        updaters_, [&](const Updater& entry) { return entry.lifetime && entry.target == &update; });
    return found == updaters_.end() ? nullptr : &*found;
}

void RoutineMediator::TickUpdaters() {
    for (size_t i = updaters_.size(); i-- > 0;) {
        if (updaters_[i].lifetime) updaters_[i].target->Tick(Engine::Time::UnscaledDelta());
    }
    std::erase_if(updaters_, [](const Updater& entry) { return !entry.lifetime; });
}

}  // namespace Utilities
