#pragma once

#include "engine/scene/Component.h"
#include "toolkit/buttons/JustButton.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Velt {

struct ActionItemData;

/// A slot of the item bar: use one that is owned, buy one, or take one for free.
class ActionItem : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ActionItem>& type);

    void SetInfo(const ActionItemData& data);
    void UpdateStatus();
    int GetAmount() const;
    const Ref<JustButton>& BTN() const { return btnUse; }
    /// The one of its three buttons that it shows.
    const Ref<JustButton>& OfferedButton() const;

    void Use();
    /// What is bought is used at once.
    void Buy();
    void Free() { Use(); }

    Ref<JustButton> btnUse;
    Ref<JustButton> btnBuy;
    Ref<JustButton> btnFree;
    Ref<Engine::Image> imgIcon;
    Ref<Engine::Image> imgAmount;
    Ref<Engine::Text> txtName;
    Ref<Engine::Text> txtPrice;
    Ref<Engine::Text> txtAmount;
    int currentID = 0;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnUpdataBlood() { UpdateStatus(); }
    bool canBuy() const;

    int itemCost = 0;
};

}  // namespace Velt
