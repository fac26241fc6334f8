#pragma once

#include "framework/skeleton/ManagerSkeleton.h"

namespace Kavo {

/// Holds the place of a random choice among the animations of the skeleton on its object.
class RandomAnimSkeleton : public Engine::Component {
    void OnStarted() override { skeleton_ = Object().Get<ManagerSkeleton>(); }

    Ref<ManagerSkeleton> skeleton_;
};

}  // namespace Kavo
