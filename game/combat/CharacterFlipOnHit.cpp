#include "game/combat/CharacterFlipOnHit.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "framework/events/ManagerEvent.h"
#include "game/effects/Vfx.h"
#include "game/player/PlayerControl.h"
#include "game/props/PoolGamePlay.h"
#include "game/sound/SoundManager.h"

using namespace Engine;
using namespace Velt;

namespace {

constexpr float kStunSeconds = 0.5f;
constexpr float kProtectedSeconds = 1.5f;
/// A way this steep counts as straight up or down, which has no level part to knock along.
constexpr float kLeastLevel = 0.05f;

}  // namespace

void CharacterFlipOnHit::Describe(TypeBuilder<CharacterFlipOnHit>& type) {
    type.Field("knockbackForce", &CharacterFlipOnHit::knockbackForce)
        .Field("mosquito", &CharacterFlipOnHit::mosquito)
        .Field("rb", &CharacterFlipOnHit::rb)
        .Method("DelayReset", &CharacterFlipOnHit::DelayReset)
        .Method("CanStunAgain", &CharacterFlipOnHit::CanStunAgain)
        .Method("CancelShield", &CharacterFlipOnHit::CancelShield);
}

void CharacterFlipOnHit::OnCreated() {
    ManagerEvent::RegEvent(EventCMD::HIT_PLAYER, {this, &CharacterFlipOnHit::Swatted});
}

void CharacterFlipOnHit::CancelShield() {
    mosquito->StopShield();
    mosquito->isHavingShield = false;
}

bool CharacterFlipOnHit::CanBeHit() const {
    return canBeStunned && !mosquito->isInvisible && !mosquito->isDead;
}

void CharacterFlipOnHit::Swatted() {
    if (!CanBeHit()) return;
    if (mosquito->isHavingShield) return CancelShield();
    if (!mosquito->inStunState) Stun(-mosquito->Object().Forward(), Random::Range(0, 2) == 0, true);
}

void CharacterFlipOnHit::Touch(Collider& other) {
    const bool harmful = other.Object().tag == "HitPlayer";
    if (!harmful && other.Object().tag != "Obstacle") return;
    if (!CanBeHit() || mosquito->inLobby || mosquito->isHavingShield || mosquito->inStunState) {
        return;
    }

    const SceneObject& body = mosquito->Object();
    const Vec3 contact = body.PointToLocal(other.WorldBounds().ClosestPoint(body.Position()));
    Stun(Normalized(body.Position() - other.Object().Position()),
         std::abs(contact.x) > std::abs(contact.z), harmful && mosquito->isInCombat);
}

/// A hit knocks the flying mosquito back at its height: one from above, as a spray, or along a
/// body that looks up at the human's head would otherwise drive it to the floor, where the fight
/// goes on in a corner with the view in the skirting.
Vec3 CharacterFlipOnHit::Level(const Vec3& direction) const {
    for (const Vec3& way : {direction, -mosquito->Object().Forward()}) {
        if (glm::length(Flat(way)) > kLeastLevel) return Normalized(Flat(way));
    }
    return {};
}

void CharacterFlipOnHit::Stun(const Vec3& direction, bool sideways, bool hurts) {
    mosquito->inStunState = true;
    canBeStunned = false;
    mosquito->StopMoving();
    Vfx& stars = PoolGamePlay::ins->GetVfxHitStunStar();
    stars.isFollow = true;
    stars.targetFollow = Object();
    stars.Object().SetPosition(Object().Position());
    rb->AddImpulse(Level(direction) * knockbackForce);
    mosquito->ChangeAnim(sideways ? "StunLeft" : "StunBack");
    PlaySound(SoundName::SLAP);

    if (hurts) mosquito->LoseHeart();
    if (mosquito->isDead) return;
    CancelCalls();
    CallLater("DelayReset", kStunSeconds);
}

void CharacterFlipOnHit::DelayReset() {
    mosquito->inStunState = false;
    if (!mosquito->isDead) mosquito->NormalPosture();
    CallLater("CanStunAgain", kProtectedSeconds);
}
