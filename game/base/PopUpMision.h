#pragma once

#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "engine/ui/Text.h"
#include "toolkit/buttons/JustButton.h"
#include "toolkit/panels/PanelController.h"

namespace Pirra {
struct DataLevel;
}  // namespace Pirra

namespace Velt {

class MissionItem;

/// Shows a level's human and missions, and starts it.
class PopUpMision : public Utilities::PanelController {
public:
    static void Describe(Engine::TypeBuilder<PopUpMision>& type);

    PopUpMision& SetData(std::string sceneName, std::string_view enemyName,
                         Asset<Engine::Sprite> spAvatar, int level);
    /// Fills the rows. It stops at an id that the tables lack, and when a later fill begins.
    Task<> SetUp();
    void LoadGamePlay();
    void BtnBack_Pressed() override;

    Ref<JustButton> btnStart;
    Ref<Engine::Image> imgAvatar;
    /// The scene to load.
    std::string missionName;
    Ref<Engine::Text> txtNameEnemy;
    int Level = 1;
    std::vector<Ref<MissionItem>> listMission;

private:
    void OnStarted() override;

    const Pirra::DataLevel* data = nullptr;
    int latestFill_ = 0;
};

}  // namespace Velt
