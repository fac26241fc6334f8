#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "toolkit/buttons/JustButton.h"

namespace Velt {

struct SkinData {
    static void Describe(Engine::TypeBuilder<SkinData>& type);

    /// From 1.
    int id = 0;
    /// In coins.
    int price = 0;
    Asset<Engine::Sprite> icon;
};

/// An entry of the skin list.
class SkinItem : public Engine::Component {
public:
    enum class Status { Locked, Owned, Buyable };

    static void Describe(Engine::TypeBuilder<SkinItem>& type);

    void SetInfo(const SkinData& data);
    /// Puts the skin on, after buying it if need be. Does nothing when it cannot be paid.
    void SelectClick();
    Status status() const;

    Ref<JustButton> btnSelect;
    Ref<SceneObject> imgSelected;
    Ref<SceneObject> objPrice;
    Ref<Engine::Image> imgIcon;
    Ref<Engine::Text> txtPrice;
    int price = 0;
    int currentID = 0;

private:
    void OnStarted() override;
};

}  // namespace Velt
