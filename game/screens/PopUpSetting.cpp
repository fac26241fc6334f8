/*
 * Shows the settings with or without a way home, and sets the time scale back to 1 on both ways
 * out.
 */
#include "game/screens/PopUpSetting.h"

#include "engine/core/Time.h"
#include "game/level/Definite.h"
#include "game/screens/LoadScene.h"
#include "game/sound/SoundManager.h"
#include "toolkit/helpers/ComponentExtension.h"

using namespace Engine;

namespace Velt {

void PopUpSetting::Describe(TypeBuilder<PopUpSetting>& type) {
    type.Base<PanelController>().Field("btnHome", &PopUpSetting::btnHome);
}

void PopUpSetting::OnStarted() {
    btnHome->AddClick({this, &PopUpSetting::GoHome});
}

void PopUpSetting::ShowInit(bool isBtnHome) {
    ComponentExtension::SetActive(btnHome, isBtnHome);
}

void PopUpSetting::Back() {
    PlaySound(SoundName::BUTTON_CLICK);
    PanelController::Back();
    Time::SetScale(1);
}

void PopUpSetting::GoHome() {
    PlaySound(SoundName::BUTTON_CLICK);
    // `GoHome` does not pass through `Back`, so it has to restore the time scale itself before it
    // asks for the next scene.
    Time::SetScale(1);
    LoadScene::ins->Load(Definite::nameSceneHome);
}

}  // namespace Velt
