#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "toolkit/buttons/JustButton.h"
#include "toolkit/panels/PanelController.h"

namespace Engine {
class CutoutCharacter;
class RectTransform;
}  // namespace Engine

namespace Velt {

class MisionRes;
class MissionGamePlay;

/// Offers one revive in a level; after that, another try or the way home.
class PopUpLose : public Utilities::PanelController {
public:
    static void Describe(Engine::TypeBuilder<PopUpLose>& type);

    void ShowInit(const std::vector<Ref<MissionGamePlay>>& listMission);
    void LoadGamePlay();
    void LoadHome();
    void GiveUp();
    void Revive();

    std::vector<Ref<MisionRes>> misionRes;
    std::vector<Ref<MisionRes>> misionResRevive;
    Ref<JustButton> btnTryAgain;
    Ref<JustButton> btnHome;
    Ref<JustButton> btnGiveUp;
    Ref<JustButton> btnRevive;
    Ref<Engine::CutoutCharacter> skeletonAnimation;
    Ref<SceneObject> nRevive;
    Ref<SceneObject> nLose;
    Ref<Engine::RectTransform> imgRevive;

private:
    void OnStarted() override;
    void OfferRevive();
    /// Only the first answer to the offer counts.
    bool TakeOffer();

    bool isFirst = true;
    bool offerOpen_ = false;
    std::vector<Ref<MissionGamePlay>> listMissionTemp;
};

}  // namespace Velt
