/*
 * Gives the tests a component that records what happens to it and a shared record to read it from.
 * Every hook of Probe goes through Note, which adds a line to the one Journal service and then
 * runs the script stored under that line, if there is one. Tests empty the record with Take
 * between the steps they want to tell apart.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Service.h"
#include "engine/scene/SceneObject.h"

/// What the probes have seen, as "object hook".
struct Journal {
    // Moves the lines out and leaves an empty list. The scripts stay in place.
    static std::vector<std::string> Take() {
        return std::exchange(Engine::Service<Journal>().lines, {});
    }

    std::vector<std::string> lines;
    /// What to do on a line.
    std::map<std::string, std::function<void(Engine::Component&)>> scripts;
};

/// Writes each of its hooks in the journal.
struct Probe : Engine::Component {
    // These names are what scene files, overrides, bound methods and delayed calls use to reach
    // the members.
    static void Describe(Engine::TypeBuilder<Probe>& type) {
        type.Field("number", &Probe::number)
            .Field("other", &Probe::other)
            .Field("objects", &Probe::objects)
            .Field("bound", &Probe::bound)
            .Method("Ping", &Probe::Ping);
    }

    void Note(const std::string& hook) {
        Journal& journal = Engine::Service<Journal>();
        // A copy and not a reference, because a script may write further lines or take them all,
        // either of which would leave a reference dangling.
        const std::string line = journal.lines.emplace_back(Object().Name() + " " + hook);
        // Comes last, since the script may destroy the object that this probe belongs to.
        if (journal.scripts.contains(line)) journal.scripts.at(line)(*this);
    }
    void Ping() { Note("ping"); }

    void OnCreated() override { Note("created"); }
    void OnActivated() override { Note("activated"); }
    void OnStarted() override { Note("started"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDeactivated() override { Note("deactivated"); }
    void OnDestroyed() override { Note("destroyed"); }
    void HandleFocus(bool focused) override { Note(focused ? "focused" : "unfocused"); }
    void HandlePause(bool paused) override { Note(paused ? "paused" : "resumed"); }

    int number = 0;
    Ref<Probe> other;
    std::vector<Ref<SceneObject>> objects;
    Engine::BoundMethod bound;
};
