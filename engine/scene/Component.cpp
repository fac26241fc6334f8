/*
 * Keeps a component in step with its object. Sync compares what the component should be with
 * created_ and live_, and runs the hooks and World listings for the difference; SetEnabled and
 * Destroy both go through it. Routines are tracked here, delayed calls are handed to DelayedCalls,
 * and methods are called by name through the type's description.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/DelayedCalls.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace Engine {

std::string Component::Label() const {
    return object_->Path() + " (" + Tracked::Label() + ")";
}

void Component::SetEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) != enabled) Sync();
}

RoutineHandle Component::Start(const Routine& routine) {
    if (doomed_) return {};
    if (!object_->IsActiveInHierarchy()) {
        Log::Error("{}: a routine cannot start on an inactive object", Label());
        return {};
    }
    std::erase_if(routines_, [](const RoutineHandle& handle) { return !handle.Running(); });
    // Listed before it starts, as it runs up to its first wait inside Start and may stop this
    // component's routines itself.
    routines_.push_back(routine.Handle());
    return routine.Start();
}

void Component::StopRoutines() {
    for (const RoutineHandle& routine : std::exchange(routines_, {})) routine.Stop();
}

void Component::CallLater(std::string_view method, float seconds) {
    if (!Type().HasMethod(method)) {
        throw std::invalid_argument(fmt::format("no method \"{}\" is described", method));
    }
    CallLater({this, [this, name = std::string(method)] { Call(name); }}, seconds);
}

void Component::CallLater(Action action, float seconds) {
    Service<DelayedCalls>().Add(*this, std::move(action), seconds);
}

void Component::CancelCalls() {
    Service<DelayedCalls>().Cancel(*this);
}

bool Component::Call(std::string_view method) {
    return Type().Call(Described(), method);
}

void Component::Destroy() {
    // A second call, also from one of the hooks below, does nothing. The flag makes Sync stop the
    // routines and deactivate; OnDestroyed follows, then references expire, and Release comes
    // last, as the component may be gone after it.
    if (std::exchange(doomed_, true)) return;
    Sync();
    TearDown();
    Expire();
    object_->Release(*this);
}

const TypeInfo& Component::Type() const {
    return type_->info();
}

void Component::CopyFields(const Component& from) {
    if (from.type_ != type_) throw std::invalid_argument("the components are of different classes");
    Type().Copy(Described(), dynamic_cast<const void*>(&from));
}

void Component::Decline(Tick tick) {
    Service<World>().Unlist(*this, tick);
    slots_.at(tick) = kNotWanted;
}

void Component::Sync() {
    const auto present = [this] { return object_->IsActiveInHierarchy() && !doomed_; };
    if (!present()) {
        StopRoutines();
    } else if (!std::exchange(created_, true)) {
        RunHook(&Component::OnCreated);
    }
    // Asked again, as OnCreated may have deactivated the object.
    const bool live = present() && enabled_;
    // The flag changes before the hook runs, so a Sync from inside the hook sees the new state.
    if (std::exchange(live_, live) == live) return;
    if (live) {
        Service<World>().Enlist(*this);
    } else {
        Service<World>().Unlist(*this);
    }
    RunHook(live ? &Component::OnActivated : &Component::OnDeactivated);
}

void Component::RunHook(void (Component::*hook)()) {
    Log::Guard(this, [&] { (this->*hook)(); });
}

void Component::TearDown() {
    if (std::exchange(created_, false)) RunHook(&Component::OnDestroyed);
}

void Codec<BoundMethod>::Read(const Source& source, BoundMethod& bound) {
    const std::string& text = source.Text();
    // The last dot counts, so object names may hold dots: "a.b.Open" is the method "Open" on
    // "a.b".
    const size_t dot = text.rfind('.');
    if (dot == std::string::npos) source.Fail("expected \"path/to/object.Method\"");
    bound.method = text.substr(dot + 1);
    // Only an object itself passes, which the static_cast below relies on.
    const auto isObject = [](Tracked& found) { return typeid(found) == typeid(SceneObject); };
    const auto& object = static_cast<SceneObject&>(source.Reference(text.substr(0, dot), isObject));
    for (const auto& component : object.Components()) {
        if (!component->Type().HasMethod(bound.method)) continue;
        bound.target = component.get();
        return;
    }
    source.Fail(fmt::format("nothing on \"{}\" has a method \"{}\"", object.Name(), bound.method));
}

}  // namespace Engine
