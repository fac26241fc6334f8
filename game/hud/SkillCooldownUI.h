#pragma once

#include "engine/scene/SceneObject.h"
#include "toolkit/buttons/JustButton.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

/// The stock and the cooldown of a booster button, or the cooldown of the attack button.
class SkillCooldownUI : public Engine::Component {
public:
    enum Skill { kAttack, kShield, kStealth, kSpeed };
    static void Describe(Engine::TypeBuilder<SkillCooldownUI>& type);

    void SetInfo();
    /// Takes one from the stock, if there is any, and starts the cooldown.
    void CheckAvailable();
    /// The shield protects for as long as its cooldown runs, so that one starts anew.
    void StartCooldown();
    void SetCountDown(float value);

    Skill ID = kAttack;
    Ref<Engine::Image> cooldownImage;
    float cooldownTime = 5;
    bool isOnCooldown = false;
    Ref<JustButton> btnClick;
    Ref<SceneObject> imgAmount;
    /// Shown in place of the stock when that is empty: the booster is then free.
    Ref<SceneObject> imgAds;
    Ref<Engine::Text> txtAmount;

private:
    /// Null for the attack.
    int* Stock() const;
    Routine CoolDown();

    RoutineHandle cooling_;
};
