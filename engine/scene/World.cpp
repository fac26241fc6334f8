/*
 * Holds the running scenes and drives the hooks of their components. A component that is enlisted
 * first waits in `unstarted_`; RunStartHooks marks it as started and enlists it again, which this
 * time gives it slots in the tick lists. RunTick walks one of these lists in slot order. Unlist
 * only empties slots, and the next RunTick closes the gaps. What has been destroyed waits in
 * `dead_` until Sweep.
 */
#include "engine/scene/World.h"

#include "engine/core/Log.h"

namespace Engine {

World::World() {
    kept_.Run();
    // ActiveScene reads the front of `scenes_`, so the list must never stay empty; a nameless
    // scene fills it until one is loaded.
    Add(std::make_unique<Scene>(""));
}

Scene* World::FindScene(std::string_view name) const {
    for (const auto& scene : scenes_) {
        if (scene->Name() == name) return scene.get();
    }
    return nullptr;
}

std::vector<SceneObject*> World::FindTagged(std::string_view tag) const {
    std::vector<SceneObject*> tagged;
    for (SceneObject* top : TopObjects()) {
        top->Walk([&](SceneObject& object) {
            if (object.tag == tag && object.IsActiveInHierarchy()) tagged.push_back(&object);
        });
    }
    return tagged;
}

SceneObject* World::FindObject(std::string_view path) const {
    if (path.starts_with('/')) path.remove_prefix(1);
    return FindAmong(TopObjects(), path);
}

void World::Replace(std::unique_ptr<Scene> scene) {
    // The scenes are cleared while the list is still whole, because a destruction hook may ask for
    // ActiveScene.
    for (size_t i = scenes_.size(); i-- > 0;) scenes_[i]->Clear();
    scenes_.clear();
    Add(std::move(scene));
}

void World::Add(std::unique_ptr<Scene> scene) {
    scenes_.emplace_back(std::move(scene))->Run();
}

void World::Remove(Scene& scene) {
    scene.Clear();
    // This frees the scene, so the reference must not be used below.
    std::erase_if(scenes_, [&](const auto& loaded) { return loaded.get() == &scene; });
    if (scenes_.empty()) Add(std::make_unique<Scene>(""));
}

void World::Clear() {
    // A destruction hook may make an object, in a scene or among the kept.
    while (!TopObjects().empty()) {
        Replace(std::make_unique<Scene>(""));
        kept_.Clear();
    }
    Sweep();
}

void World::RunStartHooks() {
    // By index: a start hook may activate more components, and they start in this pass too.
    for (size_t i = 0; i < unstarted_.size(); ++i) {
        Component* component = unstarted_[i].Get();
        // The mark is set before Enlist, which would otherwise queue the component again. It also
        // makes a component that was queued twice start once.
        if (!component || !component->live_ || std::exchange(component->started_, true)) continue;
        Enlist(*component);
        component->RunHook(&Component::OnStarted);
    }
    unstarted_.clear();
}

void World::RunTick(Component::Tick tick, void (Component::*hook)()) {
    TickList& list = ticks_.at(tick);
    // Closing gaps moves components, so each is told its new slot: in a list of A, null, C, the
    // slot of C goes from 2 to 1.
    if (std::exchange(list.hasGaps, false)) {
        std::erase(list.slots, nullptr);
        std::int32_t slot = 0;
        for (Component* component : list.slots) component->slots_.at(tick) = slot++;
    }
    // The count is fixed beforehand, so a component that a hook enlists waits for the next walk.
    // The index stays good when the list grows.
    for (size_t i = 0, count = list.slots.size(); i < count; ++i) {
        if (Component* component = list.slots[i]) {
            Log::Guard(component, [&] { (component->*hook)(); });
        }
    }
}

template <class Notice>
void World::Notify(Notice notice) {
    for (Component* component : FindAll<Component>()) {
        // An earlier notice may have destroyed a component that is still in this list.
        if (component->Alive()) Log::Guard(component, [&] { notice(*component); });
    }
}

void World::NotifyFocus(bool focused) {
    Notify([focused](Component& component) { component.HandleFocus(focused); });
}

void World::NotifyPause(bool paused) {
    Notify([paused](Component& component) { component.HandlePause(paused); });
}

void World::NotifyQuit() {
    Notify([](Component& component) { component.HandleQuit(); });
}

// The list is moved out before it is cleared, so whatever a destructor buries lands in a fresh
// list for the next round.
void World::Sweep() {
    while (!dead_.empty()) std::exchange(dead_, {}).clear();
}

std::vector<SceneObject*> World::TopObjects() const {
    std::vector<SceneObject*> tops;
    // Kept objects come first, so searches by class or path meet them before those of the scenes.
    for (const auto& object : kept_.Objects()) tops.push_back(object.get());
    for (const auto& scene : scenes_) {
        for (const auto& object : scene->Objects()) tops.push_back(object.get());
    }
    return tops;
}

void World::Enlist(Component& component) {
    if (!component.started_) return unstarted_.push_back(component);
    for (size_t tick = 0; tick < ticks_.size(); ++tick) {
        if (component.slots_.at(tick) != Component::kUnlisted) continue;
        component.slots_.at(tick) = static_cast<std::int32_t>(ticks_.at(tick).slots.size());
        ticks_.at(tick).slots.push_back(&component);
    }
}

void World::Unlist(Component& component) {
    for (const auto tick : {Component::kStep, Component::kFrame, Component::kLate}) {
        Unlist(component, tick);
    }
}

void World::Unlist(Component& component, Component::Tick tick) {
    std::int32_t& slot = component.slots_.at(tick);
    if (slot < 0) return;
    // Erasing would shift the components behind it, and their stored slots would be wrong.
    ticks_.at(tick).slots.at(static_cast<size_t>(slot)) = nullptr;
    ticks_.at(tick).hasGaps = true;
    slot = Component::kUnlisted;
}

SceneObject* FindAmong(std::span<SceneObject* const> tops, std::string_view path) {
    const std::string_view first = path.substr(0, path.find('/'));
    for (SceneObject* top : tops) {
        if (top->Name() == first) {
            // For "a/b/c" the top "a" is asked for "b/c". For "a" alone the minimum is 1, not 2,
            // which keeps substr in range and leaves an empty path.
            return top->Find(path.substr(std::min(first.size() + 1, path.size())));
        }
    }
    for (SceneObject* top : tops) {
        if (SceneObject* found = top->Find(path)) return found;
    }
    return nullptr;
}

}  // namespace Engine
