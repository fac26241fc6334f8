#pragma once

#include "engine/scene/SceneObject.h"
#include "toolkit/buttons/JustButton.h"
#include "toolkit/panels/PanelController.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace Velt {

class PopUpMision;
class PopUpSetting;

/// The title screen.
class UIHome : public Utilities::PanelController {
public:
    static inline Ref<UIHome> ins;
    static void Describe(Engine::TypeBuilder<UIHome>& type);

    /// The very first start goes straight into the first level; later ones to the base room.
    void LoadSceneMision();
    void ShowPopUpSetting();
    void ShowPopUpMision();

    Ref<JustButton> btnStart;
    Ref<JustButton> btnSetting;
    Ref<PopUpSetting> popUpSetting;
    Ref<PopUpMision> popUpMision;
    Ref<Engine::Image> imgLoading;
    Ref<SceneObject> nLoading;
    /// Takes the place of `nLoading` when the bar is full.
    Ref<SceneObject> btnPlay;
    float loadingTime = 1;
    /// How far the marker travels along the bar.
    float fillWidth = 0;
    Ref<Engine::RectTransform> imgPoint;

private:
    void OnCreated() override;
    void OnStarted() override;
    Routine FillBar();
};

}  // namespace Velt
