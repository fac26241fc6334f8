#include "game/hud/UIPosSuck.h"

#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "game/hud/UIGamePlay.h"
#include "game/humans/PosSuck.h"
#include "game/level/MapManager.h"
#include "game/level/MissionManager.h"
#include "game/level/VeltManager.h"
#include "game/props/PoolGamePlay.h"
#include "game/screens/LoadScene.h"
#include "game/screens/UIHome.h"

using namespace Engine;

namespace Velt {

void UIPosSuck::Describe(TypeBuilder<UIPosSuck>& type) {
    type.Field("model", &UIPosSuck::model).Field("btn", &UIPosSuck::btn);
}

void UIPosSuck::OnStarted() {
    if (btn) btn->interactable = false;
}

void UIPosSuck::Init(PosSuck& spot) {
    posSuck = spot;
    model->SetActive(false);
}

void UIPosSuck::UpdatePos(bool onScreen) {
    if (onScreen) {
        if (!posSuck) return;
        Object().SetPosition(UIGamePlay::ins->cam().WorldToScreen(posSuck->Object().Position()));
    }
    model->SetActive(onScreen);
}

}  // namespace Velt
