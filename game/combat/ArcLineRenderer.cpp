/*
 * Each frame of a fight tests whether the head is within range and aim, and shows the arc and the
 * attack button accordingly. A throw takes the weapon from the player, loads its data and then
 * moves it along the same curve as the drawn line, frame by frame, until it reports the hit. While
 * the player's isAttacking is set, the frame step leaves line and button alone; the end of the
 * flight clears it and so hands control back.
 */
#include "game/combat/ArcLineRenderer.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "framework/events/ManagerEvent.h"
#include "game/combat/CombatPanel.h"
#include "game/combat/Weapon.h"
#include "game/data/DataItem.h"
#include "game/effects/Replay.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerControl.h"

using namespace Engine;
using namespace Pirra;
using namespace Velt;

namespace {

constexpr float kSideBulge = 0.05f;
constexpr float kLandingScale = 30;
constexpr float kLeastMove = 0.01f;
constexpr float kRecoverySeconds = 0.25f;
constexpr float kEffectSeconds = 2;

}  // namespace

void ArcLineRenderer::Describe(TypeBuilder<ArcLineRenderer>& type) {
    type.Field("startPoint", &ArcLineRenderer::startPoint)
        .Field("attackRange", &ArcLineRenderer::attackRange)
        .Field("segmentCount", &ArcLineRenderer::segmentCount)
        .Field("arcHeight", &ArcLineRenderer::arcHeight)
        .Field("detectPOV", &ArcLineRenderer::detectPOV)
        .Field("travelTime", &ArcLineRenderer::travelTime);
}

void ArcLineRenderer::OnCreated() {
    ManagerEvent::RegEvent(EventCMD::EXIT_COMBAT, {this, [this] { endCombat = true; }});
}

void ArcLineRenderer::OnStarted() {
    lineRenderer = Object().Require<LineRenderer>();
    // The frame step only overwrites these points, so the count is fixed from here on.
    lineRenderer->points.resize(static_cast<size_t>(segmentCount));
    HideLine();
}

void ArcLineRenderer::HideLine() {
    lineRenderer->SetEnabled(false);
}

void ArcLineRenderer::OnFrame() {
    const PlayerControl& player = Player();
    if (!player.isInCombat || player.isAttacking) return;
    // CanReach and ArcPoint use both points unchecked, so this has to come before them.
    if (!startPoint || !enemyTargetPoint || isThrowing || endCombat) return HideLine();
    if (!CombatPanel::instance) return;

    const bool reachable = !player.isDead && CanReach();
    lineRenderer->SetEnabled(reachable);
    std::vector<Vec3>& points = lineRenderer->points;
    for (size_t i = 0; reachable && i < points.size(); ++i) {
        // The last point gets exactly 1 and so lies on the target: with 20 points, 19 / 19. The
        // least count of 2 keeps the divisor above zero.
        points[i] = ArcPoint(startPoint->Position(),
                             static_cast<float>(i) / static_cast<float>(points.size() - 1));
    }
    CombatPanel::instance->EnableAttack(reachable);
}

bool ArcLineRenderer::CanReach() const {
    const Vec3 offset = enemyTargetPoint->Position() - startPoint->Position();
    // The dot product of two unit vectors is the cosine of the angle between them, so 60 degrees
    // asks for more than 0.5.
    return glm::length(offset) <= attackRange &&
           glm::dot(Normalized(offset), startPoint->Forward()) > std::cos(glm::radians(detectPOV));
}

// The sine is 0 at both ends and 1 halfway, so the curve meets both points and there rises by the
// full arcHeight. The target is read anew on each call, so a weapon in flight follows a moving
// head.
Vec3 ArcLineRenderer::ArcPoint(const Vec3& start, float t) const {
    const Vec3 end = enemyTargetPoint->Position();
    const Vec3 side = glm::cross(kUp, Normalized(end - start));
    return Lerp(start, end, t) +
           (kUp * arcHeight + side * kSideBulge) * std::sin(glm::pi<float>() * t);
}

Task<> ArcLineRenderer::ThrowProjectile() {
    const Ref<Weapon> weapon = std::exchange(Player().currentWeapon, nullptr);
    if (!weapon) co_return;
    // Set before the wait below, so that the line stays hidden while the data loads.
    isThrowing = true;
    weapon->Object().SetParent(nullptr);
    weapon->Object().SetPosition(startPoint->Position());
    const DataItem* data = nullptr;
    try {
        data = co_await DataItem::GetDataByID(weapon->id);
    } catch (const ContentError&) {
        // It flies all the same: otherwise the mosquito could never attack again.
        Log::Failure(this, std::current_exception());
    }
    Start(Flight(weapon, data));
}

Routine ArcLineRenderer::Flight(Ref<Weapon> weapon, const DataItem* data) {
    const float startScale = weapon->Object().LocalScale().x;
    const Vec3 start = startPoint->Position();
    weapon->trailRenderer->SetEnabled(true);
    // A copy of its own, as it has to play on after the weapon is destroyed.
    const Ref<ParticleSystem> effect = Clone(*weapon->itemEffect);

    for (float t = 0; t < 1;) {
        t += Time::Delta() / travelTime;
        SceneObject& flying = weapon->Object();
        const Vec3 position = ArcPoint(start, t);
        // A step too short gives no reliable direction to look in, so the weapon keeps its last
        // one.
        if (glm::distance(position, flying.Position()) > kLeastMove) flying.LookAt(position);
        flying.SetPosition(position);
        flying.SetLocalScale(Lerp(startScale, kLandingScale, t));
        co_await NextFrame();
    }

    // The hit is reported even if the data failed to load, with an empty payload.
    ManagerEvent::RaiseEvent(EventCMD::HIT_HEAD_NPC, data ? Payload(*data) : Payload());
    effect->Object().SetPosition(weapon->Object().Position());
    Replay(*effect);
    weapon->Object().Destroy();
    co_await Seconds{kRecoverySeconds};
    isThrowing = false;
    Player().isAttacking = false;
    CombatPanel::instance->EnableAttack(true);
    // Counted from after the recovery, so the effect goes 2.25 seconds after the hit.
    effect->Object().Destroy(kEffectSeconds);
}
