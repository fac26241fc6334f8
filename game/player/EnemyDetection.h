#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/events/ManagerEvent.h"
#include "game/level/Definite.h"

namespace Engine {
class Camera;
}  // namespace Engine

class Enemy;

/// Finds the human that the mosquito is looking at.
class EnemyDetection : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<EnemyDetection>& type);

    bool IsEnemyInCameraView(const SceneObject& enemy) const;
    /// In this frame a human was in reach but not in view: the player has to turn.
    bool IsHumanAside() const { return isHumanAside; }

    Ref<Engine::Camera> mainCamera;
    Ref<SceneObject> mosquito;
    float maxRange = 5;
    /// Half the cone's angle.
    float coneAngle = 30;
    /// Turns its object to the human in view.
    bool isFollowingEnemy = false;

private:
    void OnFrame() override;
    bool IsInReach(const Enemy& enemy) const;
    bool IsInView(const Enemy& enemy) const;
    void Follow(const Enemy& enemy);
    void Lose(Enemy& enemy);
    void Report(const Enemy& enemy, bool isInRange);

    bool sendInRange = true;
    bool cutScene_ = false;
    bool isHumanAside = false;
    /// Kept, because a human out of view is reported in every frame.
    Payload report_ = Velt::Definite::InputNPCInRange{};
};
