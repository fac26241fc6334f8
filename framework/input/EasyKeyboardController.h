#pragma once

#include "engine/scene/SceneObject.h"

namespace Kavo {

/// Moves its object through the world with W, S, A and D, and down and up with Q and E.
class EasyKeyboardController : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<EasyKeyboardController>& type);

    /// Which of those keys are held, in that order.
    std::array<bool, 6> arrMove{};
    /// Units a second.
    float value = 1;

private:
    void OnFrame() override;
};

}  // namespace Kavo
