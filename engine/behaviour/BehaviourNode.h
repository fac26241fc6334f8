#pragma once

#include <memory>

#include "engine/scene/SceneObject.h"

namespace Engine {

/// A node of a running behaviour tree.
class BehaviourNode {
public:
    enum class Status { Running, Success, Failure };

    /// The node and all below it. Throws a `ContentError` that says where the file is wrong.
    static std::unique_ptr<BehaviourNode> Read(const Source& source);
    virtual ~BehaviourNode() = default;

    /// Goes on where it was running, or else starts anew.
    virtual Status Tick(Component& tree) = 0;
    /// Ends what runs in it, so that it starts anew.
    virtual void Abort() = 0;
};

}  // namespace Engine
