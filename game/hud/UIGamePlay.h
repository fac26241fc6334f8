#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "toolkit/buttons/JustButton.h"
#include "toolkit/panels/PanelController.h"

namespace Engine {
class Camera;
class Canvas;
class Text;
}  // namespace Engine

namespace Velt {

class MissionGamePlay;
class PopUpLose;
class PopUpSetting;
class PopUpWin;
class TargetIndicator;
class UIHpEnemy;
class UIPosSuck;

/// The root panel of a level: balances, mission rows, markers, and the popups that end or pause it.
class UIGamePlay : public Utilities::PanelController {
public:
    static inline Ref<UIGamePlay> ins;
    static void Describe(Engine::TypeBuilder<UIGamePlay>& type);

    void UpdateStat();
    void UpdateMision(int id);
    /// Binds a marker to a mission's target; the index chooses its letter and icon.
    void GetIndicator(SceneObject& target, int index);
    /// Shows the markers of the open missions only.
    void CheckIndicator();
    void UnActiveIndicator();
    void ShowMision(bool isShow);

    /// Pauses the level.
    void ShowPopUpSetting();
    /// Does nothing once the level is won.
    void ShowPopUplose();
    void ShowPopUpWin();

    Engine::Camera& cam() const;
    Engine::Canvas& canvas() const;

    Ref<JustButton> btnSetting;
    /// In the missions' order.
    std::vector<Ref<TargetIndicator>> listIndicator;
    std::vector<Ref<UIPosSuck>> listUIPosSuck;
    std::vector<Ref<MissionGamePlay>> listmissionGamePlay;
    Ref<PopUpSetting> popUpSetting;
    Ref<PopUpLose> popUpLose;
    Ref<PopUpWin> popUpWin;
    Ref<Engine::Text> txtCoin;
    Ref<Engine::Text> txtStoredBlood;
    Ref<SceneObject> topDisplay;
    Ref<UIHpEnemy> uIHpEnemy;
    Ref<SceneObject> notiBattle;
    Ref<SceneObject> imgBlock;

private:
    void OnCreated() override;
    void OnStarted() override;
};

}  // namespace Velt
