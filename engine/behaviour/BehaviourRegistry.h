#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/behaviour/ActionTask.h"

namespace Engine {

/// What behaviour trees can name: `Service<BehaviourRegistry>()`. Fill it in `RegisterTypes`.
struct BehaviourRegistry {
    using Test = std::function<bool(SceneObject&)>;
    /// Takes the task's fields, or null when the file gives none.
    using TaskMaker = std::unique_ptr<ActionTask> (*)(const Source* fields);

    /// A condition that asks a component on the tree's object, as `&Guard::IsAwake`.
    template <class Member, class T>
    void AddCondition(std::string name, Member T::*member) {
        conditions[std::move(name)] = [member](SceneObject& object) -> bool {
            return std::invoke(member, object.Require<T>());
        };
    }

    template <class Task>
    void AddTask(std::string name) {
        tasks[std::move(name)] = [](const Source* fields) -> std::unique_ptr<ActionTask> {
            auto task = std::make_unique<Task>();
            if (fields) TypeOf<Task>().Read(task.get(), *fields);
            return task;
        };
    }

    std::map<std::string, Test> conditions;
    std::map<std::string, TaskMaker> tasks;
};

}  // namespace Engine
