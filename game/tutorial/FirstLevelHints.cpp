#include "game/tutorial/FirstLevelHints.h"

#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/combat/CombatPanel.h"
#include "game/data/DataUseInGame.h"
#include "game/data/Flags.h"
#include "game/hud/APILogic.h"
#include "game/hud/UIController.h"
#include "game/hud/UIGamePlay.h"
#include "game/level/GameManager.h"
#include "game/level/VeltManager.h"
#include "game/player/EnemyDetection.h"
#include "game/player/PlayerControl.h"
#include "game/props/BloodContain.h"

using namespace Engine;

namespace Velt {
namespace {

/// Half the size of the box round the mosquito's body and wings.
constexpr Vec3 kMosquitoReach{0.15f};

}  // namespace

void FirstLevelHints::Describe(TypeBuilder<FirstLevelHints>& type) {
    type.Field("caption", &FirstLevelHints::caption)
        .Field("label", &FirstLevelHints::label)
        .Field("findHuman", &FirstLevelHints::findHuman)
        .Field("turnToHuman", &FirstLevelHints::turnToHuman)
        .Field("land", &FirstLevelHints::land)
        .Field("pickItem", &FirstLevelHints::pickItem)
        .Field("faceHuman", &FirstLevelHints::faceHuman)
        .Field("attack", &FirstLevelHints::attack)
        .Field("dodge", &FirstLevelHints::dodge)
        .Field("findJar", &FirstLevelHints::findJar)
        .Field("pour", &FirstLevelHints::pour)
        .Field("raisedY", &FirstLevelHints::raisedY);
}

void FirstLevelHints::OnStarted() {
    SetEnabled(Saved().level == 1);
    lowPosition_ = RectOf(Object()).AnchoredPosition();
    for (const BloodContain* jar : Service<World>().FindAll<BloodContain>()) {
        jars_.emplace_back(jar->Object());
    }
}

void FirstLevelHints::OnLateFrame() {
    const std::string_view advice = Advice();
    if (!advice.empty() && advice != label->GetText()) {
        label->SetText(advice);
        // Shown afresh, it pops up again and catches the eye.
        caption->SetActive(false);
    }
    caption->SetActive(!advice.empty());
    if (!advice.empty()) KeepClear();
}

void FirstLevelHints::KeepClear() {
    constexpr Vec2 kBottom{0.5f, 0};
    constexpr Vec2 kTop{0.5f, 1};
    RectTransform& place = RectOf(Object());
    place.SetAnchors(kBottom, kBottom);
    place.SetAnchoredPosition(lowPosition_);
    if (!HidesTheWay(RectOf(*caption).ScreenRect())) return;
    place.SetAnchors(kTop, kTop);
    place.SetAnchoredPosition({lowPosition_.x, raisedY});
}

bool FirstLevelHints::HidesTheWay(const Rect& area) const {
    const Camera& camera = Hud().GetMainCamera();
    const auto meets = [&](const std::optional<Bounds>& box) {
        if (!box) return false;
        const std::optional<Rect> seen = APILogic::ScreenBox(*box, camera);
        return seen && !seen->Overlap(area).IsEmpty();
    };
    const Vec3 mosquito = Player().Object().Position();
    if (meets(Bounds{mosquito - kMosquitoReach, mosquito + kMosquitoReach})) return true;
    return std::ranges::any_of(jars_, [&](const Ref<SceneObject>& jar) {
        return jar && jar->IsActiveInHierarchy() && meets(APILogic::DrawnBounds(*jar));
    });
}

std::string_view FirstLevelHints::Advice() const {
    const PlayerControl& player = Player();
    const bool inControl = Hud().joyStick->IsActive() && !UIGamePlay::ins->imgBlock->IsActive();
    if (!inControl || player.isDead || VeltManager::ins->IsWon()) return {};
    if (Hud().combatPanel->IsLive()) return AdviceInFight();
    if (!player.CanBeChallenged()) return {};

    const bool canAct = Hud().btnAction->IsLive();
    if (player.currentBlood < PlayerControl::kLoad) {
        if (canAct) return land;
        return player.enemyDetection->IsHumanAside() ? turnToHuman : findHuman;
    }
    return canAct && player.isAtContainer ? pour : findJar;
}

std::string_view FirstLevelHints::AdviceInFight() const {
    const JustButton& button = *Hud().combatPanel->btnAttack;
    if (!button.IsEnabled()) return dodge;
    if (!Flags::IsSet(Flags::kFirstPickItem)) return pickItem;
    return button.IsLive() ? attack : faceHuman;
}

}  // namespace Velt
