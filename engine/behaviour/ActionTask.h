#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

namespace Engine {

/// What an action node of a behaviour tree does. Each node of each running tree has a task of its
/// own, whose described fields come from the tree's file. It can own callbacks and routines.
class ActionTask : public Tracked {
public:
    /// What it does, in a few words.
    virtual std::string Description() const = 0;
    std::string Label() const override;

    /// Reports the end, from inside `OnExecute` or later. It does nothing unless the task runs.
    void EndAction(bool success = true);
    bool IsRunning() const { return state_ == State::Running; }

    /// The component of a class on the tree's object. Throws when there is none.
    template <class T>
    T& Agent() const {
        return object_->Require<T>();
    }

protected:
    /// The node starts. It runs until `EndAction`.
    virtual void OnExecute() = 0;
    /// It was running when its guard failed or its tree was switched off.
    virtual void OnAborted() {}

private:
    friend class ActionNode;
    enum class State { Idle, Running, Succeeded, Failed };

    Ref<SceneObject> object_;
    State state_ = State::Idle;
};

}  // namespace Engine
