#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Service.h"
#include "engine/scene/Scene.h"

namespace Engine {

/// All running scenes, and the hooks of their components: `Service<World>()`. Within each hook,
/// components take their turn in the order in which they became live.
class World {
public:
    World();

    /// Where new top objects go: the scene last loaded alone.
    Scene& ActiveScene() const { return *scenes_.front(); }
    /// The objects that are kept across loads.
    Scene& KeptScene() { return kept_; }
    /// Null when no scene of that name is loaded.
    Scene* FindScene(std::string_view name) const;

    /// The first component of a class in any running scene; null when there is none.
    template <class T>
    T* Find(Search search = Search::ActiveOnly) const {
        const std::vector<T*> all = FindAll<T>(search);
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    std::vector<T*> FindAll(Search search = Search::ActiveOnly) const {
        std::vector<T*> all;
        for (SceneObject* top : TopObjects()) {
            if (search == Search::All || top->IsActive()) top->Collect(search, all);
        }
        return all;
    }
    /// The active objects that have a tag.
    std::vector<SceneObject*> FindTagged(std::string_view tag) const;
    /// By a path as in `SceneObject::Find`, whose first name may be anywhere; null when none.
    SceneObject* FindObject(std::string_view path) const;

    // For the scene loader and the frame loop. None of these may be called from inside a hook.

    /// Destroys every loaded scene, then runs this one.
    void Replace(std::unique_ptr<Scene> scene);
    void Add(std::unique_ptr<Scene> scene);
    void Remove(Scene& scene);
    /// Destroys every object, the kept ones too.
    void Clear();

    void RunStartHooks();
    void RunPhysicsStepHooks() { RunTick(Component::kStep, &Component::OnPhysicsStep); }
    void RunFrameHooks() { RunTick(Component::kFrame, &Component::OnFrame); }
    void RunLateHooks() { RunTick(Component::kLate, &Component::OnLateFrame); }
    void NotifyFocus(bool focused);
    void NotifyPause(bool paused);
    void NotifyQuit();
    /// Frees what has been destroyed.
    void Sweep();

private:
    friend class Component;
    friend class SceneObject;

    /// A component that leaves puts a null in its slot, so that a walk in progress stays good.
    struct TickList {
        std::vector<Component*> slots;
        bool hasGaps = false;
    };

    std::vector<SceneObject*> TopObjects() const;
    void RunTick(Component::Tick tick, void (Component::*hook)());
    template <class Notice>
    void Notify(Notice notice);
    void Enlist(Component& component);
    void Unlist(Component& component);
    void Unlist(Component& component, Component::Tick tick);
    void Bury(std::unique_ptr<Tracked> dead) { dead_.push_back(std::move(dead)); }
    int NewId() { return ++lastId_; }

    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene kept_{"Kept"};
    std::array<TickList, Component::kTickCount> ticks_;
    std::vector<Ref<Component>> unstarted_;
    std::vector<std::unique_ptr<Tracked>> dead_;
    int lastId_ = 0;
};

/// The first of `tops`, or of the objects below them, that a path leads to; null when none.
SceneObject* FindAmong(std::span<SceneObject* const> tops, std::string_view path);

}  // namespace Engine
