#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Callback.h"

namespace Engine {

/// The calls of `Component::CallLater` and `SceneObject::Destroy`, in the order asked for.
class DelayedCalls {
public:
    void Add(const Tracked& owner, Action action, float seconds);
    void Cancel(const Tracked& owner);
    void Tick();

private:
    struct Call {
        Ref<const Tracked> owner;
        Action action;
        double dueTime;
        std::int64_t frame;
    };
    std::vector<Call> calls_;
};

}  // namespace Engine
