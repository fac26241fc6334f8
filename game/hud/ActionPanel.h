#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/hud/ActionItemData.h"
#include "toolkit/buttons/JustButton.h"

namespace Engine {
class RectTransform;
}  // namespace Engine

namespace Velt {

class ActionItem;

/// The bar of things to throw, which slides in from the right in a fight.
class ActionPanel : public Engine::Component {
public:
    static inline Ref<ActionPanel> Instance;
    static void Describe(Engine::TypeBuilder<ActionPanel>& type);

    void Show(bool show);
    /// Makes one slot for each record.
    void SetInfo();

    Ref<JustButton> btnShow;
    Ref<Engine::RectTransform> mainPanel;
    std::vector<Ref<ActionItem>> listItems;
    std::vector<ActionItemData> listDatas;
    Ref<SceneObject> itemParent;
    /// What the next press of `btnShow` asks for.
    bool isShowed = true;

private:
    void OnCreated() override;
    void OnStarted() override;
    void PointAtFirstItem();
};

}  // namespace Velt
