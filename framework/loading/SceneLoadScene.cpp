/*
 * Starts to hide the loading screen and loads the remembered scene while that is under way.
 */
#include "framework/loading/SceneLoadScene.h"

#include "engine/core/Service.h"
#include "engine/scene/Scenes.h"
#include "framework/loading/ManagerLoading.h"
#include "framework/loading/ManagerScene.h"

namespace Kavo {

Routine SceneLoadScene::PassOn() {
    constexpr float kFadeSeconds = 0.3f;
    ManagerLoading::HideLoadScene(kFadeSeconds);
    // As long as the first of the two fades, so loading begins about when the cover is whole.
    co_await Seconds{kFadeSeconds};
    Engine::Service<Engine::Scenes>().LoadAsync(ManagerScene::nextScene());
}

}  // namespace Kavo
