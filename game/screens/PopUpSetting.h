#pragma once

#include "toolkit/buttons/JustButton.h"
#include "toolkit/panels/PanelController.h"

namespace Velt {

/// The settings. Leaving them lets time run again.
class PopUpSetting : public Utilities::PanelController {
public:
    static void Describe(Engine::TypeBuilder<PopUpSetting>& type);

    void ShowInit(bool isBtnHome);
    void Back() override;

    Ref<JustButton> btnHome;

private:
    void OnStarted() override;
    void GoHome();
};

}  // namespace Velt
