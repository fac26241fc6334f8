#include "tests/autoplay/Errands.h"

#include "engine/physics/Collider.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/World.h"
#include "game/data/IDs.h"
#include "game/hud/UIController.h"
#include "game/humans/NPCBase.h"
#include "game/level/GameManager.h"
#include "game/level/MissionManager.h"
#include "game/level/VeltManager.h"
#include "game/player/PlayerControl.h"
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
constexpr float kChestReach = 1;
/// Degrees below the level at which the view can no longer follow a body, and can again.
constexpr float kSteepestDive = 50;
constexpr float kEasyDive = 35;
/// Where it looks down at a body from, some 27 degrees below the level.
constexpr float kViewingDistance = 3;
constexpr float kViewingHeight = 1.5f;

/// The computer and the fuse box come first, as they switch dangers off.
constexpr std::array<std::pair<Kind, std::string_view>, 6> kProps{{
    {Kind::HACK_COMPUTER, "to-computer"},
    {Kind::MISION_ELECTRIC, "to-fuse-box"},
    {Kind::None, "to-line-box"},
    {Kind::MISiON_CAGE, "to-cage"},
    {Kind::MISION_WIRETAP, "to-wiretap"},
    {Kind::MISION_TAKE_PHOTO, "to-photo-spot"},
}};

bool ShouldDeliver() {
    const auto* filling = MissionManager::ins->GetDataMisionById(IDs::MISSION_FILL_BLOOD);
    return Player().isFullBlood ||
           (filling && !filling->IsComplete() && Player().currentBlood >= PlayerControl::kLoad);
}

}  // namespace

Errands::Errands(Thumbs& thumbs, Pilot& pilot)
    : thumbs_(thumbs),
      pilot_(pilot),
      props_(Service<World>().FindAll<ItemInteract>()),
      roomCenter_(Airspace::Room().Center()) {}

std::string_view Errands::Run(bool wantsPhoto) {
    for (const auto& [kind, doing] : kProps) {
        if (kind == Kind::MISION_TAKE_PHOTO && !wantsPhoto) continue;
        if (ItemInteract* prop = FindUnused(kind)) {
            Use(*prop);
            return doing;
        }
    }
    if (ItemInteract* jar = ShouldDeliver() ? FindUnused(Kind::BLOOD_CONTAIN) : nullptr) {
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
    leaving_ = isThere || (leaving_ && player.isAtContainer);
    const Vec3 spot = prop.posAction ? prop.posAction->Position()
                                     : prop.Object().Require<Collider>().WorldBounds().Center();
    pilot_.FlyTo(leaving_ ? roomCenter_ : spot, kPropReach);
}

ItemInteract* Errands::FindUnused(Kind kind) const {
    const auto found = std::ranges::find_if(props_, [kind](const ItemInteract* prop) {
        return prop->typeItemInteract == kind && prop->Object().Require<Collider>().IsLive();
    });
    return found == props_.end() ? nullptr : *found;
}

void Errands::Bite() {
    const Ref<ItemInteract>& offered = Player().currentItem;
    if (offered && offered->typeItemInteract == Kind::BLOOD_SUCK && thumbs_.Tap(Hud().btnAction))
        return;

    const SceneObject& human = VeltManager::ins->NPC->Object();
    const Vec3 feet = human.Position();
    const Vec3 toFeet = feet - Player().Object().Position();
    const bool isNear = glm::length(toFeet) < kSightDistance;
    const Vec3 chest = feet + kUp * kChestHeight;
    backingOff_ &= isNear;
    if (backingOff_) {
        pilot_.FlyTo(chest + Normalized(Flat(roomCenter_ - feet)) * kSightDistance, kPropReach);
    } else if (isNear && !Player().isAtContainer) {
        // Towards the body, not level: one that lies on the floor is seen only by looking down. The
        // view cannot look straight down, so from nearly above the body it first goes where it can
        // look down at it gently, on the side of the room's middle.
        const Vec3 body = human.GetInChildren<SkinnedMeshRenderer>()->WorldBounds().Center();
        const Vec3 toBody = body - Player().Object().Position();
        const float dive = glm::degrees(std::atan2(-toBody.y, glm::length(Flat(toBody))));
        isAbove_ = dive > (isAbove_ ? kEasyDive : kSteepestDive);
        if (isAbove_) {
            const Vec3 inwards = Flat(roomCenter_ - body);
            const Vec3 side = glm::length(inwards) > kPropReach ? inwards : -Flat(toBody);
            pilot_.FlyTo(body + Normalized(side) * kViewingDistance + kUp * kViewingHeight,
                         kPropReach);
        } else {
            pilot_.Head(toBody);
        }
    } else {
        // No human is seen from within reach of a prop, and a beaten one may lie beside the jar.
        backingOff_ = pilot_.FlyTo(chest, kChestReach);
    }
}

}  // namespace Autoplay
