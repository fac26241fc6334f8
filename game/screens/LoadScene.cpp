#include "game/screens/LoadScene.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvases.h"
#include "framework/driver/ManagerGame.h"

using namespace Engine;

namespace Velt {
namespace {

constexpr float kTransitionSeconds = 1;

}  // namespace

void LoadScene::Describe(TypeBuilder<LoadScene>& type) {
    type.Field("imgBlock", &LoadScene::imgBlock)
        .Field("_animator", &LoadScene::_animator)
        .Method("LoadOutro", &LoadScene::LoadOutro)
        .Method("LoadIntro", &LoadScene::LoadIntro);
}

void LoadScene::OnCreated() {
    if (!ins) ins = this;
}

// The curtain covers the whole screen, and making its picture takes longer than a frame. It is
// made while the screen before shows, but not in the first frame of all, which has its own to make.
void LoadScene::OnLateFrame() {
    if (std::exchange(firstFrame_, false) || _animator->Object().IsActive()) return;
    Service<Canvases>().Foresee(_animator->Object());
}

void LoadScene::Load(std::string nameScene, Action callback) {
    if (std::exchange(switching_, true)) return;
    Tweens::KillAll();
    StopRoutines();
    Start(Switch(std::move(nameScene), std::move(callback)));
}

void LoadScene::LoadOutro() {
    _animator->Object().SetActive(true);
    _animator->Play("out");
    imgBlock->SetActive(true);
}

void LoadScene::LoadIntro() {
    Start(Uncover());
}

Routine LoadScene::Switch(std::string nameScene, Action callback) {
    LoadOutro();
    co_await Seconds{kTransitionSeconds};
    Kavo::ManagerGame::Clear();
    if (!nameScene.empty()) Service<Scenes>().Load(nameScene);
    Log::Guard(this, callback);
    co_await Uncover();
}

Routine LoadScene::Uncover() {
    co_await Seconds{kTransitionSeconds};
    switching_ = false;
    imgBlock->SetActive(false);
    _animator->Play("in");
    co_await Seconds{kTransitionSeconds};
    _animator->Object().SetActive(false);
}

}  // namespace Velt
