/*
 * Keeps the name of the wanted scene in a service, so that it outlasts the scene that asked for
 * it, and loads the scene in between once the loading picture is up.
 */
#include "framework/loading/ManagerScene.h"

#include "engine/core/Service.h"
#include "engine/scene/Scenes.h"
#include "framework/driver/ManagerGame.h"
#include "framework/loading/ManagerLoading.h"

namespace Kavo::ManagerScene {

namespace {

struct NextScene {
    std::string name = SceneGame;
};

}  // namespace

std::string& nextScene() {
    return Engine::Service<NextScene>().name;
}

void LoadScene(std::string name) {
    // Stored before the fade starts, as SceneLoadScene reads it later.
    nextScene() = std::move(name);
    ManagerGame::Clear();
    const auto leave = [] { Engine::Service<Engine::Scenes>().Load(SceneLoadScene); };
    ManagerLoading::ShowLoadScene({Engine::kUnowned, leave});
}

}  // namespace Kavo::ManagerScene
