/*
 * Shows how far the jar has been filled: each delivery adds to a running total, and a routine
 * moves the material's fill towards that total's share of the level's target.
 */
#include "game/props/BloodContain.h"

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/IDs.h"
#include "game/level/Definite.h"
#include "game/level/MissionManager.h"

using namespace Engine;

namespace Velt {
namespace {

constexpr std::string_view kFill = "_Fill";

}  // namespace

void BloodContain::Describe(TypeBuilder<BloodContain>& type) {
    type.Base<ItemInteract>()
        .Field("meshRenderer", &BloodContain::meshRenderer)
        .Field("fillStart", &BloodContain::fillStart);
}

void BloodContain::OnStarted() {
    meshRenderer->GetMaterial().SetFloat(kFill, fillStart);
    FindTarget();
}

// Until the missions arrive bloodTarget stays 0, which Do takes as having no target.
Task<> BloodContain::FindTarget() {
    const std::vector<Definite::DataMision> missions = co_await MissionManager::ins->GetData();
    // The blood to suck is the measure; only a level without that mission uses the blood to fill.
    for (const int id : {IDs::MISSION_FILL_BLOOD, IDs::MISSION_SUCK_BLOOD}) {
        // The later id overwrites the earlier one, so the order of the two ids decides which
        // target wins.
        for (const Definite::DataMision& mission : missions) {
            if (mission.id == id) bloodTarget = mission.valTargget;
        }
    }
}

void BloodContain::Do(const Payload& amount) {
    ItemInteract::Do(amount);
    // The payload must hold exactly an int, as any_cast throws on another type.
    bloodCUrrent += static_cast<float>(std::any_cast<int>(amount));
    StopRoutines();
    // 30 of 120 fills a quarter. Without a target the jar fills up entirely, which also avoids
    // dividing by zero.
    Start(Fill(bloodTarget > 0 ? bloodCUrrent / bloodTarget : 1));
}

Routine BloodContain::Fill(float fillUpdate) {
    constexpr float kSeconds = 4;
    // Starts from the level reached so far, so a delivery during a fill carries on without a jump.
    const float from = fillCurrent;
    for (float elapsed = 0; elapsed < kSeconds;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        fillCurrent = Lerp(from, fillUpdate, elapsed / kSeconds);
        meshRenderer->GetMaterial().SetFloat(kFill, fillCurrent);
    }
}

}  // namespace Velt
