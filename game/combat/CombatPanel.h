#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "framework/timers/ManagerTimer.h"
#include "toolkit/buttons/JustButton.h"

namespace Engine {
class Image;
}  // namespace Engine

/// The mosquito's hearts and attack button in a fight.
class CombatPanel : public Engine::Component {
public:
    static inline Ref<CombatPanel> instance;
    static void Describe(Engine::TypeBuilder<CombatPanel>& type);

    void Combat(bool begin);
    /// Stings, or throws the carried weapon.
    void Attack();
    void EnableAttack(bool enabled);
    void UpdatePlayerHeart();

    /// A timed round, for a scene to start: when it runs out before `Complete`, the mosquito falls.
    void StartCountDown();
    void Complete();
    void HideHand();

    Ref<Engine::Image> imgTimeFill;
    /// Its object also has a `SkillCooldownUI`.
    Ref<JustButton> btnAttack;
    std::vector<Ref<Engine::Image>> listImageHeart;
    int totalRound = 0;
    Ref<SceneObject> tapHand;

private:
    void OnCreated() override;
    void OnStarted() override;
    Routine CountDown();
    void EndCombat();

    ManagerTimer timerAttack;
    float combatTime = 0;
    float timeLeft = 0;
};
