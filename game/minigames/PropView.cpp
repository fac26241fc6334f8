#include "game/minigames/PropView.h"

#include "engine/ui/Canvas.h"
#include "game/hud/UIController.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerControl.h"
#include "game/props/ItemInteract.h"

using namespace Engine;

namespace Velt {

void PropView::Describe(TypeBuilder<PropView>& type) {
    type.Field("view", &PropView::view).Field("opensOnAction", &PropView::opensOnAction);
}

void PropView::OnStarted() {
    view->SetParent(nullptr, false);
    // A canvas has fitted itself to the screen while it was still under the prop.
    if (auto* canvas = view->Get<Canvas>()) canvas->FitToScreen();
    if (opensOnAction) Hud().btnAction->AddClick({this, &PropView::OpenIfUsed});
}

void PropView::OpenIfUsed() {
    if (Player().currentItem == Object().Get<ItemInteract>()) view->SetActive(true);
}

}  // namespace Velt
