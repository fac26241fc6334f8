#pragma once

#include "engine/scene/Component.h"

namespace Kavo {

/// Starts a state of its object's animator at a random phase, so that copies do not move in step.
class EasyAnimation : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<EasyAnimation>& type);

    /// The name of the clip, and so of the state.
    std::string clip;
    float mixTime = 0;

private:
    void OnStarted() override;
};

}  // namespace Kavo
