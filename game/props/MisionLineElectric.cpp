/*
 * Completes the electric mission, by the fourth AddPoint or by a direct Done, and switches from
 * the line game back to the HUD in Close.
 */
#include "game/props/MisionLineElectric.h"

#include <utility>

#include "engine/render/Camera.h"
#include "game/data/IDs.h"
#include "game/hud/UIGamePlay.h"
#include "game/level/Definite.h"

using namespace Engine;

namespace Velt {

void MisionLineElectric::Describe(TypeBuilder<MisionLineElectric>& type) {
    type.Base<ItemInteract>()
        .Field("camMiniGame", &MisionLineElectric::camMiniGame)
        .Field("vfx", &MisionLineElectric::vfx);
}

void MisionLineElectric::AddPoint() {
    constexpr int kConnections = 4;
    if (++pointCurrent == kConnections) Done();
}

void MisionLineElectric::Done(const Payload& payload) {
    // The flag is set before anything else runs, so a repeated or nested call can neither report
    // progress nor raise CUT_ELECTRIC a second time.
    if (std::exchange(done_, true)) return;
    ItemInteract::Done(payload);
    ReportProgress(IDs::MISSION_ELECTRIC, 1);
    vfx->SetActive(true);
}

void MisionLineElectric::Close() {
    Ref(camMiniGame->Object().Parent())->SetActive(false);
    Ref(UIGamePlay::ins->Object().Parent())->SetActive(true);
}

}  // namespace Velt
