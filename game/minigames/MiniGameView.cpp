#include "game/minigames/MiniGameView.h"

#include "engine/ui/Canvas.h"
#include "framework/events/ManagerEvent.h"
#include "game/hud/UIController.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerControl.h"
#include "game/sound/SoundManager.h"

using namespace Engine;

namespace Velt {

void MiniGameView::Describe(TypeBuilder<MiniGameView>& type) {
    type.Method("Close", &MiniGameView::Close);
}

void MiniGameView::Close() {
    PlaySound(SoundName::BUTTON_CLICK);
    Object().SetActive(false);
}

void MiniGameView::OnCreated() {
    ManagerEvent::RegEvent(EventCMD::EVENT_SHOW_POP_UP_WIN,
                           {this, [this] { Object().SetActive(false); }});
}

void MiniGameView::OnActivated() {
    // The canvas and not its object, which would cut short whatever runs on the HUD.
    Hud().GetCanvas().SetEnabled(false);
    Player().isDoingCinematic = true;
    Player().StopMoving();
}

void MiniGameView::OnFrame() {
    if (!Player().CanBeChallenged()) Object().SetActive(false);
}

void MiniGameView::OnDeactivated() {
    // Still switched on, it is going down with its scene.
    if (Object().IsActive()) return;
    PlayerControl& player = Player();
    Hud().GetCanvas().SetEnabled(true);
    player.isDoingCinematic = false;
    player.OfferPropAgain();
}

}  // namespace Velt
