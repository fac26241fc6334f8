#include "tests/autoplay/Errands.h"

#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "game/data/IDs.h"
#include "game/hud/UIController.h"
#include "game/humans/NPCBase.h"
#include "game/level/GameManager.h"
#include "game/level/MissionManager.h"
#include "game/level/VeltManager.h"
#include "game/player/PlayerControl.h"
#include "game/props/BloodContain.h"
#include "game/props/MisionLineElectric.h"
#include "tests/autoplay/Airspace.h"

using namespace Engine;
using namespace Velt;

namespace Autoplay {
namespace {

using Kind = ItemInteract::TypeItemInteract;

constexpr float kChestHeight = 2.2f;
/// From the human's feet; a little less than the mosquito sees.
constexpr float kSightDistance = 4.6f;
constexpr float kPropReach = 0.4f;

/// The computer and the fuse box come first, as they switch dangers off.
constexpr std::array<std::pair<Kind, std::string_view>, 5> kProps{{
    {Kind::HACK_COMPUTER, "to-computer"},
    {Kind::MISION_ELECTRIC, "to-fuse-box"},
    {Kind::None, "to-line-box"},
    {Kind::MISiON_CAGE, "to-cage"},
    {Kind::MISION_WIRETAP, "to-wiretap"},
}};

ItemInteract* FindUnused(const std::vector<ItemInteract*>& props, Kind kind) {
    const auto found = std::ranges::find_if(props, [kind](const ItemInteract* prop) {
        return prop->typeItemInteract == kind && prop->Object().Require<Collider>().IsLive();
    });
    return found == props.end() ? nullptr : *found;
}

bool ShouldDeliver() {
    const auto* filling = MissionManager::ins->GetDataMisionById(IDs::MISSION_FILL_BLOOD);
    return Player().isFullBlood ||
           (filling && !filling->IsComplete() && Player().currentBlood >= PlayerControl::kLoad);
}

}  // namespace

std::string_view Errands::Run() {
    if (!level_ || level_ != VeltManager::ins) {
        level_ = VeltManager::ins;
        props_ = Service<World>().FindAll<ItemInteract>();
    }
    for (const auto& [kind, doing] : kProps) {
        if (ItemInteract* prop = FindUnused(props_, kind)) {
            Use(*prop);
            return doing;
        }
    }
    if (ItemInteract* jar = ShouldDeliver() ? FindUnused(props_, Kind::BLOOD_CONTAIN) : nullptr) {
        Use(*jar);
        return "to-jar";
    }
    Bite();
    return "to-human";
}

void Errands::Use(ItemInteract& prop) {
    const PlayerControl& player = Player();
    const bool isThere = player.isAtContainer && player.currentItem == &prop;
    if (isThere && thumbs_.Tap(Hud().btnAction)) return;

    // The button comes only on entering the trigger: without it, go out and come back.
    const Vec3 spot = prop.posAction->Position();
    if (isThere || (leaving_ && player.isAtContainer) || pilot_.FlyTo(spot, kPropReach)) {
        leaving_ = true;
        pilot_.FlyTo(Airspace::Room().Center(), kPropReach);
    } else {
        leaving_ = false;
    }
}

void Errands::Bite() {
    const Ref<ItemInteract>& offered = Player().currentItem;
    if (offered && offered->typeItemInteract == Kind::BLOOD_SUCK && thumbs_.Tap(Hud().btnAction))
        return;

    const Vec3 feet = VeltManager::ins->NPC->Object().Position();
    const Vec3 toFeet = feet - Player().Object().Position();
    if (glm::length(toFeet) < kSightDistance && !Player().isAtContainer) {
        pilot_.Head(Flat(toFeet));
    } else {
        pilot_.FlyTo(feet + kUp * kChestHeight, 1);
    }
}

}  // namespace Autoplay
