#pragma once

#include <vector>

#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "framework/helpers/IdComponent.h"
#include "game/level/Definite.h"

namespace Engine {
class Image;
struct Sprite;
class Text;
}  // namespace Engine

namespace Velt {

class ExpandableList;

/// A mission's row on the HUD. `ID` is the mission's id.
class MissionGamePlay : public Kavo::IdComponent {
public:
    static void Describe(Engine::TypeBuilder<MissionGamePlay>& type);

    void Init(const Definite::DataMision& mission);
    /// Shows the mission's present progress.
    void UpdateMision();
    /// A ticked row bounces, then moves to the end of the list.
    void ShowTick(bool show);

    Ref<SceneObject> rectText;
    Ref<ExpandableList> mainList;
    Ref<Engine::Text> txtDes;
    Ref<Engine::Text> txtSign;
    Ref<SceneObject> bgComplete;
    Ref<Engine::Image> imgIcon;
    /// By mission id, from 1.
    std::vector<Asset<Engine::Sprite>> listSpriteIcon;
    bool isComplete = false;

private:
    void ShowProgress(const Definite::DataMision& mission);
};

}  // namespace Velt
