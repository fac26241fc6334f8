/*
 * Places a marker over a spot in the world: Init stores the spot and hides the model, then
 * UpdatePos moves the marker and shows it.
 */
#include "game/hud/UIPosSuck.h"

#include "engine/render/Camera.h"
#include "game/hud/UIGamePlay.h"
#include "game/humans/PosSuck.h"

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
        // Without a spot the model stays as it is, so Init comes first.
        if (!posSuck) return;
        Object().SetPosition(UIGamePlay::ins->cam().WorldToScreen(posSuck->Object().Position()));
    }
    model->SetActive(onScreen);
}

}  // namespace Velt
