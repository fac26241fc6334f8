#pragma once

#include <vector>

#include "game/shop/SkinItem.h"
#include "toolkit/panels/PanelController.h"

namespace Engine {
class ParticleSystem;
}  // namespace Engine

namespace Velt {

/// Sells and chooses the mosquito's skins.
class PopupSkin : public Utilities::PanelController {
public:
    static inline Ref<PopupSkin> Instance;
    static void Describe(Engine::TypeBuilder<PopupSkin>& type);

    void Show(Engine::Action onShown = {}) override;
    void Back() override;

    void SetInfo();
    void RefreshStat();
    /// Dresses the preview and the mosquito in the room.
    void ChangeAppearance();
    void ShowEffect();

    Ref<Engine::Text> txtCoin;
    Ref<Engine::Text> txtBlood;
    /// A pool.
    std::vector<Ref<SkinItem>> listItems;
    Ref<Engine::ParticleSystem> upgradeParticle;
    /// The preview's, by id.
    std::vector<Ref<SceneObject>> listSkin;
    /// In the order shown.
    std::vector<SkinData> listSkinData;
    Ref<SceneObject> itemParent;

private:
    void OnCreated() override;
};

}  // namespace Velt
