/*
 * Moves a capsule by asking the shared slider how far it gets among the refreshed live colliders,
 * then writes the result to the object and derives the velocity from it. Each thing the slide ran
 * into is classed by its normal as wall or as ground and roof, and listeners hear of it last, when
 * position and velocity are already set.
 */
#include "engine/physics/CharacterController.h"

#include "engine/core/Time.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Slider.h"

namespace Engine {

void CharacterController::Describe(TypeBuilder<CharacterController>& type) {
    type.Base<CapsuleCollider>().Field("slopeLimit", &CharacterController::slopeLimit);
}

void CharacterController::Move(const Vec3& motion) {
    const std::span<const LiveCollider> colliders = Service<ColliderSet>().Refresh();
    const auto self = std::ranges::find(colliders, this, &LiveCollider::collider);
    // Only live colliders are in the set, so a controller that is switched off neither moves nor
    // changes its velocity.
    if (self == colliders.end()) return;

    constexpr float kSteepest = 89;
    // The least upright part of a normal that still counts as ground: about 0.707 for a limit of
    // 45 degrees. The cap keeps it above zero; at zero even an upright wall would pass as ground.
    const float groundNormalY = std::cos(glm::radians(std::min(slopeLimit, kSteepest)));
    Slider& slider = Service<Slider>();
    const Vec3 moved =
        slider.Slide({&self->shape, 1}, motion, colliders,
                     {.body = self->body, .collider = this, .groundNormalY = groundNormalY});
    Object().SetPosition(Object().Position() + moved);
    // When no time has passed there is nothing to divide by, and the previous velocity stays.
    if (Time::Delta() > 0) velocity_ = moved / Time::Delta();

    // A listener may slide something else, so the hits are taken out of the slider first.
    std::vector<ControllerHit> hits = std::move(spareHits_);
    for (const auto& [collider, gap] : slider.Hits()) {
        const bool isWall = std::abs(gap.normal.y) < groundNormalY;
        const Vec3 direction = Normalized(isWall ? Flat(motion) : motion - Flat(motion));
        hits.push_back({{*collider, gap.point, gap.normal}, direction});
    }
    for (const ControllerHit& hit : hits) {
        // A listener told of an earlier hit may have destroyed this collider.
        if (!hit.other.Alive()) continue;
        TellListeners(Object(), [&](ContactListener& listener) { listener.OnControllerHit(hit); });
    }
    hits.clear();
    spareHits_ = std::move(hits);
}

}  // namespace Engine
