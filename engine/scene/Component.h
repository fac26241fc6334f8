#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Codec.h"
#include "engine/core/Routine.h"

namespace Engine {

class SceneObject;
struct ComponentType;

/// A piece of behaviour or data on a scene object. It is live while it is enabled and its object
/// is active in the hierarchy. What a hook throws is logged with the object's path, and the frame
/// goes on. A hook that a class does not override costs nothing.
class Component : public Tracked {
public:
    /// Not yet usable in the constructor.
    SceneObject& Object() const { return *object_; }
    std::string Label() const override;

    bool IsEnabled() const { return enabled_; }
    /// A disabled component gets no frame hooks; its routines and delayed calls go on.
    void SetEnabled(bool enabled);
    bool IsLive() const { return live_; }

    /// Runs a routine up to its first wait. It ends when this component's object is deactivated,
    /// and starting one on an inactive object is an error.
    RoutineHandle Start(const Routine& routine);
    /// Stops all that were started on this component.
    void StopRoutines();

    /// Calls a described method after scaled seconds, also when the object is inactive by then.
    /// Throws when there is no such method.
    void CallLater(std::string_view method, float seconds);
    void CallLater(Action action, float seconds);
    /// Cancels every delayed call of this component.
    void CancelCalls();
    /// Calls a described method now; false when there is none of that name.
    bool Call(std::string_view method);

    /// Destroys this component alone, now.
    void Destroy();

    const TypeInfo& Type() const;
    /// The object as `Type()` wants it.
    void* Described() { return dynamic_cast<void*>(this); }
    /// Copies every described field from a component of the same class.
    void CopyFields(const Component& from);

protected:
    /// Once, when the object is first active, enabled or not. Fields are set by then, but other
    /// components may not have been created yet.
    virtual void OnCreated() {}
    /// Each time it becomes live.
    virtual void OnActivated() {}
    /// Once, while live, before its first frame hook, and after the creation of all that were
    /// loaded or activated with it.
    virtual void OnStarted() {}
    /// Each time it stops being live, also on the way to destruction.
    virtual void OnDeactivated() {}
    /// Once, if it was created. References to it and its object are still good.
    virtual void OnDestroyed() {}
    /// Its object, active or not, is a fresh clone or has a new parent or place among its siblings.
    /// It must leave the tree as it is.
    virtual void HandleTreeChange() {}
    virtual void HandleFocus(bool /*focused*/) {}
    virtual void HandlePause(bool /*paused*/) {}
    virtual void HandleQuit() {}

private:
    friend class Scene;
    friend class SceneObject;
    friend class World;
    enum Tick : std::uint8_t { kStep, kFrame, kLate, kTickCount };
    static constexpr std::int32_t kUnlisted = -1;
    static constexpr std::int32_t kNotWanted = -2;

    // Private, so that an override cannot call them: they are how a class says that it has none.
    virtual void OnPhysicsStep() { Decline(kStep); }
    virtual void OnFrame() { Decline(kFrame); }
    virtual void OnLateFrame() { Decline(kLate); }

    void Decline(Tick tick);
    /// Runs the hooks that bring it in line with its object and its enabled flag.
    void Sync();
    void RunHook(void (Component::*hook)());
    void TearDown();

    SceneObject* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    std::array<std::int32_t, kTickCount> slots_{kUnlisted, kUnlisted, kUnlisted};
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool doomed_ = false;
    std::vector<RoutineHandle> routines_;
};

/// How to make and describe one class of component.
struct ComponentType {
    template <class T>
    static const ComponentType& Of() {
        static constexpr ComponentType kType{
            []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }, &TypeOf<T>};
        return kType;
    }

    std::unique_ptr<Component> (*make)();
    const TypeInfo& (*info)();
};

/// A described method of a component, chosen in a scene file as "path/to/object.Method".
struct BoundMethod {
    /// Does nothing once the target is gone.
    void operator()() const {
        if (target) target->Call(method);
    }

    Ref<Component> target;
    std::string method;
};

template <>
struct Codec<BoundMethod> {
    static void Read(const Source& source, BoundMethod& bound);
    static void Repoint(BoundMethod& bound, const CloneMap& clones) {
        RepointValue(bound.target, clones);
    }
};

}  // namespace Engine
