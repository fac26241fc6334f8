#pragma once

#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Task.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
class Button;
class Image;
struct Sprite;
}  // namespace Engine

namespace Velt {

class MissionGamePlay;

/// The HUD's missions, folded to the first open one or unfolded to all. The rows are its children.
class ExpandableList : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ExpandableList>& type);

    /// Makes one row for each mission, and hands them to the level's panel.
    Task<> SetUpData();
    void Toggle();
    /// Moves a completed row to the end.
    void SwapMission(MissionGamePlay& row);

    Ref<Engine::Button> arrowButton;
    Ref<Engine::Image> arrowImage;
    Asset<Engine::Sprite> arrowDown;
    Asset<Engine::Sprite> arrowUp;
    bool isExpanded = false;
    std::vector<Ref<MissionGamePlay>> listItems;
    /// Optional: draws the eye to the arrow until it has been pressed once.
    Ref<SceneObject> imgBlink;

private:
    void OnStarted() override;
    void PressArrow();
    void ShowRows();
};

}  // namespace Velt
