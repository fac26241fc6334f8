#pragma once

#include "game/props/ItemInteract.h"

namespace Velt {

class UIPosSuck;

/// A place on a human where the mosquito can attach.
class PosSuck : public ItemInteract {
public:
    /// Takes a marker from the HUD.
    void Init();
    void ShowUiPosSuck(bool show);
    /// Calls off the warning hand.
    void StopHit();

    /// Whether it is the spot on offer.
    bool canShow = false;
    Ref<UIPosSuck> uiPosSuck;

private:
    void OnFrame() override;
};

}  // namespace Velt
