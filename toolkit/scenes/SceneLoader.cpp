#include "toolkit/scenes/SceneLoader.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "toolkit/routines/RoutineUtil.h"

namespace Utilities::SceneLoader {
namespace {

using namespace Engine;

/// The part of the progress that is kept for stretching a load to its fixed time.
constexpr float kFakeShare = 0.2f;

LoadMode ModeOf(bool additive) {
    return additive ? LoadMode::Additive : LoadMode::Single;
}

Routine Follow(Operation operation, bool activate, Progress report, Action complete,
               float fixedTime) {
    report(0);
    const double start = Time::UnscaledNow();
    const float offset = fixedTime > 0 ? kFakeShare : 0;
    float progress = 0;
    do {
        progress = Clamp01(operation->progress / SceneOperation::kReady);
        report(progress - offset);
        co_await NextFrame{};
    } while (!operation->isDone && progress < 1);
    if (operation->failed) co_return;

    const float extraTime = fixedTime - static_cast<float>(Time::UnscaledNow() - start);
    for (float t = Time::Delta(); extraTime > 0 && t <= extraTime; t += Time::Delta()) {
        report(1 - kFakeShare + t / extraTime * kFakeShare);
        co_await NextFrame{};
    }
    report(1);
    complete();
    if (activate) operation->allowActivation = true;
}

}  // namespace

Operation LoadScene(const std::string& pScene, bool pIsAdditive, bool pAutoActive,
                    Progress pOnProgress, Action pOnCompleted, float pFixedLoadTime) {
    if (pIsAdditive && Service<Scenes>().IsLoaded(pScene)) {
        pOnProgress(1);
        pOnCompleted();
        return nullptr;
    }
    Operation operation = Service<Scenes>().LoadAsync(pScene, ModeOf(pIsAdditive));
    operation->allowActivation = false;
    RoutineUtil::StartRoutine(
        Follow(operation, pAutoActive, pOnProgress, pOnCompleted, pFixedLoadTime));
    return operation;
}

void LoadScene(const std::string& pScene, bool pIsAdditive) {
    if (!Service<Scenes>().IsLoaded(pScene)) Service<Scenes>().Load(pScene, ModeOf(pIsAdditive));
}

Operation UnloadScene(const std::string& pScene, Progress pOnProgress, Action pOnComplted) {
    if (!Service<Scenes>().IsLoaded(pScene)) {
        pOnProgress(1);
        return nullptr;
    }
    Operation operation = Service<Scenes>().Unload(pScene);
    RoutineUtil::StartRoutine(Follow(operation, false, pOnProgress, pOnComplted, 0));
    return operation;
}

Operation UnloadScene(const Scene& pScene, Progress pOnProgress, Action pOnComplted) {
    return UnloadScene(pScene.Name(), std::move(pOnProgress), std::move(pOnComplted));
}

}  // namespace Utilities::SceneLoader
