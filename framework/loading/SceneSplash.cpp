/*
 * Waits for a finger press, then shows the loading picture and hides it again from the callback
 * that runs once it is up.
 */
#include "framework/loading/SceneSplash.h"

#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "framework/loading/ManagerLoading.h"

namespace Kavo {

void SceneSplash::OnFrame() {
    if (!Engine::Service<Engine::Input>().AnyFingerPressed()) return;
    ManagerLoading::ShowLoadScene({Engine::kUnowned, [] { ManagerLoading::HideLoadScene(); }});
}

}  // namespace Kavo
