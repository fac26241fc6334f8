#include "game/minigames/PropView.h"

#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Canvases.h"
#include "game/hud/UIController.h"
#include "game/level/GameManager.h"
#include "game/minigames/MiniGameView.h"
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
    // Decoding a view's sprites took most of the frame that opened it. The scene has just loaded
    // behind the curtain, and the player cannot reach the prop for a while.
    Service<Graphics>().ForeseeTextures(*view);
}

void PropView::Foresee() const {
    // The part that opens is off until then, and off parts are not foreseen.
    const auto* opens = view->GetInChildren<MiniGameView>(Search::All);
    Service<Canvases>().Foresee(opens ? opens->Object() : *view);
}

void PropView::OpenIfUsed() {
    if (Player().currentItem == Object().Get<ItemInteract>()) view->SetActive(true);
}

}  // namespace Velt
