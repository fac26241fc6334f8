#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "framework/events/ManagerEvent.h"
#include "game/data/DataTutAction.h"
#include "game/player/BoosterControl.h"
#include "game/sound/SoundManager.h"
#include "toolkit/buttons/JustButton.h"

namespace Engine {
class Camera;
class Canvas;
class Image;
class Text;
}  // namespace Engine

namespace Pirra {
class PuzzlePipePanel;
}  // namespace Pirra

namespace Velt {
class ElectricPanel;
}  // namespace Velt

class CombatPanel;
class ItemInteract;
class PlayerControl;
class SuckPanel;

/// Switches the HUD between flight, sucking and the fight, and runs its action and booster buttons.
class UIController : public Engine::Component {
public:
    static inline Ref<UIController> instance;
    static void Describe(Engine::TypeBuilder<UIController>& type);

    /// The stick, the move buttons and the swipe area. Hiding them ends the lock-on.
    void HideUI(bool hide);
    /// Holding it turns the mosquito to the human in view in place of the controls, which come back
    /// on letting go. It has no hold on controls that a cut scene has taken.
    void HoldLockOn(bool held);
    /// `listUIObjects`; the booster buttons stay in sight but do not react.
    void HideSelectedUI(bool hide);
    void HideInfoArea(bool hide);
    void ShowSideView(bool show);
    /// With `endGame` the controls do not come back.
    void ShowSuck(bool show, bool endGame);
    void ShowCombat(bool show, bool endGame);
    void ShowAction(bool show);
    void ShowWarningCombat(bool show);
    void ShowBeLaserDMG(bool show);
    void ShowFillTarget(bool show);
    /// Each opens its mini-game for a prop.
    void ShowElectric(ItemInteract& item);
    void ShowHackComputer(ItemInteract& item);

    void UpdateBlood(int blood);
    void UpdatePlayerHeart();
    void UpdateCollectedBlood() {}
    static void ShowHearts(const std::vector<Ref<Engine::Image>>& hearts, int health);
    /// A count of blood for the label. A rise counts towards the mission to suck.
    int N() const { return n_; }
    void SetN(int value);

    void DoAction();
    void CancelAction();
    void Suck() {}

    /// Raises the event that points the tutorial hand at a button, or hides it.
    static void Hint(DataTutAction::ActionState step, const Ref<JustButton>& button, bool show);
    /// Raises the event that a step of the tutorial has been learnt.
    static void EndHint(DataTutAction::ActionState step);

    Engine::Canvas& GetCanvas() const { return *mainCanvas; }
    Engine::Camera& GetMainCamera() const { return *mainCamera; }

    /// The object of each also has a `SkillCooldownUI`.
    Ref<JustButton> btnSpeedUp;
    Ref<JustButton> btnInvisible;
    Ref<JustButton> btnShield;
    Ref<JustButton> btnSuck;
    Ref<JustButton> btnAction;
    Ref<JustButton> btnCancelAction;
    /// Only the base room has one.
    Ref<JustButton> btnSkin;
    Ref<PlayerControl> player;
    Ref<SceneObject> aimBar;
    Ref<Engine::Image> imgBloodfill;
    Ref<Engine::Camera> mainCamera;
    Ref<Engine::Camera> sideCamera;
    Ref<SceneObject> joyStick;
    Ref<SceneObject> moveButtonGroup;
    Ref<SceneObject> swipeArea;
    Ref<Engine::Text> txtBlood;
    Ref<Engine::Canvas> mainCanvas;
    Ref<SceneObject> sideView;
    Ref<SceneObject> infoArea;
    std::vector<Ref<Engine::Image>> listImageHeart;
    Ref<SceneObject> warningCombat;
    std::vector<Ref<SceneObject>> listUIObjects;
    Ref<SceneObject> boosterContainer;
    Ref<SuckPanel> suckPanel;
    Ref<CombatPanel> combatPanel;
    /// These two are only in levels that have their prop.
    Ref<Velt::ElectricPanel> electricPanel;
    Ref<Pirra::PuzzlePipePanel> pipePanel;
    Ref<SceneObject> warningImg;
    Ref<SceneObject> imgTutHand;

    // Shared by the parts of the mosquito.
    int currentRound = 0;
    float aimFillAmount = 0;
    float bloodFillAmount = 0;
    bool fillingTarget = false;
    bool bloodFilling = false;
    int cachedBlood = 0;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnLateFrame() override;
    void BindBooster(const Ref<JustButton>& button, BoosterType type, Velt::SoundName sound);
    void Use(ItemInteract& item);
    void ShowTutAction(const Payload& payload);
    void CompleteTutAction(const Payload& payload);

    void EndLockOn();

    DataTutAction dataTut;
    int n_ = 0;
    /// Whether the lock-on has the controls, which it gives back when it is let go.
    bool lockingOn_ = false;
};

/// The scene's HUD controller.
inline UIController& Hud() {
    return *UIController::instance;
}
