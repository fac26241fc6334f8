#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "toolkit/buttons/JustButton.h"
#include "toolkit/panels/PanelController.h"

namespace Engine {
class Camera;
}  // namespace Engine

namespace Velt {

class PanelMision;
class PopUpMision;
class PopUpSetting;
class PopupSkin;
class PopUpUpgrade;
class SlotMachineUI;
class TargetIndicator;

/// The root panel of the base room: it opens every popup there and keeps the props' markers.
class UIBase : public Utilities::PanelController {
public:
    static inline Ref<UIBase> Instantiate;
    static void Describe(Engine::TypeBuilder<UIBase>& type);

    void ShowPanelMision();
    /// `mission` is the name of the level's scene.
    void ShowPopUpMision(std::string mission, std::string_view name, Asset<Engine::Sprite> ava,
                         int level);
    void ShowPopUpUpgrade();
    void ShowPopUpSkin();
    void ShowSlotMachine();
    void ShowPopUpSetting();
    /// Binds a marker to a prop; the index chooses its name and icon.
    void GetIndicator(SceneObject& target, int index);
    /// Puts the canvas in camera space, where it draws the popups' 3D previews, or takes it back.
    void ShowPreviews(bool show);

    Engine::Camera& cam() const;
    Engine::Canvas& canvas() const;

    /// Once the last popup is gone, offers again the stall that the mosquito still hovers at.
    void OnAnyChildHide(Utilities::PanelController& panel) override;

    Ref<JustButton> btnSetting;
    Ref<PanelMision> panelMision;
    Ref<PopUpSetting> popUpSetting;
    Ref<PopUpMision> popUpMision;
    Ref<PopUpUpgrade> popUpUpgrade;
    Ref<PopupSkin> popupSkin;
    Ref<SlotMachineUI> slotMachine;
    std::vector<Ref<TargetIndicator>> listIndicator;

private:
    void OnCreated() override;
    void OnStarted() override;
};

}  // namespace Velt
