/*
 * Each call to Fight plays one step of a fight by pressing HUD buttons and steering the pilot.
 * While the mosquito has no weapon and the human is too healthy for a last sting, it reaches for
 * the item bar and dodges; otherwise it closes in on the head and attacks. The course and the
 * bar's position are remembered between calls, so Fight has to be called repeatedly.
 */
#include "tests/autoplay/Fighter.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/CombatPanel.h"
#include "game/hud/ActionItem.h"
#include "game/hud/ActionPanel.h"
#include "game/hud/UIController.h"
#include "game/humans/Enemy.h"
#include "game/humans/NPCBase.h"
#include "game/level/GameManager.h"
#include "game/level/VeltManager.h"
#include "game/player/PlayerControl.h"
#include "tests/autoplay/Airspace.h"

using namespace Engine;
using namespace Velt;

namespace Autoplay {
namespace {

constexpr float kStingDamage = 10;
constexpr int kHeartsToShield = 2;
constexpr float kSafeDistance = 6;
constexpr float kCloseEnoughToAim = 8;
constexpr float kLookAhead = 1.5f;
constexpr int kCourses = 16;
constexpr float kSecondsPerCourse = 0.25f;
/// Outweighs the rest of a course's score, so that it dodges into the open whenever it can.
constexpr float kOpenCourseScore = 10;

NPCBase& Human() {
    return *VeltManager::ins->NPC;
}

}  // namespace

void Fighter::Fight() {
    const PlayerControl& player = Player();
    const Vec3 head = Human().enemy->posHead->Position();
    const Vec3 toHead = head - player.Object().Position();
    const Ref<JustButton>& attack = Hud().combatPanel->btnAttack;
    // At 25 points without a weapon it goes for an item; at 10 or less it attacks with what it
    // has.
    const bool wantsItem = !player.currentWeapon && Human().hpCurrent > kStingDamage;

    if (player.currentHealth <= kHeartsToShield) thumbs_.Tap(Hud().btnShield);
    if (wantsItem && !player.isAttacking) TakeItem();
    if (wantsItem || !attack->IsEnabled()) {
        pilot_.Push(Dodge());
        return pilot_.Look(Flat(toHead));
    }

    // The button shows while the mosquito faces the head, and it faces where it flies.
    thumbs_.Tap(attack);
    if (glm::length(toHead) > kCloseEnoughToAim) {
        pilot_.FlyTo(head, kSafeDistance);
    } else {
        pilot_.Head(toHead);
    }
}

void Fighter::TakeItem() {
    const ActionPanel& bar = *ActionPanel::Instance;
    const Vec2 position = bar.mainPanel->AnchoredPosition();
    // The bar must stand where it stood at the previous call, so nothing is tapped while it
    // slides.
    if (std::exchange(barPosition_, position) != position) return;

    const ActionItem& item = *bar.listItems.at(0);
    // Each tap is tried only if the one before it failed, so showing the bar is the last resort.
    if (!thumbs_.Tap(item.btnUse) && !thumbs_.Tap(item.btnFree)) thumbs_.Tap(bar.btnShow);
}

/// A spray lands where the mosquito was a second ago, so it keeps moving across the human's view.
Vec3 Fighter::Dodge() {
    // The start value of -1 makes the first call choose a course at once.
    if (Time::Now() < courseSetAt_ + kSecondsPerCourse) return course_;
    courseSetAt_ = Time::Now();

    const Vec3 position = Player().Object().Position();
    const Vec3 away = Flat(position - Human().Object().Position());
    // The old course is copied because the loop overwrites the member while still scoring against
    // it.
    const Vec3 before = course_;
    float best = -INFINITY;
    for (int i = 0; i < kCourses; ++i) {
        const Vec3 course = FromEuler({0, 360.0f * static_cast<float>(i) / kCourses, 0}) * kForward;
        // At 5 from the human, straight away ends at 6.5 and scores -0.5; sideways ends at 5.22
        // and scores -0.78 + 1 = 0.22, so it wins. The last term, up to 1, favours keeping the
        // present course.
        const float score =
            (Airspace::IsClear(position, position + course * kLookAhead) ? kOpenCourseScore : 0) -
            std::abs(glm::length(away + course * kLookAhead) - kSafeDistance) +
            glm::length(glm::cross(course, Normalized(away))) + glm::dot(course, before);
        if (score > best) course_ = course;
        best = std::max(best, score);
    }
    return course_;
}

}  // namespace Autoplay
