/*
 * Shows health as text and as a bar: Init sets both at once, while UpdateHp slides the bar over
 * 0.2 seconds. Health 30 of 120 fills 0.25; maximum must not be zero.
 */
#include "game/hud/UIHpEnemy.h"

#include <fmt/core.h>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace Velt {

void UIHpEnemy::Describe(TypeBuilder<UIHpEnemy>& type) {
    type.Field("hpBar", &UIHpEnemy::hpBar).Field("txtVal", &UIHpEnemy::txtVal);
}

void UIHpEnemy::Init(float health, float maximum) {
    txtVal->SetText(fmt::format("{}/{}", health, maximum));
    hpBar->SetFillAmount(health / maximum);
}

void UIHpEnemy::UpdateHp(float health, float maximum) {
    constexpr float kSeconds = 0.2f;
    txtVal->SetText(fmt::format("{}/{}", health, maximum));
    // A second change within 0.2 seconds would otherwise leave two tweens driving one bar.
    Tweens::Kill(*hpBar);
    const Tween drop = Tweens::Fill(*hpBar, health / maximum, kSeconds);
    if (health <= 0) drop.OnComplete({this, [this] { Object().SetActive(false); }});
}

}  // namespace Velt
