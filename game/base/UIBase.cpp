/*
 * Opens the popups of the base room on the panel stack that PanelController provides, and reacts
 * when one of them hides. Props and other panels reach it through Instantiate. The camera and
 * canvas are not kept here but asked from Hud() at each use, so Hud() must be usable whenever
 * markers or previews are set up.
 */
#include "game/base/UIBase.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/pools/Extends.h"
#include "game/base/PanelMision.h"
#include "game/base/PopUpMision.h"
#include "game/hud/TargetIndicator.h"
#include "game/hud/UIController.h"
#include "game/level/GameManager.h"
#include "game/player/PlayerControl.h"
#include "game/screens/PopUpSetting.h"
#include "game/shop/PopUpUpgrade.h"
#include "game/shop/PopupSkin.h"
#include "game/slot/SlotMachineUI.h"
#include "game/sound/SoundManager.h"

using namespace Engine;

namespace Velt {

void UIBase::Describe(TypeBuilder<UIBase>& type) {
    type.Base<PanelController>()
        .Field("btnSetting", &UIBase::btnSetting)
        .Field("panelMision", &UIBase::panelMision)
        .Field("popUpSetting", &UIBase::popUpSetting)
        .Field("popUpMision", &UIBase::popUpMision)
        .Field("popUpUpgrade", &UIBase::popUpUpgrade)
        .Field("popupSkin", &UIBase::popupSkin)
        .Field("slotMachine", &UIBase::slotMachine)
        .Field("listIndicator", &UIBase::listIndicator);
}

void UIBase::OnCreated() {
    // This override replaces the base class's OnCreated, so the base's own setup has to be called
    // explicitly.
    PanelController::OnCreated();
    // The first instance stays registered; another one created while it is set does not replace
    // it.
    if (!Instantiate) Instantiate = this;
}

void UIBase::OnStarted() {
    btnSetting->AddClick({this, &UIBase::ShowPopUpSetting});
}

Camera& UIBase::cam() const {
    return Hud().GetMainCamera();
}

Canvas& UIBase::canvas() const {
    return Hud().GetCanvas();
}

void UIBase::ShowPanelMision() {
    PushPanelToTop(panelMision);
}

void UIBase::ShowPopUpMision(std::string mission, std::string_view name, Asset<Sprite> ava,
                             int level) {
    // PushPanelToTop gives back the panel that it pushed, so the popup is filled only after it has
    // gone on the stack.
    PushPanelToTop(popUpMision).SetData(std::move(mission), name, std::move(ava), level);
}

void UIBase::ShowPopUpUpgrade() {
    PushPanelToTop(popUpUpgrade);
}

void UIBase::ShowPopUpSkin() {
    PushPanelToTop(popupSkin).SetInfo();
}

void UIBase::ShowSlotMachine() {
    PushPanelToTop(slotMachine);
}

void UIBase::ShowPopUpSetting() {
    PlaySound(SoundName::BUTTON_CLICK);
    PushPanelToTop(popUpSetting).ShowInit(true);
}

void UIBase::OnAnyChildHide(PanelController& panel) {
    PanelController::OnAnyChildHide(panel);
    // With a popup opened over another, hiding the upper one leaves a count above 0 and nothing is
    // offered. The count is read after the base class has handled the hide.
    if (StackCount() == 0) Player().OfferPropAgain();
}

void UIBase::GetIndicator(SceneObject& target, int index) {
    // The marker is taken from listIndicator and then given its target, camera and index.
    Extends::obtain(listIndicator).Init(target, cam(), index);
}

void UIBase::ShowPreviews(bool show) {
    canvas().mode = show ? Engine::Canvas::Mode::CameraSpace : Engine::Canvas::Mode::Overlay;
    // The camera is assigned only for camera space; going back to overlay changes the mode and
    // leaves the assignment as it was.
    if (show) canvas().camera = cam();
}

}  // namespace Velt
