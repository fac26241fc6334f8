#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

namespace Engine {
class Animator;
}  // namespace Engine

namespace Velt {

/// Every change of scene: cover the screen, load, uncover it.
class LoadScene : public Engine::Component {
public:
    static inline Ref<LoadScene> ins;
    static void Describe(Engine::TypeBuilder<LoadScene>& type);

    /// An empty name loads nothing. The callback runs right after the load is asked for. A call is
    /// ignored until the switch before it has handed the screen back to the player.
    void Load(std::string nameScene, Engine::Action callback = {});
    bool IsSwitching() const { return switching_; }
    /// Only covers the screen.
    void LoadOutro();
    /// Only uncovers it.
    void LoadIntro();

    Ref<SceneObject> imgBlock;
    Ref<Engine::Animator> _animator;

private:
    void OnCreated() override;
    void OnLateFrame() override;
    Routine Switch(std::string nameScene, Engine::Action callback);
    Routine Uncover();

    bool switching_ = false;
    bool firstFrame_ = true;
};

}  // namespace Velt
