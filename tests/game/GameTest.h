#pragma once

#include "game/data/DataUseInGame.h"
#include "game/hud/UIController.h"
#include "game/hud/UIGamePlay.h"
#include "game/humans/NPCBase.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerControl.h"
#include "tests/support/EngineTest.h"

/// Steps the real scenes of the game.
class GameTest : public EngineTest {
protected:
    void Register(Engine::TypeRegistry& types) override;

    /// Saves the record as it stands, then loads a scene as a scene switch would and lets it start.
    void Open(const std::string& scene);
    /// Opens a level for a player who has reached it and is through the tutorial.
    void OpenLevel(int level);
    static void SkipTutorial();
    /// Steps until a scene runs and its transition has gone; false when that never happens.
    [[nodiscard]] bool ArriveIn(std::string_view scene);

    static NPCBase& Human();
    /// Puts the mosquito somewhere, looking level at a point, with the camera behind it.
    static void PlaceMosquito(const Vec3& position, const Vec3& lookingAt);
    /// Puts the mosquito at a point in an object's own space, looking at the object.
    void HoverAt(std::string_view path, const Vec3& local);
    /// Hovers at a place with the view turned so that a point stands `offCentre` degrees right of
    /// the middle of the screen, once the camera has swung round behind the mosquito.
    void HoverSeeing(const Vec3& place, const Vec3& point, float offCentre);
    /// How far right of the middle of the screen a point stands, in degrees.
    static float OffCentre(const Vec3& point);
    /// Hovers in the open, at a height and a distance from the human.
    void FaceTheHuman(float height = 2.5f, float distance = 3);
    /// Presses the action button at the human, then taps until the bar is full.
    void Suck();
    /// From the mosquito's place, until the combat controls are open.
    void ProvokeFight();
    /// Takes all of the mosquito's health, and steps until the lose popup's buttons have come in.
    void Die();
    /// Presses the lose popup's button.
    void Revive();

    static bool Shown(const Ref<SceneObject>& object) { return object->IsActiveInHierarchy(); }
    static bool Shown(const Ref<Engine::Component>& component) {
        return Shown(component->Object());
    }
};
