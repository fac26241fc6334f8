#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "framework/events/ManagerEvent.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Pirra {

/// Teaches flying and looking round, and holds the rest of the HUD back until both are done.
class TutorialPanel : public Engine::Component {
public:
    /// The payloads of `COMPLETE_TUTORIAL`.
    static constexpr int kMoved = 1;
    static constexpr int kRotated = 2;

    static void Describe(Engine::TypeBuilder<TutorialPanel>& type);

    void OnCompleteTut(const Payload& step);

    /// The stick's knob, for which the tutorial shows its own.
    Ref<Engine::Image> nHandle;
    Ref<Engine::Image> imgBG;
    Ref<SceneObject> nTutMove;
    Ref<SceneObject> nRotate;
    std::vector<Ref<SceneObject>> listUI;

private:
    void OnCreated() override;
    void OnStarted() override;
};

}  // namespace Pirra
