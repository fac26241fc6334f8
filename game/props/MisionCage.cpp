/*
 * Opens a cage in timed steps. Action starts the animation and the effect, reports the rescue and
 * finishes the item at once; a second later the bots fly out and the cage camera comes on for two
 * seconds.
 */
#include "game/props/MisionCage.h"

#include "engine/animation/Animator.h"
#include "game/data/IDs.h"
#include "game/level/Definite.h"
#include "game/props/MosquitoBot.h"

using namespace Engine;

namespace Velt {
namespace {

constexpr float kOpeningSeconds = 1;
constexpr float kCageCameraSeconds = 2;

}  // namespace

void MisionCage::Describe(TypeBuilder<MisionCage>& type) {
    type.Base<ItemInteract>()
        .Field("mosquitoBots", &MisionCage::mosquitoBots)
        .Field("animator", &MisionCage::animator)
        .Field("PosOpen", &MisionCage::PosOpen)
        .Field("posHide", &MisionCage::posHide)
        .Field("vfxOpen", &MisionCage::vfxOpen)
        .Field("txtHelp", &MisionCage::txtHelp)
        .Field("camAction", &MisionCage::camAction);
}

void MisionCage::Do(const Payload& payload) {
    ItemInteract::Do(payload);
    // The trigger goes off here already, ahead of Done, to cover the time until the dash arrives.
    DisableTrigger();
}

void MisionCage::Action() {
    managerTimer.Set("delay1", kOpeningSeconds, {this, &MisionCage::ShowEscape});
    animator->Play("Open");
    vfxOpen->SetActive(true);
    // CageMarker takes an active help text to mean a shut cage, so this also lets the marker move
    // on.
    txtHelp->SetActive(false);
    managerTimer.Set("delay", kOpeningSeconds, {this, &MisionCage::FreeBots});
    ReportProgress(IDs::MISSION_RESCUE, 1);
    Done();
}

void MisionCage::ShowEscape() {
    camAction->SetActive(true);
    managerTimerCam.Set("camAction", kCageCameraSeconds,
                        {this, [this] { camAction->SetActive(false); }});
}

void MisionCage::FreeBots() {
    for (const auto& bot : mosquitoBots) bot->Fly(PosOpen->Position(), posHide->Position());
}

}  // namespace Velt
