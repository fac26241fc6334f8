#pragma once

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/player/Outfit.h"
#include "toolkit/buttons/JustButton.h"
#include "toolkit/panels/PanelController.h"

namespace Engine {
class ParticleSystem;
}  // namespace Engine

namespace Velt {

class ShopItem;

/// The shop: pages of entries behind tabs, beside a mosquito that wears what has been bought.
class PopUpUpgrade : public Utilities::PanelController {
public:
    static inline Ref<PopUpUpgrade> Instance;
    static void Describe(Engine::TypeBuilder<PopUpUpgrade>& type);

    void Show(Engine::Action onShown = {}) override;
    void Back() override;
    void BtnBack_Pressed() override;

    /// Refreshes everything and turns to the first tab.
    void SetInfo();
    void RefreshStat();
    void ChangeTab(int index);
    /// Dresses the preview and the mosquito in the room.
    void ChangeAppearance();
    void ShowEffect();

    Ref<Engine::Text> txtCoin;
    Ref<Engine::Text> txtBlood;
    std::vector<Ref<JustButton>> listButtonTab;
    std::vector<Ref<SceneObject>> listTabs;
    std::vector<Ref<Engine::Text>> listTabTexts;
    Asset<Engine::Sprite> spSelected;
    Asset<Engine::Sprite> spUnselected;
    /// Of the tabs' labels, as HTML codes without the "#".
    std::string colorSelected;
    std::string colorUnselected;
    /// Those of all pages.
    std::vector<Ref<ShopItem>> listItems;
    /// The preview's.
    Outfit outfit;
    Ref<Engine::ParticleSystem> upgradeParticle;

private:
    void OnCreated() override;
    void OnStarted() override;
};

}  // namespace Velt
