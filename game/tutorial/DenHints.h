#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Velt {

/// A caption that tells a player new to the den how its stalls are used, until one is reached.
class DenHints : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DenHints>& type);

    Ref<SceneObject> caption;
    Ref<Engine::Text> label;
    std::string findStall;

private:
    void OnStarted() override;
    void OnLateFrame() override;

    bool reached_ = false;
};

}  // namespace Velt
