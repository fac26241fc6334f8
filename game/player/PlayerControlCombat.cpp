#include "engine/animation/Animator.h"
#include "engine/cameras/RigBrain.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "framework/events/ManagerEvent.h"
#include "game/cameras/CameraSwipeController.h"
#include "game/combat/CharacterFlipOnHit.h"
#include "game/combat/CombatPanel.h"
#include "game/effects/Replay.h"
#include "game/hud/SkillCooldownUI.h"
#include "game/hud/UIController.h"
#include "game/hud/UIGamePlay.h"
#include "game/humans/Enemy.h"
#include "game/humans/NPCBase.h"
#include "game/level/GameManager.h"
#include "game/player/BoosterControl.h"
#include "game/player/PlayerControl.h"
#include "game/sound/SoundManager.h"

using namespace Engine;
using namespace Velt;

namespace {

constexpr int kRevivedHealth = 3;
constexpr float kSecondsUntilLose = 1;
constexpr float kRunUpDistance = 1.5f;
constexpr float kDashSeconds = 0.3f;
constexpr float kDashFadeSeconds = 0.1f;
/// How high over the higher end a dash may go round what stands in its way, and half as far to its
/// side.
constexpr std::array kDashRises{0.5f, 1.0f, 1.5f, 2.0f};
constexpr float kSecondsUntilFall = 0.5f;
constexpr float kFallDistance = 5;
constexpr float kDeathFallSeconds = 0.25f;

}  // namespace

void PlayerControl::LoseHeart() {
    --currentHealth;
    if (isInCombat && CombatPanel::instance) CombatPanel::instance->UpdatePlayerHeart();
    Hud().UpdatePlayerHeart();
    if (currentHealth <= 0 && !isDead) Die();
}

void PlayerControl::Die() {
    isDead = true;
    // Neither a sting under way nor the return to hovering may play on.
    CancelCalls();
    if (dash_.IsPlaying()) {
        dash_.Kill();
        Object().SetPosition(dashStart_);
        EndDash();
        // A cage offers itself only once, so its mission could never be finished.
        FinishRescue();
    }
    ChangeAnim("Dead");
    rigidbody->isKinematic = true;
    rotBeforeDie = Object().Rotation();
    const Vec3 euler = Object().Euler();
    Object().SetEuler({90, euler.y, euler.z});
    ManagerTimer().Set("Lose", kSecondsUntilLose, {this, &PlayerControl::ShowPopupLose});
    Hud().HideUI(true);
    Hud().ShowSuck(false, true);
}

void PlayerControl::ShowPopupLose() {
    ManagerEvent::RaiseEvent(EventCMD::ENVENT_SHOW_POP_UP_LOSE);
}

void PlayerControl::Revive() {
    currentHealth = kRevivedHealth;
    Object().SetRotation(rotBeforeDie);
    const bool diedAttached = isAttached;
    if (diedAttached) {
        GameManager::instance->AttachEnemy(false);
        SoundManager::instance->ResetSound();
    }
    UIController& hud = Hud();
    hud.UpdatePlayerHeart();
    hud.ShowCombat(isInCombat && currentEnemy && currentEnemy->Npc().isActive(), false);
    hud.HideUI(false);
    UIGamePlay::ins->topDisplay->SetActive(true);
    hud.HideInfoArea(false);

    isDead = inStunState = isInvisible = false;
    rigidbody->isKinematic = false;
    Object().Require<CharacterFlipOnHit>().canBeStunned = true;
    NormalPosture();
    boosterControl->StartBooster(BoosterType::SHIELD);
    hud.btnShield->Object().Require<SkillCooldownUI>().CheckAvailable();
    // Letting go has set the fight on its way, which must not find it on the skin again.
    if (diedAttached && currentEnemy->Npc().FightsBack()) {
        GameManager::instance->SetUpBeforeCombat();
    }
}

void PlayerControl::ParrySuccess() {
    BeginDash();
    dash_ = Tweens::Move(Object(), Behind(kRunUpDistance), kDashSeconds)
                .SetEase(Ease::InOutBounce)
                .InPhysicsStep()
                .OnComplete({this, &PlayerControl::Sting});
}

void PlayerControl::Sting() {
    Dash(currentEnemy->posHead->Position(),
         {this, [] { ManagerEvent::RaiseEvent(EventCMD::HIT_HEAD_NPC); }},
         currentEnemy->Object().layer);
    dash_.AppendCallback({this, [] { CombatPanel::instance->EnableAttack(true); }});
}

void PlayerControl::BeginDash() {
    dash_.Kill();
    rigidbody->isKinematic = true;
    dashStart_ = Object().Position();
}

/// To the target, and back to where `BeginDash` found it.
void PlayerControl::Dash(const Vec3& target, Action arrive, std::optional<int> ownLayer) {
    SceneObject& trail = dangerEffect->Object();
    trail.SetPosition(Object().Position());
    Replay(*dangerEffect);
    animator->CrossFade("BurstSpeed", kDashFadeSeconds);
    // A tween heeds no collider: with furniture in the way, as a car between the mosquito and the
    // human's head, it goes up, across over it and down.
    // Hemmed in with no such way, as under a table beside a shelf, it lunges as far as it can: a
    // sting through the shelf would show the camera what is inside it.
    const Vec3 from = Object().Position();
    const LayerMask own = ownLayer ? LayerMask::Of({*ownLayer}) : LayerMask{};
    const std::vector<Vec3> way =
        ownLayer ? WayPast(from, target, own).value_or(std::vector{ShortOf(from, target, own)})
                 : std::vector{target};
    const float leg = kDashSeconds / static_cast<float>(way.size());
    const Tween sequence = Tweens::Sequence(*this).InPhysicsStep();
    const auto go = [&](const Vec3& to, Ease ease) {
        sequence.Append(Tweens::Move(Object(), to, leg).SetEase(ease))
            .Join(Tweens::Move(trail, to, leg));
    };
    for (size_t corner = 0; corner + 1 < way.size(); ++corner) go(way[corner], Ease::Linear);
    go(way.back(), way.size() == 1 ? Ease::Flash : Ease::OutQuad);
    sequence.AppendCallback({this, [this] { animator->CrossFade("Fly", kDashFadeSeconds); }})
        .AppendCallback(std::move(arrive));
    for (size_t corner = way.size() - 1; corner-- > 0;) go(way[corner], Ease::Linear);
    go(dashStart_, Ease::OutQuad);
    sequence.AppendCallback({this, &PlayerControl::EndDash});
    dash_ = sequence;
}

namespace {

/// How far along the way, as a fraction of it, it first enters the box round a piece of furniture
/// as drawn; 1 when it enters none. A shelf's colliders are its boards and posts, and a way between
/// them passes through what stands on it.
float IntoMesh(const Vec3& from, const Vec3& to, LayerMask layers) {
    const Bounds way{glm::min(from, to), glm::max(from, to)};
    float entry = 1;
    for (const Renderer* renderer : Service<Graphics>().renderers) {
        const auto* drawn = dynamic_cast<const MeshRenderer*>(renderer);
        if (!drawn || !drawn->IsLive() || !drawn->GetMesh() ||
            dynamic_cast<const SkinnedMeshRenderer*>(drawn) || !layers.Has(drawn->Object().layer)) {
            continue;
        }
        const Bounds bounds = drawn->WorldBounds();
        if (glm::any(glm::greaterThan(bounds.min, way.max)) ||
            glm::any(glm::lessThan(bounds.max, way.min))) {
            continue;
        }
        const Mat4 toLocal = glm::inverse(drawn->Object().WorldMatrix());
        const Vec3 start = toLocal * Vec4(from, 1);
        const Vec3 end = toLocal * Vec4(to, 1);
        for (const Mesh::Piece& piece : drawn->GetMesh()->Pieces()) {
            // What the way starts or ends in, as the room round it or the shelf that the mosquito
            // hovers by, it leaves.
            if (piece.box.ClosestPoint(start) == start || piece.box.ClosestPoint(end) == end) {
                continue;
            }
            const Vec2 span = Crossing({start, end - start}, piece.box);
            if (span.x <= span.y && span.x < entry && span.y > 0) entry = std::max(span.x, 0.0f);
        }
    }
    return entry;
}

}  // namespace

std::optional<std::vector<Vec3>> PlayerControl::WayPast(const Vec3& from, const Vec3& to,
                                                        LayerMask ignored) const {
    const auto isOpen = [&](const Vec3& start, const Vec3& end) {
        return glm::distance(ShortOf(start, end, ignored), end) < 1e-3f;
    };
    if (isOpen(from, to)) return std::vector{to};
    for (const float rise : kDashRises) {
        const float height = std::max(from.y, to.y) + rise;
        const Vec3 up{from.x, height, from.z};
        const Vec3 across{to.x, height, to.z};
        if (isOpen(from, up) && isOpen(up, across) && isOpen(across, to)) {
            return std::vector{up, across, to};
        }
    }
    // Past the side of what reaches too high to go over, as a shelf up to the ceiling.
    const Vec3 aside = glm::length(Flat(to - from)) > 1e-4f
                           ? Normalized(glm::cross(kUp, Flat(to - from)))
                           : kRight;
    for (const float reach : kDashRises) {
        for (const float side : {1.0f, -1.0f}) {
            const Vec3 past = Lerp(from, to, 0.5f) + aside * (side * reach * 2);
            if (isOpen(from, past) && isOpen(past, to)) return std::vector{past, to};
        }
    }
    return {};
}

Vec3 PlayerControl::ShortOf(const Vec3& from, const Vec3& to, LayerMask ignored) const {
    const float radius = playerCollider->WorldBounds().Size().x / 2;
    const LayerMask solid{GameManager::instance->SolidLayers().bits & ~ignored.bits};
    const float length = glm::distance(from, to);
    if (!(length > 0)) return to;
    const float entry = IntoMesh(from, to, solid);
    const float free = std::min(Physics::SphereCast(from, to, radius, solid),
                                entry < 1 ? entry * length - radius : length);
    return Lerp(from, to, std::clamp(free / length, 0.0f, 1.0f));
}

void PlayerControl::EndDash() {
    dangerEffect->Object().SetActive(false);
    rigidbody->isKinematic = false;
    isAttacking = false;
}

/// A tween heeds no collider, so this stops short of the walls and the furniture.
Vec3 PlayerControl::Behind(float distance) const {
    const Vec3 position = Object().Position();
    const float radius = playerCollider->WorldBounds().Size().x / 2;
    return Physics::SlideSphere(position, position - Object().Forward() * distance, radius,
                                GameManager::instance->SolidLayers());
}

void PlayerControl::BeHit() {
    ManagerEvent::RaiseEvent(EventCMD::DEAD);
    isDead = true;
    ChangeAnim("GetHit");
    Replay(*hitEffect);
    currentHealth = 0;
    Hud().UpdatePlayerHeart();
    Hud().HideUI(true);
    CancelCalls();
    CallLater({this, &PlayerControl::Fall}, kSecondsUntilFall);
}

void PlayerControl::Fall() {
    SceneObject& smoke = smokeEffect->Object();
    const auto cutToFall = [this] {
        GameManager::instance->ShowCamDead();
        Object().SetPosition(deadStartPos->Position());
        Replay(*smokeEffect);
    };
    Replay(*smokeEffect);
    const Vec3 behind = Behind(kFallDistance);
    Tweens::Sequence(*this)
        .InPhysicsStep()
        .Append(Tweens::Move(Object(), behind, kDeathFallSeconds))
        .Join(Tweens::Move(smoke, behind, kDeathFallSeconds))
        .AppendCallback({this, cutToFall})
        .Append(Tweens::Move(Object(), deadTargetPos->Position(), kDeathFallSeconds))
        .Join(Tweens::Move(smoke, deadTargetPos->Position(), kDeathFallSeconds))
        .OnComplete({this, &PlayerControl::Die});
}

void PlayerControl::BackToNormalAfterParry() {
    GameManager& director = *GameManager::instance;
    dangerEffect->Object().SetActive(false);
    director.watchCam->SetActive(false);
    director.ChangeCamCombat(false, true);
    Hud().ShowCombat(false, false);
    director.cameraSwipeController->UpdateCameraRotation();
    isInCombat = false;
    playerCollider->SetEnabled(true);
    ManagerEvent::RaiseEvent(EventCMD::EXIT_COMBAT);
}
